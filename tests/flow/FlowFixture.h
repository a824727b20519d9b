#pragma once

#include "app/ManualClock.h"
#include "app/ScoreboardModel.h"
#include "app/UserDefaults.h"
#include "engine/DataFolder.h"
#include "engine/ScoreEngine.h"
#include "flow/PanelFlow.h"
#include "sheet/PDFExportManager.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <memory>

namespace flowtest {

using namespace std::chrono_literals;

// Removes what an earlier case of the run left in the (isolated) data and documents folders.
inline void clearStoredFiles()
{
    QFile::remove(DataFolder::sessionFileURL());
    QFile::remove(PanelFlow::savedEncounterFileURL());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir(documents + QStringLiteral("/Velmora")).removeRecursively();
    UserDefaults::standard().remove(QStringLiteral("matchSheetInfo"));
}

inline QStringList savedSheets()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents + QStringLiteral("/Velmora/Actas"))
        .entryList({QStringLiteral("*.pdf")}, QDir::Files);
}

// The text of the one match sheet saved so far, in reading order with its spaces squeezed out;
// empty when there is none or more than one.
inline QString savedSheetText()
{
    const QStringList sheets = savedSheets();
    if (sheets.size() != 1)
        return {};
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-raw"),
                PDFExportManager::matchSheetFolder() + u'/' + sheets.first(), QStringLiteral("-")});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput()).remove(u' ').remove(u'\n');
}

// A model and a flow on a hand-moved clock, with the settings in a folder of their own. The data
// folder is the test run's isolated one; a second fixture made after the first is gone finds the
// first one's files, as a restarted program would.
class Fixture
{
public:
    // `start` is where the hand-moved clock starts; it is also the calendar time the flow reads,
    // so a restarted program is a second fixture whose clock starts where the first stopped,
    // plus the time the program was down.
    explicit Fixture(const QString &settingsFolder, std::chrono::milliseconds start = {})
        : clock(start)
        , defaults(settingsFolder + QStringLiteral("/settings.json"))
        , model(std::make_unique<ScoreboardModel>(defaults, &clock))
        , flow(std::make_unique<PanelFlow>(*model, &clock))
    {
        flow->setServerPort(0);
    }

    ~Fixture()
    {
        flow.reset();
        model.reset();
    }

    PanelFlow &f() { return *flow; }
    ScoreboardModel &m() { return *model; }
    ScoreEngine &engine() { return flow->engine(); }
    const ScoreSingleMatchState &match() { return flow->engine().state().currentMatch; }

    void advance(std::chrono::milliseconds step) { clock.advanceBy(step); }

    // Points for one engine side, one at a time, as the panel's buttons send them.
    void points(ScoreSide side, int count)
    {
        for (int i = 0; i < count; ++i)
            engine().apply(ScoreAction::addPoint(side));
    }

    // A set won 11–`loserPoints` by `winner` (loserPoints below 10), up to its confirmation.
    void winSet(ScoreSide winner, int loserPoints = 5)
    {
        points(otherSide(winner), loserPoints);
        points(winner, 11);
    }

    // One encounter match won 3–0 by `winner`, each set confirmed from the panel's alert; the
    // set breaks run out on the clock.
    void playTeamMatch(ScoreSide winner)
    {
        for (int set = 0; set < 3; ++set) {
            winSet(winner);
            QVERIFY(flow->showSetFinishedAlert());
            flow->confirmSetFinished();
            if (set < 2) {
                QCOMPARE(model->setBreakSecondsRemaining(), PanelFlow::setBreakSeconds);
                advance(60s);
                QCOMPARE(match().state, ScoreMatchState::InProgress);
            }
        }
        QCOMPARE(match().winner, winner);
    }

    // The next encounter match through the warm-up that runs out and the first-service answer.
    void warmUpAndStart(ScoreSide firstServer = ScoreSide::Left)
    {
        QVERIFY(flow->canWarmUp());
        flow->startWarmUp();
        QCOMPARE(model->intermedioMode(), IntermedioMode::Warmup);
        QCOMPARE(model->warmUpSecondsRemaining(), PanelFlow::warmUpSeconds);
        advance(120s);
        QVERIFY(flow->showFirstServicePopup());
        flow->chooseFirstServer(firstServer);
        QCOMPARE(match().state, ScoreMatchState::InProgress);
    }

    // Team names and both lineups, as the panel's pickers fill them in.
    void fillEncounter()
    {
        model->setTeamNameLeft(QStringLiteral("Club Norte"));
        model->setTeamNameRight(QStringLiteral("Club Sur"));
        flow->setLeftPlayerNames(
            {QStringLiteral("Ana"), QStringLiteral("Bea"), QStringLiteral("Carla")});
        flow->setRightPlayerNames(
            {QStringLiteral("Xenia"), QStringLiteral("Yoli"), QStringLiteral("Zoe")});
    }

    ManualClock clock;
    UserDefaults defaults;
    std::unique_ptr<ScoreboardModel> model;
    std::unique_ptr<PanelFlow> flow;
};

// The encounter's next matches won by `winners`, each through its warm-up and first service;
// the follow-up a quarter of a second after the last match end has run.
inline void playEncounterMatches(Fixture &fx, const QList<ScoreSide> &winners)
{
    for (const ScoreSide winner : winners) {
        fx.warmUpAndStart();
        fx.playTeamMatch(winner);
        if (QTest::currentTestFailed())
            return;
    }
    fx.advance(250ms);
}

// Six singles matches won in turn by the left and the right team: 3–3 after the sixth. The
// 3–3 question follows a quarter of a second later.
inline void reachThreeAll(Fixture &fx)
{
    fx.f().handleMainAppear();
    fx.fillEncounter();
    for (const ScoreSide winner : {ScoreSide::Left, ScoreSide::Right, ScoreSide::Left,
                                   ScoreSide::Right, ScoreSide::Left, ScoreSide::Right}) {
        fx.warmUpAndStart();
        fx.playTeamMatch(winner);
    }
}

inline const QStringList leftPair {QStringLiteral("Ana"), QStringLiteral("Bea")};
inline const QStringList rightPair {QStringLiteral("Xenia"), QStringLiteral("Yoli")};

// From the open 3–3 question to the decider's start: "Jugar dobles", both pairs, the left pair
// serving first.
inline void startDecider(Fixture &fx)
{
    QVERIFY(fx.m().showDoublesDeciderPopup());
    fx.f().playDoublesDecider();
    QVERIFY(fx.f().confirmDoublesPairs(leftPair, rightPair));
    fx.f().chooseFirstServer(ScoreSide::Left);
    QCOMPARE(fx.match().state, ScoreMatchState::InProgress);
}

// The decider's sets, won in this order, each confirmed on the panel or acknowledged from a
// phone; the set breaks run out on the clock.
inline void playDecider(Fixture &fx, const QList<ScoreSide> &setWinners, bool fromAPhone)
{
    for (qsizetype set = 0; set < setWinners.size(); ++set) {
        fx.winSet(setWinners.at(set));
        if (fromAPhone) {
            fx.f().dispatchRemoteCommand(QStringLiteral("ackSetFinished"));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        } else {
            fx.f().confirmSetFinished();
        }
        if (set < setWinners.size() - 1)
            fx.advance(60s);
    }
}

// The encounter's match sheet rows in one line: letters, winner and set scores of each.
inline QString recordsText(const QList<MatchRecord> &records)
{
    QStringList rows;
    for (const MatchRecord &record : records) {
        QStringList sets;
        for (qsizetype i = 0; i < record.abcSets.size(); ++i)
            sets.append(QString::number(record.abcSets.at(i)) + u'-'
                        + QString::number(record.xyzSets.value(i)));
        rows.append(record.abcLetter + record.xyzLetter + u':'
                    + record.winner.value_or(QStringLiteral("none")) + u' ' + sets.join(u','));
    }
    return rows.join(u' ');
}

// The controls that would put a match in play, swap letters or insert players are closed.
inline void lineupControlsClosed(Fixture &fx)
{
    QVERIFY(!fx.f().isButtonEnabled());
    for (const MatchControl &control : fx.f().encounterControlSection()) {
        using Kind = MatchControl::Kind;
        if (control.kind == Kind::LetterSwitch || control.kind == Kind::InsertPlayers
            || control.kind == Kind::WarmUpOrStart) {
            QVERIFY2(!control.enabled, qPrintable(control.name));
        }
    }
}

} // namespace flowtest
