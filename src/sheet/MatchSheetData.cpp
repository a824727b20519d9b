/*
 * Derives what the sheet prints from the encounter's data: running score, final count, winner and
 * player names. Nothing is cached, so each call reads the fields as they stand.
 */
#include "sheet/MatchSheetData.h"

#include "sheet/SheetText.h"

QString MatchSheetData::runningResult(qsizetype row) const
{
    // The range is tested before at(), which must not be given an index outside the list.
    if (row < 0 || row >= records.size() || !records.at(row).winner)
        return {};
    int abc = 0;
    int xyz = 0;
    // Winners abc, xyz, abc give "2 - 1" at row 2. Only records are counted here, so the last row
    // can differ from matchesWon() when countedMatches is set.
    for (qsizetype i = 0; i <= row; ++i) {
        const std::optional<QString> &winner = records.at(i).winner;
        if (winner == MatchRecord::abcWinner)
            ++abc;
        else if (winner == MatchRecord::xyzWinner)
            ++xyz;
    }
    return scoreText(abc, xyz);
}

std::pair<int, int> MatchSheetData::matchesWon() const
{
    if (countedMatches)
        return *countedMatches;
    int abc = 0;
    int xyz = 0;
    for (const MatchRecord &record : records) {
        if (record.winner == MatchRecord::abcWinner)
            ++abc;
        else if (record.winner == MatchRecord::xyzWinner)
            ++xyz;
    }
    return {abc, xyz};
}

std::optional<bool> MatchSheetData::winnerIsABC() const
{
    // A draw is tested first and so overrides any held winner.
    if (endedInDraw)
        return std::nullopt;
    switch (heldWinner) {
    case HeldWinner::None:
        return std::nullopt;
    case HeldWinner::Abc:
        return true;
    case HeldWinner::Xyz:
        return false;
    case HeldWinner::ByCount:
        break;
    }
    const auto [abc, xyz] = matchesWon();
    if (abc == xyz)
        return std::nullopt;
    return abc > xyz;
}

std::pair<QString, QString> MatchSheetData::printedPlayer(const QString &name) const
{
    const QString trimmed = sheettext::trimmedBlanks(name);
    if (trimmed.isEmpty())
        return {};
    const QString folded = sheettext::foldedForMatching(trimmed);
    for (const PlayerProfile &profile : directory) {
        // The first profile that matches by either name wins, so the directory's order decides
        // between namesakes.
        if (sheettext::foldedForMatching(profile.displayName) == folded
            || sheettext::foldedForMatching(profile.fullName) == folded) {
            return {profile.fullName.toUpper(), profile.license};
        }
    }
    return {trimmed.toUpper(), QString()};
}

QString MatchSheetData::playerName(const QString &letter, const QStringList &players)
{
    // An unknown letter, such as the doubles one, keeps -1 and gives an empty name, as does a
    // lineup that is too short.
    qsizetype index = -1;
    if (letter == QLatin1String("A") || letter == QLatin1String("X"))
        index = 0;
    else if (letter == QLatin1String("B") || letter == QLatin1String("Y"))
        index = 1;
    else if (letter == QLatin1String("C") || letter == QLatin1String("Z"))
        index = 2;
    if (index < 0 || index >= players.size())
        return {};
    return players.at(index);
}
