#include "FlowFixture.h"
#include "FlowRestart.h"
#include "JsonChecks.h"

#include "../server/ServerTestClient.h"

#include "server/LocalCommandServer.h"
#include "sheet/MatchSheetDocument.h"

#include "FailingFileSystem.h"
#include "IsolatedHome.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>

// An encounter's results stay with the players and the team that played them, and every display
// shows the one count the encounter is decided by: the letter set across a stop and against a
// late switch, counts corrected by hand, a set reset once the encounter is decided, a quick match
// asked for from a phone in the middle of an encounter, and a set reset during a timeout.

using namespace flowtest;
using velmora::test::UnsyncedDisk;

namespace {

constexpr ScoreSide L = ScoreSide::Left;
constexpr ScoreSide R = ScoreSide::Right;

enum class Stop { None, Quit, Kill };

void stopAndStart(std::unique_ptr<Fixture> &fx, Stop stop, const QString &settings)
{
    if (stop != Stop::None) {
        restart(fx, stop == Stop::Quit ? StoppedBy::Quit : StoppedBy::Kill, settings);
        fx->f().setControlPanelShown(true);
    }
    fx->advance(1s);
}

// A command path as a phone or a button panel sends it, through the panel's server.
void sendOverHttp(Fixture &fx, const QString &path)
{
    const quint16 port = fx.f().commandServer().listeningPort();
    QVERIFY(port != 0);
    QCOMPARE(get(port, path.toUtf8()),
             expectedResponse("200 OK", "text/plain; charset=utf-8", "OK"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

void pressControl(Fixture &fx, MatchControl::Kind kind)
{
    fx.f().activateControl(kind);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

void begin(Fixture &fx)
{
    fx.f().handleMainAppear();
    fx.f().setControlPanelShown(true);
    // The phones read the sides as the panel shows them.
    fx.f().setRemoteViewMode(PanelFlow::RemoteViewMode::Normal);
    fx.fillEncounter();
}

QJsonObject overlay(Fixture &fx)
{
    return parsedObject(fx.f().overlayStateJSON());
}

QJsonObject phone(Fixture &fx)
{
    return parsedObject(fx.f().remoteStateJSON());
}

// How the encounter stands on every display: the counts of the overlay and of the phones (the
// same numbers), the phones' result and winner, the panel's winner.
struct Standing
{
    int64_t left = 0;
    int64_t right = 0;
    QString result;
    QString winnerName;

    bool operator==(const Standing &) const = default;
};

char *toString(const Standing &s)
{
    return qstrdup(QStringLiteral("%1-%2 '%3' '%4'")
                       .arg(s.left)
                       .arg(s.right)
                       .arg(s.result, s.winnerName)
                       .toUtf8()
                       .constData());
}

Standing shownStanding(Fixture &fx)
{
    const QJsonObject state = overlay(fx);
    const QJsonObject remote = phone(fx);
    const Standing onTheOverlay {state.value(QStringLiteral("matchLeft")).toInteger(),
                                 state.value(QStringLiteral("matchRight")).toInteger(),
                                 remote.value(QStringLiteral("encounterResult")).toString(),
                                 remote.value(QStringLiteral("encounterWinnerName")).toString()};
    // The phones count from their own viewpoint.
    const bool mirrored
        = (fx.f().remoteViewMode() == PanelFlow::RemoteViewMode::Referee) != fx.f().isSwapped();
    const int64_t phoneLeft = remote.value(QStringLiteral("matchesWonLeft")).toInteger();
    const int64_t phoneRight = remote.value(QStringLiteral("matchesWonRight")).toInteger();
    const Standing onThePhone {mirrored ? phoneRight : phoneLeft, mirrored ? phoneLeft : phoneRight,
                               onTheOverlay.result, onTheOverlay.winnerName};
    if (!(onTheOverlay == onThePhone))
        return Standing {-1, -1, QStringLiteral("overlay and phone differ"), QString()};
    return onTheOverlay;
}

enum class Letters {
    Abc,
    XyzBeforeTheFirstMatch,
    // XYZ chosen once the first match's players are on the scoreboard for their warm-up.
    XyzDuringTheFirstWarmUp,
    SwitchAfterTheSecondMatch
};

enum class CountChange { RaisedToFour, LoweredBelowTheRealOne, PutBackAtTheThreeAllQuestion };

enum class ResetFrom { Panel, Phone, ButtonPanel };

enum class Decided { FourNil, AfterATakeBackAndReplay };

// One change of a team's count by hand, as "how what": "/addMatchLeft" (a phone or a button
// panel), "key AddmatchesWonLeftShortcut" (the keys E, R, D, F as they post), "row +L" or
// "row -R" (the team row's "+ Partido" and "- Partido", which act only while the flow enables
// them).
void changeCountByHand(Fixture &fx, const QString &change)
{
    if (change.startsWith(u'/')) {
        sendOverHttp(fx, change);
        return;
    }
    const QString how = change.section(u' ', 0, 0);
    const QString what = change.section(u' ', 1);
    if (how == u"key") {
        fx.f().handleMatchesWonCommand(what);
        return;
    }
    if (!fx.f().matchesWonEditable())
        return;
    const ScoreSide side = what.endsWith(u'L') ? L : R;
    if (what.startsWith(u'+'))
        fx.f().incrementMatchesWon(side);
    else
        fx.f().decrementMatchesWon(side);
}

// The count a change by hand leaves on an open encounter.
std::pair<int64_t, int64_t> countAfter(const QString &change, int64_t left, int64_t right)
{
    const bool add
        = change.contains(QLatin1String("add"), Qt::CaseInsensitive) || change.contains(u'+');
    const bool onTheLeft = change.endsWith(QLatin1String("Left"))
        || change.endsWith(QLatin1String("LeftShortcut")) || change.endsWith(u'L');
    int64_t &count = onTheLeft ? left : right;
    count = add ? count + 1 : std::max<int64_t>(count - 1, 0);
    return {left, right};
}

} // namespace

Q_DECLARE_METATYPE(Stop)
Q_DECLARE_METATYPE(Letters)
Q_DECLARE_METATYPE(CountChange)
Q_DECLARE_METATYPE(ResetFrom)
Q_DECLARE_METATYPE(Decided)

class TestPanelFlowEncounterResults final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { clearStoredFiles(); }

    void aResultStaysWithThePlayersWhoPlayedIt_data()
    {
        QTest::addColumn<Letters>("letters");
        QTest::addColumn<Stop>("stop");
        const QList<std::pair<const char *, Letters>> letters {
            {"ABC", Letters::Abc},
            {"XYZ chosen before match 1", Letters::XyzBeforeTheFirstMatch},
            {"XYZ chosen during match 1's warm-up", Letters::XyzDuringTheFirstWarmUp},
            {"switch pressed after match 2", Letters::SwitchAfterTheSecondMatch},
        };
        const QList<std::pair<const char *, Stop>> stops {
            {"no stop", Stop::None}, {"quit", Stop::Quit}, {"killed", Stop::Kill}};
        for (const auto &[lettersTag, letter] : letters) {
            for (const auto &[stopTag, stop] : stops)
                QTest::addRow("%s, %s", lettersTag, stopTag) << letter << stop;
        }
    }

    // Norte, on the left, wins the first four matches. Whatever the letters, every record, row
    // and display names Norte's players as the winners and Norte as the encounter's winner, and
    // keeps doing so after the program stops.
    void aResultStaysWithThePlayersWhoPlayedIt()
    {
        QFETCH(Letters, letters);
        QFETCH(Stop, stop);
        const UnsyncedDisk disk;
        QTemporaryDir settings;
        auto fx = std::make_unique<Fixture>(settings.path());
        begin(*fx);
        if (letters == Letters::XyzBeforeTheFirstMatch) {
            pressControl(*fx, MatchControl::Kind::LetterSwitch);
            QCOMPARE(fx->m().leftLettersSet(), LettersSet::Xyz);
        }
        if (letters == Letters::XyzDuringTheFirstWarmUp) {
            fx->f().startWarmUp();
            QCOMPARE(fx->m().nameLeft(), QStringLiteral("Ana"));
            pressControl(*fx, MatchControl::Kind::LetterSwitch);
            QCOMPARE(fx->m().leftLettersSet(), LettersSet::Xyz);
            // The players of match 1 (A–Y) under the new letters.
            QCOMPARE(fx->m().nameLeft(), QStringLiteral("Bea"));
            QCOMPARE(fx->m().nameRight(), QStringLiteral("Xenia"));
            fx->advance(120s);
            fx->f().chooseFirstServer(L);
            fx->playTeamMatch(L);
            playEncounterMatches(*fx, {L});
        }
        const LettersSet norte = fx->m().leftLettersSet();
        if (letters != Letters::XyzDuringTheFirstWarmUp)
            playEncounterMatches(*fx, {L, L});
        if (letters == Letters::SwitchAfterTheSecondMatch) {
            // Once a match is played the letters are the played matches': the switch is
            // refused from the control and from the flow alike.
            pressControl(*fx, MatchControl::Kind::LetterSwitch);
            fx->f().toggleLetterSides();
            QCOMPARE(fx->m().leftLettersSet(), norte);
        }
        stopAndStart(fx, stop, settings.path());
        QCOMPARE(fx->m().leftLettersSet(), norte);
        pressControl(*fx, MatchControl::Kind::LetterSwitch);
        QCOMPARE(fx->m().leftLettersSet(), norte);
        playEncounterMatches(*fx, {L, L});

        const QString won
            = norte == LettersSet::Abc ? MatchRecord::abcWinner : MatchRecord::xyzWinner;
        // Match 1 is A–Y: Ana against Yoli when Norte plays with ABC, Bea against Xenia
        // otherwise.
        const bool abc = norte == LettersSet::Abc;
        const QString first = abc ? QStringLiteral("Ana") : QStringLiteral("Bea");
        const QString second = abc ? QStringLiteral("Yoli") : QStringLiteral("Xenia");
        for (int round = 0; round < 2; ++round) {
            const QList<MatchRecord> records = fx->f().matchRecords();
            for (int i = 0; i < 4; ++i)
                QCOMPARE(records.at(i).winner, std::optional(won));
            const QJsonArray matches
                = overlay(*fx).value(QStringLiteral("encounterMatches")).toArray();
            for (int i = 0; i < 4; ++i)
                QCOMPARE(matches.at(i)[QStringLiteral("winner")].toString(),
                         QStringLiteral("left"));
            QCOMPARE(matches.at(0)[QStringLiteral("left")].toString(), first);
            QCOMPARE(matches.at(0)[QStringLiteral("right")].toString(), second);
            QCOMPARE(fx->f().encounterWinnerSide(), std::optional(L));
            QCOMPARE(shownStanding(*fx),
                     (Standing {4, 0, QStringLiteral("won"), QStringLiteral("Club Norte")}));
            // The sheet: ABC's team first in the file name, Norte the winner, and the first row
            // with the ABC player before the XYZ player.
            QCOMPARE(savedSheets().size(), 1);
            QVERIFY2(savedSheets().first().contains(abc ? QStringLiteral("Club_Norte_vs_Club_Sur")
                                                        : QStringLiteral("Club_Sur_vs_Club_Norte")),
                     qPrintable(savedSheets().first()));
            const QString sheet = savedSheetText();
            QVERIFY2(sheet.contains(QStringLiteral("GANADOR:CLUBNORTE")), qPrintable(sheet));
            const QString rowOne = abc ? QStringLiteral("AANA") : QStringLiteral("AXENIA");
            const QString rowOneOther = abc ? QStringLiteral("YYOLI") : QStringLiteral("YBEA");
            QVERIFY2(sheet.contains(rowOne) && sheet.indexOf(rowOne) < sheet.indexOf(rowOneOther),
                     qPrintable(sheet));
            if (round == 0)
                stopAndStart(fx, Stop::Kill, settings.path());
        }
    }

    void theCountOnShowDecides_data()
    {
        QTest::addColumn<CountChange>("change");
        QTest::addColumn<Stop>("stop");
        const QList<std::pair<const char *, CountChange>> changes {
            {"count raised by hand to 4", CountChange::RaisedToFour},
            {"count lowered by hand below the real one", CountChange::LoweredBelowTheRealOne},
            {"count changed at the 3-3 question and put back",
             CountChange::PutBackAtTheThreeAllQuestion},
        };
        for (const auto &[changeTag, change] : changes) {
            QTest::addRow("%s, no stop", changeTag) << change << Stop::None;
            QTest::addRow("%s, killed", changeTag) << change << Stop::Kill;
        }
    }

    // The count the overlay and the phones show is the one the encounter is decided by at the
    // next match end; the phones' words, the panel's winner and the match sheet agree with it.
    void theCountOnShowDecides()
    {
        QFETCH(CountChange, change);
        QFETCH(Stop, stop);
        const UnsyncedDisk disk;
        QTemporaryDir settings;
        auto fx = std::make_unique<Fixture>(settings.path());
        begin(*fx);
        const QString norteWins = QStringLiteral("won");
        const QString norte = QStringLiteral("Club Norte");

        switch (change) {
        case CountChange::RaisedToFour: {
            // Norte 1–0, three matches scored on paper entered during match 2, which Sur wins.
            playEncounterMatches(*fx, {L});
            fx->warmUpAndStart();
            for (int i = 0; i < 3; ++i)
                sendOverHttp(*fx, QStringLiteral("/addMatchLeft"));
            QCOMPARE(shownStanding(*fx), (Standing {4, 0, QString(), QString()}));
            QVERIFY(savedSheets().isEmpty());
            stopAndStart(fx, stop, settings.path());
            QCOMPARE(shownStanding(*fx), (Standing {4, 0, QString(), QString()}));
            fx->playTeamMatch(R);
            fx->advance(250ms);
            QCOMPARE(shownStanding(*fx), (Standing {4, 1, norteWins, norte}));
            QVERIFY(fx->f().showTeamEncounterFinishedAlert());
            QVERIFY(!fx->f().canWarmUp());
            QVERIFY(!phone(*fx).value(QStringLiteral("canWarmUp")).toBool());
            const QString sheet = savedSheetText();
            QVERIFY2(sheet.contains(QStringLiteral("GANADOR:CLUBNORTE")), qPrintable(sheet));
            QVERIFY2(sheet.contains(QStringLiteral("4/1")), qPrintable(sheet));
            break;
        }
        case CountChange::LoweredBelowTheRealOne: {
            // Norte 3–0, two of them taken back by hand: Norte's fourth match makes it 2–0, and
            // the encounter goes on until the count reads four.
            playEncounterMatches(*fx, {L, L, L});
            sendOverHttp(*fx, QStringLiteral("/subtractMatchLeft"));
            QVERIFY(fx->f().handleMatchesWonCommand(QStringLiteral("SusmatchesWonLeftShortcut")));
            QCOMPARE(shownStanding(*fx), (Standing {1, 0, QString(), QString()}));
            stopAndStart(fx, stop, settings.path());
            playEncounterMatches(*fx, {L});
            QCOMPARE(shownStanding(*fx), (Standing {2, 0, QString(), QString()}));
            QVERIFY(!fx->f().showTeamEncounterFinishedAlert());
            QVERIFY(fx->f().canWarmUp());
            QVERIFY(phone(*fx).value(QStringLiteral("canWarmUp")).toBool());
            QVERIFY(savedSheets().isEmpty());
            playEncounterMatches(*fx, {L, L});
            QCOMPARE(shownStanding(*fx), (Standing {4, 0, norteWins, norte}));
            QVERIFY(fx->f().showTeamEncounterFinishedAlert());
            QVERIFY(!fx->f().canWarmUp());
            const QString sheet = savedSheetText();
            QVERIFY2(sheet.contains(QStringLiteral("GANADOR:CLUBNORTE")), qPrintable(sheet));
            QVERIFY2(sheet.contains(QStringLiteral("4/0")), qPrintable(sheet));
            break;
        }
        case CountChange::PutBackAtTheThreeAllQuestion: {
            playEncounterMatches(*fx, {L, R, L, R, L, R});
            QVERIFY(fx->m().showDoublesDeciderPopup());
            sendOverHttp(*fx, QStringLiteral("/subtractMatchLeft"));
            QVERIFY(fx->f().handleMatchesWonCommand(QStringLiteral("AddmatchesWonLeftShortcut")));
            QCOMPARE(shownStanding(*fx), (Standing {3, 3, QStringLiteral("tied"), QString()}));
            stopAndStart(fx, stop, settings.path());
            QVERIFY(fx->m().showDoublesDeciderPopup());
            QCOMPARE(shownStanding(*fx), (Standing {3, 3, QStringLiteral("tied"), QString()}));
            startDecider(*fx);
            playDecider(*fx, {L, R, L, L}, false);
            fx->advance(250ms);
            QCOMPARE(shownStanding(*fx), (Standing {4, 3, norteWins, norte}));
            QVERIFY(fx->f().showTeamEncounterFinishedAlert());
            const QString sheet = savedSheetText();
            QVERIFY2(sheet.contains(QStringLiteral("GANADOR:CLUBNORTE")), qPrintable(sheet));
            QVERIFY2(sheet.contains(QStringLiteral("4/3")), qPrintable(sheet));
            break;
        }
        }
        // A later stop changes none of it.
        const Standing decided = shownStanding(*fx);
        stopAndStart(fx, Stop::Kill, settings.path());
        QCOMPARE(shownStanding(*fx), decided);
        QVERIFY(!fx->f().canWarmUp());
    }

    void aDecidedEncounterIsTakenBackWholeOrNotAtAll_data()
    {
        QTest::addColumn<ResetFrom>("from");
        QTest::addColumn<Stop>("stop");
        const QList<std::pair<const char *, ResetFrom>> ways {
            {"panel's Resetear Sets", ResetFrom::Panel},
            {"phone's /resetSets", ResetFrom::Phone},
            {"button panel's resets", ResetFrom::ButtonPanel},
        };
        for (const auto &[way, from] : ways) {
            QTest::addRow("%s, no stop", way) << from << Stop::None;
            QTest::addRow("%s, killed", way) << from << Stop::Kill;
            QTest::addRow("%s, quit", way) << from << Stop::Quit;
        }
    }

    // At 4–1 the panel's own set reset, behind its question, takes the deciding match back with
    // its record and its count, and the encounter is open again on every display; a phone's or a
    // button panel's reset is refused and changes nothing.
    void aDecidedEncounterIsTakenBackWholeOrNotAtAll()
    {
        QFETCH(ResetFrom, from);
        QFETCH(Stop, stop);
        const UnsyncedDisk disk;
        QTemporaryDir settings;
        auto fx = std::make_unique<Fixture>(settings.path());
        begin(*fx);
        playEncounterMatches(*fx, {L, L, L, R, L});
        QCOMPARE(shownStanding(*fx),
                 (Standing {4, 1, QStringLiteral("won"), QStringLiteral("Club Norte")}));
        const QString played = recordsText(fx->f().matchRecords());
        stopAndStart(fx, stop, settings.path());
        const ScoreSessionState decided = fx->engine().state();

        switch (from) {
        case ResetFrom::Panel:
            fx->f().askResetSets();
            QVERIFY(fx->f().showResetSetsAlert());
            fx->f().confirmResetSets();
            break;
        case ResetFrom::Phone:
            sendOverHttp(*fx, QStringLiteral("/resetSets"));
            break;
        case ResetFrom::ButtonPanel:
            send(*fx, QStringLiteral("resetSets"));
            send(*fx, QStringLiteral("resetScore"));
            break;
        }

        if (from != ResetFrom::Panel) {
            QCOMPARE(fx->engine().state(), decided);
            QCOMPARE(recordsText(fx->f().matchRecords()), played);
            QCOMPARE(shownStanding(*fx),
                     (Standing {4, 1, QStringLiteral("won"), QStringLiteral("Club Norte")}));
            stopAndStart(fx, Stop::Kill, settings.path());
            QCOMPARE(fx->engine().state(), decided);
            QCOMPARE(shownStanding(*fx),
                     (Standing {4, 1, QStringLiteral("won"), QStringLiteral("Club Norte")}));
            return;
        }

        // The fifth match starts again between the same players, and nothing says it decided
        // the encounter any more.
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(fx->match().state, ScoreMatchState::InProgress);
            QCOMPARE(fx->match().winner, std::nullopt);
            QCOMPARE(fx->match().pointsLeft + fx->match().pointsRight, 0);
            QCOMPARE(fx->match().leftPlayerName, decided.currentMatch.leftPlayerName);
            QCOMPARE(fx->f().matchRecords().at(4).winner, std::nullopt);
            QVERIFY(fx->f().matchRecords().at(4).abcSets.isEmpty());
            QCOMPARE(shownStanding(*fx), (Standing {3, 1, QString(), QString()}));
            QVERIFY(!fx->f().showTeamEncounterFinishedAlert());
            QVERIFY(!fx->f().isEncounterDecided());
            if (round == 0)
                stopAndStart(fx, Stop::Kill, settings.path());
        }
        // A phone scores it, and Sur wins it: 3–2, and the sixth match is next.
        sendOverHttp(*fx, QStringLiteral("/addPointRight"));
        QCOMPARE(fx->match().pointsLeft + fx->match().pointsRight, 1);
        fx->playTeamMatch(R);
        fx->advance(250ms);
        QCOMPARE(shownStanding(*fx), (Standing {3, 2, QString(), QString()}));
        QVERIFY(fx->f().canWarmUp());
        QVERIFY(phone(*fx).value(QStringLiteral("canWarmUp")).toBool());
        // Norte wins the sixth: the sheet is saved again with that result.
        playEncounterMatches(*fx, {L});
        QCOMPARE(shownStanding(*fx),
                 (Standing {4, 2, QStringLiteral("won"), QStringLiteral("Club Norte")}));
        const QString sheet = savedSheetText();
        QVERIFY2(sheet.contains(QStringLiteral("4/2")), qPrintable(sheet));
    }

    void aDecidedCountStays_data()
    {
        QTest::addColumn<Decided>("decided");
        QTest::addColumn<QString>("change");
        QTest::addColumn<Stop>("stop");
        const QList<std::pair<const char *, Decided>> decisions {
            {"decided 4-0", Decided::FourNil},
            {"decided 4-2 after a take-back and replay", Decided::AfterATakeBackAndReplay},
        };
        const QStringList changes {
            QStringLiteral("/addMatchLeft"),
            QStringLiteral("/subtractMatchLeft"),
            QStringLiteral("/addMatchRight"),
            QStringLiteral("/subtractMatchRight"),
            QStringLiteral("key AddmatchesWonLeftShortcut"),
            QStringLiteral("key SusmatchesWonLeftShortcut"),
            QStringLiteral("key AddmatchesWonRightShortcut"),
            QStringLiteral("key SusmatchesWonRightShortcut"),
            QStringLiteral("row +L"),
            QStringLiteral("row -L"),
            QStringLiteral("row +R"),
            QStringLiteral("row -R"),
        };
        for (const auto &[decidedTag, decision] : decisions) {
            for (const QString &change : changes) {
                QTest::addRow("%s, %s, no stop", decidedTag, qPrintable(change))
                    << decision << change << Stop::None;
                QTest::addRow("%s, %s, killed", decidedTag, qPrintable(change))
                    << decision << change << Stop::Kill;
            }
        }
    }

    // Once the encounter is decided its count is the decision's: a change by hand from any way
    // in is refused, before and after a stop, so every display, the phones' words and the sheet
    // keep naming the winner with the count that made it. The panel's set reset takes the
    // deciding match back, and the count is the operator's to correct again.
    void aDecidedCountStays()
    {
        QFETCH(Decided, decided);
        QFETCH(QString, change);
        QFETCH(Stop, stop);
        const UnsyncedDisk disk;
        QTemporaryDir settings;
        auto fx = std::make_unique<Fixture>(settings.path());
        begin(*fx);
        Standing won {4, 0, QStringLiteral("won"), QStringLiteral("Club Norte")};
        if (decided == Decided::FourNil) {
            playEncounterMatches(*fx, {L, L, L, L});
        } else {
            playEncounterMatches(*fx, {L, L, L, R, L});
            fx->f().askResetSets();
            fx->f().confirmResetSets();
            QVERIFY(!fx->f().isEncounterDecided());
            fx->playTeamMatch(R);
            fx->advance(250ms);
            playEncounterMatches(*fx, {L});
            won = Standing {4, 2, QStringLiteral("won"), QStringLiteral("Club Norte")};
        }
        QCOMPARE(shownStanding(*fx), won);
        const QString played = recordsText(fx->f().matchRecords());
        const auto decidedCount = std::pair {int(won.left), int(won.right)};

        const auto unchanged = [&] {
            QCOMPARE(shownStanding(*fx), won);
            QCOMPARE(fx->f().sheetMatchesWon(), std::optional(decidedCount));
            QCOMPARE(recordsText(fx->f().matchRecords()), played);
            QVERIFY(fx->f().isEncounterDecided());
            QVERIFY(!fx->f().canWarmUp());
            // The team row shows its buttons disabled.
            QVERIFY(!fx->f().matchesWonEditable());
        };
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < 2; ++i)
                changeCountByHand(*fx, change);
            unchanged();
            if (QTest::currentTestFailed())
                return;
            stopAndStart(fx, round == 0 ? stop : Stop::Kill, settings.path());
            unchanged();
            if (QTest::currentTestFailed())
                return;
        }
        const QString sheet = savedSheetText();
        QVERIFY2(sheet.contains(QStringLiteral("GANADOR:CLUBNORTE")), qPrintable(sheet));
        QVERIFY2(sheet.contains(QStringLiteral("%1/%2").arg(won.left).arg(won.right)),
                 qPrintable(sheet));

        // Taken back by the panel's set reset, the encounter is open and its count correctable.
        fx->f().askResetSets();
        fx->f().confirmResetSets();
        QVERIFY(!fx->f().isEncounterDecided());
        QVERIFY(fx->f().matchesWonEditable());
        const Standing open = shownStanding(*fx);
        QCOMPARE(open, (Standing {won.left - 1, won.right, QString(), QString()}));
        changeCountByHand(*fx, change);
        const auto [left, right] = countAfter(change, open.left, open.right);
        QCOMPARE(shownStanding(*fx), (Standing {left, right, QString(), QString()}));
    }

    // The 3–3 question asked with a count corrected by hand to 3–2, answered "Cerrar encuentro
    // así": a draw on the phones and on every sheet made from the encounter, which names no
    // winner whatever its count.
    void aDrawnEncounterNamesNoWinner_data()
    {
        QTest::addColumn<Stop>("stop");
        QTest::newRow("no stop") << Stop::None;
        QTest::newRow("killed") << Stop::Kill;
    }

    void aDrawnEncounterNamesNoWinner()
    {
        QFETCH(Stop, stop);
        const UnsyncedDisk disk;
        QTemporaryDir settings;
        auto fx = std::make_unique<Fixture>(settings.path());
        begin(*fx);
        // Norte wins four of the six, one of them taken off its count by hand.
        playEncounterMatches(*fx, {L, R, L, R, L});
        sendOverHttp(*fx, QStringLiteral("/subtractMatchLeft"));
        playEncounterMatches(*fx, {L});
        QVERIFY(fx->m().showDoublesDeciderPopup());
        fx->f().closeEncounterAsDraw();
        stopAndStart(fx, stop, settings.path());
        QCOMPARE(shownStanding(*fx), (Standing {3, 2, QStringLiteral("drawn"), QString()}));
        // A draw stands on its count as a win does: no change by hand from any way in.
        QVERIFY(!fx->f().matchesWonEditable());
        for (const QString &change :
             {QStringLiteral("/addMatchLeft"), QStringLiteral("/subtractMatchRight"),
              QStringLiteral("key AddmatchesWonLeftShortcut"),
              QStringLiteral("key SusmatchesWonRightShortcut"), QStringLiteral("row +L"),
              QStringLiteral("row -R")}) {
            changeCountByHand(*fx, change);
            fx->f().incrementMatchesWon(L);
            QCOMPARE(shownStanding(*fx), (Standing {3, 2, QStringLiteral("drawn"), QString()}));
        }

        // Every sheet made from it: the one the draw saved, and the Acta window's saved as a PDF.
        const QString automatic = savedSheetText();
        QVERIFY2(automatic.contains(QStringLiteral("GANADOR:RESULTADOGENERAL(ABC/XYZ):3/2")),
                 qPrintable(automatic));
        const MatchSheetData data = fx->f().matchSheetData();
        QCOMPARE(data.winnerIsABC(), std::nullopt);
        MatchSheetDocument document;
        document.data = data;
        QString error;
        QVERIFY2(!PDFExportManager::saveMatchSheet(document, &error).isEmpty(), qPrintable(error));
        const QString sheet = savedSheetText();
        QVERIFY2(sheet.contains(QStringLiteral("GANADOR:RESULTADOGENERAL(ABC/XYZ):3/2")),
                 qPrintable(sheet));
    }

    void aQuickMatchWaitsForTheEncounter_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("pointsEach");
        QTest::addColumn<Stop>("stop");
        const QString start = QStringLiteral("/startQuickMatch?left=Pepe&right=Luis");
        QTest::newRow("quick start, match 2 at 2-2, no stop") << start << 2 << Stop::None;
        QTest::newRow("quick start, match 2 at 2-2, killed") << start << 2 << Stop::Kill;
        QTest::newRow("quick start, match 2 at 2-2, quit") << start << 2 << Stop::Quit;
        QTest::newRow("quick start, match 1 just finished, killed") << start << -1 << Stop::Kill;
        for (const char *command :
             {"/resetQuickMatchAll", "/cancelQuickMatch", "/resetQuickKeepNames"})
            QTest::addRow("%s, match 2 at 2-2, killed", command)
                << QString::fromLatin1(command) << 2 << Stop::Kill;
    }

    // A phone left on its quick page (or a button panel) asks for a quick match while an
    // encounter is under way: it is refused, and the encounter is there to resume after a stop.
    void aQuickMatchWaitsForTheEncounter()
    {
        QFETCH(QString, command);
        QFETCH(int, pointsEach);
        QFETCH(Stop, stop);
        const UnsyncedDisk disk;
        QTemporaryDir settings;
        auto fx = std::make_unique<Fixture>(settings.path());
        begin(*fx);
        playEncounterMatches(*fx, {L});
        if (pointsEach >= 0) {
            fx->warmUpAndStart();
            fx->points(L, pointsEach);
            fx->points(R, pointsEach);
        }
        const ScoreSessionState before = fx->engine().state();
        const QString played = recordsText(fx->f().matchRecords());
        sendOverHttp(*fx, command);
        QCOMPARE(fx->f().appMode(), PanelFlow::AppMode::TeamMatch);
        QCOMPARE(fx->engine().state(), before);
        QCOMPARE(storedSession(), std::optional(before));
        stopAndStart(fx, stop, settings.path());
        QCOMPARE(fx->f().appMode(), PanelFlow::AppMode::TeamMatch);
        QCOMPARE(fx->engine().state(), before);
        QCOMPARE(recordsText(fx->f().matchRecords()), played);
        QCOMPARE(fx->f().currentMatchIndex(), pointsEach >= 0 ? 1 : 0);
        QCOMPARE(shownStanding(*fx), (Standing {1, 0, QString(), QString()}));
    }

    void aQuickMatchFromThePhoneBringsThePanelUp_data()
    {
        QTest::addColumn<bool>("encounterOpened");
        QTest::newRow("nothing stored") << false;
        QTest::newRow("an encounter opened, nothing played") << true;
    }

    // Sent while the home screen shows, the quick match comes up on the panel, as after
    // "Empezar".
    void aQuickMatchFromThePhoneBringsThePanelUp()
    {
        QFETCH(bool, encounterOpened);
        QTemporaryDir settings;
        Fixture fx(settings.path());
        if (encounterOpened) {
            begin(fx);
            fx.f().goHome();
        } else {
            fx.f().handleMainAppear();
        }
        QVERIFY(!fx.f().showControlPanel());
        sendOverHttp(fx, QStringLiteral("/startQuickMatch?left=Pepe&right=Luis"));
        QVERIFY(fx.f().showControlPanel());
        QCOMPARE(fx.f().appMode(), PanelFlow::AppMode::QuickMatch);
        QCOMPARE(fx.match().state, ScoreMatchState::InProgress);
        QCOMPARE(fx.m().nameLeft(), QStringLiteral("Pepe"));
        QCOMPARE(phone(fx).value(QStringLiteral("isMatchInProgress")).toBool(), true);
    }

    void aSetResetEndsATimeout_data()
    {
        QTest::addColumn<bool>("encounter");
        QTest::addColumn<bool>("fromThePanel");
        QTest::newRow("quick match, panel's Resetear Sets") << false << true;
        QTest::newRow("quick match, /resetSets") << false << false;
        QTest::newRow("encounter match, panel's Resetear Sets") << true << true;
        QTest::newRow("encounter match, /resetSets") << true << false;
    }

    // A set reset during a timeout ends it: neither timeout used and none running, on the panel,
    // the overlay, the phones and in the stored files, and nothing of it comes back later.
    void aSetResetEndsATimeout()
    {
        QFETCH(bool, encounter);
        QFETCH(bool, fromThePanel);
        QTemporaryDir settings;
        auto fx = std::make_unique<Fixture>(settings.path());
        if (encounter) {
            begin(*fx);
            fx->warmUpAndStart();
            fx->winSet(L);
            fx->f().confirmSetFinished();
            fx->advance(60s);
        } else {
            fx->f().handleMainAppear();
            fx->f().startMode(PanelFlow::AppMode::QuickMatch);
            fx->m().setNameLeft(QStringLiteral("Pepe"));
            fx->m().setNameRight(QStringLiteral("Luis"));
            fx->f().startQuickMatchFromPanel();
            fx->winSet(L);
            fx->f().confirmSetFinished();
        }
        QCOMPARE(fx->match().setHistory.size(), 1);
        fx->points(L, 2);
        sendOverHttp(*fx, QStringLiteral("/timeoutLeft"));
        QVERIFY(fx->f().showTimeoutPopup());
        fx->advance(5s);
        QVERIFY(fx->m().timeoutLeftActive() || fx->m().timeoutRightActive());

        if (fromThePanel) {
            fx->f().askResetSets();
            fx->f().confirmResetSets();
        } else {
            sendOverHttp(*fx, QStringLiteral("/resetSets"));
        }

        const auto noTimeout = [&fx] {
            QCOMPARE(fx->match().setHistory.size(), 0);
            QVERIFY(!fx->f().showTimeoutPopup());
            QVERIFY(!fx->f().timeoutTimerRunning());
            QVERIFY(!fx->m().timeoutLeftActive());
            QVERIFY(!fx->m().timeoutRightActive());
            QCOMPARE(fx->m().timeoutRunningSide(), std::nullopt);
            QVERIFY(fx->m().intermedioMode() != IntermedioMode::Timeout);
            const QJsonObject state = overlay(*fx);
            QCOMPARE(state.value(QStringLiteral("timeoutLeft")).toBool(), false);
            QCOMPARE(state.value(QStringLiteral("timeoutRight")).toBool(), false);
            QCOMPARE(state.value(QStringLiteral("timeoutSide")).toString(), QString());
            const QJsonObject remote = phone(*fx);
            QCOMPARE(remote.value(QStringLiteral("timeoutPopupVisible")).toBool(), false);
            QCOMPARE(remote.value(QStringLiteral("timeoutLeft")).toBool(), false);
            QCOMPARE(remote.value(QStringLiteral("timeoutRight")).toBool(), false);
        };
        noTimeout();
        fx->advance(70s);
        noTimeout();
        sendOverHttp(*fx, QStringLiteral("/cancelTimeout"));
        noTimeout();
        // Each side may take its timeout again.
        QVERIFY(fx->f().canTakeTimeout(L));
        QVERIFY(fx->f().canTakeTimeout(R));
        restart(fx, StoppedBy::Kill, settings.path());
        noTimeout();
    }
};

VELMORA_TEST_MAIN(TestPanelFlowEncounterResults)
#include "tst_panelflowencounterresults.moc"
