/*
 * Draws a key's text centred on a faint rounded plate whose size follows the text. capFont()
 * serves both measuring and painting, so the space reserved fits the text drawn. Colours come from
 * the palette at each paint.
 */
#include "app/KeyCap.h"

#include "app/ViewPainting.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr int minimumSide = 20;
constexpr int sidePadding = 3;

} // namespace

KeyCap::KeyCap(const QString &key, QWidget *parent)
    : QWidget(parent)
    , m_key(key)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The text is painted, not held by a label, so a screen reader needs it as the accessible
    // name.
    setAccessibleName(key);
}

void KeyCap::setKey(const QString &key)
{
    if (m_key == key)
        return;
    m_key = key;
    setAccessibleName(key);
    // The size policy is fixed to the hint, so the layout must be told that a new text may need
    // another width.
    updateGeometry();
    update();
}

QFont KeyCap::capFont() const
{
    QFont capFont = font();
    capFont.setPixelSize(11);
    capFont.setWeight(QFont::Medium);
    return capFont;
}

QSize KeyCap::sizeHint() const
{
    const QFontMetrics metrics(capFont());
    const int width = metrics.horizontalAdvance(m_key) + 2 * sidePadding;
    // A text 8 pixels wide needs 8 + 6 = 14 and gets 20; one of 30 gets 36.
    return {std::max(minimumSide, width), std::max(minimumSide, metrics.height())};
}

QSize KeyCap::minimumSizeHint() const
{
    return sizeHint();
}

void KeyCap::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor primary = palette().color(QPalette::WindowText);

    QColor fill = primary;
    fill.setAlphaF(0.07f);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 4, 4);
    painter.fillPath(shape, fill);

    QColor border = primary;
    border.setAlphaF(0.12f);
    painter.setPen(QPen(border, 0.5));
    painter.setBrush(Qt::NoBrush);
    // Half the 0.5 line lies on each side of its path, so a 0.25 inset keeps it inside the widget;
    // the radius shrinks equally, from 4 to 3.75.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25), 3.75, 3.75);

    painter.setFont(capFont());
    painter.setPen(secondaryTextColor(primary));
    painter.drawText(rect().adjusted(sidePadding, 0, -sidePadding, 0), Qt::AlignCenter, m_key);
}
