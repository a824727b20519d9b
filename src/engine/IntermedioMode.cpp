#include "engine/IntermedioMode.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<IntermedioMode, const char *>, 7> modes {{
    {IntermedioMode::Hidden, "hidden"},
    {IntermedioMode::InicioPartido, "inicioPartido"},
    {IntermedioMode::Match, "match"},
    {IntermedioMode::Encounter, "encounter"},
    {IntermedioMode::Set, "set"},
    {IntermedioMode::Timeout, "timeout"},
    {IntermedioMode::Warmup, "warmup"},
}};

} // namespace

QString rawValue(IntermedioMode mode)
{
    for (const auto &[value, raw] : modes) {
        if (value == mode)
            return QString::fromLatin1(raw);
    }
    return {};
}

std::optional<IntermedioMode> intermedioModeFromRaw(const QString &text)
{
    for (const auto &[value, raw] : modes) {
        if (text == QLatin1String(raw))
            return value;
    }
    return std::nullopt;
}
