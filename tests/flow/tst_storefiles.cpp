#include "FlowFixture.h"

#include "engine/KeptAsideFiles.h"
#include "flow/EncounterSnapshot.h"
#include "players/PlayerStore.h"
#include "projector/ImageCache.h"

#include "ImageSamples.h"
#include "IsolatedHome.h"
#include "OddFiles.h"
#include "TestFiles.h"

#include <QBuffer>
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
    // Whatever the kept file is: a pipe or a device link, a folder.
    for (const QString &name : info.dir().entryList(QDir::AllEntries | QDir::System | QDir::Hidden
                                                    | QDir::NoDotAndDotDot)) {
        if (dated.match(name).hasMatch())
            copies.append(info.dir().filePath(name));
    }
    return copies;
}

// Every kept copy of an earlier case in the run's data folder goes, so each case finds its own.
void removeKeptCopies()
{
    QStringList kept;
    QDirIterator it(DataFolder::appDataFolder(), {QStringLiteral("*-unreadable-*")},
                    QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        kept.append(it.next());
    for (const QString &path : std::as_const(kept)) {
        if (!QFile::remove(path))
            QDir(path).removeRecursively();
    }
    const QString data = DataFolder::appDataFolder();
    for (const QString &path : QStringList {data + QStringLiteral("/matches/players.json"),
                                            data + QStringLiteral("/logos")}) {
        if (!QFile::remove(path))
            QDir(path).removeRecursively();
    }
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

// Where a stored file is read back at start: the four stores, and the shields and the event logo
// the windows read when they show.
enum class Reader { Settings, Session, Snapshot, Players, LeftShield, RightShield, EventLogo };

// What lies under the stored file's name.
enum class Kind { Pipe, DeviceLink, Folder, DanglingLink, Empty, Truncated, OverTheLimit };

bool isStore(Reader reader)
{
    return reader == Reader::Settings || reader == Reader::Session || reader == Reader::Snapshot
        || reader == Reader::Players;
}

QString readerPath(const QString &settingsFolder, Reader reader)
{
    const QString logos = DataFolder::appDataFolder() + QStringLiteral("/logos/");
    switch (reader) {
    case Reader::Settings:
        return storePath(settingsFolder, Store::Settings);
    case Reader::Session:
        return storePath(settingsFolder, Store::Session);
    case Reader::Snapshot:
        return storePath(settingsFolder, Store::Snapshot);
    case Reader::Players:
        return storePath(settingsFolder, Store::Players);
    case Reader::LeftShield:
        return logos + QStringLiteral("leftTeamLogo.png");
    case Reader::RightShield:
        return logos + QStringLiteral("rightTeamLogo.png");
    case Reader::EventLogo:
        return logos + QStringLiteral("eventLogo.png");
    }
    return {};
}

QByteArray shieldPng()
{
    return velmora::test::encoded(velmora::test::filled(64, 64, Qt::darkGreen), "png");
}

// A readable document of the reader's kind, cut in half.
QByteArray truncatedContent(Reader reader)
{
    switch (reader) {
    case Reader::Settings:
        return garbledSettings();
    case Reader::Session:
        return garbledSession();
    case Reader::Snapshot:
        return garbledSnapshot();
    case Reader::Players:
        return QByteArray("[{\"fullName\":\"Ana Gil\",\"displayN");
    case Reader::LeftShield:
    case Reader::RightShield:
    case Reader::EventLogo:
        return truncatedHalf(shieldPng());
    }
    return {};
}

// The logo the model holds for a shield or the event logo.
QImage logoOf(ScoreboardModel &model, Reader reader)
{
    switch (reader) {
    case Reader::LeftShield:
        return model.leftLogo();
    case Reader::RightShield:
        return model.rightLogo();
    case Reader::EventLogo:
        return model.eventLogo();
    default:
        return {};
    }
}

// The kind of what lies at `path` (a link not followed), to see that nothing replaced it.
QString kindAt(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return QStringLiteral("link to ") + info.symLinkTarget();
    if (info.isDir())
        return QStringLiteral("folder");
    if (info.isFile())
        return QStringLiteral("file of ") + QString::number(info.size()) + QStringLiteral(" bytes");
    return info.exists() ? QStringLiteral("pipe") : QStringLiteral("nothing");
}

} // namespace

Q_DECLARE_METATYPE(Store)
Q_DECLARE_METATYPE(Reader)
Q_DECLARE_METATYPE(Kind)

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
            // The players are read off the GUI thread.
            QTRY_VERIFY(fx.f().playerStore().isLoaded());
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

    void aStoredFileOfAnyKindNeverHoldsUpTheStart_data()
    {
        QTest::addColumn<Reader>("reader");
        QTest::addColumn<Kind>("kind");
        const std::pair<const char *, Reader> readers[] = {
            {"settings.json", Reader::Settings},
            {"score_session.json", Reader::Session},
            {"the encounter snapshot", Reader::Snapshot},
            {"players.json", Reader::Players},
            {"left shield", Reader::LeftShield},
            {"right shield", Reader::RightShield},
            {"event logo", Reader::EventLogo},
        };
        const std::pair<const char *, Kind> kinds[] = {
            {"a pipe", Kind::Pipe},
            {"a link to /dev/zero", Kind::DeviceLink},
            {"a folder", Kind::Folder},
            {"a dangling link", Kind::DanglingLink},
            {"0 bytes", Kind::Empty},
            {"truncated", Kind::Truncated},
            {"over the size limit", Kind::OverTheLimit},
        };
        for (const auto &[readerName, reader] : readers) {
            for (const auto &[kindName, kind] : kinds)
                QTest::addRow("%s, %s", readerName, kindName) << reader << kind;
        }
    }

    // Whatever lies under a stored file's name, the program starts and its GUI thread goes on
    // answering; nothing opens a pipe or a device. A store keeps what it cannot read aside, under
    // a dated name, and says so once; a missing or empty file (a dangling link names none) is
    // no store and is not told. A shield or the event logo that does not load is no logo, and
    // its file stays as it was: the windows say nothing of it.
    void aStoredFileOfAnyKindNeverHoldsUpTheStart()
    {
        QFETCH(Reader, reader);
        QFETCH(Kind, kind);
        using velmora::test::OddFile;
        QTemporaryDir settings;
        const QString path = readerPath(settings.path(), reader);
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        std::unique_ptr<OddFile> odd;
        QByteArray content;
        switch (kind) {
        case Kind::Pipe:
            odd = std::make_unique<OddFile>(OddFile::Kind::Pipe, path);
            break;
        case Kind::DeviceLink:
            odd = std::make_unique<OddFile>(OddFile::Kind::Device, path);
            break;
        case Kind::Folder:
            odd = std::make_unique<OddFile>(OddFile::Kind::Folder, path);
            break;
        case Kind::DanglingLink:
            QVERIFY(QFile::link(settings.filePath(QStringLiteral("gone")), path));
            break;
        case Kind::Empty:
            writeFile(path, {});
            break;
        case Kind::Truncated:
            content = truncatedContent(reader);
            writeFile(path, content);
            break;
        case Kind::OverTheLimit:
            if (isStore(reader)) {
                // A gigabyte that takes no room on the disk.
                QFile big(path);
                QVERIFY(big.open(QIODevice::WriteOnly));
                QVERIFY(big.resize(qint64(1) << 30));
            } else {
                content = velmora::test::pngHeader(20000, 20000);
                writeFile(path, content);
            }
            break;
        }
        if (odd)
            QVERIFY(odd->isMade());
        const QString before = kindAt(path);

        std::unique_ptr<Fixture> fx;
        {
            velmora::test::Watchdog watchdog(QTest::currentDataTag());
            fx = std::make_unique<Fixture>(settings.path());
            fx->f().handleMainAppear();
            // What the settings and scoreboard windows do each time they show.
            fx->m().reloadLogos();
            QTRY_COMPARE(sharedImageCache().pendingCount(), 0);
            // The players are read off the GUI thread.
            QTRY_VERIFY(fx->f().playerStore().isLoaded());
        }
        QVERIFY2(!odd || !odd->wasOpened(), "the pipe was opened");

        const bool keptAside = isStore(reader) && kind != Kind::DanglingLink && kind != Kind::Empty;
        const QStringList copies = keptCopies(path);
        if (keptAside) {
            QCOMPARE(copies.size(), 1);
            QCOMPARE(kindAt(copies.first()), before);
            if (!content.isEmpty())
                QCOMPARE(readFile(copies.first()), content);
            QCOMPARE(fx->f().keptAsideFiles().size(), 1);
            QCOMPARE(fx->f().keptAsideFiles().first().keptAs, copies.first());
        } else {
            QCOMPARE(copies, QStringList());
            QCOMPARE(kindAt(path), before);
            QVERIFY(fx->f().keptAsideFiles().isEmpty());
        }
        if (!isStore(reader))
            QVERIFY(logoOf(fx->m(), reader).isNull());
        fx.reset();
        odd.reset();
        QFile::remove(path);
        QDir(path).removeRecursively();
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
