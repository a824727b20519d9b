/*
 * Drives PanelFlow the way the control panel does and checks what reaches the scoreboard model,
 * the score engine, the stored files and the windows. A test builds a Fixture on a temporary
 * settings folder, puts the flow in a starting state, calls the panel's actions and reads the
 * results back through the fixture. Behaviour that varies by mode, side or input comes as tables:
 * a slot ending in _data fills the rows, and Qt Test runs the slot of the same name once per row.
 * Delays are checked by moving the fixture's time forward, and the network addresses and the
 * browser are replaced by callbacks, so results don't depend on the computer running them.
 */
#include "FlowFixture.h"

#include "app/CommandCenter.h"
#include "flow/EncounterSnapshot.h"
#include "players/PlayerProfile.h"
#include "server/RemoteAccessCode.h"

#include "ImageSamples.h"
#include "IsolatedHome.h"

#include <QSignalSpy>

using namespace flowtest;

namespace {

using Mode = PanelFlow::AppMode;
using Side = PanelFlow::Side;
using Card = PanelFlow::ScoreboardType;
// The engine speaks of ScoreSide, while the lineup calls take PanelFlow::Side, so the Side alias
// and these two constants are different types and can't stand in for each other.
constexpr ScoreSide L = ScoreSide::Left;
constexpr ScoreSide R = ScoreSide::Right;

// The two names differ on purpose: a lineup built from this profile must show "Zoe", and a call
// that took fullName would give "Zoe Pérez" and fail the comparison.
PlayerProfile player(const QString &displayName)
{
    PlayerProfile profile;
    profile.fullName = displayName + QStringLiteral(" Pérez");
    profile.displayName = displayName;
    return profile;
}

// An encounter whose first match is under way, as the panel reaches it.
void startEncounterMatch(Fixture &fx)
{
    // The mode is chosen before the lineup is filled, and the match starts last. Callers count on
    // no match being won yet and on the first record being the match now in play.
    fx.f().handleMainAppear();
    fx.f().startMode(Mode::TeamMatch);
    fx.fillEncounter();
    fx.warmUpAndStart();
}

} // namespace

// Test columns keep their values in a QVariant, so the meta-type system has to know these types.
// The macro specialises a Qt template and therefore stands at global scope, outside the anonymous
// namespace and ahead of the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(PanelFlow::AppMode)
Q_DECLARE_METATYPE(MediaMode)
Q_DECLARE_METATYPE(QList<RedLocal::Direccion>)
Q_DECLARE_METATYPE(CommandNotification)

class TestPanelFlowPanel final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each data row as well as before each plain test, so a row can't
    // pick up a session or encounter that an earlier row stored.
    void init() { clearStoredFiles(); }

    void windowTitleAndSubtitle_data()
    {
        QTest::addColumn<bool>("panel");
        QTest::addColumn<Mode>("mode");
        // "left" and "right" hold player names in the quick match rows and team names in the
        // encounter rows; the test decides by mode which model fields they go to.
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");

        // The names are set in the model here too, which proves that a hidden panel leaves them
        // out of the subtitle.
        QTest::newRow("home screen, whatever the mode") << false << Mode::QuickMatch << "Ana"
                                                        << "Bea"
                                                        << "Velmora"
                                                        << "";
        QTest::newRow("quick match with names") << true << Mode::QuickMatch << "Ana"
                                                << "Bea"
                                                << "Partido rápido"
                                                << "Ana – Bea";
        // An empty name is replaced by the word for its side, Local or Visitante.
        QTest::newRow("quick match without names") << true << Mode::QuickMatch << ""
                                                   << ""
                                                   << "Partido rápido"
                                                   << "Local – Visitante";
        // The fallback is for empty names alone. Two spaces count as a name, so the subtitle
        // starts with three: the two of the name and the one before the dash.
        QTest::newRow("a name of spaces shows as it is") << true << Mode::QuickMatch << "  "
                                                         << "Bea"
                                                         << "Partido rápido"
                                                         << "   – Bea";
        QTest::newRow("encounter without team names") << true << Mode::TeamMatch << ""
                                                      << ""
                                                      << "Encuentro"
                                                      << "Local 0 – 0 Visitante";
        // A resumed encounter is titled like a new one. The 3 and 2 are not columns of the table;
        // the test sets them for rows that have a team name.
        QTest::newRow("resumed encounter with its teams") << true << Mode::Resume << "Norte"
                                                          << "Sur"
                                                          << "Encuentro"
                                                          << "Norte 3 – 2 Sur";
    }

    void windowTitleAndSubtitle()
    {
        QFETCH(bool, panel);
        QFETCH(Mode, mode);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.f().setAppMode(mode);
        fx.f().setControlPanelShown(panel);
        // Quick matches take their subtitle from the player names, encounters from the team names
        // and matches won, so each branch fills just the fields its title is built from.
        if (mode == Mode::QuickMatch) {
            fx.m().setNameLeft(left);
            fx.m().setNameRight(right);
        } else {
            fx.m().setTeamNameLeft(left);
            fx.m().setTeamNameRight(right);
            // The left team name decides both counts: "Norte" gives 3 – 2, an empty name gives 0 –
            // 0.
            fx.m().setMatchesWonLeft(left.isEmpty() ? 0 : 3);
            fx.m().setMatchesWonRight(left.isEmpty() ? 0 : 2);
        }
        QCOMPARE(fx.f().windowTitle(), title);
        QCOMPARE(fx.f().windowSubtitle(), subtitle);
    }

    void phoneLinks_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QList<RedLocal::Direccion>>("addresses");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("urls");

        const RedLocal::Direccion wifi {QStringLiteral("Wi-Fi"), QStringLiteral("192.168.1.20")};
        const RedLocal::Direccion cable {QStringLiteral("Ethernet"), QStringLiteral("10.0.0.7")};
        // With no network address the list still has one entry, the loopback address, so the
        // remote can be opened on the same computer. The %1 in the expected links is filled with
        // the access code when the test runs.
        QTest::newRow("no address: this computer only")
            << Mode::QuickMatch << QList<RedLocal::Direccion>() << QStringList {"Este ordenador"}
            << QStringList {"http://127.0.0.1:8765/remote_quick.html?code=%1"};
        QTest::newRow("one address, encounter")
            << Mode::TeamMatch << QList<RedLocal::Direccion> {wifi}
            << QStringList {"Wi-Fi · 192.168.1.20"}
            << QStringList {"http://192.168.1.20:8765/remote_team.html?code=%1"};
        // Resume leads to the same page as TeamMatch, and the links keep the order in which the
        // provider gave the addresses, here cable before Wi-Fi.
        QTest::newRow("two addresses in order, resumed encounter")
            << Mode::Resume << QList<RedLocal::Direccion> {cable, wifi}
            << QStringList {"Ethernet · 10.0.0.7", "Wi-Fi · 192.168.1.20"}
            << QStringList {"http://10.0.0.7:8765/remote_team.html?code=%1",
                            "http://192.168.1.20:8765/remote_team.html?code=%1"};
    }

    void phoneLinks()
    {
        QFETCH(Mode, mode);
        QFETCH(QList<RedLocal::Direccion>, addresses);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, urls);
        QTemporaryDir settings;
        Fixture fx(settings.path());
        // Replaces the lookup of the computer's own addresses. The list is captured by value, so
        // the callback holds its own copy for as long as the flow keeps it.
        fx.f().setLocalAddressProvider([addresses] { return addresses; });
        QList<QUrl> opened;
        // Records the link instead of starting a browser and returns true, which tells the flow
        // that opening worked.
        fx.f().setUrlOpener([&opened](const QUrl &url) {
            opened.append(url);
            return true;
        });
        fx.f().setAppMode(mode);
        // The code is not fixed in the table: it is read from the shared instance, and the links
        // are expected to carry that same value.
        const QString code = RemoteAccessCode::shared().code();
        QCOMPARE(code.size(), 6);

        const QList<MobileAddress> links = fx.f().remoteLinks(mode);
        QCOMPARE(links.size(), labels.size());
        for (qsizetype i = 0; i < links.size(); ++i) {
            QCOMPARE(links.at(i).nombre, labels.at(i));
            QCOMPARE(links.at(i).url, urls.at(i).arg(code));
        }
        // The static function has to build the same list from the same addresses, page and code,
        // so both ways of getting links stay in step. The row without addresses skips this, as its
        // loopback link comes from remoteLinks.
        if (!addresses.isEmpty()) {
            QCOMPARE(
                PanelFlow::remoteLinksForAddresses(addresses, PanelFlow::remotePage(mode), code),
                links);
        }

        // "Mando" opens the first link.
        fx.f().openRemoteInBrowser();
        // Comparing the whole list also checks that a single link was opened: with cable and Wi-Fi
        // present it is the Ethernet one, and nothing follows it.
        QCOMPARE(opened, QList<QUrl> {QUrl(urls.first().arg(code))});
    }

    void aLinkThatIsNoWebAddressOpensNothing()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        // A space isn't allowed in a host name, so the link made from "a b" is an invalid QUrl,
        // although the address list itself is not empty.
        fx.f().setLocalAddressProvider([] {
            return QList<RedLocal::Direccion> {{QStringLiteral("odd"), QStringLiteral("a b")}};
        });
        int opened = 0;
        // The count goes up before the comparison, so the callback reports success whenever it is
        // called. A count of 0 therefore means the flow never reached the opener, not that opening
        // failed.
        fx.f().setUrlOpener([&opened](const QUrl &) { return ++opened > 0; });
        fx.f().openRemoteInBrowser();
        QCOMPARE(opened, 0);
    }

    // +1 before the start only hints; the hint names the next step of the mode.
    void pointsFromThePanel_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QString>("hint");
        QTest::newRow("quick match") << Mode::QuickMatch << "Pulsa Iniciar partido";
        QTest::newRow("encounter")
            << Mode::TeamMatch << "Pulsa Calentamiento y luego Comenzar partido";
    }

    void pointsFromThePanel()
    {
        QFETCH(Mode, mode);
        QFETCH(QString, hint);
        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        fx.f().startMode(mode);
        // Keeps the session file's bytes as they are right after the mode starts. Comparing them
        // later shows that a refused point neither changes the score nor rewrites the file with
        // something else.
        const QByteArray stored = [] {
            QFile file(DataFolder::sessionFileURL());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();

        // Adding and subtracting are both tried, on different sides, since neither may touch the
        // score before the match starts.
        fx.f().addPointFromPanel(R);
        fx.f().subtractPointFromPanel(L);
        QCOMPARE(fx.f().avisoDeEmpezar(), hint);
        // A default-built state is the untouched score, so this one comparison covers points, sets
        // and match state together.
        QCOMPARE(fx.engine().state(), ScoreSessionState {});
        QFile file(DataFolder::sessionFileURL());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), stored);

        // The hint is cleared by hand so that the last check means something: had a point in a
        // running match set it again, it would no longer be empty.
        fx.f().setAvisoDeEmpezar(std::nullopt);
        fx.engine().apply(ScoreAction::startMatch(L));
        fx.f().addPointFromPanel(R);
        fx.f().addPointFromPanel(R);
        fx.f().subtractPointFromPanel(R);
        // Two points added and one taken away leave 0 + 1 + 1 - 1 = 1.
        QCOMPARE(fx.match().pointsRight, 1);
        QCOMPARE(fx.f().avisoDeEmpezar(), std::nullopt);
    }

    // The matches-won keys act only while the team row can show; the count never goes below 0.
    void matchesWonKeys_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<bool>("panel");
        QTest::addColumn<CommandNotification>("command");
        // Just the right count's starting value is a column; the left one starts at 1 in all rows.
        // "left" and "right" are the counts expected after the command.
        QTest::addColumn<int>("rightBefore");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");

        using C = CommandNotification;
        QTest::newRow("add left in an encounter")
            << Mode::TeamMatch << true << C::AddMatchesWonLeft << 1 << 2 << 1;
        QTest::newRow("take right in a resumed encounter")
            << Mode::Resume << true << C::SusMatchesWonRight << 1 << 1 << 0;
        // The right count is already 0, so taking one away leaves 0 and not -1, and the left count
        // keeps its 1.
        QTest::newRow("take right at 0 stays 0")
            << Mode::TeamMatch << true << C::SusMatchesWonRight << 0 << 1 << 0;
        // The command is ignored rather than stored for later: both counts stay at 1.
        QTest::newRow("quick match: no team row")
            << Mode::QuickMatch << true << C::AddMatchesWonLeft << 1 << 1 << 1;
        QTest::newRow("home screen: no team row")
            << Mode::TeamMatch << false << C::AddMatchesWonRight << 1 << 1 << 1;
    }

    void matchesWonKeys()
    {
        QFETCH(Mode, mode);
        QFETCH(bool, panel);
        QFETCH(CommandNotification, command);
        QFETCH(int, rightBefore);
        QFETCH(int, left);
        QFETCH(int, right);
        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.f().setAppMode(mode);
        fx.f().setControlPanelShown(panel);
        // The swap comes before the counts are set, so whatever it does to them is overwritten.
        // With the sides swapped, the left command still has to change matchesWonLeft, and the
        // right one matchesWonRight.
        fx.f().swapSides();
        fx.m().setMatchesWonLeft(1);
        fx.m().setMatchesWonRight(rightBefore);

        // The handler takes the command's raw value, not the enum, hence the conversion.
        fx.f().handleMatchesWonCommand(rawValue(command));
        QCOMPARE(fx.m().matchesWonLeft(), left);
        QCOMPARE(fx.m().matchesWonRight(), right);
    }

    void matchesWonHasNoCeiling()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        // Ten wins in a row must give exactly 10. The calls go straight to the counting methods,
        // past the command handler, so the floor at 0 checked below belongs to decrementMatchesWon
        // itself.
        for (int i = 0; i < 10; ++i)
            fx.f().incrementMatchesWon(R);
        QCOMPARE(fx.m().matchesWonRight(), 10);
        fx.f().decrementMatchesWon(L);
        QCOMPARE(fx.m().matchesWonLeft(), 0);
    }

    void lineupPickerLetters_data()
    {
        QTest::addColumn<Side>("side");
        QTest::addColumn<bool>("leftABC");
        QTest::addColumn<bool>("usesABC");
        QTest::newRow("left, ABC") << Side::Left << true << true;
        QTest::newRow("left, XYZ") << Side::Left << false << false;
        // The right team has whichever set the left one doesn't. With ABC on the left, the right
        // picker must use XYZ, so the expected value is false; with XYZ on the left it turns true.
        QTest::newRow("right, ABC") << Side::Right << true << false;
        QTest::newRow("right, XYZ") << Side::Right << false << true;
    }

    void lineupPickerLetters()
    {
        QFETCH(Side, side);
        QFETCH(bool, leftABC);
        QFETCH(bool, usesABC);
        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.m().setLeftLettersSet(leftABC ? LettersSet::Abc : LettersSet::Xyz);
        QCOMPARE(fx.f().lineupUsesABC(side), usesABC);
    }

    void lineupSelectionAndBadges()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        // "Old" marks the lineup from before, so the two-player attempt can be seen to have left
        // it alone.
        fx.f().setRightPlayerNames({QStringLiteral("Old"), QString(), QString()});
        fx.f().chooseLineupSide(Side::Right);

        // The picker confirms only with three players; two change nothing and it stays open.
        fx.f().applyLineupSelection(
            {player(QStringLiteral("Xenia")), player(QStringLiteral("Yoli"))}, Side::Right);
        // The side being picked stays set, which is what keeps the picker open after a selection
        // that is too short.
        QCOMPARE(fx.f().selectingSide(), Side::Right);
        QCOMPARE(fx.f().rightPlayerNames().first(), QStringLiteral("Old"));

        // The names are deliberately out of alphabetical order: the lineup must keep the order of
        // choice, because a player's place in it is the index the badges use.
        fx.f().applyLineupSelection({player(QStringLiteral("Zoe")), player(QStringLiteral("Xenia")),
                                     player(QStringLiteral("Yoli"))},
                                    Side::Right);
        QCOMPARE(fx.f().rightPlayerNames(), QStringList({"Zoe", "Xenia", "Yoli"}));
        QCOMPARE(fx.f().selectingSide(), std::nullopt);
        // Nothing here asks for a save, so reading the encounter back from disk shows that
        // applying the lineup stored it as well.
        QCOMPARE(EncounterSnapshot::fromJsonBytes([] {
                     QFile file(PanelFlow::savedEncounterFileURL());
                     return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
                 }())
                     ->state.rightPlayerNames,
                 fx.f().rightPlayerNames());

        // A badge puts its row's name on the scoreboard, an empty one included; slots past the
        // lineup are ignored.
        fx.f().setLineupName(Side::Left, 1, QStringLiteral("Bea"));
        fx.f().selectLocalLineupPlayer(1);
        QCOMPARE(fx.f().selectedLeftPlayerIndex(), 1);
        QCOMPARE(fx.m().nameLeft(), QStringLiteral("Bea"));
        fx.f().selectLocalLineupPlayer(2);
        // The empty name replaces "Bea" instead of leaving the previous player on the scoreboard.
        QCOMPARE(fx.m().nameLeft(), QString());
        fx.f().selectVisitorLineupPlayer(0);
        QCOMPARE(fx.m().nameRight(), QStringLiteral("Zoe"));
        // Each side has its own selected index, so choosing visitor 0 leaves the left one at 2.
        QCOMPARE(fx.f().selectedLeftPlayerIndex(), 2);
        // A lineup has slots 0 to 2, which makes 3 the first index past the end. Neither call may
        // select it or make the list longer.
        fx.f().selectVisitorLineupPlayer(3);
        fx.f().setLineupName(Side::Left, 3, QStringLiteral("Nadie"));
        QCOMPARE(fx.f().selectedRightPlayerIndex(), 0);
        QCOMPARE(fx.f().leftPlayerNames().size(), 3);
    }

    // "Resetear Sets" after an encounter match was won: the replayed match is counted and
    // recorded once, not on top of the first result.
    void resetSetsTakesBackACountedMatch()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        startEncounterMatch(fx);
        fx.playTeamMatch(L);
        QCOMPARE(fx.m().matchesWonLeft(), 1);
        // The record has to hold a winner before the reset, otherwise finding it empty afterwards
        // would prove nothing.
        QVERIFY(fx.f().matchRecords().first().winner);

        // Resetting takes two steps: asking raises the alert, and confirming does the work and
        // closes it.
        fx.f().askResetSets();
        fx.f().confirmResetSets();
        QVERIFY(!fx.f().showResetSetsAlert());
        // The reset has to undo three things together: the count of matches won, the winner and
        // sets in the record, and the finished state of the match. Left behind, the old win would
        // make the replay end 1 – 1.
        QCOMPARE(fx.m().matchesWonLeft(), 0);
        QCOMPARE(fx.f().matchRecords().first().winner, std::nullopt);
        QVERIFY(fx.f().matchRecords().first().abcSets.isEmpty());
        QCOMPARE(fx.match().state, ScoreMatchState::InProgress);

        fx.playTeamMatch(R);
        QCOMPARE(fx.m().matchesWonLeft(), 0);
        QCOMPARE(fx.m().matchesWonRight(), 1);
        // Records name the winner by letter set and not by side; the right team's win is stored as
        // XYZ here.
        QCOMPARE(fx.f().matchRecords().first().winner, MatchRecord::xyzWinner);
    }

    void resetScoreWithdrawsTheSetQuestion()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        fx.f().startMode(Mode::QuickMatch);
        fx.engine().apply(ScoreAction::startMatch(L));
        fx.winSet(L, 3);
        // Confirming closes the first set, so the left side has one set in hand before the second
        // is played.
        fx.f().confirmSetFinished();
        fx.points(R, 4);
        fx.winSet(R, 2);
        // The second set is won but not confirmed, which leaves its question open and its result
        // pending when the reset comes.
        QVERIFY(fx.f().showSetFinishedAlert());

        fx.f().askResetScore();
        fx.f().confirmResetScore();
        QVERIFY(!fx.f().showSetFinishedAlert());
        QVERIFY(!fx.f().showResetScoreAlert());
        QCOMPARE(fx.match().pointsLeft, 0);
        QCOMPARE(fx.match().pointsRight, 0);
        // Resetting the score reaches back no further than the set in play: the first set, already
        // confirmed, still counts.
        QCOMPARE(fx.match().setsLeft, 1);
        // The pending result has to go along with the alert, as it belongs to points that no
        // longer exist.
        QCOMPARE(fx.match().pendingSetResult, std::nullopt);
    }

    void clearingCardsStopsARunningTimeout()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        fx.f().addYellowCard(L);
        fx.f().setRedCard(R);
        fx.f().takeTimeout(R);
        fx.advance(5s);
        // A timeout lasts 60 seconds, so 55 remain after 5. This also shows that the clock was
        // running before the cards are cleared.
        QCOMPARE(fx.m().timeoutSecondsLeft(), 55);

        fx.f().askClearCards();
        fx.f().confirmClearCards();
        QVERIFY(!fx.f().showClearCardsAlert());
        QVERIFY(!fx.f().showTimeoutPopup());
        QCOMPARE(fx.m().yellowCardsLeft(), 0);
        QVERIFY(!fx.m().redCardRight());
        QVERIFY(!fx.m().timeoutRightActive());
        QCOMPARE(fx.m().timeoutRunningSide(), std::nullopt);
        // A clock still ticking would show up here: 10 seconds later the time left is the full 60,
        // so the countdown was both stopped and refilled.
        fx.advance(10s);
        QCOMPARE(fx.m().timeoutSecondsLeft(), 60);
    }

    // "Mostrar Partido": the result screen after 3 s; in an encounter it gives way to the count
    // after 15 s, in a quick match it stays until hidden.
    void matchInterlude_data()
    {
        QTest::addColumn<bool>("team");
        QTest::addColumn<IntermedioMode>("after20s");
        QTest::newRow("quick match") << false << IntermedioMode::Match;
        QTest::newRow("encounter") << true << IntermedioMode::Encounter;
    }

    void matchInterlude()
    {
        QFETCH(bool, team);
        QFETCH(IntermedioMode, after20s);
        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        fx.m().setOverlayEnabled(true);
        fx.f().setAppMode(team ? Mode::TeamMatch : Mode::QuickMatch);
        QCOMPARE(fx.f().matchInterludeToggleTitle(), QStringLiteral("Mostrar"));

        fx.f().toggleMatchInterlude();
        // Stops just short of the 3 second delay; the next 100 ms complete it. Checking on both
        // sides of the limit catches a screen that comes early as well as one that comes late.
        fx.advance(2900ms);
        QCOMPARE(fx.m().intermedioMode(), IntermedioMode::Hidden);
        fx.advance(100ms);
        QCOMPARE(fx.m().intermedioMode(), IntermedioMode::Match);
        QCOMPARE(fx.f().matchInterludeToggleTitle(), QStringLiteral("Ocultar"));
        // The result has been on for 20 seconds by now, past the 15 after which an encounter moves
        // on to its count, so one check tells the two modes apart.
        fx.advance(20s);
        QCOMPARE(fx.m().intermedioMode(), after20s);

        // Hiding has no delay: the mode is checked with no time passed since the toggle. In the
        // encounter row this hides the count, not the match result.
        fx.f().toggleMatchInterlude();
        QCOMPARE(fx.m().intermedioMode(), IntermedioMode::Hidden);
    }

    void partialSetsToggleIsStored()
    {
        QTemporaryDir settings;
        // Reads the starting value instead of assuming a default. The fixture is gone before the
        // next one opens on the same folder, so later values have to come from storage and not
        // from memory.
        const bool before = [&] {
            Fixture fx(settings.path());
            return fx.m().showPartialSets();
        }();
        {
            Fixture fx(settings.path());
            fx.f().togglePartialSets();
            // The title names what the next press would do: if the partial sets were shown, they
            // are hidden now and the button offers "Mostrar".
            QCOMPARE(fx.f().partialSetsToggleTitle(),
                     before ? QStringLiteral("Mostrar") : QStringLiteral("Ocultar"));
        }
        Fixture fx(settings.path());
        QCOMPARE(fx.m().showPartialSets(), !before);
        fx.f().togglePartialSets();
        QCOMPARE(fx.m().showPartialSets(), before);
    }

    // The column announces a new list only when what it shows changes.
    void controlColumnAnnouncesRealChanges()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        fx.f().startMode(Mode::QuickMatch);
        fx.m().setNameLeft(QStringLiteral("Ana"));
        fx.m().setNameRight(QStringLiteral("Bea"));
        fx.f().startQuickMatchFromPanel();
        // The spy is attached after the names and the start, so the announcements they cause are
        // not counted.
        QSignalSpy changed(&fx.f(), &PanelFlow::encounterControlSectionChanged);

        fx.f().addPointFromPanel(L);
        // A team name plays no part in the quick match column, and a first point leaves the
        // service where it was, so neither may announce anything.
        fx.m().setTeamNameLeft(QStringLiteral("Norte"));
        QCOMPARE(changed.count(), 0);
        fx.f().addPointFromPanel(L); // the service changes sides: the arrow turns
        QCOMPARE(changed.count(), 1);
        // The list last announced must match one computed afresh; a difference would mean that a
        // change went by without a signal.
        QCOMPARE(fx.f().shownEncounterControls(), fx.f().encounterControlSection());

        fx.f().setAppMode(Mode::TeamMatch);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(fx.f().shownEncounterControls().size(), 7);
    }

    // Files dropped on a preview card: only the Multimedia card takes them, and only a video or
    // images on this computer. A taken drop also puts the media screen on the window; a refused
    // one changes nothing.
    void droppedMedia_data()
    {
        QTest::addColumn<Card>("card");
        QTest::addColumn<MediaMode>("modeBefore");
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<MediaMode>("modeAfter");
        QTest::addColumn<QString>("video");
        QTest::addColumn<QString>("image");
        QTest::addColumn<int>("slidesAdded");

        // In the video and image columns an empty value means that the path stays empty, since the
        // test clears both before the drop.
        const QString none;
        // The video wins although it is second in the list, and the two images are dropped
        // altogether: no still image and no slides.
        QTest::newRow("a video before two images wins alone")
            << Card::Image << MediaMode::Imagen << QStringList {"a.png", "clip.mp4", "b.png"}
            << true << MediaMode::Video << "clip.mp4" << none << 0;
        QTest::newRow("one image during a slideshow is a new slide")
            << Card::Image << MediaMode::Pase << QStringList {"a.png"} << true << MediaMode::Pase
            << none << none << 1;
        // The same single image as in the row above ends up elsewhere, because the mode before the
        // drop decides: a running slideshow gains a slide, while other modes show the still image.
        QTest::newRow("one image while a video plays becomes the still image")
            << Card::Image << MediaMode::Video << QStringList {"a.png"} << true << MediaMode::Imagen
            << none << "a.png" << 0;
        // More than one image means a slideshow, even when a still image was showing before.
        QTest::newRow("three images start a slideshow")
            << Card::Image << MediaMode::Imagen << QStringList {"a.png", "b.png", "c.jpg"} << true
            << MediaMode::Pase << none << none << 3;
        QTest::newRow("a text file is refused")
            << Card::Image << MediaMode::Imagen << QStringList {"notes.txt"} << false
            << MediaMode::Imagen << none << none << 0;
        // An unknown file doesn't spoil the drop; the image after it is still taken.
        QTest::newRow("a file without a known type is skipped")
            << Card::Image << MediaMode::Video << QStringList {"notes", "a.png"} << true
            << MediaMode::Imagen << none << "a.png" << 0;
        QTest::newRow("an image on the General card is refused")
            << Card::Simple << MediaMode::Imagen << QStringList {"a.png"} << false
            << MediaMode::Imagen << none << none << 0;
        QTest::newRow("a video on the Partido card is refused")
            << Card::Full << MediaMode::Imagen << QStringList {"clip.mp4"} << false
            << MediaMode::Imagen << none << none << 0;
        // Both names end like files that the card accepts, so the refusal comes from where they
        // are and not from their type.
        QTest::newRow("an image on another computer is refused")
            << Card::Image << MediaMode::Imagen
            << QStringList {"http://192.0.2.7/a.png", "http://192.0.2.7/clip.mp4"} << false
            << MediaMode::Imagen << none << none << 0;
    }

    void droppedMedia()
    {
        QFETCH(Card, card);
        QFETCH(MediaMode, modeBefore);
        QFETCH(QStringList, dropped);
        QFETCH(bool, taken);
        QFETCH(MediaMode, modeAfter);
        QFETCH(QString, video);
        QFETCH(QString, image);
        QFETCH(int, slidesAdded);

        QTemporaryDir settings;
        QTemporaryDir files;
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        // The pictures are real image files, whereas clip.mp4 below holds plain text and is still
        // expected to be taken as a video, so the drop doesn't depend on readable video content.
        velmora::test::filled(64, 36, Qt::red).save(files.filePath(QStringLiteral("a.png")));
        velmora::test::filled(64, 36, Qt::green).save(files.filePath(QStringLiteral("b.png")));
        velmora::test::filled(64, 36, Qt::blue).save(files.filePath(QStringLiteral("c.jpg")));
        for (const char *name : {"clip.mp4", "notes.txt", "notes"}) {
            QFile file(files.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("Not much to see here.\n");
        }
        fx.m().setMediaMode(modeBefore);
        fx.m().setVideoPath(QString());
        fx.m().setSelectedImagePath(QString());
        // Starts on another card, so that a taken drop visibly moves the selection to the media
        // screen and a refused one visibly doesn't.
        fx.f().selectScoreboard(Card::Full);
        // Slides are counted against this list, as the show need not be empty when the test
        // begins.
        const QStringList slidesBefore = fx.m().slideFiles();
        QList<QUrl> urls;
        for (const QString &name : dropped) {
            // A colon marks an entry that is already a full URL; bare names become local files in
            // the temporary folder.
            urls.append(name.contains(QLatin1Char(':'))
                            ? QUrl(name)
                            : QUrl::fromLocalFile(files.filePath(name)));
        }

        QCOMPARE(fx.f().acceptPreviewDrop(card, urls), taken);
        QCOMPARE(fx.m().mediaMode(), modeAfter);
        QCOMPARE(fx.m().videoPath(), video.isEmpty() ? QString() : files.filePath(video));
        QCOMPARE(fx.m().selectedImagePath(), image.isEmpty() ? QString() : files.filePath(image));
        // Slides are copied off the GUI thread and join the show once stored.
        QTRY_COMPARE(fx.m().slideFiles().size() - slidesBefore.size(), slidesAdded);
        QCOMPARE(fx.f().selectedScoreboard(), taken ? Card::Image : Card::Full);
    }

    // Only the Multimedia card keeps a hover state.
    void dropHoverOnlyOnTheMediaCard()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        QSignalSpy changed(&fx.f(), &PanelFlow::imageDropTargetedChanged);
        fx.f().setMediaDropTargeted(Card::Simple, true);
        fx.f().setMediaDropTargeted(Card::Full, true);
        QVERIFY(!fx.f().imageDropTargeted());
        fx.f().setMediaDropTargeted(Card::Image, true);
        QVERIFY(fx.f().imageDropTargeted());
        fx.f().setMediaDropTargeted(Card::Image, false);
        QVERIFY(!fx.f().imageDropTargeted());
        // One signal for the hover starting and one for it ending. The calls for the other two
        // cards must not add to them.
        QCOMPARE(changed.count(), 2);
    }

    // "Colores y fondo…" opens the design window on the projector's page, whatever page it was
    // left on; "Editar" on the Multimedia card opens the media library.
    void designMenusOpenTheirWindows()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        // Storing another page first makes sure that the projector's page found later was put
        // there by the call.
        UserDefaults::standard().setValue(QLatin1String(PanelFlow::settingsPageKey),
                                          QStringLiteral("General"));
        fx.f().openProjectorDesignSettings();
        QVERIFY(fx.f().showOverlaySettings());
        // Reloads the settings before the check, so that the comparison sees the stored value.
        UserDefaults::standard().reload();
        QCOMPARE(UserDefaults::standard().stringValue(QLatin1String(PanelFlow::settingsPageKey)),
                 QStringLiteral("Proyector o tele"));
        // Opening the design window must leave the library closed; each action raises its own
        // window.
        QVERIFY(!fx.f().showMediaLibrary());
        fx.f().openMediaLibrary();
        QVERIFY(fx.f().showMediaLibrary());
    }
};

// The Q_OBJECT class is defined in a .cpp, so the code moc generates for it is included below,
// after the class definition that it needs.
VELMORA_TEST_MAIN(TestPanelFlowPanel)
#include "tst_panelflowpanel.moc"
