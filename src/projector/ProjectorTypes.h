#pragma once

#include "engine/StrictJson.h"

#include <QString>

#include <array>
#include <optional>

// The value types of the projector designs that the shared model stores for the projector.

// What a match design draws behind the score.
enum class ProjectorBackgroundMode { Original, Color, Image };

// The team-encounter scoreboard designs.
enum class GeneralLayoutMode { Led, Stadium, Arena, Broadcast, Retro };

inline constexpr std::array<GeneralLayoutMode, 5> allGeneralLayoutModes {
    GeneralLayoutMode::Led, GeneralLayoutMode::Stadium, GeneralLayoutMode::Arena,
    GeneralLayoutMode::Broadcast, GeneralLayoutMode::Retro};

QString rawValue(ProjectorBackgroundMode mode);
std::optional<ProjectorBackgroundMode> projectorBackgroundModeFromRaw(const QString &text);

QString rawValue(GeneralLayoutMode mode);
std::optional<GeneralLayoutMode> generalLayoutModeFromRaw(const QString &text);
// The name a design picker shows: "LED" and "Retro" in every language, the others translated.
QString title(GeneralLayoutMode mode);

// One match design's overrides: its background and seven colours ("#" and six hex digits).
struct TVThemeCustomization
{
    ProjectorBackgroundMode backgroundMode = ProjectorBackgroundMode::Original;
    QString backgroundHex;
    QString nameHex;
    QString pointsHex;
    QString setsHex;
    QString matchHex;
    QString accentHex;
    QString accent2Hex;

    bool operator==(const TVThemeCustomization &) const = default;

    strictjson::Json toJson() const;
    // All eight members are required; throws strictjson::JsonReadError otherwise.
    static TVThemeCustomization fromJson(const strictjson::Json &json);
};
