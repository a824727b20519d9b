/*
 * Groups players by club, sorts the groups and then the players in each, and builds the menu
 * titles. Grouping and both sorts compare PlayerText::canonical() forms, while the text handed
 * back stays as stored.
 */
#include "sheet/SheetPlayerMenu.h"

#include "players/PlayerText.h"

#include <algorithm>
#include <utility>

namespace {

// Code point order; UTF-16 order differs from it only around the surrogates.
bool codePointLess(const QString &a, const QString &b)
{
    // For example, U+FF5E comes before U+1F600 here, but in UTF-16 the second starts with 0xD83D
    // and would come first.
    const QList<uint> left = a.toUcs4();
    const QList<uint> right = b.toUcs4();
    return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end());
}

} // namespace

QList<SheetPlayerMenuClub> sheetPlayerMenuClubs(const QList<PlayerProfile> &players)
{
    // Each club under its canonical form, which both groups and orders.
    QList<std::pair<QString, SheetPlayerMenuClub>> clubs;
    for (const PlayerProfile &player : players) {
        const QString key = PlayerText::canonical(player.club);
        // A linear search for each player, which also makes every key unique, so the club sort
        // below has no ties to settle.
        const auto found = std::find_if(clubs.begin(), clubs.end(),
                                        [&key](const auto &club) { return club.first == key; });
        if (found == clubs.end())
            clubs.append({key, {player.club, {player}}});
        else
            found->second.players.append(player);
    }
    std::sort(clubs.begin(), clubs.end(),
              [](const auto &a, const auto &b) { return codePointLess(a.first, b.first); });
    QList<SheetPlayerMenuClub> sorted;
    sorted.reserve(clubs.size());
    for (auto &[key, club] : clubs) {
        // Stable, because players with equal names must keep the order they had in the input.
        std::stable_sort(club.players.begin(), club.players.end(),
                         [](const PlayerProfile &a, const PlayerProfile &b) {
                             return codePointLess(PlayerText::canonical(a.fullName),
                                                  PlayerText::canonical(b.fullName));
                         });
        sorted.append(std::move(club));
    }
    return sorted;
}

QString sheetPlayerMenuTitle(const PlayerProfile &player)
{
    if (player.license.isEmpty())
        return player.fullName;
    return player.fullName + QStringLiteral(" (") + player.license + QLatin1Char(')');
}
