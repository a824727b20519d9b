#include "engine/AtomicFile.h"
#include "engine/FileWriteMonitor.h"
#include "engine/KeptAsideFiles.h"
#include "engine/UnreadableFileGuard.h"

#include "IsolatedHome.h"
#include "TestFiles.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

using velmora::test::readFile;
using velmora::test::writePlainly;

namespace {

bool isObject(const QByteArray &bytes)
{
    return QJsonDocument::fromJson(bytes).isObject();
}

// While alive, no file can be moved to a kept-aside name (a folder that refuses the rename of
// that one file); every other call works.
class RefusedMoveAside final : public AtomicFile::SystemCalls
{
public:
    RefusedMoveAside()
        : m_previous(AtomicFile::setSystemCalls(this))
    { }
    ~RefusedMoveAside() override { AtomicFile::setSystemCalls(m_previous); }

    int rename(const char *from, const char *to) override
    {
        if (std::strstr(to, "-unreadable-")) {
            errno = EACCES;
            return -1;
        }
        return SystemCalls::rename(from, to);
    }

private:
    AtomicFile::SystemCalls *m_previous;
};

} // namespace

class TestUnreadableFileGuard final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { KeptAsideFiles::instance().take(); }

    // A store that writes before it ever read (the encounter snapshot, changed before the panel
    // restores it) still finds the unreadable file first and keeps it.
    void theFirstWriteExaminesAFileNeverRead()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("saved_encounter_state.json"));
        writePlainly(path, "{\"appMode");
        QSignalSpy announced(&KeptAsideFiles::instance(), &KeptAsideFiles::announced);
        UnreadableFileGuard guard(isObject);
        QVERIFY(guard.mayWrite(path));
        QCOMPARE(announced.count(), 1);
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(readFile(guard.keptAs()), QByteArray("{\"appMode"));
        const QList<KeptAsideFile> kept = KeptAsideFiles::instance().take();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().path, path);
        QCOMPARE(kept.first().keptAs, guard.keptAs());
        QVERIFY(KeptAsideFiles::instance().take().isEmpty());

        // A readable file is left where it is.
        writePlainly(path, "{}");
        UnreadableFileGuard another(isObject);
        QVERIFY(another.mayWrite(path));
        QCOMPARE(readFile(path), QByteArray("{}"));
        QCOMPARE(announced.count(), 1);
    }

    // A file that cannot be moved aside is never written over: every write is refused, as a
    // failed write the panel shows, until the file can be moved.
    void aFileThatCannotBeMovedIsNeverWrittenOver()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("settings.json"));
        writePlainly(path, "{\"slideFiles\": [\"uno.p");
        QSignalSpy failed(&FileWriteMonitor::instance(), &FileWriteMonitor::writeFailed);
        UnreadableFileGuard guard(isObject);
        {
            RefusedMoveAside refusing;
            QCOMPARE(guard.read(path), std::nullopt);
            QVERIFY(!guard.mayWrite(path));
            QVERIFY(!guard.mayWrite(path));
        }
        QCOMPARE(readFile(path), QByteArray("{\"slideFiles\": [\"uno.p"));
        QVERIFY(guard.keptAs().isEmpty());
        QCOMPARE(failed.count(), 2);
        const auto error = failed.first().first().value<FileWriteError>();
        QCOMPARE(error.path, path);
        QCOMPARE(error.systemError, EACCES);
        QVERIFY(KeptAsideFiles::instance().take().isEmpty());

        QVERIFY(guard.mayWrite(path));
        QCOMPARE(readFile(guard.keptAs()), QByteArray("{\"slideFiles\": [\"uno.p"));
        QCOMPARE(KeptAsideFiles::instance().take().size(), 1);
        QVERIFY(guard.mayWrite(path));
        QCOMPARE(failed.count(), 2);
    }

    // Two unreadable files in the same second get names of their own.
    void aSecondCopyInTheSameSecondGetsItsOwnName()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("score_session.json"));
        QStringList copies;
        for (const QByteArray &content :
             {QByteArray("one"), QByteArray("two"), QByteArray("three")}) {
            writePlainly(path, content);
            const std::optional<QString> copy = KeptAsideFiles::keepAside(path);
            QVERIFY(copy);
            QCOMPARE(readFile(*copy), content);
            copies.append(*copy);
        }
        QCOMPARE(QSet<QString>(copies.begin(), copies.end()).size(), 3);
        QCOMPARE(readFile(copies.first()), QByteArray("one"));
    }
};

VELMORA_TEST_MAIN(TestUnreadableFileGuard)
#include "tst_unreadablefileguard.moc"
