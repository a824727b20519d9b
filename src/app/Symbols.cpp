/*
 * Turns a symbol name and a colour into a picture, through one static table whose entries hold
 * either an SVG file name or a drawing function. Painting and image requests look the name up,
 * render the shape on a transparent image at the pixel size needed and colour it in a last step.
 * Icons hold just a name and a colour, and come back through those same two routes when Qt asks
 * for a size and mode. The table and the parsed SVG files are function-local statics, built on
 * first use and shared by all callers.
 */
#include "app/Symbols.h"

#include <QHash>
#include <QIconEngine>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSvgRenderer>

#include <cmath>
#include <memory>
#include <unordered_map>

// The threshold is info, so the debug line about an unknown name stays silent until logging rules
// enable debug output for this category.
Q_LOGGING_CATEGORY(lcSymbols, "velmora.symbols", QtInfoMsg)

namespace {

// The drawn symbols work on a 16 × 16 canvas, the grid of the bundled icons.
constexpr double canvasSide = 16.0;

using DrawSymbol = void (*)(QPainter &painter);

QPen outlinePen(double width)
{
    return QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The outline is symmetrical about x = 8: the x values of matching left and right points add up to
// 16, as with 5.6 and 10.4. Move such points in pairs.
void drawShirt(QPainter &painter)
{
    QPainterPath shirt;
    shirt.moveTo(5.6, 1.6);
    // The control point is not on the curve: the neckline dips to y = 2.9 halfway, midway between
    // its ends at 1.6 and the control point at 4.2.
    shirt.quadTo(8, 4.2, 10.4, 1.6);
    shirt.lineTo(14.9, 3.9);
    shirt.lineTo(13.4, 7.4);
    shirt.lineTo(11.9, 6.7);
    shirt.lineTo(11.9, 14.4);
    shirt.lineTo(4.1, 14.4);
    shirt.lineTo(4.1, 6.7);
    shirt.lineTo(2.6, 7.4);
    shirt.lineTo(1.1, 3.9);
    shirt.closeSubpath();
    painter.setPen(outlinePen(1.1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shirt);
}

void drawStethoscope(QPainter &painter)
{
    QPainterPath tube;
    tube.moveTo(3.4, 2);
    tube.lineTo(3.4, 5.2);
    tube.cubicTo(3.4, 7.4, 4.8, 8.8, 6.4, 8.8);
    tube.cubicTo(8, 8.8, 9.4, 7.4, 9.4, 5.2);
    tube.lineTo(9.4, 2);
    // A second subpath starts at the lowest point of the U, where the two curves above meet, so
    // the stem joins it without a gap.
    tube.moveTo(6.4, 8.8);
    tube.lineTo(6.4, 11);
    tube.cubicTo(6.4, 14.6, 12.4, 14.6, 12.4, 11);
    tube.lineTo(12.4, 9.9);
    painter.setPen(outlinePen(1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tube);
    // The circle's lowest point is 8.1 + 1.8 = 9.9, just where the tube ends; moving one means
    // moving the other.
    painter.drawEllipse(QPointF(12.4, 8.1), 1.8, 1.8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(3.4, 1.6), 0.9, 0.9);
    painter.drawEllipse(QPointF(9.4, 1.6), 0.9, 0.9);
}

void drawCheckeredFlag(QPainter &painter)
{
    painter.setPen(outlinePen(1.1));
    painter.drawLine(QPointF(2.4, 1.2), QPointF(2.4, 15.2));
    const QRectF cloth(2.4, 1.6, 11.8, 8);
    constexpr int columns = 4;
    constexpr int rows = 3;
    const double cellWidth = cloth.width() / columns;
    const double cellHeight = cloth.height() / rows;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (int row = 0; row < rows; ++row) {
        // Odd rows start one cell further in, which makes the chequers: rows 0 and 2 fill columns
        // 0 and 2, row 1 fills columns 1 and 3.
        for (int column = (row % 2); column < columns; column += 2)
            painter.drawRect(QRectF(cloth.left() + column * cellWidth,
                                    cloth.top() + row * cellHeight, cellWidth, cellHeight));
    }
    // The frame closes the cloth's edge along the empty cells. The brush must be cleared first, or
    // drawRect would fill the whole cloth black.
    painter.setPen(outlinePen(1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cloth);
}

struct SymbolSource
{
    // A file of the bundled set (under ":/symbols/"), or a drawing of our own.
    const char *file = nullptr;
    // Needed when `file` is null: renderSymbol tests `file` first and otherwise calls this without
    // a check, so an entry must set one of the two.
    DrawSymbol draw = nullptr;
};

// The names the views use and what draws them. Keep the files in step with the list
// VELMORA_SYMBOL_FILES of the build.
const QHash<QString, SymbolSource> &symbolTable()
{
    // Never changed once built, so the pointers findSymbol hands out into it stay valid.
    static const QHash<QString, SymbolSource> table {
        {QStringLiteral("antenna.radiowaves.left.and.right"), {"broadcast.svg"}},
        {QStringLiteral("arrow.counterclockwise"), {"arrow-counterclockwise.svg"}},
        {QStringLiteral("arrow.down.doc"), {"file-earmark-arrow-down.svg"}},
        {QStringLiteral("arrow.left"), {"arrow-left.svg"}},
        {QStringLiteral("arrow.left.arrow.right"), {"arrow-left-right.svg"}},
        {QStringLiteral("arrow.left.circle.fill"), {"arrow-left-circle-fill.svg"}},
        {QStringLiteral("arrow.right"), {"arrow-right.svg"}},
        {QStringLiteral("arrow.right.circle.fill"), {"arrow-right-circle-fill.svg"}},
        {QStringLiteral("bolt.fill"), {"lightning-fill.svg"}},
        {QStringLiteral("checkmark"), {"check-lg.svg"}},
        {QStringLiteral("checkmark.circle.fill"), {"check-circle-fill.svg"}},
        {QStringLiteral("chevron.down"), {"chevron-down.svg"}},
        {QStringLiteral("chevron.left"), {"chevron-left.svg"}},
        {QStringLiteral("chevron.right"), {"chevron-right.svg"}},
        {QStringLiteral("circle.lefthalf.filled"), {"circle-half.svg"}},
        {QStringLiteral("doc.on.doc"), {"files.svg"}},
        {QStringLiteral("doc.text"), {"file-text.svg"}},
        {QStringLiteral("envelope"), {"envelope.svg"}},
        {QStringLiteral("exclamationmark.circle.fill"), {"exclamation-circle-fill.svg"}},
        {QStringLiteral("exclamationmark.triangle.fill"), {"exclamation-triangle-fill.svg"}},
        {QStringLiteral("flag"), {"flag.svg"}},
        {QStringLiteral("flag.checkered"), {nullptr, drawCheckeredFlag}},
        {QStringLiteral("gearshape"), {"gear.svg"}},
        {QStringLiteral("hand.tap.fill"), {"hand-index-thumb-fill.svg"}},
        {QStringLiteral("iphone"), {"phone.svg"}},
        {QStringLiteral("keyboard"), {"keyboard.svg"}},
        {QStringLiteral("line.3.horizontal.decrease.circle"), {"filter-circle.svg"}},
        {QStringLiteral("link"), {"link-45deg.svg"}},
        {QStringLiteral("list.bullet"), {"list-ul.svg"}},
        {QStringLiteral("magnifyingglass"), {"search.svg"}},
        {QStringLiteral("moon"), {"moon.svg"}},
        {QStringLiteral("paintpalette"), {"palette.svg"}},
        {QStringLiteral("pencil"), {"pencil.svg"}},
        {QStringLiteral("person.2"), {"people.svg"}},
        {QStringLiteral("person.2.slash"), {"person-slash.svg"}},
        {QStringLiteral("person.3.fill"), {"people-fill.svg"}},
        {QStringLiteral("person.crop.circle.badge.checkmark"), {"person-check.svg"}},
        {QStringLiteral("person.crop.circle.badge.plus"), {"person-plus.svg"}},
        {QStringLiteral("play.rectangle"), {"play-btn.svg"}},
        {QStringLiteral("play.rectangle.fill"), {"play-btn-fill.svg"}},
        {QStringLiteral("plus"), {"plus-lg.svg"}},
        {QStringLiteral("plus.circle"), {"plus-circle.svg"}},
        {QStringLiteral("printer"), {"printer.svg"}},
        {QStringLiteral("qrcode"), {"qr-code.svg"}},
        {QStringLiteral("rectangle.split.2x1"), {"layout-split.svg"}},
        {QStringLiteral("shield"), {"shield.svg"}},
        {QStringLiteral("shield.lefthalf.filled"), {"shield-shaded.svg"}},
        {QStringLiteral("shield.slash"), {"shield-slash.svg"}},
        {QStringLiteral("square.and.arrow.up"), {"box-arrow-up.svg"}},
        {QStringLiteral("square.and.pencil"), {"pencil-square.svg"}},
        {QStringLiteral("square.grid.3x2"), {"grid-3x2-gap.svg"}},
        {QStringLiteral("stethoscope"), {nullptr, drawStethoscope}},
        {QStringLiteral("sun.max"), {"sun.svg"}},
        {QStringLiteral("tablecells"), {"table.svg"}},
        {QStringLiteral("trash"), {"trash.svg"}},
        {QStringLiteral("trophy"), {"trophy.svg"}},
        {QStringLiteral("trophy.fill"), {"trophy-fill.svg"}},
        {QStringLiteral("tshirt"), {nullptr, drawShirt}},
        {QStringLiteral("tv"), {"tv.svg"}},
        {QStringLiteral("video"), {"camera-video.svg"}},
        {QStringLiteral("wifi.slash"), {"wifi-off.svg"}},
        {QStringLiteral("xmark.circle"), {"x-circle.svg"}},
        {QStringLiteral("xmark.circle.fill"), {"x-circle-fill.svg"}},
    };
    return table;
}

// Returns a pointer into the static table, which the caller must not delete, or null for an
// unknown name.
const SymbolSource *findSymbol(const QString &name)
{
    const auto &table = symbolTable();
    const auto found = table.constFind(name);
    if (found == table.cend()) {
        qCDebug(lcSymbols) << "No symbol named" << name;
        return nullptr;
    }
    return &found.value();
}

// Parsed once per file: the views repaint the same few symbols all the time.
QSvgRenderer &rendererFor(const char *file)
{
    // The key is the pointer, not the text it points to. That works because the names are string
    // literals held by the static table, so a symbol passes the same address each time. The
    // renderers sit behind unique_ptr, so a returned reference survives a rehash of the map.
    static std::unordered_map<const char *, std::unique_ptr<QSvgRenderer>> renderers;
    auto &renderer = renderers[file];
    if (!renderer)
        renderer
            = std::make_unique<QSvgRenderer>(QStringLiteral(":/symbols/") + QLatin1String(file));
    return *renderer;
}

// The symbol's shape in `color` on a transparent image of `pixels`, centred and kept square.
QImage renderSymbol(const SymbolSource &source, QSize pixels, const QColor &color)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the colouring step below depends on the alpha found
    // here, so the image must start out transparent.
    image.fill(Qt::transparent);
    // A painter cannot be opened on an empty image, so this has to come before the QPainter below.
    if (pixels.isEmpty())
        return image;
    const double side = std::min(pixels.width(), pixels.height());
    // The shorter side sets the square and the spare length is split evenly: 40 × 24 pixels give a
    // side of 24, set 8 from the left and 0 from the top.
    const QRectF square((pixels.width() - side) / 2.0, (pixels.height() - side) / 2.0, side, side);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (source.file) {
        rendererFor(source.file).render(&painter, square);
    } else {
        // Translating before scaling keeps the offset in image pixels; the other way round it
        // would be scaled too. With a side of 24, one canvas unit becomes 1.5 pixels.
        painter.translate(square.topLeft());
        painter.scale(side / canvasSide, side / canvasSide);
        source.draw(painter);
        // The fill below is given in image pixels, so the canvas transform must be gone by then.
        painter.resetTransform();
    }
    // The shapes are drawn in whatever colour their file names; only their coverage counts.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // SourceIn multiplies the colour by the alpha already in the image: empty pixels stay empty,
    // and an edge pixel covered by half gets half the colour's alpha. A translucent colour
    // therefore works too, 0.4 on that edge giving 0.2.
    painter.fillRect(image.rect(), color);
    return image;
}

// Caches no pictures: a request renders the symbol again for its size and mode. The on/off state
// is ignored, so a checked icon looks like an unchecked one.
class SymbolIconEngine final : public QIconEngine
{
public:
    SymbolIconEngine(const QString &name, const QColor &color)
        : m_name(name)
        , m_color(color)
    { }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        Symbols::paint(*painter, m_name, rect, colorFor(mode));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // Symbols::image multiplies the size by the scale and tags the result with it: 16 × 16 at
    // scale 2 gives 32 × 32 pixels that still lay out as 16 × 16.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        return QPixmap::fromImage(Symbols::image(m_name, size, colorFor(mode), scale));
    }

    QIconEngine *clone() const override { return new SymbolIconEngine(m_name, m_color); }
    QString key() const override { return QStringLiteral("VelmoraSymbol"); }
    QString iconName() override { return m_name; }
    bool isNull() override { return !Symbols::has(m_name); }

private:
    // Disabled fades by multiplying the alpha, so a colour that is already translucent keeps its
    // proportion: 0.5 becomes 0.2. The other modes use the colour unchanged.
    QColor colorFor(QIcon::Mode mode) const
    {
        if (mode != QIcon::Disabled)
            return m_color;
        QColor faded = m_color;
        faded.setAlphaF(faded.alphaF() * 0.4f);
        return faded;
    }

    QString m_name;
    QColor m_color;
};

} // namespace

bool Symbols::has(const QString &name)
{
    return symbolTable().contains(name);
}

QStringList Symbols::names()
{
    QStringList names = symbolTable().keys();
    // QHash gives its keys in no dependable order; sorting is what makes the list stable.
    names.sort();
    return names;
}

void Symbols::paint(QPainter &painter, const QString &name, const QRectF &box, const QColor &color)
{
    const SymbolSource *source = findSymbol(name);
    if (!source || box.isEmpty())
        return;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // The hypot below is the length that one horizontal unit has after the transform, so a
    // rotation does not shrink the image: turned by 90 degrees, m11 is 0 but m12 is 1. The floor
    // of 0.01 keeps the scale above zero.
    const QTransform &transform = painter.worldTransform();
    // Rendered at the size it lands on the device, so it stays sharp when the painter scales.
    const double scale = ratio * std::max(std::hypot(transform.m11(), transform.m12()), 0.01);
    // Rounded up, and at least one pixel, so a small box still gets an image. A 16 × 16 box with a
    // device ratio of 2 and a painter scaled by 1.5 is rendered at 48 × 48.
    const QSize pixels(std::max(1, static_cast<int>(std::ceil(box.width() * scale))),
                       std::max(1, static_cast<int>(std::ceil(box.height() * scale))));
    QImage image = renderSymbol(*source, pixels, color);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Drawn into the box itself, which takes back the rounding up; the size on screen is the
    // box's, whatever the pixel count.
    painter.drawImage(box, image);
    painter.restore();
}

QImage Symbols::image(const QString &name, QSize size, const QColor &color, qreal devicePixelRatio)
{
    const SymbolSource *source = findSymbol(name);
    if (!source || size.isEmpty())
        return {};
    // A ratio of zero or less counts as 1, so the size is never multiplied away.
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // Rounds to the nearest pixel, unlike paint: 15 at a ratio of 1.25 is 18.75 and becomes 19.
    QImage image = renderSymbol(*source, (QSizeF(size) * ratio).toSize(), color);
    image.setDevicePixelRatio(ratio);
    return image;
}

QIcon Symbols::icon(const QString &name, const QColor &color)
{
    // Looked up with findSymbol rather than has, so that an unknown name is logged here as well.
    if (!findSymbol(name))
        return {};
    // The QIcon takes ownership of the engine.
    return QIcon(new SymbolIconEngine(name, color));
}
