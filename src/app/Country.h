#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>

// A country of the flag pickers: its two-letter region code and its Spanish (Spain) name.
struct Country
{
    QString code;
    QString name;

    bool operator==(const Country &) const = default;

    // Every two-letter ISO region with a Spanish name, ordered by that name as Spanish sorts it.
    // Built on first use and kept for the life of the process. The names are always the Spanish
    // ones, whatever language the program shows.
    static const QList<Country> &all();
};

size_t qHash(const Country &country, size_t seed = 0) noexcept;

// The flag of a region code: its letters A–Z (after upper-casing, everything else dropped) as
// regional indicator symbols. The length is not checked.
QString countryFlag(const QString &code);
