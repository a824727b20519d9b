/*
 * Lays out and paints the panel shown over the picture during a timeout. layout turns the data,
 * the canvas size, a clock text and a bar share into rectangles, fonts and colours without
 * drawing; paint asks it for the values of the current motion and draws from back to front:
 * dimming, panel, title, side row, clock, bar. The object itself keeps just the data and size
 * given at construction, so the layout is worked out anew for a frame that is drawn.
 */
#include "projector/ProjectorTimeoutOverlay.h"

#include "projector/ProjectorFonts.h"
#include "projector/ProjectorPalette.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

ProjectorTimeoutOverlay::ProjectorTimeoutOverlay(const ProjectorData &data, QSizeF size)
    : m_data(data)
    , m_size(size)
{ }

QString ProjectorTimeoutOverlay::title()
{
    return QCoreApplication::translate("ProjectorTimeoutOverlay", "TIEMPO MUERTO");
}

TimeoutOverlayLayout ProjectorTimeoutOverlay::layout() const
{
    return layout(ProjectorMotion::clockText(m_data.timeoutSeconds),
                  ProjectorMotion::barShare(m_data.timeoutSeconds));
}

// Measures the title, side row, clock and bar first, since the panel's size comes from them, then
// walks down from the panel's top placing one after another.
TimeoutOverlayLayout ProjectorTimeoutOverlay::layout(const QString &clock, double barFraction) const
{
    const double w = m_size.width();
    TimeoutOverlayLayout l;
    l.dim = QColor(0, 0, 0, 140);
    l.cornerRadius = 0.022 * w;
    // On a canvas 1920 wide the border is 2.304; on one 500 wide, 0.6 is raised to 1 so the line
    // doesn't get too thin.
    l.borderWidth = std::max(0.0012 * w, 1.0);
    l.fill = ProjectorPalette::panelNavy();
    l.border = ProjectorPalette::withOpacity(ProjectorPalette::timeoutAmber(), 0.55);
    l.shadow = {QColor(0, 0, 0, 128), 0.02 * w, QPointF(0, 0.008 * w)};

    const double spacing = 0.012 * w;
    const double padX = 0.05 * w;
    const double padY = 0.03 * w;

    l.title = title();
    l.titleStyle = {ProjectorFonts::condensedFont(0.026 * w, FontWeight::Semibold),
                    ProjectorPalette::timeoutAmber(), std::nullopt, 0.004 * w};
    const QSizeF titleSize
        = ProjectorPainting::textSize(l.title, l.titleStyle.font, l.titleStyle.tracking);

    // The side is the left one unless the data says the right one.
    const bool onLeft = m_data.timeoutOnLeft.value_or(true);
    l.sideFont = ProjectorFonts::condensedFont(0.042 * w, FontWeight::Heavy);
    l.leftChevron = ProjectorSymbols::chevronLeft(l.sideFont);
    l.rightChevron = ProjectorSymbols::chevronRight(l.sideFont);
    l.leftChevronOpacity = onLeft ? 1 : 0;
    l.rightChevronOpacity = onLeft ? 0 : 1;
    const double rowSpacing = 0.014 * w;
    // Both chevrons take up width even though one has opacity 0, so the name stays centred in the
    // panel whichever side called.
    const double chevrons = l.leftChevron.advance + l.rightChevron.advance + 2 * rowSpacing;
    const QString name = (onLeft ? m_data.left.name : m_data.right.name).toUpper();
    l.name = fitText(name, l.sideFont, std::max(w - 2 * padX - chevrons, 0.0), 0.5);
    const QFontMetricsF sideMetrics = ProjectorPainting::metrics(l.sideFont);
    // Taken from the side font at its full size, so a name fitted at a smaller one changes neither
    // the row's height nor the chevrons' level.
    const double rowHeight = sideMetrics.ascent() + sideMetrics.descent();
    const double rowWidth = chevrons + l.name.size.width();

    l.clock = clock;
    l.clockFont = ProjectorFonts::systemFont(0.15 * w, FontWeight::Heavy);
    const QSizeF clockSize = ProjectorPainting::cellTextSize(clock, l.clockFont);

    const QSizeF barSize(0.3 * w, 0.007 * w);
    const double contentWidth
        = std::max({titleSize.width(), rowWidth, clockSize.width(), barSize.width()});
    const double contentHeight
        = titleSize.height() + rowHeight + clockSize.height() + barSize.height() + 3 * spacing;
    l.panel = QRectF(m_size.width() / 2 - contentWidth / 2 - padX,
                     m_size.height() / 2 - contentHeight / 2 - padY, contentWidth + 2 * padX,
                     contentHeight + 2 * padY);

    const double centreX = l.panel.center().x();
    double y = l.panel.top() + padY;
    l.titleRect = QRectF(centreX - titleSize.width() / 2, y, titleSize.width(), titleSize.height());
    y += titleSize.height() + spacing;

    const double rowLeft = centreX - rowWidth / 2;
    l.leftChevronOrigin = QPointF(rowLeft, y);
    // A fitted name lower than the row is centred in it, while the chevrons start at the row's top
    // because their origin is the corner of a line box.
    l.nameRect = QRectF(rowLeft + l.leftChevron.advance + rowSpacing,
                        y + (rowHeight - l.name.size.height()) / 2, l.name.size.width(),
                        l.name.size.height());
    l.rightChevronOrigin = QPointF(l.nameRect.right() + rowSpacing, y);
    y += rowHeight + spacing;

    l.clockRect = QRectF(centreX - clockSize.width() / 2, y, clockSize.width(), clockSize.height());
    y += clockSize.height() + spacing;

    l.bar = QRectF(centreX - barSize.width() / 2, y, barSize.width(), barSize.height());
    l.barFraction = std::clamp(barFraction, 0.0, 1.0);
    l.track = ProjectorPalette::withOpacity(Qt::white, 0.12);
    l.barFill = ProjectorPalette::timeoutAmber();
    return l;
}

void ProjectorTimeoutOverlay::paint(QPainter &painter, const ProjectorMotion &motion) const
{
    const double opacity = std::clamp(motion.timeoutOpacity, 0.0, 1.0);
    if (opacity <= 0.001)
        return;
    // Laid out for the clock text the countdown is moving to, so the panel doesn't change width
    // halfway through a change of digits.
    const TimeoutOverlayLayout l = layout(motion.countdown.to, motion.barFraction);
    const double previous = painter.opacity();
    // Multiplies the caller's opacity: 0.5 outside and 0.4 here give 0.2. The old value is put
    // back at the end.
    painter.setOpacity(previous * opacity);
    painter.fillRect(QRectF(QPointF(0, 0), m_size), l.dim);

    const QString key = QStringLiteral("timeout-panel|") + QString::number(l.cornerRadius) + u'|'
        + QString::number(l.borderWidth);
    // Leaves room for the shadow beyond the panel: at a width of 1920 its radius is 38.4, so 115.2
    // on three sides and 130.56 below, where the offset of 15.36 is added.
    const double margin = 3 * l.shadow.radius;
    ProjectorPainting::drawPicture(
        painter, key, l.panel.adjusted(-margin, -margin, margin, margin + l.shadow.offset.y()),
        [&](QPainter &p) {
            QPainterPath panel;
            panel.addRoundedRect(l.panel, l.cornerRadius, l.cornerRadius);
            ProjectorPainting::drawShadow(p, panel, l.shadow);
            p.fillPath(panel, l.fill);
            p.strokePath(panel, QPen(l.border, l.borderWidth));
        });

    ProjectorPainting::drawText(painter, l.title, l.titleStyle, l.titleRect.topLeft());
    const auto chevron = [&](const ProjectorSymbol &symbol, QPointF origin, double alpha) {
        if (alpha <= 0)
            return;
        painter.save();
        // Scales the overlay's opacity instead of replacing it, so the chevron fades with the
        // panel.
        painter.setOpacity(painter.opacity() * alpha);
        ProjectorSymbols::paint(painter, symbol, origin, Qt::white);
        painter.restore();
    };
    chevron(l.leftChevron, l.leftChevronOrigin, l.leftChevronOpacity);
    // A name with no fitted line is skipped, as first() must not be called on an empty list.
    if (!l.name.lines.isEmpty() && !l.name.lines.first().isEmpty()) {
        ProjectorPainting::drawText(painter, l.name.lines.first(),
                                    {l.name.font, Qt::white, std::nullopt, 0},
                                    l.nameRect.topLeft());
    }
    chevron(l.rightChevron, l.rightChevronOrigin, l.rightChevronOpacity);

    TextTransition countdown = motion.countdown;
    ProjectorPainting::drawCellText(painter, countdown, {l.clockFont, Qt::white, std::nullopt, 0},
                                    l.clockRect.center());

    const double radius = l.bar.height() / 2;
    QPainterPath track;
    track.addRoundedRect(l.bar, radius, radius);
    painter.fillPath(track, l.track);
    // The filled part starts at the track's left edge: a share of 0.25 of a bar 576 wide fills
    // 144. At 0 the track alone remains.
    if (l.barFraction > 0) {
        QPainterPath fill;
        fill.addRoundedRect(
            QRectF(l.bar.topLeft(), QSizeF(l.bar.width() * l.barFraction, l.bar.height())), radius,
            radius);
        painter.fillPath(fill, l.barFill);
    }
    painter.setOpacity(previous);
}
