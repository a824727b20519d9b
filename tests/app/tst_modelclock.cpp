/*
 * Checks planned calls on two clocks: ManualClock runs them inside advanceTo() and advanceBy(),
 * while SystemClock needs real time and a running event loop. callAt() returns a Call that the
 * test must keep, since destroying it cancels the call. The last test gives a ScoreboardModel no
 * clock of its own and watches its interlude run in real time.
 */
#include "app/ManualClock.h"
#include "app/ScoreboardModel.h"
#include "app/SystemClock.h"
#include "app/UserDefaults.h"

#include "IsolatedHome.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace std::chrono_literals;

class TestModelClock final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void manualClockRunsDueCallsInDeadlineOrder()
    {
        ManualClock clock;
        QStringList ran;
        std::unique_ptr<ModelClock::Call> chained;
        const auto late = clock.callAt(300ms, [&] { ran.append(QStringLiteral("late")); });
        const auto tieFirst = clock.callAt(100ms, [&] {
            ran.append(QStringLiteral("tie 1"));
            // Planned while advancing, due within the same advance.
            chained = clock.callAt(clock.now() + 50ms, [&] {
                ran.append(QStringLiteral("chained at %1").arg(clock.now().count()));
            });
        });
        // The same deadline as "tie 1" but planned later, so it must run second.
        const auto tieSecond = clock.callAt(100ms, [&] { ran.append(QStringLiteral("tie 2")); });
        auto cancelled = clock.callAt(200ms, [&] { ran.append(QStringLiteral("cancelled")); });
        cancelled.reset();

        // Both ties run at 100, then the chained call at 100 + 50 = 150, where now() reads 150 and
        // not the 250 aimed at. The call due at 300 stays pending.
        clock.advanceTo(250ms);
        QCOMPARE(ran,
                 (QStringList {QStringLiteral("tie 1"), QStringLiteral("tie 2"),
                               QStringLiteral("chained at 150")}));
        QCOMPARE(clock.now(), 250ms);
        QCOMPARE(clock.pendingCount(), 1);
        clock.advanceBy(50ms);
        QCOMPARE(ran.last(), QStringLiteral("late"));
        QCOMPARE(clock.pendingCount(), 0);
    }

    void systemClockCallsOnceAtTheDeadline()
    {
        SystemClock clock;
        int calls = 0;
        const ModelClock::Time start = clock.now();
        ModelClock::Time ranAt {0};
        const auto call = clock.callAt(start + 40ms, [&] {
            ++calls;
            ranAt = clock.now();
        });
        QTRY_COMPARE(calls, 1);
        // A lower bound only, as a busy machine may run the call late.
        QVERIFY(ranAt >= start + 40ms);
        QTest::qWait(60);
        QCOMPARE(calls, 1);
    }

    void systemClockCallCanBeCancelledAlsoFromInside()
    {
        SystemClock clock;
        int cancelledCalls = 0;
        auto cancelled = clock.callAt(clock.now() + 10ms, [&] { ++cancelledCalls; });
        cancelled.reset();

        std::unique_ptr<ModelClock::Call> self;
        int selfCalls = 0;
        self = clock.callAt(clock.now(), [&] {
            ++selfCalls;
            // Destroys the Call while its own function is still running, which the clock has to
            // survive.
            self.reset();
        });
        QTRY_COMPARE(selfCalls, 1);
        QVERIFY(!self);
        // Goes well past the 10 ms deadline of the cancelled call.
        QTest::qWait(40);
        QCOMPARE(cancelledCalls, 0);
    }

    void aModelOnTheSystemClockRunsItsInterlude()
    {
        QTemporaryDir dir;
        UserDefaults store(dir.filePath(QStringLiteral("settings.json")));
        ScoreboardModel model(store);
        QList<IntermedioMode> screens;
        connect(&model, &ScoreboardModel::intermedioModeChanged, this,
                [&] { screens.append(model.intermedioMode()); });
        model.showIntermedio(IntermedioMode::Set, 0.05, IntermedioMode::Encounter, 0.02);
        QCOMPARE(model.intermedioMode(), IntermedioMode::Hidden);
        QTRY_COMPARE(model.intermedioMode(), IntermedioMode::Encounter);
        // The recorded list proves that Set was shown; the polling above could miss so short a
        // screen.
        QCOMPARE(screens, (QList<IntermedioMode> {IntermedioMode::Set, IntermedioMode::Encounter}));
    }
};

VELMORA_TEST_MAIN(TestModelClock)
#include "tst_modelclock.moc"
