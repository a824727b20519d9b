/*
 * Turns players and their three classifications into stored text and back, and supplies the
 * translated labels for the user. Enum values index constant tables to get their text, and the
 * reverse lookup compares canonical text with those same entries. Records pass through toJson()
 * and fromJson(), and the list functions wrap them in one JSON array. A failure in one record
 * abandons the whole list, so PlayerStore never receives part of a file. Equality and hashing both
 * use canonical text, so they agree with each other.
 */
#include "players/PlayerProfile.h"

#include "players/PlayerText.h"

#include <QCoreApplication>

using namespace strictjson;

namespace {

struct EnumText
{
    const char *raw;
    const char *longText; // only for statuses: the division's name
};

// Indexed by the enumerator's value, so the order must follow the enum in the header.
// QT_TRANSLATE_NOOP only marks a text for translation; the array keeps the Spanish literal, which
// is also what gets stored.
constexpr std::array<const char *, 2> genderRaw {
    QT_TRANSLATE_NOOP("Gender", "Masculino"),
    QT_TRANSLATE_NOOP("Gender", "Femenino"),
};

// Same order as PlayerCategory: Sub21 has value 4 and finds "Sub-21". Changing a text here also
// changes what is written to the file and what can be read back from it.
constexpr std::array<const char *, 13> categoryRaw {
    QT_TRANSLATE_NOOP("PlayerCategory", "Benjamín"),
    QT_TRANSLATE_NOOP("PlayerCategory", "Alevín"),
    QT_TRANSLATE_NOOP("PlayerCategory", "Infantil"),
    QT_TRANSLATE_NOOP("PlayerCategory", "Juvenil"),
    QT_TRANSLATE_NOOP("PlayerCategory", "Sub-21"),
    QT_TRANSLATE_NOOP("PlayerCategory", "Sénior"),
    QT_TRANSLATE_NOOP("PlayerCategory", "Veterano +40"),
    QT_TRANSLATE_NOOP("PlayerCategory", "Veterano +50"),
    QT_TRANSLATE_NOOP("PlayerCategory", "Veterano +60"),
    QT_TRANSLATE_NOOP("PlayerCategory", "Veterano +65"),
    QT_TRANSLATE_NOOP("PlayerCategory", "Veterano +70"),
    QT_TRANSLATE_NOOP("PlayerCategory", "Veterano +75"),
    QT_TRANSLATE_NOOP("PlayerCategory", "Sin categoría"),
};

// Of the raw codes only "OTROS" is marked for translation, because shortLabel() shows the other
// eight as they are.
constexpr std::array<EnumText, 9> statusTexts {{
    {"SUM", QT_TRANSLATE_NOOP("PlayerStatus", "Superdivisión masculina")},
    {"SUF", QT_TRANSLATE_NOOP("PlayerStatus", "Superdivisión femenina")},
    {"DHM", QT_TRANSLATE_NOOP("PlayerStatus", "División de Honor masculina")},
    {"DHF", QT_TRANSLATE_NOOP("PlayerStatus", "División de Honor femenina")},
    {"PDM", QT_TRANSLATE_NOOP("PlayerStatus", "Primera División masculina")},
    {"PDF", QT_TRANSLATE_NOOP("PlayerStatus", "Primera División femenina")},
    {"SDM", QT_TRANSLATE_NOOP("PlayerStatus", "Segunda División masculina")},
    {"SDF", QT_TRANSLATE_NOOP("PlayerStatus", "Segunda División femenina")},
    {QT_TRANSLATE_NOOP("PlayerStatus", "OTROS"), QT_TRANSLATE_NOOP("PlayerStatus", "Otros")},
}};

template<typename Enum, size_t N>
std::optional<Enum> lookUp(const std::array<Enum, N> &cases, const QString &text)
{
    // Only the incoming text is made canonical, so the table texts must already be in that form to
    // match.
    const QString wanted = PlayerText::canonical(text);
    for (Enum value : cases) {
        if (rawValue(value) == wanted)
            return value;
    }
    return std::nullopt;
}

QString readTextOr(const Json &json, const char *key, const QString &fallback)
{
    return readOptional(json, key, &toText).value_or(fallback);
}

// ASCII digits and letters only; QChar::isDigit() would also accept digits of other scripts.
bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Only the plain 8-4-4-4-12 form is an id; braces, URNs or other lengths are not.
QUuid readUuid(const Json &value)
{
    const QString text = toText(value);
    if (text.size() != 36)
        fail("not a UUID");
    // Checked by hand because QUuid::fromString() reports malformed text by returning a null id,
    // which would then pass for a player's id.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool hyphenPosition = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphenPosition ? text[i] != u'-' : !isHexDigit(text[i]))
            fail("not a UUID");
    }
    return QUuid::fromString(text);
}

} // namespace

QString rawValue(Gender gender)
{
    return QString::fromUtf8(genderRaw[static_cast<size_t>(gender)]);
}

QString rawValue(PlayerCategory category)
{
    return QString::fromUtf8(categoryRaw[static_cast<size_t>(category)]);
}

QString rawValue(PlayerStatus status)
{
    // Latin-1 is enough for these ASCII codes; the gender and category texts go through UTF-8 for
    // their accents.
    return QString::fromLatin1(statusTexts[static_cast<size_t>(status)].raw);
}

std::optional<Gender> genderFromRaw(const QString &text)
{
    return lookUp(allGenders, text);
}

std::optional<PlayerCategory> playerCategoryFromRaw(const QString &text)
{
    return lookUp(allPlayerCategories, text);
}

std::optional<PlayerStatus> playerStatusFromRaw(const QString &text)
{
    return lookUp(allPlayerStatuses, text);
}

QString title(Gender gender)
{
    return QCoreApplication::translate("Gender", genderRaw[static_cast<size_t>(gender)]);
}

QString title(PlayerCategory category)
{
    return QCoreApplication::translate("PlayerCategory",
                                       categoryRaw[static_cast<size_t>(category)]);
}

QString shortLabel(PlayerStatus status)
{
    if (status == PlayerStatus::Otros)
        return QCoreApplication::translate("PlayerStatus", "OTROS");
    return rawValue(status);
}

QString divisionName(PlayerStatus status)
{
    return QCoreApplication::translate("PlayerStatus",
                                       statusTexts[static_cast<size_t>(status)].longText);
}

PlayerCategory decodePlayerCategory(const Json &value)
{
    // The two older texts are handled before the lookup, which does not know them and would turn
    // them into None.
    const QString text = toText(value);
    if (text == u"Sub-23")
        return PlayerCategory::Sub21;
    if (text == u"Absoluto")
        return PlayerCategory::Senior;
    return playerCategoryFromRaw(text).value_or(PlayerCategory::None);
}

PlayerStatus decodePlayerStatus(const Json &value)
{
    // Upper-casing first makes this more lenient than playerStatusFromRaw(): "sum" reads as Sum
    // and "Otros" matches "OTROS".
    return playerStatusFromRaw(toText(value).toUpper()).value_or(PlayerStatus::Otros);
}

bool PlayerProfile::operator==(const PlayerProfile &other) const
{
    using PlayerText::canonicallyEqual;
    return id == other.id && canonicallyEqual(fullName, other.fullName)
        && canonicallyEqual(displayName, other.displayName)
        && canonicallyEqual(license, other.license) && gender == other.gender
        && category == other.category && status == other.status
        && canonicallyEqual(club, other.club);
}

Json PlayerProfile::toJson() const
{
    Json json = Json::object();
    json["id"] = fromText(uuidText(id));
    json["fullName"] = fromText(fullName);
    json["displayName"] = fromText(displayName);
    json["license"] = fromText(license);
    json["gender"] = fromText(rawValue(gender));
    json["category"] = fromText(rawValue(category));
    json["status"] = fromText(rawValue(status));
    json["club"] = fromText(club);
    return json;
}

PlayerProfile PlayerProfile::fromJson(const Json &json)
{
    requireObject(json);
    PlayerProfile player;
    // Without a stored id the player keeps the one its member initializer created, so reading the
    // same record twice gives two different ids.
    if (const auto id = readOptional(json, "id", &readUuid))
        player.id = *id;
    player.fullName = readText(json, "fullName");
    player.displayName = readText(json, "displayName");
    player.license = readTextOr(json, "license", QString());
    // A missing gender stays Male, but an unknown one rejects the record, unlike category and
    // status, which fall back to a default.
    if (const auto gender = readOptional(json, "gender", &toText)) {
        const auto known = genderFromRaw(*gender);
        if (!known)
            fail("unknown gender");
        player.gender = *known;
    }
    player.category
        = readOptional(json, "category", &decodePlayerCategory).value_or(PlayerCategory::None);
    player.status = readOptional(json, "status", &decodePlayerStatus).value_or(PlayerStatus::Otros);
    player.club = readTextOr(json, "club", QString());
    return player;
}

QByteArray PlayerProfile::listToJsonBytes(const QList<PlayerProfile> &players)
{
    Json array = Json::array();
    for (const PlayerProfile &player : players)
        array.push_back(player.toJson());
    return dump(array);
}

std::optional<QList<PlayerProfile>> PlayerProfile::listFromJsonBytes(const QByteArray &bytes)
{
    // An empty array gives an empty list, which is a valid result and differs from the nullopt of
    // an unreadable document.
    return readDocument<QList<PlayerProfile>>(bytes, [](const Json &json) {
        if (!json.is_array())
            fail("expected an array");
        QList<PlayerProfile> players;
        players.reserve(static_cast<qsizetype>(json.size()));
        for (const Json &element : json)
            players.append(PlayerProfile::fromJson(element));
        return players;
    });
}

// Texts are hashed in canonical form because operator== ignores how accents are composed, and
// equal players must have equal hashes. A field added to one belongs in the other.
size_t qHash(const PlayerProfile &player, size_t seed)
{
    using PlayerText::canonical;
    return qHashMulti(seed, player.id, canonical(player.fullName), canonical(player.displayName),
                      canonical(player.license), rawValue(player.gender), rawValue(player.category),
                      rawValue(player.status), canonical(player.club));
}

// QUuid writes lower-case digits, hence the conversion; readUuid() accepts both cases.
QString uuidText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}
