#pragma once

#include <QList>
#include <QLoggingCategory>
#include <QMutex>
#include <QObject>
#include <QString>

#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcKeptAside)

// A store's file that existed but could not be read, moved out of the way so that the store's
// next write could not replace it: where it was, and where it is now.
struct KeptAsideFile
{
    QString path;
    QString keptAs;

    bool operator==(const KeptAsideFile &) const = default;
};

// The files of this run that were kept aside, for the operator. Stores find them while they load,
// often before the control panel exists (the settings are read before the first window), so each
// one waits here until the panel takes it; announced() says when one is added. Any thread.
class KeptAsideFiles final : public QObject
{
    Q_OBJECT

public:
    static KeptAsideFiles &instance();

    // Moves `path` to a dated name beside it: "players.json" becomes
    // "players-unreadable-20240518-213005.json" (with "-1", "-2"… when that name is taken), and
    // announces it. The new path, or nothing when the file could not be moved; `error` then
    // holds the system's error number.
    static std::optional<QString> keepAside(const QString &path, int *error = nullptr);

    // The files kept aside and not yet taken, in order; they are forgotten here once taken, so
    // the operator hears of each file once.
    QList<KeptAsideFile> take();

Q_SIGNALS:
    // A file was kept aside; take() has it. Emitted on the thread that moved it.
    void announced();

private:
    KeptAsideFiles() = default;

    void add(const KeptAsideFile &file);

    QMutex m_mutex;
    QList<KeptAsideFile> m_waiting;
};
