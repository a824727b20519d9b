#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class QIODevice;

// Why an image did not decode.
enum class ImageDecodeError {
    None,
    // Not an image this program can read, or a broken one.
    Unreadable,
    // An image whose full decode is beyond what Qt allows in memory (QImageReader's allocation
    // limit, 128 MB in Qt 6.4: a 45-megapixel photo), and that could not be decoded smaller.
    TooLarge,
};

struct DecodedImage
{
    QImage image;
    // The picture's own pixel size, orientation applied; invalid when not even the header reads.
    QSize sourceSize;
    ImageDecodeError error = ImageDecodeError::Unreadable;

    bool isNull() const { return image.isNull(); }
};

// Decodes by content, whatever a file's extension says, with the orientation the picture carries
// applied. With a valid `bound` the picture is decoded at most that large, keeping its
// proportions and never enlarged: readers that can (JPEG) decode at that size directly, so a
// large photo never needs its full size in memory. Without a bound it comes at its own size.
DecodedImage decodeImage(QIODevice &device, QSize bound = {});
DecodedImage decodeImageData(const QByteArray &bytes, QSize bound = {});
DecodedImage decodeImageFile(const QString &path, QSize bound = {});

// The size `source` is shown at inside `bound`: scaled down to fit with its proportions kept,
// never up; `source` itself when the bound is not valid.
QSize fittedImageSize(QSize source, QSize bound);
