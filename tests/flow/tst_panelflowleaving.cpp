#include "FlowFixture.h"
#include "FlowRestart.h"
#include "JsonChecks.h"

#include "IsolatedHome.h"

#include <QJsonObject>

// Leaving a team encounter: a phone's quick match, "Nuevo encuentro", the home screen's starts and
// "Inicio" alone. One rule says whether a way out asks first, is held or starts at once (is there
// something to lose?), and whatever throws a match away takes its warm-up and its question with it.
// Also the reset commands and buttons over a finished encounter, and the way on after the doubles
// pairs are cancelled.

using namespace flowtest;

namespace {

constexpr ScoreSide L = ScoreSide::Left;
constexpr ScoreSide R = ScoreSide::Right;
using Mode = PanelFlow::AppMode;

const QString phoneQuickMatch = QStringLiteral("/startQuickMatch?left=Pepe&right=Luis");

// Where the encounter stands when it is left.
enum class Standing {
    WarmingUp,
    // The warm-up ended early ("Comenzar partido") and the first server is asked.
    WaitingForFirstServer,
    // Match 1 played; "Calentamiento" moved on to match 2, whose two players are blank.
    BlankNextPairing,
    Drawn,
    // Decided 4–0, then "Inicio".
    DecidedThenHome,
};

enum class Way { PhoneQuickMatch, NewEncounter, HomeQuickMatch, HomeTeamMatch, HomeAlone };

enum class Outcome {
    // "Hay una sesión guardada" (or "¿Seguro que quieres reiniciar el encuentro?"), answered with
    // the destructive button.
    Asked,
    // Nothing changes.
    Held,
    // Starts at once.
    Started,
    // The home screen, with the encounter kept for "Seguir donde lo dejé".
    Kept,
};

QJsonObject storedSnapshot()
{
    QFile file(PanelFlow::savedEncounterFileURL());
    return file.open(QIODevice::ReadOnly) ? parsedObject(file.readAll()) : QJsonObject();
}

void reach(Fixture &fx, Standing standing)
{
    fx.f().handleMainAppear();
    fx.f().setControlPanelShown(true);
    switch (standing) {
    case Standing::WarmingUp:
    case Standing::WaitingForFirstServer:
        fx.fillEncounter();
        fx.f().activateControl(MatchControl::Kind::WarmUpOrStart);
        QCOMPARE(fx.m().intermedioMode(), IntermedioMode::Warmup);
        QCOMPARE(fx.match().leftPlayerName, QStringLiteral("Ana"));
        if (standing == Standing::WaitingForFirstServer) {
            fx.advance(30s);
            fx.f().activateControl(MatchControl::Kind::WarmUpOrStart);
            QVERIFY(fx.f().showFirstServicePopup());
        }
        return;
    case Standing::BlankNextPairing:
        // A team short of a player: a normal case.
        fx.m().setTeamNameLeft(QStringLiteral("Norte"));
        fx.m().setTeamNameRight(QStringLiteral("Sur"));
        fx.f().setLeftPlayerNames({QStringLiteral("Ana"), QString(), QStringLiteral("Carla")});
        fx.f().setRightPlayerNames({QString(), QStringLiteral("Yoli"), QStringLiteral("Zoe")});
        playEncounterMatches(fx, {L});
        fx.f().activateControl(MatchControl::Kind::WarmUpOrStart);
        QVERIFY(fx.f().showMissingPlayersAlert());
        fx.f().setShowMissingPlayersAlert(false);
        QCOMPARE(fx.f().currentMatchIndex(), 1);
        QVERIFY(fx.match().leftPlayerName.isEmpty() && fx.match().rightPlayerName.isEmpty());
        QCOMPARE(fx.match().state, ScoreMatchState::NotStarted);
        return;
    case Standing::Drawn:
        fx.fillEncounter();
        playEncounterMatches(fx, {L, R, L, R, L, R});
        QVERIFY(fx.m().showDoublesDeciderPopup());
        fx.f().closeEncounterAsDraw();
        QVERIFY(fx.f().encounterEndedInDraw());
        return;
    case Standing::DecidedThenHome:
        fx.fillEncounter();
        playEncounterMatches(fx, {L, L, L, L});
        QVERIFY(fx.f().isEncounterDecided());
        fx.f().acceptEncounterFinished();
        fx.f().goHome();
        // Kept as it ended, for a restart to show it finished.
        QCOMPARE(storedSnapshot().value(QStringLiteral("encounterWinner")).toString(),
                 MatchRecord::abcWinner);
        return;
    }
}

void goHomeIfOnThePanel(Fixture &fx)
{
    if (fx.f().showControlPanel())
        fx.f().goHome();
    QVERIFY(!fx.f().showControlPanel());
}

// Takes the way out; true when it asked first.
bool leave(Fixture &fx, Way way)
{
    switch (way) {
    case Way::PhoneQuickMatch:
        send(fx, phoneQuickMatch);
        return false;
    case Way::NewEncounter:
        if (!fx.f().showControlPanel())
            fx.f().resumeSavedSession();
        fx.f().activateControl(MatchControl::Kind::NewEncounter);
        if (!fx.f().showResetPlayersAlert())
            return false;
        fx.f().confirmResetByMode();
        return true;
    case Way::HomeQuickMatch:
    case Way::HomeTeamMatch: {
        goHomeIfOnThePanel(fx);
        if (way == Way::HomeQuickMatch)
            fx.f().startQuickMatchFromHome({false, 11, 5});
        else
            fx.f().requestStart(Mode::TeamMatch);
        const bool asked = fx.f().showDiscardSavedSessionAlert();
        if (asked)
            fx.f().confirmDiscardSavedSession();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        return asked;
    }
    case Way::HomeAlone:
        fx.f().goHome();
        return false;
    }
    return false;
}

// Nothing of the encounter thrown away waits anywhere: no warm-up, no match to put on the
// scoreboard, no question, on the panel, the phones and in the snapshot.
void nothingOfTheOldEncounterWaits(Fixture &fx)
{
    QVERIFY(!fx.f().showFirstServicePopup());
    QCOMPARE(fx.f().pendingMatchToInsert(), std::nullopt);
    QVERIFY(fx.m().intermedioMode() != IntermedioMode::Warmup);
    QVERIFY(!fx.m().warmUpTimerRunning());
    QVERIFY(!fx.m().showDoublesDeciderPopup());
    QVERIFY(!fx.f().showTeamEncounterFinishedAlert());
    const QJsonObject phone = parsedObject(fx.f().remoteStateJSON());
    QCOMPARE(phone.value(QStringLiteral("isWarmingUp")).toBool(), false);
    QCOMPARE(phone.value(QStringLiteral("encounterResult")).toString(), QString());
    QFile snapshot(PanelFlow::savedEncounterFileURL());
    if (snapshot.open(QIODevice::ReadOnly)) {
        const QJsonObject stored = parsedObject(snapshot.readAll());
        QVERIFY2(stored.value(QStringLiteral("warmUpEndsAt")).isUndefined()
                     || stored.value(QStringLiteral("warmUpEndsAt")).isNull(),
                 "a warm-up deadline is stored");
    }
}

// How the match was left with a question ahead of it.
enum class LeftWith {
    // Launched on a stored encounter whose first match waits; a phone starts and ends its warm-up.
    LaunchThenPhoneWarmUp,
    // "Inicio" during match 1, which a phone plays to its end and acknowledges.
    HomeThenPhoneMatchEnd,
    // "Inicio" during match 1; a phone wins a set.
    HomeThenPhoneSetEnd,
    // Norte leads 3–0; "Inicio" during match 4, which a phone plays to Norte's fourth win.
    HomeThenPhoneDecides,
    // 3–2 after five; "Inicio" during match 6, which a phone plays to 3–3.
    HomeThenPhoneThreeAll,
    // A phone acknowledged match 1 over the panel, then "Inicio" with the first server asked.
    PhoneMatchEndThenHome,
    // A phone acknowledged match 1 over the panel, "Cancelar" on the first server, then "Inicio".
    QuestionCancelled,
};

enum class Question { None, FirstServer, SetEnd, EncounterFinished, ThreeAll };

// The match in play won 3–0 by `winner` from a phone (whose sides change ends with the panel's),
// each set acknowledged and the set breaks begun from it.
void playMatchFromAPhone(Fixture &fx, ScoreSide winner = L)
{
    for (int set = 0; set < 3; ++set) {
        const QString point = (winner == L) != fx.f().isSwapped()
            ? QStringLiteral("/addPointLeft")
            : QStringLiteral("/addPointRight");
        for (int i = 0; i < 11; ++i)
            send(fx, point);
        send(fx, QStringLiteral("/ackSetFinished"));
        if (set < 2)
            send(fx, QStringLiteral("/beginSet"));
    }
    QCOMPARE(fx.match().winner, std::optional(winner));
}

void leaveWith(std::unique_ptr<Fixture> &fx, LeftWith left, const QString &settingsFolder)
{
    fx->f().handleMainAppear();
    fx->f().setControlPanelShown(true);
    fx->fillEncounter();
    switch (left) {
    case LeftWith::LaunchThenPhoneWarmUp:
        stop(fx, StoppedBy::Quit, settingsFolder);
        fx = std::make_unique<Fixture>(settingsFolder, 30s);
        fx->f().handleMainAppear();
        send(*fx, QStringLiteral("/warmUpOrStart"));
        QCOMPARE(fx->m().intermedioMode(), IntermedioMode::Warmup);
        fx->advance(20s);
        send(*fx, QStringLiteral("/warmUpOrStart"));
        return;
    case LeftWith::HomeThenPhoneMatchEnd:
        fx->warmUpAndStart();
        fx->f().goHome();
        playMatchFromAPhone(*fx);
        fx->advance(1s);
        send(*fx, QStringLiteral("/ackMatchFinished"));
        QCOMPARE(fx->f().currentMatchIndex(), 1);
        return;
    case LeftWith::HomeThenPhoneSetEnd:
        fx->warmUpAndStart();
        fx->f().goHome();
        for (int point = 0; point < 11; ++point)
            send(*fx, QStringLiteral("/addPointLeft"));
        QVERIFY(fx->match().pendingSetResult.has_value());
        return;
    case LeftWith::HomeThenPhoneDecides:
    case LeftWith::HomeThenPhoneThreeAll: {
        const bool decides = left == LeftWith::HomeThenPhoneDecides;
        playEncounterMatches(
            *fx, decides ? QList<ScoreSide> {L, L, L} : QList<ScoreSide> {L, R, L, R, L});
        fx->warmUpAndStart();
        fx->f().goHome();
        playMatchFromAPhone(*fx, decides ? L : R);
        fx->advance(1s);
        QCOMPARE(fx->f().isEncounterDecided(), decides);
        return;
    }
    case LeftWith::PhoneMatchEndThenHome:
    case LeftWith::QuestionCancelled:
        fx->warmUpAndStart();
        fx->playTeamMatch(L);
        send(*fx, QStringLiteral("/ackMatchFinished"));
        QVERIFY(fx->f().showFirstServicePopup());
        QCOMPARE(storedSession()->currentMatch.state, ScoreMatchState::NotStarted);
        if (left == LeftWith::QuestionCancelled)
            fx->f().cancelFirstService();
        fx->f().goHome();
        return;
    }
}

// No question of the match stands over the home screen.
void nothingAsked(Fixture &fx)
{
    QVERIFY(!fx.f().showFirstServicePopup());
    QVERIFY(!fx.f().showSetFinishedAlert());
    QVERIFY(!fx.m().showDoublesDeciderPopup());
    QVERIFY(!fx.f().showTeamEncounterFinishedAlert());
}

} // namespace

Q_DECLARE_METATYPE(Standing)
Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(LeftWith)
Q_DECLARE_METATYPE(Question)

class TestPanelFlowLeaving final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { clearStoredFiles(); }

    void leavingAnEncounter_data()
    {
        QTest::addColumn<Way>("way");
        QTest::addColumn<Standing>("standing");
        QTest::addColumn<Outcome>("outcome");

        const QList<std::pair<const char *, Standing>> standings {
            {"warming up", Standing::WarmingUp},
            {"waiting for the first server", Standing::WaitingForFirstServer},
            {"match 1 played, blank next pairing", Standing::BlankNextPairing},
            {"drawn", Standing::Drawn},
            {"decided then home", Standing::DecidedThenHome},
        };
        // The one rule: a start asks (the home screen) or is held (a phone) while there is
        // something to lose: a match played or under way in an open encounter, a finished one
        // still on the panel, or the engine's match with points or names. An encounter finished
        // and left for the home screen holds nothing.
        const auto somethingToLose = [](Standing standing, bool fromHome) {
            switch (standing) {
            case Standing::WarmingUp:
            case Standing::WaitingForFirstServer:
            case Standing::BlankNextPairing:
                return true;
            case Standing::Drawn:
                // Left for the home screen first when the start is the home screen's.
                return !fromHome;
            case Standing::DecidedThenHome:
                return false;
            }
            return true;
        };
        for (const auto &[tag, standing] : standings) {
            QTest::addRow("phone quick match, %s", tag)
                << Way::PhoneQuickMatch << standing
                << (somethingToLose(standing, false) ? Outcome::Held : Outcome::Started);
            QTest::addRow("Nuevo encuentro, %s", tag)
                << Way::NewEncounter << standing << Outcome::Asked;
            QTest::addRow("home Partido rápido, %s", tag)
                << Way::HomeQuickMatch << standing
                << (somethingToLose(standing, true) ? Outcome::Asked : Outcome::Started);
            QTest::addRow("home Encuentro completo, %s", tag)
                << Way::HomeTeamMatch << standing
                << (somethingToLose(standing, true) ? Outcome::Asked : Outcome::Started);
            QTest::addRow("Inicio alone, %s", tag) << Way::HomeAlone << standing << Outcome::Kept;
        }
    }

    void leavingAnEncounter()
    {
        QFETCH(Way, way);
        QFETCH(Standing, standing);
        QFETCH(Outcome, outcome);
        QTemporaryDir settings;
        Fixture fx(settings.path());
        reach(fx, standing);
        if (QTest::currentTestFailed())
            return;
        const ScoreSessionState before = fx.engine().state();
        const QList<MatchRecord> records = fx.f().matchRecords();
        const bool warmUp
            = standing == Standing::WarmingUp || standing == Standing::WaitingForFirstServer;

        const bool asked = leave(fx, way);
        QCOMPARE(asked, outcome == Outcome::Asked);
        // The warm-up's time, and more, passes.
        fx.advance(PanelFlow::warmUpSeconds * 1s + 10s);

        switch (outcome) {
        case Outcome::Held:
            QCOMPARE(fx.f().appMode(), Mode::TeamMatch);
            QCOMPARE(fx.engine().state(), before);
            QCOMPARE(recordsText(fx.f().matchRecords()), recordsText(records));
            // The encounter goes on: a warm-up held ends in its own first-service question.
            QCOMPARE(fx.f().showFirstServicePopup(), warmUp);
            return;
        case Outcome::Kept: {
            QVERIFY(!fx.f().showControlPanel());
            // Never a question over the home screen.
            QVERIFY(!fx.f().showFirstServicePopup());
            QVERIFY(!fx.m().showDoublesDeciderPopup());
            // "Seguir donde lo dejé": the encounter as it was left, its warm-up's question asked
            // now that its time has run out.
            fx.f().resumeSavedSession();
            QVERIFY(fx.f().showControlPanel());
            QCOMPARE(fx.engine().state(), before);
            QCOMPARE(recordsText(fx.f().matchRecords()), recordsText(records));
            QCOMPARE(fx.f().showFirstServicePopup(), warmUp);
            if (warmUp) {
                QCOMPARE(fx.f().pendingMatchToInsert(),
                         std::optional(PanelFlow::LetterPair {QStringLiteral("A"),
                                                              QStringLiteral("Y")}));
                fx.f().chooseFirstServer(L);
                QCOMPARE(fx.match().state, ScoreMatchState::InProgress);
                QCOMPARE(fx.match().leftPlayerName, QStringLiteral("Ana"));
            }
            return;
        }
        case Outcome::Asked:
        case Outcome::Started:
            break;
        }

        // Something new started: nothing of the encounter left behind.
        QVERIFY(fx.f().showControlPanel());
        nothingOfTheOldEncounterWaits(fx);
        const Mode started
            = way == Way::PhoneQuickMatch || way == Way::HomeQuickMatch ? Mode::QuickMatch
                                                                        : Mode::TeamMatch;
        QCOMPARE(fx.f().appMode(), started);
        if (started == Mode::TeamMatch)
            QCOMPARE(recordsText(fx.f().matchRecords()),
                     recordsText(PanelFlow::initialMatchRecords()));
        QCOMPARE(fx.m().matchesWonLeft(), 0);
        QCOMPARE(fx.m().matchesWonRight(), 0);
        QVERIFY(!fx.f().isEncounterDecided());
        QVERIFY(!fx.f().encounterEndedInDraw());
        if (way == Way::PhoneQuickMatch) {
            QCOMPARE(fx.match().leftPlayerName, QStringLiteral("Pepe"));
            QCOMPARE(fx.match().state, ScoreMatchState::InProgress);
            // The phone scores it: no question of the old encounter answers the point.
            send(fx, QStringLiteral("/addPointLeft"));
            QCOMPARE(fx.match().pointsLeft, 1);
        } else {
            QCOMPARE(fx.match().state, ScoreMatchState::NotStarted);
            QVERIFY(fx.match().leftPlayerName.isEmpty());
            // Nothing holds a phone's quick match any more.
            send(fx, phoneQuickMatch);
            QCOMPARE(fx.f().appMode(), Mode::QuickMatch);
            QCOMPARE(fx.match().state, ScoreMatchState::InProgress);
        }
        fx.advance(PanelFlow::warmUpSeconds * 1s);
        nothingOfTheOldEncounterWaits(fx);
    }

    void aQuestionWaitsForThePanel_data()
    {
        QTest::addColumn<LeftWith>("left");
        QTest::addColumn<Question>("askedOnReturn");
        QTest::newRow("launch, a phone's warm-up started and ended")
            << LeftWith::LaunchThenPhoneWarmUp << Question::FirstServer;
        QTest::newRow("Inicio, a phone's match end")
            << LeftWith::HomeThenPhoneMatchEnd << Question::FirstServer;
        QTest::newRow("Inicio, a phone's set end")
            << LeftWith::HomeThenPhoneSetEnd << Question::SetEnd;
        QTest::newRow("Inicio, a phone's fourth win")
            << LeftWith::HomeThenPhoneDecides << Question::EncounterFinished;
        QTest::newRow("Inicio, a phone's 3-3")
            << LeftWith::HomeThenPhoneThreeAll << Question::ThreeAll;
        QTest::newRow("a phone's match end, Inicio")
            << LeftWith::PhoneMatchEndThenHome << Question::FirstServer;
        QTest::newRow("first server cancelled, Inicio")
            << LeftWith::QuestionCancelled << Question::None;
    }

    // While the home screen shows, a question of the match waits for the panel, whichever way it
    // came (a phone, a button panel, a launch): nobody sees it there, and a phone's next point
    // would answer it. No point counts before the first server is chosen, and the match is not
    // started until then on any display nor in the session file.
    void aQuestionWaitsForThePanel()
    {
        QFETCH(LeftWith, left);
        QFETCH(Question, askedOnReturn);
        QTemporaryDir settings;
        auto fx = std::make_unique<Fixture>(settings.path());
        leaveWith(fx, left, settings.path());
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!fx->f().showControlPanel());
        nothingAsked(*fx);

        const ScoreSingleMatchState before = fx->match();
        send(*fx, QStringLiteral("/addPointLeft"));
        send(*fx, QStringLiteral("/addPointLeft"));
        nothingAsked(*fx);
        QCOMPARE(fx->match(), before);
        if (askedOnReturn == Question::FirstServer || left == LeftWith::QuestionCancelled) {
            QCOMPARE(fx->match().state, ScoreMatchState::NotStarted);
            QCOMPARE(storedSession()->currentMatch.state, ScoreMatchState::NotStarted);
            const QJsonObject overlay = parsedObject(fx->f().overlayStateJSON());
            const QJsonObject phone = parsedObject(fx->f().remoteStateJSON());
            QCOMPARE(overlay.value(QStringLiteral("scoreLeft")).toInt(), 0);
            QCOMPARE(phone.value(QStringLiteral("scoreLeft")).toInt(), 0);
            QCOMPARE(overlay.value(QStringLiteral("playerLeft")).toString(), fx->m().nameLeft());
            QCOMPARE(phone.value(QStringLiteral("isMatchInProgress")).toBool(), false);
            // A cancelled question let its players go: a point brings none back.
            if (left == LeftWith::QuestionCancelled) {
                QCOMPARE(overlay.value(QStringLiteral("playerLeft")).toString(), QString());
                QVERIFY(fx->match().leftPlayerName.isEmpty());
            }
        }

        // "Seguir donde lo dejé": the question is asked over the panel.
        fx->f().resumeSavedSession();
        QVERIFY(fx->f().showControlPanel());
        QCOMPARE(fx->f().showFirstServicePopup(), askedOnReturn == Question::FirstServer);
        QCOMPARE(fx->f().showSetFinishedAlert(), askedOnReturn == Question::SetEnd);
        QCOMPARE(fx->f().showTeamEncounterFinishedAlert(),
                 askedOnReturn == Question::EncounterFinished);
        QCOMPARE(fx->m().showDoublesDeciderPopup(), askedOnReturn == Question::ThreeAll);
        QCOMPARE(fx->match(), before);
        if (askedOnReturn == Question::FirstServer) {
            fx->f().chooseFirstServer(R);
            QCOMPARE(fx->match().state, ScoreMatchState::InProgress);
            QCOMPARE(fx->match().currentServer, R);
            send(*fx, QStringLiteral("/addPointLeft"));
            QCOMPARE(fx->match().pointsLeft, 1);
        }
    }

    void aFinishedEncounterLeftStaysFinished_data()
    {
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<StoppedBy>("how");
        for (const bool drawn : {false, true}) {
            const char *how = drawn ? "drawn 3-3" : "decided 4-0";
            QTest::addRow("%s, killed", how) << drawn << StoppedBy::Kill;
            QTest::addRow("%s, quit", how) << drawn << StoppedBy::Quit;
        }
    }

    // A finished encounter left for the home screen comes back from a restart as it was left:
    // the overlay and the phones show it as before, nothing of it holds a phone's quick match,
    // and "Seguir donde lo dejé" shows it finished, its start controls closed.
    void aFinishedEncounterLeftStaysFinished()
    {
        QFETCH(bool, drawn);
        QFETCH(StoppedBy, how);
        QTemporaryDir settings;
        auto fx = std::make_unique<Fixture>(settings.path());
        reach(*fx, drawn ? Standing::Drawn : Standing::DecidedThenHome);
        if (drawn)
            fx->f().goHome();
        QVERIFY(!fx->f().showControlPanel());
        const QJsonObject overlayBefore = parsedObject(fx->f().overlayStateJSON());
        const QString records = recordsText(fx->f().matchRecords());
        const QString result = drawn ? QStringLiteral("drawn") : QStringLiteral("won");
        QCOMPARE(parsedObject(fx->f().remoteStateJSON()).value(QStringLiteral("encounterResult")),
                 result);

        const std::chrono::milliseconds stoppedAt = fx->clock.now();
        stop(fx, how, settings.path());
        const FilesOnDisk disk({DataFolder::sessionFileURL(), PanelFlow::savedEncounterFileURL(),
                                settings.path() + QStringLiteral("/settings.json")});
        const auto start = [&] {
            disk.putBack();
            fx = std::make_unique<Fixture>(settings.path(), stoppedAt + 30s);
            fx->f().handleMainAppear();
        };

        start();
        QJsonObject expected;
        for (const char *key : {"teamLeft", "teamRight", "playerLeft", "playerRight", "scoreLeft",
                                "scoreRight", "setsLeft", "setsRight", "matchLeft", "matchRight",
                                "matchNumber", "matchFinished", "encounterMatches"}) {
            expected.insert(QLatin1String(key), overlayBefore.value(QLatin1String(key)));
        }
        QVERIFY(hasMembers(parsedObject(fx->f().overlayStateJSON()), expected));
        QCOMPARE(parsedObject(fx->f().remoteStateJSON()).value(QStringLiteral("encounterResult")),
                 result);
        nothingAsked(*fx);
        // Nothing to lose: a phone's quick match starts as "Empezar" does.
        send(*fx, phoneQuickMatch);
        QVERIFY(fx->f().showControlPanel());
        QCOMPARE(fx->f().appMode(), Mode::QuickMatch);
        QCOMPARE(fx->match().leftPlayerName, QStringLiteral("Pepe"));
        QCOMPARE(fx->match().state, ScoreMatchState::InProgress);
        nothingOfTheOldEncounterWaits(*fx);

        fx.reset();
        start();
        fx->f().resumeSavedSession();
        QVERIFY(fx->f().showControlPanel());
        QCOMPARE(fx->f().appMode(), Mode::TeamMatch);
        QCOMPARE(recordsText(fx->f().matchRecords()), records);
        QCOMPARE(fx->f().isEncounterDecided(), !drawn);
        QCOMPARE(fx->f().encounterEndedInDraw(), drawn);
        QCOMPARE(fx->m().matchesWonLeft(), drawn ? 3 : 4);
        QCOMPARE(fx->m().matchesWonRight(), drawn ? 3 : 0);
        QVERIFY(!fx->f().canWarmUp());
        lineupControlsClosed(*fx);
        nothingAsked(*fx);
    }

    void aFinishedEncounterHoldsItsLastMatch_data()
    {
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<QString>("reset");
        QTest::addColumn<bool>("takenBack");
        for (const bool drawn : {false, true}) {
            const char *how = drawn ? "drawn" : "decided";
            // Only the panel's "Resetear Sets" takes the last match back, with its result.
            QTest::addRow("%s, panel's Resetear Sets", how) << drawn << QStringLiteral("sets") << true;
            QTest::addRow("%s, panel's Resetear Marcador", how)
                << drawn << QStringLiteral("score") << false;
            for (const char *command : {"/resetScore", "/resetSets", "/startQuickMatch"})
                QTest::addRow("%s, %s", how, command) << drawn << QString::fromLatin1(command) << false;
        }
    }

    // A decided encounter and one closed as a draw stand alike on their last match, whether the
    // reset comes from the panel, a phone or a button panel.
    void aFinishedEncounterHoldsItsLastMatch()
    {
        QFETCH(bool, drawn);
        QFETCH(QString, reset);
        QFETCH(bool, takenBack);
        QTemporaryDir settings;
        Fixture fx(settings.path());
        reach(fx, drawn ? Standing::Drawn : Standing::WarmingUp);
        if (!drawn) {
            fx.advance(PanelFlow::warmUpSeconds * 1s);
            fx.f().chooseFirstServer(L);
            fx.playTeamMatch(L);
            playEncounterMatches(fx, {L, L, L});
            QVERIFY(fx.f().isEncounterDecided());
        }
        const ScoreSessionState before = fx.engine().state();
        const QString records = recordsText(fx.f().matchRecords());
        const int64_t lastMatch = fx.f().currentMatchIndex();
        const QString result = drawn ? QStringLiteral("drawn") : QStringLiteral("won");

        if (reset == u"sets") {
            fx.f().askResetSets();
            fx.f().confirmResetSets();
        } else if (reset == u"score") {
            fx.f().askResetScore();
            fx.f().confirmResetScore();
        } else {
            send(fx, reset == u"/startQuickMatch" ? phoneQuickMatch : reset);
        }

        const QJsonObject phone = parsedObject(fx.f().remoteStateJSON());
        if (!takenBack) {
            QCOMPARE(fx.f().appMode(), Mode::TeamMatch);
            QCOMPARE(fx.engine().state(), before);
            QCOMPARE(storedSession(), std::optional(before));
            QCOMPARE(recordsText(fx.f().matchRecords()), records);
            QCOMPARE(phone.value(QStringLiteral("encounterResult")).toString(), result);
            return;
        }
        // Open again on the match that finished it: its result, and its count, taken back.
        QCOMPARE(phone.value(QStringLiteral("encounterResult")).toString(), QString());
        QVERIFY(!fx.f().isEncounterDecided());
        QVERIFY(!fx.f().encounterEndedInDraw());
        QCOMPARE(fx.f().matchRecords().at(lastMatch).winner, std::nullopt);
        QCOMPARE(fx.m().matchesWonLeft(), 3);
        QCOMPARE(fx.m().matchesWonRight(), drawn ? 2 : 0);
        QVERIFY(fx.match().setHistory.isEmpty());
        QCOMPARE(fx.match().winner, std::nullopt);
    }

    void cancellingThePairsLeadsOn_data()
    {
        QTest::addColumn<bool>("playDoubles");
        QTest::newRow("then Jugar dobles") << true;
        QTest::newRow("then Cerrar encuentro así") << false;
    }

    // "Cancelar" on the doubles pair selector goes back to the 3-3 question: the operator always
    // has a way on, and both of its answers still work.
    void cancellingThePairsLeadsOn()
    {
        QFETCH(bool, playDoubles);
        QTemporaryDir settings;
        Fixture fx(settings.path());
        reachThreeAll(fx);
        fx.advance(250ms);
        QVERIFY(fx.m().showDoublesDeciderPopup());
        fx.f().playDoublesDecider();
        QVERIFY(fx.m().showDoublesPairSelector());
        fx.f().cancelDoublesPairs();
        QVERIFY(!fx.m().showDoublesPairSelector());
        QVERIFY(fx.m().showDoublesDeciderPopup());
        QCOMPARE(parsedObject(fx.f().remoteStateJSON()).value(QStringLiteral("encounterResult")),
                 QStringLiteral("tied"));
        // A second cancellation of a selector no longer open changes nothing.
        fx.f().cancelDoublesPairs();
        QVERIFY(fx.m().showDoublesDeciderPopup());

        if (playDoubles) {
            fx.f().playDoublesDecider();
            QVERIFY(fx.f().confirmDoublesPairs(leftPair, rightPair));
            QVERIFY(fx.f().showFirstServicePopup());
            QVERIFY(fx.f().isDoublesDeciderOn());
        } else {
            fx.f().closeEncounterAsDraw();
            QVERIFY(fx.f().encounterEndedInDraw());
        }
        QVERIFY(!fx.m().showDoublesDeciderPopup());
    }
};

VELMORA_TEST_MAIN(TestPanelFlowLeaving)
#include "tst_panelflowleaving.moc"
