/*
 * Checks where the application keeps its data, what it takes over from older locations, and how a
 * session file left in the support folder reaches the score engine. The cases lay out files under
 * the home folder, then call DataFolder::appDataFolder() or construct a ScoreEngine and compare
 * the resulting names or state. They share one home on disk, which init() empties first. Files
 * have to be in place before that first call, because the call itself does the takeover.
 */
#include "engine/DataFolder.h"
#include "engine/ScoreEngine.h"

#include "IsolatedHome.h"

#include <QtTest>

namespace {

// When the open fails, QVERIFY returns from this helper alone: the failure is recorded, but the
// calling case runs on without the file. An existing file is replaced.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QString dataFolderPath()
{
    return DataFolder::applicationSupportFolder() + QStringLiteral("/org.velmora.Velmora/data");
}

QStringList listing(const QString &folder)
{
    // Sorting by name lets the result be compared with a fixed list, and hidden entries count too.
    // Just the top level is read, so logos/eventLogo.png shows up as logos. A missing folder also
    // gives an empty list, so emptiness alone does not prove that the folder exists.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

} // namespace

class TestDataFolder final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs this before each case and again before each data row. It deletes below
    // QDir::homePath(), so that path has to be a throwaway home.
    void init()
    {
        // Every case starts from a home with nothing in it.
        QDir(QDir::homePath() + QStringLiteral("/.local")).removeRecursively();
        QDir(QDir::homePath() + QStringLiteral("/.var")).removeRecursively();
    }

    void firstStartCreatesAnEmptyFolder()
    {
        QCOMPARE(DataFolder::appDataFolder(), dataFolderPath());
        QVERIFY(QFileInfo(dataFolderPath()).isDir());
        QVERIFY(listing(dataFolderPath()).isEmpty());

        // Constructing the engine must leave the folder empty; the session file appears with the
        // first accepted command.
        ScoreEngine engine;
        QCOMPARE(engine.state(), ScoreSessionState {});
        QVERIFY(listing(dataFolderPath()).isEmpty());
        engine.apply(ScoreAction::startMatch(std::nullopt));
        QCOMPARE(listing(dataFolderPath()), QStringList {QStringLiteral("score_session.json")});
    }

    void migrationFromOlderFolders_data()
    {
        QTest::addColumn<QStringList>("olderFiles"); // "<folder index>:<relative path>"
        QTest::addColumn<QStringList>("alreadyThere");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("product folder copied, later ones not looked at")
            << QStringList {QStringLiteral("0:score_session.json"),
                            QStringLiteral("0:logos/eventLogo.png"), QStringLiteral("1:other.txt"),
                            QStringLiteral("2:third.txt")}
            << QStringList {}
            << QStringList {QStringLiteral("logos"), QStringLiteral("score_session.json")};
        QTest::newRow("empty product folder ends the search")
            << QStringList {QStringLiteral("0:"), QStringLiteral("1:other.txt")} << QStringList {}
            << QStringList {};
        QTest::newRow("missing product folder moves on to the next")
            << QStringList {QStringLiteral("1:players.json")} << QStringList {}
            << QStringList {QStringLiteral("players.json")};
        QTest::newRow("support folder itself last")
            << QStringList {QStringLiteral("2:slides/a.png")} << QStringList {}
            << QStringList {QStringLiteral("slides")};
        QTest::newRow("data folder already in use")
            << QStringList {QStringLiteral("0:score_session.json")}
            << QStringList {QStringLiteral("mine.json")}
            << QStringList {QStringLiteral("mine.json")};
    }
    void migrationFromOlderFolders()
    {
        QFETCH(QStringList, olderFiles);
        QFETCH(QStringList, alreadyThere);
        QFETCH(QStringList, expected);
        const QStringList older = DataFolder::olderDataFolders();
        QCOMPARE(older.size(), 3);
        for (const QString &entry : olderFiles) {
            // "0:logos/eventLogo.png" gives index 0 and the path logos/eventLogo.png. An entry
            // such as "0:" has no path and creates just the older folder, which tells an empty
            // folder apart from a missing one.
            const int index = entry.section(QLatin1Char(':'), 0, 0).toInt();
            const QString relative = entry.section(QLatin1Char(':'), 1);
            if (relative.isEmpty())
                QDir().mkpath(older[index]);
            else
                writeFile(older[index] + QLatin1Char('/') + relative, relative.toUtf8());
        }
        for (const QString &name : alreadyThere)
            writeFile(dataFolderPath() + QLatin1Char('/') + name, "mine");

        const QString folder = DataFolder::appDataFolder();
        QCOMPARE(listing(folder), expected);
        if (expected.contains(QStringLiteral("logos")))
            QVERIFY(QFile::exists(folder + QStringLiteral("/logos/eventLogo.png")));
        // The copy runs only once: a second call finds the folder in use.
        writeFile(older[2] + QStringLiteral("/late.txt"), "late");
        // Checked only where the first call left something behind, since the folder counts as in
        // use by its content.
        if (!expected.isEmpty())
            QCOMPARE(listing(DataFolder::appDataFolder()), expected);
    }

    void olderSessionFileIsMovedInAndRead()
    {
        ScoreSessionState stored;
        stored.currentMatch.leftPlayerName = QStringLiteral("Ana");
        const QString older
            = DataFolder::applicationSupportFolder() + QStringLiteral("/score_session.json");
        writeFile(older, stored.toJsonBytes());

        ScoreEngine engine;
        QCOMPARE(engine.state(), stored);
        // The file is moved, not copied: one left here would be a second, ageing session.
        QVERIFY(!QFile::exists(older));
        QVERIFY(QFile::exists(dataFolderPath() + QStringLiteral("/score_session.json")));
    }

    void sessionFileInPlaceWinsOverAnOlderOne()
    {
        ScoreSessionState current;
        // 21 differs from the default in the older file, so the comparison shows which file was
        // read.
        current.pointsToWinSet = 21;
        writeFile(dataFolderPath() + QStringLiteral("/score_session.json"), current.toJsonBytes());
        const QString older
            = DataFolder::applicationSupportFolder() + QStringLiteral("/score_session.json");
        writeFile(older, ScoreSessionState {}.toJsonBytes());

        QCOMPARE(ScoreEngine().state(), current);
        QVERIFY(QFile::exists(older));
    }
};

VELMORA_TEST_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
