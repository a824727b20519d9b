#pragma once

// Files that are no regular files, for the tests of picked and dropped files.
//
// PipeTrap: a named pipe (FIFO) where a test picks or drops a file. Opening it for reading waits
// until a writer comes, as a file on a stalled network share does: a program that opens it on its
// GUI thread stops answering. After `rescueAfter` a watchdog thread comes as the writer, and goes
// at once so that the reader sees the end of the file: a faulty program stalls for that long, not
// for ever, and wasOpened() tells that anything opened the pipe at all (a worker thread too).
//
//   PipeTrap pipe(dir.filePath(QStringLiteral("poster.png")));
//   QVERIFY(pipe.isMade());
//   ... pick it ...
//   QVERIFY(!pipe.wasOpened());
//
// OddFile: a pipe, a folder or a device under a file's name.
//
// StallWatch: how long the GUI thread stopped meanwhile.
//
// Watchdog: ends the run with a message when what it guards takes longer than its limit or grows
// the process by more than its share of memory (a device read to no end): a fault that would
// hang the run, or take the machine's memory, fails it at once instead.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMetaType>
#include <QString>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora::test {

class PipeTrap final
{
public:
    explicit PipeTrap(const QString &path,
                      std::chrono::milliseconds rescueAfter = std::chrono::seconds(3))
        : m_path(QFile::encodeName(path))
        , m_made(::mkfifo(m_path.constData(), 0600) == 0)
    {
        if (!m_made)
            return;
        m_watchdog = std::thread([this, rescueAfter] {
            const auto due = std::chrono::steady_clock::now() + rescueAfter;
            while (!m_stop) {
                if (std::chrono::steady_clock::now() >= due)
                    rescue();
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    }

    ~PipeTrap()
    {
        m_stop = true;
        if (m_watchdog.joinable())
            m_watchdog.join();
        // A reader still waiting is let go, so that no thread of the test stays blocked.
        rescue();
        if (m_made)
            ::unlink(m_path.constData());
    }

    PipeTrap(const PipeTrap &) = delete;
    PipeTrap &operator=(const PipeTrap &) = delete;

    bool isMade() const { return m_made; }
    bool wasOpened() const { return m_opened; }

private:
    // Opening the writing end without waiting succeeds only while a reader holds the pipe open
    // (or waits in its open()), which it then lets go.
    void rescue()
    {
        const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
        if (fd < 0)
            return;
        m_opened = true;
        ::close(fd);
    }

    const QByteArray m_path;
    const bool m_made;
    std::atomic<bool> m_stop {false};
    std::atomic<bool> m_opened {false};
    std::thread m_watchdog;
};

// A path that names no regular file: a pipe (a PipeTrap), a folder, or a device (a link to
// /dev/zero, which never ends).
class OddFile final
{
public:
    enum class Kind { Pipe, Folder, Device };

    OddFile(Kind kind, const QString &path)
    {
        switch (kind) {
        case Kind::Pipe:
            m_pipe = std::make_unique<PipeTrap>(path);
            m_made = m_pipe->isMade();
            break;
        case Kind::Folder:
            m_made = QDir().mkpath(path);
            break;
        case Kind::Device:
            m_made = QFile::link(QStringLiteral("/dev/zero"), path);
            break;
        }
    }

    bool isMade() const { return m_made; }
    // Whether anything opened the pipe; a folder or a device cannot tell.
    bool wasOpened() const { return m_pipe && m_pipe->wasOpened(); }

private:
    std::unique_ptr<PipeTrap> m_pipe;
    bool m_made = false;
};

// The longest time the GUI thread went without running a 10 ms timer since this was made: how
// long the windows and the server (which shares the thread) stopped answering.
class StallWatch final
{
public:
    StallWatch()
    {
        m_since.start();
        QObject::connect(&m_ticks, &QTimer::timeout, &m_ticks,
                         [this] { m_longest = std::max(m_longest, m_since.restart()); });
        m_ticks.start(10);
    }

    qint64 longestMs() const { return std::max(m_longest, m_since.elapsed()); }

private:
    QTimer m_ticks;
    QElapsedTimer m_since;
    qint64 m_longest = 0;
};

// Watches from a thread of its own while it lives. `what` says what was under way when it fires.
class Watchdog final
{
public:
    explicit Watchdog(QByteArray what, std::chrono::milliseconds limit = std::chrono::seconds(10),
                      qint64 growthBytes = qint64(512) * 1024 * 1024)
        : m_what(std::move(what))
    {
        const qint64 start = residentBytes();
        m_thread = std::thread([this, limit, growthBytes, start] {
            const auto due = std::chrono::steady_clock::now() + limit;
            while (!m_stop) {
                const qint64 grown = residentBytes() - start;
                const bool late = std::chrono::steady_clock::now() >= due;
                if (late || grown > growthBytes) {
                    std::fprintf(stderr, "Watchdog: %s %s\n", m_what.constData(),
                                 late ? "held the GUI thread past its time limit"
                                      : "kept growing the memory");
                    // Straight out: a crash handler would wait on the stalled thread.
                    std::_Exit(EXIT_FAILURE);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }

    ~Watchdog()
    {
        m_stop = true;
        m_thread.join();
    }

    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

private:
    static qint64 residentBytes()
    {
        QFile statm(QStringLiteral("/proc/self/statm"));
        if (!statm.open(QIODevice::ReadOnly))
            return 0;
        const QList<QByteArray> fields = statm.readAll().split(' ');
        return fields.value(1).toLongLong() * ::sysconf(_SC_PAGESIZE);
    }

    QByteArray m_what;
    std::atomic<bool> m_stop {false};
    std::thread m_thread;
};

} // namespace velmora::test

Q_DECLARE_METATYPE(velmora::test::OddFile::Kind)
