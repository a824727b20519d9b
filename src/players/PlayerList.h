#pragma once

#include "players/PlayerFilter.h"
#include "players/PlayerProfile.h"

#include <QCollator>
#include <QObject>
#include <QList>
#include <QtGlobal>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class PlayerStore;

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
//
// The work of a change of the players (folding, collation keys, sorting) can be done ahead, on
// any thread, by prepare(); adopt() then takes it in at the cost of a filter change: a
// federation's list of 20,000 players costs the GUI thread a few milliseconds instead of a
// few hundred.
class PlayerList final
{
public:
    enum class Numbers { ByValue, AsText };

    explicit PlayerList(Numbers numbers = Numbers::ByValue);

    Numbers numbers() const { return m_numbers; }
    const QList<PlayerProfile> &players() const { return m_players; }
    void setPlayers(const QList<PlayerProfile> &players);

    class Prepared;
    // What setPlayers() works out for `players` under `order`, made without touching any list:
    // safe on a worker thread.
    static Prepared prepare(const QList<PlayerProfile> &players, const PlayerSortOrder &order,
                            Numbers numbers);
    // setPlayers() with the work done by prepare(). Had the sort order changed since, the
    // players are sorted again here.
    void adopt(Prepared prepared);

    // prepare() for `players` in the order a list starts with and `numbers`, kept for the next
    // view that opens on this very list (the same shared copy): the store does it on its worker
    // thread when it has read or written a long list, for the player window (numbers by value)
    // and the lineup picker (numbers as text), so that opening either costs the GUI thread no
    // folding or sorting. The latest few lists are kept. Any thread.
    static void prepareAhead(const QList<PlayerProfile> &players,
                             Numbers numbers = Numbers::ByValue);
    // What prepareAhead() kept, when it was made for this very list, `order` and `numbers` in
    // the current language.
    static std::optional<Prepared> preparedAhead(const QList<PlayerProfile> &players,
                                                 const PlayerSortOrder &order, Numbers numbers);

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
    using TextKeys = std::array<std::optional<SortKeys>, allPlayerSortKeys.size()>;

    static int compare(const PlayerSortComparator &comparator, const QList<PlayerProfile> &players,
                       const TextKeys &keys, qsizetype a, qsizetype b);
    // The positions of the players in `order`, stably, making the text keys it needs.
    static QList<qsizetype> sorted(const QList<PlayerProfile> &players,
                                   const PlayerSortOrder &order, const QCollator &collator,
                                   TextKeys &keys);
    void sortAll();
    void refilter();
    void forgetSearches();

    struct Search
    {
        QString key;
        QList<qsizetype> visible;
        qsizetype men = 0;
    };

    Numbers m_numbers;
    QCollator m_collator;
    QList<PlayerProfile> m_players;
    QList<PlayerSearchText> m_searchTexts;
    // Collation keys of each text key, made when an order first uses that key.
    TextKeys m_textKeys;
    PlayerSortOrder m_sortOrder = PlayerSorting::initialOrder();
    PlayerFilter m_filter;
    QList<qsizetype> m_sorted;
    QList<qsizetype> m_visible;
    qsizetype m_visibleMen = 0;
    // Results of the latest search texts under the same order and conditions, newest last.
    QList<Search> m_searches;
};

class PlayerList::Prepared final
{
private:
    friend class PlayerList;

    QList<PlayerProfile> players;
    QList<PlayerSearchText> searchTexts;
    TextKeys textKeys;
    PlayerSortOrder order;
    Numbers numbers = Numbers::ByValue;
    QList<qsizetype> sorted;
};

// How a window showing the stored players takes in the store's list: at once where the store's
// worker prepared it or where it is short, otherwise folded and sorted on a worker thread, since
// the GUI thread is shared with the overlay's server and the phones. Only the latest list asked
// for is taken in: a list that comes back after a newer one was asked for is dropped. While the
// store still reads its file (soon after the start), nothing is taken in: asking the store for
// its players would wait for the read on the GUI thread.
class PlayerListFeed final
{
public:
    PlayerListFeed(PlayerList &list, qsizetype longList) : m_list(list), m_longList(longList) {}

    // Takes the store's players into the list; `listIn` runs on the GUI thread once they are in
    // (before this returns, when taken in at once). `owner` holds the list: nothing is taken in
    // once it is gone. While the store is still reading, nothing is taken in: feed again once it
    // has read (PlayerStore::loaded()).
    void feed(QObject *owner, const PlayerStore &store, std::function<void()> listIn);

    // The store's file is still being read: the list holds none of its players yet.
    bool isWaitingForStore() const { return m_waitingForStore; }
    // A list asked for is being folded and sorted; the window still shows the one before.
    bool isPreparing() const { return m_preparing; }
    // The list is not yet the store's latest: either of the above.
    bool isPending() const { return m_waitingForStore || m_preparing; }
    // The window waits for its first list: the store's read, or its folding and sorting. It then
    // says so ("Cargando jugadores…").
    bool isLoading() const
    {
        return m_waitingForStore || (m_preparing && m_list.players().isEmpty());
    }

private:
    void takeIn(QObject *owner, const QList<PlayerProfile> &players, std::function<void()> listIn);

    PlayerList &m_list;
    const qsizetype m_longList;
    quint64 m_version = 0;
    bool m_waitingForStore = false;
    bool m_preparing = false;
};
