#pragma once

#include "players/PlayerProfile.h"

#include <QString>

#include <optional>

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

    // Whether any condition narrows the list; an empty but present club condition does.
    bool isActive() const;
};
