#pragma once

#include "X11TestClient.h"

#include <QByteArray>
#include <QByteArrayList>

#include <xcb/xcb.h>

#include <csignal>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace velmora::test {

// A real desktop window manager on the test's X server: openbox, which keeps a program that is
// not in use from taking the keyboard (focus-stealing prevention), hands the keyboard back to the
// window used before when the one that has it goes, and gives it on a click.
class Openbox final
{
public:
    // On the test's display; with `screen`, on that X screen of it alone, as a desktop looks
    // after the screen it runs on (a projector on an X screen of its own may have none).
    explicit Openbox(std::optional<int> screen = std::nullopt)
    {
        QByteArrayList variables;
        if (screen) {
            m_display = qgetenv("DISPLAY") + '.' + QByteArray::number(*screen);
            variables.append(QByteArray("DISPLAY=") + m_display);
        }
        for (char **variable = environ; *variable; ++variable) {
            if (!screen || qstrncmp(*variable, "DISPLAY=", 8) != 0)
                variables.append(*variable);
        }
        std::vector<char *> environment;
        for (QByteArray &variable : variables)
            environment.push_back(variable.data());
        environment.push_back(nullptr);
        char program[] = "openbox";
        char noSession[] = "--sm-disable";
        char *arguments[] = {program, noSession, nullptr};
        if (posix_spawnp(&m_pid, program, nullptr, nullptr, arguments, environment.data()) != 0)
            m_pid = -1;
        // Running once it names itself on its screen's root window (_NET_SUPPORTING_WM_CHECK).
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
        int screen = 0;
        xcb_connection_t *connection
            = xcb_connect(m_display.isEmpty() ? nullptr : m_display.constData(), &screen);
        xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (; roots.rem && screen > 0; --screen)
            xcb_screen_next(&roots);
        const char name[] = "_NET_SUPPORTING_WM_CHECK";
        Reply<xcb_intern_atom_reply_t> atom {xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr)};
        bool named = false;
        if (atom && roots.rem) {
            Reply<xcb_get_property_reply_t> property {xcb_get_property_reply(
                connection,
                xcb_get_property(connection, 0, roots.data->root, atom->atom, XCB_ATOM_WINDOW, 0,
                                 1),
                nullptr)};
            named = property && xcb_get_property_value_length(property.get()) == 4;
        }
        xcb_disconnect(connection);
        return named;
    }

private:
    // Empty for the test's display as it is.
    QByteArray m_display;
    pid_t m_pid = -1;
};

} // namespace velmora::test
