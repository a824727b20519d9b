/*
 * Sorts dropped files into one action, works out the new order of a list after a move, and words
 * the counts the window shows. The functions keep no state and change nothing, so the caller
 * applies whatever comes back. The drop rule looks through the whole list for a video before it
 * gathers images, so a video wins even when it is the last file.
 */
#include "settings/MediaLibraryRules.h"

#include "app/ScoreboardModel.h"

#include <QCoreApplication>
#include <QMimeDatabase>
#include <QSet>

#include <algorithm>

bool isMovieFile(const QString &filePath)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(filePath, QMimeDatabase::MatchExtension);
    // An extension that Qt does not know gives the default type, application/octet-stream, which
    // is refused here.
    if (!type.isValid() || type.isDefault())
        return false;
    const auto isVideo
        = [](const QString &name) { return name.startsWith(QLatin1String("video/")); };
    // A type may be video only through a parent type, so its ancestors are asked as well as its
    // own name.
    const QStringList ancestors = type.allAncestors();
    return isVideo(type.name()) || std::any_of(ancestors.begin(), ancestors.end(), isVideo);
}

MediaDropAction mediaDropAction(MediaMode mode, const QStringList &filePaths)
{
    for (const QString &path : filePaths) {
        if (isMovieFile(path))
            return {MediaDropAction::Kind::SetVideo, path, {}};
    }
    QStringList images;
    std::copy_if(filePaths.begin(), filePaths.end(), std::back_inserter(images),
                 &ScoreboardModel::isImageFile);
    if (images.isEmpty())
        return {};
    if (mode == MediaMode::Imagen && images.size() == 1)
        return {MediaDropAction::Kind::SetStillImage, images.first(), {}};
    return {MediaDropAction::Kind::AddSlides, {}, images};
}

QStringList moveOffsets(const QStringList &list, const QList<int> &offsets, int destination)
{
    QSet<int> moving;
    for (const int offset : offsets) {
        if (offset >= 0 && offset < list.size())
            moving.insert(offset);
    }
    // A destination of -1 becomes the top, and one past the end becomes the end.
    destination = std::clamp(destination, 0, int(list.size()));
    QStringList before;
    QStringList moved;
    QStringList after;
    // Moving offsets {0, 2} of A B C D to 3 gives before = B, moved = A C and after = D, so B A C
    // D. The destination counts in the old list and needs no correction for rows taken from above
    // it.
    for (int i = 0; i < list.size(); ++i) {
        if (moving.contains(i))
            moved.append(list.at(i));
        else if (i < destination)
            before.append(list.at(i));
        else
            after.append(list.at(i));
    }
    return before + moved + after;
}

QString slideCountText(qsizetype count)
{
    return count == 1 ? QCoreApplication::translate("MediaLibraryView", "1 imagen")
                      : QCoreApplication::translate("MediaLibraryView", "%1 imágenes").arg(count);
}

QString slideRowText(qsizetype position)
{
    return QCoreApplication::translate("MediaLibraryView", "Imagen %1").arg(position);
}

QString slidesAddedText(qsizetype count, bool toSlideshow)
{
    if (toSlideshow)
        return count == 1
            ? QCoreApplication::translate("MediaLibraryView", "1 imagen añadida al pase")
            : QCoreApplication::translate("MediaLibraryView", "%1 imágenes añadidas al pase")
                  .arg(count);
    return count == 1
        ? QCoreApplication::translate("MediaLibraryView", "1 imagen añadida")
        : QCoreApplication::translate("MediaLibraryView", "%1 imágenes añadidas").arg(count);
}
