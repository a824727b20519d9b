#include "FlowFixture.h"
#include "FlowRestart.h"
#include "JsonChecks.h"

#include "../server/ServerTestClient.h"

#include "server/LocalCommandServer.h"

#include "FailingFileSystem.h"
#include "IsolatedHome.h"

#include <QJsonArray>
#include <QJsonObject>

// The encounter at 3–3 after its sixth match: the question it asks, whichever way that match was
// confirmed and through a restart, the commands that wait for its answer, and the decider that
// follows.

using namespace flowtest;
using velmora::test::UnsyncedDisk;

namespace {

constexpr ScoreSide L = ScoreSide::Left;
constexpr ScoreSide R = ScoreSide::Right;

// How every match's end is confirmed: on the panel ("Confirmar partido", then "Calentamiento"
// for the next match), or by the command paths a phone or a button panel sends.
enum class ConfirmedBy { Panel, Commands };

// A point for the engine's side, sent as the button of the side the panel shows it on.
void sendPoint(Fixture &fx, ScoreSide side)
{
    const bool shownLeft = (side == L) != fx.f().isSwapped();
    send(fx, shownLeft ? QStringLiteral("addPointLeft") : QStringLiteral("addPointRight"));
}

// One encounter match won 3–0 by `winner` from a phone: every point, the sets acknowledged, the
// set breaks ended, and the match's end acknowledged.
void playTeamMatchByCommands(Fixture &fx, ScoreSide winner)
{
    for (int set = 0; set < 3; ++set) {
        for (int point = 0; point < 5; ++point)
            sendPoint(fx, otherSide(winner));
        for (int point = 0; point < 11; ++point)
            sendPoint(fx, winner);
        QVERIFY(fx.match().pendingSetResult);
        send(fx, QStringLiteral("ackSetFinished"));
        if (set < 2) {
            send(fx, QStringLiteral("beginSet"));
            QCOMPARE(fx.match().state, ScoreMatchState::InProgress);
        }
    }
    QCOMPARE(fx.match().winner, winner);
    send(fx, QStringLiteral("ackMatchFinished"));
}

// The encounter to 3–3 after its sixth match, each match confirmed one way, and the quarter of a
// second after which the 3–3 question opens.
void reachThreeAllBy(Fixture &fx, ConfirmedBy how)
{
    if (how == ConfirmedBy::Panel) {
        reachThreeAll(fx);
    } else {
        fx.f().handleMainAppear();
        fx.fillEncounter();
        send(fx, QStringLiteral("warmUpOrStart"));
        send(fx, QStringLiteral("startWarmedMatch"));
        for (const ScoreSide winner : {L, R, L, R, L, R}) {
            QVERIFY(fx.f().showFirstServicePopup());
            send(fx, QStringLiteral("setFirstServiceLeft"));
            playTeamMatchByCommands(fx, winner);
            if (QTest::currentTestFailed())
                return;
        }
    }
    fx.advance(250ms);
}

// Nothing can bring the finished sixth match back into play: no warm-up offered to the panel or
// the phones, the lineup controls closed.
void sixthMatchStaysFinished(Fixture &fx)
{
    QVERIFY(!fx.f().canWarmUp());
    QCOMPARE(parsedObject(fx.f().remoteStateJSON()).value(QStringLiteral("canWarmUp")), false);
    lineupControlsClosed(fx);
}

} // namespace

Q_DECLARE_METATYPE(ConfirmedBy)

class TestPanelFlowThreeAll final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { clearStoredFiles(); }

    // However the sixth match was confirmed, the encounter stands on it: the finished match
    // stays in the engine and in its file, and a restart after a quit or a kill asks the 3–3
    // question again over it, with nothing offered that would play it again.
    void theThreeAllQuestionOutlivesAStop_data()
    {
        QTest::addColumn<ConfirmedBy>("confirmedBy");
        QTest::addColumn<StoppedBy>("stoppedBy");

        QTest::newRow("confirmed on the panel, quit") << ConfirmedBy::Panel << StoppedBy::Quit;
        QTest::newRow("confirmed on the panel, killed") << ConfirmedBy::Panel << StoppedBy::Kill;
        QTest::newRow("acknowledged by commands, quit") << ConfirmedBy::Commands << StoppedBy::Quit;
        QTest::newRow("acknowledged by commands, killed")
            << ConfirmedBy::Commands << StoppedBy::Kill;
    }

    void theThreeAllQuestionOutlivesAStop()
    {
        QFETCH(ConfirmedBy, confirmedBy);
        QFETCH(StoppedBy, stoppedBy);
        const UnsyncedDisk disk;
        QTemporaryDir settings;
        std::chrono::milliseconds stoppedTime;
        ScoreSingleMatchState sixthMatch;
        QString records;
        {
            auto fx = std::make_unique<Fixture>(settings.path());
            reachThreeAllBy(*fx, confirmedBy);
            QVERIFY(fx->m().showDoublesDeciderPopup());
            sixthMatch = fx->match();
            QCOMPARE(sixthMatch.winner, R);
            QCOMPARE(sixthMatch.state, ScoreMatchState::Finished);
            QCOMPARE(sixthMatch.setsRight, 3);
            QCOMPARE(sixthMatch.leftPlayerName, QStringLiteral("Bea"));
            QCOMPARE(storedSession()->currentMatch, sixthMatch);
            sixthMatchStaysFinished(*fx);
            records = recordsText(fx->f().matchRecords());
            stoppedTime = fx->clock.now();
            stop(fx, stoppedBy, settings.path());
        }

        Fixture fx(settings.path(), stoppedTime + 30s);
        fx.f().handleMainAppear();
        fx.f().resumeSavedSession();
        QVERIFY(fx.m().showDoublesDeciderPopup());
        QCOMPARE(fx.f().currentMatchIndex(), 5);
        QCOMPARE(fx.m().matchesWonLeft(), 3);
        QCOMPARE(fx.m().matchesWonRight(), 3);
        QCOMPARE(fx.match(), sixthMatch);
        QCOMPARE(recordsText(fx.f().matchRecords()), records);
        sixthMatchStaysFinished(fx);
    }

    // While the 3–3 question waits for its answer, the commands that would start, score,
    // restart or acknowledge a match do not apply: the server answers them as any command whose
    // moment has passed, and the finished sixth match, the count, the match sheet's rows and the
    // question stay as they are.
    void matchCommandsWaitForTheThreeAllAnswer_data()
    {
        QTest::addColumn<ConfirmedBy>("confirmedBy");
        QTest::addColumn<QStringList>("commands");

        // The replay a phone could send: warm-up, start, first server, three sets to the left
        // side, each acknowledged and the next begun, and the match's end.
        QStringList replay {"warmUpOrStart", "startWarmedMatch", "setFirstServiceLeft"};
        for (int set = 0; set < 3; ++set) {
            replay.append(QStringList(11, QStringLiteral("addPointLeft")));
            replay.append(QStringLiteral("ackSetFinished"));
            replay.append(QStringLiteral("beginSet"));
        }
        replay.append(QStringLiteral("ackMatchFinished"));

        const QList<std::pair<const char *, QStringList>> rows {
            {"warm-up and its end", {"warmUp", "warmUpOrStart", "startWarmedMatch"}},
            {"first server", {"setFirstServiceRight", "setFirstServiceLeft"}},
            {"points", {"addPointLeft", "addPointRight", "subtractPointRight"}},
            {"the sixth match replayed", replay},
            {"ends acknowledged", {"ackMatchFinished", "confirmOrBeginSet", "ackSetFinished"}},
            {"score and sets restarted", {"resetScore", "resetSets"}},
            {"quick-match commands",
             {"resetQuickKeepNames", "startQuickMatch?left=Eva&right=Luz", "resetQuickMatchAll",
              "cancelQuickMatch"}},
            // The global keys' points, as the key grabs post them.
            {"points by the global keys",
             {"key:AddPointLeftShortcut", "key:AddPointRightShortcut",
              "key:subtractPointRightShortcut", "key:SubtractPointLeftShortcut"}},
        };
        for (const auto &[tag, commands] : rows) {
            QTest::addRow("%s, panel", tag) << ConfirmedBy::Panel << commands;
            QTest::addRow("%s, commands", tag) << ConfirmedBy::Commands << commands;
        }
    }

    void matchCommandsWaitForTheThreeAllAnswer()
    {
        QFETCH(ConfirmedBy, confirmedBy);
        QFETCH(QStringList, commands);
        const UnsyncedDisk disk;
        QTemporaryDir settings;
        Fixture fx(settings.path());
        reachThreeAllBy(fx, confirmedBy);
        QVERIFY(fx.m().showDoublesDeciderPopup());
        const ScoreSessionState session = fx.engine().state();
        const QString records = recordsText(fx.f().matchRecords());
        const QByteArray overlay = fx.f().overlayStateJSON();

        const quint16 port = fx.f().commandServer().listeningPort();
        QVERIFY(port != 0);
        const QByteArray ok = expectedResponse("200 OK", "text/plain; charset=utf-8", "OK");
        for (const QString &command : std::as_const(commands)) {
            if (command.startsWith(QLatin1String("key:")))
                QVERIFY(fx.f().handleCommandNotification(command.sliced(4)));
            else
                QCOMPARE(get(port, '/' + command.toUtf8()), ok);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        }
        fx.advance(1s);

        QVERIFY(fx.m().showDoublesDeciderPopup());
        QVERIFY(!fx.m().showDoublesPairSelector());
        QCOMPARE(fx.m().matchesWonLeft(), 3);
        QCOMPARE(fx.m().matchesWonRight(), 3);
        QCOMPARE(recordsText(fx.f().matchRecords()), records);
        QCOMPARE(fx.engine().state(), session);
        QCOMPARE(storedSession(), std::optional(session));
        QCOMPARE(fx.f().appMode(), PanelFlow::AppMode::TeamMatch);
        QCOMPARE(fx.f().currentMatchIndex(), 5);
        QVERIFY(!fx.f().showFirstServicePopup());
        QCOMPARE(fx.f().overlayStateJSON(), overlay);
        sixthMatchStaysFinished(fx);
    }

    // The decider is played by pairs, not by a pairing of the lineups: from the confirmation of
    // the pairs the overlay and the phones show no lineup letters over them, as the decider's
    // row of the encounter list has none, and its warm-up keeps the pairs on the scoreboard
    // instead of putting the sixth match's players back. The singles rows keep their letters.
    void theDeciderHasNoLineupLetters()
    {
        const UnsyncedDisk disk;
        QTemporaryDir settings;
        Fixture fx(settings.path());
        reachThreeAll(fx);
        fx.advance(250ms);
        const auto letters = [&fx]() -> QString {
            const QJsonObject overlay = parsedObject(fx.f().overlayStateJSON());
            return overlay.value(QStringLiteral("letterLeft")).toString() + u'|'
                + overlay.value(QStringLiteral("letterRight")).toString();
        };
        QCOMPARE(letters(), QStringLiteral("B|Z"));

        fx.f().playDoublesDecider();
        QVERIFY(fx.f().confirmDoublesPairs(leftPair, rightPair));
        QCOMPARE(letters(), QStringLiteral("|"));
        send(fx, QStringLiteral("warmUpOrStart"));
        QCOMPARE(fx.m().intermedioMode(), IntermedioMode::Warmup);
        QCOMPARE(fx.match().leftPlayerName, QStringLiteral("Ana / Bea"));
        QCOMPARE(fx.m().nameRight(), QStringLiteral("Xenia / Yoli"));
        QCOMPARE(letters(), QStringLiteral("|"));

        fx.f().chooseFirstServer(L);
        QCOMPARE(letters(), QStringLiteral("|"));
        playDecider(fx, {L, L, L}, true);
        QCOMPARE(letters(), QStringLiteral("|"));
        const QJsonArray rows = parsedObject(fx.f().overlayStateJSON())
                                    .value(QStringLiteral("encounterMatches"))
                                    .toArray();
        QCOMPARE(rows.size(), 7);
        QCOMPARE(rows.at(5)[QStringLiteral("letterLeft")].toString(), QStringLiteral("B"));
        QCOMPARE(rows.at(5)[QStringLiteral("letterRight")].toString(), QStringLiteral("Z"));
        QCOMPARE(rows.at(6)[QStringLiteral("letterLeft")].toString(), QString());
        QCOMPARE(fx.f().matchRecords().constLast().abcLetter, MatchRecord::doublesLetter);
    }
};

VELMORA_TEST_MAIN(TestPanelFlowThreeAll)
#include "tst_panelflowthreeall.moc"
