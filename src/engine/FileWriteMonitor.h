#pragma once

#include "engine/AtomicFile.h"

#include <QObject>

// Announces the outcome of every write made through AtomicFile, whichever store made it, so
// that one place (the control panel's flow) can warn the operator about a file that could not
// be stored and clear the warning once it is stored again. The signals are emitted on the
// thread that wrote; receivers on another thread get them queued.
class FileWriteMonitor final : public QObject
{
    Q_OBJECT

public:
    static FileWriteMonitor &instance();

Q_SIGNALS:
    void writeFailed(const FileWriteError &error);
    void writeSucceeded(const QString &path);

private:
    FileWriteMonitor() = default;
};
