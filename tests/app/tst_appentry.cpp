/*
 * Runs the whole application object inside the test process, from first launch to quitting,
 * relaunching and changing language. A case builds a VelmoraApp, shows its main window, drives it
 * through menu actions, keys or window closes, and reads the result from the widgets or from the
 * exit status of the event loop. The stored defaults, the palette, the program starter and the
 * relaunch request outlive a VelmoraApp, so init() resets the stored keys and a case that changes
 * one of the others puts it back. On an X server a second client takes the focus or holds keys.
 */
#include "app/AppCommands.h"
#include "app/AppLanguage.h"
#include "app/AppRelaunch.h"
#include "app/CommandCenter.h"
#include "app/GlobalShortcutManager.h"
#include "app/HelpTip.h"
#include "app/MainWindow.h"
#include "app/ScoreboardModel.h"
#include "app/UserDefaults.h"
#include "app/VelmoraApp.h"
#include "app/XkbKeyboard.h"
#include "flow/PanelFlow.h"
#include "panel/ContentView.h"
#include "panel/ScoreboardWindow.h"
#include "panel/ScoreboardWindowController.h"
#include "panel/SheetHost.h"

#include "IsolatedHome.h"
#include "WidgetTesting.h"
#include "X11TestClient.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

// Lets the argument recorded by QSignalSpy be turned back into the enum with
// value<CommandNotification>().
Q_DECLARE_METATYPE(CommandNotification)

using namespace velmora::test;

namespace {

// Looks at the Qt platform in use, not at DISPLAY: under the offscreen platform it is false even
// when an X server is running.
bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// The main window must have been shown first: until showMainWindow() runs, mainWindow() is null.
QStringList menuTitles(const VelmoraApp &app)
{
    QStringList titles;
    for (QAction *menu : app.mainWindow()->menuBar()->actions())
        titles.append(menu->text());
    return titles;
}

int topLevelsNamed(const QString &name)
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // A window that is closed but not yet deleted is still among the top levels; the
        // visibility check keeps it out of the count.
        if (widget->objectName() == name && widget->isVisible())
            ++count;
    }
    return count;
}

// The window in front gets the key as the desktop sends it: through the window's shortcuts.
void pressCtrlQ(QWidget *window)
{
    // Qt matches a window's shortcuts against the active window, so the key is sent only after the
    // activation has arrived.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
}

} // namespace

// Runs both without a display and on an X server of its own.
class TestAppEntry final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Every case starts from a first launch of someone who reads Spanish.
        UserDefaults &defaults = UserDefaults::standard();
        // Removed rather than set to a default, so that the code under test meets absent keys as
        // on a real first launch.
        for (const QString &key : {QStringLiteral("appAppearance"), QStringLiteral("appLanguage"),
                                   QStringLiteral("showHelpTooltips")}) {
            defaults.remove(key);
        }
        // Spanish comes from the launch list, while `appLanguage`, the user's own choice, stays
        // absent; the menus then read Archivo, Partido, Ayuda.
        defaults.setValue(QStringLiteral("AppleLanguages"), QJsonArray {QStringLiteral("es")});
    }

    void firstLaunchFollowsTheSystemLanguage()
    {
        // Takes back the list stored by init(), which leaves only the system's locale to decide.
        UserDefaults::standard().remove(QStringLiteral("AppleLanguages"));
        VelmoraApp app;
        app.showMainWindow();
        // The match falls back to English, so first() has an entry to give: a system in `it-IT`
        // alone expects `en` and the menu title `File`.
        const QString language = matchLocalizations(QLocale::system().uiLanguages()).first();
        QCOMPARE(effectiveLanguageCode(), language);
        const QMap<QString, QString> file {
            {"es", "Archivo"}, {"en", "File"}, {"fr", "Fichier"}, {"de", "Datei"}};
        QCOMPARE(menuTitles(app).first(), file.value(language));
    }

    void firstLaunchOpensTheMainWindow()
    {
        // Taken before VelmoraApp exists, so the comparison further down shows that a first launch
        // leaves the palette alone.
        const QPalette desktop = QApplication::palette();
        VelmoraApp app;
        // The status is settled in the constructor, with no window yet; having no X server is a
        // state of its own and does not stop the launch.
        QCOMPARE(app.shortcutManager().status(),
                 onX11() ? GlobalShortcutManager::Status::Active
                         : GlobalShortcutManager::Status::Unavailable);
        QVERIFY(!app.mainWindow());

        app.showMainWindow();
        MainWindow *window = app.mainWindow();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Addresses are compared: the window has to work on the application's own model, not on an
        // equal copy.
        QCOMPARE(&window->model(), &app.model());
        QCOMPARE(menuTitles(app), (QStringList {"Archivo", "Partido", "Ayuda"}));
        // It opens on the home screen, under the product's name.
        auto *content = window->findChild<ContentView *>();
        QVERIFY(content);
        QVERIFY(content->homeScreen()->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Velmora"));

        // The appearance of the desktop, help texts on, the model's own defaults.
        QCOMPARE(QApplication::palette().color(QPalette::Window), desktop.color(QPalette::Window));
        QVERIFY(HelpTip::isShown());
        QVERIFY(!app.model().overlayEnabled());
        QVERIFY(!app.model().showPartialSets());

        // One window, one model, however often it is asked for.
        app.showMainWindow();
        QCOMPARE(app.mainWindow(), window);
        QCOMPARE(&app.model(), &window->model());
    }

    void closingTheMainWindowEndsTheRun()
    {
        VelmoraApp app;
        app.showMainWindow();
        // With a second window open, closing the main one is not closing the last one, and the run
        // must end all the same.
        app.openWindow(QStringLiteral("shortcuts"));
        // Queued so that the close happens inside exec(): a request to quit made before the loop
        // runs has no effect, and exec() would then not return.
        QTimer::singleShot(0, app.mainWindow(), &QWidget::close);
        QCOMPARE(QApplication::exec(), 0);
    }

    void closingTheMainWindowEndsTheRunWithTheScoreboardWindowOpen()
    {
        VelmoraApp app;
        app.showMainWindow();
        ContentView &content = app.mainWindow()->contentView();
        content.flow().startMode(PanelFlow::AppMode::TeamMatch);
        // The scoreboard is a window of its own; it is checked to be visible first, as otherwise
        // the case would not show that it cannot keep the run alive.
        app.commands()->action(QStringLiteral("toggleScreen"))->trigger();
        QVERIFY(content.scoreboardWindows().scoreboardWindow()->isVisible());
        QCOMPARE(runUntilTheEnd([&app] { app.mainWindow()->close(); }), 0);
    }

    // Salir or Ctrl+Q ends the program from whichever of its windows is in front, with nothing
    // asked: everything is stored as it changes.
    void oneQuitEndsTheRunFromAnyWindow_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("sheet");
        QTest::newRow("scoreboard window over the panel") << "toggleScreen"
                                                          << "";
        QTest::newRow("settings") << "openSettings"
                                  << "overlaySettings";
        QTest::newRow("players") << "openPlayers"
                                 << "playerManager";
        QTest::newRow("connections") << "openConnections"
                                     << "connections";
        QTest::newRow("match sheet") << "openActa"
                                     << "matchSheet";
        QTest::newRow("timeout popup") << "timeoutPlayer1"
                                       << "timeout";
    }

    void oneQuitEndsTheRunFromAnyWindow()
    {
        QFETCH(QString, item);
        QFETCH(QString, sheet);
        VelmoraApp app;
        app.showMainWindow();
        ContentView &content = app.mainWindow()->contentView();
        content.flow().startMode(PanelFlow::AppMode::TeamMatch);
        app.commands()->action(item)->trigger();
        QWidget *front = nullptr;
        // The scoreboard window comes from its controller, the sheets and the timeout popup from
        // the sheet host. For a sheet the name is compared first, so a row cannot pass with the
        // wrong one in front.
        if (sheet.isEmpty()) {
            front = content.scoreboardWindows().scoreboardWindow();
        } else {
            QCOMPARE(content.sheets().currentName(), sheet);
            front = content.sheets().currentSheet();
        }
        QVERIFY(front && front->isVisible());
        QCOMPARE(runUntilTheEnd([front] { pressCtrlQ(front); }), 0);
        // A plain quit must leave no relaunch request, since startRelaunchedProgram() would act on
        // it after the run.
        QVERIFY(!relaunchRequested());

        // The run is over, nothing of it is left armed: the next loop runs until asked to end.
        QTimer::singleShot(50, [] { QCoreApplication::exit(7); });
        QCOMPARE(QApplication::exec(), 7);
    }

    void restartNowEndsTheRunOnceAndStartsOneNewRun()
    {
        int started = 0;
        // Counts the starts instead of launching a process, and returns true as a successful start
        // does. It refers to the local `started`, so it is taken out again before the function
        // ends.
        setProgramStarter([&started](const QString &, const QStringList &) {
            ++started;
            return true;
        });
        {
            // The block destroys this VelmoraApp before startRelaunchedProgram() is called: the
            // new program must not meet the old one's windows and key grabs.
            VelmoraApp app;
            app.showMainWindow();
            ContentView &content = app.mainWindow()->contentView();
            app.commands()->action(QStringLiteral("openSettings"))->trigger();
            QCOMPARE(content.sheets().currentName(), QStringLiteral("overlaySettings"));
            QDialog *settings = content.sheets().currentSheet();
            // The list and the button are looked up by their Spanish texts, which relies on the
            // language set in init().
            auto *language = findControl<QComboBox>(settings, QStringLiteral("Idioma"));
            QVERIFY(language);
            const int french = language->findText(QStringLiteral("Français"));
            QVERIFY(french >= 0);
            const int status = runUntilTheEnd([language, french, settings] {
                // The operator picks it from the list.
                language->setCurrentIndex(french);
                // setCurrentIndex() does not send activated(), which Qt keeps for a choice made by
                // the user, so it is emitted by hand.
                Q_EMIT language->activated(french);
                QVERIFY(press(settings, QStringLiteral("Reiniciar ahora")));
            });
            QCOMPARE(status, 0);
            // The request outlasts the event loop; it is kept until startRelaunchedProgram() uses
            // it up.
            QVERIFY(relaunchRequested());
        }
        // What main() does once the run's windows and keys are gone.
        QVERIFY(startRelaunchedProgram(QStringLiteral("velmora"), {}));
        QCOMPARE(started, 1);

        // The next run quits when asked, and starts nothing.
        {
            VelmoraApp app;
            app.showMainWindow();
            QAction *quit = app.commands()->action(QStringLiteral("quit"));
            QCOMPARE(runUntilTheEnd([quit] { quit->trigger(); }), 0);
        }
        // The first call used up the request and the quit made no new one, so this call returns
        // false and the count stays at 1.
        QVERIFY(!startRelaunchedProgram(QStringLiteral("velmora"), {}));
        QCOMPARE(started, 1);
        setProgramStarter({});
        // Takes back the French that the settings window stored.
        applyLanguage(UserDefaults::standard(), AppLanguage::Es);
    }

    void quitItemEndsTheRun()
    {
        VelmoraApp app;
        app.showMainWindow();
        // Queued for the same reason as a close: the quit has to arrive while exec() is running.
        QTimer::singleShot(0, app.commands()->action(QStringLiteral("quit")), &QAction::trigger);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!relaunchRequested());
    }

    void theShortcutsWindowExistsOnce()
    {
        VelmoraApp app;
        app.showMainWindow();
        QAction *help = app.commands()->action(QStringLiteral("keyboardShortcuts"));
        help->trigger();
        QVERIFY(app.shortcutsWindow());
        // A QPointer turns null when its object is deleted, which tells a discarded window from
        // one that is merely hidden.
        QPointer<KeyboardShortcutsView> first = app.shortcutsWindow();
        help->trigger();
        QCOMPARE(app.shortcutsWindow(), first.data());
        // Catches a second window that shortcutsWindow() would not reveal, as it returns just one.
        QCOMPARE(topLevelsNamed(QStringLiteral("shortcuts")), 1);
        QCOMPARE(first->windowTitle(), QStringLiteral("Atajos de teclado"));
        QCOMPARE(first->size(), QSize(460, 640));

        // Closing discards it; the next opening builds it again.
        first->close();
        // Waited for, because the deletion may be left to the event loop.
        QTRY_VERIFY(!first);
        help->trigger();
        QVERIFY(app.shortcutsWindow());
        QCOMPARE(topLevelsNamed(QStringLiteral("shortcuts")), 1);
    }

    void theStoredAppearanceIsAppliedAtStart()
    {
        // Stored before VelmoraApp is built, as the choice is picked up at start; nothing in this
        // case applies it by hand.
        UserDefaults::standard().setValue(QStringLiteral("appAppearance"), QStringLiteral("dark"));
        VelmoraApp app;
        app.showMainWindow();
        QTRY_VERIFY(app.mainWindow()->palette().color(QPalette::Window).lightnessF() < 0.25);
        // The palette belongs to QApplication and outlives this VelmoraApp. init() resets only the
        // stored key, so without this step the next cases would begin dark.
        UserDefaults::standard().setValue(QStringLiteral("appAppearance"),
                                          QStringLiteral("system"));
        VelmoraApp::applyStoredAppearance();
    }

    void aNewLanguageShowsAfterTheRelaunch()
    {
        QStringList started;
        setProgramStarter([&started](const QString &program, const QStringList &) {
            started.append(program);
            return true;
        });
        {
            VelmoraApp app;
            app.showMainWindow();
            QCOMPARE(menuTitles(app), (QStringList {"Archivo", "Partido", "Ayuda"}));
            // What the settings window does when the user picks Français and accepts the restart.
            applyLanguage(UserDefaults::standard(), AppLanguage::Fr);
            // relaunchApp() ends the loop with status 0 and leaves the request behind; no program
            // is started yet.
            QTimer::singleShot(0, [] { relaunchApp(); });
            QCOMPARE(QApplication::exec(), 0);
            // Nothing changes before the new run.
            QCOMPARE(menuTitles(app), (QStringList {"Archivo", "Partido", "Ayuda"}));
        }
        QVERIFY(startRelaunchedProgram(QStringLiteral("velmora"), {}));
        QCOMPARE(started, QStringList {"velmora"});

        {
            // A new VelmoraApp in the same process plays the new run: it reads the stored language
            // afresh, so the titles change from Archivo to Fichier.
            VelmoraApp app;
            app.showMainWindow();
            QCOMPARE(menuTitles(app), (QStringList {"Fichier", "Match", "Aide"}));
            // The key in brackets comes from keyDisplayCharacter(), so the expected text is built
            // with the same call and not with a fixed letter.
            QCOMPARE(app.commands()->action(QStringLiteral("addPointLeft"))->text(),
                     QStringLiteral("Point pour la gauche  (%1)")
                         .arg(keyDisplayCharacter(12, QStringLiteral("Q"))));
            QCOMPARE(effectiveLanguageCode(), QStringLiteral("fr"));
        }

        // No relaunch is needed from here on: a VelmoraApp takes the language stored just before
        // it is built, whatever the previous one showed.
        applyLanguage(UserDefaults::standard(), AppLanguage::De);
        {
            VelmoraApp app;
            app.showMainWindow();
            QCOMPARE(menuTitles(app), (QStringList {"Datei", "Spiel", "Hilfe"}));
        }
        applyLanguage(UserDefaults::standard(), AppLanguage::En);
        {
            VelmoraApp app;
            app.showMainWindow();
            QCOMPARE(menuTitles(app), (QStringList {"File", "Match", "Help"}));
        }
        applyLanguage(UserDefaults::standard(), AppLanguage::Es);
        {
            VelmoraApp app;
            app.showMainWindow();
            QCOMPARE(menuTitles(app), (QStringList {"Archivo", "Partido", "Ayuda"}));
            QCOMPARE(effectiveLanguageCode(), QStringLiteral("es"));
        }
        setProgramStarter({});
    }

    void globalKeysReachTheCommandsFromAnotherWindow()
    {
        if (!onX11())
            QSKIP("needs an X server");
        velmora::test::X11TestClient other;
        VelmoraApp app;
        app.showMainWindow();
        // Showing the main window may have moved the focus. It has to be with the other program,
        // or the key would reach the panel without any global grab.
        other.takeFocus();
        QSignalSpy posted(&CommandCenter::defaultCenter(), &CommandCenter::posted);
        QVERIFY(velmora::test::type(QStringLiteral("shift+ctrl+alt+t")));
        // No event loop turns between the typing and the count, so this has to come before the spy
        // is read.
        XkbKeyboard::instance()->sync();
        QCOMPARE(posted.size(), 1);
        QCOMPARE(posted.at(0).at(0).value<CommandNotification>(),
                 CommandNotification::TimeoutPlayer1);
        // takeKeyPresses() leaves out modifiers, so an empty list means that the T itself was kept
        // from the focused window.
        QVERIFY(other.takeKeyPresses().isEmpty());
    }

    void runsWhileAnotherProgramHoldsTheKeys()
    {
        if (!onX11())
            QSKIP("needs an X server");
        velmora::test::X11TestClient holder;
        // Taken before VelmoraApp is built, because X refuses a grab that another client already
        // has. grab() returns false on such a refusal, so the check proves that the holder really
        // got the key.
        for (const uint8_t keycode : {24, 25, 26, 27, 28, 38, 39, 40, 41, 42, 52, 53})
            QVERIFY(holder.grab(keycode));

        VelmoraApp app;
        QCOMPARE(app.shortcutManager().status(), GlobalShortcutManager::Status::HeldElsewhere);
        app.showMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(app.mainWindow()));

        // The menu still reaches the panel.
        QSignalSpy posted(&CommandCenter::defaultCenter(), &CommandCenter::posted);
        app.commands()->action(QStringLiteral("changeService"))->trigger();
        // The menu posts through the same CommandCenter as the global keys but needs no grab,
        // hence one notification even now.
        QCOMPARE(posted.size(), 1);
        QTimer::singleShot(0, app.mainWindow(), &QWidget::close);
        QCOMPARE(QApplication::exec(), 0);
    }
};

VELMORA_TEST_MAIN(TestAppEntry)
#include "tst_appentry.moc"
