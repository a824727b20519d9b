/*
 * Turns the media settings into one value saying what to show, with no drawing and no file opened.
 * Paths are only tested for being empty, so a missing file still yields an image or a video and
 * fails later, where it is loaded. Texts are translated at each call, so asking again after a
 * language change renews them.
 */
#include "projector/MediaContent.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace MediaTexts {

QString chooseImage()
{
    return QCoreApplication::translate("MediaFullScreenView", "Elige una imagen con Editar");
}

QString addSlides()
{
    return QCoreApplication::translate("MediaFullScreenView", "Añade imágenes al pase con Editar");
}

QString chooseVideo()
{
    return QCoreApplication::translate("MediaFullScreenView", "Elige un vídeo con Editar");
}

QString imageNotLoaded()
{
    return QCoreApplication::translate("MediaFullScreenView", "No se pudo cargar la imagen");
}

} // namespace MediaTexts

MediaContent mediaContent(MediaMode mode, const QString &selectedImagePath,
                          const QStringList &slideFiles, const QString &videoPath, bool isPreview)
{
    using Kind = MediaContent::Kind;
    switch (mode) {
    case MediaMode::Imagen:
        break;
    case MediaMode::Pase:
        if (slideFiles.isEmpty())
            return {Kind::Message, {}, MediaTexts::addSlides()};
        // The files are not carried along: two different non-empty lists give equal contents, so
        // the caller must pass the list to the slideshow itself.
        return {Kind::Slideshow, {}, {}};
    case MediaMode::Video:
        if (videoPath.isEmpty())
            return {Kind::Message, {}, MediaTexts::chooseVideo()};
        if (isPreview)
            return {Kind::VideoCard, videoPath, QFileInfo(videoPath).fileName()};
        return {Kind::Video, videoPath, {}};
    }
    return {Kind::StillImage, selectedImagePath, MediaTexts::chooseImage()};
}
