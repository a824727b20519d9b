#pragma once

#include <QKeyCombination>
#include <QObject>

#include <optional>

class QAction;
class QKeyEvent;
class QKeySequence;
class QMenuBar;

// The key equivalents of the menu bar's items, from whichever window of the program is in front:
// the main window, the scoreboard window, a sheet or a question over the main window, a pop-up
// menu, the shortcuts window. A window-modal sheet blocks the main window, and with it Qt's own
// shortcuts of the menu bar's items; so one filter on the application offers every key press to
// the items before Qt looks for a shortcut. Nothing is added to the other windows: a window's
// actions are what a pop-up menu lists, and the items belong to the menu bar alone.
//
// The items' keys win over a focused control's own use of them, as a menu's key equivalents do:
// Ctrl+K opens "Conexiones y OBS" also from a text field, where Qt would otherwise delete to the
// end of the line. A disabled item does nothing and leaves its key to the focused control. No
// other key is touched.
class MenuKeys final : public QObject
{
    Q_OBJECT

public:
    explicit MenuKeys(QMenuBar *menuBar);
    ~MenuKeys() override;

    // The item of the menu bar whose key equivalent this key press is, or none.
    QAction *itemFor(const QKeyEvent &event) const;

    // Whether a key press is that key equivalent. A punctuation key counts by the character it
    // types, with or without the Shift its layout needs for it: "/" is Shift+7 on a Spanish or
    // German keyboard and Shift+: on a French one, and Ctrl with that key is Ctrl+/. A letter
    // needs exactly the modifiers of the equivalent. Keypad and layout group modifiers don't
    // count.
    static bool matches(QKeyCombination pressed, const QKeySequence &keys);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool offer(QKeyEvent *event);

    QMenuBar *m_menuBar;
    // The key press whose item was run: the focused control never gets it.
    std::optional<QKeyCombination> m_pressToSwallow;
};
