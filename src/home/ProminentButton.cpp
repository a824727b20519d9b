/*
 * Paints a filled, rounded button by hand and fits its label at paint time: every paint takes the
 * room from labelRect() and a font that fits it from labelFont(). The setters store the new state
 * before they ask for a repaint or a new layout. Height comes from one field, which the
 * constructor, its setter and both size hints share.
 */
#include "home/ProminentButton.h"

#include "panel/FocusRing.h"

#include <QFontInfo>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int sidePadding = 14;
constexpr int labelInset = 8;
constexpr int smallestLabelPixels = 9;
constexpr int labelFlags = Qt::AlignCenter | Qt::TextWordWrap;
constexpr double buttonCornerRadius = 7;

} // namespace

ProminentButton::ProminentButton(const QString &text, PanelColor tint, QWidget *parent)
    : QPushButton(text, parent)
    , m_tint(tint)
{
    setFont(PanelPalette::labelFont());
    setCursor(Qt::PointingHandCursor);
    paintsOwnFocusRing(this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFixedHeight(m_height);
}

void ProminentButton::setButtonHeight(int height)
{
    m_height = height;
    setFixedHeight(height);
    updateGeometry();
}

QRect ProminentButton::labelRect() const
{
    return rect().adjusted(labelInset, 2, -labelInset, -2);
}

void ProminentButton::setTint(PanelColor tint)
{
    if (m_tint == tint)
        return;
    m_tint = tint;
    update();
}

QFont ProminentButton::labelFont() const
{
    const QRect room = labelRect();
    QFont shrunk = font();
    // A font sized in points reports a pixel size of -1, so QFontInfo gives the size really used;
    // the loop needs a pixel count to step down from.
    int pixels = shrunk.pixelSize() > 0 ? shrunk.pixelSize() : QFontInfo(shrunk).pixelSize();
    // Measures with the flags paintEvent() draws with, so wrapping counts. A button of 100 x 30
    // leaves a room of 84 x 26, and the font loses a pixel per round until the wrapped text lies
    // inside it or the size reaches 9.
    while (pixels > smallestLabelPixels
           && !room.contains(QFontMetrics(shrunk).boundingRect(room, labelFlags, text()))) {
        --pixels;
        shrunk.setPixelSize(pixels);
    }
    return shrunk;
}

QSize ProminentButton::sizeHint() const
{
    return {fontMetrics().horizontalAdvance(text()) + 2 * sidePadding, m_height};
}

QSize ProminentButton::minimumSizeHint() const
{
    // Leaves the text out, so a layout may squeeze the button to 28 px.
    return {2 * sidePadding, m_height};
}

void ProminentButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.4);
    QColor fill = PanelPalette::resolveColor(m_tint, this);
    if (isDown())
        fill = fill.darker(118);
    const QRectF frame = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath shape;
    shape.addRoundedRect(frame, buttonCornerRadius, buttonCornerRadius);
    painter.fillPath(shape, fill);
    painter.setPen(Qt::white);
    painter.setFont(labelFont());
    painter.drawText(labelRect(), labelFlags, text());
    paintFocusRingIfShown(painter, this, frame, buttonCornerRadius);
}

void ProminentButton::keyPressEvent(QKeyEvent *event)
{
    if (!clickOnReturn(this, event))
        QPushButton::keyPressEvent(event);
}
