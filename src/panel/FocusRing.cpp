/*
 * Decides when a control shows its keyboard focus, draws the ring and lets Return press a button.
 * The ring needs two things together: the control has the focus, and its window carries Qt's
 * keyboard focus attribute, which showFocusRingsFromTheStart() also sets by hand. Settings of a
 * single control travel as dynamic properties on the widget, so they need no common base class.
 */
#include "panel/FocusRing.h"

#include "panel/PanelPalette.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {

const char *const ownRingProperty = "velmoraPaintsOwnFocusRing";
const char *const ringRadiusProperty = "velmoraFocusRingRadius";

// The accent of the focus and the line that parts it from the control's own fill.
constexpr PanelColor ringColor = PanelPalette::blue;
constexpr PanelColor partingColor = PanelPalette::cardBackground;

// A window forgets how its focus last moved each time it is shown: this marks it again then.
class FocusShownFromTheStart final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter sees the show event before the window does, and the event still goes on to
        // it.
        if (event->type() == QEvent::Show)
            static_cast<QWidget *>(watched)->setAttribute(Qt::WA_KeyboardFocusChange);
        return QObject::eventFilter(watched, event);
    }
};

void strokeAlong(QPainter &painter, const QRectF &frame, double radius, double inset, double width,
                 const QColor &color)
{
    // A pen is centred on its path, so the path lies half a stroke further in. The band of 2.5
    // runs along 1.25 and covers 0 to 2.5; the parting line of 1.5 at inset 2.5 runs along 3.25
    // and covers 2.5 to 4, so the two meet without a gap.
    const double middle = inset + width / 2;
    const QRectF line = frame.adjusted(middle, middle, -middle, -middle);
    if (line.width() <= 0 || line.height() <= 0)
        return;
    // The corner shrinks with the path to keep the curves parallel: radius 10 becomes 8.75 for the
    // band and 6.75 for the parting line, while radius 3 leaves the latter square. The check above
    // keeps the upper bound positive, as std::clamp needs.
    const double corner
        = std::clamp(radius - middle, 0.0, std::min(line.width(), line.height()) / 2);
    painter.setPen(QPen(color, width));
    painter.drawRoundedRect(line, corner, corner);
}

} // namespace

bool showsFocusRing(const QWidget *widget)
{
    return widget->hasFocus() && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void showFocusRingsFromTheStart(QWidget *window)
{
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    window->installEventFilter(new FocusShownFromTheStart(window));
}

void paintFocusRing(QPainter &painter, const QWidget *widget, const QRectF &frame, double radius)
{
    // Small controls (a capsule, a letter badge) keep room for their label inside the ring.
    const bool small = std::min(frame.width(), frame.height()) < 28;
    const double band = small ? 2 : 2.5;
    const double parting = small ? 1 : 1.5;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The caller may have faded or filled its own drawing; the ring is drawn at full strength and
    // unfilled, and restore() gives the caller its state back.
    painter.setOpacity(1);
    painter.setBrush(Qt::NoBrush);
    strokeAlong(painter, frame, radius, 0, band, PanelPalette::resolveColor(ringColor, widget));
    strokeAlong(painter, frame, radius, band, parting,
                PanelPalette::resolveColor(partingColor, widget));
    painter.restore();
}

void paintFocusRingIfShown(QPainter &painter, const QWidget *widget, const QRectF &frame,
                           double radius)
{
    if (showsFocusRing(widget))
        paintFocusRing(painter, widget, frame, radius);
}

bool clickOnReturn(QAbstractButton *button, QKeyEvent *event)
{
    const bool returnKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the number pad carries KeypadModifier, which is masked out; Return with Shift, Ctrl
    // or Alt is not taken.
    if (!returnKey || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // Held down, the key does not press again and again.
    if (!event->isAutoRepeat() && button->isEnabled())
        button->click();
    event->accept();
    return true;
}

void paintsOwnFocusRing(QWidget *control)
{
    control->setProperty(ownRingProperty, true);
}

bool paintsOwnFocusRingMark(const QWidget *control)
{
    // An unset property is an invalid QVariant, which reads as false.
    return control->property(ownRingProperty).toBool();
}

void setFocusRingRadius(QWidget *control, double radius)
{
    control->setProperty(ringRadiusProperty, radius);
}

double focusRingRadius(const QWidget *control)
{
    const QVariant radius = control->property(ringRadiusProperty);
    if (radius.isValid())
        return radius.toDouble();
    // Fields and pop-ups have the platform's near-square corners; buttons the rounder ones.
    const bool field = qobject_cast<const QLineEdit *>(control)
        || qobject_cast<const QAbstractSpinBox *>(control)
        || qobject_cast<const QComboBox *>(control);
    return field ? 3 : 6;
}
