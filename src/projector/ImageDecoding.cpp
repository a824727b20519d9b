#include "projector/ImageDecoding.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageIOHandler>
#include <QImageReader>
#include <QSemaphore>

#include <algorithm>
#include <optional>
#include <vector>

QSize fittedImageSize(QSize source, QSize bound)
{
    if (!source.isValid() || !bound.isValid() || bound.isEmpty())
        return source;
    if (source.width() <= bound.width() && source.height() <= bound.height())
        return source;
    return source.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

namespace {

bool hasPalette(QImage::Format format)
{
    return format == QImage::Format_Mono || format == QImage::Format_MonoLSB
        || format == QImage::Format_Indexed8;
}

QImage::Format drawableFormat(const QImage &image)
{
    return image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

// About this many bytes of the picture are made 32-bit at a time when it is scaled.
constexpr qint64 scaledBandBytes = qint64(4) * 1024 * 1024;

// How Qt's smooth scaling makes one picture `sourceHeight` rows high `height` rows high (never
// higher): each row of the result starts where a step of a 65536th of a source row, rounded down,
// puts it, and averages the source rows from there, the first in part, in 16384ths of a row.
// Followed here, a row of the result scaled in a band of the picture is the row a scale of the
// whole picture would give: rounding the steps otherwise moves rows far down the picture.
class RowSteps
{
public:
    RowSteps(qint64 sourceHeight, qint64 height)
        : m_sourceHeight(int(sourceHeight))
        , m_step((sourceHeight << 16) / height)
        , m_whole(int(((height << 14) + sourceHeight - 1) / sourceHeight))
    { }

    // The source rows row `row` of the result averages, from `first` on, with their weights.
    struct Span
    {
        int first = 0;
        std::vector<int> weights;
    };

    Span span(int row) const
    {
        Span span;
        const qint64 position = row * m_step;
        span.first = int(position >> 16);
        int weight = int(((0x10000 - (position & 0xFFFF)) * m_whole) >> 16);
        span.weights.push_back(weight);
        int left = (1 << 14) - weight;
        for (; left > m_whole; left -= m_whole)
            span.weights.push_back(m_whole);
        span.weights.push_back(left);
        // The last rows may weigh nothing, or reach past the picture's end by a rounding.
        while (span.weights.size() > 1
               && (span.weights.back() == 0
                   || span.first + int(span.weights.size()) > m_sourceHeight)) {
            const int dropped = span.weights.back();
            span.weights.pop_back();
            span.weights.back() += dropped;
        }
        return span;
    }

private:
    int m_sourceHeight;
    qint64 m_step;
    int m_whole;
};

// A picture with a palette made 32-bit and smoothly scaled down to `size`, a band of rows at a
// time: made 32-bit whole first, the largest picture taken would cost four bytes a pixel of its
// own size (240 MB) for a moment. Each band of the result is made from the rows of the picture
// its rows reach, which Qt scales across only (that moves no row); they are averaged down here
// as one smooth scale of the whole picture averages them (RowSteps). Scaling each band down
// alone would stretch it to a whole number of rows and shift fine detail by up to a row at
// every band.
QImage scaledPalettePicture(const QImage &image, QSize size)
{
    const QImage::Format format = drawableFormat(image);
    if (image.isNull() || size.width() > image.width() || size.height() > image.height())
        return {};
    QImage result(size, format);
    if (result.isNull())
        return {};
    const RowSteps steps(image.height(), size.height());
    const qint64 sourceRowBytes = qint64(image.width()) * 4;
    const int sourceRowsPerBand = int(std::max<qint64>(1, scaledBandBytes / sourceRowBytes));
    const int rowsPerBand
        = std::max(1, int(qint64(sourceRowsPerBand) * size.height() / image.height()));
    const size_t rowBytes = size_t(result.bytesPerLine());
    std::vector<const uchar *> sources;
    for (int top = 0; top < size.height(); top += rowsPerBand) {
        const int bottom = std::min(size.height(), top + rowsPerBand);
        const RowSteps::Span last = steps.span(bottom - 1);
        const int first = steps.span(top).first;
        const int rows = last.first + int(last.weights.size()) - first;
        QImage band = image.copy(0, first, image.width(), rows).convertToFormat(format);
        if (band.width() != size.width()) {
            band = band.scaled(size.width(), rows, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(format);
        }
        if (band.isNull())
            return {};
        for (int y = top; y < bottom; ++y) {
            const RowSteps::Span span = steps.span(y);
            const size_t count = span.weights.size();
            sources.clear();
            for (size_t k = 0; k < count; ++k)
                sources.push_back(band.constScanLine(span.first - first + int(k)));
            const int *weights = span.weights.data();
            uchar *target = result.scanLine(y);
            for (size_t i = 0; i < rowBytes; ++i) {
                int sum = 1 << 13;
                for (size_t k = 0; k < count; ++k)
                    sum += weights[k] * sources[k][i];
                target[i] = uchar(std::min(255, sum >> 14));
            }
        }
    }
    return result;
}

} // namespace

QImage drawableImage(QImage image)
{
    if (!hasPalette(image.format()))
        return image;
    return image.convertToFormat(drawableFormat(image));
}

namespace {

bool isBeyondPixelLimit(QSize size)
{
    return size.isValid() && qint64(size.width()) * qint64(size.height()) > largestDecodedPixels;
}

void allowDecodingUpToThePixelLimit()
{
    QImageReader::setAllocationLimit(decodingAllocationLimitMegabytes);
}

// Deeper than the four bytes a pixel the screens draw: 16 bits a channel, or floating point.
bool isDeep(QImage::Format format)
{
    return format != QImage::Format_Invalid && QImage::toPixelFormat(format).bitsPerPixel() > 32;
}

// The bytes the reader counts against its allocation limit for a picture of `size` that it
// decodes as `format`: at its own depth, and never less than four a pixel.
qint64 countedDecodeBytes(QSize size, QImage::Format format)
{
    const qint64 depth = format == QImage::Format_Invalid
        ? 32
        : std::max<qint64>(32, QImage::toPixelFormat(format).bitsPerPixel());
    return qint64(size.width()) * size.height() * depth / 8;
}

// A picture the reader holds at its own size in more than this many bytes (a 16-bit one of more
// than 16.8 megapixels, a 32-bit one of more than 33.5) is decoded while no other such picture
// is, across the process: the screens, the imports and the thumbnails decode on several threads,
// and a few of the largest pictures decoded at once would take gigabytes (a 60-megapixel 16-bit
// picture takes 460 MB). 128 MB is what Qt's reader allowed any picture by default.
constexpr qint64 heavyDecodeBytes = qint64(128) << 20;

QSemaphore &heavyDecodes()
{
    static QSemaphore one(1);
    return one;
}

// The bytes the reader holds for a picture of `size` decoded as `format`; four a pixel, as most
// pictures come, when it cannot say.
qint64 decodedBytes(QSize size, QImage::Format format)
{
    const qint64 depth
        = format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    return qint64(size.width()) * size.height() * depth / 8;
}

// A pipe would hold the reading thread until a writer came, a device may never end, a folder
// holds no picture: only a regular file (or a link to one) is opened at all.
bool isRegularFile(const QString &path)
{
    return QFileInfo(path).isFile();
}

} // namespace

// Before any worker thread decodes: the limit is one for the whole process.
Q_COREAPP_STARTUP_FUNCTION(allowDecodingUpToThePixelLimit)

bool holdsPicture(const QString &path)
{
    QFile file(path);
    if (!isRegularFile(path) || !file.open(QIODevice::ReadOnly))
        return false;
    // By content alone: the readers that claim a file by its name are not asked.
    return !QImageReader::imageFormat(&file).isEmpty();
}

ImageHeader readImageHeader(const QString &path)
{
    ImageHeader header;
    QFile file(path);
    if (!isRegularFile(path) || !file.open(QIODevice::ReadOnly))
        return header;
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return header;
    const QSize stored = reader.size();
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    header.size = turned ? stored.transposed() : stored;
    header.error = isBeyondPixelLimit(stored) ? ImageDecodeError::TooLarge : ImageDecodeError::None;
    return header;
}

DecodedImage decodeImage(QIODevice &device, QSize bound)
{
    DecodedImage result;
    QImageReader reader(&device);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    result.sourceSize = turned ? stored.transposed() : stored;
    if (isBeyondPixelLimit(stored)) {
        result.error = ImageDecodeError::TooLarge;
        return result;
    }
    // The reader scales a picture with a palette in that palette's terms: a 1-bit one is dithered
    // to black and white, one with alpha to a palette of the reader's own. Such a picture is read
    // at its own size (which costs no more: its readers decode it whole even when asked for less)
    // and scaled here once 32-bit. Neither is a picture of more than 8 bits a channel: its
    // readers decode it whole anyway, and would scale it at that depth, twice the work and
    // memory of scaling it here once made 32-bit in place. A reader that cannot say what it gives
    // is not asked either.
    const QImage::Format given = reader.imageFormat();
    const bool readerScales
        = given != QImage::Format_Invalid && !hasPalette(given) && !isDeep(given);
    if (stored.isValid() && bound.isValid() && readerScales) {
        // The reader scales before it turns the picture upright.
        const QSize target = fittedImageSize(result.sourceSize, bound);
        if (target != result.sourceSize)
            reader.setScaledSize(turned ? target.transposed() : target);
    }
    // A picture a reader scales as it reads (JPEG, PNG of 8 bits a channel) is never held whole;
    // Qt reads one whole and scales it after for a reader that cannot.
    const bool heldWhole
        = !reader.scaledSize().isValid() || !reader.supportsOption(QImageIOHandler::ScaledSize);
    std::optional<QSemaphoreReleaser> oneAtATime;
    if (heldWhole && stored.isValid() && decodedBytes(stored, given) > heavyDecodeBytes) {
        heavyDecodes().acquire();
        oneAtATime.emplace(heavyDecodes());
    }
    result.image = reader.read();
    if (isDeep(result.image.format())) {
        // In place: the 32-bit picture reuses the deeper one's memory rather than taking more.
        const QImage::Format format = drawableFormat(result.image);
        result.image = std::move(result.image).convertToFormat(format);
    }
    if (!result.image.isNull()) {
        const QSize target = fittedImageSize(result.image.size(), bound);
        if (!readerScales && target != result.image.size()) {
            result.image = hasPalette(result.image.format())
                ? scaledPalettePicture(result.image, target)
                : result.image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        result.error = result.image.isNull() ? ImageDecodeError::TooLarge : ImageDecodeError::None;
        return result;
    }
    // What the reader would have had to hold at full size, as it counts it.
    const qint64 fullBytes = stored.isValid() ? countedDecodeBytes(stored, given) : 0;
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    result.error = limit > 0 && fullBytes > limit ? ImageDecodeError::TooLarge
                                                  : ImageDecodeError::Unreadable;
    return result;
}

DecodedImage decodeImageData(const QByteArray &bytes, QSize bound)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    return decodeImage(buffer, bound);
}

DecodedImage decodeImageFile(const QString &path, QSize bound)
{
    QFile file(path);
    if (!isRegularFile(path) || !file.open(QIODevice::ReadOnly))
        return {};
    return decodeImage(file, bound);
}
