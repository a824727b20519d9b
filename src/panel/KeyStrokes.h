#pragma once

#include <QHash>
#include <QObject>

class QKeyEvent;

// Return, Enter and Space press a control once per keystroke, however long the key is held and
// however the desktop sends its repeats. Qt flags the repeats of a held key as auto-repeated
// when it can tell; on X11 the server sends each repeat as a release and a press with one
// timestamp, and Qt, reading ahead for that press while the program is busy, may not find it yet:
// then both come unflagged, and a focused "+1" would score again and again, a question that
// opens under the held key would be answered. A keyboard with detectable auto-repeat sends
// presses alone, unflagged too.
//
// One filter on the application reads these keys as the program's windows receive them from the
// desktop, whichever window has the focus: a press of a key that is already down, flagged or not,
// or that comes with the very timestamp of the key's last release, goes on with the keystroke and
// reaches no control. Space keeps repeating in a text field, where it types.
class KeyStrokes final : public QObject
{
    Q_OBJECT

public:
    // Installs the one filter on the application; further calls do nothing.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit KeyStrokes(QObject *parent);

    struct KeyState
    {
        bool down = false;
        // Desktop timestamps (milliseconds) of the last press and the last release; 0 when the
        // events carry none.
        quint64 pressedAt = 0;
        quint64 releasedAt = 0;
    };

    bool continuesKeystroke(const QKeyEvent &press, const KeyState &state) const;

    QHash<int, KeyState> m_keys;
};
