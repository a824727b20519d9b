/*
 * Checks how the header record of a match sheet is defaulted, stored, read back, validated and
 * cleared, by driving MatchSheetInfo through UserDefaults files. Several tests start from
 * filledInfo(), store or change that record and compare whole records afterwards, so a field lost
 * on the way shows up. The clock is passed in wherever the expected season depends on it, so the
 * results do not change with the day of the run. The store files share one temporary directory,
 * and each test slot that opens one there uses its own file name, so slots do not see each other's
 * values.
 */
#include "app/UserDefaults.h"
#include "sheet/MatchSheetInfo.h"

#include "IsolatedHome.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

// The rows of missingFields_data carry whole records, and a test table can only hold types known
// to Qt's meta-type system. The macro has to stand at global scope, so it cannot move into the
// namespace below.
Q_DECLARE_METATYPE(MatchSheetInfo)

namespace {

// Builds a time in the machine's own time zone. The season turns on the local calendar day, so
// edges such as 23:59 and 00:00 have to be local: the same digits taken as UTC could land in the
// neighbouring season.
QDateTime localTime(int year, int month, int day, int hour = 12, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

SheetPerson person(const QString &name, const QString &license)
{
    return {name, license};
}

// A record with every field set, each to a value found nowhere else in it, so that a field dropped
// or mixed up with another in one direction breaks the comparison with the original. Tests that
// need a gap copy it and clear just the field in question.
MatchSheetInfo filledInfo()
{
    MatchSheetInfo info;
    info.city = QStringLiteral("Zaragoza");
    info.venue = QStringLiteral("Pabellón Siglo XXI");
    info.competition = QStringLiteral("Liga Nacional");
    info.group = QStringLiteral("3");
    info.round = QStringLiteral("12");
    info.season = QStringLiteral("2024/2025");
    // The last three digits are milliseconds. A store that kept whole seconds would return
    // ...200000 and fail the round trip.
    info.date = QDateTime::fromMSecsSinceEpoch(1741885200123LL);
    // False rather than true, because false and unset are different states here: code that treated
    // a false flag as absent would lose it in the round trip.
    info.localIsABC = false;
    info.abcStaff = {person(QStringLiteral("Ana Delegada"), QStringLiteral("D-1")),
                     person(QStringLiteral("Carlos Coach"), QStringLiteral("C-1")),
                     person(QStringLiteral("Rita Reserva"), QStringLiteral("R-1")),
                     person(QStringLiteral("Raúl Reserva"), QStringLiteral("R-2"))};
    info.xyzStaff = {person(QStringLiteral("Xavi Delegado"), QStringLiteral("D-2")),
                     person(QStringLiteral("Xenia Coach"), QStringLiteral("C-2")),
                     person(QStringLiteral("Yago Reserva"), QStringLiteral("R-3")),
                     person(QStringLiteral("Yaiza Reserva"), QStringLiteral("R-4"))};
    info.referee = person(QStringLiteral("Íñigo Árbitro"), QStringLiteral("A-1"));
    info.assistantReferee = person(QStringLiteral("Berta Asistente"), QStringLiteral("A-2"));
    info.protestedBy = QStringLiteral("Equipo visitante");
    info.emailRecipients = QStringLiteral("liga@example.org");
    return info;
}

// Malformed text gives an empty object and no error, so the literals passed in must be valid JSON.
// A typo would otherwise turn a row into the "{}" case.
QJsonObject storedObject(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

// QtTest runs the private slots in declaration order on one object. A slot ending in _data fills
// the table, and the slot of the same name without the suffix then runs once per row.
class TestMatchSheetInfo final : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so a store file written in one row is still there in the
    // next; the directory is removed with the object.
    QTemporaryDir m_dir;

    QString storePath(const char *name) const { return m_dir.filePath(QLatin1String(name)); }

private Q_SLOTS:
    // The four instants pin both edges of the rule. The season changes at midnight before 1 July,
    // and the turn of the calendar year leaves it alone: both New Year rows expect 2024/2025.
    void seasonRule_data()
    {
        QTest::addColumn<QDateTime>("instant");
        QTest::addColumn<QString>("season");
        QTest::newRow("30 June ends the season")
            << localTime(2025, 6, 30, 23, 59) << QStringLiteral("2024/2025");
        QTest::newRow("1 July starts the next")
            << localTime(2025, 7, 1, 0, 0) << QStringLiteral("2025/2026");
        QTest::newRow("New Year's Day")
            << localTime(2025, 1, 1, 0, 0) << QStringLiteral("2024/2025");
        QTest::newRow("New Year's Eve")
            << localTime(2024, 12, 31, 23, 59) << QStringLiteral("2024/2025");
    }
    void seasonRule()
    {
        QFETCH(QDateTime, instant);
        QFETCH(QString, season);
        QCOMPARE(defaultSeason(instant), season);
        // A fresh record and a load with nothing stored take the season of the clock.
        QCOMPARE(MatchSheetInfo::defaultValue(instant).season, season);
        // No row writes to this file, so each row loads from a store without the key. A save added
        // here would make later rows read the stored season instead of the clock's.
        UserDefaults empty(storePath("empty.json"));
        QCOMPARE(MatchSheetInfo::load(empty, instant).season, season);
    }

    void defaultValueIsBlank()
    {
        const MatchSheetInfo info = MatchSheetInfo::defaultValue(localTime(2025, 3, 1));
        // The season is the one field in which a default record differs from a default-constructed
        // one; March 2025 lies in 2024/2025.
        MatchSheetInfo blank;
        blank.season = QStringLiteral("2024/2025");
        QCOMPARE(info, blank);
        // This and the next check ask whether the optional holds a value at all. A flag set to
        // false would fail the second one, since it would count as present. They also hold without
        // relying on the record's own comparison.
        QVERIFY(!info.date);
        QVERIFY(!info.localIsABC);
        QVERIFY(info.city.isEmpty() && info.protestedBy.isEmpty()
                && info.emailRecipients.isEmpty());
        QCOMPARE(info.abcStaff, SheetTeamStaff {});
        QCOMPARE(info.referee, SheetPerson {});
    }

    void saveAndLoadRoundTrip()
    {
        UserDefaults store(storePath("roundtrip.json"));
        const MatchSheetInfo info = filledInfo();
        QVERIFY(info.save(store));
        // Stored as a nested object, not as encoded bytes or text.
        QVERIFY(store.value(MatchSheetInfo::settingsKey).isObject());
        // A second object on the same path shows that save() reached the file and not just the
        // memory of the first. The clock of 2030 would give 2029/2030, so the comparison also
        // proves that the stored season wins over it.
        UserDefaults reopened(storePath("roundtrip.json"));
        QCOMPARE(MatchSheetInfo::load(reopened, localTime(2030, 1, 1)), info);
    }

    // An unset optional must leave its key out altogether, while a plain text field is written as
    // a string. Reading then finds no key and leaves the optional unset, which the last comparison
    // confirms.
    void absentOptionalsAreNotWritten()
    {
        UserDefaults store(storePath("optionals.json"));
        MatchSheetInfo info = filledInfo();
        info.date.reset();
        info.localIsABC.reset();
        QVERIFY(info.save(store));
        const QJsonObject stored = store.value(MatchSheetInfo::settingsKey).toObject();
        QVERIFY(!stored.contains(QStringLiteral("date")));
        QVERIFY(!stored.contains(QStringLiteral("localIsABC")));
        QVERIFY(stored.value(QStringLiteral("protestedBy")).isString());
        QCOMPARE(MatchSheetInfo::load(store), info);
    }

    // Dates are stored as seconds counted from 2001, not from 1970. The two starting points lie
    // 978307200 seconds apart: 763578000.123 + 978307200 = 1741885200.123 seconds, or
    // 1741885200123 ms.
    void dateKeepsItsFraction()
    {
        // 13 March 2025 17:00:00.123 UTC, as seconds since 1 January 2001.
        UserDefaults store(storePath("date.json"));
        store.setValue(MatchSheetInfo::settingsKey,
                       storedObject(R"({"date": 763578000.123, "localIsABC": true})"));
        const MatchSheetInfo info = MatchSheetInfo::load(store, localTime(2025, 3, 1));
        QVERIFY(info.date);
        QCOMPARE(info.date->toMSecsSinceEpoch(), 1741885200123LL);
        QCOMPARE(info.localIsABC, std::optional<bool>(true));
    }

    // Each stored object is read against the clock of 1 March 2025 (season 2024/2025).
    void strictReading_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("season");
        QTest::addColumn<QString>("refereeName");

        const QString clockSeason = QStringLiteral("2024/2025");
        QTest::newRow("empty object gives defaults")
            << QByteArray("{}") << true << QString() << clockSeason << QString();
        QTest::newRow("missing season takes the clock's")
            << QByteArray(R"({"city":"Lugo"})") << true << QStringLiteral("Lugo") << clockSeason
            << QString();
        QTest::newRow("null season takes the clock's")
            << QByteArray(R"({"city":"Lugo","season":null})") << true << QStringLiteral("Lugo")
            << clockSeason << QString();
        // An empty string counts as a stored season and is kept; only a missing or null one is
        // replaced by the clock's.
        QTest::newRow("empty season stays empty")
            << QByteArray(R"({"city":"Lugo","season":""})") << true << QStringLiteral("Lugo")
            << QString() << QString();
        QTest::newRow("stored season is kept")
            << QByteArray(R"({"season":"2019/2020"})") << true << QString()
            << QStringLiteral("2019/2020") << QString();
        QTest::newRow("null referee empties only the referee")
            << QByteArray(R"({"city":"Lugo","referee":null})") << true << QStringLiteral("Lugo")
            << clockSeason << QString();
        QTest::newRow("whole referee is read")
            << QByteArray(R"({"city":"Lugo","referee":{"name":"Eva","license":"9"}})") << true
            << QStringLiteral("Lugo") << clockSeason << QStringLiteral("Eva");
        QTest::newRow("unknown keys are ignored")
            << QByteArray(R"({"city":"Lugo","colour":"red","extra":{"a":1}})") << true
            << QStringLiteral("Lugo") << clockSeason << QString();
        // A null referee reads as an empty person, but an object has to carry both keys. One
        // incomplete part discards the whole record, so "Lugo" is lost as well.
        QTest::newRow("referee without licence spoils the record")
            << QByteArray(R"({"city":"Lugo","referee":{"name":"Eva"}})") << false;
        QTest::newRow("referee with null licence spoils the record")
            << QByteArray(R"({"city":"Lugo","referee":{"name":"Eva","license":null}})") << false;
        // The venue here is well formed. If fields were read one by one, it would survive and the
        // result would differ from the default record.
        QTest::newRow("city as a number spoils the record")
            << QByteArray(R"({"city":5,"venue":"Pabellón"})") << false;
        QTest::newRow("staff without its coach spoils the record")
            << QByteArray(R"({"city":"Lugo","abcStaff":{"delegate":{"name":"","license":""},)"
                          R"("reserve1":{"name":"","license":""},)"
                          R"("reserve2":{"name":"","license":""}}})")
            << false;
        QTest::newRow("staff as a list spoils the record")
            << QByteArray(R"({"city":"Lugo","xyzStaff":[]})") << false;
        QTest::newRow("home flag as text spoils the record")
            << QByteArray(R"({"city":"Lugo","localIsABC":"true"})") << false;
        QTest::newRow("date as text spoils the record")
            << QByteArray(R"({"city":"Lugo","date":"2025-03-13"})") << false;
        // The number is valid JSON and finite, but far beyond what a 64-bit millisecond count can
        // hold, so the range has to be checked before converting.
        QTest::newRow("date beyond any calendar spoils the record")
            << QByteArray(R"({"city":"Lugo","date":1e300})") << false;
    }
    void strictReading()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, readable);

        // All rows use this one file; setting the key replaces the object left by the row before.
        UserDefaults store(storePath("strict.json"));
        const QJsonObject object = storedObject(stored);
        QVERIFY(store.setValue(MatchSheetInfo::settingsKey, object));
        const QDateTime clock = localTime(2025, 3, 1);
        const MatchSheetInfo info = MatchSheetInfo::load(store, clock);
        if (!readable) {
            QCOMPARE(info, MatchSheetInfo::defaultValue(clock));
        } else {
            // These columns are fetched only in this branch, because the unreadable rows never
            // filled them.
            QFETCH(QString, city);
            QFETCH(QString, season);
            QFETCH(QString, refereeName);
            QCOMPARE(info.city, city);
            QCOMPARE(info.season, season);
            QCOMPARE(info.referee.name, refereeName);
        }
        // Loading never rewrites what is stored.
        QCOMPARE(store.value(MatchSheetInfo::settingsKey).toObject(), object);
    }

    // Only a JSON object counts as a record. Text that happens to contain a valid object is not
    // parsed, and a number or a list is treated as if nothing were stored, which gives the
    // defaults for the clock: 2025/2026 in September 2025.
    void valueOfAnotherKindReadsAsNothing_data()
    {
        QTest::addColumn<QJsonValue>("stored");
        QTest::newRow("text holding JSON") << QJsonValue(QStringLiteral(R"({"city":"Lugo"})"));
        QTest::newRow("number") << QJsonValue(3);
        QTest::newRow("list") << QJsonValue(QJsonArray {QStringLiteral("Lugo")});
    }
    void valueOfAnotherKindReadsAsNothing()
    {
        QFETCH(QJsonValue, stored);
        UserDefaults store(storePath("kind.json"));
        store.setValue(MatchSheetInfo::settingsKey, stored);
        const QDateTime clock = localTime(2025, 9, 1);
        QCOMPARE(MatchSheetInfo::load(store, clock), MatchSheetInfo::defaultValue(clock));
    }

    // Loading ignores unknown keys but leaves them in the store. Saving replaces the stored object
    // instead of merging into it, so "colour" disappears at that point while "city" passes through
    // the record and stays.
    void nextSaveDropsUnknownKeys()
    {
        UserDefaults store(storePath("unknown.json"));
        store.setValue(MatchSheetInfo::settingsKey,
                       storedObject(R"({"city":"Lugo","colour":"red"})"));
        QVERIFY(MatchSheetInfo::load(store).save(store));
        const QJsonObject stored = store.value(MatchSheetInfo::settingsKey).toObject();
        QCOMPARE(stored.value(QStringLiteral("city")).toString(), QStringLiteral("Lugo"));
        QVERIFY(!stored.contains(QStringLiteral("colour")));
    }

    // Uses save() and load() without a store argument, so both work on the standard file. The key
    // is spelled out here, unlike elsewhere, so renaming the constant fails this test instead of
    // silently orphaning records already saved.
    void standardStoreHoldsTheRecord()
    {
        const MatchSheetInfo info = filledInfo();
        QVERIFY(info.save());
        UserDefaults reread(UserDefaults::standardFilePath());
        QVERIFY(reread.value(QStringLiteral("matchSheetInfo")).isObject());
        QCOMPARE(MatchSheetInfo::load(), info);
    }

    // Commas, semicolons and white space all separate, runs of them count as one, and a word
    // without @ is dropped. Order and repeats are kept. The no-break space in the third row must
    // not stick to the address before it.
    void recipientList_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("addresses");
        QTest::newRow("mixed separators and a word without @")
            << QStringLiteral("ana@club.es; luis@liga.org,,secretaria")
            << QStringList {QStringLiteral("ana@club.es"), QStringLiteral("luis@liga.org")};
        QTest::newRow("a repeated address stays repeated")
            << QStringLiteral("ana@club.es ana@club.es")
            << QStringList {QStringLiteral("ana@club.es"), QStringLiteral("ana@club.es")};
        QTest::newRow("line feeds and tabs")
            << QStringLiteral("\tana@club.es\u00A0\nluis@liga.org\t")
            << QStringList {QStringLiteral("ana@club.es"), QStringLiteral("luis@liga.org")};
        QTest::newRow("empty") << QString() << QStringList();
        QTest::newRow("blank") << QStringLiteral("  ;, \n ") << QStringList();
    }
    void recipientList()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, addresses);
        MatchSheetInfo info;
        info.emailRecipients = typed;
        QCOMPARE(info.recipientList(), addresses);
    }

    void missingFields_data()
    {
        QTest::addColumn<MatchSheetInfo>("info");
        QTest::addColumn<QStringList>("missing");

        // The labels are the Spanish names shown for the fields, and the lists are compared in
        // order, so both wording and sequence are fixed by these rows.
        QTest::newRow("fully filled") << filledInfo() << QStringList();
        MatchSheetInfo blankCity = filledInfo();
        // Blank means empty after trimming, and tabs and no-break spaces count as blanks too.
        blankCity.city = QStringLiteral(" \t\u00A0 ");
        QTest::newRow("city of blanks") << blankCity << QStringList {QStringLiteral("ciudad")};
        MatchSheetInfo noCoaches = filledInfo();
        noCoaches.abcStaff.coach.name.clear();
        noCoaches.xyzStaff.coach.name = QStringLiteral("  ");
        QTest::newRow("both coaches")
            << noCoaches
            << QStringList {QStringLiteral("entrenador ABC"), QStringLiteral("entrenador XYZ")};
        MatchSheetInfo optionalOnly = filledInfo();
        optionalOnly.group.clear();
        optionalOnly.round.clear();
        optionalOnly.date.reset();
        optionalOnly.abcStaff.delegate = {};
        optionalOnly.assistantReferee = {};
        // Only the referee's name is required: with the licence cleared and the name left, nothing
        // is reported.
        optionalOnly.referee.license.clear();
        optionalOnly.emailRecipients.clear();
        QTest::newRow("optional fields are never required") << optionalOnly << QStringList();
        QTest::newRow("everything blank")
            << MatchSheetInfo {}
            << QStringList {QStringLiteral("ciudad"),           QStringLiteral("local de juego"),
                            QStringLiteral("competición"),      QStringLiteral("temporada"),
                            QStringLiteral("entrenador ABC"),   QStringLiteral("entrenador XYZ"),
                            QStringLiteral("árbitro principal")};
    }
    void missingFields()
    {
        QFETCH(MatchSheetInfo, info);
        QFETCH(QStringList, missing);
        QCOMPARE(info.missingFields(), missing);
    }

    // Prepares the record for the next match. What belongs to one match goes: round, date, both
    // referees, the reserves and the protest. City, venue, competition, group, season, home flag,
    // coaches, delegates and mail recipients stay.
    void clearMatchDataKeepsWhatRepeats()
    {
        const MatchSheetInfo filled = filledInfo();
        MatchSheetInfo cleared = filled;
        cleared.clearMatchData();

        MatchSheetInfo expected = filled;
        expected.round.clear();
        expected.date.reset();
        expected.referee = {};
        expected.assistantReferee = {};
        expected.abcStaff.reserve1 = {};
        expected.abcStaff.reserve2 = {};
        expected.xyzStaff.reserve1 = {};
        expected.xyzStaff.reserve2 = {};
        expected.protestedBy.clear();
        QCOMPARE(cleared, expected);
        // The home flag, a coach and a delegate are compared once more by themselves, so a failure
        // names the field and does not depend on the comparison of whole records.
        QCOMPARE(cleared.localIsABC, filled.localIsABC);
        QCOMPARE(cleared.abcStaff.coach, filled.abcStaff.coach);
        QCOMPARE(cleared.xyzStaff.delegate, filled.xyzStaff.delegate);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the output moc generates for it has to be
// included here, after the class.
VELMORA_TEST_MAIN(TestMatchSheetInfo)
#include "tst_matchsheetinfo.moc"
