/*
 * Counts players for the filter menus and composes their entries, labels and help from the values
 * passed in, keeping no state. Translations use the "PlayerFilterBar" context, the one the
 * widget's own tr() calls use.
 */
#include "players/PlayerFilterBarRules.h"

#include <QCoreApplication>

namespace PlayerFilterBarRules {

MenuCounts MenuCounts::of(const QList<PlayerProfile> &players)
{
    MenuCounts counts;
    for (const PlayerProfile &player : players) {
        // The enum value is the index, so the values must start at 0 and stay below the array
        // size. A player adds one to each of the two arrays.
        ++counts.categories[size_t(player.category)];
        ++counts.statuses[size_t(player.status)];
    }
    return counts;
}

QString categoryEntryText(PlayerCategory category, qsizetype count)
{
    // The same form in every language the program speaks.
    return title(category) + QStringLiteral("  (") + QString::number(count) + u')';
}

QString statusEntryText(PlayerStatus status, qsizetype count)
{
    return shortLabel(status) + QStringLiteral(" · ") + divisionName(status) + QStringLiteral("  (")
        + QString::number(count) + u')';
}

QString categoryLabel(const PlayerFilter &filter)
{
    return filter.category ? title(*filter.category)
                           : QCoreApplication::translate("PlayerFilterBar", "Categoría");
}

QString statusLabel(const PlayerFilter &filter)
{
    return filter.status ? shortLabel(*filter.status)
                         : QCoreApplication::translate("PlayerFilterBar", "Estatus");
}

QString clubLabel(const PlayerFilter &filter)
{
    // A club condition that is present but empty gives an empty label, not the menu's name.
    return filter.club ? *filter.club : QCoreApplication::translate("PlayerFilterBar", "Club");
}

QString clubMenuHelp(bool hasClubs)
{
    return hasClubs
        ? QCoreApplication::translate("PlayerFilterBar", "Filtrar por club")
        : QCoreApplication::translate("PlayerFilterBar",
                                      "Añade el club a los jugadores para poder filtrar por club");
}

bool showsClearSearch(const PlayerFilter &filter)
{
    // isActive() trims the text first, so a lone blank shows this button without making the filter
    // active.
    return !filter.text.isEmpty();
}

} // namespace PlayerFilterBarRules
