#pragma once

#include "engine/ScoreTypes.h"
#include "engine/StrictJson.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// The scoring session and the records it is made of. Plain values: none checks the ranges of its
// numbers, a stored document is taken as written. The JSON form uses the field names as keys, in
// declaration order; absent optionals are left out.

// The largest magnitude a stored count may have (points to win, points, sets, set scores, match
// indexes and counts). Far above any real match and far below the integer limits, so the rules'
// arithmetic on a hand-edited or damaged file cannot overflow: a document with a larger number
// does not read, as with any other bad value. Negative counts within it read as written.
inline constexpr int64_t largestStoredCount = 1'000'000'000;

struct ScoreSetScore
{
    int64_t left = 0;
    int64_t right = 0;

    bool operator==(const ScoreSetScore &) const = default;
    strictjson::Json toJson() const;
    static ScoreSetScore fromJson(const strictjson::Json &json);
};

struct ScorePendingSetResult
{
    ScoreSide winner = ScoreSide::Left;
    ScoreSetScore finalScore;

    bool operator==(const ScorePendingSetResult &) const = default;
    strictjson::Json toJson() const;
    static ScorePendingSetResult fromJson(const strictjson::Json &json);
};

struct ScoreTeamMatchOrder
{
    int64_t leftIndex = 0;
    int64_t rightIndex = 0;

    bool operator==(const ScoreTeamMatchOrder &) const = default;
    strictjson::Json toJson() const;
    static ScoreTeamMatchOrder fromJson(const strictjson::Json &json);
};

// A–Y, B–X, C–Z, A–X, C–Y, B–Z.
QList<ScoreTeamMatchOrder> defaultTeamOrder();

struct ScoreSingleMatchState
{
    QString leftPlayerName;
    QString rightPlayerName;
    int64_t pointsLeft = 0;
    int64_t pointsRight = 0;
    int64_t setsLeft = 0;
    int64_t setsRight = 0;
    QList<ScoreSetScore> setHistory;
    ScoreSide startingServerForSet = ScoreSide::Left;
    ScoreSide currentServer = ScoreSide::Left;
    std::optional<ScoreSide> winner;
    ScoreMatchState state = ScoreMatchState::NotStarted;
    std::optional<ScorePendingSetResult> pendingSetResult;

    bool operator==(const ScoreSingleMatchState &) const = default;
    strictjson::Json toJson() const;
    static ScoreSingleMatchState fromJson(const strictjson::Json &json);
};

struct ScoreTeamMatchState
{
    QString leftTeamName;
    QString rightTeamName;
    QStringList leftPlayers {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    QStringList rightPlayers {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")};
    int64_t currentMatchIndex = 0;
    int64_t matchesWonLeft = 0;
    int64_t matchesWonRight = 0;
    std::optional<ScoreSide> winner;
    bool isDoublesDeciderActive = false;
    bool doublesDeciderPlayed = false;
    bool encounterEndedInDraw = false;
    QList<ScoreTeamMatchOrder> order = defaultTeamOrder();

    bool operator==(const ScoreTeamMatchState &) const = default;
    strictjson::Json toJson() const;
    static ScoreTeamMatchState fromJson(const strictjson::Json &json);
};

struct ScoreCardState
{
    bool yellowLeft = false;
    bool yellowRight = false;
    bool redLeft = false;
    bool redRight = false;

    bool operator==(const ScoreCardState &) const = default;
    strictjson::Json toJson() const;
    static ScoreCardState fromJson(const strictjson::Json &json);
};

struct ScoreTimeoutState
{
    bool leftUsed = false;
    bool rightUsed = false;
    std::optional<ScoreSide> activeSide;

    bool operator==(const ScoreTimeoutState &) const = default;
    strictjson::Json toJson() const;
    static ScoreTimeoutState fromJson(const strictjson::Json &json);
};

struct ScoreSessionState
{
    ScoreSessionMode mode = ScoreSessionMode::Simple;
    ScoreMatchFormat matchFormat = ScoreMatchFormat::BestOf5;
    int64_t pointsToWinSet = 11;
    ScoreSingleMatchState currentMatch;
    std::optional<ScoreTeamMatchState> teamState;
    ScoreCardState cards;
    ScoreTimeoutState timeout;
    ScoreDisplayOrientation displayOrientation = ScoreDisplayOrientation::Normal;
    bool isSessionFinished = false;

    bool operator==(const ScoreSessionState &) const = default;
    strictjson::Json toJson() const;
    static ScoreSessionState fromJson(const strictjson::Json &json);

    // The document form of "score_session.json".
    QByteArray toJsonBytes() const;
    static std::optional<ScoreSessionState> fromJsonBytes(const QByteArray &bytes);
};

// Lenient helpers for readers of stored data: an index from a hand-edited file may lie anywhere.
const QString *nameAt(const QStringList &names, int64_t index);
