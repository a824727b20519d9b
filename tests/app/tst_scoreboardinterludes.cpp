/*
 * Drives ScoreboardModel through simulated time and checks when interlude screens, the advertising
 * panel and the two countdowns change. A ManualClock starting at zero replaces real waiting: a
 * test calls the model, moves the clock to an absolute second, and the steps that fall due on the
 * way run at their own times. Lambdas connected in init() log each screen and panel change with
 * its time in milliseconds, so a test can compare the whole sequence and not just the final state.
 * Several tests also check pendingCount(), which shows whether a finished or cancelled action left
 * a timer behind.
 */
#include "app/ManualClock.h"
#include "app/ScoreboardModel.h"
#include "app/UserDefaults.h"

#include "IsolatedHome.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace std::chrono_literals;
using std::nullopt;

using ScreenSteps = QList<std::pair<qint64, IntermedioMode>>;
using PanelSteps = QList<std::pair<qint64, bool>>;

// These types travel through QVariant in the data tables, including the optional ones, where an
// empty value stands for "no duration" or "no follow-up".
Q_DECLARE_METATYPE(IntermedioMode)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<IntermedioMode>)

namespace {

// Converts to whole milliseconds and cuts off the rest. A value just under a limit, such as
// 15.999, therefore stays below 16000 even if the multiplication is slightly off.
qint64 seconds(double value)
{
    return qint64(value * 1000);
}

} // namespace

class TestScoreboardInterludes final : public QObject
{
    Q_OBJECT

private:
    // The model holds a plain pointer to the clock, so the clock has to outlive it. The
    // declaration order ensures this on destruction, and cleanup() does so between tests.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<UserDefaults> m_store;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<ScoreboardModel> m_model;
    // Every change of the interlude screen and of the panel, with the time it happened.
    ScreenSteps m_screens;
    PanelSteps m_panel;

    // Milliseconds since the start of the test, the unit used in ScreenSteps and PanelSteps.
    qint64 now() const { return m_clock->now().count(); }
    // The argument is a point in time, not a step: advanceTo(5) followed by advanceTo(16) moves
    // the clock by 11 seconds.
    void advanceTo(double secondsFromStart)
    {
        m_clock->advanceTo(ModelClock::Time(seconds(secondsFromStart)));
    }

    // Automatic advertising in charge, with slides to show.
    void enableAutoAds(int64_t wait = 12)
    {
        // The automatic rule needs both a slide and the "auto" mode;
        // noAutomaticPanelWithoutAutoModeOrSlides() shows that either one alone is not enough. The
        // default wait of 12 is the number behind the panel times in the tests that pass no
        // argument.
        m_model->setSlideFiles({QStringLiteral("A.png")});
        m_model->setAdsMode(QStringLiteral("auto"));
        m_model->setSlidesAfterSeconds(wait);
    }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_store = std::make_unique<UserDefaults>(m_dir->filePath(QStringLiteral("settings.json")));
        // A new clock for each row puts time back to zero, which the absolute times in the
        // expected lists rely on.
        m_clock = std::make_unique<ManualClock>();
        m_model = std::make_unique<ScoreboardModel>(*m_store, m_clock.get());
        m_screens.clear();
        m_panel.clear();
        // Connected after the model is built, so anything signalled during construction is not
        // logged. The connections end with the model, so a new init() does not log events twice.
        // Since one entry is added per signal, a superfluous signal shows up as an extra step.
        connect(m_model.get(), &ScoreboardModel::intermedioModeChanged, this, [this] {
            m_screens.append({now(), m_model->intermedioMode()});
        });
        connect(m_model.get(), &ScoreboardModel::adPanelVisibleChanged, this, [this] {
            m_panel.append({now(), m_model->adPanelVisible()});
        });
    }

    void cleanup()
    {
        // The model goes first because it still refers to the clock. Its pending timers and the
        // callbacks that captured a test's local variables must not run after that test has
        // returned.
        m_model.reset();
        m_clock.reset();
    }

    // The duration counts from the moment the screen appears, not from the call: a delay of 3 and
    // a duration of 60 give Timeout at 3000 and Hidden at 63000. Without a follow-up the screen
    // ends in Hidden; with one it changes directly, with no Hidden step between.
    void screenTimeline_data()
    {
        QTest::addColumn<IntermedioMode>("mode");
        QTest::addColumn<std::optional<double>>("duration");
        QTest::addColumn<std::optional<IntermedioMode>>("followUp");
        QTest::addColumn<double>("delay");
        QTest::addColumn<ScreenSteps>("expected");

        QTest::newRow("timeout after a delay")
            << IntermedioMode::Timeout << std::optional<double>(60)
            << std::optional<IntermedioMode>() << 3.0
            << ScreenSteps {{3000, IntermedioMode::Timeout}, {63000, IntermedioMode::Hidden}};
        QTest::newRow("set at once")
            << IntermedioMode::Set << std::optional<double>(8) << std::optional<IntermedioMode>()
            << 0.0 << ScreenSteps {{0, IntermedioMode::Set}, {8000, IntermedioMode::Hidden}};
        QTest::newRow("negative delay is at once")
            << IntermedioMode::Set << std::optional<double>(8) << std::optional<IntermedioMode>()
            << -2.0 << ScreenSteps {{0, IntermedioMode::Set}, {8000, IntermedioMode::Hidden}};
        QTest::newRow("fraction of a second")
            << IntermedioMode::Set << std::optional<double>(0.25) << std::optional<IntermedioMode>()
            << 0.5 << ScreenSteps {{500, IntermedioMode::Set}, {750, IntermedioMode::Hidden}};
        // The follow-up has no duration of its own, so Encounter is the last entry and stays up.
        QTest::newRow("match then encounter")
            << IntermedioMode::Match << std::optional<double>(15)
            << std::optional<IntermedioMode>(IntermedioMode::Encounter) << 0.0
            << ScreenSteps {{0, IntermedioMode::Match}, {15000, IntermedioMode::Encounter}};
        QTest::newRow("until hidden")
            << IntermedioMode::Warmup << std::optional<double>() << std::optional<IntermedioMode>()
            << 0.0 << ScreenSteps {{0, IntermedioMode::Warmup}};
    }

    void screenTimeline()
    {
        QFETCH(IntermedioMode, mode);
        QFETCH(std::optional<double>, duration);
        QFETCH(std::optional<IntermedioMode>, followUp);
        QFETCH(double, delay);
        QFETCH(ScreenSteps, expected);

        m_model->showIntermedio(mode, duration, followUp, delay);
        // Far beyond the longest row, so a late or repeated step would appear in the list.
        advanceTo(1000);
        QCOMPARE(m_screens, expected);
        // Even a screen that stays until hidden must leave no timer waiting.
        QCOMPARE(m_clock->pendingCount(), 0);
    }

    void positiveDelayHidesTheScreenOnShowFirst()
    {
        m_model->showIntermedio(IntermedioMode::Set, nullopt, nullopt, 0);
        m_model->showIntermedio(IntermedioMode::Timeout, 60, nullopt, 3);
        // The old Set screen goes at the moment of the call, so the scoreboard is clear during the
        // three seconds before Timeout.
        QCOMPARE(m_model->intermedioMode(), IntermedioMode::Hidden);
        advanceTo(3);
        QCOMPARE(m_model->intermedioMode(), IntermedioMode::Timeout);
    }

    void theSameScreenStaysWithoutAGapAndItsTimeRestarts()
    {
        m_model->showIntermedio(IntermedioMode::Set, 8, nullopt, 0);
        advanceTo(5);
        // Asking for the screen already shown is the exception to hiding first: it stays up
        // through the delay. Its new end is 5 + 3 + 8 = 16, and the old end at second 8 is
        // dropped.
        m_model->showIntermedio(IntermedioMode::Set, 8, nullopt, 3);
        advanceTo(15.999);
        QCOMPARE(m_model->intermedioMode(), IntermedioMode::Set);
        advanceTo(16);
        const ScreenSteps expected {{0, IntermedioMode::Set}, {16000, IntermedioMode::Hidden}};
        QCOMPARE(m_screens, expected);
    }

    void aNewCallReplacesThePendingSteps()
    {
        m_model->showIntermedio(IntermedioMode::Match, 15, IntermedioMode::Encounter, 0);
        advanceTo(5);
        // Replaces both the end of Match and its follow-up, so Encounter does not come at second
        // 15. Set runs from 5 to 5 + 8 = 13.
        m_model->showIntermedio(IntermedioMode::Set, 8, nullopt, 0);
        advanceTo(60);
        const ScreenSteps expected {{0, IntermedioMode::Match},
                                    {5000, IntermedioMode::Set},
                                    {13000, IntermedioMode::Hidden}};
        QCOMPARE(m_screens, expected);
    }

    void aFollowUpIsSkippedWhenAnotherScreenCameInBetween()
    {
        m_model->showIntermedio(IntermedioMode::Match, 15, IntermedioMode::Encounter, 0);
        advanceTo(5);
        // The menu's direct switch does not cancel the planned step.
        m_model->setIntermedioMode(IntermedioMode::InicioPartido);
        advanceTo(60);
        // The step planned for second 15 still falls due, but it has to notice that Match is no
        // longer on screen and leave the newer one alone.
        QCOMPARE(m_model->intermedioMode(), IntermedioMode::InicioPartido);
    }

    void hideCancelsEverythingPending()
    {
        enableAutoAds();
        m_model->showIntermedio(IntermedioMode::Timeout, 60, nullopt, 3);
        QVERIFY(m_clock->pendingCount() > 0);
        // Second 1 lies inside the delay of 3, so the call below has to cancel a screen that has
        // not appeared yet, along with the panel planned after it.
        advanceTo(1);
        m_model->hideIntermedio();
        QCOMPARE(m_clock->pendingCount(), 0);
        advanceTo(100);
        QCOMPARE(m_model->intermedioMode(), IntermedioMode::Hidden);
        QVERIFY(m_panel.isEmpty());
        QVERIFY(!m_model->isShowingResult());
    }

    // The panel rises at delay + wait and goes down when the screen it belongs to ends. For
    // Timeout that is 3 + 12 = 15 and 3 + 60 = 63. If the screen ends first, nothing is shown at
    // all, as with a Set of 8 seconds and a wait of 12.
    void automaticPanelTimeline_data()
    {
        QTest::addColumn<IntermedioMode>("mode");
        QTest::addColumn<std::optional<double>>("duration");
        QTest::addColumn<std::optional<IntermedioMode>>("followUp");
        QTest::addColumn<double>("delay");
        QTest::addColumn<int>("wait");
        // When the panel comes up and goes down; the interlude is hidden by hand at second 100.
        QTest::addColumn<PanelSteps>("expected");

        const std::optional<double> none;
        const std::optional<IntermedioMode> noFollowUp;
        QTest::newRow("match then encounter")
            << IntermedioMode::Match << std::optional<double>(15)
            << std::optional<IntermedioMode>(IntermedioMode::Encounter) << 0.0 << 12
            << PanelSteps {{12000, true}, {15000, false}};
        QTest::newRow("timeout with its delay")
            << IntermedioMode::Timeout << std::optional<double>(60) << noFollowUp << 3.0 << 12
            << PanelSteps {{15000, true}, {63000, false}};
        QTest::newRow("short set screen") << IntermedioMode::Set << std::optional<double>(8)
                                          << noFollowUp << 0.0 << 12 << PanelSteps {};
        QTest::newRow("warm-up until hidden") << IntermedioMode::Warmup << none << noFollowUp << 0.0
                                              << 12 << PanelSteps {{12000, true}, {100000, false}};
        // Waits below 2 seconds are raised to 2; the next two rows mark the limit, since 2 stays 2
        // and 3 stays 3.
        QTest::newRow("wait of 0 counts as 2")
            << IntermedioMode::Warmup << none << noFollowUp << 0.0 << 0
            << PanelSteps {{2000, true}, {100000, false}};
        QTest::newRow("wait of 2 counts as 2") << IntermedioMode::Set << none << noFollowUp << 0.0
                                               << 2 << PanelSteps {{2000, true}, {100000, false}};
        QTest::newRow("wait of 3") << IntermedioMode::Set << none << noFollowUp << 0.0 << 3
                                   << PanelSteps {{3000, true}, {100000, false}};
        // When the wait equals the duration, the end of the screen wins: the panel must not flash
        // up at second 15, and Encounter starts no wait of its own.
        QTest::newRow("wait as long as the screen")
            << IntermedioMode::Match << std::optional<double>(15)
            << std::optional<IntermedioMode>(IntermedioMode::Encounter) << 0.0 << 15
            << PanelSteps {};
        // The start screen and the encounter result get no automatic panel, however long they stay
        // up.
        QTest::newRow("start screen")
            << IntermedioMode::InicioPartido << none << noFollowUp << 0.0 << 12 << PanelSteps {};
        QTest::newRow("encounter result")
            << IntermedioMode::Encounter << none << noFollowUp << 0.0 << 12 << PanelSteps {};
    }

    void automaticPanelTimeline()
    {
        QFETCH(IntermedioMode, mode);
        QFETCH(std::optional<double>, duration);
        QFETCH(std::optional<IntermedioMode>, followUp);
        QFETCH(double, delay);
        QFETCH(int, wait);
        QFETCH(PanelSteps, expected);

        enableAutoAds(wait);
        m_model->showIntermedio(mode, duration, followUp, delay);
        advanceTo(100);
        // Ends the open-ended rows, which is where their {100000, false} entry comes from. For
        // rows already over it must add nothing.
        m_model->hideIntermedio();
        QCOMPARE(m_panel, expected);
        QVERIFY(!m_model->adShownByAuto());
    }

    void noAutomaticPanelWithoutAutoModeOrSlides_data()
    {
        QTest::addColumn<QString>("adsMode");
        QTest::addColumn<QStringList>("slides");
        QTest::newRow("manual") << "manual" << QStringList {QStringLiteral("A.png")};
        QTest::newRow("no slides") << "auto" << QStringList();
    }

    void noAutomaticPanelWithoutAutoModeOrSlides()
    {
        QFETCH(QString, adsMode);
        QFETCH(QStringList, slides);
        m_model->setAdsMode(adsMode);
        m_model->setSlideFiles(slides);
        m_model->showIntermedio(IntermedioMode::Warmup, nullopt, nullopt, 0);
        advanceTo(60);
        QVERIFY(m_panel.isEmpty());
    }

    void aPanelShownByTheRuleGoesDownAtTheNextInterludeWhenAutoEnds()
    {
        enableAutoAds();
        m_model->showIntermedio(IntermedioMode::Warmup, nullopt, nullopt, 0);
        advanceTo(13);
        QVERIFY(m_model->adPanelVisible());
        QVERIFY(m_model->adShownByAuto());
        m_model->setAdsMode(QStringLiteral("manual"));
        // Leaving "auto" does not pull down a panel that is already up. The next showIntermedio()
        // takes it down, because the rule raised it and no longer applies.
        QVERIFY(m_model->adPanelVisible());
        m_model->showIntermedio(IntermedioMode::Set, 8, nullopt, 0);
        QVERIFY(!m_model->adPanelVisible());
    }

    void aManuallyHiddenPanelStaysHiddenUntilShownAndDismissed()
    {
        enableAutoAds();
        // The first toggle shows the panel and the second hides it. What remains is an override
        // holding false, which differs from no override: false blocks the rule, while an empty
        // value lets it decide.
        m_model->toggleAdPanel();
        m_model->toggleAdPanel();
        QCOMPARE(m_model->adManualOverride(), std::optional<bool>(false));
        m_model->showIntermedio(IntermedioMode::Warmup, nullopt, nullopt, 0);
        advanceTo(30);
        QVERIFY(!m_model->adPanelVisible());

        // Dismissing a hidden panel changes nothing.
        m_model->dismissAdPanel();
        QCOMPARE(m_model->adManualOverride(), std::optional<bool>(false));

        m_model->toggleAdPanel();
        QVERIFY(m_model->adPanelVisible());
        QVERIFY(!m_model->adShownByAuto());
        // Dismissing a visible panel hides it and also clears the override, which toggling would
        // not do. From here on the rule is in charge again.
        m_model->dismissAdPanel();
        QVERIFY(!m_model->adPanelVisible());
        QVERIFY(!m_model->adManualOverride());
        m_model->showIntermedio(IntermedioMode::Warmup, nullopt, nullopt, 0);
        // The call at second 30 starts a new wait although Warmup was already on screen, so the
        // panel is due at 30 + 12 = 42.
        advanceTo(42);
        QVERIFY(m_model->adPanelVisible());
        QVERIFY(m_model->adShownByAuto());
    }

    void aManuallyShownPanelOutlastsInterludes()
    {
        enableAutoAds();
        m_model->toggleAdPanel();
        m_model->showIntermedio(IntermedioMode::Match, 15, IntermedioMode::Encounter, 0);
        // By second 20 the rule would have raised the panel at 12 and lowered it at 15. A panel
        // shown by hand must survive both the change of screen and the hiding.
        advanceTo(20);
        m_model->hideIntermedio();
        QVERIFY(m_model->adPanelVisible());
        QCOMPARE(m_model->adManualOverride(), std::optional<bool>(true));
    }

    void changingTheAdsModeHandsThePanelBackToTheRule()
    {
        m_model->setSlideFiles({QStringLiteral("A.png")});
        m_model->toggleAdPanel();
        m_model->toggleAdPanel();
        // This asks whether an override exists, not what it says: the optional holds false here
        // and still counts as set.
        QVERIFY(m_model->adManualOverride());
        m_model->setAdsMode(QStringLiteral("auto"));
        QVERIFY(!m_model->adManualOverride());
        m_model->showIntermedio(IntermedioMode::Timeout, 60, nullopt, 0);
        advanceTo(12);
        QVERIFY(m_model->adPanelVisible());

        // Assigning the same mode again changes nothing.
        m_model->toggleAdPanel();
        m_model->setAdsMode(QStringLiteral("auto"));
        QCOMPARE(m_model->adManualOverride(), std::optional<bool>(false));
    }

    void toggleAds()
    {
        // Without slides the call does nothing; in particular it must not switch the overlay on.
        m_model->toggleAds();
        QVERIFY(!m_model->adPanelVisible());
        QVERIFY(!m_model->overlayEnabled());

        m_model->setSlideFiles({QStringLiteral("A.png")});
        m_model->setIntermedioMode(IntermedioMode::InicioPartido);
        // Slides exist now, but the start screen still keeps the panel down.
        m_model->toggleAds();
        QVERIFY(!m_model->adPanelVisible());

        m_model->setIntermedioMode(IntermedioMode::Hidden);
        // Showing the panel switches the overlay on as well and records the choice as manual, so
        // the rule will not take it down.
        m_model->toggleAds();
        QVERIFY(m_model->overlayEnabled());
        QVERIFY(m_model->adPanelVisible());
        QCOMPARE(m_model->adManualOverride(), std::optional<bool>(true));

        m_model->setOverlayEnabled(false);
        // The reverse is not symmetrical: hiding the panel leaves the overlay switched off.
        m_model->toggleAds();
        QVERIFY(!m_model->adPanelVisible());
        QVERIFY(!m_model->overlayEnabled());
    }

    void countdownPublishesEverySecondAndFinishesOnce()
    {
        QList<int64_t> published;
        connect(m_model.get(), &ScoreboardModel::setBreakSecondsRemainingChanged, this,
                [&] { published.append(m_model->setBreakSecondsRemaining()); });
        int finished = 0;
        m_model->setOnSetBreakFinished([&] { ++finished; });

        m_model->startSetBreak(3);
        QCOMPARE(m_model->setBreakClockText(), QStringLiteral("0:03"));
        QVERIFY(m_model->setBreakTimerRunning());
        advanceTo(0.999);
        // The starting number is published at once, and the next one only after a full second.
        QCOMPARE(published, (QList<int64_t> {3}));
        advanceTo(2);
        QCOMPARE(published, (QList<int64_t> {3, 2, 1}));
        QCOMPARE(finished, 0);
        // Jumps well past the end, so a timer that went on below zero or finished a second time
        // would be noticed.
        advanceTo(10);
        QCOMPARE(published, (QList<int64_t> {3, 2, 1, 0}));
        QCOMPARE(finished, 1);
        QVERIFY(!m_model->setBreakTimerRunning());
        QCOMPARE(m_clock->pendingCount(), 0);
    }

    void restartingACountdownReplacesItsTimer()
    {
        int finished = 0;
        m_model->setOnWarmUpFinished([&] { ++finished; });
        QSignalSpy spy(m_model.get(), &ScoreboardModel::warmUpSecondsRemainingChanged);
        m_model->startWarmUp(5);
        // Ticks at seconds 1 and 2 bring the count from 5 to 3, and the restart then falls halfway
        // between two ticks.
        advanceTo(2.5);
        QCOMPARE(m_model->warmUpSecondsRemaining(), 3);
        spy.clear();
        m_model->startWarmUp(5);
        QCOMPARE(spy.count(), 2); // through zero, then the new number
        QCOMPARE(m_clock->pendingCount(), 1);
        // Ticks now count from the restart at 2.5, so the first comes at 3.5 and the end at 2.5 +
        // 5 = 7.5. A leftover old timer would already have ticked at 3.
        advanceTo(3.5);
        QCOMPARE(m_model->warmUpSecondsRemaining(), 4);
        advanceTo(7.499);
        QCOMPARE(finished, 0);
        advanceTo(7.5);
        QCOMPARE(finished, 1);
    }

    void theTwoCountdownsRunSideBySide()
    {
        QList<QString> finished;
        m_model->setOnSetBreakFinished([&] { finished.append(QStringLiteral("break")); });
        m_model->setOnWarmUpFinished([&] { finished.append(QStringLiteral("warm-up")); });
        m_model->startWarmUp(4);
        m_model->startSetBreak(2);
        advanceTo(2);
        QCOMPARE(finished, QList<QString> {QStringLiteral("break")});
        // The end of the break must not disturb the warm-up, which has used 2 of its 4 seconds.
        QCOMPARE(m_model->warmUpSecondsRemaining(), 2);
        advanceTo(4);
        QCOMPARE(finished, (QList<QString> {QStringLiteral("break"), QStringLiteral("warm-up")}));
    }

    void aStoppedCountdownNeverFinishes()
    {
        int finished = 0;
        m_model->setOnSetBreakFinished([&] { ++finished; });
        m_model->startSetBreak(3);
        advanceTo(1);
        m_model->invalidateSetBreakTimer();
        QVERIFY(!m_model->setBreakTimerRunning());
        advanceTo(10);
        QCOMPARE(finished, 0);
        // Stopping keeps the number reached, 3 - 1 = 2, instead of setting it to zero.
        QCOMPARE(m_model->setBreakSecondsRemaining(), 2);
    }

    void aCountdownOfNothingFinishesAtTheFirstTick()
    {
        int finished = 0;
        m_model->setOnWarmUpFinished([&] { ++finished; });
        // A negative length is treated as zero, but the countdown still runs for one tick. The
        // completion action is therefore not called from inside startWarmUp().
        m_model->startWarmUp(-4);
        QVERIFY(m_model->warmUpTimerRunning());
        QCOMPARE(m_model->warmUpClockText(), QStringLiteral("0:00"));
        advanceTo(0.999);
        QCOMPARE(finished, 0);
        advanceTo(1);
        QCOMPARE(finished, 1);
        QCOMPARE(m_model->warmUpSecondsRemaining(), 0);
    }

    void theCompletionActionMayStartTheCountdownAgain()
    {
        int finished = 0;
        // The action starts the same countdown again while the first is finishing, so the model
        // must be done with its own timer before calling it; otherwise it would wipe out the new
        // one. The counter limits this to one restart, and the second end comes at 1 + 2 = 3.
        m_model->setOnSetBreakFinished([&] {
            if (++finished == 1)
                m_model->startSetBreak(2);
        });
        m_model->startSetBreak(1);
        advanceTo(1);
        QCOMPARE(m_model->setBreakSecondsRemaining(), 2);
        advanceTo(3);
        QCOMPARE(finished, 2);
        QCOMPARE(m_clock->pendingCount(), 0);
    }

    // Minutes are not padded and seconds take two digits. There is no hour part, so 3600 gives
    // "60:00", and negative values are shown as zero.
    void clockText_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("two minutes") << qint64(120) << "2:00";
        QTest::newRow("one minute five") << qint64(65) << "1:05";
        QTest::newRow("under a minute") << qint64(59) << "0:59";
        QTest::newRow("ten minutes") << qint64(600) << "10:00";
        QTest::newRow("zero") << qint64(0) << "0:00";
        QTest::newRow("negative") << qint64(-7) << "0:00";
        QTest::newRow("no hours") << qint64(3599) << "59:59";
        QTest::newRow("an hour in minutes") << qint64(3600) << "60:00";
    }

    void clockText()
    {
        // This local variable hides the helper function seconds() for the rest of the test.
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(ScoreboardModel::clockText(seconds), text);
    }
};

VELMORA_TEST_MAIN(TestScoreboardInterludes)
#include "tst_scoreboardinterludes.moc"
