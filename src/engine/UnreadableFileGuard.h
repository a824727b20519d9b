#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// Keeps a store's file that exists but cannot be read from being written over by the store.
//
// A store starts without the content of a file it cannot read (settings that do not parse, a
// session from a damaged disk, a list edited by hand), and its next change would replace the
// file with only that change. The guard moves such a file aside under a dated name as soon as it
// is found, through KeptAsideFiles, which also lets the panel tell the operator where it went.
// Every store that reads a file at start and rewrites it later goes through one of these.
//
// Only a regular file is opened: a pipe would hold the start until a writer came, a device (a link
// to /dev/zero) never ends, a folder holds no store. Those, and a file too large for any store,
// are kept aside and told like an unreadable file, without being opened. An empty file holds
// nothing worth keeping and is simply read as missing; so is a link that leads nowhere, which
// stays (the store writes where it points). Main thread of the store only.
class UnreadableFileGuard final
{
public:
    // Far beyond what any store writes (a federation's whole player list is a few megabytes),
    // and small enough to read at start without a pause.
    static constexpr qint64 largestFileBytes = qint64(64) * 1024 * 1024;

    // Whether the bytes of the file hold what the store keeps.
    using Check = std::function<bool(const QByteArray &bytes)>;

    explicit UnreadableFileGuard(Check check);

    // The file's whole content when it can be read and passes the check; nothing when it is
    // missing, empty or unreadable. An unreadable file (no regular file, too large, or one that
    // does not read or pass the check) is moved aside before this returns.
    std::optional<QByteArray> read(const QString &path);

    // Before every write of `path`: true when the write may replace the file. A file the guard
    // has not read yet is read first (and moved aside when unreadable). An unreadable file that
    // could not be moved is tried again; while it stays, the write must not happen, and the
    // refusal reaches the panel as a failed write (FileWriteMonitor) with the system's reason.
    bool mayWrite(const QString &path);

    // Where the last unreadable file found by this guard went; empty when there was none.
    const QString &keptAs() const { return m_keptAs; }

private:
    // Moves the unreadable file at `path` aside; false, with the reason in `error`, when it
    // stays where it is.
    bool moveAside(const QString &path, int *error);

    Check m_check;
    bool m_examined = false;
    bool m_unreadableInPlace = false;
    QString m_keptAs;
};
