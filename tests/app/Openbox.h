#pragma once

#include "X11TestClient.h"

#include <xcb/xcb.h>

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace velmora::test {

// A real desktop window manager on the test's X server: openbox, which keeps a program that is
// not in use from taking the keyboard (focus-stealing prevention), hands the keyboard back to the
// window used before when the one that has it goes, and gives it on a click.
class Openbox final
{
public:
    Openbox()
    {
        char program[] = "openbox";
        char noSession[] = "--sm-disable";
        char *arguments[] = {program, noSession, nullptr};
        if (posix_spawnp(&m_pid, program, nullptr, nullptr, arguments, environ) != 0)
            m_pid = -1;
        // Running once it names itself on the root window (_NET_SUPPORTING_WM_CHECK).
        for (int tries = 0; m_pid > 0 && tries < 200 && !isRunning(); ++tries)
            usleep(50000);
    }

    ~Openbox()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }

    // Stops it for a while, as a busy desktop does: a window that asks to be shown waits until it
    // goes on.
    void pause()
    {
        if (m_pid > 0)
            kill(m_pid, SIGSTOP);
    }

    void goOn()
    {
        if (m_pid > 0)
            kill(m_pid, SIGCONT);
    }

    bool isRunning() const
    {
        if (m_pid <= 0 || waitpid(m_pid, nullptr, WNOHANG) != 0)
            return false;
        xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const char name[] = "_NET_SUPPORTING_WM_CHECK";
        Reply<xcb_intern_atom_reply_t> atom {xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr)};
        bool named = false;
        if (atom) {
            Reply<xcb_get_property_reply_t> property {xcb_get_property_reply(
                connection,
                xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr)};
            named = property && xcb_get_property_value_length(property.get()) == 4;
        }
        xcb_disconnect(connection);
        return named;
    }

private:
    pid_t m_pid = -1;
};

} // namespace velmora::test
