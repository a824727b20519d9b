/*
 * Checks how windows are sized and when they are refitted. Two data tables feed plain request
 * structs to computeWindowFit and fitSheetToScreen and compare the frames that come back, so no
 * real window or screen is involved. The remaining tests drive WindowSettle through panelSwitched
 * and panelHeightChanged on a clock they advance by hand, while Fits records the time and the
 * force flag of the fits it asks for. Deadlines are checked to the millisecond by stepping to just
 * before one and then onto it.
 */
#include "app/ManualClock.h"
#include "panel/WindowFit.h"
#include "panel/WindowSettle.h"

#include "IsolatedHome.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace std::chrono_literals;

namespace {

// The window's fits as the settle machine asks for them: (time, forced).
struct Fits
{
    ManualClock *clock = nullptr;
    QList<std::pair<qint64, bool>> calls;

    // The closure holds a pointer to this Fits, so the object must stay in place and outlive the
    // WindowSettle that gets the closure. The tests declare it before the WindowSettle, so it is
    // destroyed after it.
    std::function<void(bool)> recorder()
    {
        return [this](bool force) { calls.append({qint64(clock->now().count()), force}); };
    }
};

} // namespace

// Test columns find their types as Qt metatypes, which lets addColumn and QFETCH carry these
// structs and the optional frame.
Q_DECLARE_METATYPE(WindowFitRequest)
Q_DECLARE_METATYPE(SheetFitRequest)
Q_DECLARE_METATYPE(std::optional<QRectF>)

class TestWindowFit final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fit_data()
    {
        QTest::addColumn<WindowFitRequest>("request");
        // An empty optional means that no fit may come back at all.
        QTest::addColumn<std::optional<QRectF>>("frame");
        QTest::addColumn<ScreenMetrics::Size>("preset");

        // The window starts as 700 x 500 at (100, 200). The expected frames keep that corner and
        // change just the size, even where the new height reaches below the visible frame.
        const auto request = [](QSizeF visible, bool panel, double measured, bool force) {
            WindowFitRequest r;
            r.visibleFrame = QRectF(QPointF(0, 25), visible);
            r.frame = QRectF(100, 200, 700, 500);
            r.chromeHeight = 52;
            r.showControlPanel = panel;
            r.panelContentHeight = measured;
            r.force = force;
            return r;
        };
        using S = ScreenMetrics::Size;
        QTest::newRow("home, 1200 x 860: compact preset")
            << request({1200, 860}, false, 0, false) << std::optional(QRectF(100, 200, 920, 640))
            << S::Compact;
        QTest::newRow("home, 1920 x 1055: regular preset")
            << request({1920, 1055}, false, 0, false) << std::optional(QRectF(100, 200, 920, 650))
            << S::Regular;
        // 0.96 * 800 = 768, which is less than the usual 920. At 1200 wide the limit would be
        // 1152, so 920 stands there.
        QTest::newRow("home, 800 wide: 96 % of the width")
            << request({800, 860}, false, 0, false) << std::optional(QRectF(100, 200, 768, 640))
            << S::Compact;
        // 700.2 + 52 = 752.2, rounded up to 753 so that the content is not cut by a fraction of a
        // point.
        QTest::newRow("panel measuring 700.2 under a 52 chrome: rounded up")
            << request({1920, 1055}, true, 700.2, false)
            << std::optional(QRectF(100, 200, 920, 753)) << S::Regular;
        // 1000 + 52 = 1052 exceeds 0.96 * 860 = 825.6, so the limit is taken, and it is not
        // rounded.
        QTest::newRow("panel taller than the screen: 96 % of it")
            << request({1200, 860}, true, 1000, false)
            << std::optional(QRectF(100, 200, 920, 0.96 * 860)) << S::Compact;
        QTest::newRow("panel not measured, not forced: no fit")
            << request({1920, 1055}, true, 0, false) << std::optional<QRectF>() << S::Regular;

        // Forced with a measured height of 0, so the height comes from preset sums: 98 + 28 + 940
        // = 1066, cut to 0.96 * 1055 = 1012.8.
        WindowFitRequest team = request({1920, 1055}, true, 0, true);
        team.showPreviews = true;
        QTest::newRow("team, nothing measured, previews, regular: 98 + 28 + 940, capped")
            << team << std::optional(QRectF(100, 200, 920, std::min(1066.0, 0.96 * 1055)))
            << S::Regular;
        // The row above has its own copy of the request, so it can be changed and used again. Here
        // 1245 stays under the limit of 0.96 * 1400 = 1344.
        team.visibleFrame = QRectF(0, 0, 2560, 1400);
        QTest::newRow("team, nothing measured, previews, large: 107 + 28 + 1110")
            << team << std::optional(QRectF(100, 200, 920, 1245)) << S::Large;
        WindowFitRequest doubles = request({2560, 1400}, true, 0, true);
        doubles.quickMatch = true;
        doubles.isDoublesMatch = true;
        QTest::newRow("quick doubles, nothing measured, large: 815")
            << doubles << std::optional(QRectF(100, 200, 920, 815)) << S::Large;
        WindowFitRequest singles = request({1200, 860}, true, 0, true);
        singles.quickMatch = true;
        QTest::newRow("quick singles, nothing measured, compact: 720")
            << singles << std::optional(QRectF(100, 200, 920, 720)) << S::Compact;
    }

    void fit()
    {
        QFETCH(WindowFitRequest, request);
        QFETCH(std::optional<QRectF>, frame);
        QFETCH(ScreenMetrics::Size, preset);
        const std::optional<WindowFit> fit = computeWindowFit(request);
        QCOMPARE(fit.has_value(), frame.has_value());
        // Without a fit there is no frame or preset to read; the comparison above has already
        // checked that none was expected.
        if (!fit)
            return;
        QCOMPARE(fit->frame, *frame);
        QCOMPARE(fit->metrics.size, preset);
    }

    // A window opened over the main window, with or without a notice at its top: inside the
    // screen's visible area, at its own size where the area has the room.
    void sheetFit_data()
    {
        QTest::addColumn<SheetFitRequest>("request");
        QTest::addColumn<QRectF>("frame");

        // An 830 x 590 window under a 22 px title bar and 1 px borders, its content laid out in
        // as little as 830 x 300.
        const auto window = [](QRectF visible, QPointF at, double notice) {
            SheetFitRequest r;
            r.visibleFrame = visible;
            r.decorations = QMarginsF(1, 22, 1, 1);
            r.ownSize = QSizeF(830, 590);
            // The frame is the size before the notice, decorations included: 830 + 2 = 832 wide
            // and 590 + 23 = 613 high. The notice comes in through noticeHeight and the least
            // size.
            r.frame = QRectF(at, r.ownSize.grownBy(r.decorations));
            r.minimumSize = QSizeF(830, 300 + notice);
            r.noticeHeight = notice;
            return r;
        };
        const QRectF large(0, 0, 1920, 1200);
        const QRectF small(0, 0, 1024, 600);
        QTest::newRow("no notice, room to spare: as it is")
            << window(large, {400, 200}, 0) << QRectF(400, 200, 832, 613);
        QTest::newRow("notice, room below: grows down, stays")
            << window(large, {400, 200}, 36) << QRectF(400, 200, 832, 649);
        // 587 + 613 = 1200, exactly the bottom edge. With the notice the frame is 649 high, so its
        // top moves to 1200 - 649 = 551.
        QTest::newRow("notice, at the bottom edge: grows, moves up")
            << window(large, {400, 587}, 36) << QRectF(400, 551, 832, 649);
        QTest::newRow("two-line notice, at the bottom edge: moves up by 52")
            << window(large, {400, 587}, 52) << QRectF(400, 535, 832, 665);
        // 613 + 36 = 649 is more than the 640 available, so the height stops at 640 and the top
        // stays at 30, below the bar.
        QTest::newRow("notice, visible area below a 30 px top bar, no room above: no higher")
            << window(QRectF(0, 30, 1920, 640), {400, 30}, 36) << QRectF(400, 30, 832, 640);
        QTest::newRow("1024 x 600, no notice: a little lower than its own, at the top")
            << window(small, {96, 0}, 0) << QRectF(96, 0, 832, 600);
        QTest::newRow("1024 x 600, notice: the same frame, the notice takes room inside")
            << window(small, {96, 0}, 36) << QRectF(96, 0, 832, 600);
        QTest::newRow("1024 x 600, placed low: moves up to the top")
            << window(small, {96, 40}, 36) << QRectF(96, 0, 832, 600);

        // The least content height wins over the screen: 610 + 23 = 633 on a screen 600 high. The
        // top stays at 0, so the excess goes past the bottom.
        SheetFitRequest rigid = window(small, {96, 0}, 36);
        rigid.minimumSize = QSizeF(830, 610);
        QTest::newRow("content that cannot give enough: its least size, from the top")
            << rigid << QRectF(96, 0, 832, 633);
        SheetFitRequest wide = window(small, {300, 0}, 0);
        // The frame still has the size computed from 830 x 590, yet 1024 x 523 is expected: the
        // size comes from ownSize (500 + 23 = 523), the frame gives the position.
        wide.ownSize = QSizeF(1180, 500);
        wide.minimumSize = QSizeF(900, 300);
        QTest::newRow("wider than the screen: as wide as it is, from its left edge")
            << wide << QRectF(0, 0, 1024, 523);
        // The right edge would be at 1500 + 832 = 2332, so the left edge moves to 1920 - 832 =
        // 1088.
        SheetFitRequest offRight = window(large, {1500, 200}, 0);
        QTest::newRow("reaching past the right edge: moves left")
            << offRight << QRectF(1088, 200, 832, 613);
    }

    void sheetFit()
    {
        QFETCH(SheetFitRequest, request);
        QFETCH(QRectF, frame);
        QCOMPARE(fitSheetToScreen(request), frame);
    }

    // Reports that change nothing: not above 0, not a number, within a point of the last one.
    void heightReports_data()
    {
        QTest::addColumn<double>("report");
        QTest::addColumn<double>("stored");
        QTest::newRow("0") << 0.0 << 600.0;
        QTest::newRow("negative") << -5.0 << 600.0;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 600.0;
        QTest::newRow("0.8 above") << 600.8 << 600.0;
        QTest::newRow("0.8 below") << 599.2 << 600.0;
        QTest::newRow("1.5 above") << 601.5 << 601.5;
    }

    void heightReports()
    {
        QFETCH(double, report);
        QFETCH(double, stored);
        ManualClock clock;
        Fits fits {&clock, {}};
        WindowSettle settle(clock, fits.recorder());
        // Sets 600 as the last accepted height. Its own fit is let through and cleared, so that
        // the count below covers the second report alone.
        settle.panelHeightChanged(600);
        clock.advanceBy(0ms);
        fits.calls.clear();

        settle.panelHeightChanged(report);
        clock.advanceBy(0ms);
        QCOMPARE(settle.panelContentHeight(), stored);
        // A stored height still at 600 means the report was ignored and asks for no fit; 601.5 was
        // accepted and asks for one.
        QCOMPARE(fits.calls.size(), stored == 600.0 ? 0 : 1);
        // Outside a settle a new height fits the window but plans no end of settling.
        QVERIFY(!settle.settleEndPending());
        QVERIFY(!settle.windowSettling());
    }

    void switchingToThePanel()
    {
        ManualClock clock;
        Fits fits {&clock, {}};
        WindowSettle settle(clock, fits.recorder());
        // An earlier height, to show that switching to the panel drops it: it must read 0
        // afterwards, not 500.
        settle.panelHeightChanged(500);
        clock.advanceBy(0ms);
        fits.calls.clear();

        settle.panelSwitched(true);
        QVERIFY(settle.windowSettling());
        QCOMPARE(settle.panelContentHeight(), 0.0);
        // Two measures 20 ms apart: one end of settling, 50 ms after the second.
        clock.advanceBy(100ms);
        settle.panelHeightChanged(640);
        clock.advanceBy(20ms);
        settle.panelHeightChanged(700);
        // The second measure came at 120 ms, so the end moves from 150 to 170 ms. This step
        // reaches 169, the next one 170.
        clock.advanceBy(49ms);
        QVERIFY(settle.windowSettling());
        clock.advanceBy(1ms);
        QVERIFY(!settle.windowSettling());
        QVERIFY(!settle.settleEndPending());
        const QList<std::pair<qint64, bool>> expected {{100, false}, {120, false}};
        QCOMPARE(fits.calls, expected);
        // The forced end at 0.6 s was replaced: nothing more happens.
        clock.advanceBy(1s);
        QCOMPARE(fits.calls, expected);
    }

    void switchingToThePanelWithoutAMeasure()
    {
        ManualClock clock;
        Fits fits {&clock, {}};
        WindowSettle settle(clock, fits.recorder());
        settle.panelSwitched(true);
        // One millisecond short of the 600 ms limit for a panel that reports no height: still
        // settling, and no fit asked for yet.
        clock.advanceBy(599ms);
        QVERIFY(settle.windowSettling());
        QVERIFY(fits.calls.isEmpty());
        clock.advanceBy(1ms);
        // The presets stand in, then the cover lifts.
        QCOMPARE(fits.calls, (QList<std::pair<qint64, bool>> {{600, true}}));
        QVERIFY(!settle.windowSettling());
    }

    void switchingHome()
    {
        ManualClock clock;
        Fits fits {&clock, {}};
        WindowSettle settle(clock, fits.recorder());
        QSignalSpy covering(&settle, &WindowSettle::windowSettlingChanged);
        // Home has no panel height to wait for, so its fit comes at 0 ms, unforced, and settling
        // ends 50 ms later.
        settle.panelSwitched(false);
        QVERIFY(settle.windowSettling());
        clock.advanceBy(0ms);
        QCOMPARE(fits.calls, (QList<std::pair<qint64, bool>> {{0, false}}));
        clock.advanceBy(49ms);
        QVERIFY(settle.windowSettling());
        clock.advanceBy(1ms);
        QVERIFY(!settle.windowSettling());
        // One change as settling starts and one as it ends; the spy is set up before the switch so
        // that it sees both.
        QCOMPARE(covering.count(), 2);
    }
};

VELMORA_TEST_MAIN(TestWindowFit)
#include "tst_windowfit.moc"
