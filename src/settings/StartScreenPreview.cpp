/*
 * Turns the model's presentation data into a drawn screen in three stages.
 * StartScreenContent::fromModel copies texts, accent and images out of the model,
 * layoutStartScreen turns that content and a size into rectangles and font sizes, and
 * paintStartScreen draws them with either the poster and caption bar or the centred card. Layout
 * and painting share no stored state, so both must agree on fonts, uppercase text and fallback
 * strings, because the layout measures what the painters later draw. Optional rectangles carry the
 * decision of whether a part exists: a painter skips a part whose rectangle was never set.
 */
#include "settings/StartScreenPreview.h"

#include "app/ScoreboardModel.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

// Row heights are this multiple of the font size rather than measured font metrics, so the
// vertical layout stays the same whichever font is in use. A 40-pixel title takes a 48-pixel row.
constexpr double lineHeight = 1.2;
// fitText shrinks a text down to this fraction of its size; below that it cuts the text with an
// ellipsis instead.
constexpr double smallestTextScale = 0.5;
constexpr QRgb gradientCentre = 0x1A2350;
constexpr QRgb gradientRim = 0x05070F;
constexpr QRgb cardFill = 0x0D111A;
constexpr double cardOpacity = 0.85;
constexpr QRgb deepTarget = 0x0B2545;
// Share of the way from the accent towards deepTarget: 0 would keep the accent, 1 would give the
// target itself.
constexpr double deepFraction = 0.42;

// Pixel sizes must be whole and above zero in Qt, hence the rounding and the floor of 1 for very
// small previews. At a scale of 0.25 the 27-unit subtitle asks for 6.75 and gets 7.
QFont fontOf(double pixels, QFont::Weight weight)
{
    QFont font;
    font.setPixelSize(std::max(1, int(std::lround(pixels))));
    font.setWeight(weight);
    return font;
}

double line(double fontSize)
{
    return fontSize * lineHeight;
}

// A rectangle with square top corners and rounded bottom ones.
QPainterPath bottomRounded(const QRectF &rect, double radius)
{
    // Two corner arcs share the width and each needs the height, so the radius is capped at half
    // the width and at the full height. Without the cap the arcs would cross or rise above the top
    // edge on a thin band.
    radius = std::min({radius, rect.width() / 2, rect.height()});
    QPainterPath path;
    path.moveTo(rect.topLeft());
    path.lineTo(rect.topRight());
    path.lineTo(rect.right(), rect.bottom() - radius);
    // Qt measures arc angles anticlockwise from three o'clock, so a sweep of -90 from 0 runs down
    // the right side to the bottom edge. The second arc goes on from 270, the bottom, to the left
    // side.
    path.arcTo(
        QRectF(rect.right() - 2 * radius, rect.bottom() - 2 * radius, 2 * radius, 2 * radius), 0,
        -90);
    path.lineTo(rect.left() + radius, rect.bottom());
    path.arcTo(QRectF(rect.left(), rect.bottom() - 2 * radius, 2 * radius, 2 * radius), 270, -90);
    path.closeSubpath();
    return path;
}

QString upper(const QString &text)
{
    return text.toUpper();
}

// Fits by width alone; the box's height serves just to centre the line. Vertical centring is added
// to whatever alignment is passed, so callers may give a bare AlignLeft or AlignRight.
void drawFitted(QPainter &painter, const QRectF &box, const QString &text, const QFont &font,
                const QColor &color, Qt::Alignment alignment = Qt::AlignCenter)
{
    const FittedText fitted = fitText(text, font, box.width());
    painter.setFont(fitted.font);
    painter.setPen(color);
    painter.drawText(box, int(alignment | Qt::AlignVCenter) | Qt::TextSingleLine, fitted.text);
}

// Scales the image up or down to touch the box on its tighter side and centres it on the other. A
// 200 × 100 image in a 100 × 100 box is drawn 100 × 50, with 25 left free above and below.
void drawImageFitted(QPainter &painter, const QImage &image, const QRectF &box)
{
    if (image.isNull() || box.isEmpty())
        return;
    const QSizeF size = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio);
    const QRectF target(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2,
                        size.width(), size.height());
    painter.drawImage(target, image);
}

// Width the shield takes at the given height with its proportions kept: 300 × 200 pixels at height
// 50 gives 75. A result of 0 means there is no shield, and paintCaptionSide then reserves no room
// for one.
double shieldWidth(const QImage &logo, double height)
{
    if (logo.isNull() || logo.height() <= 0)
        return 0;
    return height * logo.width() / logo.height();
}

} // namespace

StartScreenContent StartScreenContent::fromModel(const ScoreboardModel &model,
                                                 const QImage &eventLogo)
{
    StartScreenContent content;
    // Any style other than "ettu" selects the card.
    content.ettu = model.startScreenStyle() == QLatin1String("ettu");
    content.title = model.startScreenTitle();
    content.subtitle = model.startScreenSubtitle();
    content.time = model.startScreenTime();
    content.phase = model.startScreenPhase();
    content.accent = model.startScreenAccent();
    std::tie(content.leftLabel, content.rightLabel) = sideLabels(
        model.teamNameLeft(), model.teamNameRight(), model.nameLeft(), model.nameRight());
    content.eventLogo = eventLogo;
    content.leftLogo = model.leftLogo();
    content.rightLogo = model.rightLogo();
    return content;
}

// Player names are used when both team names are placeholders; if just one is, both sides keep
// their team names, so a team is never set against a player. The lookup uses the uppercased names,
// so the case typed in the model does not matter. An empty label becomes a dash.
std::pair<QString, QString> sideLabels(const QString &teamNameLeft, const QString &teamNameRight,
                                       const QString &nameLeft, const QString &nameRight)
{
    const QString left = teamNameLeft.toUpper();
    const QString right = teamNameRight.toUpper();
    const auto &placeholders = ScoreboardModel::placeholderTeamNames();
    const bool players = placeholders.contains(left) && placeholders.contains(right);
    const auto label = [](const QString &chosen) {
        return chosen.isEmpty() ? QStringLiteral("\u2014") : chosen.toUpper();
    };
    return players ? std::pair {label(nameLeft), label(nameRight)}
                   : std::pair {label(left), label(right)};
}

// Mixes each channel separately: a white accent's red goes from 255 towards 11 and lands near 153.
// An invalid accent falls back to a fixed colour, and the result is opaque even if the accent is
// not, since no alpha is passed on.
QColor deepAccent(const QColor &accent)
{
    const QColor source = accent.isValid() ? accent.toRgb() : QColor(0x30, 0xB0, 0xC7);
    const QColor target = QColor::fromRgb(deepTarget);
    const auto blend = [](double from, double to) { return from + (to - from) * deepFraction; };
    return QColor::fromRgbF(float(blend(source.redF(), target.redF())),
                            float(blend(source.greenF(), target.greenF())),
                            float(blend(source.blueF(), target.blueF())));
}

// Expects a font sized in pixels; one sized in points reports -1 here and would shrink to a single
// pixel. For a 40-pixel font and a width of 200, a text 300 wide gets factor 0.67 and 26 pixels,
// while one 500 wide stops at 0.5 and 20 pixels, still about 250 wide, and is elided.
FittedText fitText(const QString &text, const QFont &font, double width)
{
    const double full = QFontMetricsF(font).horizontalAdvance(text);
    // Also takes empty text out early, before its zero width could be used as a divisor.
    if (full <= width || full <= 0)
        return {font, text};
    const double factor = std::max(smallestTextScale, width / full);
    QFont smaller = font;
    smaller.setPixelSize(std::max(1, int(std::floor(font.pixelSize() * factor))));
    // Measured again because glyph widths need not shrink in exact proportion to the pixel size.
    const QFontMetricsF metrics(smaller);
    if (metrics.horizontalAdvance(text) <= width)
        return {smaller, text};
    return {smaller, metrics.elidedText(text, Qt::ElideRight, std::max(0.0, width))};
}

// Computes the geometry of both styles whichever is active. The scale comes from the width alone,
// and the poster and caption are placed by it from the top; the height matters just for the screen
// rectangle and the card's vertical centring. A size of different proportions therefore moves the
// card but not the poster or caption.
StartScreenLayout layoutStartScreen(const StartScreenContent &content, QSizeF size)
{
    StartScreenLayout layout;
    const double s = size.width() / StartScreenLayout::referenceWidth;
    layout.scale = s;
    layout.screen = QRectF(QPointF(0, 0), size);
    layout.cornerRadius = 18 * s;
    layout.titleFont = 40 * s;
    layout.subtitleFont = 27 * s;
    layout.sideFont = 35 * s;
    layout.timeFont = 37 * s;
    layout.phaseFont = 29 * s;
    layout.headingFont = 60 * s;
    layout.namesFont = 90 * s;
    layout.versusFont = 70 * s;
    layout.infoFont = 44 * s;
    const double centreX = size.width() / 2;

    // Event poster: logo box, title band, subtitle, from 128 s down.
    const bool hasLogo = !content.eventLogo.isNull();
    // With no logo, title or subtitle the poster stays unset and paintPoster draws nothing.
    // Otherwise y walks down the rows that exist, so a missing one leaves no gap.
    if (hasLogo || !content.title.isEmpty() || !content.subtitle.isEmpty()) {
        const double width = 894 * s;
        const double left = centreX - width / 2;
        double y = 128 * s;
        const double top = y;
        if (hasLogo) {
            layout.eventLogo = QRectF(left + 28 * s, y + 28 * s, width - 56 * s, 334 * s);
            // The logo row is its 334 s box plus 28 s above and below. With a 96 s title band and
            // an 84.4 s subtitle the full poster ends at 698.4 s, clear of the caption, which
            // starts near 822 s.
            y += 390 * s;
        }
        if (!content.title.isEmpty()) {
            const double height = 24 * s + line(layout.titleFont) + 24 * s;
            layout.titleBand = QRectF(left, y, width, height);
            y += height;
        }
        if (!content.subtitle.isEmpty()) {
            const double height = 26 * s + line(layout.subtitleFont) + 26 * s;
            layout.subtitle = QRectF(left, y, width, height);
            y += height;
        }
        layout.poster = QRectF(left, top, width, y - top);
    }

    // Match caption: 125 s in from each side, its bottom at 943 s (888 s without a phase).
    const bool hasPhase = !content.phase.isEmpty();
    const double captionWidth = size.width() - 2 * 125 * s;
    const double barHeight = 64 * s;
    const double phaseHeight = hasPhase ? 11 * s + line(layout.phaseFont) + 11 * s : 0;
    // The phase band is 56.8 s high, so the two bottoms put the bar's top at 822.2 s with a phase
    // and 824 s without: the bar hardly moves when a phase is typed.
    const double bottom = (hasPhase ? 943 : 888) * s;
    layout.caption
        = QRectF(125 * s, bottom - barHeight - phaseHeight, captionWidth, barHeight + phaseHeight);
    layout.bar = QRectF(layout.caption.topLeft(), QSizeF(captionWidth, barHeight));
    if (hasPhase)
        layout.phaseBand
            = QRectF(layout.caption.left(), layout.bar.bottom(), captionWidth, phaseHeight);
    const QString time = content.time.isEmpty() ? QStringLiteral("VS") : upper(content.time);
    // Must use the same text, size and weight as paintCaption, or the box would not suit the time
    // drawn in it.
    const double timeWidth
        = QFontMetricsF(fontOf(layout.timeFont, QFont::DemiBold)).horizontalAdvance(time);
    // The 44 s is the 22 s inset paintCaption leaves on each side. A time 180 s wide gives a 224 s
    // box, and short ones get the 200 s minimum. Capping at the caption width keeps the side
    // blocks from turning negative.
    const double boxWidth = std::min(captionWidth, std::max(200 * s, timeWidth + 44 * s));
    const double blockWidth = (captionWidth - boxWidth) / 2;
    layout.leftBlock = QRectF(layout.bar.left(), layout.bar.top(), blockWidth, barHeight);
    layout.centreBox = QRectF(layout.leftBlock.right(), layout.bar.top(), boxWidth, barHeight);
    layout.rightBlock = QRectF(layout.centreBox.right(), layout.bar.top(), blockWidth, barHeight);

    // The card: 1344 s wide, rows 14 points apart inside a 24-point padding, centred.
    const double cardWidth = 1344 * s;
    const bool hasInfo = !content.subtitle.isEmpty() || !content.time.isEmpty();
    const double innerWidth = std::max(0.0, cardWidth - 2 * StartScreenLayout::cardPadding);
    // Padding and row spacing are fixed points while the fonts scale, so the card does not shrink
    // in strict proportion. At scale 1 it is 242 high, or 308.8 with the info row.
    double cardHeight = 2 * StartScreenLayout::cardPadding + line(layout.headingFont)
        + StartScreenLayout::cardRowSpacing + line(layout.namesFont);
    if (hasInfo)
        cardHeight += StartScreenLayout::cardRowSpacing + line(layout.infoFont);
    layout.card = QRectF(centreX - cardWidth / 2, size.height() / 2 - cardHeight / 2, cardWidth,
                         cardHeight);
    double y = layout.card.top() + StartScreenLayout::cardPadding;
    const double innerLeft = layout.card.left() + StartScreenLayout::cardPadding;
    layout.heading = QRectF(innerLeft, y, innerWidth, line(layout.headingFont));
    y = layout.heading.bottom() + StartScreenLayout::cardRowSpacing;
    layout.names = QRectF(innerLeft, y, innerWidth, line(layout.namesFont));
    if (hasInfo)
        layout.info = QRectF(innerLeft, layout.names.bottom() + StartScreenLayout::cardRowSpacing,
                             innerWidth, line(layout.infoFont));
    return layout;
}

namespace {

void paintPoster(QPainter &painter, const StartScreenContent &content,
                 const StartScreenLayout &layout, const QColor &deep)
{
    if (!layout.poster)
        return;
    // The white shape goes first, as the backing on which the logo and the subtitle sit; the title
    // band is then filled over it.
    painter.fillPath(bottomRounded(*layout.poster, layout.cornerRadius), Qt::white);
    if (layout.eventLogo)
        drawImageFitted(painter, content.eventLogo, *layout.eventLogo);
    if (layout.titleBand) {
        painter.fillRect(*layout.titleBand, content.accent);
        drawFitted(painter, layout.titleBand->adjusted(24 * layout.scale, 0, -24 * layout.scale, 0),
                   upper(content.title), fontOf(layout.titleFont, QFont::Bold), Qt::white);
    }
    if (layout.subtitle)
        drawFitted(painter, layout.subtitle->adjusted(24 * layout.scale, 0, -24 * layout.scale, 0),
                   upper(content.subtitle), fontOf(layout.subtitleFont, QFont::Bold), deep);
}

// One side of the caption bar: the shield at the outer edge, then the label.
void paintCaptionSide(QPainter &painter, const QRectF &block, const QImage &shield,
                      const QString &label, const StartScreenLayout &layout, bool left)
{
    const double s = layout.scale;
    const double shieldHeight = 50 * s;
    const double shieldSpace = shieldWidth(shield, shieldHeight);
    QRectF inner = block.adjusted(14 * s, 0, -14 * s, 0);
    // The label gets what the shield leaves: a square shield takes 50 s plus a 20 s gap, on the
    // left of the left block and on the right of the right one.
    if (shieldSpace > 0) {
        const QRectF box(left ? inner.left() : inner.right() - shieldSpace,
                         block.center().y() - shieldHeight / 2, shieldSpace, shieldHeight);
        drawImageFitted(painter, shield, box);
        inner = left ? inner.adjusted(shieldSpace + 20 * s, 0, 0, 0)
                     : inner.adjusted(0, 0, -shieldSpace - 20 * s, 0);
    }
    drawFitted(painter, inner, label, fontOf(layout.sideFont, QFont::Bold), Qt::white,
               left ? Qt::AlignLeft : Qt::AlignRight);
}

void paintCaption(QPainter &painter, const StartScreenContent &content,
                  const StartScreenLayout &layout, const QColor &deep)
{
    const double s = layout.scale;
    // Whichever piece is lowest carries the rounded corners: the phase band when there is one,
    // with the bar square above it, otherwise the bar itself.
    if (layout.phaseBand) {
        painter.fillRect(layout.bar, content.accent);
        painter.fillPath(bottomRounded(*layout.phaseBand, layout.cornerRadius), Qt::white);
        drawFitted(painter, layout.phaseBand->adjusted(24 * s, 0, -24 * s, 0), upper(content.phase),
                   fontOf(layout.phaseFont, QFont::Normal), deep);
    } else {
        painter.fillPath(bottomRounded(layout.bar, layout.cornerRadius), content.accent);
    }
    // Painted after the bar, since it covers the bar's middle.
    painter.fillRect(layout.centreBox, Qt::white);
    const QString time = content.time.isEmpty() ? QStringLiteral("VS") : upper(content.time);
    drawFitted(painter, layout.centreBox.adjusted(22 * s, 0, -22 * s, 0), time,
               fontOf(layout.timeFont, QFont::DemiBold), deep);
    paintCaptionSide(painter, layout.leftBlock, content.leftLogo, content.leftLabel, layout, true);
    paintCaptionSide(painter, layout.rightBlock, content.rightLogo, content.rightLabel, layout,
                     false);
}

void paintCard(QPainter &painter, const StartScreenContent &content,
               const StartScreenLayout &layout)
{
    QColor fill = QColor::fromRgb(cardFill);
    fill.setAlphaF(float(cardOpacity));
    QPainterPath card;
    card.addRoundedRect(layout.card, StartScreenLayout::cardRadius, StartScreenLayout::cardRadius);
    painter.fillPath(card, fill);

    const auto white = [](double alpha) {
        QColor color(Qt::white);
        color.setAlphaF(float(alpha));
        return color;
    };
    const QString heading = content.title.isEmpty()
        ? QCoreApplication::translate("StartScreenPreview", "Inicio de partido")
        : content.title;
    drawFitted(painter, layout.heading, upper(heading), fontOf(layout.headingFont, QFont::DemiBold),
               white(0.9));

    const QFont versusFont = fontOf(layout.versusFont, QFont::Medium);
    const double versusWidth = QFontMetricsF(versusFont).horizontalAdvance(QStringLiteral("VS"));
    // Each name may use half of what remains after the "VS" and its two gaps, so a long name
    // cannot take room from the other side.
    const double sideWidth
        = std::max(0.0, (layout.names.width() - versusWidth) / 2 - StartScreenLayout::namesSpacing);
    const QFont namesFont = fontOf(layout.namesFont, QFont::Bold);
    const FittedText left = fitText(content.leftLabel, namesFont, sideWidth);
    const FittedText right = fitText(content.rightLabel, namesFont, sideWidth);
    const double leftWidth = QFontMetricsF(left.font).horizontalAdvance(left.text);
    const double rightWidth = QFontMetricsF(right.font).horizontalAdvance(right.text);
    // The row is centred as a whole from the fitted widths, so uneven names move the "VS" off
    // centre. With names 200 and 400 wide, a "VS" of 100 and gaps of 20, the row is 740 wide and
    // the "VS" sits 100 left of the middle.
    const double rowWidth
        = leftWidth + versusWidth + rightWidth + 2 * StartScreenLayout::namesSpacing;
    double x = layout.names.center().x() - rowWidth / 2;
    // Each call moves x past the text just drawn, so the calls below must run from left to right.
    const auto draw = [&](const FittedText &text, double width, const QColor &color) {
        painter.setFont(text.font);
        painter.setPen(color);
        painter.drawText(QRectF(x, layout.names.top(), width, layout.names.height()),
                         Qt::AlignCenter | Qt::TextSingleLine, text.text);
        x += width + StartScreenLayout::namesSpacing;
    };
    draw(left, leftWidth, Qt::white);
    draw({versusFont, QStringLiteral("VS")}, versusWidth, white(0.5));
    draw(right, rightWidth, Qt::white);

    if (layout.info) {
        QStringList parts;
        if (!content.subtitle.isEmpty())
            parts.append(content.subtitle);
        if (!content.time.isEmpty())
            parts.append(content.time);
        drawFitted(painter, *layout.info, upper(parts.join(QStringLiteral(" \u00B7 "))),
                   fontOf(layout.infoFont, QFont::DemiBold), white(0.7));
    }
}

} // namespace

// Leaves the painter as it found it, through save and restore. The outline is the caller's colour,
// drawn along the rounded frame that also clips the contents.
void paintStartScreen(QPainter &painter, const StartScreenContent &content, QSizeF size,
                      const QColor &outline)
{
    const StartScreenLayout layout = layoutStartScreen(content, size);
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                           | QPainter::SmoothPixmapTransform);
    QPainterPath frame;
    frame.addRoundedRect(layout.screen, StartScreenLayout::outerRadius,
                         StartScreenLayout::outerRadius);
    painter.setClipPath(frame);

    // The radius is a fixed length that does not follow the scale; beyond it the rim colour
    // continues to the edges.
    QRadialGradient gradient(layout.screen.center(), StartScreenLayout::gradientRadius);
    gradient.setColorAt(0, QColor::fromRgb(gradientCentre));
    gradient.setColorAt(1, QColor::fromRgb(gradientRim));
    painter.fillRect(layout.screen, gradient);

    if (content.ettu) {
        const QColor deep = deepAccent(content.accent);
        paintPoster(painter, content, layout, deep);
        paintCaption(painter, content, layout, deep);
    } else {
        paintCard(painter, content, layout);
    }

    // The outline straddles the frame's edge, so with the clip still on its outer half would be
    // cut away. The restore below brings back any clip the caller had set.
    painter.setClipping(false);
    QPen pen(outline, 0.5);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(frame);
    painter.restore();
}
