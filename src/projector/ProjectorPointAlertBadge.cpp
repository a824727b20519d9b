/*
 * Measures and paints the point-alert badge: a title row, a divider and, when there is a name, the
 * name below it. layout() derives every length from the canvas width and the placement, and holds
 * no state between calls; paint() and reach() both start from it, so what is drawn and the area
 * reported agree. In paint() the glow and the drop shadow go down first, under the panel, and the
 * panel itself is a kept image, so a pulse changes only the glow around it.
 */
#include "projector/ProjectorPointAlertBadge.h"

#include "projector/ProjectorFonts.h"
#include "projector/ProjectorPalette.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

// Copies what it needs, so `data` may go away afterwards. Without a placement the badge stands at
// the canvas's centre at scale 1, with a room of 0, which layout() reads as no limit from the
// place.
ProjectorPointAlertBadge::ProjectorPointAlertBadge(const ProjectorPointAlert &alert,
                                                   const ProjectorData &data, QSizeF size,
                                                   std::optional<PointAlertPlacement> placement)
    : m_alert(alert)
    , m_name((alert.onLeft ? data.left.name : data.right.name).toUpper())
    , m_size(size)
    , m_placement(placement.value_or(
          PointAlertPlacement {QPointF(size.width() / 2, size.height() / 2), 1}))
{ }

// The Spanish texts are also the translation keys: they show as they stand when no translation is
// installed, and changing one detaches its translations. A value outside the named kinds gives an
// empty title.
QString ProjectorPointAlertBadge::title(ScorePointAlertKind kind)
{
    switch (kind) {
    case ScorePointAlertKind::Set:
        return QCoreApplication::translate("ProjectorPointAlertBadge", "PUNTO DE SET");
    case ScorePointAlertKind::Match:
        return QCoreApplication::translate("ProjectorPointAlertBadge", "PUNTO DE PARTIDO");
    case ScorePointAlertKind::Encounter:
        return QCoreApplication::translate("ProjectorPointAlertBadge", "PUNTO DE ENCUENTRO");
    }
    return {};
}

PointAlertBadgeLayout ProjectorPointAlertBadge::layout() const
{
    // A badge shrunk to its place is the badge of a narrower canvas: every length follows.
    const double w = m_size.width() * m_placement.scale;
    PointAlertBadgeLayout l;
    l.maxWidth = m_placement.room > 0 ? std::min(0.77 * w, m_placement.room) : 0.77 * w;
    l.cornerRadius = 0.02 * w;
    // The floor keeps the line visible on small canvases: below a width of about 714 the fraction
    // would fall under 2 pixels.
    l.borderWidth = std::max(0.0028 * w, 2.0);
    l.highlightInset = 0.0045 * w;
    l.highlightWidth = std::max(0.0008 * w, 1.0);
    l.dropShadow = {QColor(0, 0, 0, 115), 0.012 * w, QPointF(0, 0.006 * w)};
    l.glowSmall = 0.009 * w;
    l.glowLarge = 0.02 * w;

    const double padX = 0.038 * w;
    const double padY = 0.018 * w;
    const double spacing = 0.004 * w;

    l.title = title(m_alert.kind);
    l.titleStyle = {ProjectorFonts::condensedFont(0.05 * w, FontWeight::Heavy),
                    ProjectorPalette::badgeCyan(), std::nullopt, 0.003 * w};
    const QSizeF titleSize
        = ProjectorPainting::textSize(l.title, l.titleStyle.font, l.titleStyle.tracking);
    if (m_alert.kind == ScorePointAlertKind::Encounter)
        l.symbol = ProjectorSymbols::trophy(l.titleStyle.font);
    // Includes the gap between symbol and title; it is 0 without a symbol, so the title alone is
    // then centred.
    const double symbolWidth = l.symbol ? l.symbol->advance + 0.012 * w : 0;
    const double titleRowWidth = symbolWidth + titleSize.width();

    const QSizeF dividerSize(0.16 * w, std::max(0.0022 * w, 2.0));
    const double dividerBlock = dividerSize.height() + 2 * 0.004 * w;

    // The first version that fits the room the canvas offers.
    l.subtitle = m_name;
    l.subtitleColor = ProjectorPalette::badgePale();
    const QFont subtitleFont = ProjectorFonts::condensedFont(0.034 * w, FontWeight::Heavy);
    // The width left for content inside the side padding. At a width of 1000 with no limit from
    // the place, the badge may be 770 wide, which leaves 694.
    const double room = l.maxWidth - 2 * padX;
    double contentWidth = std::max(titleRowWidth, dividerSize.width());
    if (!l.subtitle.isEmpty()) {
        // A width of 1e9 is in effect no limit, so this measures the name at full size.
        l.subtitleFit = fitText(l.subtitle, subtitleFont, 1e9, 1);
        // The title row counts here too: if it alone is wider than the room, the second version is
        // chosen even for a short name. The title never shrinks, so the badge can then end up
        // wider than maxWidth.
        if (std::max(contentWidth, l.subtitleFit.size.width()) > room) {
            l.version = PointAlertBadgeLayout::Version::Second;
            // A place narrower than the padding makes the room negative, hence the floor at 0.
            l.subtitleFit = fitText(l.subtitle, subtitleFont, std::max(room, 0.0), 0.5);
        }
        contentWidth = std::max(contentWidth, l.subtitleFit.size.width());
    }
    l.minWidth = std::max(titleRowWidth, dividerSize.width()) + 2 * padX;
    // Has to add up the same steps that `y` takes below, or the pieces drift from the middle of
    // the badge. The name's spacing is counted only when there is a name.
    const double contentHeight = titleSize.height() + spacing + dividerBlock
        + (l.subtitle.isEmpty() ? 0 : spacing + l.subtitleFit.size.height());

    const QSizeF badgeSize(contentWidth + 2 * padX, contentHeight + 2 * padY);
    l.badge = QRectF(m_placement.centre.x() - badgeSize.width() / 2,
                     m_placement.centre.y() - badgeSize.height() / 2, badgeSize.width(),
                     badgeSize.height());

    const double centreX = l.badge.center().x();
    double y = l.badge.top() + padY;
    const double rowLeft = centreX - titleRowWidth / 2;
    l.symbolOrigin = QPointF(rowLeft, y);
    l.titleRect = QRectF(rowLeft + symbolWidth, y, titleSize.width(), titleSize.height());
    // The 0.004 is the divider's own margin, counted in dividerBlock, on top of the spacing. At a
    // width of 1000 the divider starts 8 below the title and the name 8 below the divider.
    y += titleSize.height() + spacing + 0.004 * w;
    l.divider
        = QRectF(centreX - dividerSize.width() / 2, y, dividerSize.width(), dividerSize.height());
    y += dividerSize.height() + 0.004 * w + spacing;
    if (!l.subtitle.isEmpty()) {
        l.subtitleRect = QRectF(centreX - l.subtitleFit.size.width() / 2, y,
                                l.subtitleFit.size.width(), l.subtitleFit.size.height());
    }
    return l;
}

void ProjectorPointAlertBadge::paint(QPainter &painter, double opacity, double scale,
                                     double glow) const
{
    opacity = std::clamp(opacity, 0.0, 1.0);
    if (opacity <= 0.001)
        return;
    const PointAlertBadgeLayout l = layout();
    painter.save();
    const QPointF centre = l.badge.center();
    // Moving the centre to the origin, scaling and moving back keeps the centre fixed while the
    // badge grows or shrinks.
    painter.translate(centre);
    painter.scale(scale, scale);
    painter.translate(-centre);
    // setOpacity() replaces the painter's value, so it is multiplied in to keep a fade the caller
    // has already set.
    painter.setOpacity(painter.opacity() * opacity);

    QPainterPath shape;
    shape.addRoundedRect(l.badge, l.cornerRadius, l.cornerRadius);
    // The glow swells from its small radius to its large one: the two are blurred once and
    // blended, instead of blurring every radius between them.
    const QColor glowColor = ProjectorPalette::withOpacity(ProjectorPalette::badgeCyan(), 0.6);
    const double swell = std::clamp(glow, 0.0, 1.0);
    const double previous = painter.opacity();
    // At a glow of 0.25 the small blur is drawn at 75 % and the large one at 25 %; at either end
    // only one of them is drawn.
    if (swell < 1) {
        painter.setOpacity(previous * (1 - swell));
        ProjectorPainting::drawShadow(painter, shape, {glowColor, l.glowSmall, QPointF(0, 0)});
    }
    if (swell > 0) {
        painter.setOpacity(previous * swell);
        ProjectorPainting::drawShadow(painter, shape, {glowColor, l.glowLarge, QPointF(0, 0)});
    }
    painter.setOpacity(previous);
    ProjectorPainting::drawShadow(painter, shape, l.dropShadow);

    // Neither glow nor opacity nor `scale` belongs in the key, as they act outside the picture.
    const QString key = QStringLiteral("badge|") + l.title + u'|' + l.subtitle + u'|'
        + QString::number(int(m_alert.kind));
    const QRectF bounds = l.badge.adjusted(-2, -2, 2, 2);
    ProjectorPainting::drawPicture(painter, key, bounds, [&](QPainter &p) {
        QLinearGradient fill(l.badge.topLeft(), l.badge.bottomLeft());
        fill.setColorAt(0, ProjectorPalette::badgeTop());
        fill.setColorAt(1, ProjectorPalette::badgeBottom());
        p.fillPath(shape, fill);

        const QColor cyan = ProjectorPalette::badgeCyan();
        if (l.symbol)
            ProjectorSymbols::paint(p, *l.symbol, l.symbolOrigin, cyan);
        ProjectorPainting::drawText(p, l.title, l.titleStyle, l.titleRect.topLeft());
        // Runs from clear at both ends to full cyan in the middle.
        QLinearGradient line(l.divider.topLeft(), l.divider.topRight());
        line.setColorAt(0, ProjectorPalette::withOpacity(cyan, 0));
        line.setColorAt(0.5, cyan);
        line.setColorAt(1, ProjectorPalette::withOpacity(cyan, 0));
        QPainterPath divider;
        divider.addRoundedRect(l.divider, l.divider.height() / 2, l.divider.height() / 2);
        p.fillPath(divider, line);
        // Only the first line is drawn, and a fit that returned no lines draws nothing, since
        // first() needs a list that isn't empty.
        if (!l.subtitle.isEmpty() && !l.subtitleFit.lines.isEmpty()) {
            ProjectorPainting::drawText(p, l.subtitleFit.lines.first(),
                                        {l.subtitleFit.font, l.subtitleColor, std::nullopt, 0},
                                        l.subtitleRect.topLeft());
        }

        QLinearGradient border(l.badge.topLeft(), l.badge.bottomRight());
        border.setColorAt(0, cyan);
        border.setColorAt(1, ProjectorPalette::withOpacity(cyan, 0.55));
        p.strokePath(shape, QPen(QBrush(border), l.borderWidth));

        const QRectF inner = l.badge.adjusted(l.highlightInset, l.highlightInset, -l.highlightInset,
                                              -l.highlightInset);
        // Taking the inset off the radius keeps the inner corners concentric with the outer ones:
        // at a width of 1000, 20 less 4.5 gives 15.5.
        const double innerRadius = std::max(l.cornerRadius - l.highlightInset, 0.0);
        QPainterPath highlight;
        highlight.addRoundedRect(inner, innerRadius, innerRadius);
        // The gradient ends at half the height and holds its last colour beyond, so the lower half
        // of this line is clear.
        QLinearGradient shine(inner.topLeft(), QPointF(inner.left(), inner.center().y()));
        shine.setColorAt(0, ProjectorPalette::withOpacity(Qt::white, 0.28));
        shine.setColorAt(1, ProjectorPalette::withOpacity(Qt::white, 0));
        p.strokePath(highlight, QPen(QBrush(shine), l.highlightWidth));
    });
    painter.restore();
}

// At a width of 1000 the glow reaches 62.8 past each edge, while the shadow reaches 38.8 and sits
// 6 lower. The badge is taken at its laid-out size, without the `scale` given to paint().
QRectF ProjectorPointAlertBadge::reach() const
{
    const PointAlertBadgeLayout l = layout();
    // A blur reaches about three radii; the border's stroke half its width.
    const double glow = 3 * l.glowLarge + l.borderWidth;
    const double shadow = 3 * l.dropShadow.radius + l.borderWidth;
    return l.badge
                            .adjusted(-glow, -glow, glow, glow)
                            .united(l.badge.translated(l.dropShadow.offset)
                                        .adjusted(-shadow, -shadow, shadow, shadow));
}
