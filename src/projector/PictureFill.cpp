/*
 * Holds two lists for the life of the process, newest first: shown areas, behind a mutex because
 * worker threads read them, and scaled pictures, which have no lock and so belong to one thread.
 * Painting notes its areas, prepare() scales a picture for a copy of them, and keep() files the
 * results under the picture's cache key. kept() answers only when both that key and the area
 * match.
 */
#include "projector/PictureFill.h"

#include <QMutex>
#include <QMutexLocker>

#include <utility>

namespace PictureFill {

namespace {

// The scoreboard window, the panel's three miniatures and the settings' preview, with room to
// spare.
constexpr qsizetype rememberedAreas = 6;
// One picture for each match design.
constexpr qsizetype keptPictures = 4;

QMutex &areasLock()
{
    static QMutex lock;
    return lock;
}

QList<Area> &areas()
{
    static QList<Area> list;
    return list;
}

struct KeptPicture
{
    qint64 key = 0;
    QList<Scaled> scaled;
};

QList<KeptPicture> &keptPictureList()
{
    static QList<KeptPicture> list;
    return list;
}

} // namespace

QSizeF filledSize(const QImage &picture, const Area &area)
{
    // A 4000 × 3000 picture in a 1920 × 1080 area comes to 1920 × 1440: the width fits and 360 of
    // the height is cut off.
    return QSizeF(picture.size()).scaled(area.size, Qt::KeepAspectRatioByExpanding);
}

QImage scaledToFill(const QImage &picture, const Area &area)
{
    if (picture.isNull() || area.size.isEmpty())
        return {};
    QImage scaled = picture.scaled((filledSize(picture, area) * area.scale).toSize(),
                                   Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(area.scale);
    return scaled;
}

void noteShownArea(const Area &area)
{
    if (area.size.isEmpty())
        return;
    const QMutexLocker locker(&areasLock());
    QList<Area> &list = areas();
    if (!list.isEmpty() && list.first() == area)
        return;
    list.removeAll(area);
    list.prepend(area);
    if (list.size() > rememberedAreas)
        list.resize(rememberedAreas);
}

QList<Area> shownAreas()
{
    const QMutexLocker locker(&areasLock());
    return areas();
}

QList<Scaled> prepare(const QImage &picture)
{
    QList<Scaled> result;
    if (picture.isNull())
        return result;
    // Goes through a copy, so the lock is not held while scaling and painting can go on noting
    // areas.
    for (const Area &area : shownAreas())
        result.append({area, scaledToFill(picture, area)});
    return result;
}

void keep(const QImage &picture, const QList<Scaled> &scaled)
{
    if (picture.isNull() || scaled.isEmpty())
        return;
    QList<KeptPicture> &list = keptPictureList();
    // Copies of an image share this key until one is altered, so kept() has to be given this
    // picture or an unaltered copy.
    const qint64 key = picture.cacheKey();
    list.removeIf([key](const KeptPicture &kept) { return kept.key == key; });
    list.prepend({key, scaled});
    if (list.size() > keptPictures)
        list.resize(keptPictures);
}

QImage kept(const QImage &picture, const Area &area)
{
    const qint64 key = picture.cacheKey();
    for (const KeptPicture &kept : std::as_const(keptPictureList())) {
        if (kept.key != key)
            continue;
        for (const Scaled &scaled : kept.scaled) {
            if (scaled.area == area)
                return scaled.picture;
        }
    }
    return {};
}

void clear()
{
    {
        const QMutexLocker locker(&areasLock());
        areas().clear();
    }
    // This list has no lock, so clear() belongs on the thread that calls keep() and kept().
    keptPictureList().clear();
}

} // namespace PictureFill
