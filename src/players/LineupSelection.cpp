/*
 * Keeps the chosen players in one list whose index is the slot, so no slot numbers are stored and
 * a removal renumbers the later players by itself.
 */
#include "players/LineupSelection.h"

QString LineupSelection::slotLetter(qsizetype slot, bool usesABC)
{
    static constexpr char16_t abc[] = u"ABC";
    static constexpr char16_t xyz[] = u"XYZ";
    // Checked before the arrays are indexed: slots 0 to 2 give a letter, while -1 or 3 gives an
    // empty string.
    if (slot < 0 || slot >= slotCount)
        return {};
    return QString(QChar(usesABC ? abc[slot] : xyz[slot]));
}

std::optional<qsizetype> LineupSelection::slotOf(const PlayerProfile &player) const
{
    const qsizetype slot = m_players.indexOf(player);
    if (slot < 0)
        return std::nullopt;
    return slot;
}

bool LineupSelection::addPlayer(const PlayerProfile &player)
{
    if (isFull() || m_players.contains(player))
        return false;
    m_players.append(player);
    return true;
}

void LineupSelection::removeFromLineup(qsizetype slot)
{
    if (slot >= 0 && slot < m_players.size())
        m_players.removeAt(slot);
}

void LineupSelection::clearSelection()
{
    m_players.clear();
}

std::optional<QList<PlayerProfile>> LineupSelection::confirm() const
{
    if (!isFull())
        return std::nullopt;
    return m_players;
}
