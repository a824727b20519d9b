#pragma once

#include <QList>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <optional>
#include <utility>

// The result of one match of a team encounter, as the flow records it and the match sheet and the
// state document print it. Plain value without equality or a stored form of its own: whoever
// publishes it writes its own text from the fields.
struct MatchRecord
{
    // Every record made gets an identity of its own.
    QUuid id = QUuid::createUuid();
    // "A", "B" or "C" / "X", "Y" or "Z"; "Dobles" in both for the doubles decider.
    QString abcLetter;
    QString xyzLetter;
    // A name printed instead of the lineup player of the letter (the doubles pairs).
    std::optional<QString> abcPlayerName;
    std::optional<QString> xyzPlayerName;
    // Points of each side per set, in order of play; empty until the match has a result.
    QList<int64_t> abcSets;
    QList<int64_t> xyzSets;
    // "abc" or "xyz"; absent while the match is undecided.
    std::optional<QString> winner;

    static inline const QString doublesLetter = QStringLiteral("Dobles");
    static inline const QString abcWinner = QStringLiteral("abc");
    static inline const QString xyzWinner = QStringLiteral("xyz");

    bool isDoubles() const { return abcLetter == doublesLetter; }

    // Sets won by ABC and by XYZ, over the sets both lists hold; a tied set counts for neither.
    std::pair<int, int> setsWon() const;
    // "3 - 1", or empty before the match has sets.
    QString setsText() const;
    // "11 - 7" for the set at a 0-based index, empty when that set was not played.
    QString setText(qsizetype index) const;
};

// Two counts as the sheet writes them, ABC's first: "3 - 1".
QString scoreText(int64_t abc, int64_t xyz);
