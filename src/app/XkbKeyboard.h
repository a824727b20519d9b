#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <xcb/xcb.h>

#include <cstdint>

struct xkb_context;
struct xkb_keymap;
struct xkb_state;
class QSocketNotifier;

// The program's own connection to the X server's keyboard: the current layout, kept up to date
// from the server's XKB notifications, and passive grabs of single key combinations on the root
// window. It never asks for keystrokes beyond the combinations it grabs. One per process, on the
// main thread, owned by the application object; absent where the program does not run on an X11
// display. Keys are named by their XKB position names ("AD01" is the key where a US layout has
// Q), so a grab follows the physical key whatever the layout types on it.
class XkbKeyboard final : public QObject
{
    Q_OBJECT

public:
    // Null when no X11 display is in use (another windowing platform, no application object, or
    // a server that can't be reached or has no XKB).
    static XkbKeyboard *instance();

    ~XkbKeyboard() override;

    // What the key at that position types without modifiers in the layout in use now; empty when
    // the layout gives it no text.
    QString keyText(const QByteArray &keyName);

    // What the key types in the given keymap and layout without modifiers; empty when nothing.
    static QString keyText(xkb_keymap *keymap, const QByteArray &keyName, uint32_t layout);

    enum class GrabResult { Grabbed, Refused, NoSuchKey };

    // Grabs Shift+Control+Alt with the key, also with Caps Lock, Num Lock and Super held, so that
    // the lock keys don't switch the shortcut off. Refused when another program holds any of
    // these combinations; the key is then left wholly to that program.
    GrabResult grabShiftControlAlt(const QByteArray &keyName);
    void ungrabAll();

    // Reads what the server has sent so far (key presses and layout changes).
    void processEvents();
    // Waits until the server has handled everything asked of it so far, then reads its events.
    void sync();

Q_SIGNALS:
    // The keyboard's keys or layouts changed: keycodes may have moved, grabs must be redone.
    void keymapChanged();
    // A grabbed combination was pressed (each auto-repeat is one more press).
    void grabbedKeyPressed(const QByteArray &keyName);

private:
    struct Grab
    {
        QByteArray keyName;
        uint8_t keycode = 0;
        uint16_t modifiers = 0;
    };

    XkbKeyboard(xcb_connection_t *connection, uint32_t root, QObject *parent);
    bool setUp();
    void reloadKeymap();
    void findModifierMasks();
    void readEvents(bool fromSocket);
    void handleEvent(const xcb_generic_event_t *event);
    void handleKeyPress(uint8_t keycode, uint16_t state);

    xcb_connection_t *m_connection = nullptr;
    uint32_t m_root = 0;
    int32_t m_deviceId = -1;
    uint8_t m_xkbEventBase = 0;
    xkb_context *m_context = nullptr;
    xkb_keymap *m_keymap = nullptr;
    xkb_state *m_state = nullptr;
    QSocketNotifier *m_notifier = nullptr;
    uint16_t m_altMask = 0;
    uint16_t m_numLockMask = 0;
    uint16_t m_superMask = 0;
    QList<Grab> m_grabs;
    bool m_reading = false;
};
