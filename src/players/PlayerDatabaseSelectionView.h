#pragma once

#include "players/LineupSelection.h"
#include "players/PlayerList.h"
#include "players/PlayerSheet.h"

#include <QList>

#include <functional>

class EmptyState;
class PlayerFilterBar;
class PlayerStore;
class QLabel;
class QListView;
class QStackedWidget;
class SheetButton;

// The lineup picker (720 × 720): the operator taps three players of the database and they fill
// the slots A, B, C (or X, Y, Z) in tap order. "Confirmar alineación" (or Return) hands the three
// back through `onConfirm`, only when three are chosen; the sheet neither writes the lineup nor
// closes itself: "Cancelar", Escape and the close button call `onCancel`.
class PlayerDatabaseSelectionView final : public PlayerSheet
{
    Q_OBJECT

public:
    PlayerDatabaseSelectionView(PlayerStore &store, bool usesABC,
                                std::function<void(const QList<PlayerProfile> &)> onConfirm,
                                std::function<void()> onCancel, QWidget *parent = nullptr);
    ~PlayerDatabaseSelectionView() override;

    const LineupSelection &selection() const { return m_selection; }
    const PlayerList &list() const { return m_list; }
    // Whether the picker waits for its first list: the store's read, or its folding and
    // sorting off the GUI thread. It then says so ("Cargando jugadores…").
    bool isLoadingList() const { return m_feed.isLoading(); }
    QListView *playerList() const { return m_listView; }
    PlayerFilterBar *filterBar() const { return m_filterBar; }

protected:
    void retranslate() override;

private:
    class ListModel;
    class SlotCard;

    void storeChanged();
    // The list and the filter bar after the list took in the store's players.
    void listChanged();
    void setFilter(const PlayerFilter &filter);
    void refresh();
    void confirm();

    PlayerStore &m_store;
    bool m_usesABC;
    std::function<void(const QList<PlayerProfile> &)> m_onConfirm;
    LineupSelection m_selection;
    // From this many players on, a list the store did not prepare ahead is folded and sorted off
    // the GUI thread.
    static constexpr qsizetype longPickerList = 2000;
    PlayerList m_list;
    PlayerListFeed m_feed {m_list, longPickerList};

    QLabel *m_title;
    QLabel *m_subtitle;
    QList<SlotCard *> m_slots;
    PlayerFilterBar *m_filterBar;
    QStackedWidget *m_content;
    ListModel *m_model;
    QListView *m_listView;
    EmptyState *m_emptyState;
    SheetButton *m_clearFilters;
    SheetButton *m_cancel;
    SheetButton *m_clear;
    SheetButton *m_confirm;
};
