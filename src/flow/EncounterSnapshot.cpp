#include "flow/EncounterSnapshot.h"

#include "engine/StrictJson.h"

#include <algorithm>

using strictjson::Json;
using namespace strictjson;

namespace {

constexpr char recordsKey[] = "matchRecords";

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
    return dump(json);
}

std::optional<EncounterSnapshot> EncounterSnapshot::fromJsonBytes(const QByteArray &bytes)
{
    return readDocument<EncounterSnapshot>(bytes, [](const Json &json) {
        EncounterSnapshot snapshot;
        snapshot.state = SavedEncounterState::fromJson(requireObject(json));
        if (!isAbsent(json, recordsKey)) {
            try {
                snapshot.matchRecords = recordsFromJson(json.at(recordsKey));
            } catch (const JsonReadError &) {
                snapshot.matchRecords.reset();
            } catch (const nlohmann::json::exception &) {
                snapshot.matchRecords.reset();
            }
        }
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
