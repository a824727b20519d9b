/*
 * Pins down how a PlayerProfile is written to and read from JSON, and how its enums, equality,
 * hash and sort keys behave. Single records pass through readOne, which yields an empty optional
 * when the reader refuses them; lists go through listToJsonBytes and listFromJsonBytes. A slot
 * ending in _data fills a table, and Qt Test runs the slot of the same name once per row. The
 * tests build their own profiles, so none relies on another having run first.
 */
#include "players/PlayerProfile.h"

#include "IsolatedHome.h"

#include <QtTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Seven UTF-16 units, with the accent as a separate combining character, against six in the
// composed "Sénior". A plain QString comparison tells the two apart, so a lookup has to normalize
// to find it.
const QString decomposedSenior = u"Se\u0301nior"_s;

// Reads one record through the strict reader with fromJson as the element parser. A refused record
// comes back as an empty optional, so the tests check the result before they use its fields.
std::optional<PlayerProfile> readOne(const QByteArray &json)
{
    return strictjson::readDocument<PlayerProfile>(json, &PlayerProfile::fromJson);
}

// The id is fixed so that written text can be compared byte for byte. The licence starts with
// zeros, which would be lost if it were ever handled as a number, and the enums differ from what
// the reader falls back to, so a dropped key would show.
PlayerProfile samplePlayer()
{
    PlayerProfile player;
    player.id = QUuid::fromString(u"6F1C2A3B-0D4E-4F50-8A61-72B3C4D5E6F7"_s);
    player.fullName = u"Lucía Romero Vidal"_s;
    player.displayName = u"L. Romero"_s;
    player.license = u"0042"_s;
    player.gender = Gender::Female;
    player.category = PlayerCategory::Infantil;
    player.status = PlayerStatus::Dhf;
    player.club = u"CTM Vigo"_s;
    return player;
}

} // namespace

class TestPlayerProfile : public QObject
{
    Q_OBJECT

private slots:
    // Compares whole bytes, so key order, the absence of spaces, accents as plain UTF-8 and an
    // upper-case id without braces are all part of the format.
    void writesAllKeysInCanonicalForm()
    {
        PlayerProfile player = samplePlayer();
        // Emptied on purpose: an empty text is still written as "" and the key is not left out.
        // The same goes for None and Otros, which are written with their own texts.
        player.license.clear();
        player.club.clear();
        player.category = PlayerCategory::None;
        player.status = PlayerStatus::Otros;
        QCOMPARE(strictjson::dump(player.toJson()),
                 QByteArray("{\"id\":\"6F1C2A3B-0D4E-4F50-8A61-72B3C4D5E6F7\",\"fullName\":"
                            "\"Lucía Romero Vidal\",\"displayName\":\"L. Romero\",\"license\":\"\","
                            "\"gender\":\"Femenino\",\"category\":\"Sin categoría\",\"status\":"
                            "\"OTROS\",\"club\":\"\"}"));
    }

    void roundTripsEveryCase()
    {
        QList<PlayerProfile> players;
        for (Gender gender : allGenders) {
            for (PlayerCategory category : allPlayerCategories) {
                for (PlayerStatus status : allPlayerStatuses) {
                    PlayerProfile player = samplePlayer();
                    // samplePlayer repeats a single id, so each combination gets a new one and the
                    // comparison below also covers different ids.
                    player.id = QUuid::createUuid();
                    player.gender = gender;
                    player.category = category;
                    player.status = status;
                    players.append(player);
                }
            }
        }
        const auto read = PlayerProfile::listFromJsonBytes(PlayerProfile::listToJsonBytes(players));
        // QVERIFY leaves the test when the list was refused, so the dereference on the next line
        // is not reached with an empty optional.
        QVERIFY(read);
        QCOMPARE(*read, players);
    }

    // Shows what the reader forgives: a missing key, a null, an outdated or unknown category, a
    // status in another case, and keys it does not know. The two names are the only keys these
    // rows cannot do without.
    void readsTolerantly_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("license");
        QTest::addColumn<Gender>("gender");
        QTest::addColumn<PlayerCategory>("category");
        QTest::addColumn<PlayerStatus>("status");
        QTest::addColumn<QString>("club");

        QTest::newRow("names only")
            << QByteArray(R"({"fullName":"Ana","displayName":"A"})") << QString() << Gender::Male
            << PlayerCategory::None << PlayerStatus::Otros << QString();
        QTest::newRow("nulls") << QByteArray(R"({"fullName":"Ana","displayName":"A","license":null,
                                   "gender":null,"category":null,"status":null,"club":null})")
                               << QString() << Gender::Male << PlayerCategory::None
                               << PlayerStatus::Otros << QString();
        // Categories that no longer exist are mapped to a current one: "Sub-23" becomes Sub21
        // here, and "Absoluto" becomes Senior in the next row.
        QTest::newRow("older Sub-23")
            << QByteArray(R"({"fullName":"Ana","displayName":"A","category":"Sub-23"})")
            << QString() << Gender::Male << PlayerCategory::Sub21 << PlayerStatus::Otros
            << QString();
        QTest::newRow("older Absoluto")
            << QByteArray(R"({"fullName":"Ana","displayName":"A","category":"Absoluto"})")
            << QString() << Gender::Male << PlayerCategory::Senior << PlayerStatus::Otros
            << QString();
        QTest::newRow("decomposed Sénior")
            << QByteArray(R"({"fullName":"Ana","displayName":"A","category":"Se\u0301nior"})")
            << QString() << Gender::Male << PlayerCategory::Senior << PlayerStatus::Otros
            << QString();
        // A category text that matches nothing gives None and keeps the record. The match is
        // exact, so the missing plus sign is enough to miss it, as are the capitals in the next
        // row.
        QTest::newRow("veteran without plus")
            << QByteArray(R"({"fullName":"Ana","displayName":"A","category":"Veterano 40"})")
            << QString() << Gender::Male << PlayerCategory::None << PlayerStatus::Otros
            << QString();
        QTest::newRow("category in capitals")
            << QByteArray(R"({"fullName":"Ana","displayName":"A","category":"INFANTIL"})")
            << QString() << Gender::Male << PlayerCategory::None << PlayerStatus::Otros
            << QString();
        // Reading a status ignores case, although playerStatusFromRaw does not: it refuses "otros"
        // in looksUpRawValuesExactly. The tolerance therefore belongs to reading a record and not
        // to the raw lookup.
        QTest::newRow("status in small letters")
            << QByteArray(R"({"fullName":"Ana","displayName":"A","status":"dhf"})") << QString()
            << Gender::Male << PlayerCategory::None << PlayerStatus::Dhf << QString();
        QTest::newRow("unknown status")
            << QByteArray(R"({"fullName":"Ana","displayName":"A","status":"SUPER"})") << QString()
            << Gender::Male << PlayerCategory::None << PlayerStatus::Otros << QString();
        QTest::newRow("everything") << QByteArray(R"({"club":"CTM","status":"SUF","gender":
                   "Femenino","category":"Veterano +75","license":"007","displayName":"A",
                   "fullName":"Ana","unknown":[1,2]})")
                                    << u"007"_s << Gender::Female << PlayerCategory::Veterano75
                                    << PlayerStatus::Suf << u"CTM"_s;
    }

    void readsTolerantly()
    {
        QFETCH(QByteArray, json);
        const auto player = readOne(json);
        QVERIFY(player);
        QCOMPARE(player->fullName, u"Ana"_s);
        QCOMPARE(player->displayName, u"A"_s);
        QTEST(player->license, "license");
        QTEST(player->gender, "gender");
        QTEST(player->category, "category");
        QTEST(player->status, "status");
        QTEST(player->club, "club");
        // No row holds an id, so the one found here was made while reading.
        QVERIFY(!player->id.isNull());
    }

    // Marks where tolerance ends. A value of the wrong JSON type refuses the record even for
    // fields that forgive unknown texts: category "INFANTIL" reads as None, but category 3 is
    // refused.
    void refusesUnreadableRecords_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("no full name") << QByteArray(R"({"displayName":"A"})");
        QTest::newRow("null display name")
            << QByteArray(R"({"fullName":"Ana","displayName":null})");
        // Gender has no fallback for unknown texts. Only a missing or null gender becomes Male;
        // "Mujer", "masculino" and "M" refuse the record.
        QTest::newRow("gender Mujer")
            << QByteArray(R"({"fullName":"Ana","displayName":"A","gender":"Mujer"})");
        QTest::newRow("gender in small letters")
            << QByteArray(R"({"fullName":"Ana","displayName":"A","gender":"masculino"})");
        QTest::newRow("gender letter")
            << QByteArray(R"({"fullName":"Ana","displayName":"A","gender":"M"})");
        QTest::newRow("numeric licence")
            << QByteArray(R"({"fullName":"Ana","displayName":"A","license":42})");
        QTest::newRow("numeric category")
            << QByteArray(R"({"fullName":"Ana","displayName":"A","category":3})");
        QTest::newRow("boolean status")
            << QByteArray(R"({"fullName":"Ana","displayName":"A","status":true})");
        QTest::newRow("array club")
            << QByteArray(R"({"fullName":"Ana","displayName":"A","club":[]})");
        QTest::newRow("id not a UUID")
            << QByteArray(R"({"id":"42","fullName":"Ana","displayName":"A"})");
        // QUuid::fromString would accept the braces by itself, so the reader has to check the form
        // of the text as well.
        QTest::newRow("id in braces")
            << QByteArray(R"({"id":"{6F1C2A3B-0D4E-4F50-8A61-72B3C4D5E6F7}","fullName":"Ana",
                          "displayName":"A"})");
        QTest::newRow("numeric id") << QByteArray(R"({"id":7,"fullName":"Ana","displayName":"A"})");
        QTest::newRow("not an object") << QByteArray(R"(["Ana"])");
    }

    void refusesUnreadableRecords()
    {
        QFETCH(QByteArray, json);
        QVERIFY(!readOne(json));
    }

    // Lower-case ids are read, but uuidText gives them back in upper case, the form that toJson
    // writes.
    void readsIdsInEitherCase()
    {
        const auto player = readOne(
            R"({"id":"6f1c2a3b-0d4e-4f50-8a61-72b3c4d5e6f7","fullName":"Ana","displayName":"A"})");
        QVERIFY(player);
        QCOMPARE(uuidText(player->id), u"6F1C2A3B-0D4E-4F50-8A61-72B3C4D5E6F7"_s);
    }

    // A null id counts as a missing one. Reading the same bytes twice gives two ids, so such a
    // record has no lasting identity until it has been saved with one.
    void givesAFreshIdWhereNoneIsStored()
    {
        const QByteArray json = R"({"id":null,"fullName":"Ana","displayName":"A"})";
        const auto first = readOne(json);
        const auto second = readOne(json);
        QVERIFY(first && second);
        QVERIFY(first->id != second->id);
    }

    // The older name is gone once read: the profile holds Sub21, so saving a file brings its
    // categories up to date.
    void writesOlderValuesInTheirCurrentForm()
    {
        const auto player = readOne(R"({"fullName":"Ana","displayName":"A","category":"Sub-23"})");
        QVERIFY(player);
        QCOMPARE(QString::fromStdString(player->toJson().at("category").get<std::string>()),
                 u"Sub-21"_s);
    }

    // A list is read whole or not at all. The second element lacks its display name, so the valid
    // first one is not returned either.
    void oneUnreadableElementFailsTheList()
    {
        QVERIFY(!PlayerProfile::listFromJsonBytes(
            R"([{"fullName":"Ana","displayName":"A"},{"fullName":"Eva"}])"));
        QVERIFY(!PlayerProfile::listFromJsonBytes(R"({"fullName":"Ana","displayName":"A"})"));
        // An empty array is a successful read of no players, which callers must tell apart from
        // the empty optional of a refused file.
        QCOMPARE(PlayerProfile::listFromJsonBytes("[]"), QList<PlayerProfile>());
    }

    // Texts are equal when they differ just in how accents are encoded, while a difference in case
    // or content still counts.
    void comparesTextsByCanonicalEquivalence()
    {
        const PlayerProfile player = samplePlayer();
        PlayerProfile decomposed = player;
        decomposed.fullName = u"Luci\u0301a Romero Vidal"_s;
        QCOMPARE(decomposed, player);
        // Equal profiles need equal hashes, or QHash and QSet would miss one spelling when asked
        // for the other.
        QCOMPARE(qHash(decomposed), qHash(player));

        PlayerProfile otherClub = player;
        otherClub.club = u"CTM Lugo"_s;
        QVERIFY(otherClub != player);
        PlayerProfile otherCase = player;
        otherCase.displayName = u"l. romero"_s;
        QVERIFY(otherCase != player);
    }

    // The raw lookups report an unknown text as nullopt and choose no default. Accent encoding is
    // forgiven, but case is not.
    void looksUpRawValuesExactly()
    {
        QCOMPARE(playerCategoryFromRaw(decomposedSenior), PlayerCategory::Senior);
        QCOMPARE(playerCategoryFromRaw(u"sénior"_s), std::nullopt);
        QCOMPARE(genderFromRaw(u"Femenino"_s), Gender::Female);
        QCOMPARE(genderFromRaw(u"Femenina"_s), std::nullopt);
        QCOMPARE(playerStatusFromRaw(u"OTROS"_s), PlayerStatus::Otros);
        QCOMPARE(playerStatusFromRaw(u"otros"_s), std::nullopt);
    }

    void sortKeysFollowAgeAndDivisionOrder()
    {
        QList<PlayerProfile> players;
        // Put in out of order, with None first, so that the sort has to move it to the end behind
        // the oldest group listed.
        for (PlayerCategory category : {PlayerCategory::None, PlayerCategory::Veterano50,
                                        PlayerCategory::Benjamin, PlayerCategory::Senior}) {
            PlayerProfile player;
            player.category = category;
            players.append(player);
        }
        std::sort(players.begin(), players.end(), [](const auto &a, const auto &b) {
            return a.categorySortIndex() < b.categorySortIndex();
        });
        QCOMPARE(players.first().category, PlayerCategory::Benjamin);
        QCOMPARE(players.last().category, PlayerCategory::None);

        PlayerProfile player;
        player.status = PlayerStatus::Sum;
        QCOMPARE(player.statusSortIndex(), 0);
        player.status = PlayerStatus::Otros;
        QCOMPARE(player.statusSortIndex(), 8);
        player.gender = Gender::Female;
        // Taken before the gender changes, because genderSortText depends on the current gender.
        // Women sort before men.
        const QString female = player.genderSortText();
        player.gender = Gender::Male;
        QVERIFY(female < player.genderSortText());
    }

    void titlesWithoutTranslationAreTheSpanishTexts()
    {
        QCOMPARE(title(PlayerCategory::None), u"Sin categoría"_s);
        QCOMPARE(title(Gender::Female), u"Femenino"_s);
        QCOMPARE(shortLabel(PlayerStatus::Dhm), u"DHM"_s);
        QCOMPARE(shortLabel(PlayerStatus::Otros), u"OTROS"_s);
        QCOMPARE(divisionName(PlayerStatus::Sdf), u"Segunda División femenina"_s);
    }
};

// Q_OBJECT stands in a .cpp file here, so the moc output has to be included below or the class's
// meta-object would be undefined when linking.
VELMORA_TEST_MAIN(TestPlayerProfile)
#include "tst_playerprofile.moc"
