#include "app/MenuKeys.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

// A printable key other than a letter: its character may need Shift on one layout and not on
// another.
bool isPunctuation(Qt::Key key)
{
    const bool printable = key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde;
    const bool letter = key >= Qt::Key_A && key <= Qt::Key_Z;
    return printable && !letter;
}

QAction *findItem(const QList<QAction *> &actions, const QKeyEvent &event)
{
    for (QAction *action : actions) {
        if (QMenu *submenu = action->menu()) {
            if (QAction *found = findItem(submenu->actions(), event))
                return found;
            continue;
        }
        for (const QKeySequence &keys : action->shortcuts()) {
            if (MenuKeys::matches(event.keyCombination(), keys))
                return action;
        }
    }
    return nullptr;
}

} // namespace

MenuKeys::MenuKeys(QMenuBar *menuBar)
    : QObject(menuBar)
    , m_menuBar(menuBar)
{
    QCoreApplication::instance()->installEventFilter(this);
}

MenuKeys::~MenuKeys()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool MenuKeys::matches(QKeyCombination pressed, const QKeySequence &keys)
{
    if (keys.count() != 1)
        return false;
    const QKeyCombination wanted = keys[0];
    if (pressed.key() != wanted.key())
        return false;
    const Qt::KeyboardModifiers modifiers
        = pressed.keyboardModifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    if (modifiers == wanted.keyboardModifiers())
        return true;
    return isPunctuation(wanted.key()) && !(wanted.keyboardModifiers() & Qt::ShiftModifier)
        && modifiers == (wanted.keyboardModifiers() | Qt::ShiftModifier);
}

QAction *MenuKeys::itemFor(const QKeyEvent &event) const
{
    return findItem(m_menuBar->actions(), event);
}

bool MenuKeys::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Before a key press is delivered, the program is asked whether the key is a shortcut:
        // its window first (which passes the question on to the focused control and its
        // parents), or the focused control itself when the key comes from a test. An item's key
        // is answered at the first of them.
        return offer(static_cast<QKeyEvent *>(event));
    case QEvent::KeyPress:
        if (m_pressToSwallow) {
            const bool ran = static_cast<QKeyEvent *>(event)->keyCombination() == *m_pressToSwallow;
            m_pressToSwallow.reset();
            if (ran)
                return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool MenuKeys::offer(QKeyEvent *event)
{
    m_pressToSwallow.reset();
    QAction *item = itemFor(*event);
    if (!item || !item->isEnabled())
        return false;
    // Taken as a shortcut: Qt looks no further, and the key press that follows goes nowhere.
    event->accept();
    m_pressToSwallow = event->keyCombination();
    if (item->autoRepeat() || !event->isAutoRepeat())
        item->trigger();
    return true;
}
