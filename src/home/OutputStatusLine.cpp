/*
 * Draws a status as a dot and a text in one shared colour. setStatus() stores the new state and
 * asks for layout and repaint, and the size hints and paintEvent() both work from the stored text
 * with the same dot and gap sizes.
 */
#include "home/OutputStatusLine.h"

#include "home/HomePalette.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int dotSide = 8;
constexpr int spacing = 6;

} // namespace

OutputStatusLine::OutputStatusLine(const QString &text, bool isActive, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_isActive(isActive)
{
    setFont(PanelPalette::labelFont());
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleName(text);
}

void OutputStatusLine::setStatus(const QString &text, bool isActive)
{
    // An unchanged status costs no layout pass or repaint.
    if (m_text == text && m_isActive == isActive)
        return;
    m_text = text;
    m_isActive = isActive;
    setAccessibleName(text);
    // The width hint depends on the text, so the layout has to ask for it again.
    updateGeometry();
    update();
}

QSize OutputStatusLine::sizeHint() const
{
    return {dotSide + spacing + fontMetrics().horizontalAdvance(m_text),
            std::max(dotSide, fontMetrics().height())};
}

QSize OutputStatusLine::minimumSizeHint() const
{
    return sizeHint();
}

void OutputStatusLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = PanelPalette::resolveColor(
        m_isActive ? HomePalette::greenText : HomePalette::redText, this);
    const double middle = height() / 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawEllipse(QRectF(0, middle - dotSide / 2.0, dotSide, dotSide));
    painter.setPen(ink);
    painter.setFont(font());
    painter.drawText(QRect(dotSide + spacing, 0, width() - dotSide - spacing, height()),
                     Qt::AlignLeft | Qt::AlignVCenter, m_text);
}
