#pragma once

#include "app/ScreenMetrics.h"

#include <QMarginsF>
#include <QRectF>
#include <QSizeF>

#include <optional>

// What the main window's size is decided from. Lengths are in logical pixels.
struct WindowFitRequest
{
    // The visible area of the window's screen (without panels and docks).
    QRectF visibleFrame;
    // The window's frame now, decorations included.
    QRectF frame;
    // The frame's height above and below the area the panel rows are laid out in (title bar and
    // toolbar).
    double chromeHeight = 0;
    bool showControlPanel = false;
    // The measured height of the panel rows; 0 while none has been measured since the switch.
    double panelContentHeight = 0;
    bool force = false;
    bool showPreviews = false;
    bool quickMatch = false;
    bool isDoublesMatch = false;

    bool operator==(const WindowFitRequest &) const = default;
};

struct WindowFit
{
    // The sizes of the screen's preset, for the panel's layout.
    ScreenMetrics metrics;
    // The new frame: the same top-left corner, at most 920 wide and 96 % of the visible area.
    QRectF frame;

    bool operator==(const WindowFit &) const = default;
};

// The size the program gives the main window: the home screen's preset height, the measured
// panel plus the window's chrome, or (forced, with nothing measured) the mode's preset height.
// None while the panel shows, nothing is measured and the fit is not forced.
std::optional<WindowFit> computeWindowFit(const WindowFitRequest &request);

// What a window opened over the main window (a form, a list, the settings) is placed from.
// Lengths are in logical pixels.
struct SheetFitRequest
{
    // The visible area of the window's screen (without panels and docks).
    QRectF visibleFrame;
    // The window's frame now, decorations included.
    QRectF frame;
    // The decorations around the window's content (title bar and borders).
    QMarginsF decorations;
    // The window's own size, without the room it gives to a notice.
    QSizeF ownSize;
    // The least size its content can be laid out in, the notice's room included.
    QSizeF minimumSize;
    // The room a notice takes at the window's top (0: none).
    double noticeHeight = 0;

    bool operator==(const SheetFitRequest &) const = default;
};

// The frame that window gets: its own size, taller by the notice's room, inside the visible area.
// Where the screen lacks the room, the window is as large as the area allows and its content
// gives the rest (never less than its least size): a notice then takes its room inside the
// window. A frame that would reach past the area's bottom or right edge moves up or left, as far
// as the area's top or left edge.
QRectF fitSheetToScreen(const SheetFitRequest &request);
