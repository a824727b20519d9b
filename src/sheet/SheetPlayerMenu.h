#pragma once

#include "players/PlayerProfile.h"

#include <QList>
#include <QString>

// What the header form's player menu offers: one group per club, in a fixed order that does not
// depend on the user's language, so the same database always gives the same menu.
struct SheetPlayerMenuClub
{
    // The club as the first of its players stores it; empty for players without a club.
    QString club;
    // Ordered by full name; equal names keep the database's order.
    QList<PlayerProfile> players;
};

// Clubs that are the same text (canonically equivalent forms included) form one group. Clubs and
// names are ordered by code point of their canonical form: case-sensitive, the empty club first,
// accented letters after the plain alphabet.
QList<SheetPlayerMenuClub> sheetPlayerMenuClubs(const QList<PlayerProfile> &players);

// "Full Name (licence)", or the full name alone when there is no licence.
QString sheetPlayerMenuTitle(const PlayerProfile &player);
