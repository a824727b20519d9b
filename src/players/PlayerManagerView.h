#pragma once

#include "players/PlayerFileChooser.h"
#include "players/PlayerImportReader.h"
#include "players/PlayerList.h"
#include "players/PlayerManagerRules.h"
#include "players/PlayerProfile.h"
#include "players/PlayerStore.h"

#include "players/PlayerSheet.h"

#include <QByteArray>
#include <QPointer>
#include <QProgressDialog>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

class DropHighlight;
class EmptyState;
class PlayerFilterBar;
class PlayerTableModel;
class QLabel;
class QMenu;
class QStackedWidget;
class QTableView;
class SheetButton;
class PlayerImportView;
class SheetHost;
class ToastModifier;

// "Base de datos de jugadores" (980 × 640): the stored players in a sortable table under a
// filter bar, with a count of what is shown, and the actions to add, edit and delete players, to
// import a CSV file (chosen or dropped on the window, checked in a preview), to export the
// visible players and to save a template. Every change goes to the store and is saved (a long
// list's off the GUI thread, the form waiting for it); when the database file cannot be written
// the change is not kept and the window says why.
//
// Its own sheets (the form, the preview, the alerts) open one at a time over it. The window
// never closes itself: the close button, Escape and the window's close call `onClose`, and the
// presenter closes it.
class PlayerManagerView final : public PlayerSheet
{
    Q_OBJECT

public:
    // Without a chooser the desktop's file dialogs are used.
    PlayerManagerView(PlayerStore &store, std::function<void()> onClose,
                      std::unique_ptr<PlayerFileChooser> chooser = {}, QWidget *parent = nullptr);
    ~PlayerManagerView() override;

    // The state a test (or a screen reader) can read.
    const PlayerList &list() const { return m_list; }
    std::optional<QUuid> selectedPlayerID() const { return m_selectedID; }
    QString countLine() const;
    PlayerFilterBar *filterBar() const { return m_filterBar; }
    QTableView *table() const { return m_table; }
    ToastModifier *toast() const { return m_toast; }
    DropHighlight *dropHighlight() const { return m_dropHighlight; }
    QMenu *excelMenu() const { return m_excelMenu; }
    // The progress of a long CSV read, while one is on screen.
    QProgressDialog *importProgress() const { return m_importProgress; }
    bool isReadingImport() const { return m_reader.isReading(); }
    // Whether a long list of the store is being folded and sorted off the GUI thread.
    bool isPreparingList() const { return m_feed.isPreparing(); }
    // Whether the window waits for its first list: the store's read, or its folding and
    // sorting. It then says so ("Cargando jugadores…") and changes nothing.
    bool isLoadingList() const { return m_feed.isLoading(); }

    // From this many players on, a change of the store's list is taken in off the GUI thread
    // while the window shows.
    static constexpr qsizetype longListPlayers = 2000;

protected:
    void retranslate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    std::optional<PlayerProfile> selectedPlayer() const;
    std::optional<PlayerProfile> playerAtRow(int row) const;

    void storeChanged();
    // The table and the filter bar after the list took in the store's players.
    void listChanged();
    void setFilter(const PlayerFilter &filter);
    void setSortOrder(const PlayerSortOrder &order);
    void reloadTable();
    void refresh();
    void showNotice(const QString &text);

    void setFormPlayer(const std::optional<PlayerProfile> &player);
    void setPendingImport(std::optional<PlayerManagerRules::PendingImport> pending);
    void setImportError(const std::optional<QString> &error);
    // A file the window could not write (an export, the template).
    void setExportError(const std::optional<QString> &error);
    void setSaveError(const std::optional<QString> &error);
    void setShowDeleteAlert(bool show);
    void registerSheets();

    void showRowMenu(const QPoint &position);
    void saveFromForm(const PlayerProfile &player);
    void deleteSelected();
    bool handleDrop(const QList<QUrl> &urls);
    void chooseImportFile();
    void importFile(const QString &path);
    void finishImport(const std::variant<PlayerStore::MergeSummary, QString> &outcome);
    void exportCSV();
    void saveTemplate();
    // Asks where, then makes the file's text and writes it off the GUI thread; the window says
    // how it went.
    void saveFile(std::function<QByteArray()> bytes, const QString &suggestedName);

    PlayerStore &m_store;
    std::unique_ptr<PlayerFileChooser> m_chooser;
    PlayerImportReader m_reader;
    QPointer<QProgressDialog> m_importProgress;
    PlayerList m_list;
    PlayerListFeed m_feed {m_list, longListPlayers};
    std::optional<QUuid> m_selectedID;
    std::optional<PlayerProfile> m_formPlayer;
    bool m_showDeleteAlert = false;
    std::optional<PlayerManagerRules::PendingImport> m_pendingImport;
    std::optional<QString> m_importError;
    std::optional<QString> m_exportError;
    std::optional<QString> m_saveError;
    bool m_restoringSelection = false;

    QLabel *m_title;
    QLabel *m_countLine;
    SheetButton *m_close;
    PlayerFilterBar *m_filterBar;
    QStackedWidget *m_content;
    PlayerTableModel *m_model;
    QTableView *m_table;
    EmptyState *m_emptyState;
    SheetButton *m_addFirst;
    SheetButton *m_clearFilters;
    SheetButton *m_add;
    SheetButton *m_edit;
    SheetButton *m_delete;
    QLabel *m_hint;
    SheetButton *m_excel;
    QMenu *m_excelMenu;
    QAction *m_importAction;
    QAction *m_exportAction;
    QAction *m_templateAction;
    ToastModifier *m_toast;
    DropHighlight *m_dropHighlight;
    SheetHost *m_sheets;
    // The import preview on show, if any: while its players are being written, neither Esc nor
    // the close button takes it away, since the outcome of the import lands on it.
    QPointer<PlayerImportView> m_importView;
};
