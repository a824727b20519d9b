#pragma once

#include "players/PlayerFilter.h"
#include "players/PlayerProfile.h"

#include <QList>
#include <QString>

#include <array>

// The rules of the filter strip above the player lists, without widgets.
namespace PlayerFilterBarRules {

// How many of the players are in each category and status, whatever the filter: choosing a
// gender or typing a search never changes these counts.
struct MenuCounts
{
    std::array<qsizetype, allPlayerCategories.size()> categories {};
    std::array<qsizetype, allPlayerStatuses.size()> statuses {};

    static MenuCounts of(const QList<PlayerProfile> &players);
    qsizetype count(PlayerCategory category) const { return categories[size_t(category)]; }
    qsizetype count(PlayerStatus status) const { return statuses[size_t(status)]; }
};

// "Infantil  (4)".
QString categoryEntryText(PlayerCategory category, qsizetype count);
// "SUM · Superdivisión masculina  (2)".
QString statusEntryText(PlayerStatus status, qsizetype count);

// What each menu's label reads: the choice, or the menu's name while nothing is chosen.
QString categoryLabel(const PlayerFilter &filter);
QString statusLabel(const PlayerFilter &filter);
QString clubLabel(const PlayerFilter &filter);

QString clubMenuHelp(bool hasClubs);

// The clear button of the search field shows for any typed text, blanks included.
bool showsClearSearch(const PlayerFilter &filter);

} // namespace PlayerFilterBarRules
