#pragma once

#include <QCoreApplication>
#include <QString>

#include <cstdint>

class UserDefaults;

// The quick-match format the set-up sheet offers, remembered between runs under
// "quickMatch.isDoubles", "quickMatch.pointsToWin" and "quickMatch.bestOfSets". Each choice is
// written the moment it is made and read afresh on every call, so the sheet always shows what
// is stored. A missing key, or a value of another kind, reads as the default (singles, 11 points,
// best of 5); a stored number outside the offered ones is read and handed on as it is.
class QuickMatchSettings final
{
    Q_DECLARE_TR_FUNCTIONS(QuickMatchSettings)

public:
    static constexpr bool defaultIsDoubles = false;
    static constexpr int64_t defaultPointsToWin = 11;
    static constexpr int64_t defaultBestOfSets = 5;

    static const QString isDoublesKey;
    static const QString pointsToWinKey;
    static const QString bestOfSetsKey;

    explicit QuickMatchSettings(UserDefaults &defaults);

    bool isDoubles() const;
    int64_t pointsToWin() const;
    int64_t bestOfSets() const;
    void setIsDoubles(bool value);
    void setPointsToWin(int64_t value);
    void setBestOfSets(int64_t value);
    // Singles, 11 points, best of 5: "Lo de siempre".
    void restoreDefaults();

    bool isDefaultConfiguration() const;
    // The line under the sheet's title, for the stored choices.
    QString summary() const;

    static bool isDefaultConfiguration(bool isDoubles, int64_t pointsToWin, int64_t bestOfSets);
    // "Individual · 11 puntos · al mejor de 5", "Dobles · 21 puntos · al mejor de 1"…
    static QString summary(bool isDoubles, int64_t pointsToWin, int64_t bestOfSets);

private:
    UserDefaults &m_defaults;
};
