#pragma once

#include "players/PlayerProfile.h"
#include "sheet/MatchRecord.h"
#include "sheet/MatchSheetInfo.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// Everything one match sheet prints. Every producer of a sheet (preview, save, print, the
// automatic save) builds a fresh one, so the page always shows the state of that moment.
struct MatchSheetData
{
    QString abcTeamName;
    QString xyzTeamName;
    // Lineup names in letter order: A, B, C and X, Y, Z.
    QStringList abcPlayers;
    QStringList xyzPlayers;
    // The encounter's records in match order, the doubles decider last.
    QList<MatchRecord> records;
    // Printed when the header data holds no date.
    QDateTime date;
    MatchSheetInfo info;
    // The player database when the data was built: full names and licences for the sheet.
    QList<PlayerProfile> directory;
    // Whether ABC plays at home when the header data does not say.
    bool defaultLocalIsABC = true;
    // Matches won by ABC and by XYZ as the encounter counted them, when the producer knows the
    // count: the operator may have corrected it by hand (matches scored on paper, a result put
    // right), and the encounter was decided by it. Without it the records are counted.
    std::optional<std::pair<int, int>> countedMatches;
    // The encounter was closed as a draw: the sheet names no winner, whatever its count (a count
    // corrected by hand may read 3–2 when the question was asked).
    bool endedInDraw = false;
    // Who the sheet names the winner. A sheet made apart from the encounter names the team with
    // more matches won (`ByCount`). The panel gives the winner its encounter holds: `Abc` or
    // `Xyz` once decided, whatever the count reads (a count corrected by hand to 4–4 names no
    // one by itself, yet the match that reached it decided the encounter), and `None` while the
    // encounter is open or once it is closed as a draw.
    enum class HeldWinner { ByCount, None, Abc, Xyz };
    HeldWinner heldWinner = HeldWinner::ByCount;

    // The header data's choice of home team, else the producer's default.
    bool homeIsABC() const { return info.localIsABC.value_or(defaultLocalIsABC); }
    // The header data's date, else the sheet's own.
    QDateTime printedDate() const { return info.date.value_or(date); }

    // The encounter score after a row ("2 - 1"); empty for a row without a winner.
    QString runningResult(qsizetype row) const;
    // Matches won by ABC and by XYZ: the counted matches when given, else the records' winners.
    std::pair<int, int> matchesWon() const;
    // Whether the sheet names ABC (true) or XYZ (false) the winner: the held winner when given,
    // else the team with more matches won; none at equal counts, for a held winner of none and
    // for an encounter closed as a draw.
    std::optional<bool> winnerIsABC() const;
    // The sheet's form of a player: the database's full name in capitals with its licence when
    // the name is found (ignoring case, accents and surrounding blanks), else the name itself in
    // capitals and no licence.
    std::pair<QString, QString> printedPlayer(const QString &name) const;

    // The lineup player of a letter ("A"/"X" first, "B"/"Y" second, "C"/"Z" third), or empty.
    static QString playerName(const QString &letter, const QStringList &players);
};
