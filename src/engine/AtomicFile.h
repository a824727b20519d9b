#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

#include <functional>
#include <optional>

class QIODevice;

// A file that could not be written: which one, and the system's reason for it ("No space left
// on device").
struct FileWriteError
{
    QString path;
    QString reason;
    // The system's error number (errno) behind `reason`, so a view can word the common causes
    // in the program's language; 0 when the system gave none (the content could not be made).
    int systemError = 0;

    bool operator==(const FileWriteError &) const = default;
};

// Replaces a file as a whole or not at all; every file the program writes goes through here.
//
// The new content goes to a fresh temporary file beside the target, unbuffered, so a full disk
// or a failing device shows at the write that hits it. The helper checks every write, syncs the
// temporary file's data to the disk, closes it, and only then renames it over the target, so
// after a crash or a power cut the target holds the old or the new content, never a part. (The
// folder is not synced: a power cut right after the rename may bring back the previous version,
// which is whole; the next sync commits the rename with it.) On any failure on the way the
// temporary file is removed and the target keeps its old content, and the failure comes back
// with the system's reason. A target that is a symbolic link is replaced where the link
// points. A missing folder is a failure: callers create their folders first.
//
// Each outcome is also announced through FileWriteMonitor, so the panel can warn the operator
// whichever store failed. Safe to call from any thread; the system calls can be replaced for
// the whole process, for tests only.
class AtomicFile final
{
public:
    AtomicFile() = delete;

    // Produces the content into `device` (open for writing, unbuffered and sequential). False
    // when the content could not be produced; the write is then cancelled. A write that the
    // device refuses is caught by the helper whatever the writer returns, so a writer that
    // ignores the results of QIODevice::write (QPdfWriter, QImageWriter) is still safe.
    using Writer = std::function<bool(QIODevice &device)>;

    // Nothing on success, else the failure. The target is never left half written.
    static std::optional<FileWriteError> write(const QString &path, const QByteArray &bytes);
    static std::optional<FileWriteError> write(const QString &path, const Writer &writer);

    // The reason given when a writer reports that it could not produce the content.
    static QString contentFailureReason();

    // Whether `fileName` (a name, not a path) has the form of the helper's temporary files:
    // ".<target name>.<random letters and digits>.tmp".
    static bool isTemporaryFileName(const QString &fileName);

    // Removes from `folder` (not its subfolders) the temporary files that writes of an earlier
    // run left behind when they were cut short (a crash, a power cut, a kill): regular files
    // whose name has the temporary form, except those of writes still under way in this process.
    // Anything else in the folder stays. Returns the paths removed.
    static QStringList removeStaleTemporaryFiles(const QString &folder);

    // The system calls the helper makes, with their POSIX meaning (a failure returns -1 and
    // sets errno). Tests replace them to make one of them fail as a full disk, a failing sync,
    // a refused rename or a short write would.
    class SystemCalls
    {
    public:
        virtual ~SystemCalls();
        virtual int open(const char *path, int flags, mode_t mode);
        virtual ssize_t write(int descriptor, const void *data, size_t size);
        virtual int fdatasync(int descriptor);
        virtual int close(int descriptor);
        virtual int rename(const char *from, const char *to);
        virtual int unlink(const char *path);
    };

    // Makes every later write use `calls` (nullptr: the plain system calls again) and returns
    // the ones used before. For tests; the calls must outlive their use.
    static SystemCalls *setSystemCalls(SystemCalls *calls);
    // The calls in use, for the helpers that move the same files (KeptAsideFiles).
    static SystemCalls &systemCalls();
};
