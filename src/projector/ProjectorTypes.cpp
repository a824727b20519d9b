/*
 * Translates the projector's enums and customisations to and from their stored form. One table per
 * enum pairs a value with its text and serves both directions, so what rawValue writes the
 * matching reader finds again. toJson and fromJson build on the background mode's pair and share
 * the same eight keys. The raw texts are stored data: after changing one, settings saved with the
 * old text are no longer recognised, whereas title is for display.
 */
#include "projector/ProjectorTypes.h"

#include "engine/RawValueTable.h"

#include <QCoreApplication>

using namespace strictjson;

namespace {

constexpr RawValueTable<ProjectorBackgroundMode, 3> backgroundModes {{
    {ProjectorBackgroundMode::Original, "original"},
    {ProjectorBackgroundMode::Color, "color"},
    {ProjectorBackgroundMode::Image, "image"},
}};

constexpr RawValueTable<GeneralLayoutMode, 5> generalLayoutModes {{
    {GeneralLayoutMode::Led, "led"},
    {GeneralLayoutMode::Stadium, "stadium"},
    {GeneralLayoutMode::Arena, "arena"},
    {GeneralLayoutMode::Broadcast, "broadcast"},
    {GeneralLayoutMode::Retro, "retro"},
}};

} // namespace

QString rawValue(ProjectorBackgroundMode mode)
{
    return rawValueIn(backgroundModes, mode);
}

std::optional<ProjectorBackgroundMode> projectorBackgroundModeFromRaw(const QString &text)
{
    return valueFromRaw(backgroundModes, text);
}

QString rawValue(GeneralLayoutMode mode)
{
    return rawValueIn(generalLayoutModes, mode);
}

std::optional<GeneralLayoutMode> generalLayoutModeFromRaw(const QString &text)
{
    return valueFromRaw(generalLayoutModes, text);
}

QString title(GeneralLayoutMode mode)
{
    switch (mode) {
    case GeneralLayoutMode::Led:
        return QStringLiteral("LED");
    case GeneralLayoutMode::Stadium:
        return QCoreApplication::translate("GeneralLayoutMode", "Estadio");
    case GeneralLayoutMode::Arena:
        return QCoreApplication::translate("GeneralLayoutMode", "Pabellón");
    case GeneralLayoutMode::Broadcast:
        return QCoreApplication::translate("GeneralLayoutMode", "Videomarcador");
    case GeneralLayoutMode::Retro:
        break;
    }
    // Retro breaks out of the switch to here, so a value outside the enumerators also gets this
    // name and the function has a result on every path.
    return QStringLiteral("Retro");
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
    // fail throws, which is what makes the dereference below valid. The colour texts are taken
    // over without a check of their hex form here.
    if (!mode)
        fail("unknown background mode");
    // Filled in the order the members are declared; seven of them are QString, so a swapped pair
    // would still compile.
    return {*mode,
            readText(json, "backgroundHex"),
            readText(json, "nameHex"),
            readText(json, "pointsHex"),
            readText(json, "setsHex"),
            readText(json, "matchHex"),
            readText(json, "accentHex"),
            readText(json, "accent2Hex")};
}
