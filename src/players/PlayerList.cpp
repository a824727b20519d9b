#include "players/PlayerList.h"

#include <QLocale>

#include <algorithm>

namespace {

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

int sortIndex(const PlayerProfile &player, PlayerSortKey key)
{
    return key == PlayerSortKey::Category ? player.categorySortIndex() : player.statusSortIndex();
}

} // namespace

namespace PlayerSorting {

PlayerSortOrder initialOrder()
{
    return {{PlayerSortKey::FullName, Qt::AscendingOrder}};
}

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
    : m_collator(PlayerSorting::collator(numbers == Numbers::ByValue))
{ }

void PlayerList::setPlayers(const QList<PlayerProfile> &players)
{
    m_players = players;
    m_searchTexts.clear();
    m_searchTexts.reserve(players.size());
    for (const PlayerProfile &player : players)
        m_searchTexts.append(PlayerSearchText::of(player));
    for (auto &keys : m_textKeys)
        keys.reset();
    sortAll();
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

const PlayerList::SortKeys &PlayerList::textKeys(PlayerSortKey key)
{
    std::optional<SortKeys> &keys = m_textKeys[size_t(key)];
    if (!keys) {
        keys.emplace();
        keys->reserve(size_t(m_players.size()));
        for (const PlayerProfile &player : std::as_const(m_players))
            keys->push_back(m_collator.sortKey(sortText(player, key)));
    }
    return *keys;
}

int PlayerList::compare(const PlayerSortComparator &comparator, qsizetype a, qsizetype b) const
{
    int result = 0;
    if (isTextKey(comparator.key)) {
        const SortKeys &keys = *m_textKeys[size_t(comparator.key)];
        result = keys[size_t(a)].compare(keys[size_t(b)]);
    } else {
        result = sortIndex(m_players[a], comparator.key) - sortIndex(m_players[b], comparator.key);
    }
    return comparator.order == Qt::AscendingOrder ? result : -result;
}

void PlayerList::sortAll()
{
    forgetSearches();
    for (const PlayerSortComparator &comparator : std::as_const(m_sortOrder)) {
        if (isTextKey(comparator.key))
            textKeys(comparator.key);
    }
    m_sorted.resize(m_players.size());
    for (qsizetype i = 0; i < m_sorted.size(); ++i)
        m_sorted[i] = i;
    std::stable_sort(m_sorted.begin(), m_sorted.end(), [this](qsizetype a, qsizetype b) {
        for (const PlayerSortComparator &comparator : std::as_const(m_sortOrder)) {
            const int result = compare(comparator, a, b);
            if (result != 0)
                return result < 0;
        }
        return false;
    });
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
    qsizetype narrowest = m_sorted.size() + 1;
    for (const Search &search : std::as_const(m_searches)) {
        if (key.contains(search.key) && search.visible.size() < narrowest) {
            candidates = &search.visible;
            narrowest = search.visible.size();
        }
    }
    QList<qsizetype> visible;
    qsizetype men = 0;
    for (const qsizetype position : *candidates) {
        const PlayerProfile &player = m_players[position];
        if (!m_filter.matches(player, m_searchTexts[position], key))
            continue;
        visible.append(position);
        if (player.gender == Gender::Male)
            ++men;
    }
    m_visible = visible;
    m_visibleMen = men;
    if (m_searches.size() == keptSearches)
        m_searches.removeFirst();
    m_searches.append({key, std::move(visible), men});
}
