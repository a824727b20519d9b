#pragma once

#include "players/PlayerFilter.h"
#include "players/PlayerProfile.h"

#include <QCollator>
#include <QList>
#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

// The keys a player list can be sorted by, one per column of the player table.
enum class PlayerSortKey { FullName, DisplayName, Club, Category, Status, Gender, License };

inline constexpr std::array<PlayerSortKey, 7> allPlayerSortKeys {
    PlayerSortKey::FullName, PlayerSortKey::DisplayName, PlayerSortKey::Club,
    PlayerSortKey::Category, PlayerSortKey::Status,      PlayerSortKey::Gender,
    PlayerSortKey::License};

struct PlayerSortComparator
{
    PlayerSortKey key = PlayerSortKey::FullName;
    Qt::SortOrder order = Qt::AscendingOrder;

    bool operator==(const PlayerSortComparator &) const = default;
};

// The first comparator decides; each later one breaks the ties left by those before it.
using PlayerSortOrder = QList<PlayerSortComparator>;

namespace PlayerSorting {

// Full name, ascending.
PlayerSortOrder initialOrder();

// A click on a column header: its key goes first, ascending; a click on the key that is already
// first reverses it. The other keys stay behind it in their order.
PlayerSortOrder clicked(const PlayerSortOrder &order, PlayerSortKey key);

// How texts compare in player lists: without regard to case, in the user's language (English
// rules when the session has none); with
// `numeric`, runs of digits compare by their value ("Ana 2" before "Ana 10").
QCollator collator(bool numeric);

} // namespace PlayerSorting

// The players of a list that pass a filter, in a sort order: the stored players filtered, then
// sorted stably (players equal on every key keep their stored order).
//
// The list is filtered at every keystroke of a search, so the work is split by what changes:
// the players' search texts are folded once per change of the players, the whole list is sorted
// once per change of the players or of the order, and a change of the filter only walks that
// order again. Texts compare through collation keys made once per player and text key. While
// only the search text changes, a longer text looks only among the players the shorter one
// kept, and the results of the last texts are kept, so deleting what was typed costs nothing.
class PlayerList final
{
public:
    enum class Numbers { ByValue, AsText };

    explicit PlayerList(Numbers numbers = Numbers::ByValue);

    const QList<PlayerProfile> &players() const { return m_players; }
    void setPlayers(const QList<PlayerProfile> &players);

    const PlayerSortOrder &sortOrder() const { return m_sortOrder; }
    void setSortOrder(const PlayerSortOrder &order);

    const PlayerFilter &filter() const { return m_filter; }
    void setFilter(const PlayerFilter &filter);

    // Positions in players() of the visible players, in order.
    const QList<qsizetype> &visiblePositions() const { return m_visible; }
    qsizetype visibleCount() const { return m_visible.size(); }
    const PlayerProfile &visiblePlayer(qsizetype row) const { return m_players[m_visible[row]]; }
    QList<PlayerProfile> visiblePlayers() const;
    // How many of the visible players are men.
    qsizetype visibleMen() const { return m_visibleMen; }

private:
    using SortKeys = std::vector<QCollatorSortKey>;

    const SortKeys &textKeys(PlayerSortKey key);
    int compare(const PlayerSortComparator &comparator, qsizetype a, qsizetype b) const;
    void sortAll();
    void refilter();
    void forgetSearches();

    struct Search
    {
        QString key;
        QList<qsizetype> visible;
        qsizetype men = 0;
    };

    QCollator m_collator;
    QList<PlayerProfile> m_players;
    QList<PlayerSearchText> m_searchTexts;
    // Collation keys of each text key, made when an order first uses that key.
    std::array<std::optional<SortKeys>, allPlayerSortKeys.size()> m_textKeys;
    PlayerSortOrder m_sortOrder = PlayerSorting::initialOrder();
    PlayerFilter m_filter;
    QList<qsizetype> m_sorted;
    QList<qsizetype> m_visible;
    qsizetype m_visibleMen = 0;
    // Results of the latest search texts under the same order and conditions, newest last.
    QList<Search> m_searches;
};
