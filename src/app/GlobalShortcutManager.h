#pragma once

#include "app/CommandCenter.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// One key of the global shortcuts: its position (the virtual key code, named after the US
// layout), the letter a US keyboard shows on it, and what it posts.
struct GlobalShortcutKey
{
    int virtualKeyCode = 0;
    QString usLetter;
    CommandNotification notification = CommandNotification::AddPointLeft;
};

// The twelve keys that score with Shift+Control+Alt from any program: Q W E R T for the left
// side, A S D F G for the right, Z and X for both.
const QList<GlobalShortcutKey> &globalShortcutKeys();

// The label of a key in the keyboard layout in use now, upper-cased; the fallback when the
// layout can't be read or gives the key no visible text. Read afresh at every call.
QString keyDisplayCharacter(int virtualKeyCode, const QString &fallback);

// Lets the twelve keys, pressed with Shift, Control and Alt, score while another program is in
// front. It holds passive grabs of exactly those combinations on the X11 root window (also with
// the lock keys and Super held): the X server hands those key presses to us alone and the
// program in front never sees them. No other keystroke is read.
class GlobalShortcutManager final : public QObject
{
    Q_OBJECT

public:
    enum class Status {
        NotStarted,
        // No X11 display: the keys can't be taken; the menu still posts the same commands.
        Unavailable,
        // Every key is ours.
        Active,
        // Another program holds some of the combinations; the others work.
        PartlyHeldElsewhere,
        // Another program holds every combination.
        HeldElsewhere,
    };
    Q_ENUM(Status)

    explicit GlobalShortcutManager(QObject *parent = nullptr);
    ~GlobalShortcutManager() override;

    // Takes the keys. Calling it again lets go of them and tries afresh, for instance after the
    // program that held some of them has ended.
    void startEventTap();

    Status status() const { return m_status; }
    // The keys (virtual key codes) that another program holds.
    QList<int> refusedKeyCodes() const { return m_refused; }

    // The name a key posts, or the empty text for a key that has none.
    static QString shortcutName(int virtualKeyCode);
    // Posts one of the twelve names of the keys; any other text is ignored.
    static void postShortcut(const QString &name);

Q_SIGNALS:
    void statusChanged();

private:
    void grabKeys();
    void setStatus(Status status, QList<int> refused);

    Status m_status = Status::NotStarted;
    QList<int> m_refused;
    bool m_connected = false;
};
