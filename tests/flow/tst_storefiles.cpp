#include "FlowFixture.h"

#include "engine/KeptAsideFiles.h"
#include "flow/EncounterSnapshot.h"
#include "players/PlayerStore.h"

#include "IsolatedHome.h"
#include "TestFiles.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>

using namespace flowtest;

using velmora::test::readFile;

namespace {

// The four stores that read their file at start and rewrite it at every change.
enum class Store { Settings, Session, Snapshot, Players };

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    QVERIFY(file.commit());
}

QString storePath(Fixture &fx, Store store)
{
    switch (store) {
    case Store::Settings:
        return fx.defaults.filePath();
    case Store::Session:
        return DataFolder::sessionFileURL();
    case Store::Snapshot:
        return PanelFlow::savedEncounterFileURL();
    case Store::Players:
        return fx.f().playerStore().fileURL();
    }
    return {};
}

QString storePath(const QString &settingsFolder, Store store)
{
    switch (store) {
    case Store::Settings:
        return settingsFolder + QStringLiteral("/settings.json");
    case Store::Session:
        return DataFolder::sessionFileURL();
    case Store::Snapshot:
        return PanelFlow::savedEncounterFileURL();
    case Store::Players:
        return DataFolder::appDataFolder() + QStringLiteral("/matches/players.json");
    }
    return {};
}

// One change the operator makes that the store writes at once.
void changeStore(Fixture &fx, Store store, const QString &text)
{
    switch (store) {
    case Store::Settings:
        fx.m().setStartScreenTitle(text);
        return;
    case Store::Session:
        fx.engine().apply(ScoreAction::setLeftPlayerName(text));
        return;
    case Store::Snapshot:
        fx.m().setTeamNameLeft(text);
        return;
    case Store::Players: {
        PlayerProfile player;
        player.fullName = text;
        player.displayName = text;
        QVERIFY(fx.f().playerStore().upsert(player));
        return;
    }
    }
}

// The store's file holds the change `text`, read back as the program reads it.
bool storeHolds(Store store, const QString &path, const QString &text)
{
    const QByteArray bytes = readFile(path);
    switch (store) {
    case Store::Settings:
        return QJsonDocument::fromJson(bytes).object().value(QStringLiteral("startScreenTitle"))
            == text;
    case Store::Session: {
        const auto session = ScoreSessionState::fromJsonBytes(bytes);
        return session && session->currentMatch.leftPlayerName == text;
    }
    case Store::Snapshot: {
        const auto snapshot = EncounterSnapshot::fromJsonBytes(bytes);
        return snapshot && snapshot->state.teamNameLeft == text;
    }
    case Store::Players: {
        const auto players = PlayerProfile::listFromJsonBytes(bytes);
        return players && !players->isEmpty() && players->last().fullName == text;
    }
    }
    return false;
}

// The dated copies beside `path`: "settings.json" kept aside as
// "settings-unreadable-20240518-213005.json".
QStringList keptCopies(const QString &path)
{
    const QFileInfo info(path);
    const QRegularExpression dated(u'^' + QRegularExpression::escape(info.completeBaseName())
                                   + QStringLiteral("-unreadable-\\d{8}-\\d{6}(-\\d+)?\\.")
                                   + info.suffix() + u'$');
    QStringList copies;
    for (const QString &name : info.dir().entryList(QDir::Files | QDir::Hidden)) {
        if (dated.match(name).hasMatch())
            copies.append(info.dir().filePath(name));
    }
    return copies;
}

// Every kept copy of an earlier case in the run's data folder goes, so each case finds its own.
void removeKeptCopies()
{
    QDirIterator it(DataFolder::appDataFolder(), {QStringLiteral("*-unreadable-*")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        QFile::remove(it.next());
    QFile::remove(DataFolder::appDataFolder() + QStringLiteral("/matches/players.json"));
}

QByteArray truncatedHalf(const QByteArray &bytes)
{
    return bytes.left(bytes.size() / 2);
}

QByteArray garbledSettings()
{
    // What a power cut in the middle of an older program's write leaves: the designs, the slide
    // list and the presentation texts, cut off.
    QJsonObject settings {
        {QStringLiteral("tvLayoutMode"), QStringLiteral("preset3")},
        {QStringLiteral("slideFiles"), QStringLiteral("[\"uno.png\",\"dos.png\",\"tres.png\"]")},
        {QStringLiteral("startScreenTitle"), QStringLiteral("Liga Provincial · Jornada 12")},
        {QStringLiteral("startScreenSubtitle"), QStringLiteral("Pabellón Municipal")},
        {QStringLiteral("tvShowPointAlerts"), true},
    };
    return truncatedHalf(QJsonDocument(settings).toJson());
}

QByteArray garbledSession()
{
    ScoreSessionState session;
    session.currentMatch.state = ScoreMatchState::InProgress;
    session.currentMatch.pointsLeft = 9;
    session.currentMatch.leftPlayerName = QStringLiteral("Ana");
    return truncatedHalf(session.toJsonBytes());
}

QByteArray garbledSnapshot()
{
    EncounterSnapshot snapshot;
    snapshot.state.appModeRawValue = QStringLiteral("teamMatch");
    snapshot.state.leftPlayerNames
        = {QStringLiteral("Ana"), QStringLiteral("Bea"), QStringLiteral("Carla")};
    snapshot.state.rightPlayerNames
        = {QStringLiteral("Xenia"), QStringLiteral("Yoli"), QStringLiteral("Zoe")};
    snapshot.state.teamNameLeft = QStringLiteral("Norte");
    return truncatedHalf(snapshot.toJsonBytes());
}

} // namespace

Q_DECLARE_METATYPE(Store)

class TestStoreFiles final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        clearStoredFiles();
        removeKeptCopies();
        KeptAsideFiles::instance().take();
    }

    // A store's file that exists but cannot be read is moved aside under a dated name at start,
    // before the first change can replace it; the change is stored in a new file, and the
    // operator is told once what was kept and where, and never again, not even after a restart.
    void anUnreadableFileIsKeptAsideAndToldOnce_data()
    {
        QTest::addColumn<Store>("store");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("settings, cut off") << Store::Settings << garbledSettings();
        QTest::newRow("settings, not an object") << Store::Settings << QByteArray("[1, 2, 3]");
        QTest::newRow("session, cut off") << Store::Session << garbledSession();
        QTest::newRow("session, binary")
            << Store::Session << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10);
        QTest::newRow("snapshot, cut off") << Store::Snapshot << garbledSnapshot();
        QTest::newRow("snapshot, members missing")
            << Store::Snapshot << QByteArray(R"({"appModeRawValue":"teamMatch"})");
        QTest::newRow("players, cut off")
            << Store::Players << QByteArray("[{\"fullName\":\"Ana Gil\",\"displayN");
    }

    void anUnreadableFileIsKeptAsideAndToldOnce()
    {
        QFETCH(Store, store);
        QFETCH(QByteArray, content);
        QTemporaryDir settings;
        const QString path = storePath(settings.path(), store);
        writeFile(path, content);

        {
            Fixture fx(settings.path());
            fx.f().handleMainAppear();
            QCOMPARE(storePath(fx, store), path);
            const QStringList copies = keptCopies(path);
            QCOMPARE(copies.size(), 1);
            QCOMPARE(readFile(copies.first()), content);
            QVERIFY(readFile(path) != content);

            QCOMPARE(fx.f().keptAsideFiles().size(), 1);
            QCOMPARE(fx.f().keptAsideFiles().first().path, path);
            QCOMPARE(fx.f().keptAsideFiles().first().keptAs, copies.first());
            const QString text = fx.f().keptAsideText();
            QVERIFY2(text.startsWith(QStringLiteral("No se ha podido leer «")
                                     + QFileInfo(path).fileName()
                                     + QStringLiteral("»: se ha guardado aparte como ")),
                     qPrintable(text));
            QVERIFY2(text.contains(QFileInfo(copies.first()).fileName()), qPrintable(text));

            changeStore(fx, store, QStringLiteral("Nuevo 1"));
            QVERIFY(storeHolds(store, path, QStringLiteral("Nuevo 1")));
            QCOMPARE(keptCopies(path), copies);
            QCOMPARE(readFile(copies.first()), content);

            QSignalSpy told(fx.flow.get(), &PanelFlow::keptAsideFilesChanged);
            fx.f().dismissKeptAsideFiles();
            QCOMPARE(told.count(), 1);
            QCOMPARE(fx.f().keptAsideText(), QString());
            changeStore(fx, store, QStringLiteral("Nuevo 2"));
            QVERIFY(fx.f().keptAsideFiles().isEmpty());
            QCOMPARE(told.count(), 1);
        }

        // The restarted program reads the new file and has nothing to tell.
        Fixture restarted(settings.path());
        restarted.f().handleMainAppear();
        QVERIFY(restarted.f().keptAsideFiles().isEmpty());
        QVERIFY(storeHolds(store, path, QStringLiteral("Nuevo 2")));
        const QStringList copies = keptCopies(path);
        QCOMPARE(copies.size(), 1);
        QCOMPARE(readFile(copies.first()), content);
    }

    // Files the stores read as nothing are not kept: a missing file, and an empty one.
    void aMissingOrEmptyFileIsNotKept()
    {
        QTemporaryDir settings;
        for (const Store store : {Store::Settings, Store::Session, Store::Snapshot})
            writeFile(storePath(settings.path(), store), QByteArray());
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        QVERIFY(fx.f().keptAsideFiles().isEmpty());
        for (const Store store : {Store::Settings, Store::Session, Store::Snapshot, Store::Players})
            QCOMPARE(keptCopies(storePath(fx, store)), QStringList());
    }

    // Several unreadable files are told together, one paragraph each, with the copies in the
    // home folder written from "~".
    void severalFilesAreToldTogether()
    {
        QTemporaryDir settings;
        writeFile(storePath(settings.path(), Store::Session), garbledSession());
        writeFile(storePath(settings.path(), Store::Snapshot), garbledSnapshot());
        Fixture fx(settings.path());
        QCOMPARE(fx.f().keptAsideFiles().size(), 1);
        QSignalSpy told(fx.flow.get(), &PanelFlow::keptAsideFilesChanged);
        fx.f().handleMainAppear();
        QCOMPARE(told.count(), 1);
        QCOMPARE(fx.f().keptAsideFiles().size(), 2);
        const QStringList paragraphs = fx.f().keptAsideText().split(u'\n');
        QCOMPARE(paragraphs.size(), 2);
        QVERIFY(paragraphs.at(0).contains(QStringLiteral("«score_session.json»")));
        QVERIFY(paragraphs.at(1).contains(QStringLiteral("«saved_encounter_state.json»")));
        const QString copy = keptCopies(PanelFlow::savedEncounterFileURL()).value(0);
        QVERIFY(copy.startsWith(QDir::homePath() + u'/'));
        QVERIFY2(paragraphs.at(1).contains(u'~' + copy.mid(QDir::homePath().size())),
                 qPrintable(paragraphs.at(1)));
    }

    // At start-up, what writes of an earlier run left behind when they were cut short goes from
    // every folder the program writes in; nothing else there is touched.
    void staleTemporaryFilesAreRemovedAtStartUp()
    {
        const QString data = DataFolder::appDataFolder();
        const QStringList folders {
            QFileInfo(UserDefaults::standardFilePath()).absolutePath(),
            data,
            data + QStringLiteral("/matches"),
            data + QStringLiteral("/logos"),
            data + QStringLiteral("/slides"),
            data + QStringLiteral("/backgrounds"),
            PDFExportManager::matchSheetFolderPath(),
        };
        const QStringList stale {
            QStringLiteral(".settings.json.1z141z3.tmp"),
            QStringLiteral(".score_session.json.k3j2h1.tmp"),
            QStringLiteral(".players.json.a.tmp"),
            QStringLiteral(".leftTeamLogo.png.0.tmp"),
            QStringLiteral(".Final 2024.png.zz9.tmp"),
            QStringLiteral(".tv-preset1.png.3f.tmp"),
            QStringLiteral(".2024-05-18_Norte_vs_Sur.pdf.q1w2e3.tmp"),
        };
        QStringList kept;
        for (qsizetype i = 0; i < folders.size(); ++i) {
            QVERIFY(QDir().mkpath(folders[i]));
            writeFile(folders[i] + u'/' + stale[i], "cut short");
            const QString other = folders[i] + QStringLiteral("/notes.tmp");
            writeFile(other, "the operator's own");
            kept.append(other);
        }

        QTemporaryDir settings;
        Fixture fx(settings.path());
        for (qsizetype i = 0; i < folders.size(); ++i)
            QVERIFY2(!QFileInfo::exists(folders[i] + u'/' + stale[i]), qPrintable(stale[i]));
        for (const QString &path : std::as_const(kept))
            QCOMPARE(readFile(path), QByteArray("the operator's own"));
    }
};

VELMORA_TEST_MAIN(TestStoreFiles)
#include "tst_storefiles.moc"
