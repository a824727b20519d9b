/*
 * Drives the match sheet form as a user would, by mouse, keyboard and screen reader, and checks
 * both the MatchSheetInfo it holds and the infoChanged signals it sends. Each test opens a form
 * through Fixture, whose signal spy counts the writes, finds controls by their accessible names,
 * operates them and compares form.info() with an expected copy. The recurring rule is that values
 * shown as defaults are not stored until the user picks them, and that one user action makes one
 * write. Language, locale, help tips and appearance are global to the process, so tests that
 * change them must put them back.
 */
#include "sheet/MatchSheetInfoForm.h"

#include "app/AppAppearance.h"
#include "app/AppLanguage.h"
#include "app/HelpTip.h"
#include "sheet/SheetPlayerMenu.h"

#include "IsolatedHome.h"
#include "WidgetTesting.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using velmora::test::findControl;
using velmora::test::Input;
using velmora::test::operate;
using velmora::test::press;

namespace {

const QString abcName = QStringLiteral("Club Uno");
const QString xyzName = QStringLiteral("Club Dos");
// Section titles join the team letters and the name given to the form. They must stay in step with
// the two names above, because findControl receives them to tell apart rows with the same role.
const QString abcSection = QStringLiteral("ABC · Club Uno");
const QString xyzSection = QStringLiteral("XYZ · Club Dos");
// Compared with the accessible description of the pick button, so it must match the interface text
// exactly.
const QString pickHelp
    = QStringLiteral("Elegir de la base de datos (pone el nombre y la licencia)");

// How a screen reader names the person of a row: the role, and for the staff its team.
QString personName(const QString &role, const QString &section)
{
    // The title's prefix picks the suffix: "Delegado" in "ABC · Club Uno" becomes "Delegado del
    // equipo ABC", while a role in "Árbitros" stays as it is because referees belong to no team.
    if (section.startsWith(u"ABC"))
        return role + QStringLiteral(" del equipo ABC");
    if (section.startsWith(u"XYZ"))
        return role + QStringLiteral(" del equipo XYZ");
    return role;
}
// The 15 seconds matter: the field keeps them when it shows this date, but a date written by the
// form comes out as 18:30 sharp.
const QDateTime fallbackDate(QDate(2025, 3, 13), QTime(18, 30, 15));

PlayerProfile player(const QString &fullName, const QString &license, const QString &club)
{
    PlayerProfile profile;
    profile.fullName = fullName;
    profile.license = license;
    profile.club = club;
    return profile;
}

// Clubs that differ by case and accents, an empty club, one club written in two canonical forms,
// equal names in database order, and a player without a licence.
QList<PlayerProfile> database()
{
    // The entries follow neither club nor name order, so the order expected in the menus has to
    // come from sorting. Tests pick players by menu position, and changing this list can shift
    // those positions.
    return {
        player(QStringLiteral("Zapata, Eva"), QStringLiteral("301"), QStringLiteral("Zeta")),
        player(QStringLiteral("Ortiz, Luis"), QStringLiteral("401"), QStringLiteral("Ávila")),
        player(QStringLiteral("Bravo, Ana"), QString(), QString()),
        player(QStringLiteral("Sanz, Pilar"), QStringLiteral("201"), QStringLiteral("alfa")),
        player(QStringLiteral("Abad, Rosa"), QStringLiteral("402"),
               QStringLiteral("A\u0301vila")), // the same club, decomposed
        player(QStringLiteral("Alonso, Marta"), QStringLiteral("101"), QString()),
        player(QStringLiteral("Sanz, Pilar"), QStringLiteral("202"), QStringLiteral("alfa")),
    };
}

// Fills match data together with data that outlives a match, such as the coaches and the
// recipients, so that clearing has something to remove and something to keep. The home team is set
// explicitly to XYZ.
MatchSheetInfo filledInfo()
{
    MatchSheetInfo info = MatchSheetInfo::defaultValue(fallbackDate);
    info.city = QStringLiteral("Zaragoza");
    info.venue = QStringLiteral("Pabellón Siglo XXI");
    info.competition = QStringLiteral("Superdivisión");
    info.group = QStringLiteral("2");
    info.round = QStringLiteral("7");
    info.date = QDateTime(QDate(2025, 4, 5), QTime(17, 0));
    info.localIsABC = false;
    info.abcStaff.coach = {QStringLiteral("Ruiz, Pedro"), QStringLiteral("11")};
    info.abcStaff.reserve1 = {QStringLiteral("Gil, Sara"), QStringLiteral("12")};
    info.xyzStaff.delegate = {QStringLiteral("Mora, Iván"), QStringLiteral("21")};
    info.xyzStaff.reserve2 = {QStringLiteral("León, Noa"), QStringLiteral("22")};
    info.referee = {QStringLiteral("Vidal, Jorge"), QStringLiteral("A-1")};
    info.assistantReferee = {QStringLiteral("Soler, Ada"), QStringLiteral("A-2")};
    info.protestedBy = QStringLiteral("Club Dos");
    info.emailRecipients = QStringLiteral("a@b.es, c@d.es");
    return info;
}

// Owns an open form and the spy on its changes for the length of one test. The default arguments
// give two named teams, the sample players and XYZ as the home team shown when none is stored.
struct Fixture
{
    // The form must be declared before the spy: members are built in this order, and the spy
    // connects to a form that already exists. Destruction runs the other way round.
    MatchSheetInfoForm form;
    QSignalSpy edits;

    explicit Fixture(const MatchSheetInfo &info, const QList<PlayerProfile> &players = database(),
                     const QString &abc = abcName, const QString &xyz = xyzName,
                     bool defaultLocalIsABC = false)
        : form(info, abc, xyz, defaultLocalIsABC, fallbackDate, players)
        , edits(&form, &MatchSheetInfoForm::infoChanged)
    {
        // open() shows the dialog and returns at once, where exec() would block the test. The spy
        // is already connected, so a write made while opening would be counted.
        form.open();
    }

    // The fields of the person row whose name field is `role` in `section`.
    QWidget *personRow(const QString &role, const QString &section)
    {
        // The name, licence and pick button of a person share one parent widget, so the name field
        // leads to the whole row. The result is null when no such field is found.
        auto *name = findControl<QLineEdit>(&form, personName(role, section), section);
        return name ? name->parentWidget() : nullptr;
    }
};

// Lists the entries in display order. The menu must not be null.
QStringList titles(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts.append(action->text());
    return texts;
}

} // namespace

class TestMatchSheetForm final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test function, even one that stopped at a failed check, so an
    // appearance set by screenshots() does not reach the next test.
    void cleanup() { applyAppearance(AppAppearance::System); }

    void openingAndClosingWritesNothing()
    {
        // The default value leaves home team and date unset, so the form has to show substitutes
        // for both without storing them.
        const MatchSheetInfo stored = MatchSheetInfo::defaultValue(fallbackDate);
        Fixture f(stored);
        VELMORA_VERIFY_CONTROLS_NAMED(&f.form);
        QCOMPARE(f.form.size(), MatchSheetInfoForm::fixedSize);
        // The unset home team shows the default (XYZ here), the unset date the fallback.
        QVERIFY(findControl<QRadioButton>(&f.form, QStringLiteral("Club Dos (XYZ)"))->isChecked());
        QCOMPARE(findControl<QDateTimeEdit>(&f.form, QStringLiteral("Fecha y hora"))->date(),
                 fallbackDate.date());

        QVERIFY(press(&f.form, QStringLiteral("Listo")));
        QVERIFY(!f.form.isVisible());
        QCOMPARE(f.form.result(), int(QDialog::Accepted));
        QCOMPARE(f.edits.size(), 0);
        QCOMPARE(f.form.info(), stored);
        // Both are optionals, so the negation tests that nothing is stored. A stored false for the
        // home team would fail here, although the form shows XYZ.
        QVERIFY(!f.form.info().localIsABC && !f.form.info().date);
    }

    // The date reads in the program's language, whatever the computer's own locale: no English
    // month in a Spanish interface.
    void theDateFollowsTheProgramsLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QLocale>("computer");
        QTest::addColumn<QString>("shown");
        // 3 December tells day and month order apart: "3/12/25" in Spanish, "12/3/25" in English.
        // The two Spanish rows expect the same text on different computer locales.
        const QLocale c = QLocale::c();
        const QLocale english(QLocale::English, QLocale::UnitedKingdom);
        QTest::newRow("es on a C locale")
            << QStringLiteral("es") << c << QStringLiteral("3/12/25  18:30");
        QTest::newRow("es on an English locale")
            << QStringLiteral("es") << english << QStringLiteral("3/12/25  18:30");
        QTest::newRow("fr") << QStringLiteral("fr") << c << QStringLiteral("03/12/2025  18:30");
        QTest::newRow("de") << QStringLiteral("de") << c << QStringLiteral("03.12.25  18:30");
        QTest::newRow("en") << QStringLiteral("en") << c << QStringLiteral("12/3/25  18:30");
    }

    void theDateFollowsTheProgramsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QLocale, computer);
        QFETCH(QString, shown);
        // A default-constructed QLocale is a copy of the current default, so it has to be taken
        // before setDefault() replaces it.
        const QLocale before;
        const QStringList launched = preferredLocalizations();
        QLocale::setDefault(computer);
        setLaunchLocalizations({language});
        // A failed QCOMPARE returns from the function at once, so the guard restores both settings
        // on each way out. It holds its own copies of the earlier values.
        const auto restore = qScopeGuard([before, launched] {
            QLocale::setDefault(before);
            setLaunchLocalizations(launched);
        });
        MatchSheetInfo info = MatchSheetInfo::defaultValue(fallbackDate);
        info.date = QDateTime(QDate(2025, 12, 3), QTime(18, 30));
        // The form is built after the language and locale are set, so it is created under the
        // combination being tested.
        Fixture f(info);
        auto *date = findControl<QDateTimeEdit>(&f.form, QStringLiteral("Fecha y hora"));
        QVERIFY(date);
        QCOMPARE(date->text(), shown);
        QCOMPARE(date->dateTime(), *info.date);
        // Formatting the stored date for display must not count as an edit.
        QCOMPARE(f.edits.size(), 0);
    }

    void returnClosesLikeListo()
    {
        Fixture f(MatchSheetInfo::defaultValue(fallbackDate));
        auto *city = findControl<QLineEdit>(&f.form, QStringLiteral("Ciudad"));
        QVERIFY(city);
        city->setFocus();
        QTest::keyClicks(city, QStringLiteral("Huesca"));
        // Return in a text field closes the dialog as accepted, and the text typed just before is
        // already in info().
        QTest::keyClick(city, Qt::Key_Return);
        QVERIFY(!f.form.isVisible());
        QCOMPARE(f.form.result(), int(QDialog::Accepted));
        QCOMPARE(f.form.info().city, QStringLiteral("Huesca"));
    }

    void userEditsWriteAtOnce_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("typed");
        QTest::newRow("city") << QStringLiteral("Ciudad") << QString() << QStringLiteral("Jaca");
        QTest::newRow("season") << QStringLiteral("Temporada") << QString()
                                << QStringLiteral("2026");
        QTest::newRow("XYZ coach")
            << QStringLiteral("Entrenador del equipo XYZ") << xyzSection << QStringLiteral("Paz");
        QTest::newRow("ABC coach")
            << QStringLiteral("Entrenador del equipo ABC") << abcSection << QStringLiteral("Rey");
        QTest::newRow("recipients")
            << QStringLiteral("Enviar a") << QString() << QStringLiteral("x@y.es");
    }

    void userEditsWriteAtOnce()
    {
        QFETCH(QString, control);
        QFETCH(QString, section);
        QFETCH(QString, typed);
        MatchSheetInfo stored = MatchSheetInfo::defaultValue(fallbackDate);
        // The season is emptied so that the typed text is the whole field content and not an
        // addition to a default.
        stored.season.clear();
        Fixture f(stored);
        auto *field = findControl<QLineEdit>(&f.form, control, section);
        QVERIFY(field);
        QTest::keyClicks(field, typed);
        // One write per keystroke, each with the whole text so far.
        QCOMPARE(f.edits.size(), typed.size());
        // Starting from the stored value makes the comparison strict: a keystroke that also
        // changed another field would fail the test.
        MatchSheetInfo expected = stored;
        if (control == QLatin1String("Ciudad"))
            expected.city = typed;
        else if (control == QLatin1String("Temporada"))
            expected.season = typed;
        else if (control == QLatin1String("Enviar a"))
            expected.emailRecipients = typed;
        else if (section == xyzSection)
            expected.xyzStaff.coach.name = typed;
        else
            expected.abcStaff.coach.name = typed;
        QCOMPARE(f.form.info(), expected);
        // The signal carries the complete info, not just the changed field, and its last emission
        // must equal what the form holds.
        QCOMPARE(f.edits.last().first().value<MatchSheetInfo>(), expected);
    }

    void homeAndDateWriteOnlyWhenPicked()
    {
        Fixture f(MatchSheetInfo::defaultValue(fallbackDate));
        QVERIFY(press(&f.form, QStringLiteral("Club Uno (ABC)")));
        QCOMPARE(f.edits.size(), 1);
        QCOMPARE(f.form.info().localIsABC, std::optional<bool>(true));
        // Picking the option already shown for the default still writes: the choice is the
        // user's from then on.
        QVERIFY(press(&f.form, QStringLiteral("Club Dos (XYZ)")));
        QCOMPARE(f.form.info().localIsABC, std::optional<bool>(false));

        auto *date = findControl<QDateTimeEdit>(&f.form, QStringLiteral("Fecha y hora"));
        // Changing the date in code stands in for a user's edit. The field moves to 14 March at
        // 18:30:15, and the form writes it without the seconds.
        date->setDateTime(date->dateTime().addDays(1));
        QCOMPARE(f.form.info().date,
                 std::optional<QDateTime>(QDateTime(QDate(2025, 3, 14), QTime(18, 30))));
    }

    void theHomeTeamFollowsEveryInput_data()
    {
        QTest::addColumn<Input>("input");
        QTest::newRow("mouse") << Input::Mouse;
        QTest::newRow("keyboard") << Input::Keyboard;
        QTest::newRow("screen reader") << Input::ScreenReader;
    }

    // A click, the space bar or a screen reader's Toggle on a home-team option writes it.
    void theHomeTeamFollowsEveryInput()
    {
        QFETCH(Input, input);
        Fixture f(MatchSheetInfo::defaultValue(fallbackDate));
        QVERIFY(operate(&f.form, QStringLiteral("Club Uno (ABC)"), input));
        // The form opens with XYZ checked, so choosing ABC changes two radio buttons. One write is
        // expected all the same, not one per button.
        QCOMPARE(f.edits.size(), 1);
        QCOMPARE(f.form.info().localIsABC, std::optional<bool>(true));
        QVERIFY(operate(&f.form, QStringLiteral("Club Dos (XYZ)"), input));
        QCOMPARE(f.edits.size(), 2);
        QCOMPARE(f.form.info().localIsABC, std::optional<bool>(false));
        QVERIFY(findControl<QRadioButton>(&f.form, QStringLiteral("Club Dos (XYZ)"))->isChecked());
    }

    void clearingKeepsWhatRepeats()
    {
        const MatchSheetInfo stored = filledInfo();
        Fixture f(stored);
        QVERIFY(press(&f.form, QStringLiteral("Vaciar datos de este partido")));
        QVERIFY(f.form.isVisible());
        // Clearing changes many fields but is reported as a single write, and the dialog stays
        // open.
        QCOMPARE(f.edits.size(), 1);
        MatchSheetInfo expected = stored;
        // The expected value comes from the same clearMatchData() rule that the form should apply.
        // The literal checks below pin down which values stay and which go.
        expected.clearMatchData();
        QCOMPARE(f.form.info(), expected);
        QCOMPARE(f.form.info().localIsABC, std::optional<bool>(false));
        QCOMPARE(f.form.info().emailRecipients, stored.emailRecipients);
        // The cleared rows empty at once; the date falls back.
        QCOMPARE(findControl<QDateTimeEdit>(&f.form, QStringLiteral("Fecha y hora"))->dateTime(),
                 fallbackDate);
        QCOMPARE(findControl<QLineEdit>(&f.form, QStringLiteral("Árbitro principal"))->text(),
                 QString());
        QCOMPARE(
            findControl<QLineEdit>(&f.form, QStringLiteral("Reserva 1 del equipo ABC"))->text(),
            QString());
        // A coach stays from match to match, whereas the reserve checked above is emptied.
        QCOMPARE(
            findControl<QLineEdit>(&f.form, QStringLiteral("Entrenador del equipo ABC"))->text(),
            QStringLiteral("Ruiz, Pedro"));
        QVERIFY(findControl<QRadioButton>(&f.form, QStringLiteral("Club Dos (XYZ)"))->isChecked());
    }

    void playerMenuGroupsByClub()
    {
        // The icon-only button is named by what it does and for whom, and described by its help
        // text, even with help tips switched off.
        HelpTip::setShown(false);
        Fixture f(MatchSheetInfo::defaultValue(fallbackDate));
        HelpTip::setShown(true);
        QWidget *row = f.personRow(QStringLiteral("Delegado"), abcSection);
        QVERIFY(row);
        auto *button = row->findChild<QToolButton *>();
        QVERIFY(button);
        QCOMPARE(button->accessibleName(),
                 QStringLiteral("Elegir de la base de datos (Delegado del equipo ABC)"));
        QCOMPARE(button->accessibleDescription(), pickHelp);
        QVERIFY(button->text().isEmpty() && !button->icon().isNull());

        const QMenu *menu = button->findChild<QMenu *>();
        // Players without a club come first. The rest follow character code order, not dictionary
        // order: upper-case "Z" before lower-case "a", and "Á" after both.
        QCOMPARE(titles(menu),
                 (QStringList {QStringLiteral("Sin club"), QStringLiteral("Zeta"),
                               QStringLiteral("alfa"), QStringLiteral("Ávila")}));
        // Players are sorted by name within a club, so Alonso precedes Bravo although the database
        // lists her later. Without a licence the parentheses are left out.
        QCOMPARE(
            titles(menu->actions().at(0)->menu()),
            (QStringList {QStringLiteral("Alonso, Marta (101)"), QStringLiteral("Bravo, Ana")}));
        // Equal names keep their database order, and the licence is what tells the two entries
        // apart.
        QCOMPARE(titles(menu->actions().at(2)->menu()),
                 (QStringList {QStringLiteral("Sanz, Pilar (201)"),
                               QStringLiteral("Sanz, Pilar (202)")}));
        // The composed and decomposed spellings of "Ávila" merge into one club. Comparing the raw
        // strings would give two submenus that look the same.
        QCOMPARE(titles(menu->actions().at(3)->menu()),
                 (QStringList {QStringLiteral("Abad, Rosa (402)"),
                               QStringLiteral("Ortiz, Luis (401)")}));
        // The same database gives the same menu.
        const QList<SheetPlayerMenuClub> clubs = sheetPlayerMenuClubs(database());
        QCOMPARE(clubs.size(), 4);
        QCOMPARE(clubs.at(3).club, QStringLiteral("Ávila"));
    }

    void pickingFillsNameAndLicenceInOneWrite()
    {
        MatchSheetInfo stored = MatchSheetInfo::defaultValue(fallbackDate);
        // The old licence is there so that picking a player without one has something to erase.
        stored.assistantReferee = {QStringLiteral("Antes, Uno"), QStringLiteral("OLD")};
        Fixture f(stored);
        // Follows the path of a user's pick: row, button, club submenu, player entry. Both numbers
        // count from 0 in the sorted menu, so club 3, entry 1 is "Ortiz, Luis" of "Ávila" and club
        // 0, entry 1 is "Bravo, Ana" without a club.
        const auto pick = [&f](const QString &role, int club, int entry) {
            QWidget *row = f.personRow(role, QStringLiteral("Árbitros"));
            QMenu *clubMenu
                = row->findChild<QToolButton *>()->findChild<QMenu *>()->actions().at(club)->menu();
            clubMenu->actions().at(entry)->trigger();
        };
        pick(QStringLiteral("Árbitro principal"), 3, 1);
        // Name and licence change together in one write, so a listener does not see the new name
        // with the old licence.
        QCOMPARE(f.edits.size(), 1);
        QCOMPARE(f.form.info().referee,
                 (SheetPerson {QStringLiteral("Ortiz, Luis"), QStringLiteral("401")}));
        QCOMPARE(findControl<QLineEdit>(&f.form, QStringLiteral("Árbitro principal"))->text(),
                 QStringLiteral("Ortiz, Luis"));

        // A player without a licence empties the row's licence.
        pick(QStringLiteral("Árbitro asistente"), 0, 1);
        QCOMPARE(f.edits.size(), 2);
        QCOMPARE(f.form.info().assistantReferee, (SheetPerson {QStringLiteral("Bravo, Ana"), {}}));
        QWidget *row = f.personRow(QStringLiteral("Árbitro asistente"), QStringLiteral("Árbitros"));
        QCOMPARE(findControl<QLineEdit>(row, QStringLiteral("Lic. (Árbitro asistente)"))->text(),
                 QString());
    }

    void noMenuWithoutPlayers()
    {
        Fixture f(MatchSheetInfo::defaultValue(fallbackDate), {});
        // With an empty database the pick buttons are not created at all, while the name fields
        // remain for typing.
        QCOMPARE(f.form.findChildren<QToolButton *>().size(), 0);
        QVERIFY(findControl<QLineEdit>(&f.form, QStringLiteral("Árbitro principal")));
        VELMORA_VERIFY_CONTROLS_NAMED(&f.form);
    }

    void teamNamesInOptionsAndHeaders_data()
    {
        QTest::addColumn<QString>("abc");
        QTest::addColumn<QString>("xyz");
        QTest::addColumn<QString>("abcOption");
        QTest::addColumn<QString>("xyzOption");
        QTest::newRow("named") << abcName << xyzName << QStringLiteral("Club Uno (ABC)")
                               << QStringLiteral("Club Dos (XYZ)");
        // With empty names the options fall back to "Equipo ABC" and "Equipo XYZ", so the choice
        // stays readable.
        QTest::newRow("unnamed") << QString() << QString() << QStringLiteral("Equipo ABC (ABC)")
                                 << QStringLiteral("Equipo XYZ (XYZ)");
    }

    void teamNamesInOptionsAndHeaders()
    {
        QFETCH(QString, abc);
        QFETCH(QString, xyz);
        QFETCH(QString, abcOption);
        QFETCH(QString, xyzOption);
        Fixture f(MatchSheetInfo::defaultValue(fallbackDate), database(), abc, xyz);
        QVERIFY(findControl<QRadioButton>(&f.form, abcOption));
        QVERIFY(findControl<QRadioButton>(&f.form, xyzOption));
        // Staff sections are titled with the names as given, nothing after the separator.
        QVERIFY(findControl<QLineEdit>(&f.form, QStringLiteral("Delegado del equipo ABC"),
                                       QStringLiteral("ABC · ") + abc));
        QVERIFY(findControl<QLineEdit>(&f.form, QStringLiteral("Delegado del equipo XYZ"),
                                       QStringLiteral("XYZ · ") + xyz));
    }

    void screenshots()
    {
        for (const auto appearance : {AppAppearance::Light, AppAppearance::Dark}) {
            applyAppearance(appearance);
            // Pending events are processed before the form is built, so that it starts with the
            // new appearance, and again once it is open, so that it is laid out before the grab.
            QCoreApplication::processEvents();
            Fixture f(filledInfo());
            QCoreApplication::processEvents();
            const QImage shot = f.form.grab().toImage();
            // The grabbed image is measured in device pixels. At a ratio of 2 it is twice the
            // fixed size in both directions, hence the factor.
            QCOMPARE(shot.size(), MatchSheetInfoForm::fixedSize * shot.devicePixelRatio());
            // The window follows the appearance: its background is dark only in dark.
            const bool darkBackground = shot.pixelColor(5, 5).lightness() < 128;
            // Lightness runs from 0 to 255, and the check above splits it at the middle. The
            // sampled point lies near the window's corner.
            QCOMPARE(darkBackground, appearance == AppAppearance::Dark);
            const QString name = appearance == AppAppearance::Dark
                ? QStringLiteral("form-640x760-dark")
                : QStringLiteral("form-640x760-light");
            // An empty result means that the image was not saved, which fails the test.
            QVERIFY(!velmora::test::saveArtifact(shot, name).isEmpty());
            // The sections further down: referees, protest and recipients with their footer.
            QScrollBar *scroll = f.form.findChild<QScrollArea *>()->verticalScrollBar();
            // The content has to be taller than the visible area. With a maximum of 0 nothing
            // would scroll and the second image would repeat the first.
            QVERIFY(scroll->maximum() > 0);
            scroll->setValue(scroll->maximum());
            QVERIFY(
                !velmora::test::saveArtifact(f.form.grab().toImage(), name + QStringLiteral("-end"))
                     .isEmpty());
        }
    }
};

VELMORA_TEST_MAIN(TestMatchSheetForm)
#include "tst_matchsheetform.moc"
