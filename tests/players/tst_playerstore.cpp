/*
 * Checks a store of players that is kept as a JSON list in matches/players.json under a data
 * folder. Most tests first put a list in the file with storeWith(), which hands back a store that
 * has already read it; tests about loading build the store themselves so they can act before the
 * read has ended. Results are checked in the store's own list, in the number of playersChanged()
 * signals and in the file, read back with PlayerProfile::listFromJsonBytes(). Background changes
 * go through the thread pool given by PlayerStore::writer() and answer through a callback once the
 * event loop runs. Tests about order therefore hold that writer busy or wait for it, and all tests
 * share one temporary folder that init() empties.
 */
#include "players/PlayerStore.h"

#include "engine/DataFolder.h"

#include "IsolatedHome.h"

#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

const QString fileName = u"players.json"_s;

// The id is left as PlayerProfile sets it, so a test that needs two records with one id copies it
// over. The scoreboard name is the text before the first space: "Jugadora 0" gives "Jugadora",
// which some merge tests rely on.
PlayerProfile makePlayer(const QString &fullName, const QString &license = {},
                         const QString &club = {})
{
    PlayerProfile p;
    p.fullName = fullName;
    p.displayName = fullName.section(u' ', 0, 0);
    p.license = license;
    p.club = club;
    return p;
}

// "Jugadora 0", "Jugadora 1"… with licences from 1000 and, given a number of clubs, "Club 0"…
// in turn.
QList<PlayerProfile> numberedPlayers(int count, int clubs = 0)
{
    QList<PlayerProfile> players;
    // The licence gives away the index: "1007" belongs to player 7. With 7 clubs, player 8 gets
    // "Club 1" (8 % 7). With none, the modulo is not evaluated, so zero clubs is a valid argument.
    for (int i = 0; i < count; ++i) {
        players.append(makePlayer(u"Jugadora %1"_s.arg(i), QString::number(1000 + i),
                                  clubs > 0 ? u"Club %1"_s.arg(i % clubs) : QString()));
    }
    return players;
}

// A file that cannot be opened and an empty one both give an empty array; a test that must tell
// them apart checks that the file exists.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Replaces whatever the file held and makes its parent folders if needed. A short write counts as
// a failure. The file is closed on return, so a store made next reads the new bytes.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Compares lists by name and order only, for the cases where ids may rightly differ.
QStringList names(const QList<PlayerProfile> &players)
{
    QStringList result;
    for (const PlayerProfile &p : players)
        result.append(p.fullName);
    return result;
}

// Holds the thread the store writes on busy until released (or gone), so that a write asked
// for meanwhile is certain to wait for it.
class WriterBusy
{
public:
    WriterBusy()
    {
        // Shared with the task, which may still be leaving acquire() when this is gone.
        PlayerStore::writer().start([started = m_started, release = m_release] {
            started->release();
            // Parks the pool's thread here until release() hands over the single permit.
            release->acquire();
        });
        // Returns only when the task is running, not merely queued, so the thread is already taken
        // when the test asks for its change.
        m_started->acquire();
    }
    // A failed check leaves the test function early; releasing here keeps the writer from staying
    // blocked for the tests after it.
    ~WriterBusy() { release(); }

    void release()
    {
        // The first call flips the flag and gives the permit; later ones do nothing, so a test may
        // release early and still let the destructor run.
        if (!std::exchange(m_released, true))
            m_release->release();
    }

private:
    // Both semaphores start without permits, so the first acquire() on each blocks until the other
    // side releases.
    std::shared_ptr<QSemaphore> m_started = std::make_shared<QSemaphore>();
    std::shared_ptr<QSemaphore> m_release = std::make_shared<QSemaphore>();
    // Touched only by the thread that owns this object, since the task captures just the
    // semaphores; a plain bool is enough.
    bool m_released = false;
};

} // namespace

// Qt Test calls the private slots by itself: init() before each test function and each of its data
// rows, and a slot ending in _data to fill the table for the test of the same name.
class TestPlayerStore : public QObject
{
    Q_OBJECT

private:
    // One folder for the whole run, deleted with this object. Its contents must not be relied on
    // from one test to the next.
    QTemporaryDir m_dir;

    QString dataFolder() const { return m_dir.path(); }
    // The store is given the folder above and adds "matches" by itself, so this path has to follow
    // the store's layout.
    QString storePath() const { return m_dir.filePath(u"matches/players.json"_s); }

    // A store over the given players, as if they had been read from its file.
    std::unique_ptr<PlayerStore> storeWith(const QList<PlayerProfile> &players)
    {
        // A null result means that the file could not be written or that the store had not read it
        // within 30 seconds. Waiting here also puts the signal for the load before any spy a test
        // creates, so the spies count only the test's own changes.
        if (!writeFile(storePath(), PlayerProfile::listToJsonBytes(players)))
            return {};
        auto store = std::make_unique<PlayerStore>(fileName, dataFolder());
        // The file is read off the GUI thread: what a test does to it next comes after.
        if (!QTest::qWaitFor([&store] { return store->isLoaded(); }, 30000))
            return {};
        return store;
    }

private slots:
    void init()
    {
        // The whole folder goes, not just the players file, because some tests leave a file named
        // "matches" or a folder where the players file belongs. Removing it takes the temporary
        // folder itself too, so it has to be made again.
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
    }

    void livesInTheMatchesFolderOfTheDataFolder()
    {
        // Without a folder argument the store falls back to the application's data folder. The
        // "matches" folder is expected to be there although no save has been asked for.
        PlayerStore store(fileName);
        QCOMPARE(store.fileURL(), DataFolder::appDataFolder() + u"/matches/players.json"_s);
        QVERIFY(QFileInfo(DataFolder::appDataFolder() + u"/matches"_s).isDir());
        QVERIFY(store.players().isEmpty());
    }

    void startsEmptyWithoutAFileAndCreatesItOnSave()
    {
        PlayerStore store(fileName, dataFolder());
        QVERIFY(store.players().isEmpty());
        // Neither making the store nor looking at its players may create the file; only the save
        // does, and an empty list is written as exactly "[]".
        QVERIFY(!QFile::exists(storePath()));
        QVERIFY(store.save());
        QCOMPARE(readFile(storePath()), QByteArray("[]"));
    }

    void readsTheFileInOrderWithDuplicateIds()
    {
        PlayerProfile ana = makePlayer(u"Ana"_s);
        PlayerProfile twin = makePlayer(u"Ana bis"_s);
        // Two records share an id and the names are not in alphabetical order, so reading must
        // neither sort the list nor drop a record whose id was already seen.
        twin.id = ana.id;
        const QList<PlayerProfile> players {makePlayer(u"Zoe"_s), ana, twin};
        const auto store = storeWith(players);
        QCOMPARE(store->players(), players);
        QCOMPARE(PlayerProfile::listFromJsonBytes(readFile(storePath())), players);
    }

    void readsMissingAndOlderValues()
    {
        // The first record has names only, to show the defaults; the second holds older or
        // differently cased values that still have to be understood.
        QVERIFY(writeFile(storePath(), R"([{"fullName":"Ana Gil","displayName":"A. Gil"},
            {"id":"0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d","fullName":"Eva","displayName":"E",
             "license":"9","gender":"Femenino","category":"Sub-23","status":"dhf","club":"X",
             "photo":"eva.png"}])"));
        // No wait for the load here: asking for the players is enough to get the stored list.
        PlayerStore store(fileName, dataFolder());
        QCOMPARE(store.players().size(), 2);
        const PlayerProfile &ana = store.players()[0];
        QCOMPARE(ana.license, QString());
        QCOMPARE(ana.gender, Gender::Male);
        QCOMPARE(ana.category, PlayerCategory::None);
        QCOMPARE(ana.status, PlayerStatus::Otros);
        const PlayerProfile &eva = store.players()[1];
        // An id written in lower case comes out in upper case, so ids have to be compared as ids
        // or through uuidText(), not as raw file text.
        QCOMPARE(uuidText(eva.id), u"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D"_s);
        // "Sub-23" is read as Sub21, and "dhf" is accepted in lower case.
        QCOMPARE(eva.category, PlayerCategory::Sub21);
        QCOMPARE(eva.status, PlayerStatus::Dhf);

        // The next save writes the current forms and keeps the generated id.
        QVERIFY(store.save());
        const QByteArray saved = readFile(storePath());
        QVERIFY(saved.contains(R"("category":"Sub-21")"));
        // The first record had no id in the file. The one it got on reading must be the one
        // written, or the player would get another id at each start.
        QVERIFY(saved.contains(uuidText(ana.id).toUtf8()));
        QVERIFY(!saved.contains('\n'));
    }

    void setsAnUnreadableFileAsideBeforeWriting_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not JSON") << QByteArray("{players: oops");
        // Ana's record is fine and only Eva's gender is unknown, yet the whole file is set aside:
        // loading just the readable players would lose the others at the next save.
        QTest::newRow("one unreadable record")
            << QByteArray(R"([{"fullName":"Ana","displayName":"A"},{"fullName":"Eva",
                          "displayName":"E","gender":"Otro"}])");
        QTest::newRow("an object") << QByteArray(R"({"players":[]})");
        // The byte F1 followed by a plain "a" is not valid UTF-8. The literal is split there
        // because "a" is also a hex digit and would otherwise be taken into the escape.
        QTest::newRow("not UTF-8") << QByteArray("[{\"fullName\":\"Pe\xF1"
                                                 "a\",\"displayName\":\"P\"}]");
    }

    void setsAnUnreadableFileAsideBeforeWriting()
    {
        QFETCH(QByteArray, content);
        const QRegularExpression setAside(u"^Archivo de jugadores ilegible apartado como "_s);
        // Each call covers one message, and two stores below each set a file aside. An expected
        // message that never comes fails the test too.
        QTest::ignoreMessage(QtWarningMsg, setAside);
        QTest::ignoreMessage(QtWarningMsg, setAside);
        QVERIFY(writeFile(storePath(), content));
        PlayerStore store(fileName, dataFolder());
        QVERIFY(store.players().isEmpty());
        QVERIFY(!store.setAsideFile().isEmpty());
        QCOMPARE(readFile(store.setAsideFile()), content);
        // The copy stays in the same folder as the players file, where someone looking for the
        // lost list would find it.
        QCOMPARE(QFileInfo(store.setAsideFile()).dir(), QFileInfo(storePath()).dir());

        // This save creates a new players file holding only Luis; the copy set aside has to keep
        // its bytes unchanged.
        store.upsert(makePlayer(u"Luis"_s));
        QCOMPARE(readFile(store.setAsideFile()), content);
        QCOMPARE(names(*PlayerProfile::listFromJsonBytes(readFile(storePath()))),
                 QStringList {u"Luis"_s});

        // A second unreadable file in the same second gets a name of its own.
        QVERIFY(writeFile(storePath(), content));
        PlayerStore again(fileName, dataFolder());
        QVERIFY(!again.setAsideFile().isEmpty());
        // Were the names equal, the second file would take the place of the first and its contents
        // would be lost, hence the check of the first copy afterwards.
        QVERIFY(again.setAsideFile() != store.setAsideFile());
        QCOMPARE(readFile(store.setAsideFile()), content);
    }

    void anEmptyFileIsNotSetAside()
    {
        // Zero bytes is not valid JSON either, but there is nothing in it to keep: it counts as an
        // empty list, and the folder must hold no second file.
        QVERIFY(writeFile(storePath(), QByteArray()));
        PlayerStore store(fileName, dataFolder());
        QVERIFY(store.players().isEmpty());
        QVERIFY(store.setAsideFile().isEmpty());
        QCOMPARE(QDir(dataFolder() + u"/matches"_s).entryList(QDir::Files), QStringList {fileName});
    }

    void aFailedSaveKeepsTheList()
    {
        // "matches" is a file, so neither the folder nor the database file can be made.
        QVERIFY(writeFile(m_dir.filePath(u"matches"_s), "not a folder"));
        PlayerStore store(fileName, dataFolder());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^❌ Error guardando jugadores:"_s));
        // The save fails but the player stays in the list in memory. The background calls behave
        // the other way round: there, a change that cannot be written is not taken.
        QVERIFY(!store.upsert(makePlayer(u"Ana"_s)));
        QVERIFY(!store.lastSaveError().isEmpty());
        QCOMPARE(names(store.players()), QStringList {u"Ana"_s});
        QCOMPARE(readFile(m_dir.filePath(u"matches"_s)), QByteArray("not a folder"));

        // Once the folder can be made, the next save writes the list and forgets the error.
        QVERIFY(QFile::remove(m_dir.filePath(u"matches"_s)));
        // Ana was never written; this save takes her from the list in memory, so nothing has to be
        // entered again.
        QVERIFY(store.save());
        QVERIFY(store.lastSaveError().isEmpty());
        QCOMPARE(PlayerProfile::listFromJsonBytes(readFile(storePath()))->size(), 1);
    }

    void upsertAppendsOrReplacesInPlace()
    {
        PlayerProfile ana = makePlayer(u"Ana"_s);
        PlayerProfile twin = makePlayer(u"Ana bis"_s);
        // The twin comes later in the list with the same id, to show which of the two an upsert
        // replaces.
        twin.id = ana.id;
        const auto store = storeWith({ana, makePlayer(u"Eva"_s), twin});
        QSignalSpy changed(store.get(), &PlayerStore::playersChanged);

        PlayerProfile renamed = ana;
        renamed.fullName = u"Ana María"_s;
        // Only the first record with the id is replaced, and it keeps its place; "Ana bis" stays
        // as it was.
        store->upsert(renamed);
        QCOMPARE(names(store->players()), (QStringList {u"Ana María"_s, u"Eva"_s, u"Ana bis"_s}));
        QCOMPARE(changed.size(), 1);

        store->upsert(makePlayer(u"Luis"_s));
        QCOMPARE(names(store->players()),
                 (QStringList {u"Ana María"_s, u"Eva"_s, u"Ana bis"_s, u"Luis"_s}));
        QCOMPARE(changed.size(), 2);
        QCOMPARE(PlayerProfile::listFromJsonBytes(readFile(storePath())), store->players());

        // The same player again changes nothing to announce.
        store->upsert(store->players().last());
        QCOMPARE(changed.size(), 2);
    }

    void listsClubsOnceSorted()
    {
        // Covers a repeated club, a player with none, a club that is just a space, and one name
        // spelled both with a combining accent and with a single accented letter.
        const auto store = storeWith(
            {makePlayer(u"a"_s, {}, u"B"_s), makePlayer(u"b"_s), makePlayer(u"c"_s, {}, u"a"_s),
             makePlayer(u"d"_s, {}, u"B"_s), makePlayer(u"e"_s, {}, u"Ca\u0301diz"_s),
             makePlayer(u"f"_s, {}, u"Cádiz"_s), makePlayer(u"g"_s, {}, u" "_s)});
        // The two spellings of the accented name count as one club, shown as first met. Case is
        // ignored in the order, so "a" comes before "B", which plain character codes would
        // reverse. Only an empty club is left out; a space is kept.
        QCOMPARE(store->clubs(), (QStringList {u" "_s, u"a"_s, u"B"_s, u"Ca\u0301diz"_s}));
    }

    void theClubsFollowEveryChange_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("change");
        // A short list and a long one, as the clubs may be worked out in different places. With 7
        // clubs, 14 players make two per club.
        for (const int count : {14, 3000}) {
            for (const char *change :
                 {"upsert", "set", "added in background", "deleted in background", "merged"})
                QTest::addRow("%s, %d players", change, count)
                    << count << QString::fromLatin1(change);
        }
    }

    // The clubs are worked out once per list (a long list's on the worker that read or wrote
    // it): whatever changed the list, they are the changed list's.
    void theClubsFollowEveryChange()
    {
        QFETCH(int, count);
        QFETCH(QString, change);
        const QList<PlayerProfile> stored = numberedPlayers(count, 7);
        const auto store = storeWith(stored);
        QVERIFY(store);
        QStringList clubs;
        for (int i = 0; i < 7; ++i)
            clubs.append(u"Club %1"_s.arg(i));
        // Asking before the change matters: the store now has an answer worked out, and one kept
        // by mistake would show at the end.
        QCOMPARE(store->clubs(), clubs);

        const PlayerProfile eva = makePlayer(u"Eva Gil"_s, u"9"_s, u"Club Nuevo"_s);
        QSignalSpy changed(store.get(), &PlayerStore::playersChanged);
        if (change == u"upsert") {
            QVERIFY(store->upsert(eva));
        } else if (change == u"set") {
            store->setPlayers(stored + QList<PlayerProfile> {eva});
        } else if (change == u"added in background") {
            // The callback may be left empty; the test follows the change through the signal
            // instead.
            store->upsertInBackground(eva, this, {});
        } else if (change == u"deleted in background") {
            store->changeInBackground(
                [](QList<PlayerProfile> players) {
                    // Every player of the club must go, or the club would rightly stay in the
                    // list: with 14 players, those are numbers 3 and 10.
                    players.removeIf([](const PlayerProfile &p) { return p.club == u"Club 3"; });
                    return players;
                },
                this, {});
        } else {
            store->mergeInBackground({eva}, false, {}, this, {});
        }
        // Retries while events are handled, so the same check serves the changes that take effect
        // at once and those that come back from the writer.
        QTRY_COMPARE(changed.size(), 1);
        if (change == u"deleted in background")
            clubs.removeOne(u"Club 3"_s);
        else
            clubs.append(u"Club Nuevo"_s);
        QCOMPARE(store->clubs(), clubs);
    }

    void findsTheExistingPlayerOfAnImportedOne_data()
    {
        QTest::addColumn<PlayerProfile>("imported");
        // The expected value is an index into the four players stored by the test below, or
        // nothing when no player matches.
        QTest::addColumn<std::optional<qsizetype>>("expected");
        const std::optional<qsizetype> none;
        QTest::newRow("licence, other name")
            << makePlayer(u"Otro Nombre"_s, u"7"_s) << std::optional<qsizetype>(1);
        // Licences are compared exactly, so "ab1" is not "AB1"; names, in the next row, are
        // compared without case or accents.
        QTest::newRow("licence differs only in case") << makePlayer(u"Nadie"_s, u"ab1"_s) << none;
        QTest::newRow("unknown licence, name without accents or case")
            << makePlayer(u"JOSE NUNEZ"_s, u"99"_s) << std::optional<qsizetype>(0);
        // Two stored players have this name, at 2 and 3; the first one is taken.
        QTest::newRow("empty licence matches by name only")
            << makePlayer(u"Eva Gil"_s) << std::optional<qsizetype>(2);
        // Players 2 and 3 have no licence either. If empty licences could match, any imported
        // player without one would be taken for player 2.
        QTest::newRow("empty licence never matches empty licences")
            << makePlayer(u"Nadie"_s) << none;
        // The licence is not trimmed before the comparison, so "7 " does not find the player with
        // "7".
        QTest::newRow("licence with a space") << makePlayer(u"Nadie"_s, u"7 "_s) << none;
    }

    void findsTheExistingPlayerOfAnImportedOne()
    {
        const auto store
            = storeWith({makePlayer(u"José Núñez"_s, u"AB1"_s), makePlayer(u"Luis Mar"_s, u"7"_s),
                         makePlayer(u"Eva Gil"_s), makePlayer(u"Eva Gil"_s)});
        QFETCH(PlayerProfile, imported);
        QTEST(store->indexOfMatch(imported), "expected");
    }

    void mergesImportedPlayers()
    {
        // Luis has every field filled in, so the checks below can tell which ones an import
        // replaces and which ones survive a value it lacks.
        PlayerProfile luis = makePlayer(u"Luis Mar"_s, u"9"_s, u"CTM Vigo"_s);
        luis.displayName = u"L. MAR"_s;
        luis.category = PlayerCategory::Infantil;
        luis.status = PlayerStatus::Dhm;
        luis.gender = Gender::Male;
        const PlayerProfile eva = makePlayer(u"Eva Gil"_s, u"7"_s);
        const auto store = storeWith({luis, eva});
        QSignalSpy changed(store.get(), &PlayerStore::playersChanged);

        // Same name as Luis but a new licence; no category, no status.
        PlayerProfile luisAgain = makePlayer(u"LUIS MAR"_s, u"12"_s);
        luisAgain.gender = Gender::Female;
        // Licence 7 is Eva's whatever the name says.
        PlayerProfile evaRenamed = makePlayer(u"Eva Gil Sanz"_s, u"7"_s, u"Club Norte"_s);
        evaRenamed.category = PlayerCategory::Senior;
        // A new player, twice.
        const PlayerProfile newcomer = makePlayer(u"Pablo Ruiz"_s);
        // It has another id and a licence of its own, so only the name can link it to the row
        // before, which by then must already be in the list.
        PlayerProfile newcomerAgain = makePlayer(u"Pablo Ruiz"_s, u"31"_s);

        // The last argument is a club for the imported rows that bring none. It is trimmed first:
        // " \tCTM Lugo  " becomes "CTM Lugo".
        const PlayerStore::MergeSummary summary = store->merge(
            {luisAgain, evaRenamed, newcomer, newcomerAgain}, false, u" \tCTM Lugo  "_s);
        // One player added and three updated: Luis, Eva and the second Pablo row, which updates
        // the player the first one added. The four rows together give a single signal.
        QCOMPARE(summary, (PlayerStore::MergeSummary {1, 3}));
        QCOMPARE(changed.size(), 1);

        const QList<PlayerProfile> &players = store->players();
        QCOMPARE(players.size(), 3);
        // A matched player keeps the stored id and place in the list; everything else here is what
        // the import brought.
        QCOMPARE(players[0].id, luis.id);
        QCOMPARE(players[0].fullName, u"LUIS MAR"_s);
        QCOMPARE(players[0].displayName, u"LUIS"_s);
        QCOMPARE(players[0].license, u"12"_s);
        QCOMPARE(players[0].gender, Gender::Female);
        // The import had no category, so the stored one stays. The status is different: without
        // one in the import, Dhm is replaced by Otros.
        QCOMPARE(players[0].category, PlayerCategory::Infantil);
        QCOMPARE(players[0].status, PlayerStatus::Otros);
        // The club given for the import replaces the stored "CTM Vigo", while Eva's row below
        // keeps the club it brought.
        QCOMPARE(players[0].club, u"CTM Lugo"_s);
        QCOMPARE(players[1].id, eva.id);
        QCOMPARE(players[1].fullName, u"Eva Gil Sanz"_s);
        QCOMPARE(players[1].category, PlayerCategory::Senior);
        QCOMPARE(players[1].club, u"Club Norte"_s);
        // The id is the first row's; the second row only filled in the licence.
        QCOMPARE(players[2].id, newcomer.id);
        QCOMPARE(players[2].license, u"31"_s);
        QCOMPARE(players[2].club, u"CTM Lugo"_s);
        QCOMPARE(PlayerProfile::listFromJsonBytes(readFile(storePath())), players);
    }

    // Off the GUI thread, a merge ends as merge() does, and changes the store only once it has
    // reached the file.
    void aMergeInBackgroundEndsAsMergeDoes_data()
    {
        QTest::addColumn<bool>("changedMeanwhile");
        QTest::newRow("store left alone") << false;
        QTest::newRow("a player saved meanwhile") << true;
    }

    void aMergeInBackgroundEndsAsMergeDoes()
    {
        QFETCH(bool, changedMeanwhile);
        const QList<PlayerProfile> stored {makePlayer(u"Ana Gil"_s, u"1"_s),
                                           makePlayer(u"Eva Gil"_s, u"7"_s)};
        const QList<PlayerProfile> imported {makePlayer(u"Ana Gil Ruiz"_s, u"1"_s),
                                             makePlayer(u"Pablo Ruiz"_s)};
        const PlayerProfile saved = makePlayer(u"Luis Mar"_s, u"9"_s);
        QList<PlayerProfile> expected;
        {
            // In the order they were asked for: the import, then the player saved.
            const auto reference = storeWith(stored);
            // The plain merge() sets the result that the background one has to reach. This store
            // is gone before the next storeWith() writes the same file afresh.
            reference->merge(imported, false, u"CTM Lugo"_s);
            if (changedMeanwhile)
                reference->upsert(saved);
            expected = reference->players();
        }

        const auto store = storeWith(stored);
        QSignalSpy changed(store.get(), &PlayerStore::playersChanged);
        std::optional<PlayerStore::MergeOutcome> outcome;
        store->mergeInBackground(imported, false, u"CTM Lugo"_s, this,
                                 [&outcome](const auto &result) { outcome = result; });
        // No event has been handled since the merge was asked for, so neither the list nor the
        // signal count may have moved yet.
        QCOMPARE(names(store->players()), names(stored));
        QCOMPARE(changed.size(), 0);
        if (changedMeanwhile)
            QVERIFY(store->upsert(saved));
        QTRY_VERIFY(outcome.has_value());

        QCOMPARE(std::get<PlayerStore::MergeSummary>(*outcome), (PlayerStore::MergeSummary {1, 1}));
        // Pablo's new id differs from one store to the other.
        QCOMPARE(names(store->players()), names(expected));
        // Ana was already stored and keeps her id, so her whole record can be compared between the
        // two stores.
        QCOMPARE(store->players().first(), expected.first());
        QCOMPARE(store->players().at(2).club, u"CTM Lugo"_s);
        QCOMPARE(PlayerProfile::listFromJsonBytes(readFile(storePath())), store->players());
        QVERIFY(store->lastSaveError().isEmpty());
    }

    void aMergeInBackgroundThatCannotBeWrittenChangesNothing()
    {
        const auto store = storeWith({makePlayer(u"Ana Gil"_s, u"1"_s)});
        const QByteArray before = readFile(storePath());
        // The file's place becomes a folder: it cannot be replaced.
        QVERIFY(QFile::remove(storePath()));
        // The subfolder keeps this folder from being empty, so that it cannot simply be swapped
        // for a file.
        QVERIFY(QDir().mkpath(storePath() + u"/held"_s));
        QSignalSpy changed(store.get(), &PlayerStore::playersChanged);
        std::optional<PlayerStore::MergeOutcome> outcome;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^❌ Error guardando jugadores:"_s));
        store->mergeInBackground({makePlayer(u"Eva Gil"_s)}, false, {}, this,
                                 [&outcome](const auto &result) { outcome = result; });
        QTRY_VERIFY(outcome.has_value());
        // The outcome holds either a summary or an error text; here it must be the text, the same
        // one that lastSaveError() gives.
        QVERIFY(!std::get<QString>(*outcome).isEmpty());
        QCOMPARE(std::get<QString>(*outcome), store->lastSaveError());
        QCOMPARE(names(store->players()), QStringList {u"Ana Gil"_s});
        QCOMPARE(changed.size(), 0);
    }

    void aStoredListIsReadOffTheGuiThread_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("count");
        for (const int count : {3, 3000}) {
            for (const char *first : {"nothing", "players", "clubs", "match", "upsert", "merge",
                                      "merge in background", "save", "set aside file"})
                QTest::addRow("%s, %d players", first, count)
                    << QString::fromLatin1(first) << count;
        }
    }

    // The store is made without reading its file on the GUI thread; whatever is asked of it
    // first (a look, a change, a write) finds the whole stored list, and no change or write
    // ever loses a stored player. Nobody asking, the list arrives with playersChanged().
    void aStoredListIsReadOffTheGuiThread()
    {
        QFETCH(QString, first);
        QFETCH(int, count);
        const QList<PlayerProfile> stored = numberedPlayers(count, 7);
        QVERIFY(writeFile(storePath(), PlayerProfile::listToJsonBytes(stored)));
        const PlayerProfile eva = makePlayer(u"Eva Gil"_s, u"9"_s);

        PlayerStore store(fileName, dataFolder());
        // Holds even for three players, because no event has been handled since the store was
        // made.
        QVERIFY(!store.isLoaded());
        QSignalSpy changed(&store, &PlayerStore::playersChanged);
        QList<PlayerProfile> expected = stored;
        if (first == u"nothing") {
            QTRY_VERIFY(store.isLoaded());
            // With nobody asking, the signal is the only way for a holder to learn that the list
            // has arrived.
            QCOMPARE(changed.size(), 1);
        } else if (first == u"players") {
            QCOMPARE(store.players().size(), count);
        } else if (first == u"clubs") {
            // Three players reach only Club 0 to Club 2, hence the smaller of the two numbers.
            QCOMPARE(store.clubs().size(), std::min(count, 7));
        } else if (first == u"match") {
            // Licence 1001 belongs to player 1, and the name "x" matches nobody, so the index can
            // only come from the licence.
            QCOMPARE(store.indexOfMatch(makePlayer(u"x"_s, u"1001"_s)),
                     std::optional<qsizetype>(1));
            QCOMPARE(store.indexesOfMatches({makePlayer(u"Jugadora 2"_s)}).first(),
                     std::optional<qsizetype>(2));
        } else if (first == u"upsert") {
            // Asked before the file has been read: a store that wrote its still empty list plus
            // Eva would wipe out the stored players.
            QVERIFY(store.upsert(eva));
            expected.append(eva);
        } else if (first == u"merge") {
            QCOMPARE(store.merge({eva}, false, {}).added, 1);
            expected.append(eva);
        } else if (first == u"merge in background") {
            std::optional<PlayerStore::MergeOutcome> outcome;
            store.mergeInBackground({eva}, false, {}, this,
                                    [&outcome](const auto &result) { outcome = result; });
            QTRY_VERIFY(outcome.has_value());
            QCOMPARE(std::get<PlayerStore::MergeSummary>(*outcome).added, 1);
            expected.append(eva);
        } else if (first == u"save") {
            QVERIFY(store.save());
        } else if (first == u"set aside file") {
            QCOMPARE(store.setAsideFile(), QString());
        }
        QCOMPARE(store.players().size(), expected.size());
        QCOMPARE(names(store.players()), names(expected));
        const auto onDisk = PlayerProfile::listFromJsonBytes(readFile(storePath()));
        QVERIFY(onDisk);
        QCOMPARE(names(*onDisk), names(expected));
        // The list taken in is not announced again.
        QCoreApplication::processEvents();
        QVERIFY(store.isLoaded());
        // One signal at most, whether for the load or for the change asked; two would mean that
        // the stored list was announced after it had already been handed out.
        QVERIFY(changed.size() <= 1);
    }

    void aChangeInBackgroundReachesTheFileInOrder_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("count");
        for (const int count : {3, 1500}) {
            for (const char *how :
                 {"one save", "store closed at once", "two saves of one player",
                  "saves of two players", "a removal after a save", "while the file is read",
                  "after a merge in background", "file cannot be written"})
                QTest::addRow("%s, %d players", how, count) << QString::fromLatin1(how) << count;
        }
    }

    // A player saved, or removed, reaches the file even when the store closes at once; quick
    // changes in a row all reach it, the later over the earlier; the store takes each change
    // only once it is written, and one that cannot be written leaves the store as it was and
    // says why.
    void aChangeInBackgroundReachesTheFileInOrder()
    {
        QFETCH(QString, how);
        QFETCH(int, count);
        const QList<PlayerProfile> stored = numberedPlayers(count);
        QVERIFY(writeFile(storePath(), PlayerProfile::listToJsonBytes(stored)));
        auto store = std::make_unique<PlayerStore>(fileName, dataFolder());
        // In that one row the change is asked for while the load is still running, and it must
        // apply to the stored list all the same.
        if (how != u"while the file is read")
            QTRY_VERIFY(store->isLoaded());

        // Both edits keep the id of player 0, so each replaces that record, and the second must
        // win over the first.
        PlayerProfile first = stored.at(0);
        first.fullName = u"Primera"_s;
        PlayerProfile later = first;
        later.fullName = u"Segunda"_s;
        const PlayerProfile eva = makePlayer(u"Eva Gil"_s, u"9"_s);
        QList<PlayerProfile> expected = stored;
        QList<PlayerStore::SaveOutcome> outcomes;
        const auto heard = [&outcomes](const PlayerStore::SaveOutcome &o) { outcomes.append(o); };
        // Each request gets an outcome of its own, even when a later one overwrites its result.
        int asked = 1;
        if (how == u"two saves of one player") {
            store->upsertInBackground(first, this, heard);
            store->upsertInBackground(later, this, heard);
            expected[0] = later;
            asked = 2;
        } else if (how == u"saves of two players") {
            store->upsertInBackground(first, this, heard);
            store->upsertInBackground(eva, this, heard);
            expected[0] = first;
            expected.append(eva);
            asked = 2;
        } else if (how == u"a removal after a save") {
            store->upsertInBackground(eva, this, heard);
            // The function is given the list as the earlier changes left it, Eva included. It
            // looks the player up by id, and holds a copy of that id because it may run later.
            store->changeInBackground(
                [id = stored.at(1).id](QList<PlayerProfile> players) {
                    players.removeIf([&](const PlayerProfile &p) { return p.id == id; });
                    return players;
                },
                this, heard);
            expected.append(eva);
            // With three players the list grows to four with Eva and goes back to three without
            // player 1.
            expected.removeAt(1);
            asked = 2;
        } else if (how == u"after a merge in background") {
            bool merged = false;
            store->mergeInBackground({eva}, false, {}, this,
                                     [&merged](const auto &) { merged = true; });
            // Asked before the merge has ended, so this edit must apply to the merged list and not
            // drop Eva from it.
            store->upsertInBackground(first, this, heard);
            expected.append(eva);
            expected[0] = first;
            QTRY_VERIFY(merged);
        } else if (how == u"file cannot be written") {
            // The file's place becomes a folder: it cannot be replaced.
            QVERIFY(QFile::remove(storePath()));
            QVERIFY(QDir().mkpath(storePath() + u"/held"_s));
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(u"^❌ Error guardando jugadores:"_s));
            QSignalSpy changed(store.get(), &PlayerStore::playersChanged);
            store->upsertInBackground(first, this, heard);
            QTRY_COMPARE(outcomes.size(), 1);
            QVERIFY(outcomes.first().has_value());
            QVERIFY(!outcomes.first()->isEmpty());
            QCOMPARE(*outcomes.first(), store->lastSaveError());
            QCOMPARE(store->players(), stored);
            QCOMPARE(changed.size(), 0);
            // The shared checks at the end cannot apply here, as a folder now stands where the
            // file was.
            return;
        } else {
            if (how == u"store closed at once") {
                // The writer is still busy with something else when the store closes.
                PlayerStore::writer().start([] { QThread::msleep(300); });
            }
            store->upsertInBackground(first, this, heard);
            expected[0] = first;
        }

        if (how == u"store closed at once") {
            store.reset();
        } else {
            QTRY_COMPARE(outcomes.size(), asked);
            // An empty outcome means the change was written; otherwise it holds the error text.
            for (const PlayerStore::SaveOutcome &outcome : outcomes)
                QCOMPARE(outcome, std::nullopt);
            QCOMPARE(store->players(), expected);
            QVERIFY(store->lastSaveError().isEmpty());
        }
        // In the closed-at-once row this comes straight after reset(), so destroying the store
        // must not return before the change is in the file.
        QCOMPARE(PlayerProfile::listFromJsonBytes(readFile(storePath())), expected);
        // A store made afterwards, as at the next start, reads it.
        store.reset();
        PlayerStore next(fileName, dataFolder());
        QCOMPARE(next.players(), expected);
    }

    // A store closed while its merge is written is left alone.
    void aStoreClosedDuringAMergeIsNotCalledBack()
    {
        auto store = storeWith({makePlayer(u"Ana Gil"_s, u"1"_s)});
        bool called = false;
        store->mergeInBackground({makePlayer(u"Eva Gil"_s)}, false, {}, this,
                                 [&called](const auto &) { called = true; });
        store.reset();
        // The write has to be over and the pending events handled before the flag is read; checked
        // sooner, a callback still on its way would go unnoticed.
        QVERIFY(PlayerStore::writer().waitForDone(10000));
        QCoreApplication::processEvents();
        QVERIFY(!called);
    }

    void aChangeThenAnImportReachTheFileInOrder_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("importBeforeTheWrite");
        QTest::addColumn<QString>("ending");
        // Three changes, two moments for the import and three endings make 18 rows.
        for (const char *change : {"delete", "edit", "add"}) {
            for (const bool before : {true, false}) {
                for (const char *ending : {"store destroyed at once", "event loop runs", "kill"})
                    QTest::addRow("%s, import asked %s the change's write landed, %s", change,
                                  before ? "before" : "after", ending)
                        << QString::fromLatin1(change) << before << QString::fromLatin1(ending);
            }
        }
    }

    // A player deleted, edited or added in the background, then an import: the file holds
    // both, the change first, whenever the import is asked (while the change waits for the
    // writer, or once it is written but before the GUI heard of it) and whatever ends the
    // program next: the store closed at once, the program going on, or a kill once the writer
    // is idle (the file as the writes left it, nothing done on the GUI thread since).
    void aChangeThenAnImportReachTheFileInOrder()
    {
        QFETCH(QString, change);
        QFETCH(bool, importBeforeTheWrite);
        QFETCH(QString, ending);
        // Long enough to be written on the writer's thread; the rows before are done with it.
        QVERIFY(PlayerStore::writer().waitForDone(60000));
        const QList<PlayerProfile> stored = numberedPlayers(1000);
        auto store = storeWith(stored);
        QVERIFY(store);

        PlayerStore::Change changed;
        QList<PlayerProfile> expected = stored;
        if (change == u"delete") {
            // The function depends only on the list it is given, so the test can call it too, to
            // work out what the file should hold.
            changed = [id = stored.at(3).id](QList<PlayerProfile> players) {
                players.removeIf([&](const PlayerProfile &p) { return p.id == id; });
                return players;
            };
            expected.removeAt(3);
        } else if (change == u"edit") {
            PlayerProfile edited = stored.at(3);
            edited.fullName = u"Jugadora Editada"_s;
            changed = [edited](QList<PlayerProfile> players) {
                players[3] = edited;
                return players;
            };
            expected[3] = edited;
        } else {
            const PlayerProfile eva = makePlayer(u"Eva Gil"_s, u"9"_s);
            changed = [eva](QList<PlayerProfile> players) {
                players.append(eva);
                return players;
            };
            expected.append(eva);
        }
        // The import renames one stored player (found by licence) and brings a new one.
        const PlayerProfile pablo = makePlayer(u"Pablo Ruiz"_s, u"77"_s);
        const QList<PlayerProfile> imported {makePlayer(u"Jugadora Renombrada"_s, u"1007"_s),
                                             pablo};
        // What the merge should leave of player 7: the stored id and licence with the imported
        // names.
        PlayerProfile renamed = stored.at(7);
        renamed.fullName = u"Jugadora Renombrada"_s;
        renamed.displayName = u"Jugadora"_s;
        // Looked up by id rather than by position: in the delete rows, removing player 3 has moved
        // player 7 to index 6.
        for (PlayerProfile &p : expected) {
            if (p.id == renamed.id)
                p = renamed;
        }
        // Pablo goes last, after Eva in the add rows, because the change comes before the import.
        expected.append(pablo);

        std::optional<PlayerStore::SaveOutcome> changeOutcome;
        std::optional<PlayerStore::MergeOutcome> importOutcome;
        {
            // The change waits for the writer: it lands only once the writer is let go.
            WriterBusy busy;
            store->changeInBackground(changed, this, [&changeOutcome](const auto &outcome) {
                changeOutcome = outcome;
            });
            if (!importBeforeTheWrite) {
                // waitForDone() blocks without handling events, so the file is already new while
                // the store has yet to hear of it. An import built on the store's old list would
                // undo the change here.
                busy.release();
                // Written, and the GUI thread not told yet: no event has been handled since.
                QVERIFY(PlayerStore::writer().waitForDone(10000));
                QCOMPARE(PlayerProfile::listFromJsonBytes(readFile(storePath())).value(),
                         changed(stored));
            }
            // In the "before" rows the writer is still held at this point; the end of this block
            // lets the change and then the import go through.
            store->mergeInBackground(imported, false, {}, this,
                                     [&importOutcome](const auto &outcome) {
                                         importOutcome = outcome;
                                     });
        }
        if (ending == u"store destroyed at once") {
            store.reset();
        } else if (ending == u"event loop runs") {
            QTRY_VERIFY(importOutcome.has_value());
            // Not waited for separately: the change was asked for first, so its answer must have
            // come by the time the import's has.
            QVERIFY(changeOutcome.has_value());
            QCOMPARE(*changeOutcome, std::nullopt);
            QCOMPARE(std::get<PlayerStore::MergeSummary>(*importOutcome),
                     (PlayerStore::MergeSummary {1, 1}));
            QCOMPARE(store->players(), expected);
            QVERIFY(PlayerStore::writer().waitForDone(10000));
        } else {
            // No event is handled on this path, so the import must not need the GUI thread to
            // reach the file. The store is still alive when the file is read, so its destructor
            // cannot have helped.
            QVERIFY(PlayerStore::writer().waitForDone(10000));
        }
        QCOMPARE(PlayerProfile::listFromJsonBytes(readFile(storePath())).value(), expected);
    }

    void mergeFollowsEarlierRowsOfTheSameImport()
    {
        // The first row changes Ana's licence; the second finds her by the new one, and the
        // third no longer finds her by the old one.
        const auto store = storeWith({makePlayer(u"Ana Gil"_s, u"1"_s)});
        // Each row is matched against the list as the rows before it left it. Two updates and one
        // new player give {1, 2}; "Otra" is new because nobody holds licence 1 by then.
        const PlayerStore::MergeSummary summary
            = store->merge({makePlayer(u"Ana Gil"_s, u"2"_s), makePlayer(u"Ana Gil Ruiz"_s, u"2"_s),
                            makePlayer(u"Otra"_s, u"1"_s)},
                           false, {});
        QCOMPARE(summary, (PlayerStore::MergeSummary {1, 2}));
        QCOMPARE(names(store->players()), (QStringList {u"Ana Gil Ruiz"_s, u"Otra"_s}));
    }

    void mergeCanKeepScoreboardNames()
    {
        PlayerProfile ana = makePlayer(u"Ana Gil"_s);
        ana.displayName = u"ANITA"_s;
        const auto store = storeWith({ana});
        PlayerProfile imported = makePlayer(u"Ana Gil"_s);
        imported.displayName = u"A. Gil"_s;
        // With true, the stored scoreboard name stays when a player is matched; with false, the
        // next call replaces it with the imported one.
        store->merge({imported}, true, {});
        QCOMPARE(store->players()[0].displayName, u"ANITA"_s);
        store->merge({imported}, false, {});
        QCOMPARE(store->players()[0].displayName, u"A. Gil"_s);
    }

    void mergingNothingSavesAndCountsNothing()
    {
        const auto store = storeWith({makePlayer(u"Ana"_s)});
        // With the file gone, finding it again afterwards proves that merging no rows still saves
        // the list, though nothing is announced.
        QFile::remove(storePath());
        QSignalSpy changed(store.get(), &PlayerStore::playersChanged);
        QCOMPARE(store->merge({}, false, u"X"_s), (PlayerStore::MergeSummary {0, 0}));
        QCOMPARE(changed.size(), 0);
        QCOMPARE(names(*PlayerProfile::listFromJsonBytes(readFile(storePath()))),
                 QStringList {u"Ana"_s});
    }

    void holdersRemovePlayersThroughTheList()
    {
        const auto store = storeWith({makePlayer(u"Ana"_s), makePlayer(u"Eva"_s)});
        QSignalSpy changed(store.get(), &PlayerStore::playersChanged);
        QList<PlayerProfile> players = store->players();
        players.removeFirst();
        store->setPlayers(players);
        // Setting an equal list again must not announce anything, so the count stays at one.
        store->setPlayers(players);
        QCOMPARE(changed.size(), 1);
        // Saved explicitly before another store reads the file, so the check does not depend on
        // setPlayers() writing it.
        QVERIFY(store->save());
        PlayerStore reread(fileName, dataFolder());
        QCOMPARE(reread.players(), players);
    }
};

VELMORA_TEST_MAIN(TestPlayerStore)
#include "tst_playerstore.moc"
