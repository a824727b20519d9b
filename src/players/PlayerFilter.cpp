/*
 * Decides whether a player passes the filter. The exact conditions are compared first, and the
 * text search runs only for players that meet them. Key and searched fields both go through
 * PlayerText::folded(), so they meet in the same form.
 */
#include "players/PlayerFilter.h"

#include "players/PlayerText.h"

namespace {

bool searchFinds(const QString &key, const PlayerSearchText &texts)
{
    // A key with a NUL could match across a separator: fields "a" and "b" side by side join to a,
    // NUL, b, which no single field holds. Such a key is tried field by field instead.
    if (!key.contains(QChar(0)))
        return texts.joined.contains(key);
    for (const QString &field : texts.folded) {
        if (field.contains(key))
            return true;
    }
    return false;
}

} // namespace

PlayerSearchText PlayerSearchText::of(const PlayerProfile &player)
{
    PlayerSearchText texts {{PlayerText::folded(player.fullName),
                             PlayerText::folded(player.displayName),
                             PlayerText::folded(player.license), PlayerText::folded(player.club)},
                            {}};
    const QChar separator(0);
    texts.joined = texts.folded[0] + separator + texts.folded[1] + separator + texts.folded[2]
        + separator + texts.folded[3];
    return texts;
}

bool PlayerFilter::matchesConditions(const PlayerProfile &player) const
{
    if (gender && *gender != player.gender)
        return false;
    if (category && *category != player.category)
        return false;
    if (status && *status != player.status)
        return false;
    // Tests whether a club condition is present, not whether it has text: an empty one is still
    // compared with the player's club.
    return !club || PlayerText::canonicallyEqual(*club, player.club);
}

bool PlayerFilter::matches(const PlayerProfile &player) const
{
    if (!matchesConditions(player))
        return false;
    const QString key = searchKey();
    return key.isEmpty() || searchFinds(key, PlayerSearchText::of(player));
}

QString PlayerFilter::searchKey() const
{
    const QString wanted = PlayerText::trimmedBlanks(text);
    return wanted.isEmpty() ? QString() : PlayerText::folded(wanted);
}

bool PlayerFilter::matches(const PlayerProfile &player, const PlayerSearchText &texts,
                           const QString &key) const
{
    return matchesConditions(player) && (key.isEmpty() || searchFinds(key, texts));
}

bool PlayerFilter::isActive() const
{
    return !PlayerText::trimmedBlanks(text).isEmpty() || gender || category || status || club;
}
