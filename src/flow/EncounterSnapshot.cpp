#include "flow/EncounterSnapshot.h"

#include "engine/StrictJson.h"

#include <algorithm>

using strictjson::Json;
using namespace strictjson;

namespace {

constexpr char recordsKey[] = "matchRecords";
constexpr char pendingEndsKey[] = "sidesAtNextSetStart";
constexpr char setBreakKey[] = "setBreakEndsAt";
constexpr char warmUpKey[] = "warmUpEndsAt";
constexpr char warmUpEndedKey[] = "warmUpEndedSecondsLeft";
constexpr char matchesWonKey[] = "matchesWon";
constexpr char cardsKey[] = "cardsAndTimeouts";
constexpr char drawKey[] = "encounterEndedInDraw";
constexpr char lettersKey[] = "leftLettersSet";
constexpr char encounterWinnerKey[] = "encounterWinner";

QString readLettersSet(const Json &value)
{
    const QString letters = toText(value);
    if (letters != u"ABC" && letters != u"XYZ")
        fail("unknown letter set");
    return letters;
}

QString readEncounterWinner(const Json &value)
{
    const QString winner = toText(value);
    if (!winner.isEmpty() && winner != MatchRecord::abcWinner && winner != MatchRecord::xyzWinner)
        fail("unknown winner");
    return winner;
}

Json recordToJson(const MatchRecord &record)
{
    Json json = Json::object();
    json["id"] = fromText(record.id.toString(QUuid::WithoutBraces));
    json["abcLetter"] = fromText(record.abcLetter);
    json["xyzLetter"] = fromText(record.xyzLetter);
    if (record.abcPlayerName)
        json["abcPlayerName"] = fromText(*record.abcPlayerName);
    if (record.xyzPlayerName)
        json["xyzPlayerName"] = fromText(*record.xyzPlayerName);
    json["abcSets"] = Json(std::vector<int64_t>(record.abcSets.begin(), record.abcSets.end()));
    json["xyzSets"] = Json(std::vector<int64_t>(record.xyzSets.begin(), record.xyzSets.end()));
    if (record.winner)
        json["winner"] = fromText(*record.winner);
    return json;
}

QString readWinner(const Json &value)
{
    const QString winner = toText(value);
    if (winner != MatchRecord::abcWinner && winner != MatchRecord::xyzWinner)
        fail("unknown winner");
    return winner;
}

MatchRecord recordFromJson(const Json &value)
{
    const Json &json = requireObject(value);
    MatchRecord record;
    const QUuid id = QUuid::fromString(readText(json, "id"));
    if (id.isNull())
        fail("expected an identifier");
    record.id = id;
    record.abcLetter = readText(json, "abcLetter");
    record.xyzLetter = readText(json, "xyzLetter");
    record.abcPlayerName = readOptional(json, "abcPlayerName", toText);
    record.xyzPlayerName = readOptional(json, "xyzPlayerName", toText);
    record.abcSets = readList<int64_t>(json, "abcSets", toInt);
    record.xyzSets = readList<int64_t>(json, "xyzSets", toInt);
    record.winner = readOptional(json, "winner", readWinner);
    return record;
}

QList<MatchRecord> recordsFromJson(const Json &value)
{
    if (!value.is_array())
        fail("expected an array");
    QList<MatchRecord> records;
    for (const Json &element : value)
        records.append(recordFromJson(element));
    return records;
}

EncounterSnapshot::PendingEnds pendingEndsFromJson(const Json &value)
{
    const Json &json = requireObject(value);
    EncounterSnapshot::PendingEnds ends;
    ends.setCount = readInt(json, "setCount");
    ends.swapped = readBool(json, "swapped");
    return ends;
}

EncounterSnapshot::MatchesWon matchesWonFromJson(const Json &value)
{
    const Json &json = requireObject(value);
    EncounterSnapshot::MatchesWon won;
    won.left = readInt(json, "left");
    won.right = readInt(json, "right");
    return won;
}

EncounterSnapshot::CardsAndTimeouts cardsFromJson(const Json &value)
{
    const Json &json = requireObject(value);
    EncounterSnapshot::CardsAndTimeouts cards;
    cards.yellowCardsLeft = readInt(json, "yellowCardsLeft");
    cards.yellowCardsRight = readInt(json, "yellowCardsRight");
    cards.redCardLeft = readBool(json, "redCardLeft");
    cards.redCardRight = readBool(json, "redCardRight");
    cards.timeoutLeftActive = readBool(json, "timeoutLeftActive");
    cards.timeoutRightActive = readBool(json, "timeoutRightActive");
    return cards;
}

// An optional member read on its own: missing, null or damaged, it is absent.
template<typename Read>
auto readOwnMember(const Json &json, const char *key, Read read)
    -> std::optional<decltype(read(json))>
{
    try {
        return readOptional(json, key, read);
    } catch (const JsonReadError &) {
        return std::nullopt;
    } catch (const nlohmann::json::exception &) {
        return std::nullopt;
    }
}

} // namespace

QByteArray EncounterSnapshot::toJsonBytes() const
{
    Json json = state.toJson();
    if (matchRecords) {
        Json records = Json::array();
        for (const MatchRecord &record : *matchRecords)
            records.push_back(recordToJson(record));
        json[recordsKey] = std::move(records);
    }
    if (sidesAtNextSetStart) {
        Json ends = Json::object();
        ends["setCount"] = sidesAtNextSetStart->setCount;
        ends["swapped"] = sidesAtNextSetStart->swapped;
        json[pendingEndsKey] = std::move(ends);
    }
    if (setBreakEndsAt)
        json[setBreakKey] = *setBreakEndsAt;
    if (warmUpEndsAt)
        json[warmUpKey] = *warmUpEndsAt;
    if (warmUpEndedSecondsLeft)
        json[warmUpEndedKey] = *warmUpEndedSecondsLeft;
    if (matchesWon) {
        Json won = Json::object();
        won["left"] = matchesWon->left;
        won["right"] = matchesWon->right;
        json[matchesWonKey] = std::move(won);
    }
    if (cardsAndTimeouts) {
        Json cards = Json::object();
        cards["yellowCardsLeft"] = cardsAndTimeouts->yellowCardsLeft;
        cards["yellowCardsRight"] = cardsAndTimeouts->yellowCardsRight;
        cards["redCardLeft"] = cardsAndTimeouts->redCardLeft;
        cards["redCardRight"] = cardsAndTimeouts->redCardRight;
        cards["timeoutLeftActive"] = cardsAndTimeouts->timeoutLeftActive;
        cards["timeoutRightActive"] = cardsAndTimeouts->timeoutRightActive;
        json[cardsKey] = std::move(cards);
    }
    if (encounterEndedInDraw)
        json[drawKey] = true;
    if (leftLettersSet)
        json[lettersKey] = fromText(*leftLettersSet);
    if (encounterWinner)
        json[encounterWinnerKey] = fromText(*encounterWinner);
    return dump(json);
}

std::optional<EncounterSnapshot> EncounterSnapshot::fromJsonBytes(const QByteArray &bytes)
{
    return readDocument<EncounterSnapshot>(bytes, [](const Json &json) {
        EncounterSnapshot snapshot;
        snapshot.state = SavedEncounterState::fromJson(requireObject(json));
        snapshot.matchRecords = readOwnMember(json, recordsKey, recordsFromJson);
        snapshot.sidesAtNextSetStart = readOwnMember(json, pendingEndsKey, pendingEndsFromJson);
        snapshot.setBreakEndsAt = readOwnMember(json, setBreakKey, toInt);
        snapshot.warmUpEndsAt = readOwnMember(json, warmUpKey, toInt);
        snapshot.warmUpEndedSecondsLeft = readOwnMember(json, warmUpEndedKey, toInt);
        snapshot.matchesWon = readOwnMember(json, matchesWonKey, matchesWonFromJson);
        snapshot.cardsAndTimeouts = readOwnMember(json, cardsKey, cardsFromJson);
        snapshot.encounterEndedInDraw = readOwnMember(json, drawKey, toBool).value_or(false);
        snapshot.leftLettersSet = readOwnMember(json, lettersKey, readLettersSet);
        snapshot.encounterWinner = readOwnMember(json, encounterWinnerKey, readEncounterWinner);
        return snapshot;
    });
}

namespace EncounterSnapshotRules {

QStringList normalizedLineup(const QStringList &names)
{
    QStringList lineup = names.mid(0, lineupSize);
    while (lineup.size() < lineupSize)
        lineup.append(QString());
    return lineup;
}

int64_t normalizedMatchIndex(int64_t index, qsizetype count)
{
    if (count <= 0)
        return 0;
    return std::clamp<int64_t>(index, 0, count - 1);
}

int64_t secondsLeft(int64_t endsAt, int64_t now, int64_t fullSeconds)
{
    if (endsAt <= now || fullSeconds <= 0)
        return 0;
    // With `now` not negative the difference cannot overflow, whatever the file says.
    const int64_t fullMilliseconds = fullSeconds * 1000;
    if (now < 0 || endsAt - now > fullMilliseconds)
        return fullSeconds;
    return (endsAt - now + 999) / 1000;
}

int64_t normalizedMatchesWon(int64_t count)
{
    return std::max<int64_t>(count, 0);
}

EncounterSnapshot::CardsAndTimeouts
normalizedCards(const EncounterSnapshot::CardsAndTimeouts &cards, int64_t maxYellowCards)
{
    EncounterSnapshot::CardsAndTimeouts normalized = cards;
    normalized.yellowCardsLeft = std::clamp<int64_t>(cards.yellowCardsLeft, 0, maxYellowCards);
    normalized.yellowCardsRight = std::clamp<int64_t>(cards.yellowCardsRight, 0, maxYellowCards);
    return normalized;
}

bool recordsFitSequence(const QList<MatchRecord> &records,
                        const QList<std::pair<QString, QString>> &sequence)
{
    if (records.size() != sequence.size() && records.size() != sequence.size() + 1)
        return false;
    for (qsizetype i = 0; i < sequence.size(); ++i) {
        if (records.at(i).abcLetter != sequence.at(i).first
            || records.at(i).xyzLetter != sequence.at(i).second) {
            return false;
        }
    }
    if (records.size() == sequence.size())
        return true;
    const MatchRecord &decider = records.constLast();
    return decider.abcLetter == MatchRecord::doublesLetter
        && decider.xyzLetter == MatchRecord::doublesLetter;
}

} // namespace EncounterSnapshotRules
