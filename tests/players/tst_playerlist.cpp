/*
 * Checks the list that keeps the stored players and shows those that pass a filter, ordered by a
 * chain of sort keys. Fixed rows pin down what a header click does to the chain and how each key
 * orders players. The larger tests generate players and compare the list with a plain
 * filter-and-sort written here, after each change of order, filter or players, so that results the
 * list keeps between calls cannot go stale unnoticed. The last test does the same for players
 * prepared apart from the list and adopted later.
 */
#include "players/PlayerList.h"

#include "IsolatedHome.h"
#include "PlayerTesting.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using playertest::names;

namespace {

// Only the full name is required, and the display name repeats it. The defaults give a man with no
// club, category or licence and status Otros, so a row needs to spell out just the fields its sort
// key looks at.
PlayerProfile player(const QString &fullName, const QString &club = {},
                     Gender gender = Gender::Male, PlayerCategory category = PlayerCategory::None,
                     PlayerStatus status = PlayerStatus::Otros, const QString &license = {})
{
    PlayerProfile p;
    p.fullName = fullName;
    p.displayName = fullName;
    p.club = club;
    p.gender = gender;
    p.category = category;
    p.status = status;
    p.license = license;
    return p;
}

// The list as the window's rule states it: the stored players that pass the filter, in store
// order, then a stable sort comparing each key in turn, texts through the collator.
QList<PlayerProfile> plainVisiblePlayers(const QList<PlayerProfile> &players,
                                         const PlayerFilter &filter, const PlayerSortOrder &order,
                                         bool numeric)
{
    // Taken from the same factory for either number mode, so that the model and the list differ in
    // how they reach the order and not in how they compare texts.
    const QCollator collator = PlayerSorting::collator(numeric);
    QList<PlayerProfile> visible;
    for (const PlayerProfile &p : players) {
        if (filter.matches(p))
            visible.append(p);
    }
    // Gives a negative, zero or positive number, as a collator does. Category and status go by
    // their sort index, since their order is not alphabetical; gender is compared through its sort
    // text.
    const auto compareKey = [&](PlayerSortKey key, const PlayerProfile &a, const PlayerProfile &b) {
        switch (key) {
        case PlayerSortKey::FullName:
            return collator.compare(a.fullName, b.fullName);
        case PlayerSortKey::DisplayName:
            return collator.compare(a.displayName, b.displayName);
        case PlayerSortKey::Club:
            return collator.compare(a.club, b.club);
        case PlayerSortKey::Category:
            return a.categorySortIndex() - b.categorySortIndex();
        case PlayerSortKey::Status:
            return a.statusSortIndex() - b.statusSortIndex();
        case PlayerSortKey::Gender:
            return collator.compare(a.genderSortText(), b.genderSortText());
        case PlayerSortKey::License:
            return collator.compare(a.license, b.license);
        }
        return 0;
    };
    std::stable_sort(visible.begin(), visible.end(),
                     [&](const PlayerProfile &a, const PlayerProfile &b) {
                         // The first key that tells the two players apart decides, and later keys
                         // are reached only on a tie. Descending flips the sign of one key and
                         // leaves the others alone. With Club descending and then FullName
                         // ascending, clubs A and B put B first, while two players of B still go
                         // by name from A to Z. If all keys tie, neither player is less, and the
                         // stable sort keeps their store order.
                         for (const PlayerSortComparator &c : order) {
                             int result = compareKey(c.key, a, b);
                             if (c.order == Qt::DescendingOrder)
                                 result = -result;
                             if (result != 0)
                                 return result < 0;
                         }
                         return false;
                     });
    return visible;
}

// Players with colliding names (case, accents, numbers), clubs and classifications, so that
// ties and every key get exercised.
QList<PlayerProfile> mixedPlayers(int count)
{
    // Three spellings of Ana and two of CTM Norte differ only in case or accent, and "Club 2" and
    // "Club 10" change places between the two number modes.
    const QStringList given {u"Ana"_s, u"ana"_s, u"Ána"_s, u"Íñigo"_s, u"Zoë"_s, u"Luis"_s};
    const QStringList clubs {QString(), u"CTM Norte"_s, u"ctm norte"_s, u"Club 2"_s, u"Club 10"_s};
    // The fixed seed gives the same players on each call, and a shorter list is the beginning of a
    // longer one. The order in which function arguments are evaluated is up to the compiler, so
    // another build may draw other players; the tests allow for that by computing what they expect
    // from the players drawn.
    QRandomGenerator random(7);
    QList<PlayerProfile> players;
    for (int i = 0; i < count; ++i) {
        // Names end in a number from 0 to 11, so both one and two digits occur. On average one
        // player in three has no licence. The bounds used on the arrays of genders, categories and
        // statuses must not exceed their sizes.
        PlayerProfile p = player(
            given[random.bounded(given.size())] + u' ' + QString::number(random.bounded(12)),
            clubs[random.bounded(clubs.size())], allGenders[random.bounded(2)],
            allPlayerCategories[random.bounded(13)], allPlayerStatuses[random.bounded(9)],
            random.bounded(3) ? QString::number(random.bounded(30)) : QString());
        // Drawn separately, because a display name equal to the full name would hide a mix-up of
        // the two keys.
        p.displayName = given[random.bounded(given.size())];
        players.append(p);
    }
    return players;
}

} // namespace

class TestPlayerList : public QObject
{
    Q_OBJECT

private slots:
    // Each row lists the headers clicked one after another, starting from the initial order, and
    // the whole chain expected at the end, with the leading key first.
    void headerClicksReorderTheKeys_data()
    {
        QTest::addColumn<QList<PlayerSortKey>>("clicks");
        QTest::addColumn<PlayerSortOrder>("expected");

        using K = PlayerSortKey;
        QTest::newRow("no click") << QList<K> {} << PlayerSorting::initialOrder();
        QTest::newRow("first key again reverses it")
            << QList<K> {K::FullName} << PlayerSortOrder {{K::FullName, Qt::DescendingOrder}};
        QTest::newRow("another key goes first, the old one breaks ties")
            << QList<K> {K::Club}
            << PlayerSortOrder {{K::Club, Qt::AscendingOrder}, {K::FullName, Qt::AscendingOrder}};
        // FullName is reversed by the first click and pushed back by Club. On its return it starts
        // ascending again: the earlier reversal is not remembered.
        QTest::newRow("a key clicked again later moves to the front ascending")
            << QList<K> {K::FullName, K::Club, K::FullName}
            << PlayerSortOrder {{K::FullName, Qt::AscendingOrder}, {K::Club, Qt::AscendingOrder}};
        // Category goes in front of FullName, then Gender in front of both, and the second click
        // on Gender reverses only Gender.
        QTest::newRow("three keys") << QList<K> {K::Category, K::Gender, K::Gender}
                                    << PlayerSortOrder {{K::Gender, Qt::DescendingOrder},
                                                        {K::Category, Qt::AscendingOrder},
                                                        {K::FullName, Qt::AscendingOrder}};
    }

    void headerClicksReorderTheKeys()
    {
        QFETCH(QList<PlayerSortKey>, clicks);
        QFETCH(PlayerSortOrder, expected);
        PlayerSortOrder order = PlayerSorting::initialOrder();
        for (const PlayerSortKey key : clicks)
            order = PlayerSorting::clicked(order, key);
        QCOMPARE(order, expected);
    }

    void sortsEachColumn_data()
    {
        QTest::addColumn<QList<PlayerProfile>>("players");
        QTest::addColumn<PlayerSortOrder>("order");
        QTest::addColumn<QStringList>("expected");

        using K = PlayerSortKey;
        const auto ascending = [](K key) { return PlayerSortOrder {{key, Qt::AscendingOrder}}; };
        // As plain text "Ana 10" would come before "Ana 2", since 1 sorts before 2.
        QTest::newRow("numbers by value")
            << QList<PlayerProfile> {player(u"Ana 10"_s), player(u"Ana 2"_s), player(u"Ana 1"_s)}
            << ascending(K::FullName) << QStringList {u"Ana 1"_s, u"Ana 2"_s, u"Ana 10"_s};
        // An accent is a weaker difference than another letter but not a tie: "Ána" comes before
        // "Anb", yet after "ANA" although it is stored first. Case, in contrast, does not count,
        // as the next row shows.
        QTest::newRow("accents beside the plain letter, case ignored")
            << QList<PlayerProfile> {player(u"Anb"_s), player(u"Ána"_s), player(u"ANA"_s),
                                     player(u"Amy"_s)}
            << ascending(K::FullName) << QStringList {u"Amy"_s, u"ANA"_s, u"Ána"_s, u"Anb"_s};
        QTest::newRow("equal names keep the store order")
            << QList<PlayerProfile> {player(u"luis"_s, u"1"_s), player(u"Zoe"_s),
                                     player(u"Luis"_s, u"2"_s), player(u"LUIS"_s, u"3"_s)}
            << ascending(K::FullName) << QStringList {u"luis"_s, u"Luis"_s, u"LUIS"_s, u"Zoe"_s};
        // Descending is not the ascending list read backwards. Ascending gives Eva, Bea, Ana, and
        // reversing that would put Bea before Eva, while both are in club A and have to stay as
        // stored.
        QTest::newRow("descending keeps ties in store order too")
            << QList<PlayerProfile> {player(u"Eva"_s, u"A"_s), player(u"Ana"_s, u"B"_s),
                                     player(u"Bea"_s, u"A"_s)}
            << PlayerSortOrder {{K::Club, Qt::DescendingOrder}}
            << QStringList {u"Ana"_s, u"Eva"_s, u"Bea"_s};
        // Dora has no club and an empty text sorts first. Club 2 precedes Club 10 by value, and
        // within Club 10 the name puts Ana before Eva.
        QTest::newRow("club, then full name")
            << QList<PlayerProfile> {player(u"Eva"_s, u"Club 10"_s), player(u"Bea"_s, u"Club 2"_s),
                                     player(u"Ana"_s, u"Club 10"_s), player(u"Dora"_s)}
            << PlayerSortOrder {{K::Club, Qt::AscendingOrder}, {K::FullName, Qt::AscendingOrder}}
            << QStringList {u"Dora"_s, u"Bea"_s, u"Ana"_s, u"Eva"_s};
        // Sin has category None, which must sort after the real categories and not before them as
        // a missing value might.
        QTest::newRow("category by age, none last")
            << QList<PlayerProfile> {player(u"Sin"_s),
                                     player(u"Vet"_s, {}, Gender::Male, PlayerCategory::Veterano75),
                                     player(u"Ben"_s, {}, Gender::Male, PlayerCategory::Benjamin)}
            << ascending(K::Category) << QStringList {u"Ben"_s, u"Vet"_s, u"Sin"_s};
        QTest::newRow("status by division, otros last")
            << QList<PlayerProfile> {player(u"Otros"_s),
                                     player(u"Pdf"_s, {}, Gender::Female, PlayerCategory::None,
                                            PlayerStatus::Pdf),
                                     player(u"Sum"_s, {}, Gender::Male, PlayerCategory::None,
                                            PlayerStatus::Sum)}
            << ascending(K::Status) << QStringList {u"Sum"_s, u"Pdf"_s, u"Otros"_s};
        QTest::newRow("gender, women first")
            << QList<PlayerProfile> {player(u"Hugo"_s), player(u"Eva"_s, {}, Gender::Female)}
            << ascending(K::Gender) << QStringList {u"Eva"_s, u"Hugo"_s};
        // The missing licence comes first, then 20 before 100 by value; compared as plain text,
        // 100 would lead.
        QTest::newRow("licence as text with numbers") << QList<PlayerProfile> {
            player(u"A"_s, {}, Gender::Male, PlayerCategory::None, PlayerStatus::Otros, u"100"_s),
            player(u"B"_s, {}, Gender::Male, PlayerCategory::None, PlayerStatus::Otros, u"20"_s),
            player(u"C"_s)} << ascending(K::License) << QStringList {u"C"_s, u"B"_s, u"A"_s};
    }

    void sortsEachColumn()
    {
        QFETCH(QList<PlayerProfile>, players);
        QFETCH(PlayerSortOrder, order);
        QFETCH(QStringList, expected);
        PlayerList list;
        list.setPlayers(players);
        list.setSortOrder(order);
        QCOMPARE(names(list.visiblePlayers()), expected);
    }

    void theLineupListComparesNumbersAsText()
    {
        PlayerList list(PlayerList::Numbers::AsText);
        list.setPlayers({player(u"Ana 10"_s), player(u"Ana 2"_s)});
        // Character by character, 1 sorts before 2, so 10 precedes 2. Comparing by value would
        // swap the two.
        QCOMPARE(names(list.visiblePlayers()), (QStringList {u"Ana 10"_s, u"Ana 2"_s}));
    }

    // The cached list gives what filtering and then stably sorting the store gives, whatever
    // changes in which order.
    void equalsFilteringThenSorting_data()
    {
        QTest::addColumn<bool>("numeric");
        QTest::newRow("numbers by value") << true;
        QTest::newRow("numbers as text") << false;
    }

    void equalsFilteringThenSorting()
    {
        QFETCH(bool, numeric);
        using K = PlayerSortKey;
        QList<PlayerProfile> players = mixedPlayers(300);
        PlayerList list(numeric ? PlayerList::Numbers::ByValue : PlayerList::Numbers::AsText);
        list.setPlayers(players);

        // The first filter stays empty and lets everyone through. The others cover a text alone,
        // two conditions without text, a text with blanks around it joined to a category, and a
        // text in accented capitals.
        QList<PlayerFilter> filters(5);
        filters[1].text = u"ana"_s;
        filters[2].gender = Gender::Female;
        filters[2].club = u"CTM Norte"_s;
        filters[3].text = u" 1 "_s;
        filters[3].category = PlayerCategory::Infantil;
        filters[4].text = u"ÍÑI"_s;
        const QList<PlayerSortOrder> orders {
            PlayerSorting::initialOrder(),
            {{K::Club, Qt::DescendingOrder}, {K::FullName, Qt::AscendingOrder}},
            {{K::Status, Qt::AscendingOrder},
             {K::Gender, Qt::DescendingOrder},
             {K::License, Qt::AscendingOrder}},
            {{K::DisplayName, Qt::AscendingOrder}, {K::Category, Qt::DescendingOrder}},
        };
        // One list object goes through all twenty pairs of order and filter, so each check starts
        // from what the previous one left behind. A new order is set while the last filter of the
        // round before is still in force.
        for (const PlayerSortOrder &order : orders) {
            list.setSortOrder(order);
            for (const PlayerFilter &filter : filters) {
                list.setFilter(filter);
                const QList<PlayerProfile> expected
                    = plainVisiblePlayers(players, filter, order, numeric);
                QCOMPARE(list.visiblePlayers(), expected);
                // The list reports its number of visible men separately, so that number has to
                // follow each change as well.
                const qsizetype men
                    = std::count_if(expected.cbegin(), expected.cend(), [](const PlayerProfile &p) {
                          return p.gender == Gender::Male;
                      });
                QCOMPARE(list.visibleMen(), men);
            }
        }
        // Typing a text and deleting it again, under a condition, key by key.
        PlayerFilter typing;
        typing.gender = Gender::Female;
        // The steps cover the ways one text can follow another. Going from "an" to "ana" can only
        // narrow the result, so the earlier one could be searched again; going back to "an" must
        // bring players back. "n" does not begin with the text before it, the empty text leaves
        // the gender alone, and the last four vary accents and case.
        for (const QString &text : {u"a"_s, u"an"_s, u"ana"_s, u"ana 1"_s, u"ana"_s, u"an"_s,
                                    u"n"_s, u""_s, u"Í"_s, u"íñ"_s, u"ÍÑIG"_s, u"ñ"_s}) {
            typing.text = text;
            list.setFilter(typing);
            QCOMPARE(list.visiblePlayers(),
                     plainVisiblePlayers(players, typing, list.sortOrder(), numeric));
            if (text == u"ana"_s) {
                // A condition changing in between does not reuse the earlier results.
                typing.gender = Gender::Male;
                // The text stays and only the gender changes, so the women found before contain
                // none of the players wanted now. Female is restored without telling the list, so
                // its next filter changes text and gender together: men with "ana" are followed by
                // women with "ana 1", then on the second pass by women with "an".
                list.setFilter(typing);
                QCOMPARE(list.visiblePlayers(),
                         plainVisiblePlayers(players, typing, list.sortOrder(), numeric));
                typing.gender = Gender::Female;
            }
        }

        // A change of the players is taken in with the order and filter in force.
        players.removeFirst();
        // One player leaves and one arrives, so the number of players is the same as before and
        // cannot reveal the change.
        players.append(player(u"Ana 0"_s, u"CTM Norte"_s, Gender::Female));
        list.setPlayers(players);
        QCOMPARE(list.visiblePlayers(),
                 plainVisiblePlayers(players, list.filter(), list.sortOrder(), numeric));
    }

    // Players prepared off the list (on a worker thread, for a long list) and taken in give the
    // list setPlayers() gives, with the filter in force and the order in force when they are
    // taken in, also when the order changed while they were being prepared.
    void preparedPlayersAreTakenInAsSetOnes_data()
    {
        using K = PlayerSortKey;
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<PlayerSortOrder>("preparedFor");
        QTest::addColumn<PlayerSortOrder>("takenUnder");
        // Both chains have two keys in mixed directions, and they share no key, so players sorted
        // for one are of no use as they stand under the other.
        const PlayerSortOrder byClub {{K::Club, Qt::DescendingOrder},
                                      {K::FullName, Qt::AscendingOrder}};
        const PlayerSortOrder byStatus {{K::Status, Qt::AscendingOrder},
                                        {K::License, Qt::DescendingOrder}};
        QTest::newRow("the same order") << true << byClub << byClub;
        QTest::newRow("the same order, numbers as text") << false << byClub << byClub;
        QTest::newRow("the order changed meanwhile") << true << byClub << byStatus;
        QTest::newRow("back to the first order meanwhile")
            << true << byStatus << PlayerSorting::initialOrder();
    }

    void preparedPlayersAreTakenInAsSetOnes()
    {
        QFETCH(bool, numeric);
        QFETCH(PlayerSortOrder, preparedFor);
        QFETCH(PlayerSortOrder, takenUnder);
        const auto numbers = numeric ? PlayerList::Numbers::ByValue : PlayerList::Numbers::AsText;
        // Both lists come from the same seed, so these 40 players are also the first 40 of the
        // 300. Adopting therefore has to replace the players; adding to them would give
        // duplicates.
        const QList<PlayerProfile> before = mixedPlayers(40);
        const QList<PlayerProfile> after = mixedPlayers(300);
        PlayerFilter filter;
        filter.text = u"ana"_s;
        filter.gender = Gender::Female;

        PlayerList list(numbers);
        list.setPlayers(before);
        list.setSortOrder(preparedFor);
        list.setFilter(filter);
        // Preparing is given the players, the order and the number mode, but no filter, so the
        // filter can only be applied on adoption. The number mode has to be that of the list which
        // will adopt the result.
        PlayerList::Prepared prepared = PlayerList::prepare(after, list.sortOrder(), numbers);
        // Stands for a header click made while a worker is still busy. In the rows with two
        // different orders the prepared sorting is outdated from here on, and adopt() must go by
        // the list's present order.
        list.setSortOrder(takenUnder);
        list.adopt(std::move(prepared));

        // The reference gets its order and filter first and its players last, so it never holds
        // the earlier 40. The results are also checked against the plain model, in case both ways
        // of loading share a mistake.
        PlayerList set(numbers);
        set.setSortOrder(takenUnder);
        set.setFilter(filter);
        set.setPlayers(after);
        QCOMPARE(list.players(), after);
        QCOMPARE(list.visiblePlayers(), set.visiblePlayers());
        QCOMPARE(list.visiblePlayers(), plainVisiblePlayers(after, filter, takenUnder, numeric));
        QCOMPARE(list.visibleMen(), set.visibleMen());
        // Later changes of the order and filter go on from the players taken in.
        list.setSortOrder(PlayerSorting::clicked(takenUnder, PlayerSortKey::DisplayName));
        // Clearing the filter brings back players that were hidden when the prepared ones were
        // adopted, so the list must have kept all 300 and not just the matches.
        list.setFilter(PlayerFilter {});
        QCOMPARE(list.visiblePlayers(),
                 plainVisiblePlayers(after, PlayerFilter {}, list.sortOrder(), numeric));
    }
};

VELMORA_TEST_MAIN(TestPlayerList)
#include "tst_playerlist.moc"
