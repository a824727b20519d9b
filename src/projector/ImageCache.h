#pragma once

#include "projector/ImageDecoding.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <cstdint>
#include <functional>
#include <optional>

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
//   file is not read again on every redraw. A path that names no regular file (a pipe, a device,
//   a folder) fails as a missing file does, without being opened.
// - Screens ask with request(), which never decodes on the calling thread: a picture not kept
//   yet is decoded on a worker thread and imageReady() tells when it (or its failure) is known.
//   The server shares the GUI thread, so a large photo must not stop the overlay while it
//   decodes. A picture already being decoded is not decoded a second time.
//
// Used from the main thread; only the decoding itself runs elsewhere.
class ImageCache final : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 defaultCapacity = qint64(256) * 1024 * 1024;

    // What decodes a file at most as large as a bound; decodeImageFile unless a test stands in.
    // Runs on a worker thread.
    using Decoder = std::function<DecodedImage(const QString &path, QSize bound)>;

    explicit ImageCache(qint64 capacityBytes = defaultCapacity, QObject *parent = nullptr);
    // Waits for the decodes still running; their results are dropped.
    ~ImageCache() override;

    // The picture of the file at `path`, at least as large as it shows in `displaySize` (device
    // pixels; an invalid size asks for its own size); a null image when the file is missing or
    // does not decode. Decodes on the calling thread when needed: for tools and tests, not for
    // screens.
    QImage image(const QString &path, QSize displaySize = {});

    enum class State {
        // `image` is the picture.
        Ready,
        // Being decoded; imageReady(path) follows.
        Pending,
        // Missing or not decodable (`error` says why); remembered until the file changes.
        Failed,
    };
    struct Lookup
    {
        State state = State::Failed;
        QImage image;
        ImageDecodeError error = ImageDecodeError::Unreadable;
    };
    // As image(), without ever decoding here: a picture not kept is decoded on a worker thread.
    Lookup request(const QString &path, QSize displaySize = {});
    // Decodes still running or whose result has not been taken in yet.
    int pendingCount() const { return int(m_pending.size()); }

    void setDecoder(Decoder decoder);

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

Q_SIGNALS:
    // A requested decode of `path` ended, with its picture or its failure now kept.
    void imageReady(const QString &path);

private:
    struct Entry
    {
        FileStamp stamp;
        QImage image;
        QSize sourceSize;
        quint64 lastUse = 0;
    };
    struct Failure
    {
        FileStamp stamp;
        ImageDecodeError error = ImageDecodeError::Unreadable;
    };
    struct Pending
    {
        FileStamp stamp;
        QSize displaySize;
        quint64 job = 0;
    };

    // Whether a kept picture or failure answers for the file as it is now; drops what is stale.
    std::optional<Lookup> known(const QString &path, const FileStamp &stamp, QSize displaySize);
    void keep(const QString &path, const FileStamp &stamp, const DecodedImage &decoded);
    void decoded(const QString &path, quint64 job, const DecodedImage &result);
    void remove(const QString &path);
    void evictBeyond(qint64 capacity);

    qint64 m_capacity;
    qint64 m_cost = 0;
    quint64 m_useClock = 0;
    int m_decodeCount = 0;
    QHash<QString, Entry> m_entries;
    QHash<QString, Failure> m_failures;
    QHash<QString, Pending> m_pending;
    struct Oversized
    {
        QString path;
        Entry entry;
    };
    Oversized m_oversized;
    quint64 m_jobClock = 0;
    Decoder m_decoder;
    // Two decodes at once at most: a picture is a whole core's work for a moment, and the
    // program has a GUI thread to keep.
    QThreadPool m_pool;
};

// The process's one image cache, made on first use.
ImageCache &sharedImageCache();
