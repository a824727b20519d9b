#pragma once

#include "engine/ScoreTypes.h"

#include <QString>

#include <array>
#include <optional>

// The enumerations declared with the shared scoreboard model. Settings and JSON documents carry
// their raw values.

// What the projector's media screen shows.
enum class MediaMode { Imagen, Pase, Video };

// The projector's match scoreboard designs; the raw value is also the design key.
enum class TVLayoutMode { Preset1, Preset2, Preset3, Preset4 };

// The lineup letters of the left team; the right team plays with the other set.
enum class LettersSet { Abc, Xyz };

// The quick match's best-of format; the raw values are also its display texts.
enum class MatchFormat { BestOf1, BestOf3, BestOf5, BestOf7 };

inline constexpr std::array<MediaMode, 3> allMediaModes {MediaMode::Imagen, MediaMode::Pase,
                                                         MediaMode::Video};
inline constexpr std::array<TVLayoutMode, 4> allTVLayoutModes {
    TVLayoutMode::Preset1, TVLayoutMode::Preset2, TVLayoutMode::Preset3, TVLayoutMode::Preset4};
inline constexpr std::array<LettersSet, 2> allLettersSets {LettersSet::Abc, LettersSet::Xyz};
inline constexpr std::array<MatchFormat, 4> allMatchFormats {
    MatchFormat::BestOf1, MatchFormat::BestOf3, MatchFormat::BestOf5, MatchFormat::BestOf7};

QString rawValue(MediaMode mode);
QString rawValue(TVLayoutMode mode);
QString rawValue(LettersSet set);
QString rawValue(MatchFormat format);

std::optional<MediaMode> mediaModeFromRaw(const QString &text);
std::optional<TVLayoutMode> tvLayoutModeFromRaw(const QString &text);
std::optional<LettersSet> lettersSetFromRaw(const QString &text);
std::optional<MatchFormat> matchFormatFromRaw(const QString &text);

// The localised title of a media mode ("Imagen fija", "Pase de diapositivas", "Vídeo").
QString title(MediaMode mode);

// The model's format and the engine's format name the same four choices.
constexpr ScoreMatchFormat toScoreMatchFormat(MatchFormat format)
{
    return static_cast<ScoreMatchFormat>(static_cast<int>(format));
}

constexpr MatchFormat matchFormatFromScore(ScoreMatchFormat format)
{
    return static_cast<MatchFormat>(static_cast<int>(format));
}
