#pragma once

// Small image files made in memory for the tests of image stores, decoders and drop targets, and
// a sound file for the video's.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QList>
#include <QRect>
#include <QString>
#include <QTest>
#include <QtEndian>

#include <algorithm>

namespace velmora::test {

inline QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (QByteArray(format) == "tiff")
        writer.setCompression(1);
    writer.write(image);
    return bytes;
}

inline QImage filled(int width, int height, const QColor &color,
                     QImage::Format format = QImage::Format_RGB32)
{
    QImage image(width, height, format);
    image.fill(color);
    return image;
}

// A JPEG, left half red and right half blue, whose EXIF orientation says "turn 90° clockwise".
inline QByteArray rotatedJpeg(int width = 40, int height = 20)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int y = 0; y < height; ++y) {
        for (int x = width / 2; x < width; ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    }
    QByteArray jpeg = encoded(image, "jpeg");
    const QByteArray tiff = QByteArray::fromHex("4d4d002a00000008" // big-endian header
                                                "0001" // one entry
                                                "011200030000000100060000" // orientation 6
                                                "00000000"); // no next IFD
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment = QByteArray::fromHex("ffe1");
    const quint16 length = quint16(payload.size() + 2);
    segment.append(char(length >> 8)).append(char(length & 0xff)).append(payload);
    return jpeg.insert(2, segment); // right after the start-of-image marker
}

// Only the header of a 12,000 × 6,000 BMP: enough to be measured, far too big to decode.
inline QByteArray hugeBmpHeader()
{
    QByteArray header(54, '\0');
    auto put32
        = [&header](int offset, quint32 value) { qToLittleEndian(value, header.data() + offset); };
    header[0] = 'B';
    header[1] = 'M';
    put32(2, 54 + 12000u * 6000u * 3u);
    put32(10, 54);
    put32(14, 40);
    put32(18, 12000);
    put32(22, 6000);
    qToLittleEndian(quint16(1), header.data() + 26);
    qToLittleEndian(quint16(24), header.data() + 28);
    return header;
}

// One PNG chunk: length, type and data, and the check sum.
inline QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    const QByteArray body = type + data;
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : body) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    QByteArray chunk(4, '\0');
    qToBigEndian(quint32(data.size()), chunk.data());
    chunk += body;
    chunk.append(4, '\0');
    qToBigEndian(~crc, chunk.data() + chunk.size() - 4);
    return chunk;
}

// A palette PNG of `width` × `height` pixels at `bitsPerPixel` (1 or 8) as image tools write
// them: the top half drawn with the palette's first entry, the bottom half with its last, so a
// palette of one entry is a picture of one colour. The palette's alpha, when any entry has some,
// goes in a transparency chunk.
inline QByteArray palettePng(int width, int height, int bitsPerPixel, const QList<QRgb> &palette)
{
    QByteArray header(13, '\0');
    qToBigEndian(quint32(width), header.data());
    qToBigEndian(quint32(height), header.data() + 4);
    header[8] = char(bitsPerPixel);
    header[9] = 3; // palette
    QByteArray colours;
    QByteArray alpha;
    bool translucent = false;
    for (const QRgb entry : palette) {
        colours.append(char(qRed(entry))).append(char(qGreen(entry))).append(char(qBlue(entry)));
        alpha.append(char(qAlpha(entry)));
        translucent = translucent || qAlpha(entry) != 255;
    }
    const int last = int(palette.size()) - 1;
    const qsizetype rowBytes = (qsizetype(width) * bitsPerPixel + 7) / 8;
    // With one bit a pixel, every pixel of a row of the last entry (1) sets its bit.
    const char lastByte = bitsPerPixel == 1 ? char(last == 0 ? 0 : 0xFF) : char(last);
    QByteArray pixels;
    pixels.reserve((1 + rowBytes) * height);
    for (int y = 0; y < height; ++y) {
        pixels.append('\0'); // no filter
        pixels.append(rowBytes, y < height / 2 ? '\0' : lastByte);
    }
    // qCompress gives a zlib stream after its own four-byte length.
    QByteArray png = QByteArray::fromHex("89504e470d0a1a0a") + pngChunk("IHDR", header)
        + pngChunk("PLTE", colours);
    if (translucent)
        png += pngChunk("tRNS", alpha);
    return png + pngChunk("IDAT", qCompress(pixels, 9).mid(4)) + pngChunk("IEND", {});
}

// The kinds of palette picture image tools write, each as palettePng() draws it: top half
// green #00C000 and bottom half purple #C000C0 (all green for one colour; the purple half
// see-through by half with alpha).
struct PaletteKind
{
    const char *name;
    int bitsPerPixel;
    QList<QRgb> palette;

    QRgb top() const { return palette.first(); }
    QRgb bottom() const { return palette.last(); }
    QByteArray png(int width, int height) const
    {
        return palettePng(width, height, bitsPerPixel, palette);
    }
};

inline QList<PaletteKind> paletteKinds()
{
    const QRgb green = qRgb(0x00, 0xC0, 0x00);
    const QRgb purple = qRgb(0xC0, 0x00, 0xC0);
    return {
        {"1-bit of one colour", 1, {green}},
        {"1-bit of two colours", 1, {green, purple}},
        {"8-bit palette", 8, {green, qRgb(0xE0, 0x70, 0x00), qRgb(0x20, 0x40, 0xFF), purple}},
        {"palette with alpha", 8, {green, qRgba(0xC0, 0x00, 0xC0, 0x80)}},
    };
}

// Data rows ("png", "top", "bottom") of the opaque kinds at side x side: on a screen, what shows
// through a see-through half is whatever lies beneath, not the picture's own colour.
inline void addOpaquePaletteRows(int side)
{
    QTest::addColumn<QByteArray>("png");
    QTest::addColumn<QRgb>("top");
    QTest::addColumn<QRgb>("bottom");
    for (const PaletteKind &kind : paletteKinds()) {
        if (qAlpha(kind.bottom()) == 255)
            QTest::newRow(kind.name) << kind.png(side, side) << kind.top() << kind.bottom();
    }
}

// What is wrong with `area` of `image` (its whole when not given) drawn as a picture of two
// halves, `top` over `bottom`: a grid of samples across it, a few pixels clear of the line
// between the halves and of the edges, each within a few levels of its half's colour, alpha
// included. Empty when every sample is right; else how many are not, and the first.
inline QString halvesFault(const QImage &image, QRgb top, QRgb bottom, QRect area = {})
{
    if (image.isNull())
        return QStringLiteral("no picture");
    if (!area.isValid())
        area = image.rect();
    const auto near = [](QRgb a, QRgb b) {
        return qAbs(qRed(a) - qRed(b)) <= 8 && qAbs(qGreen(a) - qGreen(b)) <= 8
            && qAbs(qBlue(a) - qBlue(b)) <= 8 && qAbs(qAlpha(a) - qAlpha(b)) <= 8;
    };
    const int middle = area.top() + area.height() / 2;
    const int margin = std::max(2, area.height() / 40);
    int samples = 0;
    int wrong = 0;
    QString first;
    for (int i = 0; i < 24; ++i) {
        const int y = area.top() + margin + i * (area.height() - 2 * margin - 1) / 23;
        if (qAbs(y - middle) <= margin)
            continue;
        for (int j = 0; j < 24; ++j) {
            const int x = area.left() + margin + j * (area.width() - 2 * margin - 1) / 23;
            const QRgb wanted = y < middle ? top : bottom;
            const QRgb drawn = image.pixelColor(x, y).rgba();
            ++samples;
            if (near(drawn, wanted))
                continue;
            if (wrong++ == 0) {
                first = QStringLiteral("at (%1, %2): %3, not %4")
                            .arg(x)
                            .arg(y)
                            .arg(QColor::fromRgba(drawn).name(QColor::HexArgb),
                                 QColor::fromRgba(wanted).name(QColor::HexArgb));
            }
        }
    }
    if (wrong == 0)
        return {};
    return QStringLiteral("%1 of %2 samples off; %3").arg(wrong).arg(samples).arg(first);
}

// A whole, decodable black PNG of `width` × `height` pixels, one bit each: a file of a few
// hundred kilobytes that any reader has to hold as a picture of width × height × 4 bytes.
inline QByteArray largeBlackPng(quint32 width, quint32 height)
{
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = 1; // one bit a pixel
    header[9] = 0; // grey
    const qsizetype row = 1 + (qsizetype(width) + 7) / 8;
    // qCompress gives a zlib stream after its own four-byte length.
    const QByteArray pixels = qCompress(QByteArray(row * qsizetype(height), '\0'), 9).mid(4);
    return QByteArray::fromHex("89504e470d0a1a0a") + pngChunk("IHDR", header)
        + pngChunk("IDAT", pixels) + pngChunk("IEND", {});
}

// A zlib stream of `count` zero bytes, made without them: one compressed block of a literal zero
// and copies of the byte before, 258 at a time (13 bits each), so a stream of hundreds of
// megabytes costs a few.
inline QByteArray zeroZlibStream(qint64 count)
{
    QByteArray stream = QByteArray::fromHex("7801");
    quint32 bits = 0;
    int used = 0;
    // Deflate packs its fields from the lowest bit up, Huffman codes from their first bit.
    const auto put = [&](quint32 value, int width) {
        bits |= value << used;
        used += width;
        for (; used >= 8; used -= 8, bits >>= 8)
            stream.append(char(bits & 0xFF));
    };
    const auto putCode = [&](quint32 code, int width) {
        quint32 reversed = 0;
        for (int i = 0; i < width; ++i)
            reversed |= ((code >> i) & 1u) << (width - 1 - i);
        put(reversed, width);
    };
    put(1, 1); // the last block
    put(1, 2); // fixed codes
    qint64 left = count;
    if (left > 0) {
        putCode(0x30, 8); // a literal zero
        --left;
    }
    for (; left >= 258; left -= 258) {
        putCode(0xC5, 8); // length 258
        putCode(0, 5); // distance 1
    }
    for (; left > 0; --left)
        putCode(0x30, 8);
    putCode(0, 7); // end of block
    if (used > 0)
        put(0, 8 - used);
    // Adler-32 of zeros: its low sum stays 1, its high sum grows by 1 a byte.
    const quint32 adler = quint32((count % 65521) << 16) | 1u;
    QByteArray tail(4, '\0');
    qToBigEndian(adler, tail.data());
    return stream + tail;
}

// A whole, valid black PNG of `width` × `height` pixels of `bitsPerChannel` bits, in grey
// (colour type 0) or RGB (2): costs a few megabytes to make however large it is.
inline QByteArray blackPng(quint32 width, quint32 height, int bitsPerChannel, int colourType)
{
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = char(bitsPerChannel);
    header[9] = char(colourType);
    const int channels = colourType == 2 ? 3 : 1;
    const qint64 row = 1 + (qint64(width) * channels * bitsPerChannel + 7) / 8;
    return QByteArray::fromHex("89504e470d0a1a0a") + pngChunk("IHDR", header)
        + pngChunk("IDAT", zeroZlibStream(row * height)) + pngChunk("IEND", {});
}

// The signature, header, empty data and end chunks of a PNG of `width` × `height` 8-bit RGB pixels,
// and no pixel data: a reader measures it, and would have to hold the whole picture to decode it.
inline QByteArray pngHeader(quint32 width, quint32 height)
{
    const auto crc32 = [](const QByteArray &bytes) {
        quint32 crc = 0xFFFFFFFFu;
        for (const char byte : bytes) {
            crc ^= quint8(byte);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    };
    QByteArray chunk("IHDR");
    chunk.append(4, '\0').append(4, '\0');
    qToBigEndian(width, chunk.data() + 4);
    qToBigEndian(height, chunk.data() + 8);
    chunk.append(char(8)).append(char(2)).append(char(0)).append(char(0)).append(char(0));
    QByteArray png = QByteArray::fromHex("89504e470d0a1a0a");
    QByteArray length(4, '\0');
    qToBigEndian(quint32(chunk.size() - 4), length.data());
    QByteArray crc(4, '\0');
    qToBigEndian(crc32(chunk), crc.data());
    // An empty data chunk (readers measure up to the first one) and the end chunk.
    const QByteArray end = QByteArray::fromHex("000000004944415435af061e0000000049454e44ae426082");
    return png + length + chunk + crc + end;
}

// Qt's allocation limit lowered while it lives, so a modest picture stands in for a 45-megapixel
// photo without the test holding hundreds of megabytes.
class AllocationLimit
{
public:
    explicit AllocationLimit(int megabytes)
        : m_previous(QImageReader::allocationLimit())
    {
        QImageReader::setAllocationLimit(megabytes);
    }
    ~AllocationLimit() { QImageReader::setAllocationLimit(m_previous); }
    AllocationLimit(const AllocationLimit &) = delete;
    AllocationLimit &operator=(const AllocationLimit &) = delete;

private:
    int m_previous;
};

// A second of silence as a 16-bit mono WAV: a sound file without any picture.
inline QByteArray silentWav()
{
    QByteArray wav("RIFF\0\0\0\0WAVEfmt ", 16);
    const auto append = [&wav](quint32 value, int size) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        wav.append(bytes, size);
    };
    append(16, 4); // format chunk
    append(1, 2); // PCM
    append(1, 2); // one channel
    append(8000, 4); // samples a second
    append(16000, 4); // bytes a second
    append(2, 2); // bytes a sample
    append(16, 2); // bits a sample
    wav.append("data", 4);
    append(16000, 4);
    wav.append(QByteArray(16000, '\0'));
    qToLittleEndian(quint32(wav.size() - 8), wav.data() + 4);
    return wav;
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace velmora::test
