/*
 * Converts interlude screens to and from text through one shared table, so both directions agree.
 * A mode without a row would give a null string, and its text could not be read back.
 */
#include "engine/IntermedioMode.h"

#include "engine/RawValueTable.h"

namespace {

constexpr RawValueTable<IntermedioMode, 7> modes {{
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
    return rawValueIn(modes, mode);
}

std::optional<IntermedioMode> intermedioModeFromRaw(const QString &text)
{
    return valueFromRaw(modes, text);
}
