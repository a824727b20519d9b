#pragma once

#include "app/ModelTypes.h"

#include <QString>
#include <QStringList>

// What the media screen shows for the model's media settings.
struct MediaContent
{
    enum class Kind {
        // The still image of `path`; `text` shows while no image is chosen.
        StillImage,
        Slideshow,
        // The looping video of `path`.
        Video,
        // The preview's stand-in for the video: a card with the file's name (`text`).
        VideoCard,
        // Only `text`.
        Message,
    };

    Kind kind = Kind::Message;
    QString path;
    QString text;

    bool operator==(const MediaContent &) const = default;
};

MediaContent mediaContent(MediaMode mode, const QString &selectedImagePath,
                          const QStringList &slideFiles, const QString &videoPath, bool isPreview);

// The texts of the media screen, translated.
namespace MediaTexts {
QString chooseImage(); // "Elige una imagen con Editar"
QString addSlides(); // "Añade imágenes al pase con Editar"
QString chooseVideo(); // "Elige un vídeo con Editar"
QString imageNotLoaded(); // "No se pudo cargar la imagen"
} // namespace MediaTexts
