#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <utility>

// The two pairs of a doubles decider, chosen from the two lineups. A choice is a position in a
// lineup, not a name: equal names are different rows, and an empty name can be chosen. Each side
// holds at most two choices; a third tap on a side that has two changes nothing.
class DoublesPairSelection final
{
public:
    enum class Side { Home, Visitor };

    DoublesPairSelection(const QStringList &homePlayers, const QStringList &visitorPlayers);

    const QStringList &players(Side side) const;
    bool isChosen(Side side, qsizetype position) const;
    // Frees a chosen row, or chooses it while the side has fewer than two.
    void toggle(Side side, qsizetype position);
    bool canContinue() const;
    // The chosen names of each side in lineup order, exactly as they were passed in.
    std::pair<QStringList, QStringList> confirm() const;

    // What a row reads: the name trimmed; "Jugador 3" for a blank third entry.
    static QString shownName(const QString &entry, qsizetype position);

private:
    QSet<qsizetype> &chosen(Side side);
    const QSet<qsizetype> &chosen(Side side) const;
    QStringList chosenNames(Side side) const;

    QStringList m_home;
    QStringList m_visitor;
    QSet<qsizetype> m_chosenHome;
    QSet<qsizetype> m_chosenVisitor;
};
