#include "projector/ProjectorTypes.h"

#include <utility>

using namespace strictjson;

namespace {

constexpr std::array<std::pair<ProjectorBackgroundMode, const char *>, 3> backgroundModes {{
    {ProjectorBackgroundMode::Original, "original"},
    {ProjectorBackgroundMode::Color, "color"},
    {ProjectorBackgroundMode::Image, "image"},
}};

constexpr std::array<std::pair<GeneralLayoutMode, const char *>, 5> generalLayoutModes {{
    {GeneralLayoutMode::Led, "led"},
    {GeneralLayoutMode::Stadium, "stadium"},
    {GeneralLayoutMode::Arena, "arena"},
    {GeneralLayoutMode::Broadcast, "broadcast"},
    {GeneralLayoutMode::Retro, "retro"},
}};

template<typename Enum, std::size_t Count>
QString rawOf(const std::array<std::pair<Enum, const char *>, Count> &table, Enum value)
{
    for (const auto &[candidate, raw] : table) {
        if (candidate == value)
            return QString::fromLatin1(raw);
    }
    return {};
}

template<typename Enum, std::size_t Count>
std::optional<Enum> fromRaw(const std::array<std::pair<Enum, const char *>, Count> &table,
                            const QString &text)
{
    for (const auto &[candidate, raw] : table) {
        if (text == QLatin1String(raw))
            return candidate;
    }
    return std::nullopt;
}

} // namespace

QString rawValue(ProjectorBackgroundMode mode)
{
    return rawOf(backgroundModes, mode);
}

std::optional<ProjectorBackgroundMode> projectorBackgroundModeFromRaw(const QString &text)
{
    return fromRaw(backgroundModes, text);
}

QString rawValue(GeneralLayoutMode mode)
{
    return rawOf(generalLayoutModes, mode);
}

std::optional<GeneralLayoutMode> generalLayoutModeFromRaw(const QString &text)
{
    return fromRaw(generalLayoutModes, text);
}

Json TVThemeCustomization::toJson() const
{
    Json json = Json::object();
    json["backgroundMode"] = fromText(rawValue(backgroundMode));
    json["backgroundHex"] = fromText(backgroundHex);
    json["nameHex"] = fromText(nameHex);
    json["pointsHex"] = fromText(pointsHex);
    json["setsHex"] = fromText(setsHex);
    json["matchHex"] = fromText(matchHex);
    json["accentHex"] = fromText(accentHex);
    json["accent2Hex"] = fromText(accent2Hex);
    return json;
}

TVThemeCustomization TVThemeCustomization::fromJson(const Json &json)
{
    const auto mode = projectorBackgroundModeFromRaw(readText(json, "backgroundMode"));
    if (!mode)
        fail("unknown background mode");
    return {*mode,
            readText(json, "backgroundHex"),
            readText(json, "nameHex"),
            readText(json, "pointsHex"),
            readText(json, "setsHex"),
            readText(json, "matchHex"),
            readText(json, "accentHex"),
            readText(json, "accent2Hex")};
}
