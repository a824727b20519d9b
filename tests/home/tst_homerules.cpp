/*
 * Checks the rules behind the home screen without building its widgets: reading and judging set
 * corrections, storing quick-match choices, and switching the overlay output, presentation and
 * advertising. Most tests are tables, where a _data function lists the rows and the function of
 * the same name runs once for each. Fixtures are rebuilt for every row, so nothing carries over
 * from one to the next. Persistence is checked by opening further stores on the settings file that
 * m_store uses, and the overlay tests put the model in a starting state, press one switch and
 * compare the whole state afterwards.
 */
#include "app/ManualClock.h"
#include "app/ScoreboardModel.h"
#include "app/UserDefaults.h"
#include "home/OverlayOutputSwitches.h"
#include "home/QuickMatchSettings.h"
#include "home/SetEditCheck.h"

#include "IsolatedHome.h"

#include <QJsonValue>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>
#include <memory>
#include <optional>

// Qt needs these declarations before the types can serve as test columns. They stand at global
// scope because the macro specialises a Qt template.
Q_DECLARE_METATYPE(std::optional<int64_t>)
Q_DECLARE_METATYPE(std::optional<ScoreSetEditError>)
Q_DECLARE_METATYPE(IntermedioMode)

namespace {

// What the overlay card reads of the model.
struct OverlayState
{
    // The rows fill this struct by position, so the field order is part of their meaning: output,
    // presentation, screen, ad panel. Swapping two of the bools would still compile and silently
    // change the tables.
    bool overlay = false;
    bool startScreen = false;
    IntermedioMode mode = IntermedioMode::Hidden;
    bool adPanel = false;

    bool operator==(const OverlayState &) const = default;
};

// States are compared as text so that a failing row prints all four values of both sides instead
// of just reporting a difference.
QString describe(const OverlayState &state)
{
    return QStringLiteral("overlay %1, presentation %2, screen %3, publi %4")
        .arg(state.overlay)
        .arg(state.startScreen)
        .arg(rawValue(state.mode))
        .arg(state.adPanel);
}

} // namespace

// Placed after the unnamed namespace because the type must be known first and the macro has to be
// used at global scope.
Q_DECLARE_METATYPE(OverlayState)

class TestHomeRules final : public QObject
{
    Q_OBJECT

private:
    // The model is built on the store and the clock, and the store's file lies in the directory.
    // This order lets implicit destruction, which runs from last to first, also take the model
    // down first.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<UserDefaults> m_store;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<ScoreboardModel> m_model;

    // Tests that open a second UserDefaults on this path look at the same file as m_store. Valid
    // only between init and cleanup, since m_dir is null outside them.
    QString settingsPath() const { return m_dir->filePath(QStringLiteral("settings.json")); }

    OverlayState overlayState() const
    {
        return {m_model->overlayEnabled(), m_model->showStartScreen(), m_model->intermedioMode(),
                m_model->adPanelVisible()};
    }

    // Brings the model to a row's starting state through its public setters. The screen is set
    // after the presentation flag so that a row may combine the two freely, such as presentation
    // on with the Match screen.
    void setOverlayState(const OverlayState &state, bool slides)
    {
        // Only the name is passed and no image is created here; what the rows vary is whether the
        // list is empty.
        m_model->setSlideFiles(slides ? QStringList {QStringLiteral("a.png")} : QStringList());
        m_model->setOverlayEnabled(state.overlay);
        m_model->setShowStartScreen(state.startScreen);
        m_model->setIntermedioMode(state.mode);
        // The panel is changed through a toggle, so it is flipped only when it differs from the
        // wanted value. An unconditional call would turn an already correct panel the wrong way.
        if (state.adPanel != m_model->adPanelVisible())
            m_model->toggleAdPanel();
    }

private Q_SLOTS:
    void init()
    {
        // Qt Test calls init before every row as well as before every plain test, so each starts
        // with a new directory and a new model.
        m_dir = std::make_unique<QTemporaryDir>();
        m_store = std::make_unique<UserDefaults>(settingsPath());
        m_clock = std::make_unique<ManualClock>();
        m_model = std::make_unique<ScoreboardModel>(*m_store, m_clock.get());
    }

    void cleanup()
    {
        // The model goes first because it was handed the store and the clock, and the directory
        // last so that the settings file outlasts the store using it.
        m_model.reset();
        m_clock.reset();
        m_store.reset();
        m_dir.reset();
    }

    // --- Set correction entries --------------------------------------------------------------

    void entriesRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<int64_t>>("expected");
        const std::optional<int64_t> none;
        // A column accepts only values of its exact type, so a bare number has to be wrapped in
        // the optional before it is streamed into the row.
        const auto value = [](int64_t number) { return std::optional<int64_t>(number); };
        QTest::newRow("spaces around") << QStringLiteral(" 11 ") << value(11);
        QTest::newRow("leading tab") << QStringLiteral("\t11") << value(11);
        // A no-break space before and an em space after are dropped like ordinary ones. The line
        // break row further down is refused, so the reader's idea of outer space is narrower than
        // that of QString::trimmed, which would remove the break.
        QTest::newRow("other space separators") << QStringLiteral("\u00A011\u2003") << value(11);
        QTest::newRow("plus sign") << QStringLiteral("+7") << value(7);
        QTest::newRow("negative reads") << QStringLiteral("-3") << value(-3);
        QTest::newRow("letter after") << QStringLiteral("11a") << none;
        QTest::newRow("space inside") << QStringLiteral("1 1") << none;
        QTest::newRow("empty") << QString() << none;
        // A sign counts only with digits behind it, so a lone sign yields no value rather than 0.
        QTest::newRow("lone minus") << QStringLiteral("-") << none;
        QTest::newRow("sign after spaces only") << QStringLiteral("  + ") << none;
        QTest::newRow("two signs") << QStringLiteral("+-1") << none;
        QTest::newRow("line break kept") << QStringLiteral("11\n") << none;
        // Unicode classes these characters as digits, but an entry has to use the ASCII ones.
        QTest::newRow("full-width digits") << QStringLiteral("１１") << none;
        QTest::newRow("largest") << QStringLiteral("9223372036854775807")
                                 << value(std::numeric_limits<int64_t>::max());
        QTest::newRow("one past the largest") << QStringLiteral("9223372036854775808") << none;
        // The smallest value has a magnitude one above the largest, 9223372036854775808 against
        // 9223372036854775807. A reader that built the positive number first and negated it
        // afterwards would overflow on this row.
        QTest::newRow("smallest") << QStringLiteral("-9223372036854775808")
                                  << value(std::numeric_limits<int64_t>::min());
        QTest::newRow("one past the smallest") << QStringLiteral("-9223372036854775809") << none;
        // Twenty nines exceed even the unsigned 64-bit range, which ends near 1.8e19, so this row
        // catches a reader that wraps round instead of stopping.
        QTest::newRow("far too large") << QStringLiteral("99999999999999999999") << none;
    }

    void entriesRead()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<int64_t>, expected);
        QCOMPARE(readSetEntry(text), expected);
    }

    void correctionMessage_data()
    {
        QTest::addColumn<int64_t>("pointsToWin");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<std::optional<ScoreSetEditError>>("verdict");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("canSave");
        // An empty optional is the engine's consent: there is no error to report.
        const std::optional<ScoreSetEditError> accepted;
        const auto refused
            = [](ScoreSetEditError error) { return std::optional<ScoreSetEditError>(error); };
        const QString invalid11 = QStringLiteral(
            "Resultado no válido: un set se gana al llegar a 11 puntos con 2 de ventaja.");
        // The set was 11–9.
        QTest::newRow("old score, whatever the engine says")
            << int64_t(11) << QStringLiteral("11") << QStringLiteral("9")
            << refused(ScoreSetEditError::SetPendingConfirmation) << QString() << false;
        // Scores are compared as numbers, not as typed text: " 11 " and "9 " read as 11 and 9,
        // which is the old score. That gives no message, yet nothing to save either.
        QTest::newRow("old score typed back with spaces")
            << int64_t(11) << QStringLiteral(" 11 ") << QStringLiteral("9 ") << accepted
            << QString() << false;
        // Saving takes two readable numbers, a score other than 11–9 and no error from the engine.
        // This is the one row where these hold together.
        QTest::newRow("accepted change") << int64_t(11) << QStringLiteral("13")
                                         << QStringLiteral("11") << accepted << QString() << true;
        // The verdict here is consent, so the message can only come from the entry itself: "11a"
        // is no number and the engine has nothing to judge.
        QTest::newRow("unreadable left") << int64_t(11) << QStringLiteral("11a")
                                         << QStringLiteral("9") << accepted << invalid11 << false;
        // One unreadable side is enough even though the other reads as 11. The number in the
        // message follows pointsToWin, here 21, and is not fixed at 11.
        QTest::newRow("empty right, 21 points")
            << int64_t(21) << QStringLiteral("11") << QString() << accepted
            << QStringLiteral("Resultado no válido: un set se gana al llegar a 21 puntos con 2 "
                              "de ventaja.")
            << false;
        // From here on both entries are readable and differ from the old score, so the message
        // depends on the engine's error alone.
        QTest::newRow("set gone") << int64_t(11) << QStringLiteral("9") << QStringLiteral("11")
                                  << refused(ScoreSetEditError::IndexOutOfRange)
                                  << QStringLiteral("Ese set ya no existe.") << false;
        QTest::newRow("set awaiting confirmation")
            << int64_t(11) << QStringLiteral("9") << QStringLiteral("11")
            << refused(ScoreSetEditError::SetPendingConfirmation)
            << QStringLiteral(
                   "Confirma o cancela el set que acaba de terminar antes de corregir otro.")
            << false;
        // 11–10 in a set to 15 is a refusal by the engine, but it gets the same wording as an
        // unreadable entry.
        QTest::newRow("not a finished set, 15 points")
            << int64_t(15) << QStringLiteral("11") << QStringLiteral("10")
            << refused(ScoreSetEditError::InvalidScore)
            << QStringLiteral("Resultado no válido: un set se gana al llegar a 15 puntos con 2 "
                              "de ventaja.")
            << false;
        QTest::newRow("match would have ended earlier")
            << int64_t(11) << QStringLiteral("9") << QStringLiteral("11")
            << refused(ScoreSetEditError::MatchWouldEndEarlier)
            << QStringLiteral("Con ese resultado el partido habría terminado antes del último "
                              "set.")
            << false;
        QTest::newRow("changes the winner")
            << int64_t(11) << QStringLiteral("9") << QStringLiteral("11")
            << refused(ScoreSetEditError::ChangesMatchResult)
            << QStringLiteral("Ese cambio modificaría quién gana el partido. De momento no se "
                              "puede hacer desde aquí.")
            << false;
    }

    void correctionMessage()
    {
        QFETCH(int64_t, pointsToWin);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(std::optional<ScoreSetEditError>, verdict);
        QFETCH(QString, message);
        QFETCH(bool, canSave);
        // Records every pair the check passes on. The list may stay empty, as for unreadable
        // entries; when it does not, each pair must equal what readSetEntry gives for the two
        // texts. An entry without a value equals no number, so asking about one would fail the
        // test.
        QList<std::pair<int64_t, int64_t>> asked;
        const SetEditCheck check(11, 9, pointsToWin, [&](int64_t l, int64_t r) {
            asked.append({l, r});
            return verdict;
        });
        // Both calls may consult the engine, and the questions of both end up in the same list.
        QCOMPARE(check.message(left, right), message);
        QCOMPARE(check.canSave(left, right), canSave);
        // The engine is asked only about two numbers that differ from the old score.
        for (const auto &[l, r] : std::as_const(asked))
            QVERIFY(readSetEntry(left) == l && readSetEntry(right) == r && !(l == 11 && r == 9));
    }

    // --- Quick-match set-up ------------------------------------------------------------------

    void summaryLine_data()
    {
        QTest::addColumn<bool>("isDoubles");
        QTest::addColumn<int64_t>("pointsToWin");
        QTest::addColumn<int64_t>("bestOfSets");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<bool>("isDefault");
        QTest::newRow("defaults") << false << int64_t(11) << int64_t(5)
                                  << QStringLiteral("Individual · 11 puntos · al mejor de 5")
                                  << true;
        QTest::newRow("doubles, 21, one set")
            << true << int64_t(21) << int64_t(1)
            << QStringLiteral("Dobles · 21 puntos · al mejor de 1") << false;
        // One differing choice is enough to leave the defaults: the numbers are still 11 and 5,
        // but doubles is not.
        QTest::newRow("doubles with the default numbers")
            << true << int64_t(11) << int64_t(5)
            << QStringLiteral("Dobles · 11 puntos · al mejor de 5") << false;
        QTest::newRow("best of 3")
            << false << int64_t(11) << int64_t(3)
            << QStringLiteral("Individual · 11 puntos · al mejor de 3") << false;
        // The line prints the number it is given instead of moving it to the nearest choice.
        QTest::newRow("stored 9 points shown as it is")
            << false << int64_t(9) << int64_t(5)
            << QStringLiteral("Individual · 9 puntos · al mejor de 5") << false;
    }

    void summaryLine()
    {
        QFETCH(bool, isDoubles);
        QFETCH(int64_t, pointsToWin);
        QFETCH(int64_t, bestOfSets);
        QFETCH(QString, summary);
        QFETCH(bool, isDefault);
        QCOMPARE(QuickMatchSettings::summary(isDoubles, pointsToWin, bestOfSets), summary);
        QCOMPARE(QuickMatchSettings::isDefaultConfiguration(isDoubles, pointsToWin, bestOfSets),
                 isDefault);
    }

    void quickMatchChoicesAreStoredAndReadBack_data()
    {
        QTest::addColumn<QJsonValue>("storedDoubles");
        QTest::addColumn<QJsonValue>("storedPoints");
        QTest::addColumn<QJsonValue>("storedSets");
        QTest::addColumn<bool>("isDoubles");
        QTest::addColumn<int64_t>("pointsToWin");
        QTest::addColumn<int64_t>("bestOfSets");
        // Undefined marks a key that is to be left out of the file altogether, which is not the
        // same as storing a JSON null.
        const QJsonValue missing(QJsonValue::Undefined);
        QTest::newRow("nothing stored")
            << missing << missing << missing << false << int64_t(11) << int64_t(5);
        QTest::newRow("stored choices") << QJsonValue(true) << QJsonValue(21) << QJsonValue(1)
                                        << true << int64_t(21) << int64_t(1);
        // Whole numbers are taken as they are, so 9 points and best of 4 come back unchanged.
        QTest::newRow("a number outside the offer is kept")
            << QJsonValue(false) << QJsonValue(9) << QJsonValue(4) << false << int64_t(9)
            << int64_t(4);
        // Kinds are not converted: the text "21" is not parsed and 2.5 is not rounded. Each value
        // falls back to its own default, giving singles, 11 and 5.
        QTest::newRow("values of another kind read as defaults")
            << QJsonValue(QStringLiteral("yes")) << QJsonValue(QStringLiteral("21"))
            << QJsonValue(2.5) << false << int64_t(11) << int64_t(5);
    }

    void quickMatchChoicesAreStoredAndReadBack()
    {
        QFETCH(QJsonValue, storedDoubles);
        QFETCH(QJsonValue, storedPoints);
        QFETCH(QJsonValue, storedSets);
        QFETCH(bool, isDoubles);
        QFETCH(int64_t, pointsToWin);
        QFETCH(int64_t, bestOfSets);
        {
            // The block ends the writer before the reader is opened, so the values can reach the
            // settings only by way of the file.
            UserDefaults writer(settingsPath());
            const auto store = [&writer](const QString &key, const QJsonValue &value) {
                if (!value.isUndefined())
                    writer.setValue(key, value);
            };
            // Writing under the class's own key constants keeps the test in step with the names
            // that the settings read.
            store(QuickMatchSettings::isDoublesKey, storedDoubles);
            store(QuickMatchSettings::pointsToWinKey, storedPoints);
            store(QuickMatchSettings::bestOfSetsKey, storedSets);
        }
        UserDefaults reader(settingsPath());
        const QuickMatchSettings settings(reader);
        QCOMPARE(settings.isDoubles(), isDoubles);
        QCOMPARE(settings.pointsToWin(), pointsToWin);
        QCOMPARE(settings.bestOfSets(), bestOfSets);
    }

    void aChoiceIsWrittenAtOnceAndDefaultsRestoreAllThree()
    {
        // These settings sit on m_store, which stays open throughout. Whatever another store finds
        // in the file must therefore have been written by the setters, not by closing the first
        // one.
        QuickMatchSettings settings(*m_store);
        settings.setIsDoubles(true);
        settings.setPointsToWin(15);
        settings.setBestOfSets(7);
        {
            UserDefaults other(settingsPath());
            const QuickMatchSettings fromFile(other);
            QCOMPARE(fromFile.summary(), QStringLiteral("Dobles · 15 puntos · al mejor de 7"));
        }
        // The reset has to reach the file too, so it is read back through yet another store. The
        // check passes only when doubles, points and sets are all back at their defaults.
        settings.restoreDefaults();
        UserDefaults other(settingsPath());
        QVERIFY(QuickMatchSettings(other).isDefaultConfiguration());
    }

    // --- Overlay output card -----------------------------------------------------------------

    void overlaySwitches_data()
    {
        QTest::addColumn<OverlayState>("before");
        QTest::addColumn<bool>("slides");
        QTest::addColumn<QString>("button");
        QTest::addColumn<OverlayState>("after");
        using Mode = IntermedioMode;
        // Turning the output off clears three things, the output, the presentation and the screen.
        // The ad panel has a state of its own and remains set.
        QTest::newRow("output off takes the presentation off, publi stays")
            << OverlayState {true, true, Mode::InicioPartido, true} << true
            << QStringLiteral("output") << OverlayState {false, false, Mode::Hidden, true};
        QTest::newRow("output off hides a set screen")
            << OverlayState {true, false, Mode::Set, false} << false << QStringLiteral("output")
            << OverlayState {false, false, Mode::Hidden, false};
        // Not the mirror image of switching off: the Match screen that was already chosen is kept
        // and simply goes out with the output.
        QTest::newRow("output on changes nothing else")
            << OverlayState {false, false, Mode::Match, false} << false << QStringLiteral("output")
            << OverlayState {true, false, Mode::Match, false};
        // One press changes all four fields: the output comes on, the presentation flag and its
        // InicioPartido screen are set, and the ad panel is taken down.
        QTest::newRow("presentation with output off")
            << OverlayState {false, false, Mode::Hidden, true} << true
            << QStringLiteral("presentation")
            << OverlayState {true, true, Mode::InicioPartido, false};
        // The presentation flag stays true when another screen takes its place, so the press
        // counts as closing. It clears the flag and also hides the Match screen, while the output
        // stays on.
        QTest::newRow("closing the presentation hides the screen that replaced it")
            << OverlayState {true, true, Mode::Match, false} << false
            << QStringLiteral("presentation") << OverlayState {true, false, Mode::Hidden, false};
        QTest::newRow("publi without slides does nothing")
            << OverlayState {true, false, Mode::Hidden, false} << false << QStringLiteral("ads")
            << OverlayState {true, false, Mode::Hidden, false};
        QTest::newRow("publi during the presentation does nothing")
            << OverlayState {true, true, Mode::InicioPartido, false} << true
            << QStringLiteral("ads") << OverlayState {true, true, Mode::InicioPartido, false};
        // Advertising needs the output, so turning it on brings the output along; the next row
        // shows that turning it off does not take the output back.
        QTest::newRow("publi turns the output on")
            << OverlayState {false, false, Mode::Hidden, false} << true << QStringLiteral("ads")
            << OverlayState {true, false, Mode::Hidden, true};
        QTest::newRow("publi off leaves the output on")
            << OverlayState {true, false, Mode::Hidden, true} << true << QStringLiteral("ads")
            << OverlayState {true, false, Mode::Hidden, false};
    }

    void overlaySwitches()
    {
        QFETCH(OverlayState, before);
        QFETCH(bool, slides);
        QFETCH(QString, button);
        QFETCH(OverlayState, after);
        setOverlayState(before, slides);
        // Confirms that the starting state was really reached. Without this, a setter that altered
        // another field could make a row pass or fail for the wrong reason.
        QCOMPARE(describe(overlayState()), describe(before));
        // Rows name their switch as text; a name other than these two goes to toggleAds, so a
        // misspelt one would press the advertising button.
        if (button == QLatin1String("output"))
            OverlayOutputSwitches::toggleOverlay(*m_model);
        else if (button == QLatin1String("presentation"))
            OverlayOutputSwitches::togglePresentation(*m_model);
        else
            m_model->toggleAds();
        QCOMPARE(describe(overlayState()), describe(after));
        // The switches plan nothing: the presentation stays until switched off or replaced.
        m_clock->advanceBy(std::chrono::hours(1));
        // The hour passes on the manual clock, so the test does not wait. A change planned on that
        // clock within the hour would show up as a different state.
        QCOMPARE(describe(overlayState()), describe(after));
    }

    void advertisingButton_data()
    {
        QTest::addColumn<bool>("slides");
        QTest::addColumn<bool>("startScreen");
        QTest::addColumn<IntermedioMode>("mode");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("tip");
        // Three tips cover the cases: one for each reason the button is disabled and one for when
        // it can be used.
        const QString addImages
            = QStringLiteral("Añade imágenes al pase con Editar, en la miniatura Multimedia");
        const QString presentation = QStringLiteral(
            "Con la pantalla de presentación puesta no se pone la publi, para que no se monten");
        const QString onAir
            = QStringLiteral("Pone tus imágenes en OBS, junto a los datos que haya en pantalla");
        QTest::newRow("no slides")
            << false << false << IntermedioMode::Hidden << false << addImages;
        // Both reasons for disabling apply here, and the tip about missing images wins over the
        // one about the presentation.
        QTest::newRow("no slides comes first")
            << false << true << IntermedioMode::InicioPartido << false << addImages;
        QTest::newRow("presentation on air")
            << true << true << IntermedioMode::InicioPartido << false << presentation;
        // The flag alone does not block advertising. It is still true here, but the screen is
        // Match instead of InicioPartido, so the button is enabled.
        QTest::newRow("presentation replaced by a match screen")
            << true << true << IntermedioMode::Match << true << onAir;
        QTest::newRow("slides, nothing on air")
            << true << false << IntermedioMode::Hidden << true << onAir;
    }

    void advertisingButton()
    {
        QFETCH(bool, slides);
        QFETCH(bool, startScreen);
        QFETCH(IntermedioMode, mode);
        QFETCH(bool, enabled);
        QFETCH(QString, tip);
        // The output is on and the ad panel off in every row, leaving slides, flag and screen as
        // the things that decide.
        setOverlayState({true, startScreen, mode, false}, slides);
        // Button state and tip come from separate functions, so both are checked for the same
        // model to keep them in agreement.
        QCOMPARE(OverlayOutputSwitches::advertisingEnabled(*m_model), enabled);
        QCOMPARE(OverlayOutputSwitches::advertisingTip(*m_model), tip);
    }
};

VELMORA_TEST_MAIN(TestHomeRules)

#include "tst_homerules.moc"
