#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

class ImageCache;
class QPainter;

// How the media screen draws its content into an area: always over black, covering the area,
// at an opacity of its own (a cross-fade draws two). Lengths are logical pixels.
namespace MediaPainting {

// What a still image came to. Pending: its picture is being decoded and the area stays black
// until the cache's imageReady() asks for the next frame.
enum class StillImage { Empty, Shown, Failed, Pending };

// A text in white at 70 %, 34 px, centred; wrapped and shrunk where the area is too small for
// it (the panel's thumbnail). Nothing but black for an empty text.
void paintMessage(QPainter &painter, const QRectF &area, const QString &text, double opacity = 1);

// The picture scaled to fit, whole and centred, black in the margins. Scaled once per size and
// kept, so a frame only copies it.
void paintFitted(QPainter &painter, const QRectF &area, const QImage &image, double opacity = 1);

// A frame of a video, scaled to fit as above but not kept.
void paintFrame(QPainter &painter, const QRectF &area, const QImage &frame);

// The image file at `path` from `cache`, decoded at the size it shows; `emptyText` when there
// is no path, "No se pudo cargar la imagen" when the file does not load. Never decodes on the
// painting thread: a picture the cache does not hold yet is asked for and the area left black.
StillImage paintStillImage(QPainter &painter, const QRectF &area, const QString &path,
                           const QString &emptyText, ImageCache &cache, double opacity = 1);

// The preview's card for a video: the play symbol over the file's name.
void paintVideoCard(QPainter &painter, const QRectF &area, const QString &fileName);

} // namespace MediaPainting
