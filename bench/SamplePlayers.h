/*
 * Builds a repeatable list of player profiles from the row number alone, so every run with the
 * same count measures the same data.
 */
#pragma once

// The large player list the benchmarks share: names with accents, particles and numbers, most
// players in a club, every gender, category and status.

#include "players/PlayerProfile.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace bench {

inline constexpr qsizetype playerCount = 10'000;

inline QList<PlayerProfile> samplePlayers(qsizetype count)
{
    using namespace Qt::StringLiterals;
    const QStringList given {u"Ana"_s,      u"José María"_s, u"Íñigo"_s, u"Lucía"_s,
                             u"François"_s, u"Zoë"_s,        u"Pablo"_s};
    const QStringList surnames {u"García"_s, u"Núñez"_s,  u"de la Torre"_s, u"Peña-Sáez"_s,
                                u"Ruiz"_s,   u"Ibáñez"_s, u"Müller"_s};
    QList<PlayerProfile> players;
    players.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        PlayerProfile p;
        // Given name and first surname both repeat every 7 rows, while the second surname moves on
        // once per 7. Row 8 gives "José María Núñez Núñez 8"; the number at the end keeps each
        // name unique.
        p.fullName = given[i % given.size()] + u' ' + surnames[i % surnames.size()] + u' '
            + surnames[(i / 7) % surnames.size()] + u' ' + QString::number(i);
        p.displayName = u"N. %1"_s.arg(i);
        p.license = QString::number(100000 + i);
        p.gender = allGenders[size_t(i) % allGenders.size()];
        p.category = allPlayerCategories[size_t(i) % allPlayerCategories.size()];
        p.status = allPlayerStatuses[size_t(i) % allPlayerStatuses.size()];
        // Every fifth player has an empty club; the others share 32 club names, since i % 40 skips
        // the multiples of 5 here.
        p.club = i % 5 ? u"Club Tenis de Mesa, Cádiz %1"_s.arg(i % 40) : QString();
        players.append(p);
    }
    return players;
}

} // namespace bench
