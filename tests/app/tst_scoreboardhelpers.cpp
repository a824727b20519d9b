/*
 * Checks the rules by which ScoreboardModel turns settings and typed names into codes, badge
 * lists, labels and a fresh match setup. Qt Test runs init() before every data row, so each row
 * gets a new model over an empty temporary directory and no state passes between rows. A test
 * pushes input through the setters and reads the derived value back; where saving matters, it
 * opens a second UserDefaults on the same path. Each _data slot names the columns, and the QFETCH
 * lines in its partner must repeat those names and types exactly. The clock is not advanced here,
 * so only immediate effects are visible.
 */
#include "app/ManualClock.h"
#include "app/ScoreboardModel.h"
#include "app/UserDefaults.h"

#include "IsolatedHome.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Lets QVariant carry the enum, which is how addColumn, newRow and QFETCH move a MatchFormat from
// the data table into the test.
Q_DECLARE_METATYPE(MatchFormat)

class TestScoreboardHelpers final : public QObject
{
    Q_OBJECT

private:
    // Members are destroyed in reverse order of declaration: the model goes before the clock and
    // store it was given, and the directory holding the settings file goes last. Keep this order
    // when adding members.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<UserDefaults> m_store;
    ManualClock m_clock;
    std::unique_ptr<ScoreboardModel> m_model;

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        // The path lies inside the new temporary directory, so no settings from an earlier row or
        // from the user's own profile are found there.
        m_store = std::make_unique<UserDefaults>(m_dir->filePath(QStringLiteral("settings.json")));
        m_model = std::make_unique<ScoreboardModel>(*m_store, &m_clock);
    }

    // A typed code wins over the team name: it is trimmed and put in upper case but not shortened.
    // If it is blank, the code comes from the name, using the first three letters with accents
    // removed and dots, spaces and digits skipped. So "C.D. Tenis 2000" gives C, D, T.
    void teamCode_data()
    {
        QTest::addColumn<QString>("typedCode");
        QTest::addColumn<QString>("teamName");
        QTest::addColumn<QString>("code");

        QTest::newRow("typed code trimmed") << " ab "
                                            << "Club"
                                            << "AB";
        QTest::newRow("typed code not cut") << "longcode"
                                            << "Club"
                                            << "LONGCODE";
        QTest::newRow("accented name") << ""
                                       << "Éibar"
                                       << "EIB";
        QTest::newRow("dots and digits") << ""
                                         << "C.D. Tenis 2000"
                                         << "CDT";
        QTest::newRow("several words") << ""
                                       << "Club Atlético 2000"
                                       << "CLU";
        // A name with fewer than three letters gives a shorter code, without padding.
        QTest::newRow("short name") << ""
                                    << "Ñu"
                                    << "NU";
        // Spaces alone count as no typed code, and a name made of digits leaves nothing to build
        // from, so the result is empty.
        QTest::newRow("no letters") << "   "
                                    << "2000"
                                    << "";
    }

    void teamCode()
    {
        QFETCH(QString, typedCode);
        QFETCH(QString, teamName);
        QFETCH(QString, code);
        // Both sides get the same input, so a rule applied to only one of them fails on one of the
        // two comparisons.
        m_model->setTeamCodeLeft(typedCode);
        m_model->setTeamNameLeft(teamName);
        m_model->setTeamCodeRight(typedCode);
        m_model->setTeamNameRight(teamName);
        QCOMPARE(m_model->teamCode(true), code);
        QCOMPARE(m_model->teamCode(false), code);
    }

    void hasBadge_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("element");
        QTest::addColumn<bool>("has");

        QTest::newRow("first of two") << "crest,flag"
                                      << "crest" << true;
        QTest::newRow("second of two") << "crest,flag"
                                       << "flag" << true;
        // The mode is split at commas and the pieces are compared exactly: "crest , flag" holds
        // "crest " and " flag", and neither equals the bare name.
        QTest::newRow("spaces are not trimmed") << "crest , flag"
                                                << "crest" << false;
        QTest::newRow("spaces before") << "crest , flag"
                                       << "flag" << false;
        QTest::newRow("none holds nothing") << "none"
                                            << "crest" << false;
        QTest::newRow("empty pieces dropped") << ",,flag,"
                                              << "flag" << true;
    }

    void hasBadge()
    {
        QFETCH(QString, mode);
        QFETCH(QString, element);
        QFETCH(bool, has);
        m_model->setOverlayBadgeMode(mode);
        QCOMPARE(m_model->hasBadge(element), has);
    }

    // Switching a badge rewrites the whole mode string rather than appending to it. The known
    // pieces come out in the order crest, flag, shirt, and an empty selection is written as
    // "none".
    void setBadge_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("element");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("result");

        QTest::newRow("shirt off in none") << "none"
                                           << "shirt" << false << "none";
        QTest::newRow("flag on again") << "flag"
                                       << "flag" << true << "flag";
        // The input order is shirt, crest and the flag is added last, yet the result is
        // crest,flag,shirt. Appending the new element would fail this row.
        QTest::newRow("fixed order") << "shirt,crest"
                                     << "flag" << true << "crest,flag,shirt";
        QTest::newRow("last one off") << "crest"
                                      << "crest" << false << "none";
        QTest::newRow("unknown pieces dropped") << "crest,bogus"
                                                << "flag" << true << "crest,flag";
    }

    void setBadge()
    {
        QFETCH(QString, mode);
        QFETCH(QString, element);
        QFETCH(bool, on);
        QFETCH(QString, result);
        m_model->setOverlayBadgeMode(mode);
        m_model->setBadge(element, on);
        QCOMPARE(m_model->overlayBadgeMode(), result);
        // A second UserDefaults reads the file itself, so the new mode must already be on disk
        // when setBadge() returns, not just in the memory of m_store.
        QCOMPARE(UserDefaults(m_store->filePath()).value(QStringLiteral("overlayBadgeMode")),
                 QJsonValue(result));
    }

    // The label takes the last word of each name and joins the two with " / ". A blank name drops
    // out together with the separator, so "Ana Ruiz" with no partner gives "Ruiz" and not "Ruiz /
    // ". Line breaks count as white space.
    void doublesPairLabel_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("label");

        QTest::newRow("two surnames") << "Ana María Ruiz"
                                      << "Luis Gil"
                                      << "Ruiz / Gil";
        QTest::newRow("blank first") << "   "
                                     << "Pedro"
                                     << "Pedro";
        QTest::newRow("empty second") << "Ana Ruiz\n"
                                      << ""
                                      << "Ruiz";
        QTest::newRow("both empty") << ""
                                    << " \n "
                                    << "";
    }

    void doublesPairLabel()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, label);
        QCOMPARE(ScoreboardModel::doublesPairLabel(first, second), label);
    }

    void configureMatch_data()
    {
        QTest::addColumn<int>("bestOf");
        QTest::addColumn<MatchFormat>("format");
        QTest::newRow("1") << 1 << MatchFormat::BestOf1;
        QTest::newRow("3") << 3 << MatchFormat::BestOf3;
        QTest::newRow("5") << 5 << MatchFormat::BestOf5;
        QTest::newRow("7") << 7 << MatchFormat::BestOf7;
        // Counts other than 1, 3, 5 and 7 fall back to BestOf5, whether they lie between, above or
        // below the supported ones.
        QTest::newRow("2") << 2 << MatchFormat::BestOf5;
        QTest::newRow("9") << 9 << MatchFormat::BestOf5;
        QTest::newRow("0") << 0 << MatchFormat::BestOf5;
    }

    void configureMatch()
    {
        QFETCH(int, bestOf);
        QFETCH(MatchFormat, format);
        // Starts from a format that differs from the expected one, so the later check cannot pass
        // just because configureMatch() left the format alone.
        m_model->setMatchFormat(MatchFormat::BestOf1 == format ? MatchFormat::BestOf7
                                                               : MatchFormat::BestOf1);
        // Played sets and a set index of 1 give the reset something to clear.
        m_model->setSetsLeft({QStringLiteral("11"), QStringLiteral("5")});
        m_model->setSetsRight({QStringLiteral("9"), QStringLiteral("11")});
        m_model->setCurrentSetIndex(1);
        m_model->setStartingServiceForSet(QStringLiteral("Derecha"));

        m_model->configureMatch(true, 21, bestOf);

        QCOMPARE(m_model->matchFormat(), format);
        QVERIFY(m_model->isDoublesMatch());
        // Both lists go back to seven empty entries whatever the format, so even a BestOf1 match
        // keeps seven slots. Code that indexes the sets can count on that length after a setup.
        QCOMPARE(m_model->setsLeft(), QStringList(7, QString()));
        QCOMPARE(m_model->setsRight(), QStringList(7, QString()));
        QCOMPARE(m_model->currentSetIndex(), 0);
        // The service chosen before the call must still be the current one after the set index has
        // returned to 0.
        QCOMPARE(m_model->currentService(), QStringLiteral("Derecha"));
        const UserDefaults onDisk(m_store->filePath());
        // The file holds the raw value of the enum, so changing those values would change the
        // meaning of settings already saved.
        QCOMPARE(onDisk.value(QStringLiteral("matchFormat")), QJsonValue(rawValue(format)));
        QCOMPARE(onDisk.value(QStringLiteral("isDoublesMatch")), QJsonValue(true));
    }

    // Which names count depends on the match type: singles reads the first two entries and doubles
    // the last four. The other group is filled or left blank on purpose, to show that it has no
    // influence.
    void playerNames_data()
    {
        QTest::addColumn<bool>("doubles");
        QTest::addColumn<QStringList>("names"); // left, right, left 1, left 2, right 1, right 2
        QTest::addColumn<bool>("complete");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");

        QTest::newRow("singles") << false << QStringList {" Ana ", "Luis", "", "", "", ""} << true
                                 << "Ana"
                                 << "Luis";
        QTest::newRow("singles, right blank")
            << false << QStringList {"Ana", "  ", "a", "b", "c", "d"} << false << "Ana"
            << "";
        QTest::newRow("doubles ignore singles names")
            << true
            << QStringList {"", "", "Ana María Ruiz", "Eva Sol", "Luis Gil", "Pablo Ros Díaz"}
            << true << "Ruiz / Sol"
            << "Gil / Díaz";
        // One missing partner makes the names incomplete, but the display name still uses the one
        // present: "Ana María" alone gives "María".
        QTest::newRow("doubles, one missing")
            << true << QStringList {"Ana", "Luis", "Ana María", "", "Luis Gil", "Pablo Ros Díaz"}
            << false << "María"
            << "Gil / Díaz";
    }

    void playerNames()
    {
        QFETCH(bool, doubles);
        QFETCH(QStringList, names);
        QFETCH(bool, complete);
        QFETCH(QString, left);
        QFETCH(QString, right);
        m_model->setIsDoublesMatch(doubles);
        m_model->setNameLeft(names.at(0));
        m_model->setNameRight(names.at(1));
        m_model->setDoublesNameLeft1(names.at(2));
        m_model->setDoublesNameLeft2(names.at(3));
        m_model->setDoublesNameRight1(names.at(4));
        m_model->setDoublesNameRight2(names.at(5));
        QCOMPARE(m_model->hasAllPlayerNames(), complete);
        QCOMPARE(m_model->leftDisplayName(), left);
        QCOMPARE(m_model->rightDisplayName(), right);
    }

    void teamEncounterContext()
    {
        m_model->setMatchesWonLeft(3);
        m_model->setMatchesWonRight(2);
        m_model->setIsDoublesMatch(true);
        // The score and the doubles flag are already set, yet there is no context until the match
        // is marked as part of a team encounter.
        QVERIFY(!m_model->teamEncounterContext());
        m_model->setIsTeamEncounter(true);
        // With 3 and 2 matches won, the one being played is number 3 + 2 + 1 = 6. The outer
        // parentheses keep the commas inside the braces from splitting the macro's arguments.
        QCOMPARE(m_model->teamEncounterContext(), (EncounterContext {3, 2, 6, true}));
    }

    void placeholderTeamNames()
    {
        const QSet<QString> &names = ScoreboardModel::placeholderTeamNames();
        // The exact size is pinned, so adding or removing a placeholder means changing this number
        // too.
        QCOMPARE(names.size(), 9);
        QVERIFY(names.contains(QString()));
        QVERIFY(names.contains(QStringLiteral("EXTÉRIEUR")));
        // The lookup is case-sensitive: this mixed-case spelling is not a member.
        QVERIFY(!names.contains(QStringLiteral("Local")));
    }

    void engineRequestsGoThroughTheLink()
    {
        // The calls go through the base class reference, so they test the interface and the
        // model's overrides behind it, while the spies listen on the model itself.
        ScoreModelLink &link = *m_model;
        QSignalSpy popupSpy(m_model.get(), &ScoreboardModel::showDoublesDeciderPopupChanged);
        QSignalSpy matchSpy(m_model.get(), &ScoreboardModel::lastFinishedMatchChanged);
        link.setShowDoublesDeciderPopup(true);
        QVERIFY(m_model->showDoublesDeciderPopup());
        const FinishedMatchSummary summary {
            QStringLiteral("Ana"), QStringLiteral("Luis"), 3, 1, {{11, 4}}, ScoreSide::Left};
        link.setLastFinishedMatch(summary);
        // The same summary is set twice on purpose: an equal value must not send the change signal
        // again, hence the count of 1 below.
        link.setLastFinishedMatch(summary);
        QCOMPARE(link.lastFinishedMatch(), std::optional<FinishedMatchSummary>(summary));
        QCOMPARE(popupSpy.count(), 1);
        QCOMPARE(matchSpy.count(), 1);
        link.showIntermedio(IntermedioMode::Match, std::nullopt, std::nullopt, 0);
        QVERIFY(m_model->isShowingResult());
        link.hideIntermedio();
        QCOMPARE(m_model->intermedioMode(), IntermedioMode::Hidden);
    }
};

// The .moc file is included below because the Q_OBJECT class is defined in a .cpp file, and its
// meta-object code has to be compiled together with it.
VELMORA_TEST_MAIN(TestScoreboardHelpers)
#include "tst_scoreboardhelpers.moc"
