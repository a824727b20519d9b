#include "FlowFixture.h"
#include "FlowRestart.h"
#include "JsonChecks.h"

#include "../server/ServerTestClient.h"

#include "server/LocalCommandServer.h"

#include "FailingFileSystem.h"
#include "IsolatedHome.h"

#include <QJsonArray>
#include <QJsonObject>

// How a team encounter ends, beside its 3–3 question: the decider's start put off with
// "Cancelar", a count raised by hand while the question waits, the decider played to its end,
// and an encounter decided before its last match. Each moment is met the ways a user reaches the
// panel (its controls, a phone's or a button panel's command paths, the global keys) and across a
// quit or a kill.

using namespace flowtest;
using velmora::test::UnsyncedDisk;

namespace {

constexpr ScoreSide L = ScoreSide::Left;
constexpr ScoreSide R = ScoreSide::Right;

enum class Moment {
    // 3–3, "Jugar dobles", the pairs confirmed, and "Cancelar" on the first-service question.
    DeciderStartPutOff,
    // 3–3 with the question open, and one team's count raised by hand.
    CountRaisedAtTheQuestion,
    // 3–3, and the decider played to its end.
    DeciderFinished,
    // One team at four wins before the last match of the order.
    DecidedEarly,
};

// Whether and how the program stops before the user acts again.
enum class Stop { None, Quit, Kill };

// One thing a user does, as the table writes it:
//   "/path"        a command path of a phone or a button panel, sent to the panel's server;
//   "key:Name"     a global key, as its grab posts its notification;
//   anything else  a control of the panel pressed by its accessible name: one of the match
//                  control column, a button of the first-service question, or "+1".
// A control that is not on show or not enabled cannot be pressed, and is not.
void act(Fixture &fx, const QString &action)
{
    if (action.startsWith(u'/')) {
        const quint16 port = fx.f().commandServer().listeningPort();
        QVERIFY(port != 0);
        QCOMPARE(get(port, action.toUtf8()),
                 expectedResponse("200 OK", "text/plain; charset=utf-8", "OK"));
    } else if (action.startsWith(QLatin1String("key:"))) {
        const QString name = action.sliced(4);
        QVERIFY(fx.f().handleCommandNotification(name) || fx.f().handleMatchesWonCommand(name));
    } else if (fx.f().showFirstServicePopup() && action == u"Saca izquierda") {
        fx.f().firstServiceLeftAction();
    } else if (fx.f().showFirstServicePopup() && action == u"Cancelar") {
        fx.f().cancelFirstService();
    } else if (action == u"+1") {
        fx.f().addPointFromPanel(L);
    } else {
        for (const MatchControl &control : fx.f().encounterControlSection()) {
            if (control.name == action)
                fx.f().activateControl(control.kind);
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

void actAll(Fixture &fx, const QStringList &actions)
{
    for (const QString &action : actions) {
        act(fx, action);
        if (QTest::currentTestFailed())
            return;
    }
}

bool controlEnabled(Fixture &fx, MatchControl::Kind kind)
{
    for (const MatchControl &control : fx.f().encounterControlSection()) {
        if (control.kind == kind)
            return control.enabled;
    }
    return false;
}

bool phoneMayWarmUp(Fixture &fx)
{
    return parsedObject(fx.f().remoteStateJSON()).value(QStringLiteral("canWarmUp")).toBool();
}

// The lineup letters of the match in play, as the overlay and the phones read them.
QString shownLetters(Fixture &fx)
{
    const QJsonObject state = parsedObject(fx.f().overlayStateJSON());
    return state.value(QStringLiteral("letterLeft")).toString() + u'|'
        + state.value(QStringLiteral("letterRight")).toString();
}

// "Insertar jugadores" and the letter switch are not live, and pressing them changes nothing:
// not the names over the points, not the letters of the played matches.
void lineupLocked(Fixture &fx)
{
    QVERIFY(!controlEnabled(fx, MatchControl::Kind::InsertPlayers));
    QVERIFY(!controlEnabled(fx, MatchControl::Kind::LetterSwitch));
    const ScoreSessionState session = fx.engine().state();
    const LettersSet letters = fx.m().leftLettersSet();
    const QByteArray matches = fx.f().overlayStateJSON();
    actAll(fx, {"Insertar jugadores", "ABC / XYZ", "XYZ / ABC"});
    QCOMPARE(fx.engine().state(), session);
    QCOMPARE(fx.m().leftLettersSet(), letters);
    QCOMPARE(fx.f().overlayStateJSON(), matches);
}

// The table's encounter, from the first match to the moment the user acts.
void reach(Fixture &fx, const QList<ScoreSide> &winners)
{
    fx.f().handleMainAppear();
    fx.f().setControlPanelShown(true);
    fx.fillEncounter();
    playEncounterMatches(fx, winners);
}

// The match sheet as the decision saved it: its bytes, and a modification time set far back so
// that any later write shows.
struct SavedSheet
{
    QString path;
    QByteArray bytes;

    static QDateTime longAgo() { return QDateTime(QDate(2001, 1, 1), QTime(12, 0), Qt::UTC); }

    static SavedSheet take()
    {
        const QStringList sheets = savedSheets();
        if (sheets.size() != 1)
            return {};
        SavedSheet sheet;
        sheet.path = PDFExportManager::matchSheetFolder() + u'/' + sheets.first();
        QFile file(sheet.path);
        if (!file.open(QIODevice::ReadOnly)
            || !file.setFileTime(longAgo(), QFileDevice::FileModificationTime))
            return {};
        sheet.bytes = file.readAll();
        return sheet;
    }

    void unchanged() const
    {
        QCOMPARE(savedSheets().size(), 1);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.fileTime(QFileDevice::FileModificationTime), longAgo());
        QVERIFY(file.readAll() == bytes);
    }
};

} // namespace

Q_DECLARE_METATYPE(Moment)
Q_DECLARE_METATYPE(Stop)

class TestPanelFlowEncounterEnd final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { clearStoredFiles(); }

    void theEncounterHoldsWhereItStands_data()
    {
        QTest::addColumn<Moment>("moment");
        QTest::addColumn<QList<ScoreSide>>("singles");
        QTest::addColumn<QStringList>("way");
        QTest::addColumn<Stop>("stop");

        const QList<ScoreSide> threeAll {L, R, L, R, L, R};
        const QList<std::pair<const char *, Stop>> stops {
            {"no stop", Stop::None}, {"quit", Stop::Quit}, {"killed", Stop::Kill}};

        // The decider put off on its first-service question starts like any other match: its
        // warm-up, "Comenzar partido", the first server, a point.
        const QList<std::pair<const char *, QStringList>> starts {
            {"started on the panel", {"Calentamiento", "Comenzar partido", "Saca izquierda", "+1"}},
            {"started from a phone",
             {"/warmUpOrStart", "/warmUpOrStart", "/addPointLeft", "/addPointLeft"}},
        };
        for (const auto &[start, way] : starts) {
            for (const auto &[stopTag, stop] : stops) {
                QTest::addRow("decider's first service cancelled, %s, %s", stopTag, start)
                    << Moment::DeciderStartPutOff << threeAll << way << stop;
            }
        }

        const QList<std::pair<const char *, QString>> counts {
            {"/addMatchLeft", "/addMatchLeft"},
            {"/addMatchRight", "/addMatchRight"},
            {"global key E", "key:AddmatchesWonLeftShortcut"},
            {"global key D", "key:AddmatchesWonRightShortcut"},
        };
        for (const auto &[count, action] : counts) {
            for (const auto &[stopTag, stop] : stops) {
                QTest::addRow("count raised at the 3-3 question by %s, %s", count, stopTag)
                    << Moment::CountRaisedAtTheQuestion << threeAll << QStringList {action} << stop;
            }
        }

        QTest::newRow("decider finished, quit")
            << Moment::DeciderFinished << threeAll << QStringList() << Stop::Quit;
        QTest::newRow("decider finished, killed")
            << Moment::DeciderFinished << threeAll << QStringList() << Stop::Kill;

        // A phone's or a button panel's replay of a next match: its warm-up and start, the first
        // server, the points of three sets, each acknowledged, and the match's end.
        QStringList replay {"/resetScore", "/resetSets",        "/warmUpOrStart",
                            "/warmUp",     "/startWarmedMatch", "/setFirstServiceLeft"};
        for (int set = 0; set < 3; ++set) {
            replay.append(QStringList(11, QStringLiteral("/addPointLeft")));
            replay.append({"/confirmOrBeginSet", "/beginSet"});
        }
        replay.append(QStringLiteral("/ackMatchFinished"));
        const QList<std::pair<const char *, QStringList>> tries {
            {"the panel's controls",
             {"Calentamiento", "Comenzar partido", "Saca izquierda", "Insertar jugadores",
              "ABC / XYZ", "+1"}},
            {"/ackMatchFinished",
             {"/ackMatchFinished", "/setFirstServiceLeft", "/warmUpOrStart", "/startWarmedMatch",
              "/addPointLeft"}},
            {"button-panel commands", replay},
            {"global keys",
             {"key:AddPointLeftShortcut", "key:SubtractPointLeftShortcut",
              "key:AddPointRightShortcut", "key:subtractPointRightShortcut",
              "key:SusmatchesWonLeftShortcut"}},
        };
        const QList<std::tuple<const char *, QList<ScoreSide>, Stop>> decided {
            {"4-0", {L, L, L, L}, Stop::Quit},
            {"4-1", {L, L, L, R, L}, Stop::Kill},
            {"4-2", {L, R, L, R, L, L}, Stop::Quit},
        };
        for (const auto &[score, singles, stop] : decided) {
            for (const auto &[tryTag, way] : tries) {
                QTest::addRow("decided %s, %s", score, tryTag)
                    << Moment::DecidedEarly << singles << way << stop;
            }
        }
    }

    void theEncounterHoldsWhereItStands()
    {
        QFETCH(Moment, moment);
        QFETCH(QList<ScoreSide>, singles);
        QFETCH(QStringList, way);
        QFETCH(Stop, stop);
        const UnsyncedDisk disk;
        QTemporaryDir settings;
        auto fx = std::make_unique<Fixture>(settings.path());
        reach(*fx, singles);
        if (QTest::currentTestFailed())
            return;
        const QString played = recordsText(fx->f().matchRecords());
        const auto stopAndStart = [&] {
            if (stop != Stop::None)
                restart(fx, stop == Stop::Quit ? StoppedBy::Quit : StoppedBy::Kill,
                        settings.path());
            fx->advance(1s);
        };

        switch (moment) {
        case Moment::DeciderStartPutOff: {
            // From the confirmation of the pairs on, the lineups are closed: the decider is
            // played by its pairs, and the six played matches keep their letters and results.
            fx->f().playDoublesDecider();
            QVERIFY(fx->f().confirmDoublesPairs(leftPair, rightPair));
            QVERIFY(fx->f().showFirstServicePopup());
            lineupLocked(*fx);
            act(*fx, QStringLiteral("Cancelar"));
            QVERIFY(!fx->f().showFirstServicePopup());
            lineupLocked(*fx);
            stopAndStart();
            if (stop != Stop::None) {
                // The question lost with the program is asked again, and put off again.
                QVERIFY(fx->f().showFirstServicePopup());
                lineupLocked(*fx);
                act(*fx, QStringLiteral("Cancelar"));
            }
            // The decider waits with its pairs on the scoreboard and a way to start it.
            QCOMPARE(fx->match().state, ScoreMatchState::NotStarted);
            QCOMPARE(fx->match().leftPlayerName, QStringLiteral("Ana / Bea"));
            QVERIFY(fx->f().canWarmUp());
            QVERIFY(controlEnabled(*fx, MatchControl::Kind::WarmUpOrStart));
            QVERIFY(phoneMayWarmUp(*fx));
            lineupLocked(*fx);

            actAll(*fx, way);
            QCOMPARE(fx->match().state, ScoreMatchState::InProgress);
            QCOMPARE(fx->match().pointsLeft + fx->match().pointsRight, 1);
            QCOMPARE(fx->match().leftPlayerName, QStringLiteral("Ana / Bea"));
            QCOMPARE(fx->match().rightPlayerName, QStringLiteral("Xenia / Yoli"));
            QCOMPARE(fx->m().nameLeft(), QStringLiteral("Ana / Bea"));
            QCOMPARE(shownLetters(*fx), QStringLiteral("|"));
            QCOMPARE(recordsText(fx->f().matchRecords()), played);
            lineupLocked(*fx);
            break;
        }

        case Moment::CountRaisedAtTheQuestion: {
            // The question follows the six results, whatever the counts shown say: it is asked
            // again after a restart, and the finished sixth match waits for its answer.
            QVERIFY(fx->m().showDoublesDeciderPopup());
            const ScoreSessionState sixth = fx->engine().state();
            actAll(*fx, way);
            const bool left = way.first().contains(QLatin1String("Left"));
            QCOMPARE(fx->m().matchesWonLeft(), left ? 4 : 3);
            QCOMPARE(fx->m().matchesWonRight(), left ? 3 : 4);
            stopAndStart();
            QVERIFY(fx->m().showDoublesDeciderPopup());
            QCOMPARE(fx->m().matchesWonLeft(), left ? 4 : 3);
            QCOMPARE(fx->m().matchesWonRight(), left ? 3 : 4);
            actAll(*fx, {"/resetScore", "/resetSets", "/warmUpOrStart", "/addPointLeft"});
            QCOMPARE(fx->engine().state(), sixth);
            QCOMPARE(storedSession(), std::optional(sixth));
            QCOMPARE(recordsText(fx->f().matchRecords()), played);
            QVERIFY(!fx->f().canWarmUp());
            // A count taken back changes nothing either, and the question is still answered.
            act(*fx,
                left ? QStringLiteral("/subtractMatchLeft")
                     : QStringLiteral("/subtractMatchRight"));
            QVERIFY(fx->m().showDoublesDeciderPopup());
            fx->f().playDoublesDecider();
            QVERIFY(fx->m().showDoublesPairSelector());
            break;
        }

        case Moment::DeciderFinished: {
            startDecider(*fx);
            playDecider(*fx, {L, R, L, L}, false);
            QCOMPARE(fx->match().winner, L);
            fx->advance(250ms);
            QVERIFY(fx->f().showTeamEncounterFinishedAlert());
            const QList<MatchRecord> rows = fx->f().matchRecords();
            const QString records = recordsText(rows);
            const QJsonValue matches = parsedObject(fx->f().overlayStateJSON())
                                           .value(QStringLiteral("encounterMatches"));
            const QJsonObject phone = parsedObject(fx->f().remoteStateJSON());
            QCOMPARE(shownLetters(*fx), QStringLiteral("|"));
            stopAndStart();

            // Back as it was: no lineup letters over the pairs, the pairs' names, the doubles
            // match on the model the displays read, and the same seven rows.
            QCOMPARE(shownLetters(*fx), QStringLiteral("|"));
            QVERIFY(fx->m().isDoublesMatch());
            QCOMPARE(fx->m().leftDisplayName(), QStringLiteral("Ana / Bea"));
            QCOMPARE(fx->m().rightDisplayName(), QStringLiteral("Xenia / Yoli"));
            QCOMPARE(
                parsedObject(fx->f().overlayStateJSON()).value(QStringLiteral("encounterMatches")),
                matches);
            for (const char *key : {"playerLeft", "playerRight", "matchFinished", "canWarmUp"}) {
                QCOMPARE(parsedObject(fx->f().remoteStateJSON()).value(QLatin1String(key)),
                         phone.value(QLatin1String(key)));
            }
            QCOMPARE(recordsText(fx->f().matchRecords()), records);
            QCOMPARE(fx->f().encounterWinnerSide(), L);
            QVERIFY(!fx->f().canWarmUp());
            lineupLocked(*fx);

            // A correction of the decider's first set is the decider's: the sixth singles match
            // keeps its row.
            fx->f().commitSetEdit(0, 11, 3);
            const QList<MatchRecord> corrected = fx->f().matchRecords();
            QCOMPARE(corrected.size(), 7);
            QCOMPARE(recordsText(corrected.mid(0, 6)), recordsText(rows.mid(0, 6)));
            QCOMPARE(corrected.at(6).abcSets.value(0), 11);
            QCOMPARE(corrected.at(6).xyzSets.value(0), 3);
            break;
        }

        case Moment::DecidedEarly: {
            // Four wins end the encounter: no next match is prepared, warmed up or started, and
            // the match sheet saved at the decision stays as it was, before and after a restart.
            QVERIFY(fx->f().showTeamEncounterFinishedAlert());
            QCOMPARE(fx->f().encounterWinnerSide(), L);
            const ScoreSessionState decided = fx->engine().state();
            const int64_t index = fx->f().currentMatchIndex();
            QCOMPARE(index, singles.size() - 1);
            const SavedSheet sheet = SavedSheet::take();
            QVERIFY(!sheet.bytes.isEmpty());
            for (int round = 0; round < 2; ++round) {
                QVERIFY(!fx->f().canWarmUp());
                QVERIFY(!phoneMayWarmUp(*fx));
                QVERIFY(!controlEnabled(*fx, MatchControl::Kind::WarmUpOrStart));
                lineupLocked(*fx);
                actAll(*fx, way);
                fx->advance(1s);
                QCOMPARE(fx->f().currentMatchIndex(), index);
                QCOMPARE(fx->engine().state(), decided);
                QCOMPARE(storedSession(), std::optional(decided));
                QCOMPARE(recordsText(fx->f().matchRecords()), played);
                QVERIFY(!fx->f().showFirstServicePopup());
                QVERIFY(fx->m().intermedioMode() != IntermedioMode::Warmup);
                QVERIFY(!fx->f().canWarmUp());
                QCOMPARE(fx->f().encounterWinnerSide(), L);
                sheet.unchanged();
                if (round == 0)
                    stopAndStart();
            }
            break;
        }
        }
    }
};

VELMORA_TEST_MAIN(TestPanelFlowEncounterEnd)
#include "tst_panelflowencounterend.moc"
