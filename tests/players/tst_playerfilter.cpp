/*
 * Checks a player filter from two sides: whether a given player passes it, and whether it counts
 * as set at all. Small builders make a player or a filter with a single condition, and the data
 * slots combine them into rows. QtTest runs each _data slot before the test slot of the same name,
 * which then runs once per row and fetches the columns by name, so those names must agree in both
 * slots.
 */
#include "players/PlayerFilter.h"

#include "IsolatedHome.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

PlayerProfile player(const QString &fullName, const QString &license, const QString &club,
                     Gender gender = Gender::Male, PlayerCategory category = PlayerCategory::None)
{
    PlayerProfile p;
    p.fullName = fullName;
    // A prefix of the full name, "José N" for the first sample, so a text found here is found in
    // the full name too.
    p.displayName = fullName.left(6);
    p.license = license;
    p.club = club;
    p.gender = gender;
    p.category = category;
    return p;
}

PlayerFilter withText(const QString &text)
{
    PlayerFilter filter;
    filter.text = text;
    return filter;
}

PlayerFilter withClub(const QString &club)
{
    PlayerFilter filter;
    filter.club = club;
    return filter;
}

} // namespace

class TestPlayerFilter : public QObject
{
    Q_OBJECT

private slots:
    void matches_data()
    {
        QTest::addColumn<PlayerFilter>("filter");
        QTest::addColumn<PlayerProfile>("player");
        QTest::addColumn<bool>("expected");

        const PlayerProfile nunez = player(u"José Núñez Peña"_s, u"AB-1234"_s, u"Club Ñandú"_s);
        QTest::newRow("blank text") << withText(u"  \t "_s) << nunez << true;
        QTest::newRow("without accents") << withText(u"nunez"_s) << nunez << true;
        QTest::newRow("in capitals") << withText(u"JOSÉ"_s) << nunez << true;
        // The accents arrive as combining marks after the plain u and n, and must still match.
        QTest::newRow("decomposed accent") << withText(u"Nu\u0301n\u0303ez"_s) << nunez << true;
        QTest::newRow("licence digits") << withText(u"23"_s) << nunez << true;
        QTest::newRow("licence letters") << withText(u"b-1"_s) << nunez << true;
        QTest::newRow("club name") << withText(u"nandu"_s) << nunez << true;
        // Spaces and tabs around the text are dropped, but a line break is part of it: "pena\n"
        // misses José Núñez Peña and is found in "Ana Peña\nRuiz".
        QTest::newRow("surrounded by blanks") << withText(u" \tpeña "_s) << nunez << true;
        QTest::newRow("no such text") << withText(u"garcia"_s) << nunez << false;
        QTest::newRow("trailing line break") << withText(u"pena\n"_s) << nunez << false;
        QTest::newRow("line break in a field")
            << withText(u"pena\n"_s) << player(u"Ana Peña\nRuiz"_s, QString(), QString()) << true;

        // Unlike the text, the club is compared whole, with case and a trailing space counting. A
        // club set to an empty string is still a condition: it accepts Eva, who has no club, and
        // rejects a member of Club Ñandú.
        QTest::newRow("club exact") << withClub(u"Club Ñandú"_s) << nunez << true;
        QTest::newRow("club other case") << withClub(u"club ñandú"_s) << nunez << false;
        QTest::newRow("club trailing space") << withClub(u"Club Ñandú "_s) << nunez << false;
        QTest::newRow("empty club condition, empty club")
            << withClub(QString()) << player(u"Eva"_s, QString(), QString()) << true;
        QTest::newRow("empty club condition, some club") << withClub(QString()) << nunez << false;

        const PlayerProfile woman
            = player(u"Eva Ruiz"_s, QString(), QString(), Gender::Female, PlayerCategory::None);
        // None is a category to match here, not a wildcard, so an Infantil woman is rejected.
        PlayerFilter womenWithoutCategory;
        womenWithoutCategory.gender = Gender::Female;
        womenWithoutCategory.category = PlayerCategory::None;
        QTest::newRow("women without category") << womenWithoutCategory << woman << true;
        QTest::newRow("women without category, man") << womenWithoutCategory << nunez << false;
        QTest::newRow("women without category, infantil")
            << womenWithoutCategory
            << player(u"Eva"_s, QString(), QString(), Gender::Female, PlayerCategory::Infantil)
            << false;
        PlayerFilter division;
        division.status = PlayerStatus::Dhm;
        QTest::newRow("status") << division << nunez << false;
        // "jose" alone would find José, so the false result comes from the gender: text and
        // conditions must all hold.
        PlayerFilter womenNamedJose = withText(u"jose"_s);
        womenNamedJose.gender = Gender::Female;
        QTest::newRow("conditions before text") << womenNamedJose << nunez << false;
    }

    void matches()
    {
        QFETCH(PlayerFilter, filter);
        QFETCH(PlayerProfile, player);
        QTEST(filter.matches(player), "expected");
    }

    void isActive_data()
    {
        QTest::addColumn<PlayerFilter>("filter");
        QTest::addColumn<bool>("expected");
        // Being active follows matching: a text of blanks excludes nobody and counts as unset,
        // while a line break, an empty club or category None restricts the list and counts as set.
        QTest::newRow("new") << PlayerFilter {} << false;
        QTest::newRow("blank text") << withText(u" \t"_s) << false;
        QTest::newRow("line break") << withText(u"\n"_s) << true;
        QTest::newRow("text") << withText(u"a"_s) << true;
        QTest::newRow("empty club") << withClub(QString()) << true;
        PlayerFilter noCategory;
        noCategory.category = PlayerCategory::None;
        QTest::newRow("category none") << noCategory << true;
    }

    void isActive()
    {
        QFETCH(PlayerFilter, filter);
        QTEST(filter.isActive(), "expected");
    }
};

VELMORA_TEST_MAIN(TestPlayerFilter)
#include "tst_playerfilter.moc"
