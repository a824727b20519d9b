#pragma once

#include <QWidget>

// Whether a control should draw its focus ring: it has the focus and the window's focus last
// moved by keyboard (Tab), as the platform styles do. A window that only gave its first control
// the focus when it opened shows no ring.
inline bool showsFocusRing(const QWidget *widget)
{
    return widget->hasFocus() && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}
