/*
 * Checks the menu bar that AppCommands builds: its texts and order, what an item does when
 * triggered, and which item a key reaches while sheets, pop-ups or other windows are in front.
 * init() builds a store, a manual clock, a model and a shown window for each run, and cleanup()
 * takes the window and the model down again. Items are found by name through m_commands, so they
 * may be used only between those two. Results are read from spies on the shared CommandCenter or
 * on the actions, from the model, or from m_opened. Model time moves only when a test advances the
 * clock.
 */
#include "app/AppCommands.h"
#include "app/CommandCenter.h"
#include "app/ManualClock.h"
#include "app/MenuKeys.h"
#include "app/ScoreboardModel.h"
#include "app/UserDefaults.h"

#include "IsolatedHome.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace std::chrono_literals;

// Lets a CommandNotification travel in a QVariant, which is how QSignalSpy keeps the argument of
// posted() and how value<CommandNotification>() gives it back.
Q_DECLARE_METATYPE(CommandNotification)

namespace {

// Opens a sheet as soon as the window it watches is free.
class OpenWhenFree final : public QObject
{
public:
    explicit OpenWhenFree(QDialog *sheet)
        : m_sheet(sheet)
    { }

protected:
    // An event filter runs before the watched widget handles the event, so the sheet opens while
    // the round of unblocking notices is still under way and widgets later in that round have not
    // had theirs.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowUnblocked && !m_sheet->isVisible())
            m_sheet->open();
        // The base class lets the event through, so the watched widget still handles its own
        // unblocking.
        return QObject::eventFilter(watched, event);
    }

private:
    // Not owned. The sheet must outlive this filter, which dereferences it at each WindowUnblocked
    // event.
    QDialog *m_sheet;
};

} // namespace

class TestMenus final : public QObject
{
    Q_OBJECT

private:
    // Holds settings.json. The directory and its content are removed when the next init() replaces
    // the pointer or the test object goes.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<UserDefaults> m_store;
    // The model is given this clock as a raw pointer, so a model must not outlive the clock it was
    // built with.
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<ScoreboardModel> m_model;
    std::unique_ptr<QMainWindow> m_window;
    // Not deleted by this class. Valid only between init() and cleanup(), while the window whose
    // menu bar it was given still stands.
    AppCommands *m_commands = nullptr;
    // The identifiers that AppCommands asked to open, in order, repeats included. One TestMenus
    // object serves all the tests, so init() has to empty the list.
    QStringList m_opened;

    QAction *item(const char *name) const { return m_commands->action(QString::fromLatin1(name)); }

    // Gives a menu's lines from top to bottom with "--" for a separator, so one comparison covers
    // texts, order and grouping. menuName must be the object name of a menu under the menu bar:
    // the result of findChild is used without a null check.
    QStringList titles(const char *menuName) const
    {
        QStringList texts;
        auto *menu = m_window->menuBar()->findChild<QMenu *>(QString::fromLatin1(menuName));
        for (QAction *action : menu->actions())
            texts.append(action->isSeparator() ? QStringLiteral("--") : action->text());
        return texts;
    }

private Q_SLOTS:
    // Runs before each test function and, for those with data, before each row, so no score,
    // setting or opened identifier carries over.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_store = std::make_unique<UserDefaults>(m_dir->filePath(QStringLiteral("settings.json")));
        m_clock = std::make_unique<ManualClock>();
        m_model = std::make_unique<ScoreboardModel>(*m_store, m_clock.get());
        m_window = std::make_unique<QMainWindow>();
        m_opened.clear();
        // The lambda takes the place of opening a window: it only records the identifier. The
        // menus are built before the window is shown.
        m_commands = new AppCommands(
            *m_model, [this](const QString &identifier) { m_opened.append(identifier); },
            m_window->menuBar());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        // The window goes first because its menu items still act on the model. The model goes
        // next, so that init() can replace the clock and the store with no model left on them.
        m_window.reset();
        m_model.reset();
    }

    // The texts depend on the model's state. A fresh model shows no set scores and no match screen
    // and has the output off, hence "Mostrar" and "Activar"; the toggle tests further down check
    // the opposite wording. The comparison is on the raw text, down to the two spaces before a
    // letter in brackets.
    void menusInOrder()
    {
        QStringList menus;
        for (QAction *menu : m_window->menuBar()->actions())
            menus.append(menu->text());
        QCOMPARE(menus, (QStringList {"Archivo", "Partido", "Ayuda"}));
        QCOMPARE(
            titles("fileMenu"),
            (QStringList {"Ajustes…", "--", "Volver al inicio", "--", "Base de datos de jugadores",
                          "Acta del encuentro", "Conexiones y OBS", "--", "Salir"}));
        // Without a keyboard layout to read, the US letters.
        QCOMPARE(titles("matchMenu"),
                 (QStringList {"Punto para la izquierda  (Q)", "Quitar punto a la izquierda  (W)",
                               "Punto para la derecha  (A)", "Quitar punto a la derecha  (S)", "--",
                               "Cambiar saque  (Z)", "Intercambiar lados  (X)",
                               "Tiempo muerto izquierda  (T)", "Tiempo muerto derecha  (G)", "--",
                               "Mostrar tanteos de los sets", "Mostrar pantalla de partido", "--",
                               "Mostrar u ocultar marcador en pantalla", "Activar salida OBS"}));
        QCOMPARE(titles("helpMenu"), QStringList {"Atajos de teclado"});
        // findChildren searches the whole tree, so this reaches the items inside the menus and not
        // just the three titles.
        for (QAction *action : m_window->menuBar()->findChildren<QAction *>())
            QVERIFY(action->isEnabled());
    }

    // A row holds an item's name, the raw value of its notification and its shortcut. An empty
    // QKeySequence is a demand too: the point, service, side and time-out items must have no
    // shortcut, the letter in "Punto para la izquierda  (Q)" being only part of the text.
    void itemsPostTheirNotification_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("notification");
        QTest::addColumn<QKeySequence>("keys");
        const auto row = [](const char *item, const char *notification, QKeySequence keys) {
            QTest::newRow(item) << QString::fromLatin1(item) << QString::fromLatin1(notification)
                                << keys;
        };
        row("openSettings", "VLM.command.openSettings", QKeySequence(QStringLiteral("Ctrl+,")));
        row("goHome", "VLM.command.goHome", QKeySequence(QStringLiteral("Ctrl+[")));
        row("openPlayers", "VLM.command.openPlayers", QKeySequence(QStringLiteral("Ctrl+J")));
        row("openActa", "VLM.command.openActa", QKeySequence(QStringLiteral("Ctrl+P")));
        row("openConnections", "VLM.command.openConnections",
            QKeySequence(QStringLiteral("Ctrl+K")));
        row("toggleScreen", "VLM.command.toggleScreen",
            QKeySequence(QStringLiteral("Ctrl+Shift+M")));
        row("addPointLeft", "AddPointLeftShortcut", QKeySequence());
        row("subtractPointLeft", "SubtractPointLeftShortcut", QKeySequence());
        row("addPointRight", "AddPointRightShortcut", QKeySequence());
        // This raw value starts with a small s, unlike its neighbours, and the comparison is
        // case-sensitive.
        row("subtractPointRight", "subtractPointRightShortcut", QKeySequence());
        row("changeService", "ChangeServiceShortcut", QKeySequence());
        row("changeViews", "ChangeViewsShortcut", QKeySequence());
        row("timeoutPlayer1", "TimeoutPlayer1Shortcut", QKeySequence());
        row("timeoutPlayer2", "TimeoutPlayer2Shortcut", QKeySequence());
    }

    void itemsPostTheirNotification()
    {
        QFETCH(QString, item);
        QFETCH(QString, notification);
        QFETCH(QKeySequence, keys);
        QAction *action = m_commands->action(item);
        QVERIFY(action);
        QCOMPARE(action->shortcut(), keys);
        // Created just before trigger(), as the command center is shared by all the tests: the spy
        // counts only what this action posts.
        QSignalSpy posted(&CommandCenter::defaultCenter(), &CommandCenter::posted);
        action->trigger();
        // Has to come before at(0) is read: QCOMPARE leaves the function on a mismatch, so an
        // empty list is not indexed.
        QCOMPARE(posted.size(), 1);
        QCOMPARE(rawValue(posted.at(0).at(0).value<CommandNotification>()), notification);
    }

    // Sends key events to the window instead of calling trigger(), so the item has to be found
    // from the key alone. The first two keys end in notifications, in the order pressed; the last
    // two end in a model change and in an opened identifier.
    void keyEquivalentsWorkFromTheKeyboard()
    {
        QSignalSpy posted(&CommandCenter::defaultCenter(), &CommandCenter::posted);
        QTest::keyClick(m_window.get(), Qt::Key_K, Qt::ControlModifier);
        QTest::keyClick(m_window.get(), Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(posted.size(), 2);
        QCOMPARE(posted.at(0).at(0).value<CommandNotification>(),
                 CommandNotification::OpenConnections);
        QCOMPARE(posted.at(1).at(0).value<CommandNotification>(),
                 CommandNotification::ToggleScreen);

        QTest::keyClick(m_window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        // A fresh model has this off, so true means that the key ran its item an odd number of
        // times; a double run would switch it back.
        QVERIFY(m_model->showPartialSets());
        QTest::keyClick(m_window.get(), Qt::Key_Slash, Qt::ControlModifier);
        QCOMPARE(m_opened, QStringList {"shortcuts"});
    }

    // A key counts by the character it types, whatever the layout needs for it: "/" is
    // Shift+7 on a Spanish or German keyboard, Shift+: on a French one. Letters need exactly
    // their modifiers.
    void keysMatchTheirItem_data()
    {
        QTest::addColumn<QKeySequence>("pressed");
        QTest::addColumn<QKeySequence>("item");
        QTest::addColumn<bool>("matches");
        const auto row = [](const char *name, QKeySequence pressed, QKeySequence item,
                            bool matches) { QTest::newRow(name) << pressed << item << matches; };
        const QKeySequence ctrlSlash(Qt::CTRL | Qt::Key_Slash);
        row("Ctrl+/", ctrlSlash, ctrlSlash, true);
        row("Ctrl+/ typed with Shift", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Slash),
            ctrlSlash, true);
        // The keypad and layout group modifiers tell how a key was reached, not which character it
        // typed, so this row and the next must match in spite of them.
        row("Ctrl+/ on the keypad",
            QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Slash)),
            ctrlSlash, true);
        row("Ctrl+[ typed on another layout group",
            QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::GroupSwitchModifier,
                                         Qt::Key_BracketLeft)),
            QKeySequence(Qt::CTRL | Qt::Key_BracketLeft), true);
        // An extra Shift is forgiven on a symbol, an extra Alt is not.
        row("Ctrl+Alt+/", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Slash), ctrlSlash, false);
        row("/ alone", QKeySequence(Qt::Key_Slash), ctrlSlash, false);
        row("Ctrl+7", QKeySequence(Qt::CTRL | Qt::Key_7), ctrlSlash, false);
        row("Ctrl+Shift+S", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), true);
        row("Ctrl+S is not Ctrl+Shift+S", QKeySequence(Qt::CTRL | Qt::Key_S),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), false);
        row("Ctrl+Shift+J is not Ctrl+J", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_J),
            QKeySequence(Qt::CTRL | Qt::Key_J), false);
        row("Ctrl+Shift+Alt+Q is not Ctrl+Q",
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_Q),
            QKeySequence(Qt::CTRL | Qt::Key_Q), false);
        // An item with two keys in a row matches no single press, not even a press of its first
        // key.
        row("a sequence of two keys", QKeySequence(Qt::CTRL | Qt::Key_K),
            QKeySequence(Qt::CTRL | Qt::Key_K, Qt::CTRL | Qt::Key_J), false);
    }

    void keysMatchTheirItem()
    {
        QFETCH(QKeySequence, pressed);
        QFETCH(QKeySequence, item);
        QFETCH(bool, matches);
        // Only the first combination is handed over, so the "pressed" column must hold exactly one
        // key.
        QCOMPARE(MenuKeys::matches(pressed[0], item), matches);
    }

    // Every item's key works whichever window is in front: a window-modal sheet (which blocks the
    // main window and its menu bar), a sheet over a sheet, a text field of a sheet, a pop-up menu
    // over a sheet, a window of its own. The key reaches nothing else. The items that act on the
    // main window are the exception while a sheet blocks it, as the window's own buttons are:
    // they are disabled until it closes, do nothing, and leave their key to the focused control
    // (Ctrl+K cuts the line in a text field).
    void everyKeyFromTheWindowInFront_data()
    {
        QTest::addColumn<QString>("front");
        // These texts are both row names and data. The test compares them to choose its target,
        // and a text it does not know falls through to the plain sheet, so a change here must be
        // made there too.
        for (const char *front : {"sheet", "sheet over a sheet", "text field of a sheet",
                                  "pop-up menu over a sheet", "window of its own"}) {
            QTest::newRow(front) << QString::fromLatin1(front);
        }
    }

    // Creates the same windows in each row but shows only the sheet and what the row needs, then
    // points target at the widget that gets the keys.
    void everyKeyFromTheWindowInFront()
    {
        QFETCH(QString, front);
        // Declared before inner and popup, its children on the stack: they are destroyed first and
        // leave its child list, so the sheet does not delete them a second time. The field is on
        // the heap and is left to the sheet.
        QDialog sheet(m_window.get());
        sheet.setWindowModality(Qt::WindowModal);
        auto *field = new QLineEdit(QStringLiteral("Ana"), &sheet);
        sheet.open();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        QDialog inner(&sheet);
        QWidget own;
        QMenu popup(&sheet);
        popup.addAction(QStringLiteral("Copiar"));
        QWidget *target = &sheet;
        if (front == QLatin1String("sheet over a sheet")) {
            inner.setWindowModality(Qt::WindowModal);
            inner.open();
            target = &inner;
        } else if (front == QLatin1String("text field of a sheet")) {
            field->setFocus();
            // Behind the first letter, so that a cut to the end of the line leaves "A", which
            // differs both from an untouched "Ana" and from an emptied field.
            field->setCursorPosition(1);
            target = field;
        } else if (front == QLatin1String("window of its own")) {
            own.show();
            target = &own;
        }
        target->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(target->window()));
        // Opened only after the sheet is active. The target moves to the pop-up last, so the
        // activation above is asked of the sheet and not of the pop-up.
        if (front == QLatin1String("pop-up menu over a sheet")) {
            popup.popup(sheet.geometry().center());
            QVERIFY(QTest::qWaitForWindowExposed(&popup));
            target = &popup;
        }

        const QStringList mainWindowItems {
            QStringLiteral("openSettings"), QStringLiteral("goHome"), QStringLiteral("openPlayers"),
            QStringLiteral("openActa"), QStringLiteral("openConnections")};
        int keys = 0;
        for (QAction *item : m_window->menuBar()->findChildren<QAction *>()) {
            // Ctrl+Q ends the test's own run; tst_appentry presses it in every window.
            if (item->shortcut().isEmpty() || item->objectName() == QLatin1String("quit"))
                continue;
            ++keys;
            // Holds in each row, the window of its own included: the sheet stays open behind it
            // and goes on blocking the main window.
            const bool blocked = mainWindowItems.contains(item->objectName());
            QCOMPARE(item->isEnabled(), !blocked);
            // A new spy for each item, so the count below belongs to this one key press.
            QSignalSpy triggered(item, &QAction::triggered);
            const QKeyCombination key = item->shortcut()[0];
            QTest::keyClick(target, key.key(), key.keyboardModifiers());
            QVERIFY2(triggered.size() == (blocked ? 0 : 1),
                     qPrintable(item->shortcut().toString() + QStringLiteral(" ran ")
                                + QString::number(triggered.size()) + QStringLiteral(" times")));
            // The key must not close the pop-up either, or the items after it would be tried on a
            // hidden target.
            if (front == QLatin1String("pop-up menu over a sheet"))
                QVERIFY(popup.isVisible());
        }
        // The five items of mainWindowItems plus toggleScreen, togglePartialSets,
        // toggleMatchScreen, toggleOverlayOutput and keyboardShortcuts. The count catches a loop
        // that found too few items and so proved little; another item with a shortcut raises it.
        QCOMPARE(keys, 10);
        // Ctrl+K, its item disabled, was the text field's: it cut the line after the cursor,
        // where the platform's keys bind it so.
        const bool cuts = front == QLatin1String("text field of a sheet")
            && QKeySequence::keyBindings(QKeySequence::DeleteEndOfLine)
                   .contains(QKeySequence(Qt::CTRL | Qt::Key_K));
        // In the other rows the keys went to another widget, so the field must still hold the
        // whole name.
        QCOMPARE(field->text(), cuts ? QStringLiteral("A") : QStringLiteral("Ana"));

        // The sheets gone, the main window's items work again.
        inner.close();
        sheet.close();
        for (const QString &name : mainWindowItems) {
            QVERIFY(m_commands->action(name)->isEnabled());
            QSignalSpy triggered(m_commands->action(name), &QAction::triggered);
            const QKeyCombination key = m_commands->action(name)->shortcut()[0];
            // Sent to the main window itself, although in one row a window of its own is still
            // open.
            QTest::keyClick(m_window.get(), key.key(), key.keyboardModifiers());
            QCOMPARE(triggered.size(), 1);
        }
    }

    // A sheet that opens as the window learns that the last one has gone (a question waiting
    // for another host's sheet): the items that act on the main window stay disabled under it.
    void mainWindowItemsStayDisabledFromOneSheetToTheNext()
    {
        // Before the menu bar among the window's children, as the main window's content is: it
        // hears that the window is free first.
        QWidget content(m_window.get());
        // lower() moves a child widget to the front of its parent's child list, which puts it
        // before the menu bar that init() made.
        content.lower();
        QDialog first(m_window.get());
        first.setWindowModality(Qt::WindowModal);
        // A child of content, whose window is the main window, so it blocks the same window as the
        // first sheet.
        QDialog next(&content);
        next.setWindowModality(Qt::WindowModal);
        // Declared after the sheet it points to, so it is destroyed before it.
        OpenWhenFree opener(&next);
        content.installEventFilter(&opener);
        first.open();
        QVERIFY(!item("goHome")->isEnabled());
        // The window is told that it is free within this call, and the filter opens the next sheet
        // there and then. That is why the checks below need no wait.
        first.accept();
        QVERIFY(next.isVisible());
        // The menu bar hears of the unblocking when the next sheet is already open, so the items
        // must go by the window's present state and not by that notice alone.
        QVERIFY(!item("goHome")->isEnabled());
        QVERIFY(!item("openPlayers")->isEnabled());
        next.accept();
        QVERIFY(item("goHome")->isEnabled());
        QVERIFY(item("openPlayers")->isEnabled());
    }

    void partialSetsItemTogglesAndStores()
    {
        QAction *toggle = item("togglePartialSets");
        QCOMPARE(toggle->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
        m_model->setShowPartialSets(true);
        // Nothing has triggered the item yet: its text follows the model, whoever changes it.
        QCOMPARE(toggle->text(), QStringLiteral("Ocultar tanteos de los sets"));
        toggle->trigger();
        QVERIFY(!m_model->showPartialSets());
        QCOMPARE(toggle->text(), QStringLiteral("Mostrar tanteos de los sets"));
        // Read through a second UserDefaults on the same path, so the answer does not come from
        // the m_store object.
        QCOMPARE(UserDefaults(m_store->filePath()).boolValue(QStringLiteral("showPartialSets")),
                 false);
    }

    void matchScreenInAQuickMatch()
    {
        QAction *toggle = item("toggleMatchScreen");
        QCOMPARE(toggle->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+I")));
        toggle->trigger();
        QCOMPARE(m_model->intermedioMode(), IntermedioMode::Match);
        QCOMPARE(toggle->text(), QStringLiteral("Ocultar pantalla de partido"));
        // Ten minutes, far past the 15 seconds after which a team encounter moves on: in a quick
        // match the screen stays until it is hidden by hand.
        m_clock->advanceBy(600s);
        QCOMPARE(m_model->intermedioMode(), IntermedioMode::Match);
        toggle->trigger();
        QCOMPARE(m_model->intermedioMode(), IntermedioMode::Hidden);
        QCOMPARE(toggle->text(), QStringLiteral("Mostrar pantalla de partido"));
    }

    void matchScreenInATeamEncounter()
    {
        m_model->setIsTeamEncounter(true);
        QAction *toggle = item("toggleMatchScreen");
        toggle->trigger();
        QCOMPARE(m_model->intermedioMode(), IntermedioMode::Match);
        // The two steps enclose the deadline: still Match at 14,999 ms, Encounter at exactly
        // 15,000 ms. Only a manual clock can place a check this close to it.
        m_clock->advanceBy(14999ms);
        QCOMPARE(m_model->intermedioMode(), IntermedioMode::Match);
        m_clock->advanceBy(1ms);
        QCOMPARE(m_model->intermedioMode(), IntermedioMode::Encounter);
        // The encounter screen is a result too: the item hides it.
        QCOMPARE(toggle->text(), QStringLiteral("Ocultar pantalla de partido"));
        toggle->trigger();
        QCOMPARE(m_model->intermedioMode(), IntermedioMode::Hidden);
    }

    void overlayOutputSwitch()
    {
        QAction *toggle = item("toggleOverlayOutput");
        QCOMPARE(toggle->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+O")));
        // Starts from a mode other than Hidden to show that the switch is not symmetrical: turning
        // the output on leaves the mode at Set, turning it off sets it to Hidden.
        m_model->setIntermedioMode(IntermedioMode::Set);
        toggle->trigger();
        QVERIFY(m_model->overlayEnabled());
        QCOMPARE(m_model->intermedioMode(), IntermedioMode::Set);
        QCOMPARE(toggle->text(), QStringLiteral("Desactivar salida OBS"));

        toggle->trigger();
        QVERIFY(!m_model->overlayEnabled());
        QCOMPARE(m_model->intermedioMode(), IntermedioMode::Hidden);
        QCOMPARE(toggle->text(), QStringLiteral("Activar salida OBS"));
    }

    void helpItemOpensTheShortcutsWindow()
    {
        QAction *help = item("keyboardShortcuts");
        QCOMPARE(help->shortcut(), QKeySequence(QStringLiteral("Ctrl+/")));
        // Two triggers must give two requests: the item does not hold back the second because the
        // first named the same window.
        help->trigger();
        help->trigger();
        QCOMPARE(m_opened, (QStringList {"shortcuts", "shortcuts"}));
    }

    void matchesWonHaveNoItem()
    {
        // Looks for a part of the name in any case, so it would catch addMatchesWonLeft as well as
        // matchesWon.
        for (QAction *action : m_window->menuBar()->findChildren<QAction *>()) {
            QVERIFY(
                !action->objectName().contains(QStringLiteral("atchesWon"), Qt::CaseInsensitive));
        }
    }
};

// The .moc file below holds the meta-object code of the class. With Q_OBJECT used in a .cpp file
// it has to be included here, after the class is complete.
VELMORA_TEST_MAIN(TestMenus)
#include "tst_menus.moc"
