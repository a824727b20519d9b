/*
 * Turns the encounter snapshot into JSON and back, as a value or as bytes. The byte functions are
 * thin wrappers around toJson() and fromJson(), so the field list lives in those two alone. Both
 * must use the same keys: a key changed on one side would no longer match what the other writes or
 * expects.
 */
#include "engine/SavedEncounterState.h"

using strictjson::Json;
using namespace strictjson;

// Texts and lists pass through the fromText helpers, while the index and the flags are assigned
// directly as JSON numbers and booleans.
Json SavedEncounterState::toJson() const
{
    Json json = Json::object();
    json["appModeRawValue"] = fromText(appModeRawValue);
    json["leftPlayerNames"] = fromTextList(leftPlayerNames);
    json["rightPlayerNames"] = fromTextList(rightPlayerNames);
    json["teamNameLeft"] = fromText(teamNameLeft);
    json["teamNameRight"] = fromText(teamNameRight);
    json["currentMatchIndex"] = currentMatchIndex;
    json["isSwapped"] = isSwapped;
    json["isDoublesMatch"] = isDoublesMatch;
    json["doublesNameLeft1"] = fromText(doublesNameLeft1);
    json["doublesNameLeft2"] = fromText(doublesNameLeft2);
    json["doublesNameRight1"] = fromText(doublesNameRight1);
    json["doublesNameRight2"] = fromText(doublesNameRight2);
    return json;
}

// Values are taken over without range checks here, so a negative currentMatchIndex, for example,
// is not rejected by this function.
SavedEncounterState SavedEncounterState::fromJson(const Json &json)
{
    SavedEncounterState saved;
    saved.appModeRawValue = readText(json, "appModeRawValue");
    saved.leftPlayerNames = readTextList(json, "leftPlayerNames");
    saved.rightPlayerNames = readTextList(json, "rightPlayerNames");
    saved.teamNameLeft = readText(json, "teamNameLeft");
    saved.teamNameRight = readText(json, "teamNameRight");
    saved.currentMatchIndex = readInt(json, "currentMatchIndex");
    saved.isSwapped = readBool(json, "isSwapped");
    saved.isDoublesMatch = readBool(json, "isDoublesMatch");
    saved.doublesNameLeft1 = readText(json, "doublesNameLeft1");
    saved.doublesNameLeft2 = readText(json, "doublesNameLeft2");
    saved.doublesNameRight1 = readText(json, "doublesNameRight1");
    saved.doublesNameRight2 = readText(json, "doublesNameRight2");
    return saved;
}

QByteArray SavedEncounterState::toJsonBytes() const
{
    return dump(toJson());
}

// The empty optional is the caller's sign that there is no snapshot to resume; fromJson() itself
// returns a plain value.
std::optional<SavedEncounterState> SavedEncounterState::fromJsonBytes(const QByteArray &bytes)
{
    return readDocument<SavedEncounterState>(bytes, &SavedEncounterState::fromJson);
}
