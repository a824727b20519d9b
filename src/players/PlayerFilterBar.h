#pragma once

#include "players/PlayerFilter.h"
#include "players/PlayerFilterBarRules.h"
#include "players/PlayerProfile.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class FilterMenuButton;
class QLineEdit;
class QMenu;
class SegmentedControl;
class SheetButton;

// The filter strip above a player list: a search field, then the gender selector, the category,
// status and club menus and "Quitar filtros". It edits a filter that belongs to the list's owner:
// every change is announced with filterChanged(), and setFilter() shows the owner's value. The
// menu counts are taken over every stored player, never over the filtered list.
class PlayerFilterBar final : public QWidget
{
    Q_OBJECT

public:
    explicit PlayerFilterBar(QWidget *parent = nullptr);

    // All the players of the store and its club list.
    void setPlayers(const QList<PlayerProfile> &players, const QStringList &clubs);

    const PlayerFilter &filter() const { return m_filter; }
    void setFilter(const PlayerFilter &filter);

    QLineEdit *searchField() const { return m_search; }
    FilterMenuButton *categoryMenu() const { return m_category; }
    FilterMenuButton *statusMenu() const { return m_status; }
    FilterMenuButton *clubMenu() const { return m_club; }

Q_SIGNALS:
    void filterChanged(const PlayerFilter &filter);

protected:
    void changeEvent(QEvent *event) override;

private:
    void edit(const PlayerFilter &filter);
    void refreshControls();
    void rebuildMenus();
    void retranslate();

    QList<PlayerProfile> m_players;
    QStringList m_clubs;
    PlayerFilterBarRules::MenuCounts m_counts;
    PlayerFilter m_filter;

    QLineEdit *m_search;
    SheetButton *m_clearSearch;
    SegmentedControl *m_gender;
    FilterMenuButton *m_category;
    FilterMenuButton *m_status;
    FilterMenuButton *m_club;
    SheetButton *m_clearFilters;
};
