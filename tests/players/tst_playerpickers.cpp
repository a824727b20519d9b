/*
 * Drives the lineup picker, the doubles pair selector and the player manager window through
 * simulated input, and checks what they show and what they report back. Picker and Selector each
 * put one view on screen, tap its rows and record its callbacks. The tests then compare those
 * records with the view's own state, since the views report a choice or a cancel and leave closing
 * to the caller. The last two tests put a sheet host between a window and the match flow, where a
 * changed flag opens the window and clearing the flag closes it.
 */
#include "app/CommandCenter.h"
#include "app/ScoreboardModel.h"
#include "flow/PanelFlow.h"
#include "panel/SheetHost.h"
#include "players/DoublesPairSelectorView.h"
#include "players/PlayerDatabaseSelectionView.h"
#include "players/PlayerFilterBar.h"
#include "players/PlayerManagerView.h"

#include "FlowFixture.h"
#include "IsolatedHome.h"
#include "PlayerWindowTesting.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace playertest;
using velmora::test::findControl;
using velmora::test::Input;
using velmora::test::operate;
using velmora::test::operateRow;
using velmora::test::press;

namespace {

// P, Q and R are stored in that order; by name the list reads R, P, Q.
PlayerProfile p()
{
    // The static is built on the first call and copied after that, so repeated calls give equal
    // profiles. The tests rely on this when they look a player up in the list or compare
    // selections.
    static const PlayerProfile player
        = makePlayer(u"Beatriz Pons"_s, u"B. Pons"_s, Gender::Female, PlayerCategory::Senior,
                     PlayerStatus::Dhf, u"CTM Norte"_s, u"70001"_s);
    return player;
}

PlayerProfile q()
{
    static const PlayerProfile player
        = makePlayer(u"Carmen Quiles"_s, u"C. Quiles"_s, Gender::Female, PlayerCategory::Sub21,
                     PlayerStatus::Pdf);
    return player;
}

PlayerProfile r()
{
    static const PlayerProfile player
        = makePlayer(u"Ana Rivas"_s, u"A. Rivas"_s, Gender::Female, PlayerCategory::Juvenil,
                     PlayerStatus::Otros, u"CTM Sur"_s);
    return player;
}

// The fourth player, there to be refused once three others are chosen. Her name sorts last in the
// list.
PlayerProfile dora()
{
    static const PlayerProfile player = makePlayer(u"Dora Sanz"_s, u"D. Sanz"_s);
    return player;
}

// The view refers to the store and its callbacks capture this, so a Picker has to stay where it
// was built and outlive the use of its window.
class Picker
{
public:
    explicit Picker(const QList<PlayerProfile> &players, bool usesABC = true)
        : data(players)
        , view(
              *data.store, usesABC,
              [this](const QList<PlayerProfile> &chosen) { confirmed.append(chosen); },
              [this] { ++cancels; })
    {
        showSheet(view);
    }

    void tap(const PlayerProfile &player, Input input = Input::Mouse)
    {
        // The row is looked up on each tap, because the list is sorted and filtered and its rows
        // do not match the stored order. A failed QVERIFY here leaves tap() but not the calling
        // test. Tests also tap disabled rows through this method, so they check the effect on the
        // selection themselves.
        const int row = int(view.list().visiblePlayers().indexOf(player));
        QVERIFY(row >= 0);
        QVERIFY(operateRow(view.playerList(), row, input));
    }

    bool rowEnabled(const PlayerProfile &player)
    {
        // A player hidden by the filter gives row -1 and so an invalid index without flags, which
        // reads as disabled.
        const int row = int(view.list().visiblePlayers().indexOf(player));
        return view.playerList()->model()->index(row, 0).flags() & Qt::ItemIsEnabled;
    }

    // Members are built in this order and destroyed in reverse: the store and the records exist
    // before the view that uses them, and outlast it.
    StoreFixture data;
    // One entry per confirmation, with the players in the order the view handed them over.
    QList<QList<PlayerProfile>> confirmed;
    int cancels = 0;
    PlayerDatabaseSelectionView view;
};

class Selector
{
public:
    Selector(const QStringList &home, const QStringList &visitor)
        : view(
            home, visitor, [this] { ++cancels; },
            [this](const QStringList &left, const QStringList &right) {
                confirmed.append({left, right});
            })
    {
        showSheet(view);
    }

    // The rows of a side, top to bottom.
    QList<QPushButton *> rows(const QString &side)
    {
        // The side is found by the accessible name of its box, and the search for buttons goes
        // through nested widgets too. Buttons come in child order, which matches top to bottom as
        // long as the view creates its rows that way. An unknown side gives an empty list.
        QList<QPushButton *> found;
        for (QWidget *box : view.findChildren<QWidget *>()) {
            if (box->accessibleName() == side)
                found = box->findChildren<QPushButton *>();
        }
        return found;
    }

    void tap(const QString &side, int position, Input input = Input::Mouse)
    {
        // value() gives null for a position out of range, so the check below reports it where at()
        // would assert.
        QPushButton *row = rows(side).value(position);
        QVERIFY(row);
        QVERIFY(operate(row, input));
    }

    DoublesPairSelectorView view;
    QList<std::pair<QStringList, QStringList>> confirmed;
    int cancels = 0;
};

// The accessible names of the two boxes, used by rows() to tell the sides apart.
const QString home = u"Equipo local"_s;
const QString visitor = u"Equipo visitante"_s;

// A row is chosen by a click, by the space bar on it, or by a screen reader's Toggle on it.
void eachInput()
{
    // The column name and type must match the QFETCH(Input, input) in the tests that share these
    // rows.
    QTest::addColumn<Input>("input");
    QTest::newRow("mouse") << Input::Mouse;
    QTest::newRow("keyboard") << Input::Keyboard;
    QTest::newRow("screen reader") << Input::ScreenReader;
}

} // namespace

// Qt Test calls each private slot as a test, and a slot ending in _data first supplies the rows
// for the test of the same name. Each test builds its own picker or selector, so no selection
// carries over to the next.
class TestPlayerPickers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useAppearance(AppAppearance::Light); }

    void slotsFillInTapOrder_data() { eachInput(); }

    void slotsFillInTapOrder()
    {
        QFETCH(Input, input);
        Picker picker({p(), q(), r(), dora()});
        QCOMPARE(
            names(picker.view.list().visiblePlayers()),
            (QStringList {u"Ana Rivas"_s, u"Beatriz Pons"_s, u"Carmen Quiles"_s, u"Dora Sanz"_s}));
        // Slots follow the taps, not the list: R stands first by name but is tapped last and so
        // lands in slot C.
        picker.tap(p(), input);
        picker.tap(q(), input);
        QVERIFY(!picker.rowEnabled(p())); // a chosen row cannot be tapped again
        // Tapping a chosen player again neither adds a duplicate nor takes the player out.
        picker.tap(p(), input);
        QCOMPARE(picker.view.selection().players(), (QList<PlayerProfile> {p(), q()}));
        picker.tap(r(), input);
        QCOMPARE(picker.view.selection().players(), (QList<PlayerProfile> {p(), q(), r()}));

        // Three chosen: every other row is off.
        QVERIFY(!picker.rowEnabled(dora()));
        picker.tap(dora(), input);
        QCOMPARE(picker.view.selection().players().size(), 3);

        // Removing A closes the gap: P, Q, R becomes Q, R, so Q moves up to A, R to B, and the
        // remove button of C is hidden.
        QVERIFY(press(&picker.view, u"Quitar de la alineación (A)"_s, u"A"_s));
        QCOMPARE(picker.view.selection().players(), (QList<PlayerProfile> {q(), r()}));
        QVERIFY(!findControl(&picker.view, u"Quitar de la alineación (C)"_s, u"C"_s)->isVisible());
        // With two chosen there is room again, so both the player refused before and the one just
        // removed can be tapped.
        QVERIFY(picker.rowEnabled(dora()));
        QVERIFY(picker.rowEnabled(p()));

        QVERIFY(press(&picker.view, u"Vaciar"_s));
        QVERIFY(picker.view.selection().isEmpty());
        QVERIFY(!findControl(&picker.view, u"Vaciar"_s)->isEnabled());
    }

    void confirmingTakesExactlyThree()
    {
        Picker picker({p(), q(), r()});
        picker.tap(q());
        picker.tap(r());
        auto *confirm = findControl(&picker.view, u"Confirmar alineación"_s);
        QVERIFY(!confirm->isEnabled());
        // Return in the search field takes the same path as the confirm button, so it must also do
        // nothing while only two are chosen.
        QTest::keyClick(picker.view.filterBar()->searchField(), Qt::Key_Return);
        QVERIFY(picker.confirmed.isEmpty());

        picker.tap(p());
        QVERIFY(confirm->isEnabled());
        QTest::keyClick(picker.view.filterBar()->searchField(), Qt::Key_Return);
        QCOMPARE(picker.confirmed.size(), 1);
        // The result keeps the tap order Q, R, P, which differs from both the stored order P, Q, R
        // and the list order R, P, Q.
        QCOMPARE(picker.confirmed.first(), (QList<PlayerProfile> {q(), r(), p()}));
        // Confirming leaves the selection and the window as they are, so a second confirmation is
        // reported again.
        QVERIFY(press(&picker.view, u"Confirmar alineación"_s));
        QCOMPARE(picker.confirmed.size(), 2);
        QVERIFY(picker.view.isVisible()); // the caller closes it
    }

    void lettersFollowTheSide_data()
    {
        QTest::addColumn<bool>("usesABC");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("letters");
        QTest::newRow("A, B, C") << true << u"Alineación A · B · C"_s
                                 << QStringList {u"A"_s, u"B"_s, u"C"_s};
        QTest::newRow("X, Y, Z") << false << u"Alineación X · Y · Z"_s
                                 << QStringList {u"X"_s, u"Y"_s, u"Z"_s};
    }

    void lettersFollowTheSide()
    {
        QFETCH(bool, usesABC);
        QFETCH(QString, title);
        QFETCH(QStringList, letters);
        Picker picker({p(), q(), r()}, usesABC);
        QCOMPARE(picker.view.windowTitle(), title);
        // Nobody is chosen here, yet all three remove buttons can be found: they exist from the
        // start and are merely hidden while their slot is empty.
        for (const QString &letter : letters)
            QVERIFY(
                findControl(&picker.view, u"Quitar de la alineación (%1)"_s.arg(letter), letter));
    }

    void emptyListsSayWhy()
    {
        Picker empty({});
        // The reason for the empty list is the description of the filter reset button. The button
        // exists but stays hidden, as there are no filters to clear when the database itself is
        // empty.
        QVERIFY(findControl(&empty.view, u"Quitar filtros"_s,
                            u"No hay jugadores en la base de datos"_s));
        QVERIFY(!findControl(&empty.view, u"Quitar filtros"_s,
                             u"No hay jugadores en la base de datos"_s)
                     ->isVisibleTo(&empty.view));

        Picker picker({p(), q(), r()});
        picker.tap(r());
        // No name contains "zzz", so the list gives way to the message and its reset button, and
        // pressing that brings all three players back.
        typeText(picker.view.filterBar()->searchField(), u"zzz"_s);
        QVERIFY(!picker.view.playerList()->isVisible());
        QVERIFY(
            press(&picker.view, u"Quitar filtros"_s, u"Ningún jugador coincide con los filtros"_s));
        QCOMPARE(picker.view.list().visibleCount(), 3);
        // The filter never touches the chosen players.
        QCOMPARE(picker.view.selection().players(), QList<PlayerProfile> {r()});
    }

    void cancellingAsksTheCaller()
    {
        Picker picker({p()});
        // The button and Escape both end in the cancel callback. The window does not close itself
        // after the first, which is why the second still arrives and the count is 2.
        QVERIFY(press(&picker.view, u"Cancelar"_s));
        QTest::keyClick(picker.view.filterBar()->searchField(), Qt::Key_Escape);
        QCOMPARE(picker.cancels, 2);
        QVERIFY(picker.confirmed.isEmpty());
    }

    void pairsComeBackInLineupOrder_data() { eachInput(); }

    void pairsComeBackInLineupOrder()
    {
        QFETCH(Input, input);
        // Names are trimmed for display, and an empty one is shown by its position counted from 1,
        // so the third home row reads "Jugador 3".
        Selector selector({u"Ana"_s, u" Bea "_s, QString()}, {u"Xe"_s, u"Ye"_s, u"Zoe"_s});
        QCOMPARE(selector.rows(home).at(1)->text(), u"Bea"_s);
        QCOMPARE(selector.rows(home).at(2)->text(), u"Jugador 3"_s);
        auto *cont = findControl(&selector.view, u"Continuar"_s);
        // The home side is tapped bottom row first, then the top one, to tell lineup order from
        // tap order in the result.
        selector.tap(home, 2, input);
        selector.tap(home, 0, input);
        selector.tap(home, 1, input); // a third choice is ignored
        QVERIFY(!selector.rows(home).at(1)->isChecked());
        QVERIFY(selector.rows(home).at(0)->isChecked());
        selector.tap(visitor, 1, input);
        // Home has its two, but the visitors have one. Both sides need a full pair before the
        // button turns on.
        QVERIFY(!cont->isEnabled());
        selector.tap(visitor, 0, input);
        QVERIFY(cont->isEnabled());
        QVERIFY(press(&selector.view, u"Continuar"_s));
        QCOMPARE(selector.confirmed.size(), 1);
        // Rows 2 and 0 come back as 0 and 2. The unnamed player is returned as the empty string,
        // not as the "Jugador 3" shown on the row.
        QCOMPARE(selector.confirmed.first().first, (QStringList {u"Ana"_s, QString()}));
        QCOMPARE(selector.confirmed.first().second, (QStringList {u"Xe"_s, u"Ye"_s}));

        selector.tap(visitor, 0, input); // freeing a row turns "Continuar" off again
        QVERIFY(!cont->isEnabled());
        QVERIFY(!selector.rows(visitor).at(0)->isChecked());
        QTest::keyClick(&selector.view, Qt::Key_Escape);
        QCOMPARE(selector.cancels, 1);
    }

    void aShortSideNeverContinues()
    {
        Selector selector({u"Ana"_s}, {u"Xe"_s, u"Ye"_s});
        // One home row against two visitor rows: a complete pair on one side does not make up for
        // the other.
        selector.tap(home, 0);
        selector.tap(visitor, 0);
        selector.tap(visitor, 1);
        QVERIFY(!findControl(&selector.view, u"Continuar"_s)->isEnabled());
    }

    void everyControlIsNamed()
    {
        Picker picker({p(), q(), r()});
        VELMORA_VERIFY_CONTROLS_NAMED(&picker.view);
        Selector selector({u"Ana"_s, u"Bea"_s, u"Carla"_s}, {u"Xe"_s, u"Ye"_s, u"Zoe"_s});
        VELMORA_VERIFY_CONTROLS_NAMED(&selector.view);
    }

    void screenshots()
    {
        QList<PlayerProfile> players {p(), q(), r(), dora()};
        // A long name and a long club, so the images show how a row copes with text that may not
        // fit.
        players.append(makePlayer(u"Esperanza Fernández de Villalobos"_s, u"E. Fernández"_s,
                                  Gender::Female, PlayerCategory::Veterano40, PlayerStatus::Sum,
                                  u"Club Tenis de Mesa Ciudad de Alcalá"_s, u"1234567"_s));
        Picker picker(players);
        picker.tap(p());
        picker.tap(q());
        picker.tap(r());
        // The namespace is needed: inside the class, the plain name finds this test slot and hides
        // the helper.
        const QList<QImage> images = playertest::screenshots(picker.view, u"lineup-picker"_s);
        // The first slot's badge is filled with the accent colour.
        const QColor accent = picker.view.palette().color(QPalette::Highlight);
        const QWidget *slotA
            = findControl(&picker.view, u"Quitar de la alineación (A)"_s, u"A"_s)->parentWidget();
        // The point lies 24 from the slot's left edge and 10 above its middle; in a slot 60 high
        // that is (24, 20). mapTo() turns it into view coordinates, which match image pixels when
        // the image has one pixel per unit.
        const QPoint badge = slotA->mapTo(&picker.view, QPoint(24, slotA->height() / 2 - 10));
        QCOMPARE(images.first().pixelColor(badge).name(), accent.name());

        Selector selector({u"Ana García"_s, u"Beatriz Pons"_s, u"Carmen Quiles"_s},
                          {u"Xenia Ruiz"_s, QString(), u"Zoe Martín"_s});
        selector.tap(home, 0);
        selector.tap(home, 2);
        selector.tap(visitor, 1);
        playertest::screenshots(selector.view, u"doubles-selector"_s);
    }

    // The main window presents the windows through its sheet host, over the real match flow.
    void theFlowOpensAndClosesThePlayerWindow()
    {
        // Declared before the fixture that works in it, so the folder is removed only after the
        // fixture is gone.
        QTemporaryDir settings;
        flowtest::Fixture fixture(settings.path());
        PanelFlow &flow = fixture.f();
        QWidget mainWindow;
        mainWindow.resize(1200, 800);
        mainWindow.show();
        SheetHost host(&mainWindow);
        // The host reads the flag through the getter, listens to its change signal and has the
        // setter to clear it. The close callback given to the window merely clears the same flag,
        // and the host then takes the window away.
        host.addSheet(u"playerManager"_s, &flow, &PanelFlow::showPlayerManager,
                      &PanelFlow::showPlayerManagerChanged, &PanelFlow::setShowPlayerManager,
                      [&flow](QWidget *window) {
                          return new PlayerManagerView(
                              flow.playerStore(), [&flow] { flow.setShowPlayerManager(false); }, {},
                              window);
                      });
        // The posted command is handled before post() returns, so the flag and the sheet can be
        // checked at once.
        CommandCenter::defaultCenter().post(u"VLM.command.openPlayers"_s);
        QVERIFY(flow.showPlayerManager());
        auto *window = qobject_cast<PlayerManagerView *>(host.currentSheet());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The spy has to be in place before the press, or it would miss the signal. One press must
        // close the sheet exactly once.
        QSignalSpy closed(&host, &SheetHost::sheetClosed);
        QVERIFY(press(window, u"Cerrar ventana"_s));
        QVERIFY(!flow.showPlayerManager());
        QCOMPARE(closed.size(), 1);
        QVERIFY(!host.currentSheet());
    }

    void theDoublesDeciderOpensTheSelector()
    {
        QTemporaryDir settings;
        flowtest::Fixture fixture(settings.path());
        PanelFlow &flow = fixture.f();
        ScoreboardModel &model = fixture.m();
        fixture.fillEncounter();
        QWidget mainWindow;
        mainWindow.resize(1200, 800);
        mainWindow.show();
        SheetHost host(&mainWindow);
        host.addSheet(
            u"doublesPairSelector"_s, &model, &ScoreboardModel::showDoublesPairSelector,
            &ScoreboardModel::showDoublesPairSelectorChanged,
            [&flow] { flow.cancelDoublesPairs(); },
            [&flow](QWidget *window) {
                return new DoublesPairSelectorView(
                    flow.leftPlayerNames(), flow.rightPlayerNames(),
                    [&flow] { flow.cancelDoublesPairs(); },
                    [&flow](const QStringList &left, const QStringList &right) {
                        flow.confirmDoublesPairs(left, right);
                    },
                    window);
            });
        // The 3–3 question is open, as the flow raises it when the sixth match ends level.
        model.setShowDoublesDeciderPopup(true);
        flow.playDoublesDecider();
        auto *selector = qobject_cast<DoublesPairSelectorView *>(host.currentSheet());
        QVERIFY(selector);
        // Carla is tapped before Ana, but the model must end up with Ana first, as the selector
        // returns lineup order.
        QVERIFY(press(selector, u"Carla"_s));
        QVERIFY(press(selector, u"Ana"_s));
        QVERIFY(press(selector, u"Yoli"_s));
        QVERIFY(press(selector, u"Zoe"_s));
        QVERIFY(press(selector, u"Continuar"_s));
        // Confirming passes both pairs to the flow, which clears the flag. The host drops the
        // sheet, the match becomes a doubles match with these four names, and the flow moves on to
        // the first service question.
        QVERIFY(!model.showDoublesPairSelector());
        QVERIFY(!host.currentSheet());
        QVERIFY(model.isDoublesMatch());
        QCOMPARE(model.doublesNameLeft1(), u"Ana"_s);
        QCOMPARE(model.doublesNameLeft2(), u"Carla"_s);
        QCOMPARE(model.doublesNameRight1(), u"Yoli"_s);
        QCOMPARE(model.doublesNameRight2(), u"Zoe"_s);
        QVERIFY(flow.showFirstServicePopup());
    }
};

// Supplies the program's entry point. The moc include after it is needed because a Q_OBJECT class
// is defined in a source file, not in a header.
VELMORA_TEST_MAIN(TestPlayerPickers)
#include "tst_playerpickers.moc"
