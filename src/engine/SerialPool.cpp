#include "engine/SerialPool.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

QThreadPool *makeSerialPool()
{
    auto *pool = new QThreadPool(QCoreApplication::instance());
    pool->setMaxThreadCount(1);
    return pool;
}

void lowerWorkerPriority()
{
    // Asked again on every task: the check is one system call, and it needs no thread-local
    // flag (a lone one-byte thread-local variable leaves some linkers' executables unloadable).
    // The application read once: a task still running as the program ends may see it go
    // between two reads.
    const QCoreApplication *app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread())
        return;
#ifdef Q_OS_LINUX
    // A nice value applies to one thread on Linux. 10 leaves such a thread about a tenth of a
    // core that the GUI thread also wants, and all of an idle one.
    const auto thread = id_t(::syscall(SYS_gettid));
    const int current = ::getpriority(PRIO_PROCESS, thread);
    if (current < 10)
        ::setpriority(PRIO_PROCESS, thread, 10);
#else
    QThread::currentThread()->setPriority(QThread::LowPriority);
#endif
}
