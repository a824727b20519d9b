#pragma once

#include "players/PlayerProfile.h"

#include <QList>
#include <QString>

#include <optional>

// The three players chosen for a lineup, in the order they were tapped: the first takes the
// first letter, the second the second, the third the third. Taking a player out moves the later
// ones up a slot. Two records are the same player only when all their fields are equal.
class LineupSelection final
{
public:
    static constexpr qsizetype slotCount = 3;

    // "A", "B", "C", or "X", "Y", "Z".
    static QString slotLetter(qsizetype slot, bool usesABC);

    const QList<PlayerProfile> &players() const { return m_players; }
    bool isFull() const { return m_players.size() == slotCount; }
    bool isEmpty() const { return m_players.isEmpty(); }
    std::optional<qsizetype> slotOf(const PlayerProfile &player) const;

    // Appends the player unless it is already chosen or three are; whether it was added.
    bool addPlayer(const PlayerProfile &player);
    void removeFromLineup(qsizetype slot);
    void clearSelection();

    // The three players in slot order, only when three are chosen.
    std::optional<QList<PlayerProfile>> confirm() const;

private:
    QList<PlayerProfile> m_players;
};
