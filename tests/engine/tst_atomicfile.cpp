/*
 * Tests AtomicFile::write() and the sweep for its leftovers in fresh temporary folders. The tests
 * look at the error returned, the content found at the path, the other entries of the folder and,
 * in some, the signals of FileWriteMonitor. FailingFileSystem brings about a chosen fault, and
 * SweepingDisk replaces the system calls to run a sweep in the middle of a write. Such an object
 * acts while it lives, so its scope decides which writes it touches.
 */
#include "engine/AtomicFile.h"
#include "engine/FileWriteMonitor.h"

#include "FailingFileSystem.h"
#include "IsolatedHome.h"
#include "TestFiles.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using velmora::test::FailingFileSystem;
using velmora::test::FileFault;

using velmora::test::readFile;
using velmora::test::writePlainly;

namespace {

// Everything in the folder, hidden files included: a cancelled write leaves nothing behind.
QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// The write went through; otherwise the test fails with the reason given.
#define VERIFY_WRITTEN(write)                                                                      \
    do {                                                                                           \
        const std::optional<FileWriteError> failure = (write);                                     \
        QVERIFY2(!failure, failure ? qPrintable(failure->reason) : "");                            \
    } while (false)

class TestAtomicFile final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void replacesTheWholeFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("score_session.json"));
        // The monitor is one shared instance; the spy counts only the signals sent from here on.
        QSignalSpy succeeded(&FileWriteMonitor::instance(), &FileWriteMonitor::writeSucceeded);

        VERIFY_WRITTEN(AtomicFile::write(path, QByteArray("first version, rather long")));
        QCOMPARE(readFile(path), QByteArray("first version, rather long"));
        // Shorter than the first content, so writing over the old bytes in place would leave a
        // tail behind.
        VERIFY_WRITTEN(AtomicFile::write(path, QByteArray("second")));
        QCOMPARE(readFile(path), QByteArray("second"));
        // Empty content makes an empty file; it neither removes the file nor counts as a failure.
        VERIFY_WRITTEN(AtomicFile::write(path, QByteArray()));
        QCOMPARE(readFile(path), QByteArray());

        QCOMPARE(folderEntries(folder.path()), QStringList {QStringLiteral("score_session.json")});
        QCOMPARE(succeeded.count(), 3);
        QCOMPARE(succeeded.first().first().toString(), path);
    }

    // A failure at any step keeps the old content and leaves no temporary file; the caller and
    // the monitor get the system's reason.
    void aFailedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<FileFault>("fault");
        QTest::newRow("temporary file refused") << FileFault::Create;
        QTest::newRow("disk full half-way") << FileFault::ShortWrite;
        QTest::newRow("disk full") << FileFault::Write;
        QTest::newRow("flush to the disk fails") << FileFault::Sync;
        QTest::newRow("close reports a lost write") << FileFault::Close;
        QTest::newRow("rename refused") << FileFault::Rename;
    }

    void aFailedWriteKeepsTheOldFile()
    {
        QFETCH(FileFault, fault);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("players.json"));
        // Old and new content differ in length and in letter, so a cut or mixed file cannot pass
        // for the old one.
        const QByteArray old = QByteArray(3000, 'o');
        writePlainly(path, old);
        QSignalSpy failed(&FileWriteMonitor::instance(), &FileWriteMonitor::writeFailed);

        std::optional<FileWriteError> error;
        QString expected;
        {
            // The fault lasts for this block only. The expected reason is fetched inside it
            // because the object is gone by the time of the comparison.
            FailingFileSystem disk(fault);
            expected = disk.expectedReason();
            error = AtomicFile::write(path, QByteArray(8000, 'n'));
        }
        QVERIFY(error);
        QCOMPARE(error->path, path);
        QCOMPARE(error->reason, expected);
        QVERIFY(!error->reason.isEmpty());
        QCOMPARE(error->systemError, FailingFileSystem::errorOf(fault));
        QCOMPARE(readFile(path), old);
        QCOMPARE(folderEntries(folder.path()), QStringList {QStringLiteral("players.json")});
        // One failed write gives one signal, carrying the same error that the caller got.
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.first().first().value<FileWriteError>(), *error);

        // Once the disk is well again the same write goes through.
        VERIFY_WRITTEN(AtomicFile::write(path, QByteArray("new")));
        QCOMPARE(readFile(path), QByteArray("new"));
    }

    void writesThatTakeOnlyPartOfTheBytesAreCompleted()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("settings.json"));
        // Running numbers, 1890 bytes from "0," to "499,", make a lost, repeated or misplaced
        // piece visible, which a run of one letter would not.
        QByteArray content;
        for (int i = 0; i < 500; ++i)
            content += QByteArray::number(i) + ',';
        FailingFileSystem disk(FileFault::PartialWrites);
        VERIFY_WRITTEN(AtomicFile::write(path, content));
        QCOMPARE(readFile(path), content);
    }

    // A writer that pays no attention to failed writes (QPdfWriter, QImageWriter, a data stream)
    // cannot make the helper keep a half-written file.
    void aWriterThatIgnoresFailuresIsCaughtAll()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("acta.pdf"));
        writePlainly(path, "old sheet");
        FailingFileSystem disk(FileFault::ShortWrite);
        const auto error = AtomicFile::write(path, [](QIODevice &device) {
            QDataStream stream(&device);
            // Puts out 4000 bytes without looking at the stream's status, and the writer then
            // returns true. The failure therefore has to be noticed by the device it writes to, or
            // the old file would be replaced.
            for (int i = 0; i < 1000; ++i)
                stream << quint32(i);
            return true;
        });
        QVERIFY(error);
        QCOMPARE(error->reason, disk.expectedReason());
        QCOMPARE(readFile(path), QByteArray("old sheet"));
    }

    void aWriterThatCannotProduceCancels()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("tv-preset1.png"));
        writePlainly(path, "old image");
        const auto error = AtomicFile::write(path, [](QIODevice &device) {
            device.write("half an image");
            // Returning false says that the content could not be made, although bytes were already
            // handed over. No system call failed, so systemError is 0 and the reason is the
            // helper's own text.
            return false;
        });
        QVERIFY(error);
        QCOMPARE(error->reason, AtomicFile::contentFailureReason());
        QCOMPARE(error->systemError, 0);
        QCOMPARE(readFile(path), QByteArray("old image"));
        QCOMPARE(folderEntries(folder.path()), QStringList {QStringLiteral("tv-preset1.png")});
    }

    void aMissingFolderIsAFailure()
    {
        QTemporaryDir folder;
        // Neither "gone" nor "slides" exists. write() does not create folders, so the system's
        // ENOENT comes back to the caller.
        const QString path = folder.filePath(QStringLiteral("gone/slides/a.png"));
        const auto error = AtomicFile::write(path, QByteArray("x"));
        QVERIFY(error);
        QCOMPARE(error->reason, qt_error_string(ENOENT));
        QCOMPARE(error->systemError, ENOENT);
    }

    void aReplacedFileKeepsItsPermissions()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("players.json"));
        writePlainly(path, "old");
        QVERIFY(
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        // Read back rather than taken from the call above, since permissions() may also report
        // flags for the current user that were not set there.
        const QFile::Permissions before = QFile::permissions(path);
        VERIFY_WRITTEN(AtomicFile::write(path, QByteArray("new")));
        QCOMPARE(QFile::permissions(path), before);
        // A usual default mode lets others read. With that switched off, a new file that merely
        // got its default mode would not match by luck.
        QVERIFY(!(before & QFile::ReadOther));
    }

    // A data file linked elsewhere (a synchronised folder) is replaced where it points; the link
    // stays a link.
    void aLinkedFileIsReplacedWhereItPoints()
    {
        QTemporaryDir folder;
        const QString real = folder.filePath(QStringLiteral("elsewhere.json"));
        const QString link = folder.filePath(QStringLiteral("players.json"));
        writePlainly(real, "old");
        QVERIFY(QFile::link(real, link));
        VERIFY_WRITTEN(AtomicFile::write(link, QByteArray("new")));
        // A rename onto the link's own path would put a plain file in its place and leave the real
        // one old, so both are checked.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readFile(real), QByteArray("new"));
    }

    // Only the helper's own temporary files go: regular files named ".<name>.<random>.tmp".
    void staleTemporaryFilesAreTheOnlyOnesRemoved_data()
    {
        // A name counts when it has a leading dot, a file name, another dot, one to seven
        // lower-case letters or digits, and ".tmp". "a" and "1z141z3" pass as the random part,
        // while "1z141z3a" has one character too many. ".players.tmp" has a single part between
        // its dots, so the random part is lacking.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("removed");
        QTest::newRow("session") << QStringLiteral(".score_session.json.k3j2h1.tmp") << true;
        QTest::newRow("longest random part")
            << QStringLiteral(".settings.json.1z141z3.tmp") << true;
        QTest::newRow("a name with blanks and dots")
            << QStringLiteral(".Final 2024.v2.png.a.tmp") << true;
        QTest::newRow("not hidden") << QStringLiteral("score_session.json.k3j2h1.tmp") << false;
        QTest::newRow("no random part") << QStringLiteral(".players.tmp") << false;
        QTest::newRow("random part with a dash")
            << QStringLiteral(".score_session.json.k3-j2.tmp") << false;
        QTest::newRow("random part too long")
            << QStringLiteral(".score_session.json.1z141z3a.tmp") << false;
        QTest::newRow("upper-case random part")
            << QStringLiteral(".score_session.json.K3J2.tmp") << false;
        QTest::newRow("another ending")
            << QStringLiteral(".score_session.json.k3j2h1.temp") << false;
        QTest::newRow("a plain hidden file") << QStringLiteral(".hidden.tmp") << false;
        QTest::newRow("the operator's file") << QStringLiteral("notes.tmp") << false;
        QTest::newRow("a data file") << QStringLiteral("score_session.json") << false;
    }

    void staleTemporaryFilesAreTheOnlyOnesRemoved()
    {
        QFETCH(QString, name);
        QFETCH(bool, removed);
        QTemporaryDir folder;
        writePlainly(folder.filePath(name), "left behind");
        // The result lists the full paths of what was removed, and the disk has to agree with it
        // whether the file goes or stays.
        const QStringList gone = AtomicFile::removeStaleTemporaryFiles(folder.path());
        QCOMPARE(gone, removed ? QStringList {folder.filePath(name)} : QStringList());
        QCOMPARE(QFileInfo::exists(folder.filePath(name)), !removed);
    }

    // A folder or a link with a temporary file's name is not a leftover of the helper, and a
    // linked file is not removed through its link.
    void foldersAndLinksWithATemporaryNameStay()
    {
        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("keep.json"));
        writePlainly(target, "kept");
        // Both names here would match for a regular file, so it is the kind of entry that keeps
        // them.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral(".logos.abc.tmp")));
        QVERIFY(QFile::link(target, folder.filePath(QStringLiteral(".keep.json.abc.tmp"))));
        QCOMPARE(AtomicFile::removeStaleTemporaryFiles(folder.path()), QStringList());
        QCOMPARE(
            folderEntries(folder.path()),
            (QStringList {QStringLiteral(".keep.json.abc.tmp"), QStringLiteral(".logos.abc.tmp")}));
        QCOMPARE(readFile(target), QByteArray("kept"));
    }

    // A sweep that runs while a write is under way (another thread, or the start-up sweep while
    // a store writes) leaves that write's temporary file alone; the write completes, and only
    // the earlier run's leftover goes.
    void aWriteUnderWayKeepsItsTemporaryFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("score_session.json"));
        // Has the same form as the temporary file of the running write, so the sweep cannot tell
        // the two apart by name.
        const QString leftover = folder.filePath(QStringLiteral(".score_session.json.old1.tmp"));
        writePlainly(leftover, "cut short");

        // Sweeps the folder at the moment the write syncs its temporary file.
        class SweepingDisk final : public AtomicFile::SystemCalls
        {
        public:
            // Installs itself and remembers the calls in use before, which the destructor puts
            // back; the object has to live until the write has returned.
            explicit SweepingDisk(QString folder)
                : m_folder(std::move(folder))
                , m_previous(AtomicFile::setSystemCalls(this))
            { }
            ~SweepingDisk() override { AtomicFile::setSystemCalls(m_previous); }
            int fdatasync(int descriptor) override
            {
                // At this point the temporary file exists and has not yet been renamed. The folder
                // is listed before the sweep, so the list still includes the leftover.
                entriesDuringWrite = folderEntries(m_folder);
                removed = AtomicFile::removeStaleTemporaryFiles(m_folder);
                return SystemCalls::fdatasync(descriptor);
            }
            QStringList entriesDuringWrite;
            QStringList removed;

        private:
            QString m_folder;
            AtomicFile::SystemCalls *m_previous;
        };

        SweepingDisk disk(folder.path());
        VERIFY_WRITTEN(AtomicFile::write(path, QByteArray("new score")));
        // The leftover and this write's temporary file; score_session.json itself does not exist
        // yet.
        QCOMPARE(disk.entriesDuringWrite.size(), 2);
        QCOMPARE(disk.removed, QStringList {leftover});
        QCOMPARE(readFile(path), QByteArray("new score"));
        // The write's temporary file has taken the final name through the rename, and the leftover
        // went in the sweep.
        QCOMPARE(folderEntries(folder.path()), QStringList {QStringLiteral("score_session.json")});
    }
};

VELMORA_TEST_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
