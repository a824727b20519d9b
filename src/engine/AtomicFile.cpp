#include "engine/AtomicFile.h"

#include "engine/FileWriteMonitor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

AtomicFile::SystemCalls plainCalls;
std::atomic<AtomicFile::SystemCalls *> installedCalls {&plainCalls};

// The names of the temporary files of the writes under way in this process, held before the
// files are created and let go once they are renamed or removed, so that a sweep for leftovers
// never takes one of them. Names, not paths: a folder reached by another path (a link) is the
// same folder, and the random part keeps the names apart.
QMutex temporariesMutex;
QSet<QString> temporariesInUse;

// Holds a temporary name for the life of one write.
class TemporaryInUse final
{
public:
    TemporaryInUse() = default;
    ~TemporaryInUse() { release(); }
    TemporaryInUse(const TemporaryInUse &) = delete;
    TemporaryInUse &operator=(const TemporaryInUse &) = delete;

    void hold(const QString &name)
    {
        release();
        const QMutexLocker lock(&temporariesMutex);
        temporariesInUse.insert(name);
        m_name = name;
    }

    void release()
    {
        if (m_name.isEmpty())
            return;
        const QMutexLocker lock(&temporariesMutex);
        temporariesInUse.remove(m_name);
        m_name.clear();
    }

private:
    QString m_name;
};

QString systemReason(int error)
{
    return qt_error_string(error);
}

// The temporary file's descriptor as a write-only device. Every write goes to the system at
// once; the first failure sticks, so the helper sees it even when the writer does not look.
class DescriptorDevice final : public QIODevice
{
public:
    DescriptorDevice(int descriptor, AtomicFile::SystemCalls &calls)
        : m_descriptor(descriptor)
        , m_calls(calls)
    {
        QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }
    int failure() const { return m_failure; }

protected:
    qint64 readData(char *, qint64) override { return -1; }

    qint64 writeData(const char *data, qint64 size) override
    {
        if (m_failure != 0)
            return -1;
        qint64 written = 0;
        while (written < size) {
            const ssize_t result
                = m_calls.write(m_descriptor, data + written, size_t(size - written));
            if (result < 0 && errno == EINTR)
                continue;
            if (result <= 0) {
                // A regular file that takes nothing without an error cannot take more either.
                m_failure = result < 0 ? errno : EIO;
                setErrorString(systemReason(m_failure));
                return -1;
            }
            // A short write goes on with the rest; a full disk answers the next call.
            written += result;
        }
        return written;
    }

private:
    int m_descriptor;
    AtomicFile::SystemCalls &m_calls;
    int m_failure = 0;
};

// Where the bytes end up: the target itself, or where it points when it is a symbolic link.
QString resolvedTarget(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString target = info.symLinkTarget();
        if (!target.isEmpty())
            return target;
    }
    return info.absoluteFilePath();
}

// A fresh file beside the target, hidden and named so that a leftover of a killed program is
// recognisable: ".<name>.<random>.tmp".
int createTemporary(AtomicFile::SystemCalls &calls, const QString &target, QByteArray &name,
                    TemporaryInUse &inUse, int &error)
{
    const QFileInfo info(target);
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString candidate = info.absolutePath() + QStringLiteral("/.") + info.fileName()
            + QLatin1Char('.') + QString::number(QRandomGenerator::global()->generate(), 36)
            + QStringLiteral(".tmp");
        name = QFile::encodeName(candidate);
        inUse.hold(QFileInfo(candidate).fileName());
        const int descriptor
            = calls.open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0)
            return descriptor;
        error = errno;
        if (error != EEXIST && error != EINTR)
            return -1;
    }
    return -1;
}

// A file that is replaced keeps its permissions, as an edit in place would.
void keepPermissions(int descriptor, const QByteArray &target)
{
    struct stat status
    {
    };
    if (::stat(target.constData(), &status) == 0)
        ::fchmod(descriptor, status.st_mode & 07777);
}

std::optional<FileWriteError> replaceFile(const QString &path, const AtomicFile::Writer &writer)
{
    AtomicFile::SystemCalls &calls = *installedCalls.load();
    const QString target = resolvedTarget(path);
    // With the system's error number, or (none) for a writer that could not produce the content.
    const auto failure = [&path](std::optional<int> error) {
        return std::optional<FileWriteError>(
            FileWriteError {path, error ? systemReason(*error) : AtomicFile::contentFailureReason(),
                            error.value_or(0)});
    };

    QByteArray temporary;
    TemporaryInUse inUse;
    int error = 0;
    const int descriptor = createTemporary(calls, target, temporary, inUse, error);
    if (descriptor < 0)
        return failure(error);
    keepPermissions(descriptor, QFile::encodeName(target));

    const auto cancel = [&](std::optional<int> failedWith) {
        calls.unlink(temporary.constData());
        return failure(failedWith);
    };

    bool produced = false;
    int deviceFailure = 0;
    {
        DescriptorDevice device(descriptor, calls);
        produced = writer(device);
        deviceFailure = device.failure();
    }
    if (deviceFailure != 0 || !produced) {
        calls.close(descriptor);
        return cancel(deviceFailure != 0 ? std::optional(deviceFailure) : std::nullopt);
    }
    if (calls.fdatasync(descriptor) != 0) {
        const int syncError = errno;
        calls.close(descriptor);
        return cancel(syncError);
    }
    // A close can still report a write the device lost (network file systems do).
    if (calls.close(descriptor) != 0)
        return cancel(errno);
    if (calls.rename(temporary.constData(), QFile::encodeName(target).constData()) != 0)
        return cancel(errno);
    return std::nullopt;
}

} // namespace

AtomicFile::SystemCalls::~SystemCalls() = default;

int AtomicFile::SystemCalls::open(const char *path, int flags, mode_t mode)
{
    return ::open(path, flags, mode);
}

ssize_t AtomicFile::SystemCalls::write(int descriptor, const void *data, size_t size)
{
    return ::write(descriptor, data, size);
}

int AtomicFile::SystemCalls::fdatasync(int descriptor)
{
    return ::fdatasync(descriptor);
}

int AtomicFile::SystemCalls::close(int descriptor)
{
    return ::close(descriptor);
}

int AtomicFile::SystemCalls::rename(const char *from, const char *to)
{
    return ::rename(from, to);
}

int AtomicFile::SystemCalls::unlink(const char *path)
{
    return ::unlink(path);
}

AtomicFile::SystemCalls *AtomicFile::setSystemCalls(SystemCalls *calls)
{
    SystemCalls *previous = installedCalls.exchange(calls ? calls : &plainCalls);
    return previous == &plainCalls ? nullptr : previous;
}

AtomicFile::SystemCalls &AtomicFile::systemCalls()
{
    return *installedCalls.load();
}

QString AtomicFile::contentFailureReason()
{
    return QStringLiteral("the content could not be produced");
}

bool AtomicFile::isTemporaryFileName(const QString &fileName)
{
    // The random part is a 32-bit number in base 36: one to seven digits or lower-case letters.
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.[0-9a-z]{1,7}\\.tmp$"));
    return pattern.match(fileName).hasMatch();
}

QStringList AtomicFile::removeStaleTemporaryFiles(const QString &folder)
{
    QStringList removed;
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (!entry.isFile() || entry.isSymLink() || !isTemporaryFileName(entry.fileName()))
            continue;
        const QByteArray name = QFile::encodeName(entry.absoluteFilePath());
        const QMutexLocker lock(&temporariesMutex);
        if (temporariesInUse.contains(entry.fileName()))
            continue;
        if (::unlink(name.constData()) == 0)
            removed.append(entry.absoluteFilePath());
    }
    return removed;
}

std::optional<FileWriteError> AtomicFile::write(const QString &path, const QByteArray &bytes)
{
    return write(path, [&bytes](QIODevice &device) { return device.write(bytes) == bytes.size(); });
}

std::optional<FileWriteError> AtomicFile::write(const QString &path, const Writer &writer)
{
    std::optional<FileWriteError> error = replaceFile(path, writer);
    FileWriteMonitor &monitor = FileWriteMonitor::instance();
    if (error)
        Q_EMIT monitor.writeFailed(*error);
    else
        Q_EMIT monitor.writeSucceeded(path);
    return error;
}
