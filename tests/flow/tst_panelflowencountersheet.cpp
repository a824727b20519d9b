#include "FlowFixture.h"
#include "FlowRestart.h"
#include "JsonChecks.h"

#include "../server/ServerTestClient.h"

#include "server/LocalCommandServer.h"

#include "FailingFileSystem.h"
#include "IsolatedHome.h"

#include <QJsonObject>
#include <QProcess>

// The match sheet on disk, the sheet the Acta window is made from and the phones name the one
// winner the encounter holds, or none, however the encounter got there: a decision taken back
// and the encounter closed as a draw, a count corrected by hand to 4–4 and decided by the match
// that reached it, a decision taken back and made again; with or without a kill in between.

using namespace flowtest;

namespace {

constexpr ScoreSide L = ScoreSide::Left;
constexpr ScoreSide R = ScoreSide::Right;

enum class Ending { TakenBackThenDrawn, FourAllByHandThenDecided, TakenBackThenDecidedAgain };

void beginEncounter(Fixture &fx)
{
    fx.f().handleMainAppear();
    fx.f().setControlPanelShown(true);
    fx.f().setRemoteViewMode(PanelFlow::RemoteViewMode::Normal);
    fx.fillEncounter();
}

// Killed and started again on the files the kill left, or nothing.
void killAndStartIf(bool kill, std::unique_ptr<Fixture> &fx, const QString &settings)
{
    if (kill) {
        restart(fx, StoppedBy::Kill, settings);
        fx->f().setControlPanelShown(true);
    }
    fx->advance(1s);
}

void sendOverHttp(Fixture &fx, const QString &path)
{
    const quint16 port = fx.f().commandServer().listeningPort();
    QVERIFY(port != 0);
    QCOMPARE(get(port, path.toUtf8()),
             expectedResponse("200 OK", "text/plain; charset=utf-8", "OK"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

void takeBackTheLastMatch(Fixture &fx)
{
    fx.f().askResetSets();
    fx.f().confirmResetSets();
    QVERIFY(!fx.f().isEncounterDecided());
}

// Club Norte plays on the left with the letters ABC. `winner` is "Club Norte", "Club Sur" or
// empty for none; `result` the phones' word for the encounter ("won", "drawn" or "").
void everySheetNames(Fixture &fx, const QString &winner, const QString &result)
{
    const QJsonObject phone = parsedObject(fx.f().remoteStateJSON());
    QCOMPARE(phone.value(QStringLiteral("encounterResult")).toString(), result);
    QCOMPARE(phone.value(QStringLiteral("encounterWinnerName")).toString(), winner);

    const MatchSheetData acta = fx.f().matchSheetData();
    const std::optional<bool> abcNamed
        = winner.isEmpty() ? std::nullopt : std::optional(winner == QLatin1String("Club Norte"));
    QCOMPARE(acta.winnerIsABC(), abcNamed);

    const QString onDisk = savedSheetText();
    const QString named = QStringLiteral("GANADOR:") + winner.toUpper().remove(u' ')
        + QStringLiteral("RESULTADOGENERAL(ABC/XYZ):");
    QVERIFY2(onDisk.contains(named), qPrintable(onDisk));
}

// The count every sheet prints once the encounter is over: the one on show.
void everySheetCounts(Fixture &fx, int abc, int xyz)
{
    QCOMPARE(fx.f().matchSheetData().matchesWon(), std::make_pair(abc, xyz));
    const QJsonObject overlay = parsedObject(fx.f().overlayStateJSON());
    QCOMPARE(overlay.value(QStringLiteral("matchLeft")).toInt(), abc);
    QCOMPARE(overlay.value(QStringLiteral("matchRight")).toInt(), xyz);
    const QString onDisk = savedSheetText();
    QVERIFY2(onDisk.contains(QStringLiteral("RESULTADOGENERAL(ABC/XYZ):%1/%2").arg(abc).arg(xyz)),
             qPrintable(onDisk));
}

} // namespace

Q_DECLARE_METATYPE(Ending)

class TestPanelFlowEncounterSheet final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { clearStoredFiles(); }

    void theSheetNamesTheWinnerHeld_data()
    {
        QTest::addColumn<Ending>("ending");
        QTest::addColumn<bool>("kill");
        const QList<std::pair<const char *, Ending>> endings {
            {"decided 4-2, taken back, replayed to a draw", Ending::TakenBackThenDrawn},
            {"count 3-4 by hand, 4-4 decided by the last match", Ending::FourAllByHandThenDecided},
            {"decided 4-1, taken back, decided 4-2", Ending::TakenBackThenDecidedAgain},
        };
        for (const auto &[tag, ending] : endings) {
            QTest::addRow("%s, no stop", tag) << ending << false;
            QTest::addRow("%s, killed", tag) << ending << true;
        }
    }

    // Every sheet names the winner the encounter holds, and none while it has none: the file
    // written for a decision taken back gives way at once, and a draw writes the encounter's
    // sheet with no winner in its place.
    void theSheetNamesTheWinnerHeld()
    {
        QFETCH(Ending, ending);
        QFETCH(bool, kill);
        const velmora::test::UnsyncedDisk disk;
        QTemporaryDir settings;
        auto fx = std::make_unique<Fixture>(settings.path());
        beginEncounter(*fx);
        const QString norte = QStringLiteral("Club Norte");

        switch (ending) {
        case Ending::TakenBackThenDrawn:
            playEncounterMatches(*fx, {L, R, L, R, L, L});
            everySheetNames(*fx, norte, QStringLiteral("won"));
            takeBackTheLastMatch(*fx);
            everySheetNames(*fx, QString(), QString());
            killAndStartIf(kill, fx, settings.path());
            everySheetNames(*fx, QString(), QString());
            fx->playTeamMatch(R);
            fx->advance(250ms);
            QVERIFY(fx->m().showDoublesDeciderPopup());
            fx->f().closeEncounterAsDraw();
            everySheetNames(*fx, QString(), QStringLiteral("drawn"));
            everySheetCounts(*fx, 3, 3);
            killAndStartIf(kill, fx, settings.path());
            everySheetNames(*fx, QString(), QStringLiteral("drawn"));
            everySheetCounts(*fx, 3, 3);
            break;
        case Ending::FourAllByHandThenDecided:
            playEncounterMatches(*fx, {R});
            for (int i = 0; i < 3; ++i) {
                sendOverHttp(*fx, QStringLiteral("/addMatchLeft"));
                sendOverHttp(*fx, QStringLiteral("/addMatchRight"));
            }
            killAndStartIf(kill, fx, settings.path());
            playEncounterMatches(*fx, {L});
            QVERIFY(fx->f().isEncounterDecided());
            everySheetNames(*fx, norte, QStringLiteral("won"));
            everySheetCounts(*fx, 4, 4);
            killAndStartIf(kill, fx, settings.path());
            everySheetNames(*fx, norte, QStringLiteral("won"));
            everySheetCounts(*fx, 4, 4);
            break;
        case Ending::TakenBackThenDecidedAgain:
            playEncounterMatches(*fx, {L, L, L, R, L});
            everySheetNames(*fx, norte, QStringLiteral("won"));
            everySheetCounts(*fx, 4, 1);
            takeBackTheLastMatch(*fx);
            everySheetNames(*fx, QString(), QString());
            killAndStartIf(kill, fx, settings.path());
            fx->playTeamMatch(R);
            fx->advance(250ms);
            everySheetNames(*fx, QString(), QString());
            playEncounterMatches(*fx, {L});
            everySheetNames(*fx, norte, QStringLiteral("won"));
            everySheetCounts(*fx, 4, 2);
            killAndStartIf(kill, fx, settings.path());
            everySheetNames(*fx, norte, QStringLiteral("won"));
            everySheetCounts(*fx, 4, 2);
            break;
        }
    }
};

VELMORA_TEST_MAIN(TestPanelFlowEncounterSheet)

#include "tst_panelflowencountersheet.moc"
