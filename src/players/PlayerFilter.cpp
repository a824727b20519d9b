#include "players/PlayerFilter.h"

#include "players/PlayerText.h"

bool PlayerFilter::matches(const PlayerProfile &player) const
{
    if (gender && *gender != player.gender)
        return false;
    if (category && *category != player.category)
        return false;
    if (status && *status != player.status)
        return false;
    if (club && !PlayerText::canonicallyEqual(*club, player.club))
        return false;

    const QString wanted = PlayerText::trimmedBlanks(text);
    if (wanted.isEmpty())
        return true;
    const QString needle = PlayerText::folded(wanted);
    for (const QString *field :
         {&player.fullName, &player.displayName, &player.license, &player.club}) {
        if (PlayerText::folded(*field).contains(needle))
            return true;
    }
    return false;
}

bool PlayerFilter::isActive() const
{
    return !PlayerText::trimmedBlanks(text).isEmpty() || gender || category || status || club;
}
