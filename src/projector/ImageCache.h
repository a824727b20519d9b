#pragma once

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>

// Decoded pictures of image files, kept by path so that a screen redrawn on every point does not
// read and decode its file again. One per process (sharedImageCache()), shared by the
// projector's still image and slideshow and by the media library's image zone.
//
// - An entry is tied to the file as it was when decoded (modification time, size and inode): a
//   file replaced or rewritten under the same path is decoded again at the next look-up.
// - Pictures are decoded at the size they are shown at, never larger than their own: a 45
//   megapixel photo on a 1080p screen costs what a 1080p picture costs. A larger display size
//   later decodes the picture again, larger.
// - The cost of an entry is its bytes; past the capacity the least recently used entries go. A
//   single picture larger than the whole capacity is returned but not kept.
// - A file that does not decode is remembered as such until it changes, so a missing or broken
//   file is not read again on every redraw.
//
// Main thread only.
class ImageCache final
{
public:
    static constexpr qint64 defaultCapacity = qint64(256) * 1024 * 1024;

    explicit ImageCache(qint64 capacityBytes = defaultCapacity);

    // The picture of the file at `path`, at least as large as it shows in `displaySize` (device
    // pixels; an invalid size asks for its own size); a null image when the file is missing or
    // does not decode.
    QImage image(const QString &path, QSize displaySize = {});

    qint64 capacity() const { return m_capacity; }
    // The bytes of every kept picture.
    qint64 cost() const { return m_cost; }
    int count() const { return int(m_entries.size()); }
    // Whether a decoded picture of `path` is kept (whatever the file holds now).
    bool contains(const QString &path) const { return m_entries.contains(path); }
    // How many times a file was decoded: a hit or a remembered failure decodes nothing.
    int decodeCount() const { return m_decodeCount; }

    void clear();

    // What identifies one version of a file.
    struct FileStamp
    {
        bool exists = false;
        qint64 size = 0;
        qint64 modifiedNanoseconds = 0;
        quint64 inode = 0;

        bool operator==(const FileStamp &) const = default;
    };
    static FileStamp stampOf(const QString &path);

private:
    struct Entry
    {
        FileStamp stamp;
        QImage image;
        QSize sourceSize;
        quint64 lastUse = 0;
    };

    void remove(const QString &path);
    void evictBeyond(qint64 capacity);

    qint64 m_capacity;
    qint64 m_cost = 0;
    quint64 m_useClock = 0;
    int m_decodeCount = 0;
    QHash<QString, Entry> m_entries;
    QHash<QString, FileStamp> m_failures;
};

// The process's one image cache, made on first use.
ImageCache &sharedImageCache();
