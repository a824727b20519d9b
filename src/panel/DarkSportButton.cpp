/*
 * Stores texts, colours and sizes through its setters and paints the whole button itself from
 * them. The three text setters return early on an unchanged value and otherwise go through
 * textsChanged, which keeps the hover text, the accessible name, the layout and the picture in
 * step. Wrapped lines are not cached: titleLines and subtitleLine cut the texts for the current
 * width at each call, so paintEvent follows a resize without further work. The size hints measure
 * the unwrapped texts, and wrapping starts only when the layout gives less than that.
 */
#include "panel/DarkSportButton.h"

#include "app/HelpTip.h"
#include "app/ViewPainting.h"
#include "panel/FocusRing.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int sidePadding = 6;
constexpr int subtitleSpacing = 2;
constexpr int maximumTitleLines = 2;
// The plain button style's feedback while held down.
constexpr double pressedOpacity = 0.7;

// Lays the text out at the given width and returns at most maximumLines strings, which must be 1
// or more for the limit to take effect. With a limit of 2, the first pass sees 0 + 1 and keeps its
// line as it was broken; the second sees 1 + 1, takes everything left and ends the loop.
QStringList wrapLines(const QString &text, const QFont &font, int width, int maximumLines)
{
    if (text.isEmpty() || width <= 0)
        return {};
    QTextLayout layout(text, font);
    QTextOption option(Qt::AlignHCenter);
    // Breaks fall between words; a word is split only when it does not fit on a line by itself.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // A line has no usable length until it has a width, so this comes before textLength is
        // read.
        line.setLineWidth(width);
        if (lines.size() + 1 == maximumLines) {
            // The last line allowed takes the rest of the text, cut to fit.
            const QString rest = text.mid(line.textStart()).trimmed();
            // Text that fits comes back unchanged, so a title that just fills its last line gets
            // no ellipsis.
            lines.append(QFontMetrics(font).elidedText(rest, Qt::ElideRight, width));
            break;
        }
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

} // namespace

DarkSportButton::DarkSportButton(const QString &title, PanelColor background, PanelColor foreground,
                                 int height, QWidget *parent)
    : QPushButton(parent)
    , m_title(title)
    , m_background(background)
    , m_foreground(foreground)
    , m_height(height)
{
    setFlat(true);
    // Reached with Tab; a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    paintsOwnFocusRing(this);
    // In a dialog a push button is auto-default unless told otherwise, and Return typed in another
    // control could then press it.
    setAutoDefault(false);
    // The painting does not depend on hover, so the mouse coming and going needs no repaint.
    setAttribute(Qt::WA_Hover, false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(m_height);
    textsChanged();
}

void DarkSportButton::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    textsChanged();
}

void DarkSportButton::setSubtitle(const std::optional<QString> &subtitle)
{
    if (m_subtitle == subtitle)
        return;
    m_subtitle = subtitle;
    textsChanged();
}

void DarkSportButton::setHelp(const std::optional<QString> &help)
{
    if (m_help == help)
        return;
    m_help = help;
    textsChanged();
}

void DarkSportButton::setColors(PanelColor background, PanelColor foreground)
{
    if (m_background == background && m_foreground == foreground)
        return;
    m_background = background;
    m_foreground = foreground;
    update();
}

void DarkSportButton::setButtonWidth(std::optional<int> width)
{
    m_width = width;
    if (m_width) {
        setFixedWidth(*m_width);
    } else {
        // setFixedWidth pinned both limits, so both are released before the layout can stretch the
        // button again.
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
    }
    updateGeometry();
}

void DarkSportButton::setButtonHeight(int height)
{
    m_height = height;
    setFixedHeight(m_height);
}

// A help that is present wins even when it is an empty string. Title "A" and subtitle "B" without
// help give "A B".
QString DarkSportButton::helpText(const QString &title, const std::optional<QString> &subtitle,
                                  const std::optional<QString> &help)
{
    if (help)
        return *help;
    if (subtitle)
        return title + QLatin1Char(' ') + *subtitle;
    return title;
}

void DarkSportButton::textsChanged()
{
    HelpTip::attach(this, helpText(m_title, m_subtitle, m_help));
    // The help is left out on purpose: the accessible name stays what is drawn on the button.
    setAccessibleName(helpText(m_title, m_subtitle, std::nullopt));
    updateGeometry();
    update();
}

// A button 200 wide leaves 188 for text; at 12 or less the result is 0, for which wrapLines
// returns no lines.
int DarkSportButton::textWidth() const
{
    return std::max(0, width() - 2 * sidePadding);
}

QStringList DarkSportButton::titleLines() const
{
    return wrapLines(m_title, PanelPalette::labelFont(), textWidth(), maximumTitleLines);
}

QString DarkSportButton::subtitleLine() const
{
    if (!m_subtitle)
        return {};
    return QFontMetrics(PanelPalette::subtitleFont())
        .elidedText(*m_subtitle, Qt::ElideRight, textWidth());
}

// A title 80 wide over a subtitle 100 wide asks for 100 + 12 = 112, enough to show both uncut.
QSize DarkSportButton::sizeHint() const
{
    if (m_width)
        return {*m_width, m_height};
    int natural = QFontMetrics(PanelPalette::labelFont()).horizontalAdvance(m_title);
    if (m_subtitle)
        natural = std::max(
            natural, QFontMetrics(PanelPalette::subtitleFont()).horizontalAdvance(*m_subtitle));
    return {natural + 2 * sidePadding, m_height};
}

// Only the padding is demanded, so a narrow layout can squeeze the button below its text width and
// the texts wrap or are cut instead.
QSize DarkSportButton::minimumSizeHint() const
{
    if (m_width)
        return {*m_width, m_height};
    return {2 * sidePadding, m_height};
}

bool DarkSportButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void DarkSportButton::keyPressEvent(QKeyEvent *event)
{
    if (!clickOnReturn(this, event))
        QPushButton::keyPressEvent(event);
}

void DarkSportButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (isDown())
        painter.setOpacity(pressedOpacity);

    const double radius = PanelPalette::buttonCornerRadius;
    // The shadow falls one point down: the shape leaves it that room inside the button.
    const QRectF frame = QRectF(rect()).adjusted(0, 0, 0, -1);
    QPainterPath shape;
    shape.addRoundedRect(frame, radius, radius);
    drawShadow(painter, shape, QColor(0, 0, 0, 15), 1, QPointF(0, 1));
    painter.fillPath(shape, PanelPalette::resolveColor(m_background, this));

    QPainterPath edge;
    // The pen is 0.5 wide and centred on its path, so an inset of 0.25 puts the outside of the
    // line exactly on the edge of the fill. The radius shrinks by the same amount to keep the
    // corners parallel.
    edge.addRoundedRect(frame.adjusted(0.25, 0.25, -0.25, -0.25), radius - 0.25, radius - 0.25);
    painter.setPen(QPen(PanelPalette::resolveColor(PanelPalette::hairline, this), 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(edge);

    // Texts taller than the button are cut at the rounded shape instead of running over its edge.
    painter.setClipPath(shape);
    const QColor ink = PanelPalette::resolveColor(m_foreground, this);
    const QFont titleFont = PanelPalette::labelFont();
    const QFont subtitleFont = PanelPalette::subtitleFont();
    const QFontMetricsF titleMetrics(titleFont);
    const QFontMetricsF subtitleMetrics(subtitleFont);
    const QStringList lines = titleLines();
    double stackHeight = lines.size() * titleMetrics.lineSpacing();
    if (m_subtitle)
        stackHeight += subtitleSpacing + subtitleMetrics.height();
    const QRectF content = frame.adjusted(sidePadding, 0, -sidePadding, 0);
    // Two title lines of 15 and a subtitle of 12 stack to 30 + 2 + 12 = 44. In a button 60 high
    // the frame is 59, its centre 29.5, and the text starts at 7.5. A stack taller than the frame
    // overflows equally above and below.
    double y = content.center().y() - stackHeight / 2;

    painter.setPen(ink);
    painter.setFont(titleFont);
    for (const QString &line : lines) {
        painter.drawText(QRectF(content.left(), y, content.width(), titleMetrics.lineSpacing()),
                         Qt::AlignHCenter | Qt::AlignVCenter, line);
        y += titleMetrics.lineSpacing();
    }
    if (m_subtitle) {
        y += subtitleSpacing;
        QColor faded = ink;
        // The alpha is multiplied, not replaced, so a foreground that is already translucent stays
        // fainter in proportion: 0.8 becomes 0.68.
        faded.setAlphaF(faded.alphaF() * 0.85f);
        painter.setPen(faded);
        painter.setFont(subtitleFont);
        painter.drawText(QRectF(content.left(), y, content.width(), subtitleMetrics.height()),
                         Qt::AlignHCenter | Qt::AlignVCenter, subtitleLine());
    }
    // The focus ring is painted without the clip, which would cut whatever part of it lies outside
    // the shape.
    painter.setClipping(false);
    paintFocusRingIfShown(painter, this, frame, radius);
}
