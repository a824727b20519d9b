/*
 * Drives the panel flow with named commands, by calling it directly or through the CommandCenter,
 * and checks what they do to the score, the views, the windows, the saved encounter, the timeouts
 * and the cards. Many tests begin with startPlaying, and the data functions hold the cases.
 * Commands speak of the panel's left or of player 1, while the engine and the model keep their own
 * sides, so the swapped flag decides which side is hit. Timeouts run on the fixture's clock, which
 * moves with fx.advance.
 */
#include "FlowFixture.h"

#include "app/CommandCenter.h"

#include "IsolatedHome.h"

#include <QSignalSpy>

using namespace flowtest;

namespace {

// The engine's sides, not the panel's: while the sides are swapped, a command for the panel's left
// changes R.
constexpr ScoreSide L = ScoreSide::Left;
constexpr ScoreSide R = ScoreSide::Right;

// A match in progress at 3–3 with the left player serving, the panel on show.
void startPlaying(Fixture &fx, bool swapped)
{
    fx.f().handleMainAppear();
    fx.f().setControlPanelShown(true);
    fx.engine().apply(ScoreAction::startMatch(L));
    fx.points(L, 3);
    fx.points(R, 3);
    // Set after the points, which go to the engine's sides. At 3–3 either side can gain or lose
    // one, and the uneven score that follows shows which of them was hit.
    fx.f().setIsSwapped(swapped);
}

} // namespace

class TestPanelFlowCommands final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The path of the saved encounter belongs to no fixture, so a file left by one row would still
    // be there for the next and could settle the file check in
    // goingHomeKeepsOrForgetsTheEncounter.
    void init() { clearStoredFiles(); }

    void scoringNotifications_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("swapped");
        QTest::addColumn<qint64>("pointsLeft");
        QTest::addColumn<qint64>("pointsRight");

        // A column takes exactly its declared type, so the plain numbers are wrapped in qint64.
        // Swapped rows mirror the result: adding on the left gives 4–3, and 3–4 when swapped.
        QTest::newRow("add left") << "AddPointLeftShortcut" << false << qint64(4) << qint64(3);
        QTest::newRow("add left, swapped")
            << "AddPointLeftShortcut" << true << qint64(3) << qint64(4);
        QTest::newRow("subtract left")
            << "SubtractPointLeftShortcut" << false << qint64(2) << qint64(3);
        QTest::newRow("subtract left, swapped")
            << "SubtractPointLeftShortcut" << true << qint64(3) << qint64(2);
        QTest::newRow("add right") << "AddPointRightShortcut" << false << qint64(3) << qint64(4);
        QTest::newRow("add right, swapped")
            << "AddPointRightShortcut" << true << qint64(4) << qint64(3);
        QTest::newRow("subtract right")
            << "subtractPointRightShortcut" << false << qint64(3) << qint64(2);
        QTest::newRow("subtract right, swapped")
            << "subtractPointRightShortcut" << true << qint64(2) << qint64(3);
        // The exact spelling counts.
        QTest::newRow("capital S is no name")
            << "SubtractPointRightShortcut" << false << qint64(3) << qint64(3);
    }

    void scoringNotifications()
    {
        QFETCH(QString, name);
        QFETCH(bool, swapped);
        QFETCH(qint64, pointsLeft);
        QFETCH(qint64, pointsRight);

        QTemporaryDir settings;
        Fixture fx(settings.path());
        startPlaying(fx, swapped);
        fx.f().handleCommandNotification(name);
        QCOMPARE(fx.match().pointsLeft, pointsLeft);
        QCOMPARE(fx.match().pointsRight, pointsRight);
    }

    void notificationsArriveThroughTheCommandCenter()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        startPlaying(fx, true);
        // The score is read straight after posting, so the flow has to act on a notification
        // before post returns.
        CommandCenter::defaultCenter().post(CommandNotification::AddPointLeft);
        QCOMPARE(fx.match().pointsRight, int64_t(4));
        // The matches-won keys belong to the panel's team row.
        CommandCenter::defaultCenter().post(CommandNotification::AddMatchesWonLeft);
        QCOMPARE(fx.m().matchesWonLeft(), int64_t(0));
        CommandCenter::defaultCenter().post(CommandNotification::OpenPlayers);
        QVERIFY(fx.f().showPlayerManager());
    }

    void serviceAndViewNotificationsActInEveryState_data()
    {
        QTest::addColumn<bool>("pendingSet");
        QTest::newRow("playing") << false;
        QTest::newRow("set awaiting confirmation") << true;
    }

    void serviceAndViewNotificationsActInEveryState()
    {
        QFETCH(bool, pendingSet);
        QTemporaryDir settings;
        Fixture fx(settings.path());
        startPlaying(fx, false);
        if (pendingSet) {
            // Eight more points take the left side from 3 to 11 against 3, which ends the set and
            // leaves it waiting for confirmation.
            fx.points(L, 8);
            QVERIFY(fx.match().pendingSetResult);
            // The engine refuses points while the set waits.
            QVERIFY(fx.f().handleCommandNotification(QStringLiteral("AddPointRightShortcut")));
            // The command returned true although no point was added: true means that the name is
            // known, not that the score changed.
            QCOMPARE(fx.match().pointsRight, int64_t(3));
        }
        const ScoreSide starter = fx.match().startingServerForSet;
        QVERIFY(fx.f().handleCommandNotification(QStringLiteral("ChangeServiceShortcut")));
        QCOMPARE(fx.match().startingServerForSet, otherSide(starter));

        // One command changes two things together, the swapped flag and the type of the full view,
        // and a second press brings both back.
        QVERIFY(fx.f().handleCommandNotification(QStringLiteral("ChangeViewsShortcut")));
        QVERIFY(fx.f().isSwapped());
        QCOMPARE(fx.f().selectedFullViewType(), PanelFlow::FullScoreboardViewType::Swapped);
        QVERIFY(fx.f().handleCommandNotification(QStringLiteral("ChangeViewsShortcut")));
        QVERIFY(!fx.f().isSwapped());
        QCOMPARE(fx.f().selectedFullViewType(), PanelFlow::FullScoreboardViewType::Standard);
    }

    // Going home needs the panel on show, and the acta also needs a mode other than the quick
    // match; players, settings and connections open from the home screen too. The last column
    // names the one thing that should happen, and is empty when nothing should.
    void windowNotifications_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("onPanel");
        QTest::addColumn<bool>("quickMatch");
        QTest::addColumn<QString>("opened");

        const QString none;
        QTest::newRow("go home from the panel") << "VLM.command.goHome" << true << false << "home";
        QTest::newRow("go home on the home screen")
            << "VLM.command.goHome" << false << false << none;
        QTest::newRow("acta on the panel") << "VLM.command.openActa" << true << false << "acta";
        QTest::newRow("acta on the home screen")
            << "VLM.command.openActa" << false << false << none;
        QTest::newRow("acta in a quick match") << "VLM.command.openActa" << true << true << none;
        QTest::newRow("players from home")
            << "VLM.command.openPlayers" << false << false << "players";
        QTest::newRow("settings from home")
            << "VLM.command.openSettings" << false << false << "settings";
        QTest::newRow("connections from home")
            << "VLM.command.openConnections" << false << true << "connections";
        QTest::newRow("not a command") << "VLM.command.quit" << true << false << none;
    }

    void windowNotifications()
    {
        QFETCH(QString, name);
        QFETCH(bool, onPanel);
        QFETCH(bool, quickMatch);
        QFETCH(QString, opened);

        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        if (quickMatch)
            fx.f().setAppMode(PanelFlow::AppMode::QuickMatch);
        fx.f().setControlPanelShown(onPanel);
        const QDateTime before = fx.f().actaDate();
        // The dates are compared with a strict greater-than and count in milliseconds, so without
        // a pause an acta opened at once could carry the same time as before.
        QTest::qWait(2);

        // A known command that does nothing in this state, such as the acta on the home screen,
        // still returns true. Of these rows only the unknown name returns false.
        QCOMPARE(fx.f().handleCommandNotification(name), name != "VLM.command.quit");
        QCOMPARE(fx.f().showControlPanel(), onPanel && opened != "home");
        QCOMPARE(fx.f().showMatchSheet(), opened == "acta");
        QCOMPARE(fx.f().actaDate() > before, opened == "acta");
        QCOMPARE(fx.f().showPlayerManager(), opened == "players");
        QCOMPARE(fx.f().showOverlaySettings(), opened == "settings");
        QCOMPARE(fx.f().showConnections(), opened == "connections");
    }

    void toggleScreenTwice()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        QVERIFY(fx.f().handleCommandNotification(QStringLiteral("VLM.command.toggleScreen")));
        QVERIFY(fx.f().isScoreboardScreenVisible());
        QVERIFY(fx.f().handleCommandNotification(QStringLiteral("VLM.command.toggleScreen")));
        QVERIFY(!fx.f().isScoreboardScreenVisible());
    }

    void goingHomeKeepsOrForgetsTheEncounter_data()
    {
        QTest::addColumn<PanelFlow::AppMode>("mode");
        QTest::addColumn<int>("matchesPlayed");
        QTest::addColumn<bool>("kept");

        // Each encounter match is a session of its own: a finished one ends the encounter only
        // when nothing follows it. A finished encounter is kept as it ended, for a restart to
        // show it finished; a finished quick match is forgotten.
        QTest::newRow("quick match in progress") << PanelFlow::AppMode::QuickMatch << 0 << true;
        QTest::newRow("quick match finished") << PanelFlow::AppMode::QuickMatch << 1 << false;
        QTest::newRow("encounter, first match in progress")
            << PanelFlow::AppMode::TeamMatch << 0 << true;
        QTest::newRow("encounter between matches") << PanelFlow::AppMode::TeamMatch << 1 << true;
        QTest::newRow("resumed encounter between matches")
            << PanelFlow::AppMode::Resume << 3 << true;
        // Four wins decide an encounter, so this one ends with two singles matches unplayed.
        QTest::newRow("encounter decided 4–0") << PanelFlow::AppMode::TeamMatch << 4 << true;
    }

    void goingHomeKeepsOrForgetsTheEncounter()
    {
        QFETCH(PanelFlow::AppMode, mode);
        QFETCH(int, matchesPlayed);
        QFETCH(bool, kept);

        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        fx.f().setAppMode(mode);
        fx.fillEncounter();
        if (mode == PanelFlow::AppMode::QuickMatch) {
            fx.engine().apply(ScoreAction::startMatch(L));
            // Three sets win the match, so one match played means three confirmed sets, and none
            // played skips the loop. In that case the two points below leave an unfinished match
            // at 2–0.
            for (int set = 0; set < 3 * matchesPlayed; ++set) {
                fx.winSet(L);
                fx.f().confirmSetFinished();
            }
            fx.points(L, 2);
        } else {
            // Each team match starts with its own warm-up. After the last round nothing is
            // started, which leaves the encounter between two matches, or decided after four. With
            // none played, the first match is started but not finished.
            for (int i = 0; i < matchesPlayed; ++i) {
                fx.warmUpAndStart();
                fx.playTeamMatch(L);
            }
            if (matchesPlayed == 0)
                fx.warmUpAndStart();
        }
        fx.f().setControlPanelShown(true);
        fx.f().goHome();
        QVERIFY(!fx.f().showControlPanel());
        QCOMPARE(QFile::exists(PanelFlow::savedEncounterFileURL()), kept);
    }

    // The two taken columns mark a side's timeout as used, and running names the side whose
    // timeout is on. In the swapped rows player 1 is the engine's right side. When both are taken,
    // the first side keeps its mark although its timeout is no longer the one running.
    void timeoutRequests_data()
    {
        QTest::addColumn<bool>("swapped");
        QTest::addColumn<QList<int>>("players");
        QTest::addColumn<bool>("leftTaken");
        QTest::addColumn<bool>("rightTaken");
        QTest::addColumn<std::optional<ScoreSide>>("running");

        QTest::newRow("player 1") << false << QList<int> {1} << true << false
                                  << std::optional<ScoreSide>(L);
        QTest::newRow("player 1, sides swapped")
            << true << QList<int> {1} << false << true << std::optional<ScoreSide>(R);
        QTest::newRow("player 2, sides swapped")
            << true << QList<int> {2} << true << false << std::optional<ScoreSide>(L);
        // The other side's timeout replaces the one that runs.
        QTest::newRow("both") << false << QList<int> {1, 2} << true << true
                              << std::optional<ScoreSide>(R);
        QTest::newRow("no player 3")
            << false << QList<int> {3} << false << false << std::optional<ScoreSide>();
    }

    void timeoutRequests()
    {
        QFETCH(bool, swapped);
        QFETCH(QList<int>, players);
        QFETCH(bool, leftTaken);
        QFETCH(bool, rightTaken);
        QFETCH(std::optional<ScoreSide>, running);

        QTemporaryDir settings;
        Fixture fx(settings.path());
        startPlaying(fx, swapped);
        for (const int player : players) {
            // With players 1 and 2, the first timeout has run 10 seconds when the second is asked
            // for. The full count expected below shows that the second starts afresh instead of
            // going on from 50.
            fx.advance(10s);
            fx.f().requestTimeout(player);
        }
        QCOMPARE(fx.m().timeoutLeftActive(), leftTaken);
        QCOMPARE(fx.m().timeoutRightActive(), rightTaken);
        QCOMPARE(fx.m().timeoutRunningSide(), running);
        QCOMPARE(fx.f().showTimeoutPopup(), running.has_value());
        QCOMPARE(fx.m().timeoutSecondsLeft(), int64_t(PanelFlow::timeoutSeconds));
        QCOMPARE(fx.f().canTakeTimeout(L), !leftTaken);
        QCOMPARE(fx.f().canTakeTimeout(R), !rightTaken);
    }

    void aSideHasOneTimeoutUntilCleared()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        startPlaying(fx, false);
        fx.f().handleCommandNotification(QStringLiteral("TimeoutPlayer1Shortcut"));
        fx.advance(20s);
        fx.f().cancelTimeout();
        // Cancelling stops the timeout but doesn't give it back: the flag stays, and both the
        // command and the direct call are then refused.
        QVERIFY(fx.m().timeoutLeftActive());
        fx.f().handleCommandNotification(QStringLiteral("TimeoutPlayer1Shortcut"));
        fx.f().takeTimeout(L);
        QVERIFY(!fx.f().showTimeoutPopup());
        QCOMPARE(fx.m().timeoutRunningSide(), std::optional<ScoreSide>());

        // Clearing is what gives the side its timeout back.
        fx.f().clearCardsAndTimeouts();
        QVERIFY(fx.f().canTakeTimeout(L));
        fx.f().takeTimeout(L);
        QCOMPARE(fx.m().timeoutRunningSide(), std::optional<ScoreSide>(L));
    }

    void aTimeoutRunsItsMinuteOnTheClock()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        startPlaying(fx, false);
        fx.f().requestTimeout(2);
        // The steps add up on the clock: at 3 seconds the overlay shows the timeout, at 60 the
        // count is 0 with the popup still open, at 61 the popup is closed and the timer stopped,
        // and at 63 the overlay is hidden again.
        QCOMPARE(fx.m().intermedioMode(), IntermedioMode::Hidden);
        fx.advance(3s);
        QCOMPARE(fx.m().intermedioMode(), IntermedioMode::Timeout);
        QCOMPARE(fx.m().timeoutSecondsLeft(), int64_t(57));
        fx.advance(57s);
        QCOMPARE(fx.m().timeoutSecondsLeft(), int64_t(0));
        QVERIFY(fx.f().showTimeoutPopup());
        fx.advance(1s);
        QVERIFY(!fx.f().showTimeoutPopup());
        QVERIFY(!fx.f().timeoutTimerRunning());
        QCOMPARE(fx.m().timeoutRunningSide(), std::optional<ScoreSide>());
        QCOMPARE(fx.m().timeoutSecondsLeft(), int64_t(0));
        QCOMPARE(fx.m().intermedioMode(), IntermedioMode::Timeout);
        fx.advance(2s);
        QCOMPARE(fx.m().intermedioMode(), IntermedioMode::Hidden);
        fx.advance(10s);
        // The count stays at 0 after a timeout that ran out, while a cancelled one goes back to
        // 60.
        QCOMPARE(fx.m().timeoutSecondsLeft(), int64_t(0));
        QVERIFY(fx.m().timeoutRightActive());
    }

    void aTimeoutCancelledBeforeItsScreenNeverShowsIt()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        startPlaying(fx, false);
        fx.f().requestTimeout(1);
        // Two seconds fall short of the three after which the overlay shows the timeout. The long
        // wait below proves that cancelling also drops that pending change.
        fx.advance(2s);
        fx.f().cancelTimeout();
        QCOMPARE(fx.m().timeoutSecondsLeft(), int64_t(60));
        QVERIFY(!fx.f().showTimeoutPopup());
        fx.advance(120s);
        QCOMPARE(fx.m().intermedioMode(), IntermedioMode::Hidden);
        QCOMPARE(fx.m().timeoutSecondsLeft(), int64_t(60));
    }

    void theTimeoutPopupsAdvertisingToggle()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        startPlaying(fx, false);
        fx.f().requestTimeout(1);
        QVERIFY(!fx.f().timeoutAdsToggleEnabled());
        QCOMPARE(fx.f().timeoutAdsToggleTitle(), QStringLiteral("Publi"));
        // The toggle is disabled, and a direct call has to respect that too: the advertising stays
        // hidden.
        fx.f().toggleTimeoutAds();
        QVERIFY(!fx.m().adPanelVisible());
    }

    void cards_data()
    {
        QTest::addColumn<QString>("presses");
        QTest::addColumn<qint64>("yellow");
        QTest::addColumn<bool>("red");

        // "y" a yellow card, "r" a red card, "c" clearing.
        QTest::newRow("one yellow") << "y" << qint64(1) << false;
        // The second yellow sets the red flag as well, and the count stops at 2. A red card given
        // directly leaves the yellow count alone, so "yr" ends with one yellow and the red.
        QTest::newRow("second yellow is red") << "yy" << qint64(2) << true;
        QTest::newRow("a third yellow changes nothing") << "yyy" << qint64(2) << true;
        QTest::newRow("red after one yellow") << "yr" << qint64(1) << true;
        QTest::newRow("yellow after red") << "yry" << qint64(2) << true;
        QTest::newRow("red alone") << "r" << qint64(0) << true;
        QTest::newRow("cleared") << "yyc" << qint64(0) << false;
    }

    void cards()
    {
        QFETCH(QString, presses);
        QFETCH(qint64, yellow);
        QFETCH(bool, red);

        QTemporaryDir settings;
        Fixture fx(settings.path());
        startPlaying(fx, false);
        // A timeout is running before the cards, so the clearing has something to end; cards alone
        // leave it running.
        fx.f().requestTimeout(2);
        for (const QChar press : presses) {
            if (press == u'y')
                fx.f().addYellowCard(R);
            else if (press == u'r')
                fx.f().setRedCard(R);
            else
                fx.f().clearCardsAndTimeouts();
        }
        QCOMPARE(fx.m().yellowCardsRight(), yellow);
        QCOMPARE(fx.m().redCardRight(), red);
        QCOMPARE(fx.m().yellowCardsLeft(), int64_t(0));
        QVERIFY(!fx.m().redCardLeft());
        // Clearing is the last press where it occurs, so the end of the text tells whether cards
        // and timeout should be gone.
        const bool cleared = presses.endsWith(u'c');
        QCOMPARE(fx.m().timeoutRightActive(), !cleared);
        QCOMPARE(fx.f().showTimeoutPopup(), !cleared);
    }
};

VELMORA_TEST_MAIN(TestPanelFlowCommands)
#include "tst_panelflowcommands.moc"
