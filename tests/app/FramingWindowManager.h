#pragma once

#include <xcb/xcb.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace velmora::test {

// A window manager of the plainest kind for tests on a private X server: it frames every window
// it maps with a title bar of `titleBarHeight` pixels (announced through _NET_FRAME_EXTENTS, as
// the desktop's managers do, without drawing or reparenting) and passes every size request
// through. Like a busy manager it takes `mapDelay` to answer a request to map a window, so a
// program that sizes its window before the frame is known shows it.
//
// It gives the keyboard to a window a program asks to activate (_NET_ACTIVE_WINDOW). Asked to
// (setManagesFocus), it also hands it out as the desktops' managers do: to a window as it maps it
// (unless the window asks not to be activated: a user time of 0), and, when the window with the
// keyboard goes, to the one that had it before.
//
// It runs on a thread of its own with its own connection, and must start before the program's
// own connection (Qt reads what the manager supports when it connects).
class FramingWindowManager final
{
public:
    FramingWindowManager(int titleBarHeight, std::chrono::milliseconds mapDelay)
        : m_titleBarHeight(titleBarHeight)
        , m_mapDelay(mapDelay)
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        m_frameExtents = atom("_NET_FRAME_EXTENTS");
        const xcb_atom_t supported = atom("_NET_SUPPORTED");
        const xcb_atom_t check = atom("_NET_SUPPORTING_WM_CHECK");
        const xcb_atom_t name = atom("_NET_WM_NAME");
        const xcb_atom_t utf8 = atom("UTF8_STRING");

        const uint32_t redirect
            = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> refused {
            xcb_request_check(m_connection,
                              xcb_change_window_attributes_checked(m_connection, m_root,
                                                                   XCB_CW_EVENT_MASK, &redirect)),
            &std::free};
        if (refused)
            return;

        const xcb_window_t checkWindow = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, checkWindow, m_root, -10, -10, 1, 1,
                          0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        for (const xcb_window_t window : {m_root, checkWindow})
            xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, check, XCB_ATOM_WINDOW,
                                32, 1, &checkWindow);
        const char title[] = "framing-test-wm";
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, checkWindow, name, utf8, 8,
                            std::strlen(title), title);
        m_activeWindow = atom("_NET_ACTIVE_WINDOW");
        m_userTime = atom("_NET_WM_USER_TIME");
        const xcb_atom_t announced[] = {m_frameExtents, check, name, m_activeWindow};
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_root, supported, XCB_ATOM_ATOM,
                            32, 4, announced);
        xcb_flush(m_connection);
        m_running = true;
        m_thread = std::thread([this] { run(); });
    }

    ~FramingWindowManager()
    {
        m_running = false;
        if (m_thread.joinable()) {
            // Wakes the loop: an event it waits for.
            xcb_connection_t *waker = xcb_connect(nullptr, nullptr);
            xcb_change_property(waker, XCB_PROP_MODE_REPLACE, m_root, XCB_ATOM_WM_NAME,
                                XCB_ATOM_STRING, 8, 4, "wake");
            xcb_flush(waker);
            m_thread.join();
            xcb_disconnect(waker);
        }
        if (m_connection)
            xcb_disconnect(m_connection);
    }

    bool isRunning() const { return m_running; }
    void setManagesFocus(bool manages) { m_managesFocus = manages; }

private:
    xcb_atom_t atom(const char *name)
    {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply {
            xcb_intern_atom_reply(
                m_connection, xcb_intern_atom(m_connection, 0, std::strlen(name), name), nullptr),
            &std::free};
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    void run()
    {
        // Root property changes too, so the destructor can wake the loop.
        const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT
            | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &events);
        xcb_flush(m_connection);
        while (m_running) {
            std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event {
                xcb_wait_for_event(m_connection), &std::free};
            if (!event)
                return;
            switch (event->response_type & 0x7f) {
            case XCB_MAP_REQUEST: {
                const auto *request = reinterpret_cast<xcb_map_request_event_t *>(event.get());
                std::this_thread::sleep_for(m_mapDelay);
                const uint32_t extents[] = {0, 0, uint32_t(m_titleBarHeight), 0};
                xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, request->window,
                                    m_frameExtents, XCB_ATOM_CARDINAL, 32, 4, extents);
                xcb_map_window(m_connection, request->window);
                if (m_managesFocus && wantsActivation(request->window))
                    focus(request->window);
                break;
            }
            case XCB_CLIENT_MESSAGE: {
                const auto *message = reinterpret_cast<xcb_client_message_event_t *>(event.get());
                // Announced, so always answered: a program asking for a window gets it.
                if (message->type == m_activeWindow)
                    focus(message->window);
                break;
            }
            case XCB_UNMAP_NOTIFY: {
                const auto *unmap = reinterpret_cast<xcb_unmap_notify_event_t *>(event.get());
                if (!m_managesFocus)
                    break;
                std::erase(m_focusHistory, unmap->window);
                if (!m_focusHistory.empty()) {
                    std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> reply {
                        xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection),
                                                  nullptr),
                        &std::free};
                    // The keyboard went with the window: the one that had it before takes it.
                    if (reply
                        && (reply->focus == m_root || reply->focus == XCB_NONE
                            || reply->focus == XCB_INPUT_FOCUS_POINTER_ROOT))
                        focus(m_focusHistory.back());
                }
                break;
            }
            case XCB_CONFIGURE_REQUEST: {
                const auto *request
                    = reinterpret_cast<xcb_configure_request_event_t *>(event.get());
                uint32_t values[7];
                int count = 0;
                const uint16_t mask = request->value_mask
                    & (XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                       | XCB_CONFIG_WINDOW_HEIGHT | XCB_CONFIG_WINDOW_BORDER_WIDTH);
                if (mask & XCB_CONFIG_WINDOW_X)
                    values[count++] = uint32_t(request->x);
                if (mask & XCB_CONFIG_WINDOW_Y)
                    values[count++] = uint32_t(request->y);
                if (mask & XCB_CONFIG_WINDOW_WIDTH)
                    values[count++] = request->width;
                if (mask & XCB_CONFIG_WINDOW_HEIGHT)
                    values[count++] = request->height;
                if (mask & XCB_CONFIG_WINDOW_BORDER_WIDTH)
                    values[count++] = request->border_width;
                xcb_configure_window(m_connection, request->window, mask, values);
                break;
            }
            default:
                break;
            }
            xcb_flush(m_connection);
        }
    }

    bool wantsActivation(xcb_window_t window)
    {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply {
            xcb_get_property_reply(
                m_connection,
                xcb_get_property(m_connection, 0, window, m_userTime, XCB_ATOM_CARDINAL, 0, 1),
                nullptr),
            &std::free};
        if (!reply || xcb_get_property_value_length(reply.get()) < 4)
            return true;
        return *static_cast<const uint32_t *>(xcb_get_property_value(reply.get())) != 0;
    }

    void focus(xcb_window_t window)
    {
        xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
        const uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(m_connection, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        std::erase(m_focusHistory, window);
        m_focusHistory.push_back(window);
    }

    int m_titleBarHeight;
    std::chrono::milliseconds m_mapDelay;
    std::atomic<bool> m_managesFocus = false;
    std::vector<xcb_window_t> m_focusHistory;
    xcb_atom_t m_activeWindow = XCB_ATOM_NONE;
    xcb_atom_t m_userTime = XCB_ATOM_NONE;
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_frameExtents = XCB_ATOM_NONE;
    std::atomic<bool> m_running = false;
    std::thread m_thread;
};

} // namespace velmora::test
