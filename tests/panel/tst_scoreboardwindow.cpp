#include "app/ManualClock.h"
#include "app/ScoreboardModel.h"
#include "app/UserDefaults.h"
#include "engine/DataFolder.h"
#include "engine/ScoreEngine.h"
#include "flow/PanelFlow.h"
#include "panel/ContentView.h"
#include "panel/ScoreboardSwitcherView.h"
#include "panel/ScoreboardWindow.h"
#include "panel/ScoreboardWindowController.h"
#include "projector/ClassicScoreboard.h"
#include "projector/ImageCache.h"
#include "projector/MediaFullScreenView.h"
#include "projector/ProjectorScoreboardView.h"
#include "projector/ProjectorTheme.h"
#include "projector/SimpleScoreboardView.h"

#include "ImageSamples.h"
#include "IsolatedHome.h"
#include "ManualFrames.h"
#include "WidgetTesting.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QMainWindow>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <qpa/qplatformnativeinterface.h>

#include <chrono>
#include <memory>
#include <tuple>

using namespace std::chrono_literals;
using namespace velmora::test;

namespace {

// Sets the offscreen platform's screens, side by side, from their names, sizes and pixel ratios.
bool setScreenList(const QList<std::tuple<QString, QSize, double>> &list)
{
    QJsonArray screens;
    int x = 0;
    for (const auto &[name, size, ratio] : list) {
        screens.append(QJsonObject {{"name", name},
                                    {"x", x},
                                    {"y", 0},
                                    {"width", size.width()},
                                    {"height", size.height()},
                                    {"logicalDpi", 96},
                                    {"logicalBaseDpi", 96},
                                    {"dpr", ratio}});
        x += size.width();
    }
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    using SetConfiguration = void (*)(const QJsonObject &, QPlatformNativeInterface *);
    const auto set = reinterpret_cast<SetConfiguration>(
        native ? native->nativeResourceForIntegration("setConfiguration") : nullptr);
    if (!set)
        return false;
    set(QJsonObject {{"screens", screens}}, native);
    return QGuiApplication::screens().size() == list.size();
}

// The offscreen platform's screens, set while the test runs: a monitor and a projector beside
// it, or the monitor alone once the projector is unplugged.
bool setScreens(bool withProjector)
{
    QList<std::tuple<QString, QSize, double>> screens {
        {QStringLiteral("Monitor"), QSize(1920, 1080), 1.0}};
    if (withProjector)
        screens.append({QStringLiteral("Proyector"), QSize(1920, 1080), 1.0});
    return setScreenList(screens);
}

QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

// The flow and model of a panel on a hand-moved clock, and the panel's hold on the window.
struct Panel
{
    Panel()
        : defaults(dir.filePath(QStringLiteral("settings.json")))
        , model(defaults, &clock)
        , flow(model, &clock)
        , controller(flow, model, &host, &clock)
    {
        flow.setServerPort(0);
    }

    ~Panel()
    {
        // The window goes with the flow it draws.
        delete controller.scoreboardWindow();
    }

    ScoreboardWindow *window() const { return controller.scoreboardWindow(); }
    ScoreboardSwitcherView &switcher() const { return window()->switcher(); }
    QString shown() const { return switcher().currentScreen()->objectName(); }

    void run(std::chrono::milliseconds duration) { velmora::test::runFrames(clock, duration); }

    QTemporaryDir dir;
    ManualClock clock;
    UserDefaults defaults;
    ScoreboardModel model;
    PanelFlow flow;
    QWidget host;
    ScoreboardWindowController controller;
};

bool writeLogo(const QString &file, const QColor &color)
{
    const QString folder = QDir(DataFolder::appDataFolder()).filePath(QStringLiteral("logos"));
    QDir().mkpath(folder);
    QImage logo(40, 40, QImage::Format_ARGB32);
    logo.fill(color);
    return logo.save(QDir(folder).filePath(file));
}

} // namespace

class TestScoreboardWindow final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(setScreens(true)); }
    void init() { QVERIFY(setScreens(true)); }

    void firstScreen_data()
    {
        QTest::addColumn<bool>("quickMatch");
        QTest::addColumn<QString>("identity");
        QTest::newRow("fresh start: the encounter count") << false << "simple";
        QTest::newRow("quick match: the match, as the hall sees it") << true << "full-standard";
    }

    void firstScreen()
    {
        QFETCH(bool, quickMatch);
        Panel panel;
        if (quickMatch)
            panel.flow.setAppMode(PanelFlow::AppMode::QuickMatch);
        panel.controller.openScoreboardWindow();
        QVERIFY(QTest::qWaitForWindowExposed(panel.window()));
        QTEST(panel.shown(), "identity");
        QCOMPARE(qobject_cast<SimpleScoreboardView *>(panel.switcher().currentScreen()) != nullptr,
                 !quickMatch);
        QCOMPARE(panel.window()->windowTitle(), QStringLiteral("Marcador"));
        QCOMPARE(panel.window()->size(), QSize(1280, 720));
        QVERIFY(!panel.switcher().outgoingScreen());
        QVERIFY(!panel.window()->testAttribute(Qt::WA_QuitOnClose));
    }

    // Every change of screen or orientation cross-fades over 0.8 s: both screens are in the
    // window until the outgoing one has faded out.
    void crossFades()
    {
        Panel panel;
        panel.flow.setAppMode(PanelFlow::AppMode::QuickMatch);
        panel.controller.openScoreboardWindow();
        QVERIFY(QTest::qWaitForWindowExposed(panel.window()));

        panel.flow.applySideSwap(true);
        QCOMPARE(panel.shown(), QStringLiteral("full-swapped"));
        QVERIFY(panel.switcher().outgoingScreen());
        QCOMPARE(panel.switcher().outgoingScreen()->objectName(), QStringLiteral("full-standard"));
        QCOMPARE(panel.switcher().outgoingOpacity(), 1.0);
        panel.run(400ms);
        QVERIFY(std::abs(panel.switcher().outgoingOpacity() - 0.5) < 0.05);
        panel.run(420ms);
        QVERIFY(!panel.switcher().outgoingScreen());
        QVERIFY(
            qobject_cast<ProjectorScoreboardView *>(panel.switcher().currentScreen())->isSwapped());

        // The media screen and back: the orientation last set comes back.
        panel.flow.setSelectedScoreboard(PanelFlow::ScoreboardType::Image);
        QCOMPARE(panel.shown(), QStringLiteral("media"));
        QVERIFY(qobject_cast<MediaFullScreenView *>(panel.switcher().currentScreen()));
        panel.run(1s);
        // The orientation changes only the match screen, later.
        panel.flow.setSelectedFullViewType(PanelFlow::FullScoreboardViewType::Standard);
        QCOMPARE(panel.shown(), QStringLiteral("media"));
        QVERIFY(!panel.switcher().outgoingScreen());
        // A new picture on the media screen fades in the same way.
        panel.model.setSelectedImagePath(QStringLiteral("/tmp/a.png"));
        QVERIFY(panel.switcher().outgoingScreen());
        panel.run(1s);
        panel.flow.setSelectedScoreboard(PanelFlow::ScoreboardType::Full);
        QCOMPARE(panel.shown(), QStringLiteral("full-standard"));
        panel.run(1s);
        QVERIFY(!panel.switcher().outgoingScreen());
        QCOMPARE(panel.clock.pendingCount(), 0);
    }

    // "Pantalla completa en …" names each screen; pressing one puts the window full screen on
    // it. Unplugging that screen brings the window back as a normal window on the other.
    void fullScreenOnAChosenScreen()
    {
        Panel panel;
        panel.controller.openScoreboardWindow();
        ScoreboardWindow *window = panel.window();
        QVERIFY(QTest::qWaitForWindowExposed(window));

        std::unique_ptr<QMenu> menu(window->createScreenMenu(nullptr));
        QCOMPARE(menu->actions().size(), 2);
        VELMORA_VERIFY_CONTROLS_NAMED(menu.get());
        QVERIFY(velmora::test::press(menu.get(), QStringLiteral("Pantalla completa en Proyector")));
        QCoreApplication::processEvents();
        QVERIFY(window->isFullScreen());
        QCOMPARE(window->screen()->name(), QStringLiteral("Proyector"));
        QTRY_COMPARE(window->geometry(), screenNamed(QStringLiteral("Proyector"))->geometry());

        QVERIFY(setScreens(false));
        QCoreApplication::processEvents();
        QVERIFY(!window->isFullScreen());
        QVERIFY(window->isVisible());
        QCOMPARE(window->screen()->name(), QStringLiteral("Monitor"));
        QVERIFY(screenNamed(QStringLiteral("Monitor"))->geometry().contains(window->geometry()));
    }

    void theEntriesTellTheScreensApart_data()
    {
        using Screens = QList<std::tuple<QString, QSize, double>>;
        QTest::addColumn<Screens>("screens");
        QTest::addColumn<QStringList>("entries");
        const QSize hd(1920, 1080);
        QTest::newRow("outputs with names of their own")
            << Screens {{"HDMI-1", hd, 1.0}, {"DP-2", QSize(1280, 720), 1.0}}
            << QStringList {"Pantalla completa en HDMI-1", "Pantalla completa en DP-2"};
        // The size in the screen's own pixels, as the desktop's display settings give it.
        QTest::newRow("a nameless screen, scaled")
            << Screens {{"", hd, 2.0}}
            << QStringList {"Pantalla completa en Pantalla 1 (3840 × 2160)"};
    }

    // "Pantalla completa en …" names each screen so that no two entries read alike (X screens
    // that all bear one name have a test on an X server of their own).
    void theEntriesTellTheScreensApart()
    {
        using Screens = QList<std::tuple<QString, QSize, double>>;
        QFETCH(Screens, screens);
        QVERIFY(setScreenList(screens));
        Panel panel;
        panel.controller.openScoreboardWindow();
        std::unique_ptr<QMenu> menu(panel.window()->createScreenMenu(nullptr));
        QStringList texts;
        for (const QAction *action : menu->actions())
            texts.append(action->text());
        // Whatever order the platform gives its screens in.
        QFETCH(QStringList, entries);
        texts.sort();
        entries.sort();
        QCOMPARE(texts, entries);
    }

    void keys()
    {
        Panel panel;
        panel.controller.openScoreboardWindow();
        ScoreboardWindow *window = panel.window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::keyClick(window, Qt::Key_F11);
        QVERIFY(window->isFullScreen());
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!window->isFullScreen());
        QTest::keyClick(window, Qt::Key_F11);
        QTest::keyClick(window, Qt::Key_F11);
        QVERIFY(!window->isFullScreen());
    }

    // The panel's flag follows the window on every path, so the toggle always acts at the first
    // press and the panel never says "shown" of a hidden window.
    void flagFollowsTheWindow()
    {
        Panel panel;
        panel.flow.onToggleScreenCommand();
        QVERIFY(panel.window() && panel.window()->isVisible());
        QVERIFY(panel.flow.isScoreboardScreenVisible());
        panel.flow.onToggleScreenCommand();
        QVERIFY(!panel.window());
        QVERIFY(!panel.flow.isScoreboardScreenVisible());

        // Opened from the home screen: shown, and one toggle hides it.
        panel.controller.openScoreboardWindow();
        QVERIFY(panel.flow.isScoreboardScreenVisible());
        panel.flow.onToggleScreenCommand();
        QVERIFY(!panel.window());

        // The close button hides it and clears the flag; the next opening shows the same window
        // where it was.
        panel.controller.openScoreboardWindow();
        ScoreboardWindow *window = panel.window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->resize(900, 506);
        window->close();
        QVERIFY(!window->isVisible());
        QVERIFY(!panel.flow.isScoreboardScreenVisible());
        QCOMPARE(panel.window(), window);
        panel.flow.onToggleScreenCommand();
        QCOMPARE(panel.window(), window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->size(), QSize(900, 506));

        // Closed from the panel, it is let go: the next one is new, at 1280 × 720.
        const QPointer<ScoreboardWindow> old(window);
        panel.controller.closeScoreboardWindow();
        QVERIFY(!panel.flow.isScoreboardScreenVisible());
        QTRY_VERIFY(!old);
        panel.controller.openScoreboardWindow();
        QVERIFY(panel.window());
        QCOMPARE(panel.window()->size(), QSize(1280, 720));
    }

    // Shields replaced while the window was hidden are drawn when it shows again.
    void shieldsReloadOnShow()
    {
        QVERIFY(writeLogo(QStringLiteral("leftTeamLogo.png"), Qt::red));
        Panel panel;
        panel.flow.setAppMode(PanelFlow::AppMode::QuickMatch);
        panel.controller.openScoreboardWindow();
        QVERIFY(QTest::qWaitForWindowExposed(panel.window()));
        QCoreApplication::processEvents();
        const auto view = [&panel] {
            return qobject_cast<ProjectorScoreboardView *>(panel.switcher().currentScreen());
        };
        // Read back off the GUI thread.
        QTRY_COMPARE(view()->paintedData().left.logo.pixelColor(20, 20), QColor(Qt::red));

        panel.window()->close();
        QVERIFY(writeLogo(QStringLiteral("leftTeamLogo.png"), Qt::blue));
        panel.controller.openScoreboardWindow();
        QVERIFY(QTest::qWaitForWindowExposed(panel.window()));
        QTRY_COMPARE(view()->paintedData().left.logo.pixelColor(20, 20), QColor(Qt::blue));
    }

    void aStoredPaletteBackgroundAndShieldKeepTheirColours_data() { addOpaquePaletteRows(4200); }

    // A run that starts with a picture larger than the screens keep, stored as the design's
    // background and as the left shield, draws both in their own colours on the window, and
    // leaves the files as they were.
    void aStoredPaletteBackgroundAndShieldKeepTheirColours()
    {
        QFETCH(QByteArray, png);
        QFETCH(QRgb, top);
        QFETCH(QRgb, bottom);
        const QDir data(DataFolder::appDataFolder());
        QVERIFY(data.mkpath(QStringLiteral("logos")) && data.mkpath(QStringLiteral("backgrounds")));
        const QString shieldFile = data.filePath(QStringLiteral("logos/leftTeamLogo.png"));
        const QString backgroundFile = data.filePath(QStringLiteral("backgrounds/tv-preset1.png"));
        QVERIFY(writeBytes(shieldFile, png) && writeBytes(backgroundFile, png));
        sharedImageCache().clear();
        Panel panel;
        panel.model.setTvLayoutMode(TVLayoutMode::Preset1);
        panel.model.setThemeBackgroundMode(TVLayoutMode::Preset1, ProjectorBackgroundMode::Image);
        panel.flow.setAppMode(PanelFlow::AppMode::QuickMatch);
        panel.controller.openScoreboardWindow();
        QVERIFY(QTest::qWaitForWindowExposed(panel.window()));
        auto *view = qobject_cast<ProjectorScoreboardView *>(panel.switcher().currentScreen());
        QVERIFY(view);
        // Both read off the GUI thread, below its priority: on a busy machine (and under the
        // sanitizers) a 4200 px picture may wait a long time for a core.
        QTRY_VERIFY_WITH_TIMEOUT(
            !panel.model.leftLogo().isNull()
                && !panel.model.backgroundImage(TVLayoutMode::Preset1).isNull(),
            120000);
        QTRY_VERIFY(!view->paintedData().left.logo.isNull());
        QCoreApplication::processEvents();
        const QImage shot = view->grab().toImage();
        saveArtifact(shot, QString::fromLatin1(QTest::currentDataTag()));

        // The shield fills four fifths of its tile's plate.
        const ClassicRow row
            = ClassicScoreboard(view->paintedData(), ProjectorTheme::forModel(panel.model),
                                QSizeF(view->size()))
                  .row(true);
        QVERIFY(!row.logoRect.isEmpty());
        const double side = 0.8 * row.logoRect.width();
        const QRect shield
            = QRectF(row.logoRect.center() - QPointF(side, side) / 2, QSizeF(side, side))
                  .toAlignedRect()
                  .adjusted(2, 2, -2, -2);
        QStringList faults;
        if (const QString fault = halvesFault(shot, top, bottom, shield); !fault.isEmpty())
            faults.append(QStringLiteral("shield: ") + fault);
        // The square background fills the window's width: its halves meet across the middle.
        // Between the bands, left of the left points and right of the right ones, nothing
        // covers it.
        const int width = shot.width();
        const int height = shot.height();
        const QRect aboveTheMiddle(width / 100, height * 24 / 100, width * 16 / 100,
                                   height * 22 / 100);
        if (const QString fault = halvesFault(shot, top, top, aboveTheMiddle); !fault.isEmpty())
            faults.append(QStringLiteral("background, top: ") + fault);
        const QRect belowTheMiddle(width * 83 / 100, height * 53 / 100, width * 16 / 100,
                                   height * 22 / 100);
        if (const QString fault = halvesFault(shot, bottom, bottom, belowTheMiddle);
            !fault.isEmpty())
            faults.append(QStringLiteral("background, bottom: ") + fault);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        QCOMPARE(fileBytes(shieldFile), png);
        QCOMPARE(fileBytes(backgroundFile), png);
        QVERIFY(QFile::remove(shieldFile) && QFile::remove(backgroundFile));
    }

    // The real panel: the toggle command opens the window, and closing the main window closes
    // it and ends the program (the scoreboard window keeps nothing running).
    void closingTheMainWindow()
    {
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());
        ScoreboardModel model(UserDefaults::standard());
        QMainWindow main;
        auto *content = new ContentView(model, &main);
        content->flow().setServerPort(0);
        main.setCentralWidget(content);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        content->flow().onToggleScreenCommand();
        const QPointer<ScoreboardWindow> window = content->scoreboardWindows().scoreboardWindow();
        QVERIFY(window && window->isVisible());

        // The program's own event loop, as it runs: closing the main window must end it.
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        QCOMPARE(velmora::test::runUntilTheEnd([&main] { main.close(); }), 0);
        QCOMPARE(lastClosed.count(), 1);
        QVERIFY(!main.isVisible());
        QVERIFY(!window || !window->isVisible());
        QVERIFY(!content->flow().isScoreboardScreenVisible());
    }
};

VELMORA_TEST_MAIN(TestScoreboardWindow)
#include "tst_scoreboardwindow.moc"
