#include "app/ModelTypes.h"

#include <QCoreApplication>

#include <utility>

namespace {

constexpr std::array<std::pair<MediaMode, const char *>, 3> mediaModes {{
    {MediaMode::Imagen, "imagen"},
    {MediaMode::Pase, "pase"},
    {MediaMode::Video, "video"},
}};

constexpr std::array<std::pair<TVLayoutMode, const char *>, 4> tvLayoutModes {{
    {TVLayoutMode::Preset1, "preset1"},
    {TVLayoutMode::Preset2, "preset2"},
    {TVLayoutMode::Preset3, "preset3"},
    {TVLayoutMode::Preset4, "preset4"},
}};

constexpr std::array<std::pair<LettersSet, const char *>, 2> lettersSets {{
    {LettersSet::Abc, "ABC"},
    {LettersSet::Xyz, "XYZ"},
}};

constexpr std::array<std::pair<MatchFormat, const char *>, 4> matchFormats {{
    {MatchFormat::BestOf1, "Al mejor de 1"},
    {MatchFormat::BestOf3, "Al mejor de 3"},
    {MatchFormat::BestOf5, "Al mejor de 5"},
    {MatchFormat::BestOf7, "Al mejor de 7"},
}};

template<typename Enum, std::size_t Count>
QString rawOf(const std::array<std::pair<Enum, const char *>, Count> &table, Enum value)
{
    for (const auto &[candidate, raw] : table) {
        if (candidate == value)
            return QString::fromUtf8(raw);
    }
    return {};
}

template<typename Enum, std::size_t Count>
std::optional<Enum> fromRaw(const std::array<std::pair<Enum, const char *>, Count> &table,
                            const QString &text)
{
    for (const auto &[candidate, raw] : table) {
        if (text == QString::fromUtf8(raw))
            return candidate;
    }
    return std::nullopt;
}

} // namespace

QString rawValue(MediaMode mode)
{
    return rawOf(mediaModes, mode);
}

QString rawValue(TVLayoutMode mode)
{
    return rawOf(tvLayoutModes, mode);
}

QString rawValue(LettersSet set)
{
    return rawOf(lettersSets, set);
}

QString rawValue(MatchFormat format)
{
    return rawOf(matchFormats, format);
}

std::optional<MediaMode> mediaModeFromRaw(const QString &text)
{
    return fromRaw(mediaModes, text);
}

std::optional<TVLayoutMode> tvLayoutModeFromRaw(const QString &text)
{
    return fromRaw(tvLayoutModes, text);
}

std::optional<LettersSet> lettersSetFromRaw(const QString &text)
{
    return fromRaw(lettersSets, text);
}

std::optional<MatchFormat> matchFormatFromRaw(const QString &text)
{
    return fromRaw(matchFormats, text);
}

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
    return {};
}
