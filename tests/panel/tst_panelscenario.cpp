#include "PanelFixture.h"

#include "app/CommandCenter.h"
#include "panel/PanelBadge.h"
#include "panel/PanelLabel.h"
#include "panel/PanelRows.h"
#include "panel/PanelToolbar.h"
#include "panel/PlayerPanel.h"
#include "panel/TeamRow.h"
#include "panel/TimeoutPopup.h"
#include "players/DoublesPairSelectorView.h"
#include "server/LocalCommandServer.h"
#include "server/RemoteAccessCode.h"
#include "server/ui/MobileConnectionView.h"
#include "server/ui/QrCodeTile.h"
#include "sheet/MatchSheetPreview.h"
#include "sheet/MatchSheetView.h"

#include "../server/PhoneLinkTesting.h"

#include "IsolatedHome.h"
#include "LineupTesting.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QUrlQuery>

using namespace paneltest;

namespace {

constexpr ScoreSide L = ScoreSide::Left;
constexpr ScoreSide R = ScoreSide::Right;

// The panels as the operator reads them: their titles in a quick match and in an encounter.
struct Panels
{
    QString local;
    QString visitor;

    QString of(ScoreSide side) const { return side == L ? local : visitor; }
};

const Panels quickPanels {QStringLiteral("Jugador local"), QStringLiteral("Jugador visitante")};
const Panels teamPanels {QStringLiteral("Jugadores locales"),
                         QStringLiteral("Jugadores visitantes")};

// The overlay's fresh state document, the panel and the engine tell the same score.
void agree(PanelFixture &fx)
{
    const QJsonObject state = QJsonDocument::fromJson(fx.flow().overlayStateJSON()).object();
    const ScoreSingleMatchState &match = fx.match();
    QCOMPARE(state.value(QStringLiteral("scoreLeft")).toInteger(), match.pointsLeft);
    QCOMPARE(state.value(QStringLiteral("scoreRight")).toInteger(), match.pointsRight);
    QCOMPARE(state.value(QStringLiteral("setsLeft")).toInteger(), match.setsLeft);
    QCOMPARE(state.value(QStringLiteral("setsRight")).toInteger(), match.setsRight);
    QCOMPARE(state.value(QStringLiteral("playerLeft")).toString(), fx.m().nameLeft());
    QCOMPARE(state.value(QStringLiteral("playerRight")).toString(), fx.m().nameRight());
    QCOMPARE(state.value(QStringLiteral("matchLeft")).toInteger(), fx.m().matchesWonLeft());
    QCOMPARE(state.value(QStringLiteral("matchRight")).toInteger(), fx.m().matchesWonRight());
    QCOMPARE(state.value(QStringLiteral("swapped")).toBool(), fx.flow().isSwapped());
    QCOMPARE(state.value(QStringLiteral("yellowCardsRight")).toInteger(),
             fx.m().yellowCardsRight());
    QCOMPARE(state.value(QStringLiteral("redCardRight")).toBool(), fx.m().redCardRight());
    PanelRows &rows = fx.v().panelRows();
    QCOMPARE(rows.localPanel()->pointsLabel()->text(), QString::number(match.pointsLeft));
    QCOMPARE(rows.visitorPanel()->pointsLabel()->text(), QString::number(match.pointsRight));
}

void points(PanelFixture &fx, const Panels &panels, ScoreSide side, int count)
{
    for (int i = 0; i < count; ++i)
        QVERIFY(fx.press(QStringLiteral("+1 (%1)").arg(panels.of(side)), panels.of(side)));
}

// A set won 11–4, answered with Return; the set break that follows is ended with "Empezar set"
// or left to run out on the clock.
void winSet(PanelFixture &fx, const Panels &panels, ScoreSide winner, bool beginSetByHand = true)
{
    points(fx, panels, otherSide(winner), 4);
    points(fx, panels, winner, 11);
    QCOMPARE(fx.dialogName(), QStringLiteral("setFinished"));
    QVERIFY(fx.key(Qt::Key_Return));
    QCOMPARE(fx.dialog(), nullptr);
    agree(fx);
    if (!fx.engine().isWaitingForNextSet())
        return;
    QVERIFY(fx.m().setBreakSecondsRemaining() > 0);
    if (beginSetByHand) {
        QVERIFY(fx.press(QStringLiteral("Empezar set")));
    } else {
        fx.advance(60s);
    }
    QCOMPARE(fx.match().state, ScoreMatchState::InProgress);
}

void typeLineups(PanelFixture &fx)
{
    QVERIFY(fx.type(QStringLiteral("Nombre equipo (Equipo local)"), QStringLiteral("Club Norte"),
                    QStringLiteral("Equipo local")));
    QVERIFY(fx.type(QStringLiteral("Nombre equipo (Equipo visitante)"), QStringLiteral("Club Sur"),
                    QStringLiteral("Equipo visitante")));
    const QStringList local {QStringLiteral("Ana"), QStringLiteral("Bea"), QStringLiteral("Carla")};
    const QStringList visitor {QStringLiteral("Xenia"), QStringLiteral("Yoli"),
                               QStringLiteral("Zoe")};
    for (int slot = 0; slot < 3; ++slot) {
        QVERIFY(fx.type(QStringLiteral("Jugador ") + QStringLiteral("ABC").at(slot), local.at(slot),
                        teamPanels.local));
        QVERIFY(fx.type(QStringLiteral("Jugador ") + QStringLiteral("XYZ").at(slot),
                        visitor.at(slot), teamPanels.visitor));
    }
    QCOMPARE(fx.flow().leftPlayerNames(), local);
    QCOMPARE(fx.flow().rightPlayerNames(), visitor);
}

// One encounter match from the column's buttons to its last set.
void playEncounterMatch(PanelFixture &fx, int index, ScoreSide winner)
{
    if (index == 0)
        QVERIFY(fx.press(QStringLiteral("Insertar jugadores")));
    QVERIFY(fx.press(QStringLiteral("Calentamiento")));
    QCOMPARE(fx.m().intermedioMode(), IntermedioMode::Warmup);
    QCOMPARE(fx.flow().currentMatchIndex(), index);
    QVERIFY(fx.press(QStringLiteral("Comenzar partido")));
    QCOMPARE(fx.dialogName(), QStringLiteral("firstService"));
    QVERIFY(fx.press(QStringLiteral("Saca izquierda")));
    QCOMPARE(fx.match().state, ScoreMatchState::InProgress);
    agree(fx);
    for (int set = 0; set < 3; ++set)
        winSet(fx, teamPanels, winner, set == 0);
    QCOMPARE(fx.match().winner, winner);
    agree(fx);
}

// A phone or a button panel: one command path sent to the panel's server over loopback; the panel
// then catches up (the deferred command, the dialogs it opens or closes).
void send(PanelFixture &fx, const QByteArray &command)
{
    const quint16 port = fx.flow().commandServer().listeningPort();
    QVERIFY(port != 0);
    QCOMPARE(get(port, '/' + command),
             expectedResponse("200 OK", "text/plain; charset=utf-8", "OK"));
    fx.settle(0ms);
}

// A point for the engine's side, from the phone's button of the side the panel shows it on.
void sendPoint(PanelFixture &fx, ScoreSide side)
{
    const bool shownLeft = (side == L) != fx.flow().isSwapped();
    send(fx, shownLeft ? "addPointLeft" : "addPointRight");
}

// The same encounter match driven from a phone: the warm-up of the first one (or of one nobody
// has asked the first server of yet), the first server, the points, each set acknowledged and the
// next one begun, and the match's end acknowledged, which asks for the next match's first server.
// With a window the operator left open over the panel (`openWindow`, its sheet's name), the
// questions wait behind it and the phone answers them.
void playEncounterMatchByCommands(PanelFixture &fx, int index, ScoreSide winner,
                                  const QString &openWindow = {})
{
    const auto shown = [&openWindow](const char *question) {
        return openWindow.isEmpty() ? QString::fromLatin1(question) : openWindow;
    };
    if (!fx.flow().showFirstServicePopup()) {
        send(fx, "warmUpOrStart");
        QCOMPARE(fx.m().intermedioMode(), IntermedioMode::Warmup);
        send(fx, "startWarmedMatch");
    }
    QCOMPARE(fx.flow().currentMatchIndex(), index);
    QCOMPARE(fx.dialogName(), shown("firstService"));
    send(fx, "setFirstServiceLeft");
    QCOMPARE(fx.dialogName(), openWindow);
    QCOMPARE(fx.match().state, ScoreMatchState::InProgress);
    for (int set = 0; set < 3; ++set) {
        for (int point = 0; point < 4; ++point)
            sendPoint(fx, otherSide(winner));
        for (int point = 0; point < 11; ++point)
            sendPoint(fx, winner);
        QCOMPARE(fx.dialogName(), shown("setFinished"));
        send(fx, "ackSetFinished");
        QCOMPARE(fx.dialogName(), openWindow);
        agree(fx);
        if (fx.engine().isWaitingForNextSet())
            send(fx, "beginSet");
    }
    QCOMPARE(fx.match().winner, winner);
    send(fx, "ackMatchFinished");
    agree(fx);
}

QStringList recordWinners(const QList<MatchRecord> &records)
{
    QStringList winners;
    for (const MatchRecord &record : records)
        winners.append(record.winner.value_or(QString()));
    return winners;
}

QStringList savedSheets()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents + QStringLiteral("/Velmora/Actas"))
        .entryList({QStringLiteral("*.pdf")}, QDir::Files);
}

// "Base de datos" of a side, three players tapped in the picker, "Confirmar alineación".
void pickLineup(PanelFixture &fx, const QString &panel, const QStringList &fullNames)
{
    QVERIFY(fx.press(QStringLiteral("Base de datos (%1)").arg(panel), panel));
    auto *picker = qobject_cast<PlayerDatabaseSelectionView *>(fx.dialog());
    QVERIFY(picker);
    tapPlayers(picker, fullNames);
    QVERIFY(fx.press(QStringLiteral("Confirmar alineación")));
    fx.settle(100ms);
    QCOMPARE(fx.dialog(), nullptr);
}

// One encounter match won 3–0, driven through the flow the panel's buttons call: the quick way to
// the moment a test looks at on the panel.
void playThroughTheFlow(PanelFixture &fx, ScoreSide winner)
{
    PanelFlow &flow = fx.flow();
    flow.startWarmUp();
    flow.endWarmUp();
    flow.chooseFirstServer(L);
    for (int set = 0; set < 3; ++set) {
        for (int point = 0; point < 5; ++point)
            fx.engine().apply(ScoreAction::addPoint(otherSide(winner)));
        for (int point = 0; point < 11; ++point)
            fx.engine().apply(ScoreAction::addPoint(winner));
        flow.confirmSetFinished();
        if (fx.engine().isWaitingForNextSet())
            flow.endSetBreak();
    }
    QCOMPARE(fx.match().winner, winner);
    QCoreApplication::processEvents();
}

// The doubles pair selector answered: Ana and Bea for the local team, Yoli and Zoe for the
// visitors, "Continuar".
void pickDeciderPairs(PanelFixture &fx)
{
    auto *selector = qobject_cast<DoublesPairSelectorView *>(fx.dialog());
    QVERIFY(selector);
    for (const auto &[side, rows] :
         {std::pair {QStringLiteral("Equipo local"), QList {0, 1}},
          std::pair {QStringLiteral("Equipo visitante"), QList {1, 2}}}) {
        QWidget *box = velmora::test::findControl(selector, side);
        QVERIFY(box);
        const QList<QPushButton *> buttons = box->findChildren<QPushButton *>();
        for (int row : rows)
            QTest::mouseClick(buttons.at(row), Qt::LeftButton);
    }
    QVERIFY(fx.press(QStringLiteral("Continuar")));
    fx.settle(100ms);
}

bool buttonEnabled(PanelFixture &fx, const QString &name)
{
    auto *button = velmora::test::findControl<QAbstractButton>(&fx.v(), name);
    return button && button->isEnabled();
}

// The team row's "- Partido" and "+ Partido" of both teams, as a screen reader finds them.
QList<QAbstractButton *> teamCountButtons(PanelFixture &fx)
{
    QList<QAbstractButton *> buttons;
    for (const char *team : {"Equipo local", "Equipo visitante"}) {
        for (const char *name : {"- Partido", "+ Partido"})
            buttons.append(velmora::test::findControl<QAbstractButton>(
                &fx.v(), QStringLiteral("%1 (%2)").arg(QLatin1String(name), QLatin1String(team)),
                QLatin1String(team)));
    }
    return buttons;
}

// Whether the team row lets the count be changed: its buttons enabled, and read so.
bool teamCountsEditable(PanelFixture &fx)
{
    const QList<QAbstractButton *> buttons = teamCountButtons(fx);
    const bool enabled = buttons.first() && buttons.first()->isEnabled();
    for (QAbstractButton *button : buttons) {
        if (!button || button->isEnabled() != enabled)
            return !enabled;
        QAccessibleInterface *readAs = QAccessible::queryAccessibleInterface(button);
        if (!readAs || readAs->state().disabled == enabled)
            return !enabled;
    }
    return enabled;
}

// The four count changes from the team row and the keys E, R, D, F.
void changeTheCountsEveryWay(PanelFixture &fx, velmora::test::Input input)
{
    for (QAbstractButton *button : teamCountButtons(fx))
        velmora::test::operate(button, input);
    for (const CommandNotification key :
         {CommandNotification::AddMatchesWonLeft, CommandNotification::SusMatchesWonLeft,
          CommandNotification::AddMatchesWonRight, CommandNotification::SusMatchesWonRight,
          CommandNotification::AddMatchesWonLeft})
        CommandCenter::defaultCenter().post(key);
    fx.settle(100ms);
}

// "Inicio", then "Encuentro completo": asked first while the session left has something to lose,
// at once after a finished encounter (left for the home screen, it holds nothing).
void startEncounterOverTheSavedSession(PanelFixture &fx, bool asked = true)
{
    QVERIFY(fx.press(QStringLiteral("Inicio")));
    fx.settle();
    QVERIFY(fx.press(QStringLiteral("Encuentro completo")));
    if (asked) {
        QCOMPARE(fx.dialogName(), QStringLiteral("discardSavedSession"));
        QVERIFY(fx.press(QStringLiteral("Eliminar y continuar")));
    } else {
        QCOMPARE(fx.dialog(), nullptr);
    }
    fx.settle();
    QCOMPARE(fx.flow().appMode(), PanelFlow::AppMode::TeamMatch);
    QVERIFY(fx.flow().showControlPanel());
}

} // namespace

// What happens to the encounter while the Acta window stands open over the panel.
enum class WhileActaOpen { Decided, DecisionTakenBack, ClosedAsDraw };
Q_DECLARE_METATYPE(WhileActaOpen)

class TestPanelScenario final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { clearStoredFiles(); }

    void quickMatchThenTwoEncounters()
    {
        PanelFixture fx;

        // --- A quick match --------------------------------------------------------------------
        QVERIFY(fx.press(QStringLiteral("Partido rápido")));
        QVERIFY(fx.press(QStringLiteral("Empezar")));
        fx.settle();
        QVERIFY(fx.flow().showControlPanel());
        QVERIFY(fx.type(QStringLiteral("Jugador 1"), QStringLiteral("Ana"), quickPanels.local));
        QVERIFY(fx.type(QStringLiteral("Jugador 2"), QStringLiteral("Bea"), quickPanels.visitor));
        QVERIFY(fx.press(QStringLiteral("Iniciar partido")));
        QCOMPARE(fx.match().leftPlayerName, QStringLiteral("Ana"));
        QCOMPARE(fx.v().windowTitle(), QStringLiteral("Partido rápido"));
        QCOMPARE(fx.v().toolbar().subtitleLabel()->text(), QStringLiteral("Ana – Bea"));
        agree(fx);

        winSet(fx, quickPanels, L);
        QCOMPARE(fx.match().setsLeft, 1);
        QVERIFY(fx.flow().isSwapped()); // ends changed after the first set

        // A set end answered with Escape takes the deciding point back.
        points(fx, quickPanels, R, 10);
        points(fx, quickPanels, L, 8);
        points(fx, quickPanels, R, 1);
        QCOMPARE(fx.dialogName(), QStringLiteral("setFinished"));
        QVERIFY(fx.key(Qt::Key_Escape));
        QCOMPARE(fx.dialog(), nullptr);
        QCOMPARE(fx.match().pointsRight, 10);
        QCOMPARE(fx.match().pendingSetResult, std::nullopt);
        agree(fx);
        points(fx, quickPanels, L, 4);
        QVERIFY(fx.key(Qt::Key_Return));
        QCOMPARE(fx.match().setsLeft, 2);
        agree(fx);

        // A timeout runs on the clock and is cancelled.
        QVERIFY(fx.press(QStringLiteral("Timeout (Jugador local)"), quickPanels.local));
        QCOMPARE(fx.dialogName(), QStringLiteral("timeout"));
        fx.advance(5s);
        QCOMPARE(static_cast<TimeoutPopup *>(fx.dialog())->secondsLabel()->text(),
                 QStringLiteral("55"));
        QVERIFY(fx.press(QStringLiteral("Cancelar tiempo muerto")));
        QCOMPARE(fx.dialog(), nullptr);
        QVERIFY(fx.m().timeoutLeftActive());
        QCOMPARE(fx.m().timeoutSecondsLeft(), 60);
        QVERIFY(!fx.press(QStringLiteral("Timeout (Jugador local)"), quickPanels.local));

        // Two yellow cards make a red one.
        QVERIFY(fx.press(QStringLiteral("Amarilla (Jugador visitante)"), quickPanels.visitor));
        QVERIFY(fx.press(QStringLiteral("Amarilla (Jugador visitante)"), quickPanels.visitor));
        QCOMPARE(fx.m().yellowCardsRight(), 2);
        QVERIFY(fx.m().redCardRight());
        agree(fx);

        // Points from the menu and the global keys, for the side as the panel shows it.
        const bool swapped = fx.flow().isSwapped();
        CommandCenter::defaultCenter().post(CommandNotification::AddPointLeft);
        CommandCenter::defaultCenter().post(CommandNotification::AddPointLeft);
        QCoreApplication::processEvents();
        QCOMPARE(swapped ? fx.match().pointsRight : fx.match().pointsLeft, 2);
        agree(fx);

        // The last set: the alert confirms the match, then the quick match's end options.
        points(fx, quickPanels, L, 11);
        QCOMPARE(fx.dialog()->windowTitle(), QStringLiteral("Fin de partido"));
        QVERIFY(fx.key(Qt::Key_Return));
        QCOMPARE(fx.match().winner, L);
        QCOMPARE(fx.dialogName(), QStringLiteral("quickMatchEnd"));
        QCOMPARE(fx.dialog()->windowTitle(), QStringLiteral("Gana Ana"));
        QVERIFY(fx.press(QStringLiteral("Mantener nombres y jugar otro")));
        QCOMPARE(fx.dialog(), nullptr);
        QCOMPARE(fx.match().state, ScoreMatchState::InProgress);
        QCOMPARE(fx.match().setsLeft, 0);
        QCOMPARE(fx.m().nameLeft(), QStringLiteral("Ana"));
        QCOMPARE(fx.m().nameRight(), QStringLiteral("Bea"));
        agree(fx);

        // --- An encounter won 4–2 ---------------------------------------------------------------
        startEncounterOverTheSavedSession(fx);
        QVERIFY(fx.v().panelRows().teamRow()->isVisible());
        typeLineups(fx);
        const QList<ScoreSide> winners {L, R, L, R, L, L};
        for (int index = 0; index < winners.size(); ++index) {
            playEncounterMatch(fx, index, winners.at(index));
            if (index < winners.size() - 1) {
                QCOMPARE(fx.dialog(), nullptr);
                continue;
            }
            // The fourth win decides it: the match sheet is saved at once, the popup follows.
            QCOMPARE(savedSheets().size(), 1);
            fx.advance(249ms);
            QCOMPARE(fx.dialog(), nullptr);
            fx.advance(1ms);
            QCOMPARE(fx.dialogName(), QStringLiteral("encounterFinished"));
        }
        QCOMPARE(fx.m().matchesWonLeft(), 4);
        QCOMPARE(fx.m().matchesWonRight(), 2);
        QCOMPARE(recordWinners(fx.flow().matchRecords()),
                 QStringList({"abc", "xyz", "abc", "xyz", "abc", "abc"}));
        QCOMPARE(fx.flow().matchRecords().at(1).xyzSets, (QList<int64_t> {11, 11, 11}));
        QCOMPARE(fx.v().toolbar().subtitleLabel()->text(),
                 QStringLiteral("Club Norte 4 – 2 Club Sur"));
        agree(fx);
        QVERIFY(fx.press(QStringLiteral("Aceptar")));
        QCOMPARE(fx.dialog(), nullptr);

        // --- A second encounter, closed at 3–3 --------------------------------------------------
        startEncounterOverTheSavedSession(fx, false);
        // A new encounter starts with no result of the last one.
        QCOMPARE(recordWinners(fx.flow().matchRecords()), QStringList(6, QString()));
        QCOMPARE(fx.m().matchesWonLeft(), 0);
        typeLineups(fx);
        const QList<ScoreSide> drawn {L, R, L, R, R, L};
        for (int index = 0; index < drawn.size(); ++index)
            playEncounterMatch(fx, index, drawn.at(index));
        QCOMPARE(fx.m().matchesWonLeft(), 3);
        QCOMPARE(fx.m().matchesWonRight(), 3);
        fx.advance(250ms);
        QCOMPARE(fx.dialogName(), QStringLiteral("doublesDecider"));
        QCOMPARE(fx.dialog()->windowTitle(), QStringLiteral("Empate 3-3"));
        QVERIFY(fx.press(QStringLiteral("Cerrar encuentro así")));
        QCOMPARE(fx.dialog(), nullptr);
        QVERIFY(fx.engine().state().isSessionFinished);
        QVERIFY(!fx.m().showDoublesDeciderPopup());
        QVERIFY(!fx.m().showDoublesPairSelector());
        QCOMPARE(savedSheets().size(), 1); // a draw writes no sheet
        QCOMPARE(fx.v().toolbar().subtitleLabel()->text(),
                 QStringLiteral("Club Norte 3 – 3 Club Sur"));
        agree(fx);
    }

    // Six matches with Norte's count lowered by hand to 3–2: the 3–3 question, "Cerrar encuentro
    // así", and the Acta window names no winner, as the phones say draw.
    void aDrawnEncounterOnTheActaWindow()
    {
        PanelFixture fx;
        QVERIFY(fx.press(QStringLiteral("Encuentro completo")));
        fx.settle();
        typeLineups(fx);
        const QList<ScoreSide> winners {L, R, L, R, L, L};
        for (int index = 0; index < winners.size(); ++index) {
            playEncounterMatch(fx, index, winners.at(index));
            if (index == 4)
                QVERIFY(fx.press(QStringLiteral("- Partido (Equipo local)"),
                                 QStringLiteral("Equipo local")));
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(fx.m().matchesWonLeft(), 3);
        QCOMPARE(fx.m().matchesWonRight(), 2);
        fx.advance(250ms);
        QCOMPARE(fx.dialogName(), QStringLiteral("doublesDecider"));
        QVERIFY(fx.press(QStringLiteral("Cerrar encuentro así")));
        const QJsonObject phone = QJsonDocument::fromJson(fx.flow().remoteStateJSON()).object();
        QCOMPARE(phone.value(QStringLiteral("encounterResult")).toString(),
                 QStringLiteral("drawn"));

        QVERIFY(fx.press(QStringLiteral("Acta")));
        auto *sheet = qobject_cast<MatchSheetView *>(fx.dialog());
        QVERIFY(sheet);
        const MatchSheetData data = sheet->sheetData();
        QCOMPARE(data.matchesWon(), std::make_pair(3, 2));
        QCOMPARE(data.winnerIsABC(), std::nullopt);
        velmora::test::saveArtifact(sheet->grab().toImage(),
                                    QStringLiteral("acta-encounter-drawn"));
    }

    void theActaWindowSavesTheEncounterAsItStands_data()
    {
        QTest::addColumn<WhileActaOpen>("change");
        QTest::addColumn<bool>("askedOnClosing");
        // The winner and the count (Norte, Sur) the program shows once the change is made.
        QTest::addColumn<QString>("winner");
        QTest::addColumn<int>("norte");
        QTest::addColumn<int>("sur");
        const struct
        {
            const char *tag;
            WhileActaOpen change;
            QString winner;
            int norte;
            int sur;
        } changes[] {
            {"opened at 3-0, a phone plays the deciding match", WhileActaOpen::Decided,
             QStringLiteral("Club Norte"), 4, 0},
            {"opened at 4-0, the deciding match taken back", WhileActaOpen::DecisionTakenBack,
             QString(), 3, 0},
            {"opened at 3-2, a phone plays to 3-3, closed as a draw", WhileActaOpen::ClosedAsDraw,
             QString(), 3, 3},
        };
        for (const auto &row : changes) {
            for (const bool asked : {false, true}) {
                QTest::addRow("%s, %s", row.tag, asked ? "Cerrar then Guardar" : "Guardar PDF")
                    << row.change << asked << row.winner << row.norte << row.sur;
            }
        }
    }

    // The Acta window left open while the encounter changes saves the encounter as it stands
    // when the operator saves, over the sheet the program wrote for it: the same winner (or none)
    // and count every display shows, the matches as played, and the header data typed in the
    // window before the change.
    void theActaWindowSavesTheEncounterAsItStands()
    {
        QFETCH(WhileActaOpen, change);
        QFETCH(bool, askedOnClosing);
        PanelFixture fx;
        QVERIFY(fx.press(QStringLiteral("Encuentro completo")));
        fx.settle();
        typeLineups(fx);
        QList<ScoreSide> before {L, R, L, R, L};
        if (change == WhileActaOpen::Decided)
            before = {L, L, L};
        else if (change == WhileActaOpen::DecisionTakenBack)
            before = {L, L, L, L};
        for (const ScoreSide winner : before) {
            playThroughTheFlow(fx, winner);
            if (QTest::currentTestFailed())
                return;
        }
        fx.advance(250ms);
        if (change == WhileActaOpen::DecisionTakenBack) {
            QCOMPARE(fx.dialogName(), QStringLiteral("encounterFinished"));
            QVERIFY(fx.press(QStringLiteral("Aceptar")));
        }
        QCOMPARE(fx.dialog(), nullptr);

        QVERIFY(fx.press(QStringLiteral("Acta")));
        auto *sheet = qobject_cast<MatchSheetView *>(fx.dialog());
        QVERIFY(sheet);
        QVERIFY(fx.press(QStringLiteral("Completar datos")));
        QVERIFY(sheet->form());
        QTest::keyClicks(
            velmora::test::findControl<QLineEdit>(sheet->form(), QStringLiteral("Competición")),
            QStringLiteral("Liga Comarcal"));
        QVERIFY(velmora::test::press(sheet->form(), QStringLiteral("Listo")));
        QTRY_VERIFY(!sheet->showForm());

        const QString matchSheet = QStringLiteral("matchSheet");
        switch (change) {
        case WhileActaOpen::Decided:
            playEncounterMatchByCommands(fx, 3, L, matchSheet);
            break;
        case WhileActaOpen::DecisionTakenBack:
            // "Resetear Sets" and its answer, as the panel calls them.
            fx.flow().askResetSets();
            fx.flow().confirmResetSets();
            break;
        case WhileActaOpen::ClosedAsDraw:
            playEncounterMatchByCommands(fx, 5, R, matchSheet);
            fx.advance(250ms);
            QVERIFY(fx.m().showDoublesDeciderPopup());
            // "Cerrar encuentro así" on the 3-3 question.
            fx.flow().closeEncounterAsDraw();
            break;
        }
        if (QTest::currentTestFailed())
            return;
        fx.settle(100ms);
        QCOMPARE(fx.dialog(), sheet);
        // The page on show is the encounter as it stands, as the file will be.
        const MatchSheetData shown = sheet->preview()->document().data;
        QCOMPARE(shown.matchesWon(),
                 std::pair(int(fx.m().matchesWonLeft()), int(fx.m().matchesWonRight())));
        QCOMPARE(shown.winnerIsABC(),
                 fx.flow().isEncounterDecided() ? std::optional(true) : std::optional<bool>());
        QCOMPARE(recordWinners(shown.records), recordWinners(fx.flow().matchRecords()));
        QCOMPARE(sheet->info().competition, QStringLiteral("Liga Comarcal"));

        const QString fileName = sheet->fileName();
        if (askedOnClosing) {
            QVERIFY(fx.press(QStringLiteral("Cerrar"), QStringLiteral("Acta del encuentro")));
            QVERIFY(sheet->closeWarning());
            QVERIFY(velmora::test::press(sheet->closeWarning(), QStringLiteral("Guardar")));
            fx.settle(100ms);
            QVERIFY(fx.dialogName() != matchSheet);
        } else {
            QVERIFY(fx.press(QStringLiteral("Guardar PDF")));
            QVERIFY(sheet->hasSavedPDF());
        }

        // The program at the moment of the save: what the phones and the overlay show.
        QFETCH(QString, winner);
        QFETCH(int, norte);
        QFETCH(int, sur);
        const QJsonObject phone = QJsonDocument::fromJson(fx.flow().remoteStateJSON()).object();
        const QJsonObject overlay = QJsonDocument::fromJson(fx.flow().overlayStateJSON()).object();
        QCOMPARE(phone.value(QStringLiteral("encounterWinnerName")).toString(), winner);
        QCOMPARE(overlay.value(QStringLiteral("matchLeft")).toInt(), norte);
        QCOMPARE(overlay.value(QStringLiteral("matchRight")).toInt(), sur);

        // One sheet in Actas, the program's own file written over.
        QCOMPARE(flowtest::savedSheets(), QStringList {fileName});
        const QString onDisk = flowtest::savedSheetText();
        const QString result = QStringLiteral("GANADOR:%1RESULTADOGENERAL(ABC/XYZ):%2/%3")
                                   .arg(winner.toUpper().remove(u' '))
                                   .arg(norte)
                                   .arg(sur);
        QVERIFY2(onDisk.contains(result), qPrintable(onDisk));
        QVERIFY2(onDisk.contains(QStringLiteral("LigaComarcal")), qPrintable(onDisk));
    }

    // An encounter reaches 3–3, its matches confirmed on the panel or acknowledged from a phone,
    // and the program stops while the 3–3 question waits. Started again, "Seguir donde lo dejé"
    // brings the question back over the finished sixth match; the decider is played from the
    // panel and counted: 4–3 on the team row, the model and the overlay.
    void encounterRestartedAtThreeAllWonInTheDecider_data()
    {
        QTest::addColumn<bool>("byCommands");
        QTest::newRow("matches confirmed on the panel") << false;
        QTest::newRow("matches acknowledged by command paths") << true;
    }

    void encounterRestartedAtThreeAllWonInTheDecider()
    {
        QFETCH(bool, byCommands);
        auto fx = std::make_unique<PanelFixture>();
        QVERIFY(fx->press(QStringLiteral("Encuentro completo")));
        fx->settle();
        typeLineups(*fx);
        const QList<ScoreSide> drawn {L, R, L, R, R, L};
        for (int index = 0; index < drawn.size(); ++index) {
            if (byCommands)
                playEncounterMatchByCommands(*fx, index, drawn.at(index));
            else
                playEncounterMatch(*fx, index, drawn.at(index));
            if (QTest::currentTestFailed())
                return;
        }
        fx->advance(250ms);
        QCOMPARE(fx->dialogName(), QStringLiteral("doublesDecider"));
        QCOMPARE(fx->match().winner, L);

        // The program stops without answering; it starts again on the home screen.
        fx.reset();
        fx = std::make_unique<PanelFixture>();
        QVERIFY(!fx->flow().showControlPanel());
        QVERIFY(fx->press(QStringLiteral("Seguir donde lo dejé")));
        fx->settle();
        QVERIFY(fx->flow().showControlPanel());
        QCOMPARE(fx->dialogName(), QStringLiteral("doublesDecider"));
        QCOMPARE(fx->v().toolbar().subtitleLabel()->text(),
                 QStringLiteral("Club Norte 3 – 3 Club Sur"));
        QCOMPARE(fx->m().matchesWonLeft(), 3);
        QCOMPARE(fx->m().matchesWonRight(), 3);
        QVERIFY(!fx->flow().isButtonEnabled());

        QVERIFY(fx->press(QStringLiteral("Jugar dobles")));
        fx->settle(100ms);
        pickDeciderPairs(*fx);
        fx->settle(100ms);
        QCOMPARE(fx->dialogName(), QStringLiteral("firstService"));
        // The decider starts from nothing under the pairs' names.
        QCOMPARE(fx->match().setsLeft, 0);
        QCOMPARE(fx->match().winner, std::nullopt);
        agree(*fx);
        QVERIFY(fx->press(QStringLiteral("Saca izquierda")));
        QCOMPARE(fx->match().state, ScoreMatchState::InProgress);

        for (int set = 0; set < 3; ++set)
            winSet(*fx, teamPanels, L, set == 0);
        QCOMPARE(fx->match().winner, L);
        QCOMPARE(savedSheets().size(), 1);
        fx->advance(250ms);
        QCOMPARE(fx->dialogName(), QStringLiteral("encounterFinished"));
        QCOMPARE(fx->m().matchesWonLeft(), 4);
        QCOMPARE(fx->m().matchesWonRight(), 3);
        const QJsonObject state = QJsonDocument::fromJson(fx->flow().overlayStateJSON()).object();
        QCOMPARE(state.value(QStringLiteral("matchLeft")).toInteger(), 4);
        QCOMPARE(state.value(QStringLiteral("matchRight")).toInteger(), 3);
        QCOMPARE(fx->v().toolbar().subtitleLabel()->text(),
                 QStringLiteral("Club Norte 4 – 3 Club Sur"));
        QCOMPARE(fx->v().panelRows().teamRow()->countBox(L)->text(), QStringLiteral("4"));
        QCOMPARE(fx->v().panelRows().teamRow()->countBox(R)->text(), QStringLiteral("3"));
        QCOMPARE(recordWinners(fx->flow().matchRecords()),
                 QStringList({"abc", "xyz", "abc", "xyz", "xyz", "abc", "abc"}));
        agree(*fx);
        QVERIFY(fx->press(QStringLiteral("Aceptar")));
        QCOMPARE(fx->dialog(), nullptr);
    }

    // The decider put off on its first-service question, and an encounter decided before its
    // last match, as the operator meets them on the panel with the mouse, the keyboard or a
    // screen reader. The decider starts from "Calentamiento" like any match, under its pairs,
    // with "Insertar jugadores" and the letter switch disabled; four wins leave no next match.
    void theEncounterEndsOnThePanel_data()
    {
        using velmora::test::Input;
        QTest::addColumn<bool>("decidedEarly");
        QTest::addColumn<Input>("input");
        for (const auto &[tag, input] :
             {std::pair {"mouse", Input::Mouse}, std::pair {"keyboard", Input::Keyboard},
              std::pair {"screen reader", Input::ScreenReader}}) {
            QTest::addRow("decider's first service cancelled, %s", tag) << false << input;
            QTest::addRow("decided 4-0, %s", tag) << true << input;
        }
    }

    void theEncounterEndsOnThePanel()
    {
        using velmora::test::Input;
        QFETCH(bool, decidedEarly);
        QFETCH(Input, input);
        PanelFixture fx;
        QVERIFY(fx.press(QStringLiteral("Encuentro completo")));
        fx.settle();
        fx.flow().setLeftPlayerNames({"Ana", "Bea", "Carla"});
        fx.flow().setRightPlayerNames({"Xenia", "Yoli", "Zoe"});
        const QList<ScoreSide> winners
            = decidedEarly ? QList {L, L, L, L} : QList {L, R, L, R, L, R};
        for (const ScoreSide winner : winners) {
            playThroughTheFlow(fx, winner);
            if (QTest::currentTestFailed())
                return;
        }
        fx.advance(250ms);
        const QStringList played = recordWinners(fx.flow().matchRecords());

        if (decidedEarly) {
            QCOMPARE(fx.dialogName(), QStringLiteral("encounterFinished"));
            QVERIFY(fx.press(QStringLiteral("Aceptar")));
            const ScoreSessionState decided = fx.engine().state();
            for (const char *name : {"Calentamiento", "Insertar jugadores", "ABC / XYZ"}) {
                QVERIFY2(!buttonEnabled(fx, QLatin1String(name)), name);
                QVERIFY(!velmora::test::operate(&fx.v(), QLatin1String(name), input));
            }
            // The count the encounter was decided by stays, whatever is pressed.
            QVERIFY(!teamCountsEditable(fx));
            changeTheCountsEveryWay(fx, input);
            QCOMPARE(fx.m().matchesWonLeft(), 4);
            QCOMPARE(fx.m().matchesWonRight(), 0);
            fx.settle(100ms);
            QCOMPARE(fx.engine().state(), decided);
            QVERIFY(fx.m().intermedioMode() != IntermedioMode::Warmup);
            if (input == Input::Mouse)
                velmora::test::saveArtifact(fx.grab(), QStringLiteral("encounter-decided-4-0"));
            QCOMPARE(fx.flow().currentMatchIndex(), 3);
            return;
        }

        QCOMPARE(fx.dialogName(), QStringLiteral("doublesDecider"));
        QVERIFY(fx.press(QStringLiteral("Jugar dobles")));
        fx.settle(100ms);
        pickDeciderPairs(fx);
        QCOMPARE(fx.dialogName(), QStringLiteral("firstService"));
        QVERIFY(velmora::test::operate(&fx.v(), QStringLiteral("Cancelar"), input));
        fx.settle(100ms);
        QCOMPARE(fx.dialog(), nullptr);
        QVERIFY(!buttonEnabled(fx, QStringLiteral("Insertar jugadores")));
        QVERIFY(!buttonEnabled(fx, QStringLiteral("ABC / XYZ")));
        if (input == Input::Mouse)
            velmora::test::saveArtifact(fx.grab(), QStringLiteral("encounter-decider-waiting"));

        QVERIFY(velmora::test::operate(&fx.v(), QStringLiteral("Calentamiento"), input));
        fx.settle(100ms);
        QCOMPARE(fx.m().intermedioMode(), IntermedioMode::Warmup);
        QCOMPARE(fx.m().leftDisplayName(), QStringLiteral("Ana / Bea"));
        QVERIFY(velmora::test::operate(&fx.v(), QStringLiteral("Comenzar partido"), input));
        fx.settle(100ms);
        QCOMPARE(fx.dialogName(), QStringLiteral("firstService"));
        QVERIFY(velmora::test::operate(&fx.v(), QStringLiteral("Saca izquierda"), input));
        fx.settle(100ms);
        QCOMPARE(fx.dialog(), nullptr);
        QCOMPARE(fx.match().state, ScoreMatchState::InProgress);
        QCOMPARE(fx.match().leftPlayerName, QStringLiteral("Ana / Bea"));
        QCOMPARE(fx.match().rightPlayerName, QStringLiteral("Yoli / Zoe"));
        QCOMPARE(recordWinners(fx.flow().matchRecords()), played);
        QVERIFY(!buttonEnabled(fx, QStringLiteral("Insertar jugadores")));
        agree(fx);
    }

    void cancellingTheDoublesPairsLeadsOn_data()
    {
        using velmora::test::Input;
        QTest::addColumn<Input>("input");
        QTest::newRow("mouse") << Input::Mouse;
        QTest::newRow("keyboard") << Input::Keyboard;
        QTest::newRow("screen reader") << Input::ScreenReader;
    }

    // "Cancelar" on the doubles pair selector brings the 3-3 question back on the panel: the
    // operator is never left without a way on.
    void cancellingTheDoublesPairsLeadsOn()
    {
        QFETCH(velmora::test::Input, input);
        PanelFixture fx;
        QVERIFY(fx.press(QStringLiteral("Encuentro completo")));
        fx.settle();
        fx.flow().setLeftPlayerNames({"Ana", "Bea", "Carla"});
        fx.flow().setRightPlayerNames({"Xenia", "Yoli", "Zoe"});
        for (const ScoreSide winner : {L, R, L, R, L, R}) {
            playThroughTheFlow(fx, winner);
            if (QTest::currentTestFailed())
                return;
        }
        fx.advance(250ms);
        QCOMPARE(fx.dialogName(), QStringLiteral("doublesDecider"));
        QVERIFY(velmora::test::operate(&fx.v(), QStringLiteral("Jugar dobles"), input));
        fx.settle(100ms);
        QCOMPARE(fx.dialogName(), QStringLiteral("doublesPairSelector"));
        QVERIFY(velmora::test::operate(&fx.v(), QStringLiteral("Cancelar"), input));
        fx.settle(100ms);
        QCOMPARE(fx.dialogName(), QStringLiteral("doublesDecider"));
        QVERIFY(velmora::test::operate(&fx.v(), QStringLiteral("Jugar dobles"), input));
        fx.settle(100ms);
        pickDeciderPairs(fx);
        QCOMPARE(fx.dialogName(), QStringLiteral("firstService"));
    }

    // A warm-up left with "Inicio" never opens its question over the home screen; "Seguir donde
    // lo dejé" brings the panel back with it.
    void aWarmUpLeftForTheHomeScreen()
    {
        PanelFixture fx;
        QVERIFY(fx.press(QStringLiteral("Encuentro completo")));
        fx.settle();
        fx.flow().setLeftPlayerNames({"Ana", "Bea", "Carla"});
        fx.flow().setRightPlayerNames({"Xenia", "Yoli", "Zoe"});
        QVERIFY(fx.press(QStringLiteral("Calentamiento")));
        fx.settle(100ms);
        QCOMPARE(fx.m().intermedioMode(), IntermedioMode::Warmup);
        QVERIFY(fx.press(QStringLiteral("Inicio")));
        fx.settle();
        QVERIFY(!fx.flow().showControlPanel());
        fx.advance(130s);
        fx.settle(100ms);
        QCOMPARE(fx.dialog(), nullptr);
        QVERIFY(fx.press(QStringLiteral("Seguir donde lo dejé")));
        fx.settle();
        QVERIFY(fx.flow().showControlPanel());
        QCOMPARE(fx.dialogName(), QStringLiteral("firstService"));
        QVERIFY(fx.press(QStringLiteral("Saca izquierda")));
        fx.settle(100ms);
        QCOMPARE(fx.match().state, ScoreMatchState::InProgress);
        QCOMPARE(fx.match().leftPlayerName, QStringLiteral("Ana"));
    }

    // A phone's quick start while the home screen shows brings the panel up with the match, as
    // "Empezar" does: its "+1" scores, and the set-end question opens over the panel.
    void aQuickMatchFromAPhoneOnTheHomeScreen()
    {
        PanelFixture fx;
        QVERIFY(!fx.flow().showControlPanel());
        send(fx, "startQuickMatch?left=Pepe&right=Luis");
        fx.settle();
        QVERIFY(fx.flow().showControlPanel());
        QCOMPARE(fx.match().state, ScoreMatchState::InProgress);
        points(fx, quickPanels, L, 11);
        QCOMPARE(fx.dialogName(), QStringLiteral("setFinished"));
        QVERIFY(fx.flow().showControlPanel());
        agree(fx);
    }

    void aDecidedEncounterIsTakenBackOnThePanel_data()
    {
        using velmora::test::Input;
        QTest::addColumn<Input>("input");
        QTest::newRow("mouse") << Input::Mouse;
        QTest::newRow("keyboard") << Input::Keyboard;
        QTest::newRow("screen reader") << Input::ScreenReader;
    }

    // Decided 4–1, the program started again: "Resetear Sets" and "Resetear" take the fifth
    // match back with its record and its count, and every display shows the encounter open
    // again; the phones score the match again.
    void aDecidedEncounterIsTakenBackOnThePanel()
    {
        using velmora::test::Input;
        QFETCH(Input, input);
        auto fx = std::make_unique<PanelFixture>();
        QVERIFY(fx->press(QStringLiteral("Encuentro completo")));
        fx->settle();
        fx->flow().setLeftPlayerNames({"Ana", "Bea", "Carla"});
        fx->flow().setRightPlayerNames({"Xenia", "Yoli", "Zoe"});
        for (const ScoreSide winner : {L, L, L, R, L}) {
            playThroughTheFlow(*fx, winner);
            if (QTest::currentTestFailed())
                return;
        }
        fx->advance(250ms);
        QCOMPARE(fx->dialogName(), QStringLiteral("encounterFinished"));
        QVERIFY(fx->press(QStringLiteral("Aceptar")));

        fx.reset();
        fx = std::make_unique<PanelFixture>();
        QVERIFY(fx->press(QStringLiteral("Seguir donde lo dejé")));
        fx->settle();
        QCOMPARE(fx->m().matchesWonLeft(), 4);
        QVERIFY(!teamCountsEditable(*fx));
        changeTheCountsEveryWay(*fx, input);
        QCOMPARE(fx->m().matchesWonLeft(), 4);
        QCOMPARE(fx->m().matchesWonRight(), 1);
        QVERIFY(velmora::test::operate(&fx->v(), QStringLiteral("Resetear Sets"), input));
        fx->settle(100ms);
        QCOMPARE(fx->dialogName(), QStringLiteral("resetSets"));
        QVERIFY(velmora::test::operate(&fx->v(), QStringLiteral("Resetear"), input));
        fx->settle(100ms);
        QCOMPARE(fx->dialog(), nullptr);

        QCOMPARE(fx->match().state, ScoreMatchState::InProgress);
        QCOMPARE(fx->match().winner, std::nullopt);
        QCOMPARE(fx->flow().matchRecords().at(4).winner, std::nullopt);
        QCOMPARE(fx->v().panelRows().teamRow()->countBox(L)->text(), QStringLiteral("3"));
        QCOMPARE(fx->v().panelRows().teamRow()->countBox(R)->text(), QStringLiteral("1"));
        QCOMPARE(fx->v().toolbar().subtitleLabel()->text(),
                 QStringLiteral("Local 3 – 1 Visitante"));
        const QJsonObject phone = QJsonDocument::fromJson(fx->flow().remoteStateJSON()).object();
        QCOMPARE(phone.value(QStringLiteral("encounterResult")).toString(), QString());
        QCOMPARE(phone.value(QStringLiteral("matchFinished")).toBool(), false);
        agree(*fx);
        // The count is the operator's to correct again.
        QVERIFY(teamCountsEditable(*fx));
        QVERIFY(velmora::test::operate(&fx->v(), QStringLiteral("+ Partido (Equipo visitante)"),
                                       input, QStringLiteral("Equipo visitante")));
        QCOMPARE(fx->m().matchesWonRight(), 2);
        QVERIFY(velmora::test::operate(&fx->v(), QStringLiteral("- Partido (Equipo visitante)"),
                                       input, QStringLiteral("Equipo visitante")));
        QCOMPARE(fx->m().matchesWonRight(), 1);
        send(*fx, "addPointLeft");
        QCOMPARE(fx->match().pointsLeft + fx->match().pointsRight, 1);
        points(*fx, teamPanels, L, 1);
        QCOMPARE(fx->match().pointsLeft + fx->match().pointsRight, 2);
        agree(*fx);
        if (input == Input::Mouse)
            velmora::test::saveArtifact(fx->grab(), QStringLiteral("encounter-decided-taken-back"));
    }

    // An encounter as the operator runs it: from the home screen, the lineups picked from the
    // player database, six matches, and the match sheet window with the results, saved as PDF.
    void encounterFromTheHomeScreenToTheSheet()
    {
        PanelFixture fx;
        storeClubPlayers(fx.flow().playerStore());
        QVERIFY(fx.press(QStringLiteral("Encuentro completo")));
        fx.settle();
        QVERIFY(fx.flow().showControlPanel());
        QCOMPARE(fx.flow().appMode(), PanelFlow::AppMode::TeamMatch);
        QVERIFY(fx.type(QStringLiteral("Nombre equipo (Equipo local)"), QStringLiteral("CTM Norte"),
                        QStringLiteral("Equipo local")));
        QVERIFY(fx.type(QStringLiteral("Nombre equipo (Equipo visitante)"),
                        QStringLiteral("CTM Sur"), QStringLiteral("Equipo visitante")));
        pickLineup(
            fx, teamPanels.local,
            {QStringLiteral("Ana Rivas"), QStringLiteral("Bea Pons"), QStringLiteral("Carla Gil")});
        pickLineup(fx, teamPanels.visitor,
                   {QStringLiteral("Xenia Mas"), QStringLiteral("Yoli Sanz"),
                    QStringLiteral("Zoe Vidal")});
        const QStringList local {QStringLiteral("A. Rivas"), QStringLiteral("B. Pons"),
                                 QStringLiteral("C. Gil")};
        const QStringList visitor {QStringLiteral("X. Mas"), QStringLiteral("Y. Sanz"),
                                   QStringLiteral("Z. Vidal")};
        QCOMPARE(fx.flow().leftPlayerNames(), local);
        QCOMPARE(fx.flow().rightPlayerNames(), visitor);

        const QList<ScoreSide> winners {L, R, L, R, L, L};
        for (int index = 0; index < winners.size(); ++index)
            playEncounterMatch(fx, index, winners.at(index));
        QCOMPARE(fx.match().leftPlayerName, QStringLiteral("B. Pons"));
        fx.advance(250ms);
        QCOMPARE(fx.dialogName(), QStringLiteral("encounterFinished"));
        QVERIFY(fx.press(QStringLiteral("Aceptar")));

        // The sheet window holds the encounter as played.
        QVERIFY(fx.press(QStringLiteral("Acta")));
        auto *sheet = qobject_cast<MatchSheetView *>(fx.dialog());
        QVERIFY(sheet);
        const MatchSheetData data = sheet->sheetData();
        QCOMPARE(data.abcTeamName, QStringLiteral("CTM Norte"));
        QCOMPARE(data.xyzTeamName, QStringLiteral("CTM Sur"));
        QCOMPARE(data.abcPlayers, local);
        QCOMPARE(data.xyzPlayers, visitor);
        QCOMPARE(recordWinners(data.records),
                 QStringList({"abc", "xyz", "abc", "xyz", "abc", "abc"}));
        QCOMPARE(data.matchesWon(), std::make_pair(4, 2));

        // Saved from the window: the PDF is in Actas (the automatic one is cleared first).
        const QString actas = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
            + QStringLiteral("/Velmora/Actas");
        QVERIFY(QDir(actas).removeRecursively());
        const QString name = sheet->fileName();
        QVERIFY(fx.press(QStringLiteral("Guardar PDF")));
        QFile pdf(actas + QLatin1Char('/') + name);
        QVERIFY2(pdf.open(QIODevice::ReadOnly), qPrintable(pdf.fileName()));
        QVERIFY(pdf.read(5) == "%PDF-");
        QVERIFY(fx.press(QStringLiteral("Cerrar"), QStringLiteral("Acta del encuentro")));
        fx.settle(100ms);
        QCOMPARE(fx.dialog(), nullptr);
        QVERIFY(!fx.flow().showMatchSheet());
    }

    // The phone's sheet opened on the home screen leads to the encounter's remote. A quick match
    // started from a phone while it stays open turns its title, its link and its QR code to the
    // quick match's remote.
    void phoneSheetFollowsTheModeWhileOpen()
    {
        PanelFixture fx;
        fx.flow().setLocalAddressProvider([] {
            return QList<RedLocal::Direccion> {
                {QStringLiteral("Wi-Fi"), QStringLiteral("192.168.1.20")}};
        });
        QVERIFY(fx.press(QStringLiteral("Conectar móvil")));
        auto *sheet = qobject_cast<MobileConnectionView *>(fx.dialog());
        QVERIFY(sheet);
        const QString code = RemoteAccessCode::shared().code();
        const QString base = QStringLiteral("http://192.168.1.20:8765/");
        const auto title
            = [sheet] { return sheet->findChild<QLabel *>(QStringLiteral("remoteTitle"))->text(); };
        QCOMPARE(title(), QStringLiteral("Encuentro completo"));
        QCOMPARE(decodeQr(sheet->qrTile()->grab().toImage(), QStringLiteral("phone-sheet-home-qr")),
                 base + QStringLiteral("remote_team.html?code=") + code);

        const quint16 port = fx.flow().commandServer().listeningPort();
        QVERIFY(port != 0);
        QCOMPARE(statusFromPhone(port,
                                 QUrl(base + QStringLiteral("startQuickMatch?code=") + code
                                      + QStringLiteral("&left=Ana&right=Bea"))),
                 QByteArray("HTTP/1.1 200 OK"));
        QTRY_COMPARE(fx.flow().appMode(), PanelFlow::AppMode::QuickMatch);
        fx.settle();
        QCOMPARE(fx.dialog(), sheet);

        const QString quick = base + QStringLiteral("remote_quick.html?code=") + code;
        QCOMPARE(title(), QStringLiteral("Partido rápido"));
        QCOMPARE(sheet->findChild<QLabel *>(QStringLiteral("link"))->text(), quick);
        QCOMPARE(decodeQr(sheet->qrTile()->grab().toImage(),
                          QStringLiteral("phone-sheet-after-quick-start-qr")),
                 quick);
        QVERIFY(!velmora::test::saveArtifact(sheet->grab().toImage(),
                                             QStringLiteral("phone-sheet-after-quick-start"))
                     .isEmpty());
    }

    // A quick match from the home screen's set-up, then the phone: the QR code of "Conectar
    // móvil" reads as the remote's link with this run's code, and the server lets a phone in
    // with it (and not with another code).
    void quickMatchThenThePhone()
    {
        PanelFixture fx;
        // The hall's network as this computer sees it; the phone's requests come over loopback.
        fx.flow().setLocalAddressProvider([] {
            return QList<RedLocal::Direccion> {
                {QStringLiteral("Wi-Fi"), QStringLiteral("192.168.1.20")}};
        });
        QVERIFY(fx.press(QStringLiteral("Partido rápido")));
        QVERIFY(fx.press(QStringLiteral("21")));
        QVERIFY(fx.press(QStringLiteral("Empezar")));
        fx.settle();
        QVERIFY(fx.flow().showControlPanel());
        QCOMPARE(fx.flow().appMode(), PanelFlow::AppMode::QuickMatch);
        QCOMPARE(fx.engine().state().pointsToWinSet, 21);

        QVERIFY(fx.press(QStringLiteral("Conectar móvil")));
        auto *sheet = qobject_cast<MobileConnectionView *>(fx.dialog());
        QVERIFY(sheet);
        QCOMPARE(sheet->title(), QStringLiteral("Partido rápido"));
        const QString link
            = decodeQr(sheet->qrTile()->grab().toImage(), QStringLiteral("phone-link-qr"));
        const QString code = RemoteAccessCode::shared().code();
        QCOMPARE(link, QStringLiteral("http://192.168.1.20:8765/remote_quick.html?code=") + code);

        const quint16 port = fx.flow().commandServer().listeningPort();
        QVERIFY(port != 0);
        QCOMPARE(statusFromPhone(port, QUrl(link)), QByteArray("HTTP/1.1 200 OK"));
        QString wrong = code;
        wrong[0] = code.at(0) == QLatin1Char('1') ? QLatin1Char('2') : QLatin1Char('1');
        QUrl otherCode(link);
        otherCode.setQuery(QStringLiteral("code=") + wrong);
        QCOMPARE(statusFromPhone(port, otherCode), QByteArray("HTTP/1.1 403 Forbidden"));
    }
};

VELMORA_TEST_MAIN(TestPanelScenario)
#include "tst_panelscenario.moc"
