#include "players/PlayerStore.h"

#include "engine/AtomicFile.h"
#include "engine/DataFolder.h"
#include "engine/SerialPool.h"
#include "players/PlayerList.h"
#include "players/PlayerText.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QPointer>
#include <QSet>
#include <QThreadPool>

#include <algorithm>
#include <condition_variable>
#include <mutex>

Q_LOGGING_CATEGORY(lcPlayerStore, "velmora.players", QtInfoMsg)

namespace {

QString licenseKey(const PlayerProfile &player)
{
    return PlayerText::canonical(player.license);
}

QString nameKey(const PlayerProfile &player)
{
    return PlayerText::folded(player.fullName);
}

} // namespace

// Finds the match of an imported player without scanning the whole list, and follows the
// changes a merge makes. Each key keeps its positions sorted, so the first one is the match.
class PlayerMatchIndex final
{
public:
    explicit PlayerMatchIndex(const QList<PlayerProfile> &players)
    {
        for (qsizetype i = 0; i < players.size(); ++i)
            add(i, players[i]);
    }

    std::optional<qsizetype> find(const PlayerProfile &imported) const
    {
        if (!imported.license.isEmpty()) {
            if (const auto position = first(m_byLicense, licenseKey(imported)))
                return position;
        }
        return first(m_byName, nameKey(imported));
    }

    void add(qsizetype position, const PlayerProfile &player)
    {
        if (!player.license.isEmpty())
            insertSorted(m_byLicense[licenseKey(player)], position);
        insertSorted(m_byName[nameKey(player)], position);
    }

    void remove(qsizetype position, const PlayerProfile &player)
    {
        if (!player.license.isEmpty())
            m_byLicense[licenseKey(player)].removeOne(position);
        m_byName[nameKey(player)].removeOne(position);
    }

private:
    using Positions = QHash<QString, QList<qsizetype>>;

    static std::optional<qsizetype> first(const Positions &positions, const QString &key)
    {
        const auto it = positions.constFind(key);
        if (it == positions.constEnd() || it->isEmpty())
            return std::nullopt;
        return it->first();
    }

    static void insertSorted(QList<qsizetype> &list, qsizetype position)
    {
        list.insert(std::lower_bound(list.begin(), list.end(), position), position);
    }

    Positions m_byLicense;
    Positions m_byName;
};

// The distinct non-empty clubs of a list (the first spelling of each), sorted for the user's
// language without regard to case: every opening of a player window, the form or the import
// preview lists them, and a federation's list has thousands of players to look through.
class PlayerClubs final
{
public:
    // Reads `players` through a const view only: a shared list is not copied away from the
    // folded and sorted list the worker made for it (PlayerList::preparedAhead()).
    explicit PlayerClubs(const QList<PlayerProfile> &players)
    {
        QSet<QString> seen;
        for (const PlayerProfile &player : players) {
            if (player.club.isEmpty())
                continue;
            const QString key = PlayerText::canonical(player.club);
            if (seen.contains(key))
                continue;
            seen.insert(key);
            m_names.append(player.club);
        }
        QCollator collator(m_locale);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::stable_sort(m_names.begin(), m_names.end(), [&](const QString &a, const QString &b) {
            return collator.compare(a, b) < 0;
        });
    }

    const QStringList &names() const { return m_names; }
    const QLocale &locale() const { return m_locale; }

private:
    QLocale m_locale;
    QStringList m_names;
};

namespace {

// From this many players on, the store's worker makes the player window's folded and sorted
// list, the import's index and the clubs, along with the list it read or wrote: a few hundred
// milliseconds of work the GUI thread would otherwise do when the window opens.
constexpr qsizetype longList = 1000;

// `players` with `player` in the place of the first one with its id, or appended.
QList<PlayerProfile> withPlayer(QList<PlayerProfile> players, const PlayerProfile &player)
{
    const auto it = std::find_if(players.begin(), players.end(),
                                 [&](const PlayerProfile &p) { return p.id == player.id; });
    if (it != players.end())
        *it = player;
    else
        players.append(player);
    return players;
}

// A write of the whole list on the writer's thread: `tail` learns what the file holds now, and a
// long list written comes with the player window's sorted list, the import's index and the
// clubs (the lineup picker's sorted list is made after the GUI thread was told).
struct WrittenList
{
    std::optional<QString> failure;
    // Which write of the file it was, counted as the file changed.
    quint64 version = 0;
    std::shared_ptr<const PlayerMatchIndex> index;
    std::shared_ptr<const PlayerClubs> clubs;
};

template<typename Tail>
WrittenList writeList(const QString &path, const QList<PlayerProfile> &players, Tail &tail)
{
    WrittenList written;
    if (const auto error = AtomicFile::write(path, PlayerProfile::listToJsonBytes(players))) {
        written.failure = error->reason;
        tail.finished(nullptr);
        return written;
    }
    written.version = tail.finished(&players);
    if (players.size() >= longList) {
        PlayerList::prepareAhead(players);
        written.index = std::make_shared<const PlayerMatchIndex>(players);
        written.clubs = std::make_shared<const PlayerClubs>(players);
    }
    return written;
}

} // namespace

PlayerStore::PlayerStore(const QString &fileName, QObject *parent)
    : PlayerStore(fileName, QString(), parent)
{ }

PlayerStore::PlayerStore(const QString &fileName, const QString &dataFolder, QObject *parent)
    : QObject(parent)
    , m_fileName(fileName)
    , m_dataFolder(dataFolder)
    , m_guard([](const QByteArray &bytes) {
        return PlayerProfile::listFromJsonBytes(bytes).has_value();
    })
    , m_written(std::make_shared<Written>())
{
    load();
}

// What the file holds once the writes asked for are over, how many times it changed, and how
// many of the writes are not over yet. The writer's tasks and the store share it; `mutex` guards
// all three.
struct PlayerStore::Written
{
    std::mutex mutex;
    std::condition_variable idle;
    QList<PlayerProfile> players;
    quint64 version = 0;
    int pending = 0;

    void started()
    {
        const std::lock_guard lock(mutex);
        ++pending;
    }

    // One write over; `players` is what the file holds now, unless it failed. The version of the
    // file it left, 0 when it failed.
    quint64 finished(const QList<PlayerProfile> *written)
    {
        quint64 now = 0;
        {
            const std::lock_guard lock(mutex);
            if (written) {
                players = *written;
                now = ++version;
            }
            --pending;
        }
        idle.notify_all();
        return now;
    }

    QList<PlayerProfile> current()
    {
        const std::lock_guard lock(mutex);
        return players;
    }

    std::pair<QList<PlayerProfile>, quint64> currentVersion()
    {
        const std::lock_guard lock(mutex);
        return {players, version};
    }

    quint64 set(const QList<PlayerProfile> &list)
    {
        const std::lock_guard lock(mutex);
        players = list;
        return ++version;
    }

    void waitForWrites()
    {
        std::unique_lock lock(mutex);
        idle.wait(lock, [&] { return pending == 0; });
    }
};

PlayerStore::~PlayerStore()
{
    // A change the user was told of, or is about to be, reaches the file even when the program
    // quits at once.
    m_written->waitForWrites();
}

const QList<PlayerProfile> &PlayerStore::players() const
{
    finishLoading();
    return m_players;
}

QString PlayerStore::setAsideFile() const
{
    finishLoading();
    return m_guard.keptAs();
}

void PlayerStore::setPlayers(const QList<PlayerProfile> &players)
{
    finishLoading();
    replaceList(players, nullptr, nullptr);
}

void PlayerStore::replaceList(const QList<PlayerProfile> &players,
                              std::shared_ptr<const PlayerMatchIndex> index,
                              std::shared_ptr<const PlayerClubs> clubs)
{
    if (m_players == players)
        return;
    m_players = players;
    // What was made for the list before is let go on the writer's thread: a federation's index
    // is some forty thousand small blocks, which the GUI thread would otherwise free one by one.
    auto oldIndex = std::exchange(m_index, std::move(index));
    auto oldClubs = std::exchange(m_clubs, std::move(clubs));
    if (oldIndex || oldClubs)
        writer().start([oldIndex = std::move(oldIndex), oldClubs = std::move(oldClubs)] {});
    if (players.size() >= longList
        && !PlayerList::preparedAhead(players, PlayerSorting::initialOrder(),
                                      PlayerList::Numbers::ByValue)) {
        writer().start([players] {
            lowerWorkerPriority();
            PlayerList::prepareAhead(players);
            PlayerList::prepareAhead(players, PlayerList::Numbers::AsText);
        });
    }
    emit playersChanged();
}

QString PlayerStore::fileURL() const
{
    const QString dataFolder = m_dataFolder.isEmpty() ? DataFolder::appDataFolder() : m_dataFolder;
    const QString folder = QDir(dataFolder).filePath(QStringLiteral("matches"));
    QDir().mkpath(folder);
    return QDir(folder).filePath(m_fileName);
}

// The file's read, handed from the worker that does it to the store. The worker alone touches
// `guard` and `players` until `finished` is set; the store alone after that.
struct PlayerStore::Loading
{
    explicit Loading(UnreadableFileGuard g)
        : guard(std::move(g))
    { }

    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    UnreadableFileGuard guard;
    QList<PlayerProfile> players;
    quint64 version = 0;
    std::shared_ptr<const PlayerMatchIndex> index;
    std::shared_ptr<const PlayerClubs> clubs;
};

void PlayerStore::load()
{
    auto loading = std::make_shared<Loading>(m_guard);
    m_loading = loading;
    const QPointer<PlayerStore> self(this);
    // On the writer's thread, so that a write asked for later comes after the read.
    writer().start([loading, self, written = m_written, path = fileURL()] {
        lowerWorkerPriority();
        QList<PlayerProfile> players;
        if (const std::optional<QByteArray> bytes = loading->guard.read(path))
            players = *PlayerProfile::listFromJsonBytes(*bytes);
        const quint64 version = written->set(players);
        std::shared_ptr<const PlayerMatchIndex> index;
        std::shared_ptr<const PlayerClubs> clubs;
        if (players.size() >= longList) {
            PlayerList::prepareAhead(players);
            index = std::make_shared<const PlayerMatchIndex>(players);
            clubs = std::make_shared<const PlayerClubs>(players);
        }
        // The same shared list the store takes in, for after it was handed over.
        const QList<PlayerProfile> read = players;
        {
            const std::lock_guard lock(loading->mutex);
            loading->players = std::move(players);
            loading->index = std::move(index);
            loading->clubs = std::move(clubs);
            loading->version = version;
            loading->finished = true;
        }
        loading->done.notify_all();
        // Through the application, which outlives every store: `self` is only looked at on
        // the GUI thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, loading] {
                if (!self)
                    return;
                if (self->m_loading == loading)
                    self->finishLoading(true);
                Q_EMIT self->loaded();
            },
            Qt::QueuedConnection);
        // The lineup picker's list, which the window's does not wait for.
        if (read.size() >= longList)
            PlayerList::prepareAhead(read, PlayerList::Numbers::AsText);
    });
}

void PlayerStore::finishLoading(bool announce) const
{
    if (!m_loading)
        return;
    const std::shared_ptr<Loading> loading = std::exchange(m_loading, nullptr);
    {
        std::unique_lock lock(loading->mutex);
        loading->done.wait(lock, [&] { return loading->finished; });
    }
    m_guard = loading->guard;
    m_players = std::move(loading->players);
    m_shownVersion = loading->version;
    m_index = std::move(loading->index);
    m_clubs = std::move(loading->clubs);
    if (!m_guard.keptAs().isEmpty()) {
        qCWarning(lcPlayerStore).noquote()
            << "Archivo de jugadores ilegible apartado como" << m_guard.keptAs();
    }
    if (announce && !m_players.isEmpty()) {
        Q_EMIT const_cast<PlayerStore *>(this)->playersChanged();
    }
}

bool PlayerStore::readyToWrite(const QString &path)
{
    finishLoading();
    if (m_guard.mayWrite(path))
        return true;
    qCWarning(lcPlayerStore).noquote()
        << "❌ Error guardando jugadores: el archivo existente no se puede leer ni apartar";
    m_lastSaveError = tr("El archivo de jugadores existente no se puede leer ni apartar.");
    return false;
}

bool PlayerStore::save()
{
    return write(m_players);
}

bool PlayerStore::write(const QList<PlayerProfile> &players)
{
    const QString path = fileURL();
    if (!readyToWrite(path))
        return false;
    // After the writes asked for before, which would otherwise land over this one.
    m_written->waitForWrites();
    if (const auto error = AtomicFile::write(path, PlayerProfile::listToJsonBytes(players))) {
        qCWarning(lcPlayerStore).noquote() << "❌ Error guardando jugadores:" << error->reason;
        m_lastSaveError = error->reason;
        return false;
    }
    m_shownVersion = m_written->set(players);
    m_lastSaveError.clear();
    return true;
}

void PlayerStore::catchUp()
{
    finishLoading();
    m_written->waitForWrites();
    auto [players, version] = m_written->currentVersion();
    if (version > m_shownVersion)
        takeWritten(players, version, nullptr, nullptr);
}

void PlayerStore::takeWritten(const QList<PlayerProfile> &players, quint64 version,
                              std::shared_ptr<const PlayerMatchIndex> index,
                              std::shared_ptr<const PlayerClubs> clubs)
{
    // A write that landed before one the store already shows (made here, after waiting for
    // it) is not taken back.
    if (version <= m_shownVersion)
        return;
    m_shownVersion = version;
    finishLoading();
    replaceList(players, std::move(index), std::move(clubs));
}

void PlayerStore::changeInBackground(Change change, QObject *context,
                                     std::function<void(const SaveOutcome &)> done)
{
    const QPointer<QObject> caller(context);
    const auto finish = [caller, done](const SaveOutcome &outcome) {
        if (caller && done)
            done(outcome);
    };
    finishLoading();
    if (m_players.size() < longList) {
        // From the list the earlier writes left, as the writer's thread would start.
        catchUp();
        const QList<PlayerProfile> changed = change(m_players);
        if (write(changed)) {
            setPlayers(changed);
            finish(std::nullopt);
        } else {
            finish(m_lastSaveError);
        }
        return;
    }
    const QString path = fileURL();
    if (!readyToWrite(path)) {
        finish(m_lastSaveError);
        return;
    }
    struct Outcome
    {
        QList<PlayerProfile> players;
        WrittenList list;
    };
    const QPointer<PlayerStore> self(this);
    m_written->started();
    writer().start([=, written = m_written] {
        lowerWorkerPriority();
        Outcome outcome;
        outcome.players = change(written->current());
        outcome.list = writeList(path, outcome.players, *written);
        // Through the application, which outlives every store: `self` is only looked at on
        // the GUI thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [=] {
                if (!self)
                    return;
                const WrittenList &list = outcome.list;
                if (list.failure) {
                    qCWarning(lcPlayerStore).noquote()
                        << "❌ Error guardando jugadores:" << *list.failure;
                    self->m_lastSaveError = *list.failure;
                    finish(list.failure);
                    return;
                }
                self->m_lastSaveError.clear();
                self->takeWritten(outcome.players, list.version, list.index, list.clubs);
                finish(std::nullopt);
            },
            Qt::QueuedConnection);
        if (!outcome.list.failure && outcome.players.size() >= longList)
            PlayerList::prepareAhead(outcome.players, PlayerList::Numbers::AsText);
    });
}

void PlayerStore::upsertInBackground(const PlayerProfile &player, QObject *context,
                                     std::function<void(const SaveOutcome &)> done)
{
    changeInBackground(
        [player](const QList<PlayerProfile> &players) { return withPlayer(players, player); },
        context, std::move(done));
}

bool PlayerStore::upsert(const PlayerProfile &player)
{
    catchUp();
    setPlayers(withPlayer(m_players, player));
    return save();
}

QStringList PlayerStore::clubs() const
{
    finishLoading();
    if (!m_clubs || m_clubs->locale() != QLocale())
        m_clubs = std::make_shared<const PlayerClubs>(m_players);
    return m_clubs->names();
}

std::optional<qsizetype> PlayerStore::indexOfMatch(const PlayerProfile &imported) const
{
    finishLoading();
    if (!imported.license.isEmpty()) {
        for (qsizetype i = 0; i < m_players.size(); ++i) {
            if (PlayerText::canonicallyEqual(m_players.at(i).license, imported.license))
                return i;
        }
    }
    const QString name = nameKey(imported);
    for (qsizetype i = 0; i < m_players.size(); ++i) {
        if (nameKey(m_players.at(i)) == name)
            return i;
    }
    return std::nullopt;
}

QList<std::optional<qsizetype>>
PlayerStore::indexesOfMatches(const QList<PlayerProfile> &imported) const
{
    finishLoading();
    if (!m_index)
        m_index = std::make_shared<const PlayerMatchIndex>(m_players);
    QList<std::optional<qsizetype>> matches;
    matches.reserve(imported.size());
    for (const PlayerProfile &player : imported)
        matches.append(m_index->find(player));
    return matches;
}

namespace {

// `players` with `imported` merged in, as merge() describes; touches no store, so it may run on
// any thread.
QList<PlayerProfile> mergedList(QList<PlayerProfile> players, const QList<PlayerProfile> &imported,
                                bool keepExistingDisplayNames, const QString &defaultClub,
                                PlayerStore::MergeSummary &summary)
{
    const QString club = PlayerText::trimmedBlanks(defaultClub);
    PlayerMatchIndex index(players);
    for (PlayerProfile incoming : imported) {
        if (!club.isEmpty() && incoming.club.isEmpty())
            incoming.club = club;
        const std::optional<qsizetype> match = index.find(incoming);
        if (!match) {
            index.add(players.size(), incoming);
            players.append(incoming);
            ++summary.added;
            continue;
        }
        PlayerProfile existing = players[*match];
        index.remove(*match, existing);
        existing.fullName = incoming.fullName;
        if (!keepExistingDisplayNames)
            existing.displayName = incoming.displayName;
        if (!incoming.license.isEmpty())
            existing.license = incoming.license;
        existing.gender = incoming.gender;
        if (incoming.category != PlayerCategory::None)
            existing.category = incoming.category;
        existing.status = incoming.status;
        if (!incoming.club.isEmpty())
            existing.club = incoming.club;
        index.add(*match, existing);
        players[*match] = existing;
        ++summary.updated;
    }
    return players;
}

} // namespace

PlayerStore::MergeSummary PlayerStore::merge(const QList<PlayerProfile> &imported,
                                             bool keepExistingDisplayNames,
                                             const QString &defaultClub)
{
    catchUp();
    MergeSummary summary;
    setPlayers(mergedList(m_players, imported, keepExistingDisplayNames, defaultClub, summary));
    save();
    return summary;
}

QThreadPool &PlayerStore::writer()
{
    static QThreadPool *const pool = makeSerialPool();
    return *pool;
}

void PlayerStore::mergeInBackground(const QList<PlayerProfile> &imported,
                                    bool keepExistingDisplayNames, const QString &defaultClub,
                                    QObject *context,
                                    std::function<void(const MergeOutcome &)> done)
{
    const QPointer<QObject> caller(context);
    const auto finish = [caller, done](const MergeOutcome &outcome) {
        if (caller && done)
            done(outcome);
    };
    finishLoading();
    const QString path = fileURL();
    if (!readyToWrite(path)) {
        finish(m_lastSaveError);
        return;
    }
    struct Merged
    {
        QList<PlayerProfile> players;
        MergeSummary summary;
        WrittenList list;
    };
    const QPointer<PlayerStore> self(this);
    m_written->started();
    writer().start([=, tail = m_written] {
        lowerWorkerPriority();
        Merged merged;
        // Into the list the earlier writes left, as every change made on this thread: a player
        // deleted or edited just before is not brought back by the import.
        merged.players = mergedList(tail->current(), imported, keepExistingDisplayNames,
                                    defaultClub, merged.summary);
        merged.list = writeList(path, merged.players, *tail);
        // Through the application, which outlives every store: `self` is only looked at on
        // the GUI thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [=] {
                if (!self)
                    return;
                const WrittenList &list = merged.list;
                if (list.failure) {
                    qCWarning(lcPlayerStore).noquote()
                        << "❌ Error guardando jugadores:" << *list.failure;
                    self->m_lastSaveError = *list.failure;
                    finish(*list.failure);
                    return;
                }
                self->m_lastSaveError.clear();
                self->takeWritten(merged.players, list.version, list.index, list.clubs);
                finish(merged.summary);
            },
            Qt::QueuedConnection);
        if (!merged.list.failure && merged.players.size() >= longList)
            PlayerList::prepareAhead(merged.players, PlayerList::Numbers::AsText);
    });
}
