/*
 * Keeps a player list sorted and filtered as positions into an unchanged list of players, and
 * feeds it from the store. Data passes through three stages: search texts and collation keys per
 * player, a sorted list of all positions, and the visible positions that pass the filter. A change
 * of players or order restarts at sorting, while a change of filter restarts at the last stage.
 * The first two stages can also run on a worker thread, whose result is adopted later; results for
 * the starting order are shared through one mutex-guarded store of prepared lists.
 */
#include "players/PlayerList.h"

#include "players/PlayerStore.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include <QLocale>

#include <algorithm>
#include <mutex>

namespace {

// Decides how compare() works: text keys go through collation keys, the other two through integer
// sort indexes.
bool isTextKey(PlayerSortKey key)
{
    return key != PlayerSortKey::Category && key != PlayerSortKey::Status;
}

QString sortText(const PlayerProfile &player, PlayerSortKey key)
{
    switch (key) {
    case PlayerSortKey::FullName:
        return player.fullName;
    case PlayerSortKey::DisplayName:
        return player.displayName;
    case PlayerSortKey::Club:
        return player.club;
    case PlayerSortKey::Gender:
        return player.genderSortText();
    case PlayerSortKey::License:
        return player.license;
    case PlayerSortKey::Category:
    case PlayerSortKey::Status:
        break;
    }
    return {};
}

// Any key but Category is taken as Status, so callers must have ruled out text keys first.
int sortIndex(const PlayerProfile &player, PlayerSortKey key)
{
    return key == PlayerSortKey::Category ? player.categorySortIndex() : player.statusSortIndex();
}

// Entry i belongs to player i; refilter() reads both lists with the same position.
QList<PlayerSearchText> searchTextsOf(const QList<PlayerProfile> &players)
{
    QList<PlayerSearchText> texts;
    texts.reserve(players.size());
    for (const PlayerProfile &player : players)
        texts.append(PlayerSearchText::of(player));
    return texts;
}

} // namespace

namespace PlayerSorting {

PlayerSortOrder initialOrder()
{
    return {{PlayerSortKey::FullName, Qt::AscendingOrder}};
}

// With Club then FullName, both ascending, a click on Gender gives Gender, Club, FullName; a click
// on FullName gives FullName, Club; a click on Club turns Club descending and leaves FullName
// behind it.
PlayerSortOrder clicked(const PlayerSortOrder &order, PlayerSortKey key)
{
    if (!order.isEmpty() && order.first().key == key) {
        PlayerSortOrder reversed = order;
        reversed.first().order
            = order.first().order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        return reversed;
    }
    PlayerSortOrder result {{key, Qt::AscendingOrder}};
    for (const PlayerSortComparator &comparator : order) {
        if (comparator.key != key)
            result.append(comparator);
    }
    return result;
}

QCollator collator(bool numeric)
{
    // Without a language (the "C" locale of a bare session) texts would compare code by code,
    // capitals before small letters and digits one by one; the neutral English rules compare as
    // a user expects.
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator result(locale);
    result.setCaseSensitivity(Qt::CaseInsensitive);
    result.setNumericMode(numeric);
    return result;
}

} // namespace PlayerSorting

PlayerList::PlayerList(Numbers numbers)
    : m_numbers(numbers)
    , m_collator(PlayerSorting::collator(numbers == Numbers::ByValue))
{ }

void PlayerList::setPlayers(const QList<PlayerProfile> &players)
{
    m_players = players;
    m_searchTexts = searchTextsOf(players);
    // sorted() reuses any keys it finds, so those of the previous players must go before sorting,
    // or positions would be compared by other players' texts.
    for (auto &keys : m_textKeys)
        keys.reset();
    sortAll();
}

PlayerList::Prepared PlayerList::prepare(const QList<PlayerProfile> &players,
                                         const PlayerSortOrder &order, Numbers numbers)
{
    Prepared prepared;
    prepared.players = players;
    prepared.searchTexts = searchTextsOf(players);
    prepared.order = order;
    prepared.numbers = numbers;
    // A collator of its own: one is not to be shared between threads.
    const QCollator collator = PlayerSorting::collator(numbers == Numbers::ByValue);
    prepared.sorted = sorted(players, order, collator, prepared.textKeys);
    return prepared;
}

namespace {

// The lists prepared ahead, newest last, and the language their texts were collated in. A few
// of each kind of numbers: a second store (a test's, a tool's) must not take the program's list
// away.
struct Ahead
{
    static constexpr qsizetype kept = 6;

    std::mutex mutex;
    QList<PlayerList::Prepared> prepared;
    QLocale locale;
};

// The static is constructed on first use, which the language makes thread-safe. Its contents are
// not protected by that: callers lock the mutex before touching them.
Ahead &ahead()
{
    static Ahead kept;
    return kept;
}

} // namespace

void PlayerList::prepareAhead(const QList<PlayerProfile> &players, Numbers numbers)
{
    // Only the locale is wanted here, and it is the same whether numbers compare by value or as
    // text.
    const QLocale locale = PlayerSorting::collator(true).locale();
    Prepared prepared;
    {
        // The search texts, the same for either kind of numbers, are folded once.
        Ahead &kept = ahead();
        // The lock covers just this lookup and, further down, the insertion. Folding and sorting
        // run between them unlocked, so a GUI thread asking for a prepared list does not wait for
        // them.
        const std::lock_guard lock(kept.mutex);
        for (const Prepared &other : std::as_const(kept.prepared)) {
            if (other.players.isSharedWith(players))
                prepared.searchTexts = other.searchTexts;
        }
    }
    prepared.players = players;
    if (prepared.searchTexts.isEmpty())
        prepared.searchTexts = searchTextsOf(players);
    prepared.order = PlayerSorting::initialOrder();
    prepared.numbers = numbers;
    const QCollator collator = PlayerSorting::collator(numbers == Numbers::ByValue);
    prepared.sorted = sorted(players, prepared.order, collator, prepared.textKeys);
    Ahead &kept = ahead();
    const std::lock_guard lock(kept.mutex);
    // Collation keys made under different languages do not compare meaningfully, so a change of
    // language discards what was kept.
    if (kept.locale != locale)
        kept.prepared.clear();
    kept.locale = locale;
    // Preparing the same list again replaces its earlier entry instead of using up a second place.
    kept.prepared.removeIf([&](const Prepared &other) {
        return other.numbers == numbers && other.players.isSharedWith(players);
    });
    kept.prepared.append(std::move(prepared));
    while (kept.prepared.size() > Ahead::kept)
        kept.prepared.removeFirst();
}

std::optional<PlayerList::Prepared> PlayerList::preparedAhead(const QList<PlayerProfile> &players,
                                                              const PlayerSortOrder &order,
                                                              Numbers numbers)
{
    // Prepared lists exist in the initial order alone, so any other order is turned away before
    // the lock is taken.
    if (players.isEmpty() || order != PlayerSorting::initialOrder())
        return std::nullopt;
    const QLocale locale = PlayerSorting::collator(true).locale();
    Ahead &kept = ahead();
    const std::lock_guard lock(kept.mutex);
    if (kept.locale != locale)
        return std::nullopt;
    // The very same list: a shared copy of a list cannot differ from it.
    for (const Prepared &prepared : std::as_const(kept.prepared)) {
        // The entry is returned as a copy and stays kept, so several views can open on it.
        if (prepared.numbers == numbers && prepared.players.isSharedWith(players))
            return prepared;
    }
    return std::nullopt;
}

void PlayerList::adopt(Prepared prepared)
{
    m_players = std::move(prepared.players);
    m_searchTexts = std::move(prepared.searchTexts);
    m_textKeys = std::move(prepared.textKeys);
    // The prepared positions are useless under another order, but the text keys just taken over
    // are still valid; sortAll() makes only those the current order lacks.
    if (prepared.order != m_sortOrder) {
        sortAll();
        return;
    }
    // Remembered searches hold positions in the previous list, so they must be dropped before
    // refilter() can look at them.
    forgetSearches();
    m_sorted = std::move(prepared.sorted);
    refilter();
}

void PlayerList::setSortOrder(const PlayerSortOrder &order)
{
    if (order == m_sortOrder)
        return;
    m_sortOrder = order;
    sortAll();
}

void PlayerList::setFilter(const PlayerFilter &filter)
{
    if (filter == m_filter)
        return;
    // Giving the new filter the old text leaves just the other conditions to compare. If they
    // differ, remembered results were found under other conditions and cannot be reused; if only
    // the text changed, they can.
    PlayerFilter textless = filter;
    textless.text = m_filter.text;
    if (!(textless == m_filter))
        forgetSearches();
    m_filter = filter;
    refilter();
}

void PlayerList::forgetSearches()
{
    m_searches.clear();
}

QList<PlayerProfile> PlayerList::visiblePlayers() const
{
    QList<PlayerProfile> result;
    result.reserve(m_visible.size());
    for (const qsizetype position : m_visible)
        result.append(m_players[position]);
    return result;
}

// The text keys of the comparator must already be made, as sorted() does before it compares. A
// descending order negates the result, and a tie stays 0, so equal players keep their stored order
// in either direction.
int PlayerList::compare(const PlayerSortComparator &comparator, const QList<PlayerProfile> &players,
                        const TextKeys &keys, qsizetype a, qsizetype b)
{
    int result = 0;
    if (isTextKey(comparator.key)) {
        const SortKeys &texts = *keys[size_t(comparator.key)];
        result = texts[size_t(a)].compare(texts[size_t(b)]);
    } else {
        result = sortIndex(players[a], comparator.key) - sortIndex(players[b], comparator.key);
    }
    return comparator.order == Qt::AscendingOrder ? result : -result;
}

QList<qsizetype> PlayerList::sorted(const QList<PlayerProfile> &players,
                                    const PlayerSortOrder &order, const QCollator &collator,
                                    TextKeys &keys)
{
    for (const PlayerSortComparator &comparator : order) {
        std::optional<SortKeys> &made = keys[size_t(comparator.key)];
        // Keys made for an earlier order are kept, so returning to a column sorts without
        // collating its texts again.
        if (!isTextKey(comparator.key) || made)
            continue;
        made.emplace();
        made->reserve(size_t(players.size()));
        for (const PlayerProfile &player : players)
            made->push_back(collator.sortKey(sortText(player, comparator.key)));
    }
    // Positions are sorted rather than players: for players B, A by name ascending, the result is
    // 1, 0, and the player list itself stays untouched and shared.
    QList<qsizetype> positions(players.size());
    for (qsizetype i = 0; i < positions.size(); ++i)
        positions[i] = i;
    std::stable_sort(positions.begin(), positions.end(), [&](qsizetype a, qsizetype b) {
        for (const PlayerSortComparator &comparator : order) {
            const int result = compare(comparator, players, keys, a, b);
            if (result != 0)
                return result < 0;
        }
        // Equality on all keys must answer false: the sort needs a strict ordering, and its
        // stability then settles the tie.
        return false;
    });
    return positions;
}

void PlayerList::sortAll()
{
    forgetSearches();
    m_sorted = sorted(m_players, m_sortOrder, m_collator, m_textKeys);
    refilter();
}

void PlayerList::refilter()
{
    constexpr qsizetype keptSearches = 32;
    const QString key = m_filter.searchKey();
    for (const Search &search : std::as_const(m_searches)) {
        if (search.key == key) {
            m_visible = search.visible;
            m_visibleMen = search.men;
            return;
        }
    }
    // The players a longer text can find are among those the text it extends found.
    const QList<qsizetype> *candidates = &m_sorted;
    // One more than the full size, so that even a remembered search that kept all players
    // qualifies as a candidate.
    qsizetype narrowest = m_sorted.size() + 1;
    for (const Search &search : std::as_const(m_searches)) {
        // Any remembered text contained in the new one will do, not just a prefix. If "an" kept 40
        // players and "ana" kept 12, then "anab" examines those 12.
        if (key.contains(search.key) && search.visible.size() < narrowest) {
            candidates = &search.visible;
            narrowest = search.visible.size();
        }
    }
    QList<qsizetype> visible;
    qsizetype men = 0;
    // Candidates are already in sort order, so the matches come out sorted. The pointer may lead
    // into m_searches, which is why that list is not changed until the loop is done.
    for (const qsizetype position : *candidates) {
        // at(): the list is shared with the store's, and must not be copied to be read.
        const PlayerProfile &player = m_players.at(position);
        if (!m_filter.matches(player, m_searchTexts.at(position), key))
            continue;
        visible.append(position);
        if (player.gender == Gender::Male)
            ++men;
    }
    m_visible = visible;
    m_visibleMen = men;
    // The oldest search makes room before the new one is added; finding a remembered text again
    // does not renew its place.
    if (m_searches.size() == keptSearches)
        m_searches.removeFirst();
    m_searches.append({key, std::move(visible), men});
}

void PlayerListFeed::feed(QObject *owner, const PlayerStore &store, std::function<void()> listIn)
{
    // When the store is not loaded, `listIn` is not kept for later, so the caller has to pass it
    // again with the next feed.
    m_waitingForStore = !store.isLoaded();
    if (!m_waitingForStore)
        takeIn(owner, store.players(), std::move(listIn));
}

void PlayerListFeed::takeIn(QObject *owner, const QList<PlayerProfile> &players,
                            std::function<void()> listIn)
{
    // Counted up even when the list is taken in at once, so that a worker still busy with an
    // earlier list cannot overwrite this one when it finishes.
    const quint64 version = ++m_version;
    std::optional<PlayerList::Prepared> prepared
        = PlayerList::preparedAhead(players, m_list.sortOrder(), m_list.numbers());
    if (prepared || players.size() < m_longList) {
        m_preparing = false;
        if (prepared)
            m_list.adopt(std::move(*prepared));
        else
            m_list.setPlayers(players);
        listIn();
        return;
    }
    m_preparing = true;
    QPointer<QObject> guard(owner);
    // The order and numbers are captured by value and the players as a shared copy, so the worker
    // never reads m_list, which the GUI thread may be changing. `this` is merely carried along.
    QThreadPool::globalInstance()->start([this, guard, version, players, listIn = std::move(listIn),
                                          order = m_list.sortOrder(),
                                          numbers = m_list.numbers()]() mutable {
        PlayerList::Prepared made = PlayerList::prepare(players, order, numbers);
        // Delivered through the application, which outlives any window: the owner (and this feed
        // and its list, which it holds) is only looked at on the GUI thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this, guard, version, made = std::move(made), listIn = std::move(listIn)]() mutable {
                // The owner is tested first: once it is gone, this feed may be gone too, and
                // reading m_version would touch freed memory.
                if (!guard || m_version != version)
                    return;
                m_preparing = false;
                // If the user changed the sort order meanwhile, adopt() notices and sorts again,
                // so the version need not count order changes.
                m_list.adopt(std::move(made));
                listIn();
            },
            Qt::QueuedConnection);
    });
}
