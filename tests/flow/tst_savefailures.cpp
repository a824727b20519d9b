#include "FlowFixture.h"

#include "flow/EncounterSnapshot.h"
#include "players/PlayerStore.h"

#include "FailingFileSystem.h"
#include "IsolatedHome.h"
#include "TestFiles.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include <unistd.h>

using namespace flowtest;
using velmora::test::FailingFileSystem;
using velmora::test::FileFault;

using velmora::test::readFile;

namespace {

// The program's stores, each written by the action that writes it in use.
enum class Store { Session, Snapshot, Players, Settings, MatchSheet, Slide, Background };

QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QString pictureFile(const QString &folder, int version)
{
    const QString path
        = folder + QStringLiteral("/picture") + QString::number(version) + QStringLiteral(".png");
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(version * 90 % 360, 200, 200));
    image.save(path);
    return path;
}

// Writes version `version` of the store's file the way the program does, and gives the file's
// path (the slides folder for slides, which get a new file each time).
QString writeVersion(Fixture &fx, Store store, int version, const QString &scratch)
{
    const QString n = QString::number(version);
    switch (store) {
    case Store::Session:
        fx.engine().apply(ScoreAction::setLeftPlayerName(QStringLiteral("Ana ") + n));
        return DataFolder::sessionFileURL();
    case Store::Snapshot:
        fx.m().setTeamNameLeft(QStringLiteral("Club ") + n);
        return PanelFlow::savedEncounterFileURL();
    case Store::Players: {
        PlayerProfile player;
        player.fullName = QStringLiteral("Jugadora ") + n;
        fx.f().playerStore().upsert(player);
        return fx.f().playerStore().fileURL();
    }
    case Store::Settings:
        fx.m().setStartScreenTitle(QStringLiteral("Final ") + n);
        return fx.defaults.filePath();
    case Store::MatchSheet: {
        {
            // Another first result on the sheet, without writing the snapshot as well.
            const QSignalBlocker onlyTheSheet(fx.flow.get());
            QList<MatchRecord> records = fx.f().matchRecords();
            records[0].abcSets = {11, 11, 11};
            records[0].xyzSets = {version, version, version};
            records[0].winner = MatchRecord::abcWinner;
            fx.f().setMatchRecords(records);
        }
        const QString documents
            = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString written = fx.f().saveAutomaticMatchSheet();
        return written.isEmpty()
            ? QDir(documents + QStringLiteral("/Velmora/Actas")).filePath(savedSheets().value(0))
            : written;
    }
    case Store::Slide:
        fx.m().importSlides({pictureFile(scratch, version)});
        return ScoreboardModel::slidesFolderURL();
    case Store::Background:
        fx.m().importBackgroundImage(pictureFile(scratch, version), TVLayoutMode::Preset1);
        return DataFolder::appDataFolder() + QStringLiteral("/backgrounds/tv-preset1.png");
    }
    return {};
}

// What must survive a failed write: the file's bytes, or for slides the folder's list.
QByteArray storedContent(Store store, const QString &path)
{
    if (store == Store::Slide)
        return folderEntries(path).join(u'\n').toUtf8();
    return readFile(path);
}

// A small file system of its own mounted on a folder for the life of the object (root only).
class LoopMount final
{
public:
    LoopMount(const QString &image, const QString &mountPoint, int kibibytes)
        : m_mountPoint(mountPoint)
    {
        const QStringList system {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")};
        const QString mkfs = QStandardPaths::findExecutable(QStringLiteral("mkfs.ext2"), system);
        if (mkfs.isEmpty()) {
            m_error = QStringLiteral("mkfs.ext2 is not installed");
            return;
        }
        QFile file(image);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(kibibytes) * 1024)) {
            m_error = QStringLiteral("cannot make the image");
            return;
        }
        file.close();
        if (!run(mkfs,
                 {QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-b"),
                  QStringLiteral("1024"), QStringLiteral("-m"), QStringLiteral("0"), image}))
            return;
        m_mounted = run(QStringLiteral("mount"),
                        {QStringLiteral("-o"), QStringLiteral("loop"), image, mountPoint});
    }

    ~LoopMount()
    {
        if (m_mounted)
            run(QStringLiteral("umount"), {m_mountPoint});
    }

    bool mounted() const { return m_mounted; }
    const QString &error() const { return m_error; }

private:
    bool run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        if (process.waitForFinished(20'000) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0) {
            return true;
        }
        m_error = program + QStringLiteral(": ") + QString::fromLocal8Bit(process.readAll());
        return false;
    }

    QString m_mountPoint;
    QString m_error;
    bool m_mounted = false;
};

} // namespace

Q_DECLARE_METATYPE(Store)

class TestSaveFailures final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { clearStoredFiles(); }

    // Every store writes through the one helper: a disk that fails at any step keeps the file
    // as it was, the flow holds the system's reason for the panel's warning, and the next write
    // once the disk is well stores the new content and clears the warning.
    void aFailedWriteKeepsEachStoredFile_data()
    {
        QTest::addColumn<Store>("store");
        QTest::addColumn<FileFault>("fault");

        const std::pair<const char *, Store> stores[] = {
            {"session", Store::Session},        {"snapshot", Store::Snapshot},
            {"players", Store::Players},        {"settings", Store::Settings},
            {"match sheet", Store::MatchSheet}, {"slide", Store::Slide},
            {"background", Store::Background},
        };
        const std::pair<const char *, FileFault> faults[] = {
            {"short write", FileFault::ShortWrite},
            {"flush error", FileFault::Sync},
            {"commit error", FileFault::Rename},
        };
        for (const auto &[storeName, store] : stores) {
            for (const auto &[faultName, fault] : faults)
                QTest::addRow("%s, %s", storeName, faultName) << store << fault;
        }
    }

    void aFailedWriteKeepsEachStoredFile()
    {
        QFETCH(Store, store);
        QFETCH(FileFault, fault);

        QTemporaryDir settings;
        QTemporaryDir scratch;
        Fixture fx(settings.path());
        fx.fillEncounter();
        fx.engine().apply(ScoreAction::startMatch(ScoreSide::Left));

        const QString path = writeVersion(fx, store, 1, scratch.path());
        const QByteArray before = storedContent(store, path);
        const QString folder = store == Store::Slide ? path : QFileInfo(path).absolutePath();
        const QStringList entriesBefore = folderEntries(folder);
        QVERIFY(!fx.f().saveError());

        QSignalSpy warned(fx.flow.get(), &PanelFlow::saveErrorChanged);
        QString reason;
        {
            FailingFileSystem disk(fault);
            reason = disk.expectedReason();
            writeVersion(fx, store, 2, scratch.path());
        }
        QCOMPARE(storedContent(store, path), before);
        QCOMPARE(folderEntries(folder), entriesBefore);
        QVERIFY(fx.f().saveError());
        QCOMPARE(fx.f().saveError()->reason, reason);
        QVERIFY(store == Store::Slide ? fx.f().saveError()->path.startsWith(path)
                                      : fx.f().saveError()->path == path);
        // A full disk is worded in the program's language, the rarer causes by the system.
        const QString shown
            = fault == FileFault::ShortWrite ? QStringLiteral("el disco está lleno") : reason;
        QCOMPARE(fx.f().saveErrorText(), QStringLiteral("No se ha podido guardar: ") + shown);
        QCOMPARE(warned.count(), 1);

        writeVersion(fx, store, 3, scratch.path());
        QVERIFY(storedContent(store, path) != before);
        if (store == Store::Slide) {
            // Every slide is a new file: the warning stays until the operator closes it.
            QVERIFY(fx.f().saveError());
            fx.f().dismissSaveError();
        }
        QVERIFY(!fx.f().saveError());
        QCOMPARE(fx.f().saveErrorText(), QString());
    }

    void theSameFailureAgainRaisesNothingNewUntilClosed()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.engine().apply(ScoreAction::startMatch(ScoreSide::Left));
        QSignalSpy warned(fx.flow.get(), &PanelFlow::saveErrorChanged);
        FailingFileSystem disk(FileFault::Write);
        fx.points(ScoreSide::Left, 3);
        QCOMPARE(warned.count(), 1);
        fx.f().dismissSaveError();
        QCOMPARE(warned.count(), 2);
        fx.points(ScoreSide::Left, 1);
        QCOMPARE(warned.count(), 3);
        QVERIFY(fx.f().saveError());
    }

    // The full disk for real: a small file system mounted on the data folder fills up while
    // points are played. The last stored session and the snapshot stay whole and readable, the
    // failure reaches the flow, and once space is freed the next point is stored.
    void aFullDiskKeepsTheLastStoredScore()
    {
        if (::geteuid() != 0)
            QSKIP("Mounting a small file system on the data folder needs root; skipped.");
        const QString data = DataFolder::appDataFolder();
        QTemporaryDir scratch;
        LoopMount disk(scratch.filePath(QStringLiteral("data.img")), data, 128);
        if (!disk.mounted())
            QSKIP(qPrintable(QStringLiteral("No loop file system here: ") + disk.error()));

        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        fx.fillEncounter();
        fx.warmUpAndStart();
        QVERIFY(!fx.f().saveError());

        QFile ballast(data + QStringLiteral("/ballast"));
        QVERIFY(ballast.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        ScoreSessionState lastStored;
        for (int point = 0; point < 1000 && !fx.f().saveError(); ++point) {
            lastStored = fx.engine().state();
            ballast.write(QByteArray(1024, 'b'));
            // Alternate sides: the set goes on at deuce and never ends.
            fx.points(point % 2 == 0 ? ScoreSide::Left : ScoreSide::Right, 1);
        }
        QVERIFY(fx.f().saveError());
        QCOMPARE(fx.f().saveError()->path, DataFolder::sessionFileURL());
        QCOMPARE(fx.f().saveError()->reason, qt_error_string(ENOSPC));
        QVERIFY(fx.engine().state() != lastStored);
        QCOMPARE(ScoreSessionState::fromJsonBytes(readFile(DataFolder::sessionFileURL())),
                 lastStored);

        fx.m().setTeamNameLeft(QStringLiteral("Club Nuevo"));
        const auto snapshot
            = EncounterSnapshot::fromJsonBytes(readFile(PanelFlow::savedEncounterFileURL()));
        QVERIFY(snapshot);
        QCOMPARE(snapshot->state.teamNameLeft, QStringLiteral("Club Norte"));
        QCOMPARE(snapshot->state.rightPlayerNames.at(2), QStringLiteral("Zoe"));
        QCOMPARE(fx.f().saveError()->path, PanelFlow::savedEncounterFileURL());

        ballast.close();
        QVERIFY(ballast.remove());
        fx.points(ScoreSide::Left, 1);
        QCOMPARE(readFile(DataFolder::sessionFileURL()), fx.engine().state().toJsonBytes());
        fx.m().setTeamNameLeft(QStringLiteral("Club Norte B"));
        QVERIFY(!fx.f().saveError());
        const QStringList leftovers
            = QDir(data).entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden);
        QCOMPARE(leftovers, QStringList());
    }
};

VELMORA_TEST_MAIN(TestSaveFailures)
#include "tst_savefailures.moc"
