/*
 * Decides when the player form may save, which scoreboard name it offers and what record it hands
 * back. The functions work only on their arguments, and names are trimmed before they are tested
 * for being empty.
 */
#include "players/PlayerFormRules.h"

#include "players/PlayerText.h"

namespace PlayerFormRules {

bool canSave(const PlayerProfile &player)
{
    return !PlayerText::trimmedWhitespace(player.fullName).isEmpty()
        && !PlayerText::trimmedWhitespace(player.displayName).isEmpty();
}

QString suggestedDisplayName(const QString &fullName)
{
    const QString trimmed = PlayerText::trimmedWhitespace(fullName);
    // Skipping empty parts lets two blanks in a row count as one separator.
    const QStringList words = trimmed.split(u' ', Qt::SkipEmptyParts);
    if (words.size() < 2)
        return trimmed;
    const QString &first = words.first();
    // left() counts UTF-16 units, and some characters take more than one, so the length is asked
    // for instead of assumed.
    return first.left(PlayerText::characterLength(first, 0)) + QStringLiteral(". ") + words.at(1);
}

std::optional<QString> offeredSuggestion(const PlayerProfile &player)
{
    const QString suggestion = suggestedDisplayName(player.fullName);
    if (suggestion.isEmpty() || !PlayerText::trimmedWhitespace(player.displayName).isEmpty())
        return std::nullopt;
    return suggestion;
}

PlayerProfile trimmedForSave(const PlayerProfile &player)
{
    PlayerProfile trimmed = player;
    // Trims the copy in place through pointers to its fields; the caller's record is not touched.
    for (QString *text : {&trimmed.fullName, &trimmed.displayName, &trimmed.license, &trimmed.club})
        *text = PlayerText::trimmedWhitespace(*text);
    return trimmed;
}

QString statusChoiceText(PlayerStatus status)
{
    if (status == PlayerStatus::Otros)
        return shortLabel(status);
    return shortLabel(status) + QStringLiteral(" · ") + divisionName(status);
}

} // namespace PlayerFormRules
