#pragma once

#include "players/PlayerProfile.h"

#include <QString>

#include <array>
#include <optional>

// The texts a search looks in (full name, scoreboard name, licence, club), folded once. Lists
// that are filtered at every keystroke keep one per player and fold again only when the player
// changes.
struct PlayerSearchText
{
    std::array<QString, 4> folded;
    // The four joined by NUL characters: one search covers them all for any text without NUL.
    QString joined;

    static PlayerSearchText of(const PlayerProfile &player);
};

// What the player lists are narrowed to: a search text and four optional exact conditions. A
// plain value, never stored.
struct PlayerFilter
{
    QString text;
    std::optional<Gender> gender;
    std::optional<PlayerCategory> category;
    std::optional<PlayerStatus> status;
    std::optional<QString> club;

    bool operator==(const PlayerFilter &) const = default;

    // The search text is trimmed of spaces and tabs (not line breaks) and found anywhere in the
    // full name, scoreboard name, licence or club, ignoring case and accents in every language.
    // The club condition is exact: case and spaces count.
    bool matches(const PlayerProfile &player) const;

    // The search text as matching reads it (trimmed and folded); empty when it narrows nothing.
    QString searchKey() const;
    // matches(), for a player whose texts were folded beforehand, with `key` from searchKey().
    bool matches(const PlayerProfile &player, const PlayerSearchText &texts,
                 const QString &key) const;

    // Whether any condition narrows the list; an empty but present club condition does.
    bool isActive() const;

private:
    bool matchesConditions(const PlayerProfile &player) const;
};
