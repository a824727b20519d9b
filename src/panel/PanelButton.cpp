/*
 * Replaces the look of QPushButton while keeping its click handling. The setters store what the
 * owner gives and ask for a repaint, and for a new layout where the size hint depends on the
 * value. sizeHint() asks for the room the label would like; paintEvent() measures again against
 * the size really given, centres symbol, lines and detail line as one block, and elides what does
 * not fit.
 */
#include "panel/PanelButton.h"

#include "app/Symbols.h"
#include "panel/FocusRing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double pressedOpacity = 0.7;
constexpr double symbolGap = 6;
constexpr double detailGap = 2;
constexpr int horizontalPadding = 10;

QFont detailFont(const QFont &font)
{
    QFont detail = font;
    // Two pixels smaller than the label but at least 9: 13 gives 11, 10 gives 9.
    detail.setPixelSize(std::max(9, font.pixelSize() - 2));
    detail.setWeight(QFont::Medium);
    return detail;
}

} // namespace

PanelButton::PanelButton(QWidget *parent)
    : QPushButton(parent)
{
    setFlat(true);
    setFocusPolicy(Qt::TabFocus);
    paintsOwnFocusRing(this);
    // A dialog's default answer is the one its owner names; the focus does not move it.
    setAutoDefault(false);
    setAttribute(Qt::WA_Hover, false);
}

void PanelButton::setLines(const QStringList &lines)
{
    if (m_lines == lines)
        return;
    m_lines = lines;
    updateGeometry();
    update();
}

void PanelButton::setDetailLine(const QString &line)
{
    if (m_detailLine == line)
        return;
    m_detailLine = line;
    // No updateGeometry() here: sizeHint() does not count the detail line, so a ticking clock
    // repaints the button without a new layout. The owner must give the button enough height for
    // it.
    update();
}

void PanelButton::setSymbol(const QString &symbol)
{
    if (m_symbol == symbol)
        return;
    m_symbol = symbol;
    updateGeometry();
    update();
}

void PanelButton::setSymbolPlacement(SymbolPlacement placement)
{
    m_placement = placement;
    updateGeometry();
    update();
}

void PanelButton::setSymbolSize(double size)
{
    m_symbolSize = size;
    updateGeometry();
    update();
}

void PanelButton::setLook(const Look &look)
{
    // Lets an owner pass the same look on every redraw at no cost; the comparison covers every
    // field of Look, the font included.
    if (m_look == look)
        return;
    m_look = look;
    updateGeometry();
    update();
}

QSize PanelButton::sizeHint() const
{
    const QFontMetricsF metrics(m_look.font);
    double width = 0;
    for (const QString &line : m_lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    const double symbolSize = m_symbolSize > 0 ? m_symbolSize : metrics.height();
    // A button without lines still asks for the height of one.
    double height = std::max<qsizetype>(1, m_lines.size()) * metrics.lineSpacing();
    if (!m_symbol.isEmpty() && m_placement == SymbolPlacement::Above)
        height += symbolSize + symbolGap;
    else if (!m_symbol.isEmpty())
        width += symbolSize + (m_lines.isEmpty() ? 0 : symbolGap);
    return {int(std::ceil(width)) + 2 * horizontalPadding, int(std::ceil(height)) + 12};
}

QSize PanelButton::minimumSizeHint() const
{
    // Leaves the text out, so a layout may squeeze the button below its label; paintEvent() then
    // elides the lines.
    return {2 * horizontalPadding, QFontMetrics(m_look.font).height()};
}

bool PanelButton::hitButton(const QPoint &pos) const
{
    // The whole rectangle takes the click, including the corners outside the rounded fill.
    return rect().contains(pos);
}

void PanelButton::keyPressEvent(QKeyEvent *event)
{
    // A key for which clickOnReturn() returns true stops here, so QPushButton does not act on it a
    // second time.
    if (!clickOnReturn(this, event))
        QPushButton::keyPressEvent(event);
}

void PanelButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Set before anything is drawn, so that fill, outline, symbol and text all fade together.
    if (isDown())
        painter.setOpacity(pressedOpacity);

    const QRectF frame(rect());
    // At most half the shorter side: a radius of 10 on a button 12 high becomes 6.
    const double radius = std::min(m_look.radius, std::min(frame.width(), frame.height()) / 2);
    QPainterPath shape;
    shape.addRoundedRect(frame, radius, radius);
    painter.fillPath(shape, PanelPalette::resolveColor(m_look.fill, this));
    if (m_look.border) {
        // Half the pen's width inwards keeps the stroke within the fill, and the radius shrinks by
        // as much so that both curves stay parallel.
        const double inset = m_look.borderWidth / 2;
        painter.setPen(QPen(PanelPalette::resolveColor(*m_look.border, this), m_look.borderWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(frame.adjusted(inset, inset, -inset, -inset), radius - inset,
                                radius - inset);
    }

    const QColor ink = PanelPalette::resolveColor(m_look.ink, this);
    const QFontMetricsF metrics(m_look.font);
    const QFont detail = detailFont(m_look.font);
    const QFontMetricsF detailMetrics(detail);
    const bool hasSymbol = !m_symbol.isEmpty();
    const double symbolSize = m_symbolSize > 0 ? m_symbolSize : std::round(metrics.height() * 0.95);
    const bool above = hasSymbol && m_placement == SymbolPlacement::Above;
    const bool beside = hasSymbol && !above;

    double textWidth = 0;
    for (const QString &line : m_lines)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
    // Only 6 is kept free on each side, less than the 10 that sizeHint() asks for, so at its
    // hinted width the text has some slack before it is elided.
    const double availableWidth = frame.width() - 2 * 6;
    const double lineWidth = std::min(textWidth, availableWidth);
    const double besideWidth = beside ? symbolSize + (m_lines.isEmpty() ? 0 : symbolGap) : 0;
    // The symbol keeps its size and the text gives way. In a button 100 wide, 88 is available;
    // with text of 90 and a symbol of 16 plus the gap of 6, the row is 88 and the text gets 66.
    const double rowWidth = std::min(lineWidth + besideWidth, availableWidth);
    // With a symbol alone, its own size stands in for the text's height, so the centring further
    // down works out to no offset.
    const double textBlock
        = m_lines.isEmpty() ? (beside ? symbolSize : 0) : m_lines.size() * metrics.lineSpacing();
    double blockHeight = textBlock;
    if (above)
        blockHeight += symbolSize + (m_lines.isEmpty() ? 0 : symbolGap);
    if (!m_detailLine.isEmpty())
        blockHeight += detailGap + detailMetrics.height();

    double x = frame.center().x() - rowWidth / 2;
    double y = frame.center().y() - blockHeight / 2;
    if (above) {
        Symbols::paint(painter, m_symbol,
                       QRectF(frame.center().x() - symbolSize / 2, y, symbolSize, symbolSize), ink);
        y += symbolSize + (m_lines.isEmpty() ? 0 : symbolGap);
    }
    if (beside && m_placement == SymbolPlacement::Before) {
        Symbols::paint(painter, m_symbol,
                       QRectF(x, y + (textBlock - symbolSize) / 2, symbolSize, symbolSize), ink);
        x += besideWidth;
    }
    painter.setPen(ink);
    painter.setFont(m_look.font);
    // Never negative, even when the button is too narrow for the symbol itself.
    const double textWidthShown = std::max(0.0, rowWidth - besideWidth);
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        // All lines share one box width, so a shorter line is centred under a longer one.
        const QRectF box(x, y + i * metrics.lineSpacing(), textWidthShown, metrics.lineSpacing());
        painter.drawText(box, Qt::AlignCenter,
                         metrics.elidedText(m_lines.at(i), Qt::ElideRight, textWidthShown));
    }
    if (beside && m_placement == SymbolPlacement::After) {
        Symbols::paint(painter, m_symbol,
                       QRectF(x + textWidthShown + (m_lines.isEmpty() ? 0 : symbolGap),
                              y + (textBlock - symbolSize) / 2, symbolSize, symbolSize),
                       ink);
    }
    if (!m_detailLine.isEmpty()) {
        QColor faded = ink;
        // Scales the ink's own alpha, so an ink already at 0.5 goes to 0.4 instead of becoming
        // stronger.
        faded.setAlphaF(faded.alphaF() * 0.8f);
        painter.setPen(faded);
        painter.setFont(detail);
        // Spans the whole available width, not just the row of text and symbol above it.
        painter.drawText(QRectF(frame.left() + 6, y + textBlock + detailGap, availableWidth,
                                detailMetrics.height()),
                         Qt::AlignCenter,
                         detailMetrics.elidedText(m_detailLine, Qt::ElideRight, availableWidth));
    }
    // Comes last so that nothing the button draws covers the ring.
    paintFocusRingIfShown(painter, this, frame, radius);
}
