/*
 * Drives the home screen through its visible controls and checks what reaches the callbacks, what
 * is stored and what is drawn. Each test builds its own Home, finds controls by their Spanish
 * names, operates them, then compares the recorded calls, the set-up sheet's state or grabbed
 * pixels. Stored choices, the help switch and the appearance are shared by the whole process, so
 * init and cleanup put them back between tests. A test that needs another stored choice writes it
 * before it builds its Home. Closing the set-up sheet has two stages: the view's flag drops at
 * once, while the sheet object goes a little later and is waited for.
 */
#include "app/AppAppearance.h"
#include "app/HelpTip.h"
#include "app/KeyCap.h"
#include "app/UserDefaults.h"
#include "home/MainDashboardView.h"
#include "home/QuickMatchSettings.h"
#include "home/QuickMatchSetupView.h"
#include "home/SegmentedPicker.h"
#include "home/StartCard.h"
#include "home/ToolTile.h"

#include "IsolatedHome.h"
#include "ShownHelp.h"
#include "WidgetTesting.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPaintEvent>
#include <QPainterPath>
#include <QScreen>
#include <QStackedWidget>
#include <QVariantAnimation>
#include <QtTest>

#include <memory>
#include <optional>
#include <tuple>

using hometest::shownHelp;
using velmora::test::findControl;
using velmora::test::finishAnimations;
using velmora::test::Input;
using velmora::test::operate;
using velmora::test::press;
using velmora::test::saveArtifact;

namespace {

using QuickStart = std::tuple<bool, int64_t, int64_t>;

// The home screen in a window of its own, with every callback recorded.
struct Home
{
    // Names in the order the callbacks fired. Tests compare the whole list, so a second call or an
    // unexpected one fails as surely as a missing one.
    QStringList calls;
    // Empty until a quick match is asked for, so comparing it with an empty optional proves that
    // nothing was started.
    std::optional<QuickStart> quickStart;
    // Whether the set-up sheet was still on screen when the quick match was asked for.
    std::optional<bool> sheetShownAtStart;
    // Owns both pages below as their parent widget, which is why the two raw pointers are not
    // deleted anywhere.
    QStackedWidget window;
    MainDashboardView *view;
    QWidget *panel;

    // The callbacks capture this, so a Home has to stay at one address for as long as its view can
    // call back; the tests keep it as a local variable.
    Home()
    {
        // Makes a callback that only logs its name. The name is captured as a bare pointer, which
        // holds because every caller passes a string literal.
        const auto record = [this](const char *name) {
            return [this, name] { calls.append(QString::fromLatin1(name)); };
        };
        MainDashboardView::Callbacks callbacks;
        callbacks.onOpenScoreboard = record("scoreboard");
        callbacks.onOpenControlPanel = record("controlPanel");
        callbacks.onOpenPlayerManager = record("players");
        // The view member is still unset when this lambda is made. It is read through this only
        // when the callback runs, after the constructor has assigned it.
        callbacks.onStartQuickMatch = [this](const QuickMatchConfiguration &configuration) {
            calls.append(QStringLiteral("quickMatch"));
            // Copies the three values out as a tuple, which gives the tests a ready equality:
            // doubles, 21 points and best of 1 compare equal to QuickStart(true, 21, 1).
            quickStart = QuickStart {configuration.isDoubles, configuration.pointsToWin,
                                     configuration.bestOfSets};
            const QWidget *sheet = view->quickMatchSetupSheet();
            // A sheet that is gone and one that is merely hidden both give false; the optional
            // stays empty only if the callback did not run.
            sheetShownAtStart = sheet && sheet->isVisible();
        };
        callbacks.onStartTeamMatch = record("teamMatch");
        callbacks.onRecoverSession = record("resume");
        callbacks.onOpenLogoManager = record("shields");
        callbacks.onOpenConnections = record("connections");
        callbacks.onOpenOverlaySettings = record("design");
        view = new MainDashboardView(callbacks, &window);
        panel = new QWidget(&window);
        // The first page added to an empty stack becomes the current one, so the home screen is in
        // front and the panel stays hidden until a test switches to it.
        window.addWidget(view);
        window.addWidget(panel);
        window.resize(920, 640);
        window.show();
        // Focus and window shortcuts depend on the active window. Activation may come later on
        // some platforms, so tests that rely on it also wait for it.
        QApplication::setActiveWindow(&window);
    }

    // Null when no sheet exists. Ask again after each opening instead of keeping the pointer,
    // since a closed sheet is destroyed.
    QuickMatchSetupView *sheet() const
    {
        return qobject_cast<QuickMatchSetupView *>(view->quickMatchSetupSheet());
    }
};

// Gives the chosen value of each row in the order type, points, sets, with "-" for a row where
// nothing is chosen. The type row counts Individual as 0 and Dobles as 1, so the usual format
// reads {"0", "11", "5"}.
QStringList checkedSegments(const QuickMatchSetupView *sheet)
{
    QStringList checked;
    for (const SegmentedPicker *picker :
         {sheet->typePicker(), sheet->pointsPicker(), sheet->setsPicker()}) {
        const std::optional<int64_t> value = picker->selectedValue();
        checked.append(value ? QString::number(*value) : QStringLiteral("-"));
    }
    return checked;
}

// Whether the picker's pill stands, fully drawn, on its selected segment.
bool pillRestsOnSelection(const SegmentedPicker *picker)
{
    // Looks for the checked button and judges the pill against that one alone.
    for (qsizetype i = 0; i < picker->segments().size(); ++i) {
        const QAbstractButton *segment = picker->segmentButton(i);
        if (segment->isChecked()) {
            // The pill's outline runs half a pixel inside its segment: a segment at (2, 2) sized
            // 80 by 28 needs a pill at (2.5, 2.5) sized 79 by 27. The comparison leaves no room
            // for a slide that is still under way.
            return picker->selectionOpacity() == 1.0
                && picker->selectionRect()
                == QRectF(segment->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
        }
    }
    // With no segment checked there is nothing to rest on. theDefaultsSlideIntoPlace relies on
    // this false when a stored value matches no segment.
    return false;
}

// Reads the choices through a second store opened on the same file, so the result shows what was
// really written and not what the running store holds in memory. The caller keeps that store in
// fresh, because the returned settings are built on it and must not outlive it.
QuickMatchSettings storedChoices(std::unique_ptr<UserDefaults> &fresh)
{
    fresh = std::make_unique<UserDefaults>(UserDefaults::standardFilePath());
    return QuickMatchSettings(*fresh);
}

} // namespace

// Lets these two types travel in a QVariant, which is how test data columns carry their values.
Q_DECLARE_METATYPE(QKeyCombination)
Q_DECLARE_METATYPE(AppAppearance)

class TestHomeScreen final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before every data row as well as every plain test. Removing the three keys
    // brings back Individual, 11 points and best of 5, and switching help on undoes what
    // helpTipsFollowTheSwitch leaves behind.
    void init()
    {
        UserDefaults::standard().remove(QuickMatchSettings::isDoublesKey);
        UserDefaults::standard().remove(QuickMatchSettings::pointsToWinKey);
        UserDefaults::standard().remove(QuickMatchSettings::bestOfSetsKey);
        HelpTip::setShown(true);
    }

    // Runs after a failed test too, so a dark or light appearance forced by one test does not
    // carry over into the next.
    void cleanup() { applyAppearance(AppAppearance::System); }

    // Follows one quick match from the card to the start: the usual format first, then a change in
    // every row, what was stored, and finally the order in which the sheet closes and the callback
    // runs.
    void quickMatchFromTheCard()
    {
        Home home;
        QVERIFY(press(home.view, QStringLiteral("Partido rápido")));
        QVERIFY(home.view->showQuickMatchSetup());
        QuickMatchSetupView *sheet = home.sheet();
        QVERIFY(sheet);
        QVERIFY(sheet->isVisible());
        QCOMPARE(sheet->windowModality(), Qt::WindowModal);
        QCOMPARE(sheet->summaryText(), QStringLiteral("Individual · 11 puntos · al mejor de 5"));
        // Individual, 11 points and best of 5, the same format as the summary text but read from
        // the pickers, so the two cannot drift apart unnoticed.
        QCOMPARE(checkedSegments(sheet), QStringList({"0", "11", "5"}));
        // The control exists but is hidden while the format is the usual one; it appears below
        // once a choice differs.
        QVERIFY(!findControl(sheet, QStringLiteral("Lo de siempre"))->isVisible());
        VELMORA_VERIFY_CONTROLS_NAMED(sheet);
        QVERIFY(!saveArtifact(sheet->grab().toImage(), QStringLiteral("setup-default")).isEmpty());

        QVERIFY(press(sheet, QStringLiteral("Dobles")));
        QVERIFY(press(sheet, QStringLiteral("21")));
        QVERIFY(press(sheet, QStringLiteral("1 set")));
        QCOMPARE(sheet->summaryText(), QStringLiteral("Dobles · 21 puntos · al mejor de 1"));
        QCOMPARE(checkedSegments(sheet), QStringList({"1", "21", "1"}));
        QVERIFY(findControl(sheet, QStringLiteral("Lo de siempre"))->isVisible());
        // Nothing has been started yet: choices are stored as they are made, not when the match
        // begins.
        std::unique_ptr<UserDefaults> fresh;
        QCOMPARE(storedChoices(fresh).summary(),
                 QStringLiteral("Dobles · 21 puntos · al mejor de 1"));
        QVERIFY(!saveArtifact(sheet->grab().toImage(), QStringLiteral("setup-changed")).isEmpty());
        // The appearance changes while the sheet is open, and the events are processed so that its
        // widgets have taken the new colours before the picture is made.
        applyAppearance(AppAppearance::Dark);
        QCoreApplication::processEvents();
        QVERIFY(
            !saveArtifact(sheet->grab().toImage(), QStringLiteral("setup-changed-dark")).isEmpty());

        QVERIFY(press(sheet, QStringLiteral("Empezar")));
        QCOMPARE(home.calls, QStringList({"quickMatch"}));
        QCOMPARE(home.quickStart, QuickStart(true, 21, 1));
        // The sheet has to be off the screen before the callback runs, so whatever the callback
        // opens does not come up behind a modal sheet.
        QCOMPARE(home.sheetShownAtStart, false);
        QVERIFY(!home.view->showQuickMatchSetup());
        // The flag checked above is already false at this point, but the sheet object goes later,
        // through the event loop, hence the retry.
        QTRY_VERIFY(!home.view->quickMatchSetupSheet());
    }

    void eachSegmentFollowsEveryInput_data()
    {
        // The same steps run once for each way of operating a control, so a segment that answers
        // only to the mouse fails by name.
        QTest::addColumn<Input>("input");
        QTest::newRow("mouse") << Input::Mouse;
        QTest::newRow("keyboard") << Input::Keyboard;
        QTest::newRow("screen reader") << Input::ScreenReader;
    }

    // A click, the space bar or a screen reader's Toggle on a segment chooses it; on the chosen
    // segment it changes nothing, as one value is always chosen.
    void eachSegmentFollowsEveryInput()
    {
        QFETCH(Input, input);
        Home home;
        QVERIFY(press(home.view, QStringLiteral("Partido rápido")));
        QuickMatchSetupView *sheet = home.sheet();
        QVERIFY(sheet);
        // One segment from each row, each different from the default, so a row that ignored the
        // input would show in the summary.
        for (const char *segment : {"Dobles", "21", "1 set"})
            QVERIFY(operate(sheet, QString::fromUtf8(segment), input));
        QCOMPARE(sheet->summaryText(), QStringLiteral("Dobles · 21 puntos · al mejor de 1"));
        QCOMPARE(checkedSegments(sheet), QStringList({"1", "21", "1"}));
        std::unique_ptr<UserDefaults> fresh;
        QCOMPARE(storedChoices(fresh).summary(),
                 QStringLiteral("Dobles · 21 puntos · al mejor de 1"));

        // Operates the option that is already chosen. A plain toggle would clear it here and leave
        // "-" in the points row.
        QVERIFY(operate(sheet, QStringLiteral("21"), input));
        QCOMPARE(checkedSegments(sheet), QStringList({"1", "21", "1"}));
        QCOMPARE(sheet->summaryText(), QStringLiteral("Dobles · 21 puntos · al mejor de 1"));
        // The pill may still be sliding, and only its final place is of interest, so the
        // animations are run to their end first.
        finishAnimations(sheet);
        QVERIFY(pillRestsOnSelection(sheet->pointsPicker()));
    }

    // Shows that "Lo de siempre" restores and stores the usual format, that the control then hides
    // itself, and that cancelling closes the sheet without any callback.
    void defaultsAndCancel()
    {
        Home home;
        QVERIFY(press(home.view, QStringLiteral("Partido rápido")));
        QuickMatchSetupView *sheet = home.sheet();
        QVERIFY(press(sheet, QStringLiteral("3 sets")));
        QCOMPARE(sheet->summaryText(), QStringLiteral("Individual · 11 puntos · al mejor de 3"));
        QVERIFY(press(sheet, QStringLiteral("Lo de siempre")));
        QCOMPARE(checkedSegments(sheet), QStringList({"0", "11", "5"}));
        QVERIFY(!findControl(sheet, QStringLiteral("Lo de siempre"))->isVisible());
        QVERIFY(press(sheet, QStringLiteral("Cancelar")));
        QVERIFY(!home.view->showQuickMatchSetup());
        QVERIFY(home.calls.isEmpty());
        std::unique_ptr<UserDefaults> fresh;
        // Best of 3 was stored a moment ago, so a default here means that "Lo de siempre" wrote
        // its values to the file as well as to the pickers.
        QVERIFY(storedChoices(fresh).isDefaultConfiguration());

        // A choice made and then cancelled stays stored for the next time.
        QVERIFY(press(home.view, QStringLiteral("Partido rápido")));
        // The sheet is fetched afresh for every press, as the pointer taken above belongs to the
        // sheet that was cancelled.
        QVERIFY(press(home.sheet(), QStringLiteral("15")));
        QVERIFY(press(home.sheet(), QStringLiteral("Cancelar")));
        QVERIFY(press(home.view, QStringLiteral("Partido rápido")));
        QCOMPARE(home.sheet()->summaryText(),
                 QStringLiteral("Individual · 15 puntos · al mejor de 5"));
    }

    // "Lo de siempre" slides (or fades in) each picker's selection to the default; whatever
    // happens on the way, every pill comes to rest on its selected segment.
    void theDefaultsSlideIntoPlace_data()
    {
        QTest::addColumn<int>("storedPoints");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("midway");
        QTest::addColumn<QStringList>("checked");
        // Two pills have to travel: type from 1 back to 0 and points from 21 to 11. Sets already
        // stands on 5.
        QTest::newRow("from other choices")
            << 21 << QStringLiteral("Dobles") << QString() << QStringList({"0", "11", "5"});
        // No segment offers 9, so the points pill has no place to slide from and has to fade in on
        // 11, while the sets pill slides from 1 to 5.
        QTest::newRow("a stored 9 fades in on 11")
            << 9 << QStringLiteral("1 set") << QString() << QStringList({"0", "11", "5"});
        // Pressing 15 during the slide towards 11 has to win: the row ends as {"0", "15", "5"},
        // with type still completing its way to the default.
        QTest::newRow("a choice half-way ends on it")
            << 21 << QStringLiteral("Dobles") << QStringLiteral("15")
            << QStringList({"0", "15", "5"});
    }

    void theDefaultsSlideIntoPlace()
    {
        QFETCH(int, storedPoints);
        QFETCH(QString, before);
        QFETCH(QString, midway);
        QFETCH(QStringList, checked);
        // Written before Home is built, so the sheet opens with this number already in place.
        UserDefaults::standard().setValue(QuickMatchSettings::pointsToWinKey, storedPoints);
        Home home;
        QVERIFY(press(home.view, QStringLiteral("Partido rápido")));
        QuickMatchSetupView *sheet = home.sheet();
        // The pill is compared with the geometry of its segment, so the sheet has to be laid out
        // and on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        QVERIFY(press(sheet, before));
        const QList<SegmentedPicker *> pickers {sheet->typePicker(), sheet->pointsPicker(),
                                                sheet->setsPicker()};
        // The pills have to be in place here without finishAnimations. With a stored 9 the points
        // row has no value and no resting pill, so both sides of the comparison are false.
        for (const SegmentedPicker *picker : pickers)
            QCOMPARE(pillRestsOnSelection(picker), picker->selectedValue().has_value());

        QVERIFY(press(sheet, QStringLiteral("Lo de siempre")));
        // The choice is made at once; only its drawing moves.
        QCOMPARE(checkedSegments(sheet), QStringList({"0", "11", "5"}));
        // In every data row the points value has just changed, from 21 or from no selection to 11,
        // so this is the one picker sure to be in motion.
        QVERIFY(!pillRestsOnSelection(sheet->pointsPicker()));
        if (!midway.isEmpty()) {
            // Moves only the running slides to their half-way time, which makes the interruption
            // happen at a known moment instead of depending on the speed of the machine.
            for (QVariantAnimation *slide : sheet->findChildren<QVariantAnimation *>()) {
                if (slide->state() == QAbstractAnimation::Running)
                    slide->setCurrentTime(SegmentedPicker::slideMilliseconds / 2);
            }
            QVERIFY(press(sheet, midway));
        }
        finishAnimations(sheet);
        // Checked again after the animations: their end must not change the choice, and the midway
        // row must have kept its 15.
        QCOMPARE(checkedSegments(sheet), checked);
        for (const SegmentedPicker *picker : pickers)
            QVERIFY(pillRestsOnSelection(picker));
    }

    void sheetKeys_data()
    {
        QTest::addColumn<QString>("segment");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<std::optional<QuickStart>>("started");
        // An empty segment means that nothing is pressed before the key, so this row starts
        // Individual, 11 points, best of 5.
        QTest::newRow("Return starts the default format")
            << QString() << int(Qt::Key_Return) << QStringList({"quickMatch"})
            << std::optional<QuickStart>(QuickStart(false, 11, 5));
        // Choosing 7 sets first shows that the key starts the format on screen and not the
        // default: (false, 11, 7).
        QTest::newRow("Enter on the keypad starts too")
            << QStringLiteral("7 sets") << int(Qt::Key_Enter) << QStringList({"quickMatch"})
            << std::optional<QuickStart>(QuickStart(false, 11, 7));
        // A choice has been made, yet the list of calls and the started format both stay empty.
        QTest::newRow("Escape cancels") << QStringLiteral("Dobles") << int(Qt::Key_Escape)
                                        << QStringList() << std::optional<QuickStart>();
    }

    void sheetKeys()
    {
        QFETCH(QString, segment);
        QFETCH(int, key);
        QFETCH(QStringList, calls);
        QFETCH(std::optional<QuickStart>, started);
        Home home;
        QVERIFY(press(home.view, QStringLiteral("Partido rápido")));
        QuickMatchSetupView *sheet = home.sheet();
        if (!segment.isEmpty())
            QVERIFY(press(sheet, segment));
        // The key goes to the sheet itself and not to a child, so this covers the sheet's own
        // handling; returnOnTheFocusedControlOfTheSheet covers the focused controls.
        QTest::keyClick(sheet, Qt::Key(key));
        QCOMPARE(home.calls, calls);
        QCOMPARE(home.quickStart, started);
        QVERIFY(!home.view->showQuickMatchSetup());
        QTRY_VERIFY(!home.view->quickMatchSetupSheet());
    }

    // Return on the control of the set-up sheet that has the focus: on the choice the sheet opens
    // on, or on any chosen option, it starts, as "Empezar" does; on another option it chooses that
    // one and starts nothing, as the space bar does; "Lo de siempre" only brings the usual format
    // back.
    void returnOnTheFocusedControlOfTheSheet_data()
    {
        QTest::addColumn<int>("storedBestOf");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<std::optional<QuickStart>>("started");
        QTest::addColumn<QStringList>("checked");
        // An empty name leaves the focus where the sheet puts it. Rows that start a match leave
        // the last column empty, since the sheet is gone by then and its segments are not read.
        QTest::newRow("the choice it opens on")
            << 5 << QString() << std::optional<QuickStart>(QuickStart(false, 11, 5))
            << QStringList();
        // The stored best of 3 makes the result differ from the default, so (false, 11, 3) proves
        // that the current choices are what starts.
        QTest::newRow("a chosen option of another row")
            << 3 << QStringLiteral("11") << std::optional<QuickStart>(QuickStart(false, 11, 3))
            << QStringList();
        QTest::newRow("another option")
            << 5 << QStringLiteral("7 sets") << std::optional<QuickStart>()
            << QStringList({"0", "11", "7"});
        // With 3 sets stored the format is not the usual one, so the control is visible and can
        // take the focus; Return on it brings sets back to 5.
        QTest::newRow("Lo de siempre")
            << 3 << QStringLiteral("Lo de siempre") << std::optional<QuickStart>()
            << QStringList({"0", "11", "5"});
    }

    void returnOnTheFocusedControlOfTheSheet()
    {
        QFETCH(int, storedBestOf);
        QFETCH(QString, focused);
        QFETCH(std::optional<QuickStart>, started);
        QFETCH(QStringList, checked);
        UserDefaults::standard().setValue(QuickMatchSettings::bestOfSetsKey, storedBestOf);
        Home home;
        QVERIFY(QTest::qWaitForWindowActive(&home.window));
        QVERIFY(press(home.view, QStringLiteral("Partido rápido")));
        QuickMatchSetupView *sheet = home.sheet();
        QVERIFY(sheet);
        // The focus widget belongs to the active window. Until the sheet is active, the focus read
        // below could still be on the home screen.
        QTRY_COMPARE(QApplication::activeWindow(), sheet);
        if (!focused.isEmpty()) {
            QWidget *control = findControl(sheet, focused);
            QVERIFY(control);
            control->setFocus(Qt::TabFocusReason);
        }
        // Confirms that the key about to be sent lands inside the sheet; a focus left elsewhere
        // would test the wrong widget.
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus && sheet->isAncestorOf(focus));

        QTest::keyClick(focus, Qt::Key_Return);
        QCOMPARE(home.quickStart, started);
        // After a start the sheet is about to be destroyed, so its pickers are read only in the
        // rows that start nothing.
        if (started)
            QTRY_VERIFY(!home.view->quickMatchSetupSheet());
        else
            QCOMPARE(checkedSegments(sheet), checked);
    }

    // Return and Enter on a card or tile reached with Tab act as a click, as the space bar does.
    void keysOnAFocusedCardOrTile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("call");
        const QList<std::pair<const char *, const char *>> controls {
            {"Encuentro completo", "teamMatch"},
            {"Seguir donde lo dejé", "resume"},
            {"Jugadores", "players"},
        };
        const QList<std::pair<const char *, int>> keys {
            {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}, {"Space", Qt::Key_Space}};
        // Three controls by three keys give nine rows, named like "Jugadores, Enter", so a failure
        // tells both the control and the key.
        for (const auto &[name, call] : controls) {
            for (const auto &[keyName, key] : keys)
                QTest::addRow("%s, %s", name, keyName)
                    << QString::fromUtf8(name) << key << QString::fromUtf8(call);
        }
    }

    void keysOnAFocusedCardOrTile()
    {
        QFETCH(QString, name);
        QFETCH(int, key);
        QFETCH(QString, call);
        Home home;
        QVERIFY(QTest::qWaitForWindowActive(&home.window));
        auto *control = findControl<QAbstractButton>(home.view, name);
        QVERIFY(control);
        control->setFocus(Qt::TabFocusReason);
        QVERIFY(control->hasFocus());
        // The Enter key on the keypad arrives with the keypad modifier, unlike Return, and a
        // handler that accepts only unmodified keys would miss it.
        QTest::keyClick(control, Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // Exactly one call: a key handled both by the button and by a handler of its own would
        // show up twice.
        QCOMPARE(home.calls, QStringList({call}));
    }

    // The set-up sheet opens with its focus shown on its first choice; Tab takes the focus to
    // every control in the order they read, "Empezar" last, each with a ring that reads from a
    // distance, in both appearances.
    void theSetUpSheetShowsItsFocus_data()
    {
        QTest::addColumn<AppAppearance>("appearance");
        QTest::newRow("light") << AppAppearance::Light;
        QTest::newRow("dark") << AppAppearance::Dark;
    }

    void theSetUpSheetShowsItsFocus()
    {
        QFETCH(AppAppearance, appearance);
        applyAppearance(appearance);
        // With best of 3 stored, "Lo de siempre" is visible and takes its place in the Tab order;
        // with the usual format it would be missing from the list below.
        UserDefaults::standard().setValue(QuickMatchSettings::bestOfSetsKey, 3);
        Home home;
        QVERIFY(QTest::qWaitForWindowActive(&home.window));
        QVERIFY(press(home.view, QStringLiteral("Partido rápido")));
        QuickMatchSetupView *sheet = home.sheet();
        QVERIFY(sheet);
        QTRY_COMPARE(QApplication::activeWindow(), sheet);
        // A ring counts as clear when the focus changes at least 100 pixels, as measured by
        // focusIndicatorPixels.
        const auto clearRing
            = [](QWidget *control) { return velmora::test::focusIndicatorPixels(control) >= 100; };
        QWidget *opening = QApplication::focusWidget();
        QVERIFY(opening && sheet->isAncestorOf(opening));
        QCOMPARE(velmora::test::accessibleNameOf(opening), QStringLiteral("Individual"));
        QVERIFY(clearRing(opening));
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        QVERIFY(!saveArtifact(sheet->grab().toImage(), QStringLiteral("setup-focus-opening-") + tag)
                     .isEmpty());

        QStringList visited;
        // Twelve stops are expected. The limit of 20 ends the walk if "Empezar" is not reached,
        // and the comparison afterwards then shows where the focus went.
        while (visited.size() < 20) {
            // The key goes to whichever control has the focus now, so each round continues from
            // the stop before. The opening control, "Individual", is therefore not in the list.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus && sheet->isAncestorOf(focus));
            const QString name = velmora::test::accessibleNameOf(focus);
            QVERIFY2(clearRing(focus), qPrintable(name));
            visited.append(name);
            if (name == QLatin1String("Empezar"))
                break;
        }
        QCOMPARE(visited,
                 QStringList({"Dobles", "7", "11", "15", "21", "1 set", "3 sets", "5 sets",
                              "7 sets", "Lo de siempre", "Cancelar", "Empezar"}));
        QVERIFY(!saveArtifact(sheet->grab().toImage(), QStringLiteral("setup-focus-start-") + tag)
                     .isEmpty());
        // Return starts, with the focus where it is.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Still Individual, 11 and 3: walking over the options with Tab has chosen none of them.
        QCOMPARE(home.quickStart, QuickStart(false, 11, 3));
    }

    // The points row offers 7, 11, 15 and 21, so a stored 9 checks no segment and reads "-". The
    // number still appears in the summary, counts as different from the usual format and reaches
    // the callback unchanged.
    void aStoredNumberOutsideTheOfferIsHandedOn()
    {
        UserDefaults::standard().setValue(QuickMatchSettings::pointsToWinKey, 9);
        Home home;
        QVERIFY(press(home.view, QStringLiteral("Partido rápido")));
        QuickMatchSetupView *sheet = home.sheet();
        QCOMPARE(checkedSegments(sheet), QStringList({"0", "-", "5"}));
        QCOMPARE(sheet->summaryText(), QStringLiteral("Individual · 9 puntos · al mejor de 5"));
        QVERIFY(findControl(sheet, QStringLiteral("Lo de siempre"))->isVisible());
        QVERIFY(press(sheet, QStringLiteral("Empezar")));
        QCOMPARE(home.quickStart, QuickStart(false, 9, 5));
    }

    void cardShortcutsActOnlyOnTheHomeScreen_data()
    {
        QTest::addColumn<QKeyCombination>("keys");
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("opensSetup");
        // Ctrl+N opens the sheet and runs no callback by itself, so its call is empty and only the
        // last column is true.
        QTest::newRow("Ctrl+N") << QKeyCombination(Qt::ControlModifier, Qt::Key_N) << QString()
                                << true;
        QTest::newRow("Ctrl+Shift+N")
            << QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_N)
            << QStringLiteral("teamMatch") << false;
        QTest::newRow("Ctrl+R") << QKeyCombination(Qt::ControlModifier, Qt::Key_R)
                                << QStringLiteral("resume") << false;
    }

    void cardShortcutsActOnlyOnTheHomeScreen()
    {
        QFETCH(QKeyCombination, keys);
        QFETCH(QString, call);
        QFETCH(bool, opensSetup);
        Home home;
        QVERIFY(QTest::qWaitForWindowActive(&home.window));

        // With the other page in front the view is hidden, and its shortcuts must do nothing
        // although they belong to the same window.
        home.window.setCurrentWidget(home.panel);
        QTest::keyClick(&home.window, keys.key(), keys.keyboardModifiers());
        QVERIFY(home.calls.isEmpty());
        QVERIFY(!home.view->showQuickMatchSetup());

        home.window.setCurrentWidget(home.view);
        // The same key in the same window now has to work, which shows that the silence above came
        // from the page and not from a key that was not delivered.
        QTest::keyClick(&home.window, keys.key(), keys.keyboardModifiers());
        QCOMPARE(home.calls, call.isEmpty() ? QStringList() : QStringList({call}));
        QCOMPARE(home.view->showQuickMatchSetup(), opensSetup);
    }

    // Hiding the home screen closes the sheet as a cancel would: no quick match is asked for, and
    // the sheet does not come back when the screen does.
    void theSetUpGoesWhenTheScreenGivesWay()
    {
        Home home;
        QVERIFY(press(home.view, QStringLiteral("Partido rápido")));
        QVERIFY(home.sheet());
        // A phone starts a match: the panel takes the window.
        home.window.setCurrentWidget(home.panel);
        // The flag has to drop in the same step as the page change; only the sheet object is given
        // time to go.
        QVERIFY(!home.view->showQuickMatchSetup());
        QTRY_VERIFY(!home.view->quickMatchSetupSheet());
        QVERIFY(home.calls.isEmpty());
        home.window.setCurrentWidget(home.view);
        QVERIFY(!home.view->showQuickMatchSetup());
    }

    void cardsAndTiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("call");
        QTest::newRow("team encounter")
            << QStringLiteral("Encuentro completo") << QStringList({"Ctrl", "⇧", "N"})
            << QStringLiteral("teamMatch");
        // Nothing is saved in this test, yet the card still has to pass the press on to its
        // callback.
        QTest::newRow("resume, with nothing saved")
            << QStringLiteral("Seguir donde lo dejé") << QStringList({"Ctrl", "R"})
            << QStringLiteral("resume");
        QTest::newRow("scoreboard")
            << QStringLiteral("Marcador en pantalla") << QStringList({"Ctrl", "⇧", "M"})
            << QStringLiteral("scoreboard");
        QTest::newRow("players") << QStringLiteral("Jugadores") << QStringList({"Ctrl", "J"})
                                 << QStringLiteral("players");
        // Has no shortcut, so no key caps are expected and the click on a cap is skipped for this
        // row.
        QTest::newRow("shields") << QStringLiteral("Escudos") << QStringList()
                                 << QStringLiteral("shields");
        QTest::newRow("connections") << QStringLiteral("Conexiones y OBS")
                                     << QStringList({"Ctrl", "K"}) << QStringLiteral("connections");
        QTest::newRow("design") << QStringLiteral("Diseño y colores") << QStringList({"Ctrl", ","})
                                << QStringLiteral("design");
    }

    void cardsAndTiles()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, keys);
        QFETCH(QString, call);
        Home home;
        auto *control = findControl<QAbstractButton>(home.view, name);
        QVERIFY(control);
        QStringList shownKeys;
        const QList<KeyCap *> caps = control->findChildren<KeyCap *>();
        // Collects the caps as the card or tile holds them, so the comparison covers their order
        // as well as their text.
        for (const KeyCap *cap : caps)
            shownKeys.append(cap->key());
        QCOMPARE(shownKeys, keys);
        QVERIFY(press(home.view, name));
        QCOMPARE(home.calls, QStringList({call}));
        // A click on a key cap is a click on its card or tile.
        if (!caps.isEmpty()) {
            // The click is addressed to the card or tile, so the centre of the cap is converted
            // into that widget's coordinates. It adds a second entry to the calls, hence the
            // doubled list below.
            KeyCap *cap = caps.last();
            QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier,
                              cap->mapTo(control, cap->rect().center()));
            QCOMPARE(home.calls, QStringList({call, call}));
        }
    }

    void helpTipsFollowTheSwitch()
    {
        Home home;
        QWidget *card = findControl(home.view, QStringLiteral("Encuentro completo"));
        QWidget *tile = findControl(home.view, QStringLiteral("Escudos"));
        // A control with a shortcut names it at the end of its help, spelled out in Spanish;
        // "Escudos" has none and shows only its sentence.
        QCOMPARE(shownHelp(card),
                 QStringLiteral("Empieza un encuentro por equipos de 6 partidos (Ctrl+Mayús+N)"));
        QCOMPARE(shownHelp(tile), QStringLiteral("Cargar los escudos de los dos equipos"));
        // The switch is global and both widgets already exist, so they have to follow it without
        // being built again.
        HelpTip::setShown(false);
        QCOMPARE(shownHelp(card), QString());
        QCOMPARE(shownHelp(tile), QString());
        // The hover effects stay.
        auto *startCard = qobject_cast<StartCard *>(card);
        // The enter event is sent by hand, so the result does not depend on where the real pointer
        // is.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(startCard, &enter);
        QVERIFY(startCard->isHovering());
        // The hover effect is animated, so its progress is polled until it reaches the end value.
        QTRY_COMPARE(startCard->hoverProgress(), 1.0);
    }

    // A hovered card grows by a hundredth inside its own widget: nothing cut, no neighbour moved.
    void aHoveredCardGrowsInPlace()
    {
        Home home;
        QVERIFY(QTest::qWaitForWindowExposed(&home.window));
        const QList<StartCard *> cards = home.view->startCards();
        // The places before the hover, kept to show afterwards that the layout did not react to
        // the growth.
        QList<QRect> places;
        for (const StartCard *card : cards)
            places.append(card->geometry());
        StartCard *middle = cards.at(1);
        // At rest the drawn shape and the resting rectangle coincide, which makes the resting
        // rectangle a valid base for measuring the growth.
        QCOMPARE(middle->cardShape().boundingRect(), middle->restingRect());
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(middle, &enter);
        finishAnimations(middle);
        QCOMPARE(middle->hoverProgress(), 1.0);

        const QRectF rest = middle->restingRect();
        const QRectF grown = middle->cardShape().boundingRect();
        // A widget's painting is clipped to its own rectangle, so a shape reaching beyond it would
        // lose its edge.
        QVERIFY(QRectF(middle->rect()).contains(grown));
        // A card 280 wide at rest has to measure 282.8, give or take a hundredth of a pixel.
        QVERIFY(qAbs(grown.width() - rest.width() * 1.01) < 0.01);
        QVERIFY(qAbs(grown.height() - rest.height() * 1.01) < 0.01);
        // An unmoved centre means that the card grows equally on opposite sides.
        QCOMPARE(grown.center(), rest.center());
        for (qsizetype i = 0; i < cards.size(); ++i)
            QCOMPARE(cards.at(i)->geometry(), places.at(i));
        QVERIFY(
            !saveArtifact(home.window.grab().toImage(), QStringLiteral("home-hovered")).isEmpty());
    }

    // A card's hover fade repaints the card and what its shadow can reach, not the whole screen
    // (a window opened over the pointer fades the card under it out, and back in as it closes),
    // and leaves on screen what a whole new drawing shows: no shadow of an earlier step.
    void aHoverFadeRepaintsOnlyAroundItsCard()
    {
        Home home;
        QVERIFY(QTest::qWaitForWindowExposed(&home.window));
        // Lets the first full paint finish before the filter is installed; otherwise it would be
        // counted as part of the fade.
        QCoreApplication::processEvents();
        const QList<ToolTile *> tiles = home.view->toolTiles();
        StartCard *middle = home.view->startCards().at(1);

        // Adds up the regions of all paint events the home view receives, so the check covers
        // every step of the fade and not just the last. It returns false so that the painting
        // itself still takes place.
        struct PaintedRegion final : QObject
        {
            QRegion region;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Paint)
                    region += static_cast<QPaintEvent *>(event)->region();
                return false;
            }
        } painted;
        home.view->installEventFilter(&painted);
        for (const QEvent::Type type : {QEvent::Enter, QEvent::Leave}) {
            // Emptied for each direction, so the fade out is not judged by what the fade in
            // painted.
            painted.region = {};
            QEvent event(type);
            QCoreApplication::sendEvent(middle, &event);
            QTRY_COMPARE(middle->hoverProgress(), type == QEvent::Enter ? 1.0 : 0.0);
            // The paint for a step can arrive after the progress value has changed, so reaching
            // the end value does not yet mean that anything was painted.
            QTRY_VERIFY(!painted.region.isEmpty());
            QCoreApplication::processEvents();
            QVERIFY(painted.region.contains(middle->geometry()));
            // The tiles lie beyond what the card's shadow can reach, so any overlap means that too
            // much of the screen was repainted.
            for (const ToolTile *tile : tiles)
                QVERIFY2(!painted.region.intersects(tile->geometry()), qPrintable(tile->text()));
            // grabWindow reads the pixels now on the screen, while grab renders the widgets anew.
            // A trace of an earlier shadow that was not repainted appears only in the first, and
            // the comparison fails. Both are brought to one format so that only the colours count.
            const QImage shown = home.window.screen()
                                     ->grabWindow(home.window.winId())
                                     .toImage()
                                     .convertToFormat(QImage::Format_RGB32);
            const QImage drawn = home.window.grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(shown.size(), drawn.size());
            QVERIFY(shown == drawn);
        }
    }

    void screenFitsAndLooksRight_data()
    {
        QTest::addColumn<AppAppearance>("appearance");
        QTest::addColumn<int>("height");
        // Three window heights in two appearances make six rows, such as "dark 650".
        for (const int height : {640, 650, 660}) {
            QTest::addRow("light %d", height) << AppAppearance::Light << height;
            QTest::addRow("dark %d", height) << AppAppearance::Dark << height;
        }
    }

    void screenFitsAndLooksRight()
    {
        QFETCH(AppAppearance, appearance);
        QFETCH(int, height);
        // Set before the window is built, so the widgets are created in the appearance under test.
        applyAppearance(appearance);
        Home home;
        home.window.resize(920, height);
        QCoreApplication::processEvents();
        VELMORA_VERIFY_CONTROLS_NAMED(home.view);

        const QList<StartCard *> cards = home.view->startCards();
        const QList<ToolTile *> tiles = home.view->toolTiles();
        // Equal shares, in one row, nothing cut at the window's edges.
        for (const StartCard *card : cards) {
            // Three cards with two gaps of 14 and margins of 24 share 844 of the 920 pixels. That
            // does not divide evenly by three, so widths may differ by one pixel.
            QVERIFY(qAbs(card->width() - cards.first()->width()) <= 1);
            QCOMPARE(card->y(), cards.first()->y());
            QVERIFY2(card->height() >= StartCard::minimumCardHeight,
                     qPrintable(QString::number(card->height())));
        }
        for (const ToolTile *tile : tiles) {
            QVERIFY(qAbs(tile->width() - tiles.first()->width()) <= 1);
            QCOMPARE(tile->height(), tiles.first()->height());
            QVERIFY(tile->height() >= ToolTile::minimumTileHeight);
        }
        // At rest, flush with the screen's margins; the widgets leave room to grow on hover.
        QCOMPARE(cards.first()->x() + cards.first()->restingRect().left(), 24.0);
        QCOMPARE(cards.last()->x() + cards.last()->restingRect().right(), 920.0 - 24);
        QCOMPARE(cards.at(1)->x() + cards.at(1)->restingRect().left()
                     - (cards.at(0)->x() + cards.at(0)->restingRect().right()),
                 14.0);
        // Only the view's own labels are searched; those inside the cards and tiles are deeper
        // down and could otherwise be taken for the subtitle.
        const auto labels = home.view->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
        const auto subtitle = std::find_if(labels.cbegin(), labels.cend(), [](const QLabel *label) {
            return label->text().startsWith(QStringLiteral("Elige cómo empezar"));
        });
        QVERIFY(subtitle != labels.cend());
        // QRect::bottom() is the last row inside the rectangle, so one is added to get the edge. A
        // subtitle at 60 with a height of 20 has bottom 79 and its edge at 80, and the cards then
        // have to start at 108.
        QCOMPARE(cards.first()->y() + cards.first()->restingRect().top()
                     - ((*subtitle)->geometry().bottom() + 1),
                 28.0);
        // In a window 640 high the last row of the tiles has to lie above 596.
        QVERIFY(tiles.first()->geometry().bottom() < height - 24 - 20);
        // Every title is on one line or two, never cut.
        for (const ToolTile *tile : tiles) {
            const auto *title = tile->findChild<QLabel *>();
            // The height the wrapped text needs at the title's present width must fit in the
            // height the layout gave it; a third line would exceed it.
            QVERIFY(title->heightForWidth(title->width()) <= title->height());
        }

        const QImage image = home.window.grab().toImage();
        QVERIFY(!saveArtifact(image,
                              QStringLiteral("home-%1-%2")
                                  .arg(appearance == AppAppearance::Dark ? "dark" : "light")
                                  .arg(height))
                     .isEmpty());
        // The cards stand out from the window, in the appearance asked for.
        const QColor window = image.pixelColor(8, 8);
        const QColor card = image.pixelColor(cards.first()->geometry().center());
        QVERIFY(window != card);
        // Lightness runs from 0 to 255, so anything below 128 counts as dark, and the result has
        // to match the appearance asked for in both directions.
        QCOMPARE(window.lightness() < 128, appearance == AppAppearance::Dark);
        // The badges carry their tints: orange, blue, green.
        const auto badgeColour = [&](const StartCard *startCard) {
            const QPoint inside = startCard->restingRect().topLeft().toPoint() + QPoint(16, 16);
            return image.pixelColor(startCard->mapTo(&home.window, inside + QPoint(3, 30)));
        };
        QVERIFY(badgeColour(cards.at(0)).hueF() < 0.15f);
        QVERIFY(qAbs(badgeColour(cards.at(1)).hueF() - 0.58f) < 0.08f);
        QVERIFY(qAbs(badgeColour(cards.at(2)).hueF() - 0.37f) < 0.08f);
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included after it for the slots to be found and run.
VELMORA_TEST_MAIN(TestHomeScreen)

#include "tst_homescreen.moc"
