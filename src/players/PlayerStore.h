#pragma once

#include "engine/UnreadableFileGuard.h"
#include "players/PlayerProfile.h"

#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

Q_DECLARE_LOGGING_CATEGORY(lcPlayerStore)

class PlayerClubs;
class PlayerMatchIndex;

// The player database: the list of players and the file that keeps it, in the "matches" folder
// of the data folder. The file is read once, from creation on, and the whole list is written back
// after every change made through the store.
//
// A federation's list is megabytes of text: it is read and parsed on a worker thread, so that
// the start (and the server, which shares the GUI thread) never waits for it. Whoever asks for
// the list, or changes it, before the read is over waits for it there; nobody ever sees the list
// half read or writes over the file unread. playersChanged() tells when a read that nobody
// waited for brought players. Writing a long list back costs as much: the window's changes are
// written on the same thread (changeInBackground()), in the order they were asked for.
//
// A file that exists but cannot be read is renamed aside (UnreadableFileGuard) before anything can
// replace it, so a damaged or foreign file never costs the players it holds; the store then starts
// empty.
class PlayerStore final : public QObject
{
    Q_OBJECT

public:
    struct MergeSummary
    {
        qsizetype added = 0;
        qsizetype updated = 0;

        bool operator==(const MergeSummary &) const = default;
    };

    // The file lives in the program's data folder.
    explicit PlayerStore(const QString &fileName, QObject *parent = nullptr);
    // The file lives in `dataFolder` instead (its "matches" folder).
    PlayerStore(const QString &fileName, const QString &dataFolder, QObject *parent = nullptr);

    ~PlayerStore() override;

    // In file order: new players are appended, replaced ones keep their place. Waits for the
    // file's read when it is not over yet.
    const QList<PlayerProfile> &players() const;
    // Whether the file has been read (and taken in).
    bool isLoaded() const { return !m_loading; }
    // For holders that change the list themselves (removing players); they call save() after.
    void setPlayers(const QList<PlayerProfile> &players);

    QString fileName() const { return m_fileName; }
    // The file's path; creates the "matches" folder when it is missing.
    QString fileURL() const;

    // Where an unreadable file found at creation was moved, or empty.
    QString setAsideFile() const;

    // Writes the whole list atomically. False, with a console line, when it could not; the
    // file then keeps what it held before.
    bool save();
    // Why the last save failed, for the user; empty when it succeeded (or none ran yet).
    QString lastSaveError() const { return m_lastSaveError; }

    // Replaces the first player with the same id, or appends; then saves (false when that failed).
    bool upsert(const PlayerProfile &player);

    // A change of the list, made from the list as it is before it.
    using Change = std::function<QList<PlayerProfile>(QList<PlayerProfile>)>;
    // Why the file could not be written, or nothing when it was.
    using SaveOutcome = std::optional<QString>;
    // The list changed by `change` and saved, the store keeping the change only once the file
    // holds it: on a failure the store stays as it was, and `done` (and lastSaveError()) says
    // why. For a long list the change, the file's text and its writing are done on the writer's
    // thread, after every write asked for before and from the list the last of them left, so
    // that two quick changes both reach the file, in order; the store takes the written list
    // (playersChanged()) and `done` runs later, on the GUI thread, unless `context` or the
    // store is gone by then. A short list is changed and written here at once. Destroying the
    // store waits for its writes.
    void changeInBackground(Change change, QObject *context,
                            std::function<void(const SaveOutcome &)> done);
    // upsert() with changeInBackground().
    void upsertInBackground(const PlayerProfile &player, QObject *context,
                            std::function<void(const SaveOutcome &)> done);

    // The distinct non-empty clubs, sorted for the user's language without regard to case. Worked
    // out once per list: for a long list, on the worker that read or wrote it.
    QStringList clubs() const;

    // The player an imported one stands for: the first with the same non-empty licence, else the
    // first whose full name is the same ignoring case and accents.
    std::optional<qsizetype> indexOfMatch(const PlayerProfile &imported) const;
    // indexOfMatch() of each imported player against the list as it is (the imported players
    // are not compared with each other), for long imports.
    QList<std::optional<qsizetype>> indexesOfMatches(const QList<PlayerProfile> &imported) const;

    // Updates the matched players and appends the others, in order (a later row can match a
    // player added by an earlier one), then saves once (lastSaveError() tells how that went).
    // Players without a club get the trimmed `defaultClub` when it is not empty.
    MergeSummary merge(const QList<PlayerProfile> &imported, bool keepExistingDisplayNames,
                       const QString &defaultClub);
    // The counts of a merge, or why its file could not be written.
    using MergeOutcome = std::variant<MergeSummary, QString>;
    // As merge(), with the matching, the file's text and its writing done on a worker thread: a
    // federation's whole list costs the GUI thread (and the server that shares it) nothing. The
    // store changes, and playersChanged() is emitted, only once the file is written; when it
    // could not be, the store stays as it was and `done` gets why (lastSaveError() too). `done`
    // runs on the GUI thread, unless `context` or the store is gone by then. Like
    // changeInBackground(), it merges into the list the writes asked for before it leave, so
    // that any order of changes and imports reaches the file as it was asked for.
    // The one thread merges are written on, one after the other in the order they were asked
    // for, so that a later list never loses its file to an earlier one.
    static QThreadPool &writer();
    void mergeInBackground(const QList<PlayerProfile> &imported, bool keepExistingDisplayNames,
                           const QString &defaultClub, QObject *context,
                           std::function<void(const MergeOutcome &)> done);

Q_SIGNALS:
    void playersChanged();
    // The file's read has been taken in (isLoaded()), whatever it brought; once per store.
    void loaded();

private:
    struct Loading;
    struct Written;
    // Starts reading the file on the writer's thread.
    void load();
    // Takes the file's read in, waiting for it when it is not over; `announce` emits
    // playersChanged() when it brought players. Nothing when it was taken in already.
    void finishLoading(bool announce = false) const;
    // Moves an unreadable file found at creation aside before the first write; false, with
    // lastSaveError() set, when it can be neither read nor moved.
    bool readyToWrite(const QString &path);
    // save() of `players`, which the store may not hold yet.
    bool write(const QList<PlayerProfile> &players);
    // Waits for the writes asked for and takes the list they left, so that a change made here
    // starts from it, as one made on the writer's thread does.
    void catchUp();
    // The list a write left, unless the store holds a later one already.
    void takeWritten(const QList<PlayerProfile> &players, quint64 version,
                     std::shared_ptr<const PlayerMatchIndex> index,
                     std::shared_ptr<const PlayerClubs> clubs);
    // setPlayers() with what the worker made for the list, taken before anyone is told.
    void replaceList(const QList<PlayerProfile> &players,
                     std::shared_ptr<const PlayerMatchIndex> index,
                     std::shared_ptr<const PlayerClubs> clubs);

    QString m_fileName;
    QString m_dataFolder;
    // Filled from the file's read once it is taken in (finishLoading()).
    mutable QList<PlayerProfile> m_players;
    QString m_lastSaveError;
    mutable UnreadableFileGuard m_guard;
    // The read under way, shared with the worker; null once taken in.
    mutable std::shared_ptr<Loading> m_loading;
    // Where each licence and name stands in m_players, for imports; null until needed or made
    // on the worker with the list it read or wrote, and let go (on the writer's thread) when the
    // list changes.
    mutable std::shared_ptr<const PlayerMatchIndex> m_index;
    // The clubs of m_players (clubs()), made and let go as m_index is.
    mutable std::shared_ptr<const PlayerClubs> m_clubs;
    // Which write of the file m_players is (see Written): a write that lands after a later one
    // was taken in is not taken.
    mutable quint64 m_shownVersion = 0;
    // The list the file holds once every write asked for is over: what a change made on the
    // writer's thread starts from. Shared with the writer's tasks.
    std::shared_ptr<Written> m_written;
};
