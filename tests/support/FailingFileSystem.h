#pragma once

#include "engine/AtomicFile.h"

#include <QMetaType>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>

namespace velmora::test {

// One way a disk lets a write down.
enum class FileFault {
    // The temporary file cannot be made (a read-only or full folder).
    Create,
    // The disk fills up in the middle: part of the bytes go, the next write fails.
    ShortWrite,
    // Nothing can be written at all.
    Write,
    // The data cannot be flushed to the disk.
    Sync,
    // Closing reports a write the device lost.
    Close,
    // The finished file cannot be put in place.
    Rename,
    // Not a failure: every write takes only a few bytes, and the writer must go on with the rest.
    PartialWrites,
};

// While alive, AtomicFile's system calls fail as `fault` says, for every file written. Made and
// destroyed on the test's thread.
class FailingFileSystem final : public AtomicFile::SystemCalls
{
public:
    explicit FailingFileSystem(FileFault fault)
        : m_fault(fault)
        , m_previous(AtomicFile::setSystemCalls(this))
    { }

    ~FailingFileSystem() override { AtomicFile::setSystemCalls(m_previous); }

    FailingFileSystem(const FailingFileSystem &) = delete;
    FailingFileSystem &operator=(const FailingFileSystem &) = delete;

    // The reason the helper must report for this fault.
    QString expectedReason() const { return qt_error_string(errorOf(m_fault)); }

    int open(const char *path, int flags, mode_t mode) override
    {
        if (flags & O_CREAT) {
            if (m_fault == FileFault::Create)
                return fail(EACCES);
            m_shortWriteDone = false;
            m_closedOnce = false;
        }
        return SystemCalls::open(path, flags, mode);
    }

    ssize_t write(int descriptor, const void *data, size_t size) override
    {
        if (m_fault == FileFault::Write)
            return fail(ENOSPC);
        if (m_fault == FileFault::ShortWrite) {
            if (m_shortWriteDone)
                return fail(ENOSPC);
            m_shortWriteDone = true;
            return SystemCalls::write(descriptor, data, std::max<size_t>(size / 2, 1));
        }
        if (m_fault == FileFault::PartialWrites)
            return SystemCalls::write(descriptor, data, std::min<size_t>(size, 7));
        return SystemCalls::write(descriptor, data, size);
    }

    int fdatasync(int descriptor) override
    {
        if (m_fault == FileFault::Sync)
            return fail(EIO);
        return SystemCalls::fdatasync(descriptor);
    }

    int close(int descriptor) override
    {
        const int result = SystemCalls::close(descriptor);
        if (m_fault == FileFault::Close && result == 0 && !m_closedOnce) {
            m_closedOnce = true;
            return fail(EIO);
        }
        return result;
    }

    int rename(const char *from, const char *to) override
    {
        if (m_fault == FileFault::Rename)
            return fail(EXDEV);
        return SystemCalls::rename(from, to);
    }

    static int errorOf(FileFault fault)
    {
        switch (fault) {
        case FileFault::Create:
            return EACCES;
        case FileFault::ShortWrite:
        case FileFault::Write:
            return ENOSPC;
        case FileFault::Sync:
        case FileFault::Close:
            return EIO;
        case FileFault::Rename:
            return EXDEV;
        case FileFault::PartialWrites:
            return 0;
        }
        return 0;
    }

private:
    static int fail(int error)
    {
        errno = error;
        return -1;
    }

    FileFault m_fault;
    AtomicFile::SystemCalls *m_previous;
    bool m_shortWriteDone = false;
    bool m_closedOnce = false;
};

// While alive, AtomicFile writes everything as usual but skips the sync to the disk, which
// takes milliseconds on a loaded machine. For tests that play many commands and test no
// durability; the syncs themselves are tested with FailingFileSystem and a real full disk.
class UnsyncedDisk final : public AtomicFile::SystemCalls
{
public:
    UnsyncedDisk()
        : m_previous(AtomicFile::setSystemCalls(this))
    { }
    ~UnsyncedDisk() override { AtomicFile::setSystemCalls(m_previous); }

    UnsyncedDisk(const UnsyncedDisk &) = delete;
    UnsyncedDisk &operator=(const UnsyncedDisk &) = delete;

    int fdatasync(int) override { return 0; }

private:
    AtomicFile::SystemCalls *m_previous;
};

} // namespace velmora::test

Q_DECLARE_METATYPE(velmora::test::FileFault)
