#include "players/PlayerFilterBarRules.h"

#include <QCoreApplication>

namespace PlayerFilterBarRules {

namespace {

QString translate(const char *text)
{
    return QCoreApplication::translate("PlayerFilterBar", text);
}

} // namespace

MenuCounts MenuCounts::of(const QList<PlayerProfile> &players)
{
    MenuCounts counts;
    for (const PlayerProfile &player : players) {
        ++counts.categories[size_t(player.category)];
        ++counts.statuses[size_t(player.status)];
    }
    return counts;
}

QString categoryEntryText(PlayerCategory category, qsizetype count)
{
    return translate("%1  (%2)").arg(title(category)).arg(count);
}

QString statusEntryText(PlayerStatus status, qsizetype count)
{
    return shortLabel(status) + QStringLiteral(" · ") + divisionName(status) + QStringLiteral("  (")
        + QString::number(count) + u')';
}

QString categoryLabel(const PlayerFilter &filter)
{
    return filter.category ? title(*filter.category) : translate("Categoría");
}

QString statusLabel(const PlayerFilter &filter)
{
    return filter.status ? shortLabel(*filter.status) : translate("Estatus");
}

QString clubLabel(const PlayerFilter &filter)
{
    return filter.club ? *filter.club : translate("Club");
}

QString clubMenuHelp(bool hasClubs)
{
    return hasClubs ? translate("Filtrar por club")
                    : translate("Añade el club a los jugadores para poder filtrar por club");
}

bool showsClearSearch(const PlayerFilter &filter)
{
    return !filter.text.isEmpty();
}

} // namespace PlayerFilterBarRules
