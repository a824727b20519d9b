#include "projector/ProjectorPainting.h"

#include "app/ViewPainting.h"

#include <QCache>
#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// An image drawn once: `origin` is where its top-left corner goes, in logical pixels, from the
// point it is anchored at (a line box's top-left corner, a shape's bounding box's).
struct Sprite
{
    QImage image;
    QPointF origin;
};

constexpr qsizetype cacheBytes = 64 * 1024 * 1024;

QCache<QString, Sprite> &spriteCache()
{
    static QCache<QString, Sprite> cache(cacheBytes);
    return cache;
}

// Sprites too large for the cache (a whole picture on a large or dense screen): the last two,
// by key, so such a screen's background and still layer are made once, not every frame.
struct LargeSprite
{
    QString key;
    Sprite sprite;
};

std::array<LargeSprite, 2> &largeSprites()
{
    static std::array<LargeSprite, 2> kept;
    return kept;
}

const Sprite *findSprite(const QString &key)
{
    if (const Sprite *kept = spriteCache().object(key))
        return kept;
    std::array<LargeSprite, 2> &large = largeSprites();
    if (large[1].key == key && !key.isEmpty())
        std::swap(large[0], large[1]);
    return large[0].key == key && !key.isEmpty() ? &large[0].sprite : nullptr;
}

// The sprite stays valid until the next one is kept.
const Sprite &keep(const QString &key, Sprite sprite)
{
    const qsizetype cost = std::max<qsizetype>(sprite.image.sizeInBytes(), 1);
    if (cost > cacheBytes / 4) {
        std::array<LargeSprite, 2> &large = largeSprites();
        large[1] = std::move(large[0]);
        large[0] = {key, std::move(sprite)};
        return large[0].sprite;
    }
    auto *kept = new Sprite(std::move(sprite));
    spriteCache().insert(key, kept, cost);
    return *kept;
}

// Fonts draw and measure on 72-dpi images only, so a font's point size is its size in logical
// pixels whatever the screen.
QImage newImage(int width, int height, QImage::Format format)
{
    QImage image(width, height, format);
    constexpr int dotsPerMeterAt72Dpi = 2835;
    image.setDotsPerMeterX(dotsPerMeterAt72Dpi);
    image.setDotsPerMeterY(dotsPerMeterAt72Dpi);
    return image;
}

const QImage &measuringDevice()
{
    static const QImage device = newImage(1, 1, QImage::Format_ARGB32_Premultiplied);
    return device;
}

QFont trackedFont(const QFont &font, double tracking)
{
    if (tracking == 0)
        return font;
    QFont tracked = font;
    tracked.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    return tracked;
}

QString number(double value)
{
    return QString::number(value, 'g', 6);
}

QString colorKey(const QColor &color)
{
    return QString::number(color.rgba64(), 16);
}

QString shadowKey(const ShadowStyle &shadow)
{
    return colorKey(shadow.color) + u',' + number(shadow.radius) + u',' + number(shadow.offset.x())
        + u',' + number(shadow.offset.y());
}

// The shadow of whatever `drawMask` paints (in logical pixels, inside `bounds`), not yet moved
// by its offset: the program's one blur.
Sprite shadowSprite(const QRectF &bounds, double scale, const ShadowStyle &shadow,
                    const std::function<void(QPainter &)> &drawMask)
{
    BlurredShadow blurred = blurredShadow(bounds, scale, shadow.color, shadow.radius, drawMask);
    return {std::move(blurred.image), blurred.origin};
}

void drawSprite(QPainter &painter, const Sprite &sprite, QPointF anchor, double opacity)
{
    if (sprite.image.isNull() || opacity <= 0)
        return;
    const double previous = painter.opacity();
    if (opacity < 1)
        painter.setOpacity(previous * opacity);
    const QSizeF size = sprite.image.deviceIndependentSize();
    painter.drawImage(QRectF(anchor + sprite.origin, size), sprite.image);
    if (opacity < 1)
        painter.setOpacity(previous);
}

QString textSpriteKey(const QString &text, const TextStyle &style, double scale)
{
    QString key = QStringLiteral("t|") + text + u'|' + style.font.key() + u'|'
        + colorKey(style.color) + u'|' + number(style.tracking) + u'|' + number(scale);
    if (style.shadow)
        key += u'|' + shadowKey(*style.shadow);
    return key;
}

const Sprite &textSprite(const QString &text, const TextStyle &style, double scale)
{
    const QString key = textSpriteKey(text, style, scale);
    if (const Sprite *kept = findSprite(key))
        return *kept;

    const QFont font = trackedFont(style.font, style.tracking);
    const QFontMetricsF metrics(font, &measuringDevice());
    const QSizeF box(metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent());
    // Room for glyphs that reach past their advance, and for the shadow.
    double margin = std::ceil(0.12 * metrics.height()) + 1;
    if (style.shadow) {
        margin += 1.5 * style.shadow->radius
            + std::max(std::abs(style.shadow->offset.x()), std::abs(style.shadow->offset.y()));
    }
    const QRectF area(-margin, -margin, box.width() + 2 * margin, box.height() + 2 * margin);
    QImage image
        = newImage(int(std::ceil(area.width() * scale)), int(std::ceil(area.height() * scale)),
                   QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    const auto drawGlyphs = [&](QPainter &painter, const QColor &color) {
        painter.setFont(font);
        painter.setPen(color);
        painter.drawText(QPointF(0, metrics.ascent()), text);
    };
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(margin, margin);
        if (style.shadow && style.shadow->color.alpha() > 0) {
            const Sprite shadow = shadowSprite(
                QRectF(QPointF(0, 0), box)
                    .adjusted(-margin / 2, -margin / 2, margin / 2, margin / 2),
                scale, *style.shadow, [&](QPainter &mask) { drawGlyphs(mask, Qt::black); });
            drawSprite(painter, shadow, style.shadow->offset, 1);
        }
        drawGlyphs(painter, style.color);
    }
    return keep(key, {image, area.topLeft()});
}

// The styles whose ten digits are being made, by the key of their "0"; and how many times every
// kept image was forgotten, so that digits planned before are not made after.
QSet<QString> &digitsUnderWay()
{
    static QSet<QString> styles;
    return styles;
}

int cacheGeneration = 0;

// Makes the digits of the style from `from` on that are not kept, one a turn of the event loop:
// each is an image of a large glyph with its blurred shadow, and ten of them in one turn would
// hold the GUI thread (the local server's too) for many frames. Each digit is tried once, so
// ten digits the cache cannot hold together are not made again and again.
void makeDigitsFrom(char16_t from, const TextStyle &style, double scale, int generation)
{
    if (generation != cacheGeneration)
        return;
    for (char16_t digit = from; digit <= u'9'; ++digit) {
        const QString glyph(QChar {digit});
        if (findSprite(textSpriteKey(glyph, style, scale)))
            continue;
        textSprite(glyph, style, scale);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [next = char16_t(digit + 1), style, scale, generation] {
                makeDigitsFrom(next, style, scale, generation);
            },
            Qt::QueuedConnection);
        return;
    }
    digitsUnderWay().remove(textSpriteKey(QStringLiteral("0"), style, scale));
}

void makeDigitsSoon(const TextStyle &style, double scale)
{
    QCoreApplication *application = QCoreApplication::instance();
    const QString zero = textSpriteKey(QStringLiteral("0"), style, scale);
    if (!application || digitsUnderWay().contains(zero))
        return;
    digitsUnderWay().insert(zero);
    QMetaObject::invokeMethod(
        application,
        [style, scale, generation = cacheGeneration] {
            makeDigitsFrom(u'0', style, scale, generation);
        },
        Qt::QueuedConnection);
}

quint64 pathHash(const QPainterPath &path, QPointF origin)
{
    quint64 hash = quint64(path.fillRule()) + 0x9E3779B97F4A7C15ull;
    const auto mix = [&hash](quint64 value) {
        hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        mix(quint64(element.type));
        mix(quint64(std::llround((element.x - origin.x()) * 64)));
        mix(quint64(std::llround((element.y - origin.y()) * 64)));
    }
    return hash;
}

// An opaque picture is kept in the format of the image the painter draws into (the window's
// backing store, or the benchmark's picture) when that format has no alpha, so a frame copies
// its rows as they are instead of converting every pixel; otherwise as opaque 32-bit pixels,
// which an alpha target takes as they are too.
QImage::Format opaqueFormat(const QPainter &painter)
{
    const QPaintEngine *engine = painter.paintEngine();
    if (engine && engine->type() == QPaintEngine::Raster) {
        const QPaintDevice *device = engine->paintDevice();
        if (device && device->devType() == QInternal::Image) {
            const QImage::Format format = static_cast<const QImage *>(device)->format();
            const QPixelFormat pixels = QImage::toPixelFormat(format);
            if (pixels.alphaUsage() == QPixelFormat::IgnoresAlpha && pixels.bitsPerPixel() >= 16)
                return format;
        }
    }
    return QImage::Format_RGB32;
}

} // namespace

namespace ProjectorPainting {

QFontMetricsF metrics(const QFont &font)
{
    return QFontMetricsF(font, &measuringDevice());
}

double textWidth(const QString &text, const QFont &font, double tracking)
{
    return metrics(trackedFont(font, tracking)).horizontalAdvance(text);
}

QSizeF textSize(const QString &text, const QFont &font, double tracking)
{
    const QFontMetricsF m = metrics(trackedFont(font, tracking));
    return {m.horizontalAdvance(text), m.ascent() + m.descent()};
}

void drawText(QPainter &painter, const QString &text, const TextStyle &style, QPointF topLeft,
              double opacity)
{
    if (text.isEmpty())
        return;
    drawSprite(painter, textSprite(text, style, imageScale(painter)), topLeft, opacity);
}

void drawTextCentered(QPainter &painter, const QString &text, const TextStyle &style,
                      QPointF centre, double opacity)
{
    const QSizeF size = textSize(text, style.font, style.tracking);
    drawText(painter, text, style, centre - QPointF(size.width() / 2, size.height() / 2), opacity);
}

double digitAdvance(const QFont &font)
{
    static QHash<QString, double> advances;
    const QString key = font.key();
    if (const auto found = advances.constFind(key); found != advances.cend())
        return *found;
    const QFontMetricsF m = metrics(font);
    double widest = 0;
    for (char16_t digit = u'0'; digit <= u'9'; ++digit)
        widest = std::max(widest, m.horizontalAdvance(QChar(digit)));
    advances.insert(key, widest);
    return widest;
}

QSizeF numberSize(int64_t value, const QFont &font)
{
    const QFontMetricsF m = metrics(font);
    return {QString::number(value).size() * digitAdvance(font), m.ascent() + m.descent()};
}

QSizeF cellTextSize(const QString &text, const QFont &font)
{
    const QFontMetricsF m = metrics(font);
    const double cell = digitAdvance(font);
    double width = 0;
    for (const QChar character : text)
        width += character.isDigit() ? cell : m.horizontalAdvance(character);
    return {width, m.ascent() + m.descent()};
}

void drawNumber(QPainter &painter, const NumberTransition &number, const TextStyle &style,
                QPointF centre, double opacity)
{
    // A growing number brings its new digits up from below; a shrinking one from above.
    const bool down = number.countsDown != (number.to < number.from);
    drawCellText(painter,
                 {QString::number(number.from), QString::number(number.to), number.progress, down},
                 style, centre, opacity);
}

void drawCellText(QPainter &painter, const TextTransition &text, const TextStyle &style,
                  QPointF centre, double opacity)
{
    const QFontMetricsF m = metrics(style.font);
    const double cell = digitAdvance(style.font);
    const double height = m.ascent() + m.descent();
    const bool moving = text.isMoving();
    const double progress = moving ? text.progress : 1;
    const double shown = std::clamp(progress, 0.0, 1.0);
    const QString &to = text.to;
    const QString &from = moving ? text.from : text.to;
    const double fromWidth = cellTextSize(from, style.font).width();
    const double toWidth = cellTextSize(to, style.font).width();
    const double width = fromWidth + (toWidth - fromWidth) * shown;
    const double right = centre.x() + width / 2;
    const double top = centre.y() - height / 2;
    // How far the changed characters travel.
    const double slide = 0.42 * m.ascent() * (text.countsDown ? -1 : 1);
    const double scale = imageScale(painter);
    const auto advance = [&](QChar character) {
        return character.isDigit() ? cell : m.horizontalAdvance(character);
    };
    // A style's first frame makes the digits it shows; the other digits follow on the next
    // turns of the event loop, so a score reaching a new digit mid-match costs no frame.
    if (!spriteCache().contains(textSpriteKey(QStringLiteral("0"), style, scale)))
        makeDigitsSoon(style, scale);
    const auto drawCharacter = [&](QChar character, double cellLeft, double cellWidth, double dy,
                                   double alpha) {
        if (character.isNull() || alpha <= 0.001)
            return;
        const QString glyph(character);
        const double glyphWidth = m.horizontalAdvance(glyph);
        drawSprite(painter, textSprite(glyph, style, scale),
                   QPointF(cellLeft + (cellWidth - glyphWidth) / 2, top + dy), opacity * alpha);
    };
    double nextRight = right;
    double previousRight = right;
    for (qsizetype i = 0; i < std::max(to.size(), from.size()); ++i) {
        const QChar next = i < to.size() ? to.at(to.size() - 1 - i) : QChar();
        const QChar previous = i < from.size() ? from.at(from.size() - 1 - i) : QChar();
        const double nextWidth = next.isNull() ? 0 : advance(next);
        const double previousWidth = previous.isNull() ? 0 : advance(previous);
        nextRight -= nextWidth;
        previousRight -= previousWidth;
        if (next == previous) {
            drawCharacter(next, nextRight, nextWidth, 0, 1);
            continue;
        }
        drawCharacter(previous, previousRight, previousWidth, -slide * progress, 1 - shown);
        drawCharacter(next, nextRight, nextWidth, slide * (1 - progress), shown);
    }
}

void drawShadow(QPainter &painter, const QPainterPath &shape, const ShadowStyle &shadow)
{
    const QRectF bounds = shape.boundingRect();
    if (bounds.isEmpty() || shadow.color.alpha() == 0)
        return;
    const double scale = imageScale(painter);
    const QString key = QStringLiteral("s|")
        + QString::number(pathHash(shape, bounds.topLeft()), 16) + u'|' + number(bounds.width())
        + u'|' + number(bounds.height()) + u'|' + colorKey(shadow.color) + u'|'
        + number(shadow.radius) + u'|' + number(scale);
    const Sprite *sprite = findSprite(key);
    if (!sprite) {
        const QPainterPath local = shape.translated(-bounds.topLeft());
        Sprite made = shadowSprite(QRectF(QPointF(0, 0), bounds.size()), scale, shadow,
                                   [&](QPainter &mask) { mask.fillPath(local, Qt::black); });
        // Kept at full resolution, so each frame copies it instead of scaling it.
        if (!made.image.isNull() && made.image.devicePixelRatio() != scale) {
            const QSizeF logical = made.image.deviceIndependentSize();
            made.image = made.image.scaled((logical * scale).toSize(), Qt::IgnoreAspectRatio,
                                           Qt::SmoothTransformation);
            made.image.setDevicePixelRatio(scale);
        }
        sprite = &keep(key, std::move(made));
    }
    drawSprite(painter, *sprite, bounds.topLeft() + shadow.offset, 1);
}

void drawPicture(QPainter &painter, const QString &key, const QRectF &bounds,
                 const std::function<void(QPainter &)> &draw, double opacity, bool opaque)
{
    if (bounds.isEmpty())
        return;
    const double scale = imageScale(painter);
    const QImage::Format format
        = opaque ? opaqueFormat(painter) : QImage::Format_ARGB32_Premultiplied;
    const QString fullKey = QStringLiteral("p|") + key + u'|' + number(bounds.width()) + u'|'
        + number(bounds.height()) + u'|' + number(scale) + u'|' + QString::number(int(format));
    const Sprite *sprite = findSprite(fullKey);
    if (!sprite) {
        QImage image = newImage(int(std::ceil(bounds.width() * scale)),
                                int(std::ceil(bounds.height() * scale)), format);
        image.setDevicePixelRatio(scale);
        image.fill(opaque ? Qt::black : Qt::transparent);
        {
            QPainter picture(&image);
            picture.setRenderHint(QPainter::Antialiasing);
            picture.setRenderHint(QPainter::TextAntialiasing);
            picture.setRenderHint(QPainter::SmoothPixmapTransform);
            picture.translate(-bounds.topLeft());
            draw(picture);
        }
        sprite = &keep(fullKey, {image, QPointF(0, 0)});
    }
    drawSprite(painter, *sprite, bounds.topLeft(), opacity);
}

double imageScale(const QPainter &painter)
{
    const QPaintDevice *device = painter.device();
    return device ? std::max(device->devicePixelRatio(), 1.0) : 1.0;
}

void clearCaches()
{
    spriteCache().clear();
    largeSprites() = {};
    digitsUnderWay().clear();
    ++cacheGeneration;
}

int cachedImageCount()
{
    return int(spriteCache().count());
}

} // namespace ProjectorPainting
