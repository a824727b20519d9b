/*
 * Counts the sets of a match and turns them into score text, with every score going through
 * scoreText() so that all share one form.
 */
#include "sheet/MatchRecord.h"

#include <algorithm>

QString scoreText(int64_t abc, int64_t xyz)
{
    return QString::number(abc) + QStringLiteral(" - ") + QString::number(xyz);
}

std::pair<int, int> MatchRecord::setsWon() const
{
    int abc = 0;
    int xyz = 0;
    // With 3 and 2 entries, only the first 2 sets are compared; the unpaired one is left out.
    const qsizetype played = std::min(abcSets.size(), xyzSets.size());
    for (qsizetype i = 0; i < played; ++i) {
        if (abcSets.at(i) > xyzSets.at(i))
            ++abc;
        else if (abcSets.at(i) < xyzSets.at(i))
            ++xyz;
    }
    return {abc, xyz};
}

QString MatchRecord::setsText() const
{
    if (abcSets.isEmpty())
        return {};
    const auto [abc, xyz] = setsWon();
    return scoreText(abc, xyz);
}

QString MatchRecord::setText(qsizetype index) const
{
    if (index < 0 || index >= abcSets.size() || index >= xyzSets.size())
        return {};
    return scoreText(abcSets.at(index), xyzSets.at(index));
}
