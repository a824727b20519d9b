/*
 * Drives the whole program through its menus and menu keys. One test opens pop-up menus as a user
 * would, by way of menuOpener() and readWhileShown(), and checks which items they hold. The two
 * others bring a window or a question to the front with bringToFront() or askOrOpen(), press a key
 * with pressMenuKey() and judge the outcome from a short effect text in the row, mostly through
 * holds(). Each row builds its own VelmoraApp, but UserDefaults and the X server's layout outlive
 * it, so init() and cleanup() reset them.
 */
#include "app/AppCommands.h"
#include "app/KeyboardShortcutsView.h"
#include "app/MainWindow.h"
#include "app/ScoreboardModel.h"
#include "app/UserDefaults.h"
#include "app/VelmoraApp.h"
#include "engine/ScoreEngine.h"
#include "flow/PanelFlow.h"
#include "home/MainDashboardView.h"
#include "panel/ContentView.h"
#include "panel/DesignSection.h"
#include "panel/EditCapsuleButton.h"
#include "panel/PreviewCard.h"
#include "panel/ScoreboardWindow.h"
#include "panel/ScoreboardWindowController.h"
#include "panel/SheetHost.h"
#include "players/FilterMenuButton.h"
#include "players/PlayerFilterBar.h"
#include "players/PlayerFormView.h"
#include "players/PlayerImportView.h"
#include "players/PlayerManagerView.h"
#include "players/PlayerStore.h"
#include "sheet/MatchSheetInfoForm.h"
#include "sheet/MatchSheetView.h"

#include "IsolatedHome.h"
#include "WidgetTesting.h"
#include "X11TestClient.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>

using namespace velmora::test;

namespace {

// The tests run on two platforms. This decides whether keys are really typed and how long to wait
// for something that should not happen.
bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

ContentView &contentOf(VelmoraApp &app)
{
    return app.mainWindow()->contentView();
}

// A menu key as a person presses it with `window` in front: typed on the keyboard of the X
// server, or offscreen given to the control that has the focus, as Qt reports it there.
bool pressMenuKey(QWidget *window, const QString &typed, const QKeySequence &reported)
{
    // A false here means the typing itself failed. Offscreen the answer is true in any case, and
    // the effect check has to tell whether the key worked.
    if (onX11())
        return type(typed);
    // A window without a focused control gets the key itself. Only the first combination of the
    // sequence is sent, and the rows have no longer ones.
    QWidget *target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, reported[0].key(), reported[0].keyboardModifiers());
    return true;
}

// Gives the store one known entry with a club, so that the club menus and the first table row have
// something to show.
PlayerProfile clubPlayer()
{
    PlayerProfile player;
    // The same player each time: the store of the test's home keeps one.
    player.id = QUuid(QStringLiteral("{6a1f3c2e-8d4b-4e0a-9b7c-2f5d1e3a4b6c}"));
    player.fullName = QStringLiteral("Ana Ruiz Gil");
    player.displayName = QStringLiteral("A. Ruiz");
    player.club = QStringLiteral("CTM Norte");
    return player;
}

// A click into a window brings it to the front first, as the desktop does.
void bringForward(QWidget *widget)
{
    QWidget *window = widget->window();
    if (QGuiApplication::focusWindow() == window->windowHandle())
        return;
    window->activateWindow();
    // A window that doesn't come forward only warns: the click still goes out, and the caller's
    // own checks decide the test.
    if (!QTest::qWaitFor(
            [window] { return QGuiApplication::focusWindow() == window->windowHandle(); }))
        qWarning("%s did not come to the front", window->metaObject()->className());
}

void leftClick(QWidget *widget, QPoint position = {})
{
    bringForward(widget);
    // A null point means the middle of the widget. QPoint(0, 0) is null too, so the top left
    // corner can't be asked for.
    QTest::mouseClick(widget, Qt::LeftButton, {},
                      position.isNull() ? widget->rect().center() : position);
}

// A right click, as the window delivers it to the control under the pointer.
void rightClick(QWidget *widget, QPoint position = {})
{
    bringForward(widget);
    if (position.isNull())
        position = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, widget->mapToGlobal(position));
    // sendEvent() delivers at once and returns when the handler does. If the handler runs its menu
    // with exec(), that is after the menu closes, which is why readWhileShown() has its reader
    // running before this.
    QApplication::sendEvent(widget, &event);
}

QWidget *visibleWidget(const QList<QWidget *> &widgets,
                       const std::function<bool(QWidget *)> &wanted = {})
{
    // Takes the first match in the list's order; without a condition, being visible is enough. A
    // null result tells the caller that the control is missing.
    for (QWidget *widget : widgets) {
        if (widget->isVisible() && (!wanted || wanted(widget)))
            return widget;
    }
    return nullptr;
}

// What a pop-up menu held while it was in front.
struct ShownMenu
{
    // Stays false when no menu got the keyboard in time, which sets that case apart from a menu
    // with no items.
    bool shown = false;
    QImage picture;
    QStringList items;
    // Items of the menu bar that stood in a menu other than their own.
    QStringList strangers;
};

// Opens a pop-up menu as the user does and reads it once it is the window in front (it has the
// keyboard), then closes it. A menu opened with exec() is read from inside its own loop.
ShownMenu readWhileShown(QMenuBar *menuBar, const std::function<void()> &open)
{
    // Notes which menu of the bar each item belongs to before anything opens. An item of a pop-up
    // that isn't in this table belongs to the pop-up and is no stranger.
    QHash<QAction *, QMenu *> owners;
    for (QAction *entry : menuBar->actions()) {
        if (QMenu *menu = entry->menu()) {
            for (QAction *item : menu->actions())
                owners.insert(item, menu);
        }
    }
    ShownMenu shown;
    QTimer reader;
    reader.setInterval(5);
    // Polls every 5 ms, because the menu may come up inside a nested event loop that open()
    // doesn't leave. Everything captured by reference is a local of this function, and the timer
    // is stopped before the function returns.
    QObject::connect(&reader, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // Visible isn't enough: the menu may be shown before it gets the keyboard, and the check
        // is about the state with the keyboard in the menu. Until then the next tick looks again.
        if (!menu || !menu->isVisible() || QGuiApplication::focusWindow() != menu->windowHandle())
            return;
        // Stopping is also the sign of success that the wait below looks for; it comes before the
        // reading so that no second tick starts on the same menu.
        reader.stop();
        shown.shown = true;
        shown.picture = menu->grab().toImage();
        for (QAction *item : menu->actions()) {
            if (item->isSeparator())
                continue;
            shown.items.append(item->text());
            // Only an item known from the bar and now found elsewhere counts. For a menu of the
            // bar itself the owner is the menu being read, so its own items pass.
            if (owners.contains(item) && owners.value(item) != menu)
                shown.strangers.append(item->text());
        }
        // Ends the menu's exec() loop, if it has one, so that open() can return.
        menu->close();
    });
    reader.start();
    open();
    // After a menu run with exec() the reader is already stopped and this returns at once; for a
    // menu that open() only shows, the reading happens in here. After 5 seconds without a menu in
    // front, any leftover pop-up is closed and shown stays false.
    if (!QTest::qWaitFor([&reader] { return !reader.isActive(); }, 5000)) {
        reader.stop();
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }
    return shown;
}

bool setLayout(const QString &layout)
{
    return run(QStringLiteral("setxkbmap"), {layout});
}

} // namespace

// The menus and the menu bar's keys of the whole program, without a display and on an X server of
// its own (with the keys typed through the server, on the keyboard layouts of the users).
class TestMenuKeys final : public QObject
{
    Q_OBJECT

private:
    // Prepares the windows and returns how the user opens that menu (none when it can't).
    std::function<void()> menuOpener(VelmoraApp &app, const QString &name)
    {
        ContentView &content = contentOf(app);
        PanelFlow &flow = content.flow();
        QMenuBar *bar = app.mainWindow()->menuBar();
        // The bar's own menus are matched first, while the program is still on the home screen:
        // nothing below, not even the team match, has been set up for them.
        for (QAction *entry : bar->actions()) {
            if (entry->text() == name)
                return [bar, entry] { leftClick(bar, bar->actionGeometry(entry).center()); };
        }
        // The menus from here on are opened with a player in the store and the panel up, so both
        // are prepared before the names are told apart.
        flow.playerStore().upsert(clubPlayer());
        flow.startMode(PanelFlow::AppMode::TeamMatch);

        if (name == QLatin1String("campo de texto del panel")) {
            QWidget *field = visibleWidget(content.findChildren<QWidget *>(), [](QWidget *w) {
                return qobject_cast<QLineEdit *>(w) && w->isEnabled();
            });
            return field ? std::function<void()>([field] { rightClick(field); }) : nullptr;
        }
        if (name.startsWith(QStringLiteral("diseño "))) {
            // The cards are searched after the previews are switched on. A card with the right
            // title but no design menu is passed over, and the test then reports that there was no
            // way to open it.
            flow.setShowPreviews(true);
            for (PreviewCard *card : content.designSection().previewCards()) {
                if (QStringLiteral("diseño ") + card->title() == name && card->designMenu())
                    return [card] { leftClick(card->designButton()); };
            }
            return nullptr;
        }
        if (name == QLatin1String("pantalla del marcador")) {
            app.commands()->action(QStringLiteral("toggleScreen"))->trigger();
            // The window is asked for after the command that shows it, since it may not exist
            // earlier: holds() allows for a null one.
            QWidget *screen = content.scoreboardWindows().scoreboardWindow();
            return [screen] { rightClick(screen); };
        }
        if (name == QLatin1String("barra de desplazamiento de los atajos")) {
            app.openWindow(QStringLiteral("shortcuts"));
            QScrollBar *scroll = app.shortcutsWindow()->verticalScrollBar();
            return scroll->isVisible() ? std::function<void()>([scroll] { rightClick(scroll); })
                                       : nullptr;
        }
        if (name == QLatin1String("jugadores del acta")) {
            app.commands()->action(QStringLiteral("openActa"))->trigger();
            auto *sheet = qobject_cast<MatchSheetView *>(content.sheets().currentSheet());
            // Each step needs the one before: the sheet must be up, its button must be found and
            // pressed, and only then can there be a form.
            if (!sheet || !press(sheet, QStringLiteral("Completar datos")) || !sheet->form())
                return nullptr;
            QWidget *button
                = visibleWidget(sheet->form()->findChildren<QWidget *>(), [](QWidget *w) {
                      auto *tool = qobject_cast<QToolButton *>(w);
                      const QMenu *menu = tool ? tool->findChild<QMenu *>() : nullptr;
                      return menu && !menu->isEmpty();
                  });
            return button ? std::function<void()>([button] { leftClick(button); }) : nullptr;
        }
        if (name == QStringLiteral("club de la vista previa de importación")) {
            // The imported player has no club while the store already knows CTM Norte, so there is
            // a known club to choose for it.
            PlayerCSV::ImportResult result;
            result.players = {clubPlayer()};
            result.players.first().club.clear();
            auto *preview
                = new PlayerImportView(flow.playerStore(), QStringLiteral("jugadores.csv"), result,
                                       {}, {}, app.mainWindow());
            preview->setAttribute(Qt::WA_DeleteOnClose);
            // open() returns at once, unlike exec(), so the button can be looked up and the click
            // left to the caller. The preview deletes itself when closed.
            preview->open();
            QWidget *menu = findControl(preview,
                                        QStringLiteral("Elegir un club que ya está en la "
                                                       "base de datos"));
            return menu ? std::function<void()>([menu] { leftClick(menu); }) : nullptr;
        }

        // The player window's menus.
        app.commands()->action(QStringLiteral("openPlayers"))->trigger();
        auto *players = qobject_cast<PlayerManagerView *>(content.sheets().currentSheet());
        if (!players)
            return nullptr;
        PlayerFilterBar *filters = players->filterBar();
        const QMap<QString, QWidget *> buttons {
            {QStringLiteral("Excel"), findControl(players, QStringLiteral("Excel"))},
            {QStringLiteral("Categoría"), filters->categoryMenu()},
            {QStringLiteral("Estatus"), filters->statusMenu()},
            {QStringLiteral("Club"), filters->clubMenu()},
        };
        // value() gives a null pointer for a name not in the map, and for a button that wasn't
        // found; both go on to the cases below.
        if (QWidget *button = buttons.value(name))
            return [button] { leftClick(button); };
        if (name == QStringLiteral("campo de búsqueda de jugadores"))
            return [filters] { rightClick(filters->searchField()); };
        if (name == QLatin1String("fila de jugador")) {
            QTableView *table = players->table();
            return [table] {
                // visualRect() is in the viewport's coordinates, so the event has to go to the
                // viewport and not to the table. Row 0 exists because of the player stored above.
                rightClick(table->viewport(),
                           table->visualRect(table->model()->index(0, 0)).center());
            };
        }
        if (name == QLatin1String("club de la ficha de jugador")) {
            if (!press(players, QStringLiteral("Añadir")))
                return nullptr;
            auto *form = players->findChild<PlayerFormView *>();
            QWidget *menu = form ? findControl(form,
                                               QStringLiteral("Elegir un club que ya está "
                                                              "en la base de datos"))
                                 : nullptr;
            return menu ? std::function<void()>([menu] { leftClick(menu); }) : nullptr;
        }
        return nullptr;
    }

private Q_SLOTS:
    void init()
    {
        // Runs before each data row. Defaults outlast the VelmoraApp of a row, so a switch left on
        // by one key would make the next row's effect hold too early.
        UserDefaults &defaults = UserDefaults::standard();
        // The settings the keys change come back to their defaults too.
        for (const QString &key :
             {QStringLiteral("appAppearance"), QStringLiteral("appLanguage"),
              QStringLiteral("showHelpTooltips"), QStringLiteral("showPartialSets"),
              QStringLiteral("overlayEnabled")}) {
            defaults.remove(key);
        }
        // The menus and buttons are looked up by their Spanish texts, so the program has to start
        // in Spanish.
        defaults.setValue(QStringLiteral("AppleLanguages"), QJsonArray {QStringLiteral("es")});
    }

    void cleanup()
    {
        if (onX11())
            setLayout(QStringLiteral("us"));
    }

    // Every pop-up menu holds its own items and nothing else: "Salir" stands only under
    // "Archivo", whichever menu has the keyboard.
    void popUpMenusHoldOnlyTheirOwnItems_data()
    {
        QTest::addColumn<QString>("menu");
        for (const char *menu :
             {"Archivo", "Partido", "Ayuda", "campo de texto del panel", "diseño Partido",
              "diseño General", "pantalla del marcador", "barra de desplazamiento de los atajos",
              "jugadores del acta", "club de la vista previa de importación", "Excel", "Categoría",
              "Estatus", "Club", "campo de búsqueda de jugadores", "fila de jugador",
              "club de la ficha de jugador"}) {
            QTest::newRow(menu) << QString::fromUtf8(menu);
        }
    }

    void popUpMenusHoldOnlyTheirOwnItems()
    {
        QFETCH(QString, menu);
        VelmoraApp app;
        app.showMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(app.mainWindow()));
        const std::function<void()> open = menuOpener(app, menu);
        // An empty function is false, so a name that menuOpener() couldn't prepare stops here and
        // isn't mistaken for a menu that failed to show.
        QVERIFY2(open, qPrintable(QStringLiteral("No way to open ") + menu));

        const ShownMenu shown = readWhileShown(app.mainWindow()->menuBar(), open);
        QVERIFY2(shown.shown, qPrintable(menu + QStringLiteral(" did not come to the front")));
        QVERIFY(!shown.items.isEmpty());
        // Saved ahead of the checks for strangers and for "Salir", so that the picture is there
        // when they fail. Spaces in the name become hyphens.
        saveArtifact(shown.picture,
                     QStringLiteral("menu-%1-%2")
                         .arg(QGuiApplication::platformName(), QString(menu).replace(u' ', u'-')));
        QVERIFY2(shown.strangers.isEmpty(), qPrintable(shown.strangers.join(u", ")));
        // Works in both directions: missing under "Archivo" fails just as being present in another
        // menu does.
        QCOMPARE(shown.items.contains(QStringLiteral("Salir")), menu == QLatin1String("Archivo"));
    }

    // Each key of the menu bar does what its item does from whichever window is in front: the
    // window it opens comes, or the overlay's "/state" follows; under a sheet of the main window,
    // the items that act on that window do nothing. On an X server the keys are typed through
    // it, on the user's layout.
    void menuKeysFromEveryWindow_data()
    {
        QTest::addColumn<QString>("front");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QKeySequence>("reported");
        QTest::addColumn<QString>("effect");
        // The tag names the layout as well, because the same key stands in rows for more than one
        // layout; without it ctrl+shift+7 under "inicio" would be there twice.
        const auto row = [](const char *front, const char *typed, QKeySequence reported,
                            const char *effect, const char *layout = "us") {
            QTest::addRow("%s, %s %s", front, layout, typed)
                << QString::fromUtf8(front) << QString::fromLatin1(layout)
                << QString::fromLatin1(typed) << reported << QString::fromLatin1(effect);
        };
        const QKeySequence ctrlSlash(Qt::CTRL | Qt::Key_Slash);
        // How a key that needs Shift for "/" reaches the program.
        const QKeySequence ctrlShiftSlash(Qt::CTRL | Qt::SHIFT | Qt::Key_Slash);

        // holds() reads these effects: the part before the colon says where to look, the rest what
        // to look for. The test itself deals with "ends" and with the prefix "not:".
        row("inicio", "ctrl+comma", QKeySequence(Qt::CTRL | Qt::Key_Comma),
            "sheet:overlaySettings");
        row("inicio", "ctrl+j", QKeySequence(Qt::CTRL | Qt::Key_J), "sheet:playerManager");
        row("inicio", "ctrl+k", QKeySequence(Qt::CTRL | Qt::Key_K), "sheet:connections");
        row("inicio", "ctrl+shift+m", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M),
            "screen:shown");
        row("inicio", "ctrl+shift+o", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O),
            "state:overlayEnabled");
        row("inicio", "ctrl+slash", ctrlSlash, "window:shortcuts");
        // The typed column is what the hands do, the reported one what Qt is told. On the Spanish
        // and German layouts the slash is Shift+7, on the French one Shift and the colon key, yet
        // these rows share ctrlShiftSlash.
        row("inicio", "ctrl+shift+7", ctrlShiftSlash, "window:shortcuts", "es");
        row("inicio", "ctrl+shift+colon", ctrlShiftSlash, "window:shortcuts", "fr");
        row("inicio", "ctrl+shift+7", ctrlShiftSlash, "window:shortcuts", "de");

        row("panel", "ctrl+p", QKeySequence(Qt::CTRL | Qt::Key_P), "sheet:matchSheet");
        row("panel", "ctrl+bracketleft", QKeySequence(Qt::CTRL | Qt::Key_BracketLeft), "home");
        row("panel", "ctrl+shift+s", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), "partialSets");
        row("panel", "ctrl+shift+i", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I),
            "state:intermedioMode=match");
        row("panel", "ctrl+shift+7", ctrlShiftSlash, "window:shortcuts", "es");
        row("panel", "ctrl+k", QKeySequence(Qt::CTRL | Qt::Key_K), "sheet:connections");

        row("marcador", "ctrl+j", QKeySequence(Qt::CTRL | Qt::Key_J), "sheet:playerManager");
        // bringToFront() has shown the scoreboard to put it in front, so here the same key must
        // hide it.
        row("marcador", "ctrl+shift+m", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M),
            "screen:hidden");
        row("marcador", "ctrl+shift+o", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O),
            "state:overlayEnabled");
        row("marcador", "ctrl+q", QKeySequence(Qt::CTRL | Qt::Key_Q), "ends");

        row("ajustes", "ctrl+shift+s", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
            "partialSets");
        row("ajustes", "ctrl+slash", ctrlSlash, "window:shortcuts");
        row("ajustes", "ctrl+shift+7", ctrlShiftSlash, "window:shortcuts", "es");
        // A sheet blocks the main window: what its items open, or going home, waits for nothing.
        row("ajustes", "ctrl+j", QKeySequence(Qt::CTRL | Qt::Key_J), "not:sheet:playerManager");
        row("ajustes", "ctrl+bracketleft", QKeySequence(Qt::CTRL | Qt::Key_BracketLeft),
            "not:home");

        row("jugadores", "ctrl+shift+o", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O),
            "state:overlayEnabled");
        row("jugadores", "ctrl+k", QKeySequence(Qt::CTRL | Qt::Key_K), "not:sheet:connections");
        row("jugadores", "ctrl+shift+m", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M),
            "screen:shown");
        row("jugadores", "ctrl+q", QKeySequence(Qt::CTRL | Qt::Key_Q), "ends");

        row("ficha de jugador", "ctrl+shift+i", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I),
            "state:intermedioMode=match");
        row("ficha de jugador", "ctrl+slash", ctrlSlash, "window:shortcuts");

        row("conexiones", "ctrl+shift+m", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M),
            "screen:shown");
        row("conexiones", "ctrl+comma", QKeySequence(Qt::CTRL | Qt::Key_Comma),
            "not:sheet:overlaySettings");

        row("acta", "ctrl+shift+o", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O),
            "state:overlayEnabled");
        row("acta", "ctrl+shift+7", ctrlShiftSlash, "window:shortcuts", "de");
        row("acta", "ctrl+bracketleft", QKeySequence(Qt::CTRL | Qt::Key_BracketLeft), "not:home");

        row("tiempo muerto", "ctrl+shift+i", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I),
            "state:intermedioMode=match");
        row("tiempo muerto", "ctrl+shift+m", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M),
            "screen:shown");

        row("pregunta", "ctrl+shift+s", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
            "partialSets");

        row("atajos", "ctrl+k", QKeySequence(Qt::CTRL | Qt::Key_K), "sheet:connections");
        row("atajos", "ctrl+shift+o", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O),
            "state:overlayEnabled");
        row("atajos", "Escape", QKeySequence(Qt::Key_Escape), "closed:shortcuts");
        row("atajos", "ctrl+w", QKeySequence(Qt::CTRL | Qt::Key_W), "closed:shortcuts");
    }

    void menuKeysFromEveryWindow()
    {
        QFETCH(QString, front);
        QFETCH(QString, layout);
        QFETCH(QString, typed);
        QFETCH(QKeySequence, reported);
        QFETCH(QString, effect);
        if (onX11())
            QVERIFY(setLayout(layout));

        VelmoraApp app;
        app.showMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(app.mainWindow()));
        QWidget *window = bringToFront(app, front);
        QVERIFY2(window, qPrintable(QStringLiteral("No window ") + front));
        // In front: the window itself has the keyboard (a sheet counts as active as soon as its
        // main window has it).
        window->activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), window->windowHandle());

        // A failed QVERIFY leaves only this lambda. The test is marked as failed, but the lines
        // after the call still run.
        const auto pressKey = [&] { QVERIFY(pressMenuKey(window, typed, reported)); };
        if (effect == QLatin1String("ends")) {
            // Once the program has quit there are no windows to look at, so the test returns after
            // this.
            QCOMPARE(runUntilTheEnd(pressKey), 0);
            return;
        }
        if (effect.startsWith(QLatin1String("not:"))) {
            const QString unwanted = effect.mid(4);
            pressKey();
            // There is no event to wait for when nothing should happen, so a fixed time has to
            // pass. It is longer on X11, where the key first travels through the server.
            QTest::qWait(onX11() ? 300 : 50);
            QVERIFY2(!holds(app, unwanted), qPrintable(unwanted));
            QCOMPARE(QGuiApplication::focusWindow(), window->windowHandle());
            return;
        }
        // Without this the test would pass on an effect that was there from the start, with the
        // key doing nothing.
        QVERIFY2(!holds(app, effect), qPrintable(effect + QStringLiteral(" before the key")));
        pressKey();
        QTRY_VERIFY2(holds(app, effect), qPrintable(effect));
    }

    // Under a question or a sheet of the main window (whose own buttons, "Inicio" among them, it
    // blocks), each key of the menu bar either brings its window in front with the keyboard at
    // once (the shortcuts window, the scoreboard window), changes what the projector and the
    // overlay show, or does nothing: the panel or the home screen under it stays as it was, the
    // question keeps the keyboard, and nothing opens once it is answered. Ctrl+Q still quits.
    void menuKeysUnderAQuestionOrSheet_data()
    {
        QTest::addColumn<QString>("front");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QKeySequence>("reported");
        QTest::addColumn<QString>("effect");
        const QList<std::tuple<const char *, QKeySequence, const char *>> keys {
            {"ctrl+bracketleft", QKeySequence(Qt::CTRL | Qt::Key_BracketLeft), "nothing"},
            {"ctrl+comma", QKeySequence(Qt::CTRL | Qt::Key_Comma), "nothing"},
            {"ctrl+j", QKeySequence(Qt::CTRL | Qt::Key_J), "nothing"},
            {"ctrl+k", QKeySequence(Qt::CTRL | Qt::Key_K), "nothing"},
            {"ctrl+p", QKeySequence(Qt::CTRL | Qt::Key_P), "nothing"},
            {"ctrl+slash", QKeySequence(Qt::CTRL | Qt::Key_Slash), "window:shortcuts"},
            {"ctrl+q", QKeySequence(Qt::CTRL | Qt::Key_Q), "ends"},
            {"ctrl+shift+m", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M), "window:scoreboard"},
            {"ctrl+shift+i", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I),
             "state:intermedioMode=match"},
            {"ctrl+shift+o", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), "overlay switched"},
            {"ctrl+shift+s", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), "partialSets"},
        };
        // Each of the 11 situations meets each of the 11 keys, which gives 121 rows. A new
        // situation adds 11 more, and so does a new key.
        for (const char *front :
             {"Fin de set", "Fin de partido", "Comenzar partido", "Empate 3-3", "parejas de dobles",
              "tiempo muerto", "Resetear marcador", "Hay una sesión guardada", "Partido rápido",
              "ajustes", "selector de CSV"}) {
            for (const auto &[typed, reported, effect] : keys) {
                QTest::addRow("%s, %s", front, typed)
                    << QString::fromUtf8(front) << QString::fromLatin1(typed) << reported
                    << QString::fromLatin1(effect);
            }
        }
    }

    void menuKeysUnderAQuestionOrSheet()
    {
        QFETCH(QString, front);
        QFETCH(QString, typed);
        QFETCH(QKeySequence, reported);
        QFETCH(QString, effect);
        if (onX11())
            QVERIFY(setLayout(QStringLiteral("us")));

        VelmoraApp app;
        app.showMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(app.mainWindow()));
        ContentView &content = contentOf(app);
        QWidget *window = askOrOpen(app, front);
        // A failed check inside a helper marks the test but returns only from the helper, so the
        // test has to look for itself.
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(window, qPrintable(QStringLiteral("No window ") + front));
        window->activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), window->windowHandle());
        // The keyboard in the picker's name field, where Ctrl+K is the field's own key.
        auto *nameField = front == QLatin1String("selector de CSV")
            ? window->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
            : nullptr;
        if (nameField) {
            nameField->setFocus();
            nameField->setText(QStringLiteral("jugadores.csv"));
            // Right after "jug": if Ctrl+K cuts to the end of the line, exactly that stays, which
            // tells a cut from an untouched field.
            nameField->setCursorPosition(3);
        }
        // Taken once the question is up and before the key, so that the match played to get there
        // doesn't count as a change.
        const Under before = underTheQuestion(app);
        // A warm-up turns the overlay on: the key turns it the other way.
        const bool overlayBefore = app.model().overlayEnabled();

        // What the menu's keys open, and what of it shows now or later.
        const QStringList keyWindows {QStringLiteral("overlaySettings"),
                                      QStringLiteral("playerManager"),
                                      QStringLiteral("connections"), QStringLiteral("matchSheet")};
        QStringList opened;
        // Collects sheets opened from here on, whether by the key or by the answer given later.
        // The question itself was opened earlier and isn't in the list.
        connect(&content.sheets(), &SheetHost::sheetOpened, &content.sheets(),
                [&opened](const QString &name) { opened.append(name); });

        const auto pressKey = [&] { QVERIFY(pressMenuKey(window, typed, reported)); };
        if (effect == QLatin1String("ends")) {
            QCOMPARE(runUntilTheEnd(pressKey), 0);
            return;
        }
        pressKey();
        if (effect == QLatin1String("nothing")) {
            // Time for anything the key might have set off.
            QTest::qWait(onX11() ? 300 : 50);
            QCOMPARE(QGuiApplication::focusWindow(), window->windowHandle());
        } else if (effect.startsWith(QLatin1String("window:"))) {
            QTRY_VERIFY2(holds(app, effect), qPrintable(effect));
            QWidget *opens = effect == QLatin1String("window:shortcuts")
                ? static_cast<QWidget *>(app.shortcutsWindow())
                : content.scoreboardWindows().scoreboardWindow();
            // Being visible isn't enough for these two: the keyboard must move to the window the
            // key brings up.
            QTRY_COMPARE(QGuiApplication::focusWindow(), opens->windowHandle());
        } else if (effect == QLatin1String("overlay switched")) {
            QTRY_COMPARE(app.model().overlayEnabled(), !overlayBefore);
            QCOMPARE(QGuiApplication::focusWindow(), window->windowHandle());
        } else {
            QTRY_VERIFY2(holds(app, effect), qPrintable(effect));
            QCOMPARE(QGuiApplication::focusWindow(), window->windowHandle());
        }
        QVERIFY(window->isVisible());
        QVERIFY2(underTheQuestion(app) == before, "what the question stands over changed");
        if (nameField) {
            // Its item disabled, Ctrl+K cut the line after the cursor where the platform binds it
            // so; no other key touched the field.
            const bool cuts = typed == QLatin1String("ctrl+k")
                && QKeySequence::keyBindings(QKeySequence::DeleteEndOfLine)
                       .contains(QKeySequence(Qt::CTRL | Qt::Key_K));
            QCOMPARE(nameField->text(),
                     cuts ? QStringLiteral("jug") : QStringLiteral("jugadores.csv"));
        }
        QVERIFY2(opened.isEmpty(), qPrintable(opened.join(u", ")));
        // A request made under the question might not open but queue up behind it; the queue must
        // be empty as well.
        QVERIFY2(content.sheets().waitingNames().isEmpty(),
                 qPrintable(content.sheets().waitingNames().join(u", ")));

        // Answered (or closed), the question leaves nothing of the key's to open.
        answerOrClose(app, front, window);
        QTest::qWait(onX11() ? 300 : 50);
        // Answering may open sheets of its own, so only the four that menu keys open are looked
        // for.
        for (const QString &name : std::as_const(opened))
            QVERIFY2(!keyWindows.contains(name), qPrintable(name + QStringLiteral(" opened")));
    }

private:
    QWidget *bringToFront(VelmoraApp &app, const QString &front)
    {
        ContentView &content = contentOf(app);
        PanelFlow &flow = content.flow();
        if (front == QLatin1String("inicio"))
            return app.mainWindow();
        // The fronts below are reached with a team match open; only the home screen is returned
        // before this.
        flow.startMode(PanelFlow::AppMode::TeamMatch);
        // Goes through the menu's own action. The name is checked as well, so that some other
        // sheet in front isn't taken for the one asked for.
        const auto sheetFor = [&](const char *item, const char *sheet) -> QWidget * {
            app.commands()->action(QString::fromLatin1(item))->trigger();
            return content.sheets().currentName() == QLatin1String(sheet)
                ? content.sheets().currentSheet()
                : nullptr;
        };
        if (front == QLatin1String("panel"))
            return app.mainWindow();
        if (front == QLatin1String("marcador")) {
            app.commands()->action(QStringLiteral("toggleScreen"))->trigger();
            return content.scoreboardWindows().scoreboardWindow();
        }
        if (front == QLatin1String("ajustes"))
            return sheetFor("openSettings", "overlaySettings");
        if (front == QLatin1String("jugadores"))
            return sheetFor("openPlayers", "playerManager");
        if (front == QLatin1String("ficha de jugador")) {
            QWidget *players = sheetFor("openPlayers", "playerManager");
            // The form is opened from the player sheet and looked up among its children, so the
            // sheet has to come first.
            if (!players || !press(players, QStringLiteral("Añadir")))
                return nullptr;
            return players->findChild<PlayerFormView *>();
        }
        if (front == QLatin1String("conexiones"))
            return sheetFor("openConnections", "connections");
        if (front == QLatin1String("acta"))
            return sheetFor("openActa", "matchSheet");
        if (front == QLatin1String("tiempo muerto"))
            return sheetFor("timeoutPlayer1", "timeout");
        if (front == QLatin1String("pregunta")) {
            flow.setShowResetScoreAlert(true);
            return content.sheets().currentSheet();
        }
        if (front == QLatin1String("atajos")) {
            app.openWindow(QStringLiteral("shortcuts"));
            return app.shortcutsWindow();
        }
        return nullptr;
    }

    // What the operator sees under a question: the home screen or the panel, with its score.
    struct Under
    {
        bool panel = false;
        int64_t pointsLeft = 0;
        int64_t pointsRight = 0;
        int64_t setsLeft = 0;
        ScoreMatchState state = ScoreMatchState::NotStarted;

        // Compares every field, so a field added here is checked by the test without further work,
        // as long as underTheQuestion() fills it.
        bool operator==(const Under &) const = default;
    };

    static Under underTheQuestion(VelmoraApp &app)
    {
        PanelFlow &flow = contentOf(app).flow();
        const ScoreSingleMatchState &match = flow.engine().state().currentMatch;
        // The numbers are copied into Under, so a snapshot stays as it was when the match moves
        // on.
        return {flow.showControlPanel(), match.pointsLeft, match.pointsRight, match.setsLeft,
                match.state};
    }

    // Brings the program to the question or sheet so named and returns its window.
    QWidget *askOrOpen(VelmoraApp &app, const QString &front)
    {
        ContentView &content = contentOf(app);
        PanelFlow &flow = content.flow();
        SheetHost &sheets = content.sheets();
        // bestOf decides what the first set won means: with 5 the match goes on after it, with 1
        // it is over.
        const auto quickMatch = [&](int64_t bestOf) {
            flow.startMode(PanelFlow::AppMode::QuickMatch);
            flow.applyQuickMatchConfiguration(false, 11, bestOf);
            flow.model().setNameLeft(QStringLiteral("Ana"));
            flow.model().setNameRight(QStringLiteral("Bea"));
            flow.startQuickMatchFromPanel();
        };
        const auto points = [&](ScoreSide side, int count) {
            for (int i = 0; i < count; ++i)
                flow.addPointFromPanel(side);
        };
        const auto encounter = [&] {
            flow.startMode(PanelFlow::AppMode::TeamMatch);
            flow.setLeftPlayerNames(
                {QStringLiteral("Ana"), QStringLiteral("Bea"), QStringLiteral("Carla")});
            flow.setRightPlayerNames(
                {QStringLiteral("Xenia"), QStringLiteral("Yoli"), QStringLiteral("Zoe")});
        };
        const auto current = [&](const char *name) -> QWidget * {
            // Pending events are handled first, since a sheet may open only after the flow's
            // change has been passed on. A sheet with another name counts as a failure to get
            // there.
            QCoreApplication::processEvents();
            return sheets.currentName() == QLatin1String(name) ? sheets.currentSheet() : nullptr;
        };

        if (front == QLatin1String("Fin de set") || front == QLatin1String("Fin de partido")) {
            quickMatch(front == QLatin1String("Fin de set") ? 5 : 1);
            // 11 to 4 for the left ends the set in both cases. The flow must then agree on whether
            // that set also ends the match, or the row would test the wrong question.
            points(ScoreSide::Right, 4);
            points(ScoreSide::Left, 11);
            if (flow.pendingSetIsMatchFinish() != (front == QLatin1String("Fin de partido")))
                return nullptr;
            return current("setFinished");
        }
        if (front == QLatin1String("Comenzar partido")) {
            encounter();
            // The question about the first service comes up as the warm-up ends, so both calls are
            // needed in this order.
            flow.startWarmUp();
            flow.endWarmUp();
            return current("firstService");
        }
        if (front == QLatin1String("Empate 3-3") || front == QLatin1String("parejas de dobles")) {
            encounter();
            // The flag puts up the question without playing up to a 3-3 tie; choosing to play on
            // from it leads to the pair selector.
            flow.model().setShowDoublesDeciderPopup(true);
            if (front == QLatin1String("Empate 3-3"))
                return current("doublesDecider");
            flow.playDoublesDecider();
            return current("doublesPairSelector");
        }
        if (front == QLatin1String("tiempo muerto")) {
            quickMatch(5);
            points(ScoreSide::Left, 2);
            flow.requestTimeout(1);
            return current("timeout");
        }
        if (front == QLatin1String("Resetear marcador")) {
            quickMatch(5);
            points(ScoreSide::Right, 2);
            flow.setShowResetScoreAlert(true);
            return current("resetScore");
        }
        if (front == QStringLiteral("Hay una sesión guardada")) {
            quickMatch(5);
            points(ScoreSide::Left, 3);
            // Going home with 3 points played leaves a session behind, and asking for another mode
            // then brings up the question about discarding it.
            flow.goHome();
            flow.requestStart(PanelFlow::AppMode::TeamMatch);
            return current("discardSavedSession");
        }
        if (front == QStringLiteral("Partido rápido")) {
            // The setup sheet is asked of the home screen and not of the sheet host, so current()
            // is no help here.
            auto *home = qobject_cast<MainDashboardView *>(content.homeScreen());
            if (!home)
                return nullptr;
            home->setShowQuickMatchSetup(true);
            QCoreApplication::processEvents();
            return home->quickMatchSetupSheet();
        }
        if (front == QLatin1String("ajustes")) {
            quickMatch(5);
            points(ScoreSide::Left, 2);
            flow.setShowOverlaySettings(true);
            return current("overlaySettings");
        }
        if (front == QLatin1String("selector de CSV")) {
            quickMatch(5);
            points(ScoreSide::Left, 2);
            flow.setShowPlayerManager(true);
            QWidget *players = current("playerManager");
            if (!players)
                return nullptr;
            // The picker is reached through the import entry, found by its Spanish text; its
            // dialog is then looked for among the children of the player sheet.
            for (QAction *action : players->findChildren<QAction *>()) {
                if (action->text() == QStringLiteral("Importar desde CSV…"))
                    action->trigger();
            }
            QCoreApplication::processEvents();
            return visibleWidget(players->findChildren<QWidget *>(), [](QWidget *widget) {
                return qobject_cast<QFileDialog *>(widget) != nullptr;
            });
        }
        return nullptr;
    }

    // Answers the question with its cancelling answer, or closes the sheet, as Escape does.
    static void answerOrClose(VelmoraApp &app, const QString &front, QWidget *window)
    {
        PanelFlow &flow = contentOf(app).flow();
        // A time-out is called off through the flow; the other situations get an Escape key press.
        if (front == QLatin1String("tiempo muerto")) {
            flow.cancelTimeout();
            return;
        }
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
        // Escape is meant for the picker alone. The player sheet under it has to go too, or it
        // would still hold back whatever was waiting.
        if (front == QLatin1String("selector de CSV"))
            flow.setShowPlayerManager(false);
    }

    static bool holds(VelmoraApp &app, const QString &effect)
    {
        ContentView &content = contentOf(app);
        // The part after the first colon: "sheet:playerManager" gives "playerManager",
        // "state:intermedioMode=match" gives "intermedioMode=match". An effect without a colon
        // gives an empty text here and is compared whole below.
        const QString what = effect.section(u':', 1);
        if (effect.startsWith(QLatin1String("sheet:"))) {
            // A sheet that waits its turn counts as much as one on show, so a "not:" row fails
            // also when the key has merely queued its sheet.
            return content.sheets().currentName() == what
                || content.sheets().waitingNames().contains(what);
        }
        if (effect.startsWith(QLatin1String("state:"))) {
            // The field is read from the JSON that the flow makes for the overlay, not from the
            // model. What follows the equals sign is compared as text; without one, as in
            // "state:overlayEnabled", the field must be true.
            const QJsonObject state
                = QJsonDocument::fromJson(content.flow().overlayStateJSON()).object();
            const QString key = what.section(u'=', 0, 0);
            const QString value = what.section(u'=', 1);
            return value.isEmpty() ? state.value(key).toBool()
                                   : state.value(key).toString() == value;
        }
        // May be null when there is no scoreboard window, which counts as hidden.
        ScoreboardWindow *screen = content.scoreboardWindows().scoreboardWindow();
        if (effect == QLatin1String("screen:shown"))
            return screen && screen->isVisible();
        if (effect == QLatin1String("screen:hidden"))
            return !screen || !screen->isVisible();
        if (effect == QLatin1String("home"))
            return !content.flow().showControlPanel();
        if (effect == QLatin1String("partialSets"))
            return app.model().showPartialSets();
        if (effect == QLatin1String("window:shortcuts"))
            return app.shortcutsWindow() && app.shortcutsWindow()->isVisible();
        if (effect == QLatin1String("window:scoreboard"))
            return screen && screen->isVisible();
        if (effect == QLatin1String("closed:shortcuts"))
            return !app.shortcutsWindow() || !app.shortcutsWindow()->isVisible();
        // No branch knew the text: the warning names it, and the false makes a row that waits for
        // the effect fail.
        qWarning("Unknown effect %s", qPrintable(effect));
        return false;
    }
};

VELMORA_TEST_MAIN(TestMenuKeys)
#include "tst_menukeys.moc"
