#pragma once

#include "app/ModelTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

// The rules of the "Multimedia" window, without widgets.

// What a drop of files on the window (outside the image zone) does.
struct MediaDropAction
{
    enum class Kind {
        // Nothing usable: the drop is refused and nothing changes.
        Refuse,
        // The first movie or video becomes the video; every other file is ignored.
        SetVideo,
        // In the still-image mode, a single image becomes the still image.
        SetStillImage,
        // Every other case: the images are added to the slideshow, which comes on show.
        AddSlides,
    };

    Kind kind = Kind::Refuse;
    // The video or the still image.
    QString path;
    // The images to add, in drop order.
    QStringList images;

    bool operator==(const MediaDropAction &) const = default;
};

// Whether the file's name extension names a movie or video type. The content is not read.
bool isMovieFile(const QString &filePath);

// The drop rule: kinds come from the name extensions alone, in drop order.
MediaDropAction mediaDropAction(MediaMode mode, const QStringList &filePaths);

// The list after moving the entries at `offsets` (any order, duplicates ignored) to
// `destination`, an offset of the list before the move (0: the top, its size: the end). The moved
// entries keep their order; offsets outside the list are ignored.
QStringList moveOffsets(const QStringList &list, const QList<int> &offsets, int destination);

// "1 imagen" / "N imágenes": the count under the slideshow list.
QString slideCountText(qsizetype count);
// "Imagen N": the label of the slideshow row at `position`, counted from 1.
QString slideRowText(qsizetype position);
// The confirmation of added slides: after a drop on the window ("… añadida(s) al pase") or after
// "Añadir…" ("… añadida(s)").
QString slidesAddedText(qsizetype count, bool toSlideshow);
