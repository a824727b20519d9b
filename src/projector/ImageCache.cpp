#include "projector/ImageCache.h"

#include "projector/ImageDecoding.h"

#include <QFile>

#include <sys/stat.h>

#include <algorithm>

namespace {

// Enough remembered failures for any real screen; past it they are forgotten and retried.
constexpr int rememberedFailures = 1024;

} // namespace

ImageCache::ImageCache(qint64 capacityBytes)
    : m_capacity(std::max<qint64>(0, capacityBytes))
{ }

ImageCache::FileStamp ImageCache::stampOf(const QString &path)
{
    struct stat info
    {
    };
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    FileStamp stamp;
    stamp.exists = true;
    stamp.size = qint64(info.st_size);
    stamp.modifiedNanoseconds
        = qint64(info.st_mtim.tv_sec) * 1'000'000'000 + qint64(info.st_mtim.tv_nsec);
    stamp.inode = quint64(info.st_ino);
    return stamp;
}

QImage ImageCache::image(const QString &path, QSize displaySize)
{
    const FileStamp stamp = stampOf(path);
    if (!stamp.exists)
        return {};
    if (const auto failed = m_failures.constFind(path); failed != m_failures.cend()) {
        if (*failed == stamp)
            return {};
        m_failures.erase(failed);
    }

    if (auto found = m_entries.find(path); found != m_entries.end()) {
        const QSize wanted = fittedImageSize(found->sourceSize, displaySize);
        if (found->stamp == stamp && found->image.width() >= wanted.width()
            && found->image.height() >= wanted.height()) {
            found->lastUse = ++m_useClock;
            return found->image;
        }
        remove(path);
    }

    ++m_decodeCount;
    const DecodedImage decoded = decodeImageFile(path, displaySize);
    if (decoded.isNull()) {
        if (m_failures.size() >= rememberedFailures)
            m_failures.clear();
        m_failures.insert(path, stamp);
        return {};
    }
    const qint64 bytes = decoded.image.sizeInBytes();
    if (bytes > m_capacity)
        return decoded.image;
    evictBeyond(m_capacity - bytes);
    m_entries.insert(path, Entry {stamp, decoded.image, decoded.sourceSize, ++m_useClock});
    m_cost += bytes;
    return decoded.image;
}

void ImageCache::clear()
{
    m_entries.clear();
    m_failures.clear();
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
