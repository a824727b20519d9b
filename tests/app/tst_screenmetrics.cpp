/*
 * Checks how a screen height is turned into a set of panel measurements. Table-driven slots pin
 * the height limits between the three sizes, the full list of values for each one, what equality
 * takes into account, and the text form of a size. The last slot ties the preset in use to the
 * primary screen, with and without a window open. Each `_data` slot fills the rows that the slot
 * of the same name fetches by column name, so names and types must agree between the two.
 */
#include "app/ScreenMetrics.h"

#include "IsolatedHome.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QtTest>

// QTest keeps table cells as QVariant-style values, so both types must be declared as metatypes
// before a column or QFETCH uses them.
Q_DECLARE_METATYPE(ScreenMetrics::Size)
Q_DECLARE_METATYPE(std::optional<ScreenMetrics::Size>)

class TestScreenMetrics final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void presetByHeight_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<ScreenMetrics::Size>("size");
        // Each limit belongs to the larger size. The half-pixel rows show that heights are not
        // rounded first: 899.5 would become 900, and so Regular.
        QTest::newRow("0") << 0.0 << ScreenMetrics::Size::Compact;
        QTest::newRow("899.5") << 899.5 << ScreenMetrics::Size::Compact;
        QTest::newRow("900") << 900.0 << ScreenMetrics::Size::Regular;
        QTest::newRow("1149.5") << 1149.5 << ScreenMetrics::Size::Regular;
        QTest::newRow("1150") << 1150.0 << ScreenMetrics::Size::Large;
        QTest::newRow("2160") << 2160.0 << ScreenMetrics::Size::Large;
    }

    void presetByHeight()
    {
        QFETCH(double, height);
        QFETCH(ScreenMetrics::Size, size);
        QCOMPARE(ScreenMetrics::forHeight(height).size, size);
    }

    void presetValues_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<QList<double>>("values");
        // The numbers stand in the order of the `actual` list in presetValues(); a new measurement
        // goes at the same position in both.
        QTest::newRow("compact") << 800.0 << QList<double> {36, 32, 38,  28,  22,  44, 150,
                                                            84, 8,  770, 720, 770, 640};
        QTest::newRow("regular") << 1000.0 << QList<double> {44, 38, 44,  32,  26,  50, 175,
                                                             98, 12, 940, 780, 840, 650};
        // Not every value grows with the size: quickWindowHeight goes 720, 780, 755 and
        // quickDoublesWindowHeight 770, 840, 815.
        QTest::newRow("large") << 1200.0 << QList<double> {52,  42, 48,   34,  28,  54, 190,
                                                           107, 14, 1110, 755, 815, 660};
    }

    void presetValues()
    {
        QFETCH(double, height);
        QFETCH(QList<double>, values);
        const ScreenMetrics m = ScreenMetrics::forHeight(height);
        const QList<double> actual {
            m.matchScoreFont,       m.pointsFont,        m.pointButtonHeight,
            m.cardButtonHeight,     m.setCellHeight,     m.bottomButtonHeight,
            m.previewWidth,         m.previewHeight,     m.sectionPadding,
            m.teamWindowHeight,     m.quickWindowHeight, m.quickDoublesWindowHeight,
            m.dashboardWindowHeight};
        QCOMPARE(actual, values);
    }

    void equality()
    {
        // 950 and 1100 both fall in Regular (900 up to 1150), so the height asked for leaves no
        // trace in the result.
        QCOMPARE(ScreenMetrics::forHeight(950), ScreenMetrics::forHeight(1100));
        ScreenMetrics sameValuesOtherSize = ScreenMetrics::forHeight(950);
        // Only the size differs here, with all measurements alike, so equality has to compare
        // `size` too.
        sameValuesOtherSize.size = ScreenMetrics::Size::Large;
        QVERIFY(sameValuesOtherSize != ScreenMetrics::forHeight(950));
        QVERIFY(ScreenMetrics::forHeight(800) != ScreenMetrics::forHeight(1200));
        ScreenMetrics oneValueOff = ScreenMetrics::forHeight(950);
        oneValueOff.dashboardWindowHeight += 1;
        QVERIFY(oneValueOff != ScreenMetrics::forHeight(950));
    }

    void sizeFromRaw_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<ScreenMetrics::Size>>("size");
        QTest::newRow("compact") << "compact"
                                 << std::optional<ScreenMetrics::Size>(
                                        ScreenMetrics::Size::Compact);
        QTest::newRow("regular") << "regular"
                                 << std::optional<ScreenMetrics::Size>(
                                        ScreenMetrics::Size::Regular);
        QTest::newRow("large") << "large"
                               << std::optional<ScreenMetrics::Size>(ScreenMetrics::Size::Large);
        // Matching is case-sensitive, and unknown or empty text gives no size rather than a
        // default one.
        QTest::newRow("Compact") << "Compact" << std::optional<ScreenMetrics::Size>();
        QTest::newRow("empty") << "" << std::optional<ScreenMetrics::Size>();
    }

    void sizeFromRaw()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<ScreenMetrics::Size>, size);
        QCOMPARE(screenMetricsSizeFromRaw(text), size);
        // Only recognised text can make the way back; an empty optional must not be dereferenced.
        if (size)
            QCOMPARE(rawValue(*size), text);
    }

    void currentFollowsTheVisibleHeightOfTheScreen()
    {
        QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        const ScreenMetrics expected
            = ScreenMetrics::forHeight(screen->availableGeometry().height());
        // Compared before and after a window is shown, since the preset must depend on the
        // screen's available height alone.
        QCOMPARE(ScreenMetrics::current(), expected);
        QWindow window;
        window.show();
        QCOMPARE(ScreenMetrics::current(), expected);
    }
};

VELMORA_TEST_MAIN(TestScreenMetrics)
#include "tst_screenmetrics.moc"
