#pragma once

#include <QImage>
#include <QList>
#include <QSizeF>

// Pictures shown filling an area, as the match designs show the operator's background: scaled
// to cover the area with their proportions kept, centred, the rest cut off.
//
// Scaling a large picture down smoothly takes a moment (a tenth of a second and more for one of
// 3840 × 3840 pixels), which the GUI thread, shared with the server, must not spend. Whoever
// decodes such a picture on a worker thread therefore also scales it there, for every area
// pictures were last shown filling (prepare()), and hands the results over with the picture
// (keep()) before it goes on screen. The painting takes the scaled picture (kept()), and only
// scales by itself for an area no picture had been shown at yet (a window just resized).
namespace PictureFill {

// An area in logical pixels, drawn at `scale` device pixels per logical pixel.
struct Area
{
    QSizeF size;
    double scale = 1;

    bool operator==(const Area &) const = default;
};

// The logical size `picture` takes to fill `area`: its proportions kept, never smaller than the
// area on either side.
QSizeF filledSize(const QImage &picture, const Area &area);

// `picture` smoothly scaled to the device pixels of its filledSize(), with the area's scale as its
// device pixel ratio. Safe on any thread.
QImage scaledToFill(const QImage &picture, const Area &area);

// Notes that a picture was shown filling `area`; the last few areas are remembered. Safe on any
// thread.
void noteShownArea(const Area &area);
QList<Area> shownAreas();

struct Scaled
{
    Area area;
    QImage picture;
};

// `picture` scaled for each of shownAreas(), as they are now. Safe on any thread.
QList<Scaled> prepare(const QImage &picture);

// Keeps what prepare() made of `picture` for kept(); the scaled pictures of the last few
// pictures are kept. GUI thread.
void keep(const QImage &picture, const QList<Scaled> &scaled);

// The kept picture of `picture` scaled for `area`, or a null image. GUI thread.
QImage kept(const QImage &picture, const Area &area);

// Forgets every area and picture.
void clear();

} // namespace PictureFill
