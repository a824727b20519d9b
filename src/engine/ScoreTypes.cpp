#include "engine/ScoreTypes.h"

#include "engine/RawValueTable.h"

namespace {

constexpr RawValueTable<ScoreSide, 2> sides {{
    {ScoreSide::Left, "left"},
    {ScoreSide::Right, "right"},
}};
constexpr RawValueTable<ScoreSessionMode, 2> modes {{
    {ScoreSessionMode::Simple, "simple"},
    {ScoreSessionMode::Team, "team"},
}};
constexpr RawValueTable<ScoreMatchState, 4> states {{
    {ScoreMatchState::NotStarted, "notStarted"},
    {ScoreMatchState::InProgress, "inProgress"},
    {ScoreMatchState::BetweenSets, "betweenSets"},
    {ScoreMatchState::Finished, "finished"},
}};
constexpr RawValueTable<ScoreDisplayOrientation, 2> orientations {{
    {ScoreDisplayOrientation::Normal, "normal"},
    {ScoreDisplayOrientation::Swapped, "swapped"},
}};
constexpr RawValueTable<ScorePointAlertKind, 3> alertKinds {{
    {ScorePointAlertKind::Set, "set"},
    {ScorePointAlertKind::Match, "match"},
    {ScorePointAlertKind::Encounter, "encounter"},
}};

} // namespace

std::optional<ScoreMatchFormat> scoreMatchFormatFromRaw(int64_t value)
{
    for (ScoreMatchFormat format : allScoreMatchFormats) {
        if (rawValue(format) == value)
            return format;
    }
    return std::nullopt;
}

QString rawValue(ScoreSide side)
{
    return rawValueIn(sides, side);
}
QString rawValue(ScoreSessionMode mode)
{
    return rawValueIn(modes, mode);
}
QString rawValue(ScoreMatchState state)
{
    return rawValueIn(states, state);
}
QString rawValue(ScoreDisplayOrientation orientation)
{
    return rawValueIn(orientations, orientation);
}
QString rawValue(ScorePointAlertKind kind)
{
    return rawValueIn(alertKinds, kind);
}

std::optional<ScoreSide> scoreSideFromRaw(const QString &text)
{
    return valueFromRaw(sides, text);
}
std::optional<ScoreSessionMode> scoreSessionModeFromRaw(const QString &text)
{
    return valueFromRaw(modes, text);
}
std::optional<ScoreMatchState> scoreMatchStateFromRaw(const QString &text)
{
    return valueFromRaw(states, text);
}
std::optional<ScoreDisplayOrientation> scoreDisplayOrientationFromRaw(const QString &text)
{
    return valueFromRaw(orientations, text);
}
std::optional<ScorePointAlertKind> scorePointAlertKindFromRaw(const QString &text)
{
    return valueFromRaw(alertKinds, text);
}
