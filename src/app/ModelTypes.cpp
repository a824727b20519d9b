/*
 * Ties the model's enumerations to the texts that settings and JSON documents carry. One table for
 * each enumeration serves both directions, so writing and reading a value can't drift apart.
 * Titles for display are separate and translated.
 */
#include "app/ModelTypes.h"

#include "engine/RawValueTable.h"

#include <QCoreApplication>


namespace {

// The number in the type counts the rows, so a new mode changes both, along with allMediaModes and
// title().
constexpr RawValueTable<MediaMode, 3> mediaModes {{
    {MediaMode::Imagen, "imagen"},
    {MediaMode::Pase, "pase"},
    {MediaMode::Video, "video"},
}};

constexpr RawValueTable<TVLayoutMode, 4> tvLayoutModes {{
    {TVLayoutMode::Preset1, "preset1"},
    {TVLayoutMode::Preset2, "preset2"},
    {TVLayoutMode::Preset3, "preset3"},
    {TVLayoutMode::Preset4, "preset4"},
}};

constexpr RawValueTable<LettersSet, 2> lettersSets {{
    {LettersSet::Abc, "ABC"},
    {LettersSet::Xyz, "XYZ"},
}};

// These texts are stored as well as shown, so they stay outside translation; rewording one changes
// what saved data is matched against.
constexpr RawValueTable<MatchFormat, 4> matchFormats {{
    {MatchFormat::BestOf1, "Al mejor de 1"},
    {MatchFormat::BestOf3, "Al mejor de 3"},
    {MatchFormat::BestOf5, "Al mejor de 5"},
    {MatchFormat::BestOf7, "Al mejor de 7"},
}};

} // namespace

QString rawValue(MediaMode mode)
{
    return rawValueIn(mediaModes, mode);
}

QString rawValue(TVLayoutMode mode)
{
    return rawValueIn(tvLayoutModes, mode);
}

QString rawValue(LettersSet set)
{
    return rawValueIn(lettersSets, set);
}

QString rawValue(MatchFormat format)
{
    return rawValueIn(matchFormats, format);
}

std::optional<MediaMode> mediaModeFromRaw(const QString &text)
{
    return valueFromRaw(mediaModes, text);
}

std::optional<TVLayoutMode> tvLayoutModeFromRaw(const QString &text)
{
    return valueFromRaw(tvLayoutModes, text);
}

std::optional<LettersSet> lettersSetFromRaw(const QString &text)
{
    return valueFromRaw(lettersSets, text);
}

std::optional<MatchFormat> matchFormatFromRaw(const QString &text)
{
    return valueFromRaw(matchFormats, text);
}

// The texts here can change with the language, so they are no substitute for rawValue in stored
// data.
QString title(MediaMode mode)
{
    switch (mode) {
    case MediaMode::Imagen:
        return QCoreApplication::translate("MediaMode", "Imagen fija");
    case MediaMode::Pase:
        return QCoreApplication::translate("MediaMode", "Pase de diapositivas");
    case MediaMode::Video:
        return QCoreApplication::translate("MediaMode", "Vídeo");
    }
    // Reached just by a number cast to the enumeration that names no mode; the title is then
    // empty.
    return {};
}
