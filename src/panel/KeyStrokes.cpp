#include "panel/KeyStrokes.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

// A press this long after the last one of a key that seems down is a new keystroke: its release
// went to another program. Repeats follow each other far faster, and the first one comes within
// the desktop's repeat delay, which is under a second.
constexpr quint64 missedReleaseAfterMs = 2000;

// Releases kept per key code until a press of it is handed on.
constexpr qsizetype maxServerReleases = 32;

bool pressesControls(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

// Keys that the desktop does not repeat and that are held with others.
bool isModifier(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}

// Space held in a text field types spaces; those repeats are the field's.
bool typesText(int key)
{
    const QWidget *focus = QApplication::focusWidget();
    return key == Qt::Key_Space && focus && focus->testAttribute(Qt::WA_InputMethodEnabled);
}

} // namespace

KeyStrokes::KeyStrokes(QObject *parent)
    : QObject(parent)
    , m_keysUpWatch(new QTimer(this))
{
    // Far below a keystroke's length, far above the X server's answer time.
    m_keysUpWatch->setInterval(40);
    connect(m_keysUpWatch, &QTimer::timeout, this, &KeyStrokes::endKeystrokesOfKeysUp);
}

void KeyStrokes::endKeystrokesOfKeysUp()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    bool anyDown = false;
    if (connection) {
        const std::unique_ptr<xcb_query_keymap_reply_t, decltype(&std::free)> keymap {
            xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr),
            &std::free};
        for (KeyState &state : m_keys) {
            if (!state.down || state.scanCode == 0 || state.scanCode > 255)
                continue;
            // A held key stays down in the server's keymap through its repeats.
            if (keymap && !(keymap->keys[state.scanCode / 8] & (1u << (state.scanCode % 8)))) {
                state.down = false;
                state.releasedAt = 0;
            } else {
                anyDown = true;
            }
        }
    }
    if (!anyDown)
        m_keysUpWatch->stop();
}

void KeyStrokes::install()
{
    static QPointer<KeyStrokes> installed;
    if (installed || !qApp)
        return;
    installed = new KeyStrokes(qApp);
    qApp->installEventFilter(installed);
    qApp->installNativeEventFilter(installed);
}

bool KeyStrokes::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The high bit marks an event another client sent; a key that came up all the same.
    if ((event->response_type & 0x7f) == XCB_KEY_RELEASE) {
        const auto *release = static_cast<const xcb_key_release_event_t *>(message);
        QList<quint64> &times = m_serverReleases[release->detail];
        // A held key's repeats, read ahead of a busy program, are the most there can be.
        if (times.size() >= maxServerReleases)
            times.removeFirst();
        times.append(release->time);
    }
    return false;
}

std::optional<quint64> KeyStrokes::takeServerRelease(quint32 code, quint64 after, quint64 until)
{
    const auto found = m_serverReleases.find(code);
    if (found == m_serverReleases.end())
        return std::nullopt;
    std::optional<quint64> last;
    QList<quint64> &times = *found;
    while (!times.isEmpty() && times.first() <= until) {
        if (times.first() > after)
            last = times.first();
        times.removeFirst();
    }
    return last;
}

bool KeyStrokes::continuesKeystroke(const QKeyEvent &press, const KeyState &state) const
{
    if (press.isAutoRepeat())
        return true;
    const quint64 time = press.timestamp();
    if (state.down)
        return time == 0 || state.pressedAt == 0 || time - state.pressedAt < missedReleaseAfterMs;
    // The X server's repeat: a release and a press at one and the same moment.
    return time != 0 && time == state.releasedAt;
}

bool KeyStrokes::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Read once per key event, as the desktop hands it to a window; the widgets it then goes to
    // pass it through here again.
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !watched->isWindowType())
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<const QKeyEvent *>(event);
    // The desktop repeats only the key pressed last: once another key goes down, a key whose
    // release never reached us (it went to a window that closed under it, or was blocked) is no
    // longer repeating, and its next press is a new keystroke.
    if (type == QEvent::KeyPress && !key->isAutoRepeat() && !isModifier(key->key())) {
        for (auto it = m_keys.begin(); it != m_keys.end(); ++it) {
            if (it.key() != key->key())
                it->down = false;
        }
    }
    if (!pressesControls(key->key()))
        return QObject::eventFilter(watched, event);

    KeyState &state = m_keys[key->key()];
    if (type == QEvent::KeyRelease) {
        if (!key->isAutoRepeat()) {
            state.down = false;
            state.releasedAt = key->timestamp();
        }
        return QObject::eventFilter(watched, event);
    }
    // Came up since its last press, over a window that no longer takes keys: a repeat's release
    // shares its time with the press that follows it, which goes on with the keystroke.
    if (state.down && state.scanCode != 0 && state.pressedAt != 0 && key->timestamp() != 0) {
        if (const std::optional<quint64> released
            = takeServerRelease(state.scanCode, state.pressedAt, key->timestamp())) {
            state.down = false;
            state.releasedAt = *released;
        }
    }
    const bool continues = continuesKeystroke(*key, state);
    state.down = true;
    state.pressedAt = key->timestamp();
    state.scanCode = key->nativeScanCode();
    if (state.scanCode != 0 && QGuiApplication::platformName() == QLatin1String("xcb")
        && !m_keysUpWatch->isActive()) {
        m_keysUpWatch->start();
    }
    if (continues && !typesText(key->key()))
        return true;
    return QObject::eventFilter(watched, event);
}
