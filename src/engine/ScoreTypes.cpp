#include "engine/ScoreTypes.h"

namespace {

template<typename Enum, size_t N>
std::optional<Enum> fromTable(const std::array<std::pair<Enum, const char *>, N> &table,
                              const QString &text)
{
    for (const auto &[value, raw] : table) {
        if (text == QLatin1String(raw))
            return value;
    }
    return std::nullopt;
}

template<typename Enum, size_t N>
QString toText(const std::array<std::pair<Enum, const char *>, N> &table, Enum value)
{
    for (const auto &[candidate, raw] : table) {
        if (candidate == value)
            return QString::fromLatin1(raw);
    }
    return {};
}

constexpr std::array<std::pair<ScoreSide, const char *>, 2> sides {{
    {ScoreSide::Left, "left"},
    {ScoreSide::Right, "right"},
}};
constexpr std::array<std::pair<ScoreSessionMode, const char *>, 2> modes {{
    {ScoreSessionMode::Simple, "simple"},
    {ScoreSessionMode::Team, "team"},
}};
constexpr std::array<std::pair<ScoreMatchState, const char *>, 4> states {{
    {ScoreMatchState::NotStarted, "notStarted"},
    {ScoreMatchState::InProgress, "inProgress"},
    {ScoreMatchState::BetweenSets, "betweenSets"},
    {ScoreMatchState::Finished, "finished"},
}};
constexpr std::array<std::pair<ScoreDisplayOrientation, const char *>, 2> orientations {{
    {ScoreDisplayOrientation::Normal, "normal"},
    {ScoreDisplayOrientation::Swapped, "swapped"},
}};
constexpr std::array<std::pair<ScorePointAlertKind, const char *>, 3> alertKinds {{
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
    return toText(sides, side);
}
QString rawValue(ScoreSessionMode mode)
{
    return toText(modes, mode);
}
QString rawValue(ScoreMatchState state)
{
    return toText(states, state);
}
QString rawValue(ScoreDisplayOrientation orientation)
{
    return toText(orientations, orientation);
}
QString rawValue(ScorePointAlertKind kind)
{
    return toText(alertKinds, kind);
}

std::optional<ScoreSide> scoreSideFromRaw(const QString &text)
{
    return fromTable(sides, text);
}
std::optional<ScoreSessionMode> scoreSessionModeFromRaw(const QString &text)
{
    return fromTable(modes, text);
}
std::optional<ScoreMatchState> scoreMatchStateFromRaw(const QString &text)
{
    return fromTable(states, text);
}
std::optional<ScoreDisplayOrientation> scoreDisplayOrientationFromRaw(const QString &text)
{
    return fromTable(orientations, text);
}
std::optional<ScorePointAlertKind> scorePointAlertKindFromRaw(const QString &text)
{
    return fromTable(alertKinds, text);
}
