#include "projector/ImageCache.h"

#include "engine/SerialPool.h"
#include "projector/ImageDecoding.h"

#include <QFile>
#include <QSemaphore>

#include <sys/stat.h>

#include <algorithm>

namespace {

// Enough remembered failures for any real screen; past it they are forgotten and retried.
constexpr int rememberedFailures = 1024;

// Qt hands parts of a large image operation (smooth scaling, format conversion, the fill of a
// gradient or a transformed picture) to its shared thread pool and waits for them, the GUI
// thread's painting too. That pool makes its threads when first asked, from the asking thread,
// and a new thread inherits the asker's priority: made from a decode, which runs at a lowered
// one, they would run the GUI thread's own painting at that priority, behind every other busy
// program (the slide list's scroll bar waited a second while its thumbnails were read). So the
// pool's threads are made here, from the GUI thread, before any decode runs, and kept.
void keepSharedPoolAtNormalPriority()
{
    QThreadPool *shared = QThreadPool::globalInstance();
    shared->setExpiryTimeout(-1);
    // Each task holds its thread until all have started, so that each gets a thread of its own.
    QSemaphore started;
    QSemaphore release;
    QSemaphore finished;
    int launched = 0;
    while (launched < shared->maxThreadCount() && shared->tryStart([&] {
        started.release();
        release.acquire();
        finished.release();
    }))
        ++launched;
    started.acquire(launched);
    release.release(launched);
    finished.acquire(launched);
}

} // namespace

ImageCache::ImageCache(qint64 capacityBytes, QObject *parent)
    : QObject(parent)
    , m_capacity(std::max<qint64>(0, capacityBytes))
    , m_decoder([](const QString &path, QSize bound) {
        DecodedImage decoded = decodeImageFile(path, bound);
        decoded.image = drawableImage(std::move(decoded.image));
        return decoded;
    })
{
    static const bool sharedPoolKept = (keepSharedPoolAtNormalPriority(), true);
    Q_UNUSED(sharedPoolKept);
    m_pool.setMaxThreadCount(2);
}

ImageCache::~ImageCache()
{
    m_pool.clear();
    m_pool.waitForDone();
}

void ImageCache::setDecoder(Decoder decoder)
{
    m_decoder = std::move(decoder);
}

ImageCache::FileStamp ImageCache::stampOf(const QString &path)
{
    struct stat info
    {
    };
    // Anything but a regular file counts as missing: a pipe would hold a decoding thread (and the
    // program's quit, which waits for it) until a writer came.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0
        || !S_ISREG(info.st_mode))
        return {};
    FileStamp stamp;
    stamp.exists = true;
    stamp.size = qint64(info.st_size);
    stamp.modifiedNanoseconds
        = qint64(info.st_mtim.tv_sec) * 1'000'000'000 + qint64(info.st_mtim.tv_nsec);
    stamp.inode = quint64(info.st_ino);
    return stamp;
}

std::optional<ImageCache::Lookup> ImageCache::known(const QString &path, const FileStamp &stamp,
                                                    QSize displaySize)
{
    if (!stamp.exists)
        return Lookup {State::Failed, {}, ImageDecodeError::Unreadable};
    if (const auto failed = m_failures.constFind(path); failed != m_failures.cend()) {
        if (failed->stamp == stamp)
            return Lookup {State::Failed, {}, failed->error};
        m_failures.erase(failed);
    }
    if (auto found = m_entries.find(path); found != m_entries.end()) {
        const QSize wanted = fittedImageSize(found->sourceSize, displaySize);
        if (found->stamp == stamp && found->image.width() >= wanted.width()
            && found->image.height() >= wanted.height()) {
            found->lastUse = ++m_useClock;
            return Lookup {State::Ready, found->image, ImageDecodeError::None};
        }
        if (found->stamp != stamp)
            remove(path);
    }
    if (m_oversized.path == path && m_oversized.entry.stamp == stamp) {
        const QSize wanted = fittedImageSize(m_oversized.entry.sourceSize, displaySize);
        if (m_oversized.entry.image.width() >= wanted.width()
            && m_oversized.entry.image.height() >= wanted.height())
            return Lookup {State::Ready, m_oversized.entry.image, ImageDecodeError::None};
    }
    return std::nullopt;
}

void ImageCache::keep(const QString &path, const FileStamp &stamp, const DecodedImage &decoded)
{
    if (decoded.isNull()) {
        if (m_failures.size() >= rememberedFailures)
            m_failures.clear();
        m_failures.insert(path, Failure {stamp, decoded.error});
        remove(path);
        return;
    }
    remove(path);
    const qint64 bytes = decoded.image.sizeInBytes();
    if (bytes > m_capacity) {
        // Not kept with the others, but the last one stays at hand: a screen that asked for it
        // draws it when told it is ready, instead of asking for it again and again.
        m_oversized = {path, Entry {stamp, decoded.image, decoded.sourceSize, 0}};
        return;
    }
    evictBeyond(m_capacity - bytes);
    m_entries.insert(path, Entry {stamp, decoded.image, decoded.sourceSize, ++m_useClock});
    m_cost += bytes;
}

QImage ImageCache::image(const QString &path, QSize displaySize)
{
    const FileStamp stamp = stampOf(path);
    if (const std::optional<Lookup> found = known(path, stamp, displaySize))
        return found->image;
    ++m_decodeCount;
    const DecodedImage decoded = m_decoder(path, displaySize);
    keep(path, stamp, decoded);
    return decoded.image;
}

ImageCache::Lookup ImageCache::request(const QString &path, QSize displaySize)
{
    const FileStamp stamp = stampOf(path);
    if (const std::optional<Lookup> found = known(path, stamp, displaySize))
        return *found;
    if (const auto running = m_pending.constFind(path); running != m_pending.cend()) {
        // The decode under way does when it is of this version of the file and large enough.
        const bool largeEnough = !running->displaySize.isValid()
            || (displaySize.isValid() && running->displaySize.width() >= displaySize.width()
                && running->displaySize.height() >= displaySize.height());
        if (running->stamp == stamp && largeEnough)
            return Lookup {State::Pending, {}, ImageDecodeError::None};
    }
    ++m_decodeCount;
    const quint64 job = ++m_jobClock;
    m_pending.insert(path, Pending {stamp, displaySize, job});
    // The destructor waits for the pool, so `this` outlives the task; a result posted to a
    // cache deleted since is dropped with the cache's events.
    m_pool.start([this, decoder = m_decoder, path, displaySize, job] {
        lowerWorkerPriority();
        const DecodedImage result = decoder(path, displaySize);
        QMetaObject::invokeMethod(
            this, [this, path, job, result] { decoded(path, job, result); }, Qt::QueuedConnection);
    });
    return Lookup {State::Pending, {}, ImageDecodeError::None};
}

void ImageCache::decoded(const QString &path, quint64 job, const DecodedImage &result)
{
    const auto running = m_pending.constFind(path);
    // A later request for the same path replaced this decode: its own result follows.
    if (running == m_pending.cend() || running->job != job)
        return;
    const FileStamp stamp = running->stamp;
    m_pending.erase(running);
    keep(path, stamp, result);
    Q_EMIT imageReady(path);
}

void ImageCache::clear()
{
    m_entries.clear();
    m_failures.clear();
    m_pending.clear();
    m_oversized = {};
    m_cost = 0;
}

void ImageCache::remove(const QString &path)
{
    const auto found = m_entries.constFind(path);
    if (found == m_entries.cend())
        return;
    m_cost -= found->image.sizeInBytes();
    m_entries.erase(found);
}

void ImageCache::evictBeyond(qint64 capacity)
{
    while (m_cost > capacity && !m_entries.isEmpty()) {
        auto oldest = m_entries.cbegin();
        for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
            if (it->lastUse < oldest->lastUse)
                oldest = it;
        }
        remove(oldest.key());
    }
}

ImageCache &sharedImageCache()
{
    static ImageCache cache;
    return cache;
}
