/*
 * Keeps a process-wide flag that relaunchApp sets before it ends the event loop and
 * startRelaunchedProgram reads afterwards, handing the start to a replaceable function.
 */
#include "app/AppRelaunch.h"

#include "app/AppQuit.h"

#include <QProcess>

#include <utility>

namespace {

bool &requested()
{
    static bool flag = false;
    return flag;
}

bool startDetached(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}

ProgramStarter &starter()
{
    static ProgramStarter start = startDetached;
    return start;
}

} // namespace

void relaunchApp()
{
    requested() = true;
    quitApp();
}

bool relaunchRequested()
{
    return requested();
}

void cancelRelaunch()
{
    requested() = false;
}

bool startRelaunchedProgram(const QString &program, const QStringList &arguments)
{
    if (!requested())
        return false;
    // Cleared before the start, so a second call starts nothing, even when this one fails.
    requested() = false;
    return starter()(program, arguments);
}

void setProgramStarter(ProgramStarter start)
{
    starter() = start ? std::move(start) : ProgramStarter(startDetached);
}
