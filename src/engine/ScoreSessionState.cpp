/*
 * Converts the session and its nested parts to JSON and back, with a toJson() and fromJson() pair
 * for each type. Saving runs from toJsonBytes() down through the parts, and loading runs the same
 * way from fromJsonBytes(). The two halves of a pair share their key names, so a renamed or added
 * field has to change in both. Readers report unacceptable values through fail(), and optional
 * fields are left out when empty.
 */
#include "engine/ScoreSessionState.h"

using strictjson::Json;
using namespace strictjson;

namespace {

// Turns the stored text into a side. fail() must not return, because the value is dereferenced
// right after the check.
ScoreSide readSide(const Json &value)
{
    const auto side = scoreSideFromRaw(toText(value));
    if (!side)
        fail("unknown side");
    return *side;
}

// One reader serves the match state, session mode and orientation: the caller passes the matching
// conversion function, and text it does not recognise ends the load.
template<typename Enum>
Enum readEnum(const Json &object, const char *key, std::optional<Enum> (*fromRaw)(const QString &))
{
    const auto value = fromRaw(readText(object, key));
    if (!value)
        fail("unknown enumeration value");
    return *value;
}

// Limits stored numbers on both sides of zero, so that huge values from a file do not reach later
// sums such as pointsLeft + pointsRight. Small negative values are let through.
int64_t readCount(const Json &object, const char *key)
{
    const int64_t value = readInt(object, key);
    if (value > largestStoredCount || value < -largestStoredCount)
        fail("count out of range");
    return value;
}

} // namespace

// Each pair holds the left and right player index, counted from zero. Every player appears twice,
// and six matches allow a 3-3 result, the case for which finishMatch() offers the doubles decider.
QList<ScoreTeamMatchOrder> defaultTeamOrder()
{
    return {{0, 1}, {1, 0}, {2, 2}, {0, 0}, {2, 1}, {1, 2}};
}

// Returns null for an index outside the list, so callers must test the result. The pointer refers
// into the list itself and is good only while that list lives unchanged.
const QString *nameAt(const QStringList &names, int64_t index)
{
    if (index < 0 || index >= names.size())
        return nullptr;
    return &names.at(static_cast<qsizetype>(index));
}

Json ScoreSetScore::toJson() const
{
    Json json = Json::object();
    json["left"] = left;
    json["right"] = right;
    return json;
}

ScoreSetScore ScoreSetScore::fromJson(const Json &json)
{
    // The braces fill the members by position, so this order must match their declaration.
    return {readCount(json, "left"), readCount(json, "right")};
}

Json ScorePendingSetResult::toJson() const
{
    Json json = Json::object();
    json["winner"] = fromText(rawValue(winner));
    // The final score is nested as its own object, in the same form as an entry of the set
    // history.
    json["finalScore"] = finalScore.toJson();
    return json;
}

ScorePendingSetResult ScorePendingSetResult::fromJson(const Json &json)
{
    return {readSide(member(json, "winner")), ScoreSetScore::fromJson(member(json, "finalScore"))};
}

Json ScoreTeamMatchOrder::toJson() const
{
    Json json = Json::object();
    json["leftIndex"] = leftIndex;
    json["rightIndex"] = rightIndex;
    return json;
}

ScoreTeamMatchOrder ScoreTeamMatchOrder::fromJson(const Json &json)
{
    return {readCount(json, "leftIndex"), readCount(json, "rightIndex")};
}

Json ScoreSingleMatchState::toJson() const
{
    Json json = Json::object();
    json["leftPlayerName"] = fromText(leftPlayerName);
    json["rightPlayerName"] = fromText(rightPlayerName);
    json["pointsLeft"] = pointsLeft;
    json["pointsRight"] = pointsRight;
    json["setsLeft"] = setsLeft;
    json["setsRight"] = setsRight;
    Json history = Json::array();
    for (const ScoreSetScore &set : setHistory)
        history.push_back(set.toJson());
    json["setHistory"] = std::move(history);
    json["startingServerForSet"] = fromText(rawValue(startingServerForSet));
    json["currentServer"] = fromText(rawValue(currentServer));
    // The key is written only when there is a winner; on loading, readOptional() is used for the
    // same key.
    if (winner)
        json["winner"] = fromText(rawValue(*winner));
    json["state"] = fromText(rawValue(state));
    if (pendingSetResult)
        json["pendingSetResult"] = pendingSetResult->toJson();
    return json;
}

ScoreSingleMatchState ScoreSingleMatchState::fromJson(const Json &json)
{
    // Stored values are taken one by one without comparing them, so the set counts are not checked
    // against the history here.
    ScoreSingleMatchState match;
    match.leftPlayerName = readText(json, "leftPlayerName");
    match.rightPlayerName = readText(json, "rightPlayerName");
    match.pointsLeft = readCount(json, "pointsLeft");
    match.pointsRight = readCount(json, "pointsRight");
    match.setsLeft = readCount(json, "setsLeft");
    match.setsRight = readCount(json, "setsRight");
    match.setHistory = readList<ScoreSetScore>(json, "setHistory", &ScoreSetScore::fromJson);
    match.startingServerForSet = readSide(member(json, "startingServerForSet"));
    // The current server is stored although it can be derived from the score, which lets a resumed
    // match show it without a recomputation.
    match.currentServer = readSide(member(json, "currentServer"));
    match.winner = readOptional(json, "winner", &readSide);
    match.state = readEnum(json, "state", &scoreMatchStateFromRaw);
    // Keeping the waiting result lets a session closed between a won set and its confirmation
    // resume at that same step.
    match.pendingSetResult
        = readOptional(json, "pendingSetResult", &ScorePendingSetResult::fromJson);
    return match;
}

Json ScoreTeamMatchState::toJson() const
{
    Json json = Json::object();
    json["leftTeamName"] = fromText(leftTeamName);
    json["rightTeamName"] = fromText(rightTeamName);
    json["leftPlayers"] = fromTextList(leftPlayers);
    json["rightPlayers"] = fromTextList(rightPlayers);
    json["currentMatchIndex"] = currentMatchIndex;
    json["matchesWonLeft"] = matchesWonLeft;
    json["matchesWonRight"] = matchesWonRight;
    if (winner)
        json["winner"] = fromText(rawValue(*winner));
    json["isDoublesDeciderActive"] = isDoublesDeciderActive;
    json["doublesDeciderPlayed"] = doublesDeciderPlayed;
    json["encounterEndedInDraw"] = encounterEndedInDraw;
    Json orderJson = Json::array();
    // The order is saved with the encounter because its length sets the number of wins needed and
    // currentMatchIndex points into it.
    for (const ScoreTeamMatchOrder &entry : order)
        orderJson.push_back(entry.toJson());
    json["order"] = std::move(orderJson);
    return json;
}

ScoreTeamMatchState ScoreTeamMatchState::fromJson(const Json &json)
{
    ScoreTeamMatchState team;
    team.leftTeamName = readText(json, "leftTeamName");
    team.rightTeamName = readText(json, "rightTeamName");
    team.leftPlayers = readTextList(json, "leftPlayers");
    team.rightPlayers = readTextList(json, "rightPlayers");
    // Only the size of the number is limited here. Whether it points inside the order is tested
    // where it is used, in applyTeamPairing().
    team.currentMatchIndex = readCount(json, "currentMatchIndex");
    team.matchesWonLeft = readCount(json, "matchesWonLeft");
    team.matchesWonRight = readCount(json, "matchesWonRight");
    team.winner = readOptional(json, "winner", &readSide);
    team.isDoublesDeciderActive = readBool(json, "isDoublesDeciderActive");
    team.doublesDeciderPlayed = readBool(json, "doublesDeciderPlayed");
    team.encounterEndedInDraw = readBool(json, "encounterEndedInDraw");
    team.order = readList<ScoreTeamMatchOrder>(json, "order", &ScoreTeamMatchOrder::fromJson);
    return team;
}

Json ScoreCardState::toJson() const
{
    Json json = Json::object();
    json["yellowLeft"] = yellowLeft;
    json["yellowRight"] = yellowRight;
    json["redLeft"] = redLeft;
    json["redRight"] = redRight;
    return json;
}

ScoreCardState ScoreCardState::fromJson(const Json &json)
{
    // Four flags of the same type are filled by position, so a swapped pair would compile and
    // silently exchange cards.
    return {readBool(json, "yellowLeft"), readBool(json, "yellowRight"), readBool(json, "redLeft"),
            readBool(json, "redRight")};
}

Json ScoreTimeoutState::toJson() const
{
    Json json = Json::object();
    json["leftUsed"] = leftUsed;
    json["rightUsed"] = rightUsed;
    // A missing key stands for no running timeout; the used flags are written either way.
    if (activeSide)
        json["activeSide"] = fromText(rawValue(*activeSide));
    return json;
}

ScoreTimeoutState ScoreTimeoutState::fromJson(const Json &json)
{
    return {readBool(json, "leftUsed"), readBool(json, "rightUsed"),
            readOptional(json, "activeSide", &readSide)};
}

Json ScoreSessionState::toJson() const
{
    Json json = Json::object();
    json["mode"] = fromText(rawValue(mode));
    // The format is stored as a number, unlike the mode and orientation, which are stored as text.
    json["matchFormat"] = rawValue(matchFormat);
    json["pointsToWinSet"] = pointsToWinSet;
    json["currentMatch"] = currentMatch.toJson();
    // Left out when there is no team state, as after a switch to Simple mode.
    if (teamState)
        json["teamState"] = teamState->toJson();
    json["cards"] = cards.toJson();
    json["timeout"] = timeout.toJson();
    json["displayOrientation"] = fromText(rawValue(displayOrientation));
    json["isSessionFinished"] = isSessionFinished;
    return json;
}

ScoreSessionState ScoreSessionState::fromJson(const Json &json)
{
    // Everything is read into a local object, so a failure part-way never leaves a half-filled
    // session with the caller.
    ScoreSessionState session;
    session.mode = readEnum(json, "mode", &scoreSessionModeFromRaw);
    // Read as an integer, so readEnum() does not fit; an unknown number is refused in the same
    // way.
    const auto format = scoreMatchFormatFromRaw(readInt(json, "matchFormat"));
    if (!format)
        fail("unknown match format");
    session.matchFormat = *format;
    session.pointsToWinSet = readCount(json, "pointsToWinSet");
    session.currentMatch = ScoreSingleMatchState::fromJson(member(json, "currentMatch"));
    session.teamState = readOptional(json, "teamState", &ScoreTeamMatchState::fromJson);
    session.cards = ScoreCardState::fromJson(member(json, "cards"));
    session.timeout = ScoreTimeoutState::fromJson(member(json, "timeout"));
    session.displayOrientation
        = readEnum(json, "displayOrientation", &scoreDisplayOrientationFromRaw);
    session.isSessionFinished = readBool(json, "isSessionFinished");
    return session;
}

QByteArray ScoreSessionState::toJsonBytes() const
{
    return dump(toJson());
}

// The engine uses this both to test whether a file is readable and to load it, taking an empty
// result to mean unreadable.
std::optional<ScoreSessionState> ScoreSessionState::fromJsonBytes(const QByteArray &bytes)
{
    return readDocument<ScoreSessionState>(bytes, &ScoreSessionState::fromJson);
}
