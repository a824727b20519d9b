/*
 * Converts the sheet's header data to and from JSON, keeps it in the settings store and answers
 * questions about its contents. Loading starts from a default record for the given moment and lays
 * the stored members over it, so a partial record still yields a full one, while an unreadable
 * record gives way entirely to the default. Saving takes the opposite path and writes the record
 * under the same settings key. Clearing the match data changes only the object in memory, so it
 * has to be followed by a save to last.
 */
#include "sheet/MatchSheetInfo.h"

#include "app/UserDefaults.h"
#include "sheet/SheetText.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>

using strictjson::Json;
using namespace strictjson;

namespace {

// 1 January 2001 00:00:00 UTC in milliseconds since the Unix epoch.
constexpr qint64 referenceDateMSecs = 978307200000LL;
// About three million years either side: far beyond any real date, well inside QDateTime.
constexpr double maximumReferenceSeconds = 1e14;

// Leaves `field` untouched when the member is absent, so the caller must have put the default
// there first. A present empty text does replace the default.
void readTextMember(const Json &json, const char *key, QString &field)
{
    if (!isAbsent(json, key))
        field = toText(json.at(key));
}

// A present record replaces the default as a whole; its inner members are never merged with those
// of the default.
template<typename Record> void readRecordMember(const Json &json, const char *key, Record &field)
{
    if (!isAbsent(json, key))
        field = Record::fromJson(json.at(key));
}

} // namespace

Json SheetPerson::toJson() const
{
    Json json = Json::object();
    json["name"] = fromText(name);
    json["license"] = fromText(license);
    return json;
}

// Needs both members, which is why `toJson` writes them even when they are empty.
SheetPerson SheetPerson::fromJson(const Json &json)
{
    return {readText(json, "name"), readText(json, "license")};
}

Json SheetTeamStaff::toJson() const
{
    Json json = Json::object();
    json["delegate"] = delegate.toJson();
    json["coach"] = coach.toJson();
    json["reserve1"] = reserve1.toJson();
    json["reserve2"] = reserve2.toJson();
    return json;
}

SheetTeamStaff SheetTeamStaff::fromJson(const Json &json)
{
    // The values are matched to the fields by position. All four have the same type, so an order
    // different from the declaration would compile and silently swap people.
    return {SheetPerson::fromJson(member(json, "delegate")),
            SheetPerson::fromJson(member(json, "coach")),
            SheetPerson::fromJson(member(json, "reserve1")),
            SheetPerson::fromJson(member(json, "reserve2"))};
}

QString defaultSeason(const QDateTime &instant)
{
    // The local calendar day decides: 30 June 2025 22:30 UTC is already 1 July at UTC+2, which
    // gives "2025/2026".
    const QDate local = instant.toLocalTime().date();
    // January to June belong to the season begun the year before: March 2025 gives 2024, hence
    // "2024/2025".
    const int startYear = local.month() <= 6 ? local.year() - 1 : local.year();
    return QString::number(startYear) + QLatin1Char('/') + QString::number(startYear + 1);
}

double secondsSinceReferenceDate(const QDateTime &instant)
{
    return static_cast<double>(instant.toMSecsSinceEpoch() - referenceDateMSecs) / 1000.0;
}

std::optional<QDateTime> dateFromReferenceSeconds(double seconds)
{
    // Must come before the conversion: NaN, infinity or a huge number has no valid integer result.
    // At the limit, 1e14 seconds become 1e17 milliseconds, which still fits in 64 bits. Negative
    // values are dates before 2001 and are accepted.
    if (!std::isfinite(seconds) || std::abs(seconds) > maximumReferenceSeconds)
        return std::nullopt;
    // Rounds because the product can land just below a whole millisecond, which truncation would
    // lose.
    const auto msecs = static_cast<qint64>(std::llround(seconds * 1000.0));
    return QDateTime::fromMSecsSinceEpoch(msecs + referenceDateMSecs);
}

MatchSheetInfo MatchSheetInfo::defaultValue(const QDateTime &now)
{
    MatchSheetInfo info;
    info.season = defaultSeason(now);
    return info;
}

Json MatchSheetInfo::toJson() const
{
    Json json = Json::object();
    json["city"] = fromText(city);
    json["venue"] = fromText(venue);
    json["competition"] = fromText(competition);
    json["group"] = fromText(group);
    json["round"] = fromText(round);
    json["season"] = fromText(season);
    // Optional members are left out when unset, so that reading them back keeps the default
    // instead of an invented value.
    if (date)
        json["date"] = secondsSinceReferenceDate(*date);
    if (localIsABC)
        json["localIsABC"] = *localIsABC;
    json["abcStaff"] = abcStaff.toJson();
    json["xyzStaff"] = xyzStaff.toJson();
    json["referee"] = referee.toJson();
    json["assistantReferee"] = assistantReferee.toJson();
    json["protestedBy"] = fromText(protestedBy);
    json["emailRecipients"] = fromText(emailRecipients);
    return json;
}

MatchSheetInfo MatchSheetInfo::fromJson(const Json &json, const MatchSheetInfo &defaults)
{
    requireObject(json);
    MatchSheetInfo info = defaults;
    readTextMember(json, "city", info.city);
    readTextMember(json, "venue", info.venue);
    readTextMember(json, "competition", info.competition);
    readTextMember(json, "group", info.group);
    readTextMember(json, "round", info.round);
    readTextMember(json, "season", info.season);
    if (!isAbsent(json, "date")) {
        // An out-of-range date rejects the whole record rather than quietly dropping the date.
        info.date = dateFromReferenceSeconds(toDouble(json.at("date")));
        if (!info.date)
            fail("date out of range");
    }
    if (!isAbsent(json, "localIsABC"))
        info.localIsABC = toBool(json.at("localIsABC"));
    readRecordMember(json, "abcStaff", info.abcStaff);
    readRecordMember(json, "xyzStaff", info.xyzStaff);
    readRecordMember(json, "referee", info.referee);
    readRecordMember(json, "assistantReferee", info.assistantReferee);
    readTextMember(json, "protestedBy", info.protestedBy);
    readTextMember(json, "emailRecipients", info.emailRecipients);
    return info;
}

MatchSheetInfo MatchSheetInfo::load(const UserDefaults &defaults, const QDateTime &now)
{
    const MatchSheetInfo fallback = defaultValue(now);
    const QJsonValue stored = defaults.value(settingsKey);
    if (!stored.isObject())
        return fallback;
    // The store holds Qt JSON while the strict reader parses bytes, so the object is serialised
    // first.
    const QByteArray bytes = QJsonDocument(stored.toObject()).toJson(QJsonDocument::Compact);
    const auto read = readDocument<MatchSheetInfo>(
        bytes, [&fallback](const Json &json) { return fromJson(json, fallback); });
    return read.value_or(fallback);
}

MatchSheetInfo MatchSheetInfo::load()
{
    return load(UserDefaults::standard());
}

bool MatchSheetInfo::save(UserDefaults &defaults) const
{
    // Goes through text to reach Qt's JSON type. If that does not give an object, the stored
    // record stays as it was.
    const QJsonDocument document = QJsonDocument::fromJson(dump(toJson()));
    if (!document.isObject())
        return false;
    return defaults.setValue(settingsKey, document.object());
}

bool MatchSheetInfo::save() const
{
    return save(UserDefaults::standard());
}

void MatchSheetInfo::clearMatchData()
{
    round.clear();
    date.reset();
    referee = {};
    assistantReferee = {};
    // Iterates over pointers so that the members themselves are emptied, not copies. Delegates and
    // coaches stay, as they carry over to the next match.
    for (SheetTeamStaff *staff : {&abcStaff, &xyzStaff}) {
        staff->reserve1 = {};
        staff->reserve2 = {};
    }
    protestedBy.clear();
}

QStringList MatchSheetInfo::recipientList() const
{
    static const QRegularExpression separators(QStringLiteral("[,; \n]"));
    QStringList addresses;
    // A separator followed by a space produces an empty piece, which is skipped. Pieces without
    // "@", such as a name typed before the address, are dropped below; duplicates are kept.
    for (const QString &piece : emailRecipients.split(separators, Qt::SkipEmptyParts)) {
        const QString address = sheettext::trimmedBlanks(piece);
        if (address.contains(QLatin1Char('@')))
            addresses.append(address);
    }
    return addresses;
}

QStringList MatchSheetInfo::missingFields() const
{
    // Pairs each field with its untranslated label. The macro only marks the text for extraction;
    // the lookup happens in the loop, so the labels follow the language in use at the time of the
    // call.
    const std::pair<const QString *, const char *> required[] = {
        {&city, QT_TRANSLATE_NOOP("MatchSheetInfo", "ciudad")},
        {&venue, QT_TRANSLATE_NOOP("MatchSheetInfo", "local de juego")},
        {&competition, QT_TRANSLATE_NOOP("MatchSheetInfo", "competición")},
        {&season, QT_TRANSLATE_NOOP("MatchSheetInfo", "temporada")},
        {&abcStaff.coach.name, QT_TRANSLATE_NOOP("MatchSheetInfo", "entrenador ABC")},
        {&xyzStaff.coach.name, QT_TRANSLATE_NOOP("MatchSheetInfo", "entrenador XYZ")},
        {&referee.name, QT_TRANSLATE_NOOP("MatchSheetInfo", "árbitro principal")},
    };
    QStringList missing;
    for (const auto &[field, label] : required) {
        if (sheettext::trimmedBlanks(*field).isEmpty())
            missing.append(QCoreApplication::translate("MatchSheetInfo", label));
    }
    return missing;
}
