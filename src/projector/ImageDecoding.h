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
    // An image of more than largestDecodedPixels, refused from its header alone; or one the reader
    // refused for the memory its full decode would take (QImageReader's allocation limit, counted
    // at the reader's own depth) and that could not be decoded smaller.
    TooLarge,
};

// The most pixels a picture may have for this program to decode it at all, at any size. Beyond
// it even a decode at display size costs seconds of work and gigabytes for some formats (a PNG
// is always decoded whole), so the picture is refused as soon as its header is read. 60
// megapixels still takes the photos of any current camera.
inline constexpr qint64 largestDecodedPixels = 60'000'000;

// The most bytes a pixel a reader decodes into (16 bits a channel, four channels).
inline constexpr qint64 deepestDecodedPixelBytes = 8;

// QImageReader's allocation limit, in megabytes, that lets every picture of at most
// largestDecodedPixels decode at any depth up to deepestDecodedPixelBytes: the reader refuses
// on its own count, at its own depth (eight bytes a pixel for a 16-bit PNG, four even for a
// 1-bit one), and its default of 128 MB would refuse a 16-bit PNG of 4097 × 4097 pixels, and a
// 1-bit one of 5793. Set for the whole process as a QCoreApplication is made, so the pixel limit
// alone decides what is read; it still stops a picture whose size the reader learns only as it
// decodes.
inline constexpr int decodingAllocationLimitMegabytes
    = int((largestDecodedPixels * deepestDecodedPixelBytes + (1 << 20) - 1) >> 20);

struct DecodedImage
{
    QImage image;
    // The picture's own pixel size, orientation applied; invalid when not even the header reads.
    QSize sourceSize;
    ImageDecodeError error = ImageDecodeError::Unreadable;

    bool isNull() const { return image.isNull(); }
};

// Decodes by content, whatever a file's extension says, with the orientation the picture carries
// applied. A picture whose header gives more than largestDecodedPixels is refused as TooLarge
// without decoding any of it. Safe on any thread. With a valid `bound` the picture is decoded at
// most that large, keeping its proportions and never enlarged: readers that can (JPEG, PNG of 8
// bits a channel) decode at that size directly, so a large photo never needs its full size in
// memory. A picture with a palette or of one bit a pixel made smaller comes 32-bit (as
// drawableImage() makes it), in its own colours; at its own size it comes as its reader gives
// it. A picture of more than 8 bits a channel always comes 32-bit, made so where it was decoded:
// what is kept of it costs four bytes a pixel, as any other. Without a bound it comes at its own
// size.
DecodedImage decodeImage(QIODevice &device, QSize bound = {});
DecodedImage decodeImageData(const QByteArray &bytes, QSize bound = {});
// A path that names no regular file (a pipe, a device, a folder) is Unreadable, and not opened.
DecodedImage decodeImageFile(const QString &path, QSize bound = {});

// What the header of the file at `path` tells without decoding: its upright pixel size
// (invalid when unknown) and TooLarge when that is beyond largestDecodedPixels, Unreadable when
// the file is missing, is no regular file (not opened then) or no reader takes it, None otherwise.
// Costs a few hundred bytes of I/O.
struct ImageHeader
{
    QSize size;
    ImageDecodeError error = ImageDecodeError::Unreadable;
};
ImageHeader readImageHeader(const QString &path);

// Whether the file at `path` holds a picture, judged by its first bytes as the image readers
// know them, whatever its name says; false for a path that names no regular file (not opened
// then). A picture named as a video is found this way before a media player decodes it whole.
bool holdsPicture(const QString &path);

// `image` in a format the screens can scale and blend in its own colours: a picture of one bit a
// pixel or with a palette (PNG, GIF, BMP keep them so) becomes 32-bit, with its alpha when it
// has any. Qt's smooth scaling gives a 1-bit picture back as a 1-bit picture dithered to black
// and white, its own palette lost: a shield of one colour is drawn as a checker. Other formats
// come back as they are.
QImage drawableImage(QImage image);

// The size `source` is shown at inside `bound`: scaled down to fit with its proportions kept,
// never up; `source` itself when the bound is not valid.
QSize fittedImageSize(QSize source, QSize bound);
