#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QPainter;

// The painting toolkit of the projector designs. Everything a design draws many times a second
// (texts with their shadows, the shadows and glows of shapes) is drawn once into an image and
// kept, keyed by what it shows, so a frame mostly copies images. Lengths are logical pixels;
// the images are made at the device's pixel ratio. Main thread only.

// A soft shadow or glow: the shape in `color`, blurred by `radius` and moved by `offset`.
struct ShadowStyle
{
    QColor color;
    double radius = 0;
    QPointF offset;

    bool operator==(const ShadowStyle &) const = default;
};

// How a line of text looks. `tracking` is extra space after every character.
struct TextStyle
{
    QFont font;
    QColor color;
    std::optional<ShadowStyle> shadow;
    double tracking = 0;
};

// A number on its way from one value to another: the changed digits slide and fade on the
// curve's progress (0 at the start, 1 at rest). `countsDown` slides the new digits in from above.
struct NumberTransition
{
    int64_t from = 0;
    int64_t to = 0;
    double progress = 1;
    bool countsDown = false;

    static NumberTransition still(int64_t value) { return {value, value, 1, false}; }
    bool isMoving() const { return from != to && progress < 1; }
    bool operator==(const NumberTransition &) const = default;
};

// A run of text that changes character by character, such as a clock: the characters that
// differ slide and fade on the progress; digits sit in cells of digitAdvance().
struct TextTransition
{
    QString from;
    QString to;
    double progress = 1;
    bool countsDown = false;

    static TextTransition still(const QString &text) { return {text, text, 1, false}; }
    bool isMoving() const { return from != to && progress < 1; }
    bool operator==(const TextTransition &) const = default;
};

namespace ProjectorPainting {

// Font measures in logical pixels, the same whatever the device drawn on.
QFontMetricsF metrics(const QFont &font);
double textWidth(const QString &text, const QFont &font, double tracking = 0);
// The line box: the advance across, ascent plus descent down.
QSizeF textSize(const QString &text, const QFont &font, double tracking = 0);

// Draws one line with the top-left corner of its line box at `topLeft`.
void drawText(QPainter &painter, const QString &text, const TextStyle &style, QPointF topLeft,
              double opacity = 1);
// The same with the line box centred on `centre`.
void drawTextCentered(QPainter &painter, const QString &text, const TextStyle &style,
                      QPointF centre, double opacity = 1);

// The width every digit takes: the widest digit of the font, so numbers never jitter.
double digitAdvance(const QFont &font);
// The line box of a number's decimal digits in cells of digitAdvance().
QSizeF numberSize(int64_t value, const QFont &font);
// The line box of a text set in digit cells.
QSizeF cellTextSize(const QString &text, const QFont &font);
// Draws the number centred on `centre`; while it moves, the changed digits slide and fade.
void drawNumber(QPainter &painter, const NumberTransition &number, const TextStyle &style,
                QPointF centre, double opacity = 1);
void drawCellText(QPainter &painter, const TextTransition &text, const TextStyle &style,
                  QPointF centre, double opacity = 1);

// Draws the soft shadow (or glow) of `shape` as placed, under what is drawn next.
void drawShadow(QPainter &painter, const QPainterPath &shape, const ShadowStyle &shadow);

// Draws the picture `draw` paints inside `bounds` (in the painter's coordinates), made into an
// image once per key and size. The key must name everything the picture shows. An `opaque`
// picture covers its bounds and copies faster.
void drawPicture(QPainter &painter, const QString &key, const QRectF &bounds,
                 const std::function<void(QPainter &)> &draw, double opacity = 1,
                 bool opaque = false);

// The device pixels per logical pixel that the kept images are made at for this painter.
double imageScale(const QPainter &painter);

// Forgets every kept image (the benchmark's cold frame).
void clearCaches();
// How many images are kept now.
int cachedImageCount();

} // namespace ProjectorPainting
