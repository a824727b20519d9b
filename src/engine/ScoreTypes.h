#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The small value types of a scoring session and their written forms.

enum class ScoreSide { Left, Right };
enum class ScoreSessionMode { Simple, Team };
enum class ScoreMatchFormat { BestOf1, BestOf3, BestOf5, BestOf7 };
enum class ScoreMatchState { NotStarted, InProgress, BetweenSets, Finished };
enum class ScoreDisplayOrientation { Normal, Swapped };
enum class ScorePointAlertKind { Set, Match, Encounter };

// Why a correction of a confirmed set is refused. Never stored.
enum class ScoreSetEditError {
    IndexOutOfRange,
    SetPendingConfirmation,
    InvalidScore,
    MatchWouldEndEarlier,
    ChangesMatchResult,
};

inline constexpr std::array<ScoreSide, 2> allScoreSides {ScoreSide::Left, ScoreSide::Right};
inline constexpr std::array<ScoreMatchFormat, 4> allScoreMatchFormats {
    ScoreMatchFormat::BestOf1, ScoreMatchFormat::BestOf3, ScoreMatchFormat::BestOf5,
    ScoreMatchFormat::BestOf7};

constexpr ScoreSide otherSide(ScoreSide side)
{
    return side == ScoreSide::Left ? ScoreSide::Right : ScoreSide::Left;
}

// Sets needed to win a match: 1, 2, 3 or 4.
constexpr int64_t setsNeeded(ScoreMatchFormat format)
{
    return static_cast<int64_t>(format) + 1;
}

constexpr int64_t rawValue(ScoreMatchFormat format)
{
    return setsNeeded(format) * 2 - 1;
}

std::optional<ScoreMatchFormat> scoreMatchFormatFromRaw(int64_t value);

QString rawValue(ScoreSide side);
QString rawValue(ScoreSessionMode mode);
QString rawValue(ScoreMatchState state);
QString rawValue(ScoreDisplayOrientation orientation);
QString rawValue(ScorePointAlertKind kind);

std::optional<ScoreSide> scoreSideFromRaw(const QString &text);
std::optional<ScoreSessionMode> scoreSessionModeFromRaw(const QString &text);
std::optional<ScoreMatchState> scoreMatchStateFromRaw(const QString &text);
std::optional<ScoreDisplayOrientation> scoreDisplayOrientationFromRaw(const QString &text);
std::optional<ScorePointAlertKind> scorePointAlertKindFromRaw(const QString &text);
