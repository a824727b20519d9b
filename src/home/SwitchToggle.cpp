/*
 * Paints a checkable button as a label and a switch. The base class holds the checked, pressed and
 * enabled states, and paintEvent() reads them afresh, so the knob jumps between its two ends
 * without animation. The geometry starts from the right edge: the track is placed first, the knob
 * is measured from the track, and the label gets what is left.
 */
#include "home/SwitchToggle.h"

#include "home/HomePalette.h"
#include "panel/FocusRing.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr int trackWidth = 32;
constexpr int trackHeight = 18;
constexpr int knobInset = 2;
constexpr int labelGap = 10;

} // namespace

SwitchToggle::SwitchToggle(const QString &label, QWidget *parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setText(label);
    setFont(PanelPalette::labelFont());
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    paintsOwnFocusRing(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize SwitchToggle::sizeHint() const
{
    return {fontMetrics().horizontalAdvance(text()) + labelGap + trackWidth,
            std::max(trackHeight + 4, fontMetrics().height())};
}

QSize SwitchToggle::minimumSizeHint() const
{
    // Leaves 40 for the label, which is shortened with an ellipsis when it needs more: 32 + 10 +
    // 40 = 82.
    return {trackWidth + labelGap + 40, sizeHint().height()};
}

bool SwitchToggle::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void SwitchToggle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Fades the label, track and knob alike.
    if (!isEnabled())
        painter.setOpacity(0.4);

    // Stays one unit clear of the right edge: in a row 200 wide the track runs from 167 to 199.
    const QRectF track(width() - trackWidth - 1, (height() - trackHeight) / 2.0, trackWidth,
                       trackHeight);
    QPainterPath trackShape;
    trackShape.addRoundedRect(track, trackHeight / 2.0, trackHeight / 2.0);
    // Derived from the text colour, so the switched-off track contrasts with light and dark
    // palettes alike.
    QColor off = palette().color(QPalette::WindowText);
    off.setAlphaF(0.18f);
    QColor fill = isChecked() ? PanelPalette::resolveColor(HomePalette::greenFill, this) : off;
    if (isDown())
        fill = fill.darker(115);
    painter.fillPath(trackShape, fill);
    const double knob = trackHeight - 2 * knobInset;
    // The knob is 18 - 4 = 14 wide. With the track from 167 to 199 it starts at 169 when off and
    // at 183 when on.
    const double knobX = isChecked() ? track.right() - knobInset - knob : track.left() + knobInset;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(knobX, track.top() + knobInset, knob, knob));

    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    // Clamped because a very narrow row would make the width negative.
    const int labelWidth = std::max(0, static_cast<int>(track.left()) - labelGap);
    painter.drawText(QRect(0, 0, labelWidth, height()), Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(text(), Qt::ElideRight, labelWidth));
    // Around the switch itself, with the room the row leaves it.
    if (showsFocusRing(this)) {
        painter.setOpacity(1);
        // The ring stands up to 3 outside the track, but no further than the row's height allows:
        // a row 22 high leaves 2, and one no taller than the track leaves 0.
        const double room = std::max(0.0, std::min(3.0, (height() - trackHeight) / 2.0));
        const QRectF around = track.adjusted(-room, -room, room, room);
        paintFocusRing(painter, this, around, around.height() / 2);
    }
}

void SwitchToggle::keyPressEvent(QKeyEvent *event)
{
    if (!clickOnReturn(this, event))
        QAbstractButton::keyPressEvent(event);
}
