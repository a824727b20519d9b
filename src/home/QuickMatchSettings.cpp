/*
 * Reads and writes three choices straight through to the settings store and keeps no copy of them.
 * The instance versions of isDefaultConfiguration() and summary() fetch the stored values and pass
 * them to the static ones, which hold the rules and work on values from elsewhere too.
 */
#include "home/QuickMatchSettings.h"

#include "app/UserDefaults.h"

const QString QuickMatchSettings::isDoublesKey = QStringLiteral("quickMatch.isDoubles");
const QString QuickMatchSettings::pointsToWinKey = QStringLiteral("quickMatch.pointsToWin");
const QString QuickMatchSettings::bestOfSetsKey = QStringLiteral("quickMatch.bestOfSets");

// Only a reference is kept, so the store must outlive this object.
QuickMatchSettings::QuickMatchSettings(UserDefaults &defaults)
    : m_defaults(defaults)
{ }

bool QuickMatchSettings::isDoubles() const
{
    return m_defaults.boolValue(isDoublesKey).value_or(defaultIsDoubles);
}

int64_t QuickMatchSettings::pointsToWin() const
{
    return m_defaults.integerValue(pointsToWinKey).value_or(defaultPointsToWin);
}

int64_t QuickMatchSettings::bestOfSets() const
{
    return m_defaults.integerValue(bestOfSetsKey).value_or(defaultBestOfSets);
}

void QuickMatchSettings::setIsDoubles(bool value)
{
    m_defaults.setValue(isDoublesKey, value);
}

void QuickMatchSettings::setPointsToWin(int64_t value)
{
    // int64_t is long on some platforms and long long on others; the cast settles on Qt's own
    // 64-bit type.
    m_defaults.setValue(pointsToWinKey, static_cast<qint64>(value));
}

void QuickMatchSettings::setBestOfSets(int64_t value)
{
    m_defaults.setValue(bestOfSetsKey, static_cast<qint64>(value));
}

void QuickMatchSettings::restoreDefaults()
{
    setIsDoubles(defaultIsDoubles);
    setPointsToWin(defaultPointsToWin);
    setBestOfSets(defaultBestOfSets);
}

bool QuickMatchSettings::isDefaultConfiguration() const
{
    return isDefaultConfiguration(isDoubles(), pointsToWin(), bestOfSets());
}

QString QuickMatchSettings::summary() const
{
    return summary(isDoubles(), pointsToWin(), bestOfSets());
}

bool QuickMatchSettings::isDefaultConfiguration(bool isDoubles, int64_t pointsToWin,
                                                int64_t bestOfSets)
{
    // All three must match: doubles with 11 points and best of 5 is already a custom format.
    return isDoubles == defaultIsDoubles && pointsToWin == defaultPointsToWin
        && bestOfSets == defaultBestOfSets;
}

QString QuickMatchSettings::summary(bool isDoubles, int64_t pointsToWin, int64_t bestOfSets)
{
    // Each arg() fills the lowest marker left, so points must come before sets.
    if (isDoubles)
        return tr("Dobles · %1 puntos · al mejor de %2").arg(pointsToWin).arg(bestOfSets);
    return tr("Individual · %1 puntos · al mejor de %2").arg(pointsToWin).arg(bestOfSets);
}
