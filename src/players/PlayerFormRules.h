#pragma once

#include "players/PlayerProfile.h"

#include <QString>

#include <optional>

// The rules of the player form, without widgets. Trimming here removes white space and line
// breaks at both ends, nothing inside.
namespace PlayerFormRules {

// Both names hold more than white space.
bool canSave(const PlayerProfile &player);

// The initial of the first word, a full stop, a blank and the second word ("A. García" for
// "Ana García López"); the name itself for one word; empty for none. Only blanks (U+0020)
// separate words, and nothing changes case.
QString suggestedDisplayName(const QString &fullName);

// The suggestion the form offers: only while the scoreboard name is blank and there is one.
std::optional<QString> offeredSuggestion(const PlayerProfile &player);

// The record as the form hands it back: names, licence and club trimmed.
PlayerProfile trimmedForSave(const PlayerProfile &player);

// The status choices of the form: "SUM · Superdivisión masculina", and "OTROS" alone.
QString statusChoiceText(PlayerStatus status);

} // namespace PlayerFormRules
