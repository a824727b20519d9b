#include "projector/ImageDecoding.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageIOHandler>
#include <QImageReader>

#include <algorithm>
#include <cstring>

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

// A picture with a palette made 32-bit and smoothly scaled to `size`, a band of rows at a time:
// made 32-bit whole first, the largest picture taken would cost four bytes a pixel of its own
// size (240 MB) for a moment. Each band of the result is scaled from the rows of the picture
// that cover it, so the bands meet without a seam worth a pixel.
QImage scaledPalettePicture(const QImage &image, QSize size)
{
    const QImage::Format format = drawableFormat(image);
    QImage result(size, format);
    if (result.isNull() || image.isNull())
        return {};
    const qint64 sourceRowBytes = qint64(image.width()) * 4;
    const int sourceRowsPerBand = int(std::max<qint64>(1, scaledBandBytes / sourceRowBytes));
    const int rowsPerBand
        = std::max(1, int(qint64(sourceRowsPerBand) * size.height() / image.height()));
    const qsizetype rowBytes = qsizetype(result.bytesPerLine());
    for (int top = 0; top < size.height(); top += rowsPerBand) {
        const int bottom = std::min(size.height(), top + rowsPerBand);
        // The picture's rows under these rows of the result, any row partly under them included.
        const int first = int(qint64(top) * image.height() / size.height());
        const int last = std::min<int>(
            image.height(),
            int((qint64(bottom) * image.height() + size.height() - 1) / size.height()));
        const QImage band = image.copy(0, first, image.width(), std::max(1, last - first))
                                .convertToFormat(format)
                                .scaled(size.width(), bottom - top, Qt::IgnoreAspectRatio,
                                        Qt::SmoothTransformation)
                                .convertToFormat(format);
        if (band.isNull())
            return {};
        for (int y = top; y < bottom; ++y)
            std::memcpy(result.scanLine(y), band.constScanLine(y - top), size_t(rowBytes));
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

// A pipe would hold the reading thread until a writer came, a device may never end, a folder
// holds no picture: only a regular file (or a link to one) is opened at all.
bool isRegularFile(const QString &path)
{
    return QFileInfo(path).isFile();
}

} // namespace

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
    // and scaled here once 32-bit. A reader that cannot say what it gives is not asked either.
    const QImage::Format given = reader.imageFormat();
    const bool readerScales = given != QImage::Format_Invalid && !hasPalette(given);
    if (stored.isValid() && bound.isValid() && readerScales) {
        // The reader scales before it turns the picture upright.
        const QSize target = fittedImageSize(result.sourceSize, bound);
        if (target != result.sourceSize)
            reader.setScaledSize(turned ? target.transposed() : target);
    }
    result.image = reader.read();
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
    // What the reader would have had to hold at full size, at four bytes a pixel.
    const qint64 fullBytes = stored.isValid() ? qint64(stored.width()) * stored.height() * 4 : 0;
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
