#pragma once

#include <QString>

#include <optional>

// The interlude screen the overlay shows.
enum class IntermedioMode { Hidden, InicioPartido, Match, Encounter, Set, Timeout, Warmup };

QString rawValue(IntermedioMode mode);
std::optional<IntermedioMode> intermedioModeFromRaw(const QString &text);
