#pragma once

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QList>
#include <QObject>

#include <optional>

class QKeyEvent;
class QTimer;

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
//
// A key whose press opens a window over the one that has the keyboard (a question, a sheet, a
// pop-up's choice that asks first) comes up over the window the new one already blocks, until
// the desktop hands the keyboard on; Qt gives a blocked window no key events, so its release
// would never be read here, and the operator's next press, soon after, would read as the key
// held on. The filter therefore also reads the X server's word that a key came up, before Qt
// drops it. The release may even go to another program, when the desktop passes the keyboard
// through it for a moment as a window closes; so while such a key seems down, the filter also
// asks the X server now and then whether it still is.
class KeyStrokes final : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    // Installs the one filter on the application; further calls do nothing.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

    explicit KeyStrokes(QObject *parent);

    struct KeyState
    {
        bool down = false;
        // Desktop timestamps (milliseconds) of the last press and the last release; 0 when the
        // events carry none.
        quint64 pressedAt = 0;
        quint64 releasedAt = 0;
        // The window system's code of the key last pressed as this one (0 when it gives none).
        quint32 scanCode = 0;
    };

    // The time of the last release the X server reported for the key code `code` after `after` and
    // no later than `until`, if any; the releases up to `until` are forgotten.
    std::optional<quint64> takeServerRelease(quint32 code, quint64 after, quint64 until);
    bool continuesKeystroke(const QKeyEvent &press, const KeyState &state) const;
    // Asks the X server which keys are down and ends the keystrokes of those that are not.
    void endKeystrokesOfKeysUp();

    QHash<int, KeyState> m_keys;
    // The X server's times of the latest releases of each key code, oldest first, read as they
    // came, whichever window they went to. Qt hands the key events on after it has read all
    // that has come: a release here may follow a press not yet handed on.
    QHash<quint32, QList<quint64>> m_serverReleases;
    // Runs while a key seems down on an X server.
    QTimer *m_keysUpWatch = nullptr;
};
