#pragma once

class QAbstractButton;
class QDialog;
class QWidget;

// The keyboard habits the program's windows share with the panel (the player database, the
// match sheet, the settings, the shields, the connections and their sheets).
namespace WindowKeyboard {

// Makes a window operable from the keys:
//   - the focused control shows the panel's focus ring (FocusRing), drawn over any control that
//     does not paint it itself (paintsOwnFocusRing); over a list or a table, around its current
//     row;
//   - Return and Enter press the focused button, whatever its kind, as the space bar does; the
//     window's default button takes them only while no button has the focus;
//   - Ctrl+W closes the window as its close button does (a window that asks before it closes
//     asks as well);
//   - Tab and Shift+Tab follow the reading order (followReadingOrder), and the window opens on
//     its first control in that order unless it chose one itself.
// Call it once the window's controls are built; a second call does nothing.
void install(QDialog *window);

// Return and Enter press the focused button among `root`'s controls, whatever its kind, as the
// space bar does: for the main window, which is no dialog and so has none of install()'s habits.
// A second call does nothing.
void pressFocusedButtonsOnReturn(QWidget *root);

// Tab and Shift+Tab in the order the window's layouts place its controls: from top to bottom and
// each row from left to right, the sidebar before the page. Called again after a part of the
// window was built anew.
void followReadingOrder(QWidget *window);

// When `sheet` closes while it has the keyboard, the keyboard goes back to the window under it
// and to the control that had it there when this was called (the one that opened the sheet), if
// that control can still take it. A sheet that closes behind another program, or with another
// sheet in front, moves nothing.
void returnFocusWhenClosed(QDialog *sheet);

// For a moment after `window` was asked to take the keyboard: once the desktop has given it the
// keyboard, it is Qt's active window too. A window hidden while it was active and given the
// keyboard again, or a window given the keyboard while Qt still counted a closed sheet as active,
// is the focus window without being the active one: keys would reach no control there.
void becomeActiveWhenFocused(QWidget *window);

// When Qt counts no visible window as focused while the window system has given `window` its
// keyboard (the word of it came before the word of a sheet that has closed since), `window`
// becomes Qt's active window, so keys reach its controls.
void becomeActiveIfItHasTheKeyboard(QWidget *window);

// Marks a checkable button as one option of a choice that its owner keeps exclusive (a segment
// of a picker): while chosen, Return on it goes on to the window's default, as on a chosen
// sidebar row.
void markExclusiveChoice(QAbstractButton *button);

} // namespace WindowKeyboard
