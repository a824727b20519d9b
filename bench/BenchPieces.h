#pragma once

// Pieces the GUI benchmarks share: large PNG files written row by row (a 20,000 px picture never
// stands whole in the benchmark's memory), a free loopback port and the calling thread's CPU time.

#include <QByteArray>
#include <QFile>
#include <QHostAddress>
#include <QString>
#include <QTcpServer>
#include <QtEndian>

#include <zlib.h>

#include <ctime>
#include <functional>

namespace BenchPieces {

inline void appendPngChunk(QFile &file, const char *type, const QByteArray &data)
{
    char length[4];
    qToBigEndian(quint32(data.size()), length);
    file.write(length, 4);
    const QByteArray body = QByteArray(type, 4) + data;
    file.write(body);
    char crc[4];
    qToBigEndian(
        quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))),
        crc);
    file.write(crc, 4);
}

struct PngHeader
{
    int width = 0;
    int height = 0;
    int bitDepth = 8;
    // PNG colour type: 0 grey, 2 RGB, 3 palette, 4 grey with alpha, 6 RGBA.
    int colourType = 2;
};

// A real, decodable PNG: its header, then what `beforeData` writes (a palette), then the rows
// `fillRow` makes (the bytes after each row's filter byte, left as the previous row left them),
// deflated at `level` as they come.
inline void writeStreamedPng(const QString &path, const PngHeader &png,
                             const std::function<void(QFile &)> &beforeData,
                             const std::function<void(int y, uchar *row)> &fillRow, int level)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray::fromHex("89504e470d0a1a0a"));
    QByteArray header(13, '\0');
    qToBigEndian(quint32(png.width), header.data());
    qToBigEndian(quint32(png.height), header.data() + 4);
    header[8] = char(png.bitDepth);
    header[9] = char(png.colourType);
    appendPngChunk(file, "IHDR", header);
    if (beforeData)
        beforeData(file);
    const int channels = png.colourType == 2 ? 3
                         : png.colourType == 4 ? 2
                         : png.colourType == 6 ? 4
                                                : 1;
    const qint64 rowBytes = 1 + (qint64(png.width) * channels * png.bitDepth + 7) / 8;
    QByteArray row(rowBytes, '\0');
    z_stream stream {};
    deflateInit(&stream, level);
    QByteArray out(1 << 20, '\0');
    for (int y = 0; y < png.height; ++y) {
        if (fillRow)
            fillRow(y, reinterpret_cast<uchar *>(row.data()) + 1);
        stream.next_in = reinterpret_cast<Bytef *>(row.data());
        stream.avail_in = uInt(row.size());
        const int flush = y + 1 == png.height ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = reinterpret_cast<Bytef *>(out.data());
            stream.avail_out = uInt(out.size());
            deflate(&stream, flush);
            const int produced = int(out.size() - stream.avail_out);
            if (produced > 0)
                appendPngChunk(file, "IDAT", out.left(produced));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    appendPngChunk(file, "IEND", {});
}

inline quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

inline double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

} // namespace BenchPieces
