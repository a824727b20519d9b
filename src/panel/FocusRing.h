#pragma once

#include <QRectF>

class QAbstractButton;
class QKeyEvent;
class QPainter;
class QWidget;

// The one keyboard focus indicator of the program's own controls, and what they share about the
// keyboard.

// Whether a control should draw its focus ring: it has the focus and its window's focus has moved
// by keyboard (Tab, the arrows) or was put on show from the start (showFocusRingsFromTheStart), as
// the platform styles do. A window that only gave its first control the focus when it opened, or
// where the mouse alone was used, shows no ring.
bool showsFocusRing(const QWidget *widget);

// Marks a window so that its focus shows at once, before any key was pressed: a question opens
// with its ring on the answer Return gives.
void showFocusRingsFromTheStart(QWidget *window);

// The ring: a band in the focus accent along the inside of the control's rounded outline, with
// a thin line in the card colour inside it, so it reads on every fill (a blue button's, a red
// one's, a grey one's) in the light and the dark appearance. Drawn inside `frame`, so no
// neighbour and no clip cuts it.
void paintFocusRing(QPainter &painter, const QWidget *widget, const QRectF &frame, double radius);

// The same, only when the control shows its focus (showsFocusRing).
void paintFocusRingIfShown(QPainter &painter, const QWidget *widget, const QRectF &frame,
                           double radius);

// Return and Enter press a focused button as the space bar does (the platform's plain buttons
// only take the space bar); true when the key was taken.
bool clickOnReturn(QAbstractButton *button, QKeyEvent *event);

// Marks a control that paints the ring itself (paintFocusRingIfShown in its paintEvent): a window
// that rings its focused controls (WindowKeyboard) draws none over it.
void paintsOwnFocusRing(QWidget *control);
bool paintsOwnFocusRingMark(const QWidget *control);

// The corner radius of the ring a window draws over `control` when it has the focus: the
// control's own rounding, so the ring follows its outline (unless set, 3 for a field or a pop-up,
// 6 for the rest).
void setFocusRingRadius(QWidget *control, double radius);
double focusRingRadius(const QWidget *control);
