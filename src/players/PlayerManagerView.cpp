/*
 * Builds the player database window and keeps it in step with PlayerStore. Changes of the store
 * pass through m_feed into m_list, which holds the filter, the order and the visible positions;
 * reloadTable then redraws the rows and refresh derives labels, buttons and the empty page from
 * that state. Forms, previews and alerts are driven by members: a setter changes one and asks
 * m_sheets to compare it with what is open. Saving, importing and exporting finish in callbacks,
 * so the window may have changed, or for file choices be gone, by the time they run.
 */
#include "players/PlayerManagerView.h"

#include "app/DropHighlight.h"
#include "app/HelpTip.h"
#include "app/ToastModifier.h"
#include "panel/SheetHost.h"
#include "panel/WindowKeyboard.h"
#include "players/EmptyState.h"
#include "players/PlayerCSV.h"
#include "players/PlayerFilterBar.h"
#include "players/PlayerFormView.h"
#include "players/PlayerHeaderView.h"
#include "players/PlayerImportView.h"
#include "players/PlayerItemDelegate.h"
#include "players/PlayerStore.h"
#include "players/PlayerTableModel.h"
#include "players/PlayerViewStyle.h"
#include "players/SheetButton.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QStackedWidget>
#include <QTableView>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

#include <limits>

using namespace PlayerManagerRules;

namespace {

constexpr int windowWidth = 980;
constexpr int windowHeight = 640;

// Inverse of columnOfKey: the table's columns, allPlayerSortKeys and the values of PlayerSortKey
// must keep the same order, or a click would sort by one column and the arrow appear on another.
// The column is not range checked, so it has to come from an existing section.
PlayerSortKey keyOfColumn(int column)
{
    return allPlayerSortKeys[size_t(column)];
}

int columnOfKey(PlayerSortKey key)
{
    return int(key);
}

// An alert over `parent`: its title in bold, the message below it.
QMessageBox *makeAlert(QWidget *parent, const QString &title, const QString &message)
{
    // The title is shown as rich text for the bold face, hence the escaping. The parent owns the
    // alert; the caller still has to add the buttons and open it or hand it to the sheet host.
    auto *alert = new QMessageBox(parent);
    alert->setIcon(QMessageBox::Warning);
    alert->setWindowTitle(title);
    alert->setTextFormat(Qt::RichText);
    alert->setText(QStringLiteral("<b>%1</b>").arg(title.toHtmlEscaped()));
    alert->setInformativeText(message);
    return alert;
}

} // namespace

// Widgets are created without texts, which retranslate fills in at the end. The signals are
// connected and the sheets registered before the first storeChanged, because that call may already
// reach reloadTable and refresh, which use nearly all of these members. Without a chooser the
// window falls back to QtFileChooser.
PlayerManagerView::PlayerManagerView(PlayerStore &store, std::function<void()> onClose,
                                     std::unique_ptr<PlayerFileChooser> chooser, QWidget *parent)
    : PlayerSheet(std::move(onClose), parent)
    , m_store(store)
    , m_chooser(chooser ? std::move(chooser) : std::make_unique<QtFileChooser>())
{
    setFixedSize(windowWidth, windowHeight);
    setObjectName(QStringLiteral("playerManager"));
    setAcceptDrops(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Header: title and count line, the close button at the trailing end.
    auto *header = new QHBoxLayout;
    header->setContentsMargins(18, 16, 18, 12);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(3);
    m_title = new QLabel(this);
    m_title->setFont(PlayerViewStyle::titleFont());
    m_countLine = new ToneLabel(ToneLabel::Tone::Secondary, 12, this);
    titles->addWidget(m_title);
    titles->addWidget(m_countLine);
    header->addLayout(titles);
    header->addStretch(1);
    m_close = new SheetButton(SheetButton::Kind::Symbol, QString(), this);
    m_close->setSymbol(QStringLiteral("xmark.circle.fill"), 18);
    header->addWidget(m_close, 0, Qt::AlignTop);
    layout->addLayout(header);

    m_filterBar = new PlayerFilterBar(this);
    m_filterBar->setContentsMargins(18, 0, 18, 12);
    layout->addWidget(m_filterBar);
    layout->addWidget(new Divider(this));

    m_content = new QStackedWidget(this);
    m_model = new PlayerTableModel(m_list, this);
    m_table = new QTableView(m_content);
    m_table->setObjectName(QStringLiteral("playerTable"));
    auto *headerView = new PlayerHeaderView(m_table);
    m_table->setHorizontalHeader(headerView);
    m_table->setModel(m_model);
    m_table->setItemDelegate(new PlayerItemDelegate(m_table));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One stop for Tab, which goes on to the bottom bar; the arrows move between the rows.
    m_table->setTabKeyNavigation(false);
    m_table->installEventFilter(this);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setShowGrid(false);
    m_table->setAlternatingRowColors(true);
    m_table->setWordWrap(false);
    m_table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(PlayerItemDelegate::rowHeight);
    headerView->setSectionsClickable(true);
    headerView->setSortIndicatorShown(true);
    // This minimum holds for the whole header, so it takes the one of the Status column; the
    // sectionResized handler below enforces the minimum of the particular column.
    headerView->setMinimumSectionSize(PlayerTableModel::minimumWidth(PlayerTableModel::Status));
    // The section must exist before its mode can be set, so this has to stay after setModel.
    headerView->setSectionResizeMode(PlayerTableModel::FullName, QHeaderView::Stretch);
    m_content->addWidget(m_table);

    m_emptyState = new EmptyState(40, 10, m_content);
    m_addFirst = new SheetButton(SheetButton::Kind::Prominent, QString());
    m_clearFilters = new SheetButton(SheetButton::Kind::Bordered, QString());
    m_emptyState->addButton(m_addFirst);
    m_emptyState->addButton(m_clearFilters);
    m_content->addWidget(m_emptyState);
    layout->addWidget(m_content, 1);
    layout->addWidget(new Divider(this));

    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(14, 14, 14, 14);
    bar->setSpacing(10);
    m_add = new SheetButton(SheetButton::Kind::Prominent, QString(), this);
    m_add->setSymbol(QStringLiteral("plus"));
    m_edit = new SheetButton(SheetButton::Kind::Bordered, QString(), this);
    m_edit->setSymbol(QStringLiteral("pencil"));
    m_delete = new SheetButton(SheetButton::Kind::Destructive, QString(), this);
    m_delete->setSymbol(QStringLiteral("trash"));
    m_hint = new ToneLabel(ToneLabel::Tone::Secondary, 11, this);
    m_excel = new SheetButton(SheetButton::Kind::Bordered, QString(), this);
    m_excel->setSymbol(QStringLiteral("tablecells"));
    bar->addWidget(m_add);
    bar->addWidget(m_edit);
    bar->addWidget(m_delete);
    bar->addStretch(1);
    bar->addWidget(m_hint);
    bar->addWidget(m_excel);
    layout->addLayout(bar);

    m_excelMenu = new QMenu(m_excel);
    m_importAction = m_excelMenu->addAction(QString());
    m_exportAction = m_excelMenu->addAction(QString());
    m_excelMenu->addSeparator();
    m_templateAction = m_excelMenu->addAction(QString());

    m_dropHighlight = new DropHighlight(this, 0);
    m_toast = new ToastModifier(this, QStringLiteral("checkmark.circle.fill"));
    m_sheets = new SheetHost(this);

    connect(m_close, &QPushButton::clicked, this, &PlayerManagerView::reject);
    connect(m_filterBar, &PlayerFilterBar::filterChanged, this, &PlayerManagerView::setFilter);
    connect(headerView, &QHeaderView::sectionClicked, this, [this](int column) {
        setSortOrder(PlayerSorting::clicked(m_list.sortOrder(), keyOfColumn(column)));
    });
    // Setting the width emits this signal again, and the second call ends it: with a minimum of
    // 80, a drag to 60 sets 80, and 80 is not below 80. The full name column is left out because
    // the header stretches it to the space that remains.
    connect(headerView, &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        if (column != PlayerTableModel::FullName && size < PlayerTableModel::minimumWidth(column))
            m_table->setColumnWidth(column, PlayerTableModel::minimumWidth(column));
    });
    // Has to follow setModel, which gives the table its selection model; setting another model
    // later would leave this connection on the old one.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // While reloadTable rebuilds the rows, the selection changes without the operator having
        // done anything. Following those changes would lose the id that is about to be selected
        // again.
        if (m_restoringSelection)
            return;
        const QModelIndexList rows = m_table->selectionModel()->selectedRows();
        // The id is kept rather than the row, since sorting, filtering or a change of the store
        // moves players to other rows.
        m_selectedID = rows.isEmpty()
            ? std::nullopt
            : std::optional<QUuid>(m_list.visiblePlayer(rows.first().row()).id);
        refresh();
    });
    connect(m_table, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        if (const std::optional<PlayerProfile> player = playerAtRow(index.row()))
            setFormPlayer(player);
    });
    connect(m_table, &QWidget::customContextMenuRequested, this, &PlayerManagerView::showRowMenu);
    connect(m_addFirst, &QPushButton::clicked, this,
            [this] { setFormPlayer(newPlayer(m_list.filter())); });
    connect(m_clearFilters, &QPushButton::clicked, this, [this] { setFilter(PlayerFilter {}); });
    connect(m_add, &QPushButton::clicked, this,
            [this] { setFormPlayer(newPlayer(m_list.filter())); });
    connect(m_edit, &QPushButton::clicked, this, [this] { setFormPlayer(selectedPlayer()); });
    connect(m_delete, &QPushButton::clicked, this, [this] { setShowDeleteAlert(true); });
    // Opens the menu above the button with their right edges aligned and a gap of 4 pixels. For a
    // button 90 wide and a menu of 230 by 100 the corner is at (-140, -104) from the button's own
    // corner.
    connect(m_excel, &QPushButton::clicked, this, [this] {
        const QSize menuSize = m_excelMenu->sizeHint();
        m_excelMenu->popup(m_excel->mapToGlobal(
            QPoint(m_excel->width() - menuSize.width(), -menuSize.height() - 4)));
    });
    connect(m_importAction, &QAction::triggered, this, &PlayerManagerView::chooseImportFile);
    connect(m_exportAction, &QAction::triggered, this, &PlayerManagerView::exportCSV);
    connect(m_templateAction, &QAction::triggered, this, &PlayerManagerView::saveTemplate);
    connect(&m_store, &PlayerStore::playersChanged, this, &PlayerManagerView::storeChanged);
    // An empty file's read brings no change of the players.
    connect(&m_store, &PlayerStore::loaded, this, [this] {
        // If playersChanged has already brought the list in, the feed no longer waits and there is
        // nothing to do again.
        if (m_feed.isWaitingForStore())
            storeChanged();
    });

    registerSheets();
    // A sheet that took away the control the operator came from (a deleted player's "Borrar",
    // the empty list's "Añadir el primero") leaves the keyboard on the list instead.
    connect(m_sheets, &SheetHost::sheetClosed, this, [this] {
        // Put off to the next turn of the event loop, so that the closing sheet has finished and
        // the focus has settled before it is examined.
        QTimer::singleShot(0, this, [this] {
            QWidget *focus = focusWidget();
            if (focus && focus->isVisible() && focus->isEnabled())
                return;
            if (m_content->currentWidget() == m_table)
                m_table->setFocus(Qt::OtherFocusReason);
            else
                m_add->setFocus(Qt::OtherFocusReason);
        });
    });
    storeChanged();
    retranslate();
    WindowKeyboard::install(this);
}

PlayerManagerView::~PlayerManagerView() = default;

// Each sheet is registered as a name, a test of whether it should be open, what to do when it is
// dismissed, and a builder. The builders that dereference an optional do so unchecked, so they may
// run only while their test is true.
void PlayerManagerView::registerSheets()
{
    m_sheets->addSheet(
        QStringLiteral("playerForm"), [this] { return m_formPlayer.has_value(); },
        [this] { setFormPlayer(std::nullopt); },
        [this](QWidget *window) -> QDialog * {
            const PlayerProfile &player = *m_formPlayer;
            // One form serves both adding and editing: the player is new when the store holds none
            // with its id, whichever button or key opened it.
            const bool isNew = !playerWithId(m_store.players(), player.id).has_value();
            return new PlayerFormView(
                isNew, m_store.clubs(), player,
                [this](const PlayerProfile &saved) { saveFromForm(saved); },
                [this] { setFormPlayer(std::nullopt); }, window);
        });
    m_sheets->addSheet(
        QStringLiteral("importPreview"), [this] { return m_pendingImport.has_value(); },
        [this] {
            // A dismissal during a running import is ignored, so the preview stays until
            // finishImport clears it with the outcome.
            if (!m_importView || !m_importView->isImporting())
                setPendingImport(std::nullopt);
        },
        [this](QWidget *window) -> QDialog * {
            m_importView = new PlayerImportView(
                m_store, m_pendingImport->fileName, m_pendingImport->result,
                [this](const PlayerImportView::Outcome &outcome) { finishImport(outcome); },
                [this] { setPendingImport(std::nullopt); }, window);
            return m_importView;
        });
    m_sheets->addSheet(
        QStringLiteral("importError"), [this] { return m_importError.has_value(); },
        [this] { setImportError(std::nullopt); },
        [this](QWidget *window) -> QDialog * {
            QMessageBox *alert = makeAlert(window, tr("No se ha podido importar"), *m_importError);
            alert->addButton(tr("Aceptar"), QMessageBox::RejectRole);
            return alert;
        });
    m_sheets->addSheet(
        QStringLiteral("exportError"), [this] { return m_exportError.has_value(); },
        [this] { setExportError(std::nullopt); },
        [this](QWidget *window) -> QDialog * {
            QMessageBox *alert = makeAlert(window, tr("No se ha podido exportar"), *m_exportError);
            alert->addButton(tr("Aceptar"), QMessageBox::RejectRole);
            return alert;
        });
    m_sheets->addSheet(
        QStringLiteral("saveError"), [this] { return m_saveError.has_value(); },
        [this] { setSaveError(std::nullopt); },
        [this](QWidget *window) -> QDialog * {
            QMessageBox *alert
                = makeAlert(window, tr("No se han podido guardar los cambios"), *m_saveError);
            alert->addButton(tr("Aceptar"), QMessageBox::RejectRole);
            return alert;
        });
    m_sheets->addSheet(
        QStringLiteral("deleteAlert"), [this] { return m_showDeleteAlert; },
        [this] { setShowDeleteAlert(false); },
        [this](QWidget *window) -> QDialog * {
            // The question is worded when the alert is built, from the selection at that moment.
            // Whoever opens it must therefore have set m_selectedID to the player meant.
            QMessageBox *alert
                = makeAlert(window, tr("¿Borrar jugador?"), deleteMessage(selectedPlayer()));
            QPushButton *confirm = alert->addButton(tr("Borrar"), QMessageBox::DestructiveRole);
            QPushButton *cancel = alert->addButton(tr("Cancelar"), QMessageBox::RejectRole);
            // Return pressed without thinking cancels. As the one button with the reject role, it
            // also answers Escape.
            alert->setDefaultButton(cancel);
            connect(alert, &QMessageBox::buttonClicked, this,
                    [this, confirm](QAbstractButton *button) {
                        if (button == confirm)
                            deleteSelected();
                    });
            return alert;
        });
}

// Empty when nothing is selected, when the stored players are not in yet, or when the id has left
// the store. The feed is asked before m_store.players(), which could otherwise make the window
// wait for the read.
std::optional<PlayerProfile> PlayerManagerView::selectedPlayer() const
{
    if (!m_selectedID || m_feed.isWaitingForStore())
        return std::nullopt;
    return playerWithId(m_store.players(), *m_selectedID);
}

std::optional<PlayerProfile> PlayerManagerView::playerAtRow(int row) const
{
    // An invalid index has row -1, which is what a click below the last row or a table without a
    // current row gives, so callers can pass the row on unchecked.
    if (row < 0 || row >= m_list.visibleCount() || m_feed.isWaitingForStore())
        return std::nullopt;
    // The row supplies just the id and the record comes from the store, as m_list may still show
    // the players from before the latest change.
    return playerWithId(m_store.players(), m_list.visiblePlayer(row).id);
}

QString PlayerManagerView::countLine() const
{
    // Checked first, so that the store's list is not asked for while it loads.
    if (isLoadingList())
        return loadingLine();
    return PlayerManagerRules::countLine(m_store.players().size(), m_list.visibleCount(),
                                         m_list.visibleMen(), m_list.filter().isActive());
}

void PlayerManagerView::storeChanged()
{
    // Opened while the stored players are still read (soon after the start), the window says so
    // at once and fills in when the read lands, instead of waiting for it here. A long list read
    // or written by the store comes folded and sorted already; otherwise the window shows the
    // players as they were until the worker has them ready.
    m_feed.feed(this, m_store, [this] { listChanged(); });
    // If the list was ready at once, listChanged has already refreshed the window. While it is
    // pending, this shows the loading text and the right buttons without waiting for the worker.
    if (m_feed.isPending())
        refresh();
}

void PlayerManagerView::listChanged()
{
    m_filterBar->setPlayers(m_list.players(), m_store.clubs());
    reloadTable();
}

// Reached both from the filter bar and from code, such as the button that clears the filters or a
// finished import. The bar is therefore set before the early return, which spares a reload when
// the list already has this filter.
void PlayerManagerView::setFilter(const PlayerFilter &filter)
{
    m_filterBar->setFilter(filter);
    if (filter == m_list.filter())
        return;
    m_list.setFilter(filter);
    reloadTable();
}

void PlayerManagerView::setSortOrder(const PlayerSortOrder &order)
{
    m_list.setSortOrder(order);
    reloadTable();
}

// Common end of changes to the list, its filter, its order or the selected id. Callers that want a
// certain player selected set m_selectedID first. If that player is filtered out, no row is
// selected but the id stays, and its row is selected again once it shows.
void PlayerManagerView::reloadTable()
{
    // Nothing may return between here and the reset below, or later clicks on rows would be
    // ignored.
    m_restoringSelection = true;
    m_model->reload();
    if (m_selectedID) {
        const QList<qsizetype> &visible = m_list.visiblePositions();
        for (qsizetype row = 0; row < visible.size(); ++row) {
            // Visible positions are indexes into players(): with positions 4, 0, 2 the first row
            // shows players().at(4).
            if (m_list.players().at(visible.at(row)).id == *m_selectedID) {
                m_table->selectRow(int(row));
                break;
            }
        }
    }
    m_restoringSelection = false;
    // Needs an order with at least one entry. Further entries only break ties, so the arrow shows
    // the first; the sorting itself is done by m_list, not by the header.
    const PlayerSortComparator &first = m_list.sortOrder().first();
    m_table->horizontalHeader()->setSortIndicator(columnOfKey(first.key), first.order);
    refresh();
}

// Works everything out again from the current state and changes no state of its own, so it can be
// called at any time once the widgets exist. It does not reload rows; reloadTable does that and
// then calls it.
void PlayerManagerView::refresh()
{
    m_countLine->setText(countLine());
    const bool hasVisible = m_list.visibleCount() > 0;
    m_content->setCurrentWidget(hasVisible ? static_cast<QWidget *>(m_table) : m_emptyState);
    const bool loading = isLoadingList();
    // Tells apart the reasons for an empty table. While loading, the page offers no button; with 0
    // stored players it offers to add the first; with 40 stored and none visible it offers to
    // clear the filters. Testing `loading` first also keeps the store from being asked too early.
    const bool storeEmpty = !loading && m_store.players().isEmpty();
    if (loading) {
        m_emptyState->setSymbol(QStringLiteral("person.2"));
        m_emptyState->setTitle(loadingLine());
        m_emptyState->setText(QString());
    } else {
        m_emptyState->setSymbol(storeEmpty
                                    ? QStringLiteral("person.crop.circle.badge.plus")
                                    : QStringLiteral("line.3.horizontal.decrease.circle"));
        m_emptyState->setTitle(storeEmpty ? tr("Todavía no hay jugadores")
                                          : tr("Ningún jugador coincide con los filtros"));
        m_emptyState->setText(
            storeEmpty ? tr("Añade los jugadores del club para elegirlos rápido en cada "
                            "encuentro.")
                       : tr("Prueba con otra categoría, otro sexo u otra búsqueda."));
    }
    m_addFirst->setVisible(storeEmpty);
    m_clearFilters->setVisible(!storeEmpty && !loading);
    // Nothing to change before the stored players are in: a change would wait for them.
    m_add->setEnabled(!m_feed.isWaitingForStore());
    m_excel->setEnabled(!m_feed.isWaitingForStore());
    // Asks for the stored player and not just for an id, so the buttons go off when the selected
    // player has been removed from the store.
    const bool hasSelection = selectedPlayer().has_value();
    m_edit->setEnabled(hasSelection);
    m_delete->setEnabled(hasSelection);
    // Follows the visible rows and not the store, because the export writes what the table shows.
    m_exportAction->setEnabled(hasVisible);
}

void PlayerManagerView::showNotice(const QString &text)
{
    m_toast->setMessage(text);
}

// Opens the form for a player, or closes it when given none. As in the setters below, the member
// changes before the refresh, since the sheet host decides from the tests given in registerSheets.
void PlayerManagerView::setFormPlayer(const std::optional<PlayerProfile> &player)
{
    m_formPlayer = player;
    m_sheets->refresh();
}

void PlayerManagerView::setPendingImport(std::optional<PendingImport> pending)
{
    // Moved in, because the parsed result can hold a long list of players.
    m_pendingImport = std::move(pending);
    m_sheets->refresh();
}

void PlayerManagerView::setImportError(const std::optional<QString> &error)
{
    m_importError = error;
    m_sheets->refresh();
}

void PlayerManagerView::setExportError(const std::optional<QString> &error)
{
    m_exportError = error;
    m_sheets->refresh();
}

void PlayerManagerView::setSaveError(const std::optional<QString> &error)
{
    m_saveError = error;
    m_sheets->refresh();
}

// The alert acts on m_selectedID, so that must be right before this is called with true.
void PlayerManagerView::setShowDeleteAlert(bool show)
{
    m_showDeleteAlert = show;
    m_sheets->refresh();
}

void PlayerManagerView::showRowMenu(const QPoint &position)
{
    // The table reports the position in the coordinates of its viewport, which is what indexAt
    // expects and why the menu is placed through the viewport too.
    const std::optional<PlayerProfile> player = playerAtRow(m_table->indexAt(position).row());
    if (!player)
        return;
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("rowMenu"));
    // A menu is made for every request, so it has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The player is captured by value: if the list is sorted or reloaded while the menu is open,
    // the actions still concern the player that was clicked.
    connect(menu->addAction(tr("Editar…")), &QAction::triggered, this,
            [this, player] { setFormPlayer(player); });
    connect(menu->addAction(tr("Borrar")), &QAction::triggered, this, [this, id = player->id] {
        // The delete alert names and removes the selected player, so the clicked one becomes the
        // selection before the alert is shown.
        m_selectedID = id;
        reloadTable();
        setShowDeleteAlert(true);
    });
    menu->popup(m_table->viewport()->mapToGlobal(position));
}

// Starts the save and returns; the callback decides later what happens to the form. In between,
// the operator may have closed the form or opened it for another player, so the callback checks
// both again.
void PlayerManagerView::saveFromForm(const PlayerProfile &player)
{
    // A long list is written off the GUI thread, which the overlay's server and the phones
    // share: the form stays until the file holds the player, or says why it could not.
    m_store.upsertInBackground(player, this, [this, player](const PlayerStore::SaveOutcome &error) {
        if (error) {
            QWidget *form = m_sheets->currentSheet();
            if (!form || !m_formPlayer) {
                // The form was closed meanwhile: the window's own alert says it.
                setSaveError(error);
                return;
            }
            // The form stays open with what was typed, so nothing is lost and saving can be
            // tried again; the alert lies over it.
            QMessageBox *alert
                = makeAlert(form, tr("No se han podido guardar los cambios"), *error);
            alert->addButton(tr("Aceptar"), QMessageBox::RejectRole);
            // This alert is not registered with the sheet host, so it has to delete itself.
            alert->setAttribute(Qt::WA_DeleteOnClose);
            alert->setWindowModality(Qt::WindowModal);
            WindowKeyboard::returnFocusWhenClosed(alert);
            alert->open();
            return;
        }
        // Selects the saved player, which makes a new one easy to find if the filter lets it
        // through.
        m_selectedID = player.id;
        reloadTable();
        // A form that was meanwhile opened for another player stays open.
        if (m_formPlayer && m_formPlayer->id == player.id)
            setFormPlayer(std::nullopt);
    });
}

void PlayerManagerView::deleteSelected()
{
    // Taken before the selection is cleared, since selectedPlayer depends on m_selectedID.
    const std::optional<PlayerProfile> player = selectedPlayer();
    if (!player)
        return;
    // Clearing the selection now turns off the edit and delete buttons while the change is being
    // written, so the same player cannot be edited or deleted a second time through them.
    m_selectedID.reset();
    reloadTable();
    m_store.changeInBackground(
        [id = player->id](QList<PlayerProfile> players) {
            // Works on the list it is handed and a copied id and uses nothing of the window, so it
            // does not depend on the thread it runs on. Filtering that list, and not one captured
            // here, keeps other changes made to it.
            players.removeIf([&](const PlayerProfile &p) { return p.id == id; });
            return players;
        },
        this,
        [this](const PlayerStore::SaveOutcome &error) {
            if (error)
                setSaveError(error);
        });
}

// True means that a file was found and its reading has begun, not that it was imported; a failure
// to read shows up later as the import error.
bool PlayerManagerView::handleDrop(const QList<QUrl> &urls)
{
    const std::optional<QString> path = pickDroppedFile(urls);
    if (!path) {
        setImportError(dropRefusedMessage());
        return false;
    }
    importFile(*path);
    return true;
}

void PlayerManagerView::chooseImportFile()
{
    // The chooser may answer after the window has been destroyed; the guarded pointer is null by
    // then and the answer is dropped.
    QPointer<PlayerManagerView> self(this);
    m_chooser->chooseFileToOpen(
        this, tr("Elige el CSV guardado desde Excel (Archivo → Guardar como → CSV)"),
        QStringLiteral("CSV (*.csv *.tsv *.txt)"), [self](const QString &path) {
            if (self)
                self->importFile(path);
        });
}

// Starts a read and returns; its outcome arrives through the last callback and opens either the
// preview or the import alert. Nothing is stored in this step, as the players are merged from the
// preview.
void PlayerManagerView::importFile(const QString &path)
{
    // Read and parsed off the GUI thread, which the overlay's server and the phones share. A
    // read still going after a moment shows its progress, with a way to stop it.
    if (m_importProgress)
        m_importProgress->deleteLater();
    auto *progress = new QProgressDialog(this);
    m_importProgress = progress;
    progress->setWindowModality(Qt::WindowModal);
    // Reaching 100 must not hide or reset the dialog; the callback with the outcome removes it.
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    // Keeps the dialog from deciding by itself when to appear, which leaves that to the timer
    // below.
    progress->setMinimumDuration(std::numeric_limits<int>::max());
    progress->setRange(0, 100);
    progress->setLabelText(tr("Leyendo %1…").arg(QFileInfo(path).fileName()));
    progress->setAccessibleName(tr("Progreso de la importación"));
    progress->setCancelButtonText(tr("Cancelar"));
    // The dialog is the sender of this signal, so it is deleted later and not inside its own call.
    connect(progress, &QProgressDialog::canceled, this, [this, progress] {
        m_reader.cancel();
        progress->deleteLater();
    });
    // With the dialog as context, the timer dies with it: a file read in 150 ms is done before the
    // 400 ms are over and shows no dialog at all.
    QTimer::singleShot(400, progress, [this, progress] {
        if (m_reader.isReading())
            progress->open();
    });
    // Fractions become percentages, so 0.6 shows as 60. Both callbacks hold the dialog as a plain
    // pointer, which relies on m_reader making no more calls after a cancel or after the outcome.
    m_reader.read(
        path, [progress](double fraction) { progress->setValue(int(fraction * 100)); },
        [this, progress](const PlayerImportReader::Outcome &outcome) {
            progress->deleteLater();
            if (const auto *error = std::get_if<QString>(&outcome))
                setImportError(*error);
            else
                setPendingImport(std::get<PendingImport>(outcome));
        });
}

void PlayerManagerView::finishImport(
    const std::variant<PlayerStore::MergeSummary, QString> &outcome)
{
    // Clears the preview directly, and not through its dismissal, which does nothing while an
    // import is running. It goes first so that the preview is gone before an error alert or the
    // notice appears.
    setPendingImport(std::nullopt);
    if (const auto *error = std::get_if<QString>(&outcome)) {
        setImportError(*error);
        return;
    }
    // With a filter still on, imported players could be hidden although the notice counts them.
    // After a failure the filter is left as it was.
    setFilter(PlayerFilter {});
    const auto &summary = std::get<PlayerStore::MergeSummary>(outcome);
    showNotice(importedNotice(summary.added, summary.updated));
}

void PlayerManagerView::exportCSV()
{
    // The menu action is off in this case, but the method can also be called directly.
    if (m_list.visibleCount() == 0)
        return;
    // The players the table shows now, in its order: shared copies, read on the worker.
    saveFile(
        [players = m_list.players(), visible = m_list.visiblePositions()] {
            QList<PlayerProfile> shown;
            shown.reserve(visible.size());
            // Follows the positions and not the list, which gives the file the table's order:
            // positions 2, 0 write players.at(2) first.
            for (const qsizetype position : visible)
                shown.append(players.at(position));
            return PlayerCSV::csvText(shown);
        },
        exportFileName());
}

void PlayerManagerView::saveTemplate()
{
    saveFile([] { return PlayerCSV::templateText(); }, templateFileName());
}

// Goes from the chooser's callback to a worker and back to the GUI thread. The text comes as a
// function so that it is made on the worker and only once a path is chosen; that function must
// therefore not use the window or its members.
void PlayerManagerView::saveFile(std::function<QByteArray()> bytes, const QString &suggestedName)
{
    QPointer<PlayerManagerView> self(this);
    m_chooser->chooseFileToSave(
        this, suggestedName, QStringLiteral("csv"), [self, bytes](const QString &path) {
            if (!self)
                return;
            // A federation's list is megabytes of text: made and written off the GUI thread,
            // which the overlay's server and the phones share.
            QThreadPool::globalInstance()->start([self, bytes, path] {
                // Runs whether or not the window still exists: once a path is chosen the file is
                // written, and closing the window loses just the message.
                const std::optional<QString> error = writeFile(path, bytes());
                // Delivered through the application, which outlives any window: `self` is only
                // looked at on the GUI thread.
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [self, path, error] {
                        // Checked again, as the window may have been closed while the file was
                        // being written.
                        if (!self)
                            return;
                        if (error)
                            self->setExportError(*error);
                        else
                            self->showNotice(savedNotice(path));
                    },
                    Qt::QueuedConnection);
            });
        });
}

bool PlayerManagerView::eventFilter(QObject *watched, QEvent *event)
{
    // The keys of the table's current row, as the buttons do: Return edits the player, Delete
    // (or Backspace) asks to delete it.
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The keypad flag is ignored so that the Enter of the numeric keypad counts as well; with
        // Ctrl, Alt or Shift the key goes on to the table.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        const std::optional<PlayerProfile> player = playerAtRow(m_table->currentIndex().row());
        if (plain && player && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            // Holding the key down opens the form once. The repeats are still swallowed, so the
            // table does not react to them either.
            if (!key->isAutoRepeat())
                setFormPlayer(player);
            return true;
        }
        if (plain && player && (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace)) {
            if (!key->isAutoRepeat()) {
                // The current row and the selection can differ, and the alert works on the
                // selection, so the current player is selected first.
                m_selectedID = player->id;
                reloadTable();
                setShowDeleteAlert(true);
            }
            return true;
        }
    }
    // Other keys and events, and these keys without a player on the current row, keep their usual
    // handling.
    return PlayerSheet::eventFilter(watched, event);
}

void PlayerManagerView::dragEnterEvent(QDragEnterEvent *event)
{
    // Every drag of URLs is taken in, so that a refused drop can say why.
    if (!event->mimeData()->hasUrls())
        return;
    event->acceptProposedAction();
    m_dropHighlight->setTargeted(true);
}

void PlayerManagerView::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void PlayerManagerView::dragLeaveEvent(QDragLeaveEvent *event)
{
    m_dropHighlight->setTargeted(false);
    QDialog::dragLeaveEvent(event);
}

void PlayerManagerView::dropEvent(QDropEvent *event)
{
    // A drop is not followed by a leave event, so the highlight has to be turned off here too.
    m_dropHighlight->setTargeted(false);
    // Accepting tells the source of the drag that the files were taken. A refused drop is ignored
    // after handleDrop has set the text that explains why.
    if (handleDrop(event->mimeData()->urls()))
        event->acceptProposedAction();
    else
        event->ignore();
}

// Sets the fixed texts and can be run again after a change of language. The alerts and sheets are
// not touched here, as they take their texts when they are built.
void PlayerManagerView::retranslate()
{
    const QString title = tr("Base de datos de jugadores");
    setWindowTitle(title);
    m_title->setText(title);
    const QString closeHelp = tr("Cerrar ventana");
    m_close->setAccessibleName(closeHelp);
    HelpTip::attach(m_close, closeHelp);
    m_table->setAccessibleName(tr("Jugadores"));
    m_model->retranslate();
    // The cast relies on the constructor having installed a PlayerHeaderView. The columns are
    // fitted after the model has renewed its texts.
    static_cast<PlayerHeaderView *>(m_table->horizontalHeader())
        ->fitSections(&PlayerTableModel::idealWidth);
    m_addFirst->setText(tr("Añadir el primero"));
    m_clearFilters->setText(tr("Quitar filtros"));
    m_add->setText(tr("Añadir"));
    HelpTip::attach(m_add, tr("Añadir un jugador nuevo a la base de datos"));
    m_edit->setText(tr("Editar"));
    HelpTip::attach(m_edit,
                    tr("Editar los datos del jugador seleccionado (también con doble clic)"));
    m_delete->setText(tr("Borrar"));
    HelpTip::attach(m_delete, tr("Borrar de la base de datos el jugador seleccionado"));
    m_hint->setText(tr("Doble clic para editar · arrastra aquí un CSV de Excel para importar"));
    // The spreadsheet program's name, the same in every language.
    m_excel->setText(QStringLiteral("Excel"));
    HelpTip::attach(m_excel,
                    tr("Cargar jugadores desde un CSV de Excel, exportarlos o bajar una "
                       "plantilla"));
    m_importAction->setText(tr("Importar desde CSV…"));
    m_exportAction->setText(tr("Exportar a CSV…"));
    m_templateAction->setText(tr("Guardar plantilla para Excel…"));
    // The count line and the empty page are translated as well, but depend on the state, so
    // refresh words them anew.
    refresh();
}
