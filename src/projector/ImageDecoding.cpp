#include "projector/ImageDecoding.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageIOHandler>
#include <QImageReader>

QSize fittedImageSize(QSize source, QSize bound)
{
    if (!source.isValid() || !bound.isValid() || bound.isEmpty())
        return source;
    if (source.width() <= bound.width() && source.height() <= bound.height())
        return source;
    return source.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QImage drawableImage(QImage image)
{
    switch (image.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8:
        return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                             : QImage::Format_RGB32);
    default:
        return image;
    }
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
    if (stored.isValid() && bound.isValid()) {
        // The reader scales before it turns the picture upright.
        const QSize target = fittedImageSize(result.sourceSize, bound);
        if (target != result.sourceSize)
            reader.setScaledSize(turned ? target.transposed() : target);
    }
    result.image = reader.read();
    if (!result.image.isNull()) {
        result.error = ImageDecodeError::None;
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
