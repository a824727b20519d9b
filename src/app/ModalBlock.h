#pragma once

class QWidget;

// Whether a modal window stands over the window of `widget` now, so that it takes no input: a
// window-modal one whose parent chain leads to it (a sheet, or a sheet over a sheet), or an
// application-modal one that is not its own. Qt tells a window as it becomes blocked or free
// (QEvent::WindowBlocked, QEvent::WindowUnblocked), but one sheet closing and the next opening
// inside that notice bring the two events out of order; this reads the windows as they stand.
bool isBlockedByModal(const QWidget *widget);
