/*
 * Paints a gradient square with a centred symbol, resolving the tint at each paint so that a
 * change of appearance shows at the next one.
 */
#include "home/IconBadge.h"

#include "app/Symbols.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

IconBadge::IconBadge(const QString &symbol, PanelColor tint, int side, double cornerRadius,
                     int symbolSize, QWidget *parent)
    : QWidget(parent)
    , m_symbol(symbol)
    , m_tint(tint)
    , m_cornerRadius(cornerRadius)
    , m_symbolSize(symbolSize)
{
    setFixedSize(side, side);
    // Clicks and pointer moves go to the widget underneath, so a badge leaves no dead spot on a
    // card.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void IconBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor tint = PanelPalette::resolveColor(m_tint, this);
    // The platform's standard gradient: the tint a little lighter at the top.
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, tint.lighter(118));
    gradient.setColorAt(1, tint);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), m_cornerRadius, m_cornerRadius);
    painter.fillPath(shape, gradient);
    // Dividing by 2.0 keeps half pixels: a side of 41 with a symbol of 20 gives an offset of 10.5.
    const QRectF box((width() - m_symbolSize) / 2.0, (height() - m_symbolSize) / 2.0, m_symbolSize,
                     m_symbolSize);
    Symbols::paint(painter, m_symbol, box, Qt::white);
}
