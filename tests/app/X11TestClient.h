#pragma once

#include <QList>
#include <QProcess>
#include <QSet>
#include <QString>
#include <QStringList>

#include <xcb/xcb.h>
// The XKB protocol header names a member `explicit`, a C++ keyword.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <cstdlib>
#include <memory>

namespace velmora::test {

struct FreeDeleter
{
    void operator()(void *pointer) const { std::free(pointer); }
};

template<typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

// The window that has the keyboard focus on the display, as the X server tells anyone who asks.
inline xcb_window_t inputFocus()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    Reply<xcb_get_input_focus_reply_t> reply {
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr)};
    const xcb_window_t focus = reply ? reply->focus : xcb_window_t(XCB_NONE);
    xcb_disconnect(connection);
    return focus;
}

// Another program on the same display: it owns the window that has the keyboard focus and can
// hold key combinations of its own.
class X11TestClient final
{
public:
    X11TestClient()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        const xcb_setup_t *setup = xcb_get_setup(m_connection);
        m_root = xcb_setup_roots_iterator(setup).data->root;
        m_window = xcb_generate_id(m_connection);
        const uint32_t events = XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, m_root, 0, 0, 300, 200, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &events);
        xcb_map_window(m_connection, m_window);
        xcb_flush(m_connection);
        while (Reply<xcb_generic_event_t> event {xcb_wait_for_event(m_connection)}) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
                break;
        }
        takeFocus();
    }

    ~X11TestClient() { xcb_disconnect(m_connection); }

    bool isConnected() const { return !xcb_connection_has_error(m_connection); }
    xcb_window_t window() const { return m_window; }

    void takeFocus()
    {
        xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, m_window, XCB_CURRENT_TIME);
        roundTrip();
    }

    // Holds Shift+Control+Alt with the key at this keycode; false when the server refuses.
    bool grab(uint8_t keycode)
    {
        const uint16_t modifiers = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1;
        const xcb_void_cookie_t cookie = xcb_grab_key_checked(
            m_connection, 0, m_root, modifiers, keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        Reply<xcb_generic_error_t> error {xcb_request_check(m_connection, cookie)};
        return !error;
    }

    // Asks the desktop to bring `window` (this program's own when none is given) to the front
    // with the keyboard, as a task switcher does for Alt+Tab (_NET_ACTIVE_WINDOW from a pager).
    void askToActivate(xcb_window_t window = XCB_NONE)
    {
        const char name[] = "_NET_ACTIVE_WINDOW";
        Reply<xcb_intern_atom_reply_t> atom {xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, sizeof name - 1, name), nullptr)};
        if (!atom)
            return;
        xcb_client_message_event_t message {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window == XCB_NONE ? m_window : window;
        message.type = atom->atom;
        message.data.data32[0] = 2; // a pager or task switcher asks
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_connection, 0, m_root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&message));
        roundTrip();
    }

    // Switches the keyboard to another of its layouts, as the desktop's layout switcher does.
    void lockLayout(uint8_t group)
    {
        Reply<xcb_xkb_use_extension_reply_t> use {xcb_xkb_use_extension_reply(
            m_connection, xcb_xkb_use_extension(m_connection, 1, 0), nullptr)};
        xcb_xkb_latch_lock_state(m_connection, XCB_XKB_ID_USE_CORE_KBD, 0, 0, 1, group, 0, 0, 0);
        roundTrip();
    }

    void ungrabAll()
    {
        xcb_ungrab_key(m_connection, XCB_GRAB_ANY, m_root, XCB_MOD_MASK_ANY);
        roundTrip();
    }

    // The keycodes of the keys other than modifiers that reached the window since the last call.
    QList<uint8_t> takeKeyPresses()
    {
        roundTrip();
        QSet<uint8_t> modifierKeys;
        Reply<xcb_get_modifier_mapping_reply_t> mapping {xcb_get_modifier_mapping_reply(
            m_connection, xcb_get_modifier_mapping(m_connection), nullptr)};
        const xcb_keycode_t *codes = xcb_get_modifier_mapping_keycodes(mapping.get());
        for (int i = 0; i < xcb_get_modifier_mapping_keycodes_length(mapping.get()); ++i)
            modifierKeys.insert(codes[i]);
        QList<uint8_t> presses;
        while (Reply<xcb_generic_event_t> event {xcb_poll_for_event(m_connection)}) {
            if ((event->response_type & 0x7f) != XCB_KEY_PRESS)
                continue;
            const auto *press = reinterpret_cast<const xcb_key_press_event_t *>(event.get());
            if (!modifierKeys.contains(press->detail))
                presses.append(press->detail);
        }
        return presses;
    }

private:
    void roundTrip()
    {
        Reply<xcb_get_input_focus_reply_t> reply {
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr)};
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_window_t m_window = 0;
};

// Runs a tool to its end; true when it exited with 0.
inline bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

// Sends keys through the X server's test extension, as if typed on the keyboard.
inline bool type(const QString &keys)
{
    return run(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
}

} // namespace velmora::test
