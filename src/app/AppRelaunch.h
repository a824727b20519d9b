#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Restarting the program after a change of language. The new run starts only once this one has
// closed its windows and let go of its keys, so the two never hold them at the same time.

// Ends the run the way every quit does (quitApp) and marks the program to be started again.
void relaunchApp();
bool relaunchRequested();
void cancelRelaunch();

// Starts the program again as a separate process with the same arguments, no shell in between.
// The entry point calls it once everything of this run is closed; it does nothing unless a
// relaunch was asked for. False when the new process could not be started.
bool startRelaunchedProgram(const QString &program, const QStringList &arguments);

// Replaces the way the new process is started (tests); an empty one restores the real one.
using ProgramStarter = std::function<bool(const QString &program, const QStringList &arguments)>;
void setProgramStarter(ProgramStarter starter);
