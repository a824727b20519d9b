/*
 * Builds capsule tags as plain values and paints them through two caches. The factories choose
 * text, ink and fill for a palette, and onSelection() derives a second value from any of them.
 * cacheKey() then condenses a tag's look into a string, under which size() remembers the
 * measurement and paint() the finished pixmap. Both caches are shared by all tags and used without
 * locking, so painting belongs on the GUI thread.
 */
#include "players/PlayerTags.h"

#include "players/PlayerViewStyle.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>

#include <algorithm>
#include <cmath>

namespace {

// Added on both sides: a text 40 wide in a font 14 high gives a capsule of 56 by 18.
constexpr int horizontalPadding = 8;
constexpr int verticalPadding = 2;

// Two statuses share each colour. Otros yields an invalid QColor, so status() deals with it before
// calling here.
QColor divisionColor(PlayerStatus status)
{
    switch (status) {
    case PlayerStatus::Sum:
    case PlayerStatus::Suf:
        return QColor(0xB8, 0x86, 0x0B);
    case PlayerStatus::Dhm:
    case PlayerStatus::Dhf:
        return QColor(0x6F, 0x42, 0xC1);
    case PlayerStatus::Pdm:
    case PlayerStatus::Pdf:
        return QColor(0x19, 0x87, 0x54);
    case PlayerStatus::Sdm:
    case PlayerStatus::Sdf:
        return QColor(0x0D, 0x8F, 0xA6);
    case PlayerStatus::Otros:
        break;
    }
    return {};
}

// The fixed tag colours are made for a light window; on a dark one they are lifted to the same
// hue with more light, so they stay readable from a distance.
QColor readable(const QColor &color, const QPalette &palette)
{
    if (!PlayerViewStyle::isDark(palette))
        return color;
    float hue = 0;
    float saturation = 0;
    float lightness = 0;
    color.getHslF(&hue, &saturation, &lightness);
    // Only raises the lightness: the green of Pdm, about 0.31, becomes 0.66, while a colour
    // already above that stays as it is.
    return QColor::fromHslF(hue, saturation, std::max(lightness, 0.66f));
}

} // namespace

PlayerTag PlayerTag::gender(Gender gender, const QPalette &palette)
{
    const QColor color = readable(
        gender == Gender::Male ? QColor(0x2F, 0x6F, 0xDE) : QColor(0xD6, 0x33, 0x84), palette);
    const QString text = gender == Gender::Male ? QCoreApplication::translate("PlayerTags", "Masc.")
                                                : QCoreApplication::translate("PlayerTags", "Fem.");
    return {text, color, PlayerViewStyle::withAlpha(color, 0.14),
            PlayerViewStyle::font(11, QFont::DemiBold)};
}

PlayerTag PlayerTag::category(PlayerCategory category, const QPalette &palette)
{
    // Without a category the text steps back to the secondary colour and the fill to half
    // strength, but the fill is still derived from the primary colour.
    const bool none = category == PlayerCategory::None;
    const QColor primary = PlayerViewStyle::primary(palette);
    return {title(category), none ? PlayerViewStyle::secondary(palette) : primary,
            PlayerViewStyle::withAlpha(primary, none ? 0.04 : 0.08),
            PlayerViewStyle::font(11, QFont::DemiBold)};
}

PlayerTag PlayerTag::status(PlayerStatus status, const QPalette &palette)
{
    const QFont font = PlayerViewStyle::font(11, QFont::Bold);
    if (status == PlayerStatus::Otros) {
        const QColor secondary = PlayerViewStyle::secondary(palette);
        return {shortLabel(status), secondary, PlayerViewStyle::withAlpha(secondary, 0.08), font};
    }
    // The fill is taken from the adjusted colour, so text and capsule keep the same hue in both
    // appearances.
    const QColor color = readable(divisionColor(status), palette);
    return {shortLabel(status), color, PlayerViewStyle::withAlpha(color, 0.15), font};
}

PlayerTag PlayerTag::onSelection() const
{
    PlayerTag tag = *this;
    tag.fill = QColor(255, 255, 255, 235);
    QColor ink = textColor;
    ink.setAlphaF(1);
    float hue = 0;
    float saturation = 0;
    float lightness = 0;
    ink.getHslF(&hue, &saturation, &lightness);
    // Caps the lightness, so an ink lifted to 0.66 for a dark window drops to 0.42 and one at 0.31
    // is kept. fromHslF() returns an opaque colour, so a translucent palette ink does not let the
    // capsule shine through.
    tag.textColor = QColor::fromHslF(hue, saturation, std::min(lightness, 0.42f));
    return tag;
}

// Everything that changes the look must be part of this key; a new field left out of it would make
// differing tags share one pixmap. rgba() includes the alpha.
QString PlayerTag::cacheKey() const
{
    return QStringLiteral("playerTag|") + text + u'|' + QString::number(textColor.rgba(), 16) + u'|'
        + QString::number(fill.rgba(), 16) + u'|' + font.key();
}

QSize PlayerTag::size() const
{
    // Lists paint the same few tags over and over; measuring and drawing one is text shaping.
    static QHash<QString, QSize> sizes;
    const QString key = cacheKey();
    const auto known = sizes.constFind(key);
    if (known != sizes.cend())
        return *known;
    const QFontMetrics metrics(font);
    const QSize measured(metrics.horizontalAdvance(text) + 2 * horizontalPadding,
                         metrics.height() + 2 * verticalPadding);
    sizes.insert(key, measured);
    return measured;
}

void PlayerTag::paint(QPainter &painter, double left, const QRectF &row) const
{
    const QSize capsuleSize = size();
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // The ratio is part of the key because the pixmap holds device pixels: a screen with another
    // scale needs its own drawing.
    const QString key = cacheKey() + u'|' + QString::number(ratio);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        // Allocated in device pixels but drawn in logical ones: 56 by 18 at ratio 1.5 is a pixmap
        // of 84 by 27.
        pixmap = QPixmap(capsuleSize * ratio);
        pixmap.setDevicePixelRatio(ratio);
        // A new pixmap has undefined contents, which would show outside the rounded ends.
        pixmap.fill(Qt::transparent);
        QPainter tag(&pixmap);
        tag.setRenderHint(QPainter::Antialiasing);
        const QRectF capsule(QPointF(0, 0), QSizeF(capsuleSize));
        QPainterPath shape;
        const double radius = capsule.height() / 2.0;
        shape.addRoundedRect(capsule, radius, radius);
        tag.fillPath(shape, fill);
        tag.setPen(textColor);
        tag.setFont(font);
        tag.drawText(capsule, Qt::AlignCenter, text);
        tag.end();
        QPixmapCache::insert(key, pixmap);
    }
    // A whole y keeps the text sharp: a capsule 17 high on a row centred at 20 starts at 11.5,
    // rounded to 12.
    const QPointF topLeft(left, std::round(row.center().y() - capsuleSize.height() / 2.0));
    painter.drawPixmap(topLeft, pixmap);
}
