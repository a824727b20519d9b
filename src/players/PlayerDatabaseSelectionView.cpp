/*
 * Lets the operator tap players in a filtered list and gathers them in lineup slots until the
 * lineup is full and can be confirmed. Players flow from the store through the feed into one
 * shared PlayerList, which the model and the row delegate read by row number without copying it. A
 * tap becomes a brief selection in the view, whose handler adds the player to the LineupSelection
 * and then clears that selection. The slot cards, the row flags and the buttons are all derived
 * again in refresh(), so each change to the lineup must be followed by it. A change to the list
 * must first reset the model, then refresh.
 */
#include "players/PlayerDatabaseSelectionView.h"

#include "app/HelpTip.h"
#include "app/Symbols.h"
#include "panel/WindowKeyboard.h"
#include "players/EmptyState.h"
#include "players/PlayerFilterBar.h"
#include "players/PlayerManagerRules.h"
#include "players/PlayerStore.h"
#include "players/PlayerTags.h"
#include "players/PlayerViewStyle.h"
#include "players/SheetButton.h"

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

constexpr int pickerSheetWidth = 720;
constexpr int pickerSheetHeight = 720;
// With the 4 pixels taken off above and below in paint(), 40 of the 48 pixels are left for a row's
// content.
constexpr int pickerRowHeight = 48;
constexpr int markerSide = 22;
constexpr int badgeSide = 28;

// The delegate learns the state of the lineup through these roles alone. SlotRole is an invalid
// QVariant for a player who is not chosen, and FullRole has the same value for each row.
enum Role { SlotRole = Qt::UserRole + 1, FullRole };

// A row of the list: names and details, the tags, and the marker (a plus, or the slot letter of
// a chosen player). Rows that cannot be tapped while three are chosen are drawn faded.
class PickerRowDelegate final : public QStyledItemDelegate
{
public:
    // The list is held by reference and asked by row number, so the rows of the view's model must
    // match the list's visible players one to one. A sorting or filtering proxy in between would
    // make the delegate draw the wrong player.
    PickerRowDelegate(const PlayerList &list, bool usesABC, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_list(list)
        , m_usesABC(usesABC)
    { }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        // The height is constant, which the view's uniform item sizes depend on. A width of 0 asks
        // for no horizontal room, and the list view stretches the row to its viewport.
        return {0, pickerRowHeight};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        using namespace PlayerViewStyle;
        // There is no range check here: the row is valid because a change of the visible players
        // is followed by a model reset before the view paints again.
        const PlayerProfile &player = m_list.visiblePlayer(index.row());
        const QVariant slot = index.data(SlotRole);
        // Validity decides, not the value: the first slot is stored as 0, which a test for true
        // would take as not chosen.
        const bool chosen = slot.isValid();
        const bool full = index.data(FullRole).toBool();
        // Rows that cannot be tapped are still drawn in the active colours: a chosen row stays
        // fully visible, and the others fade by opacity alone.
        QPalette colors = option.widget ? option.widget->palette() : option.palette;
        colors.setCurrentColorGroup(QPalette::Active);
        // The view paints its rows with one painter, so without the save and the restore at the
        // end the 0.5 opacity, the pen and the font would leak into the next row.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        if (!chosen && full)
            painter->setOpacity(0.5);
        // Being a QRectF, its right edge is left plus width, without the missing pixel of QRect. A
        // row 720 wide gives 16 to 704, so the marker below spans 682 to 704.
        const QRectF row = QRectF(option.rect).adjusted(16, 4, -16, -4);
        // Under the mouse, or the keyboard's current row.
        if (option.state & (QStyle::State_MouseOver | QStyle::State_HasFocus) && !chosen && !full) {
            QPainterPath hover;
            hover.addRoundedRect(QRectF(option.rect).adjusted(6, 1, -6, -1), 8, 8);
            painter->fillPath(hover, withAlpha(primary(colors), 0.05));
        }

        // The marker at the trailing end.
        const QRectF marker(row.right() - markerSide, row.center().y() - markerSide / 2.0,
                            markerSide, markerSide);
        if (chosen) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(accent(colors));
            painter->drawEllipse(marker);
            painter->setPen(Qt::white);
            painter->setFont(font(12, QFont::Black));
            painter->drawText(marker, Qt::AlignCenter,
                              LineupSelection::slotLetter(slot.toInt(), m_usesABC));
        } else {
            Symbols::paint(*painter, QStringLiteral("plus.circle"), marker,
                           full ? withAlpha(secondary(colors), 0.4) : accent(colors));
        }

        // The tags, right-aligned before the marker: category, status, gender.
        const QList<PlayerTag> tags {PlayerTag::category(player.category, colors),
                                     PlayerTag::status(player.status, colors),
                                     PlayerTag::gender(player.gender, colors)};
        // The tags are drawn from left to right but must end at the marker, so their total width
        // is needed before the first can be placed. Each counts 6 more for the gap after it.
        double tagsWidth = 0;
        for (const PlayerTag &tag : tags)
            tagsWidth += tag.size().width() + 6;
        // With the marker at 682 and tags 60, 50 and 40 wide, the sum is 168 and the first tag
        // starts at 502. The last ends at 664, because its own gap of 6 adds to the 12 kept before
        // the marker.
        double x = marker.left() - 12 - tagsWidth;
        const double tagsLeft = x;
        for (const PlayerTag &tag : tags) {
            tag.paint(*painter, x, row);
            x += tag.size().width() + 6;
        }

        // Names on the leading side.
        const double textWidth = tagsLeft - 12 - row.left();
        const QFont nameFont = font(13, QFont::DemiBold);
        const QFont detailFont = font(11);
        const QFontMetrics nameMetrics(nameFont);
        const QFontMetrics detailMetrics(detailFont);
        // Both lines are centred as one block. With line heights of 16 and 14 the block is 32
        // high, so around a centre of 24 the name starts at 8 and the details at 26.
        const double blockHeight = nameMetrics.height() + 2 + detailMetrics.height();
        const double top = row.center().y() - blockHeight / 2.0;
        painter->setFont(nameFont);
        painter->setPen(primary(colors));
        painter->drawText(QRectF(row.left(), top, textWidth, nameMetrics.height()),
                          Qt::AlignLeft | Qt::AlignVCenter,
                          nameMetrics.elidedText(player.fullName, Qt::ElideRight, int(textWidth)));
        // Empty fields are left out before joining, so no separator stands without text beside it.
        // A player with a licence but no club reads as the display name, the dot and the licence.
        QStringList details {player.displayName};
        if (!player.club.isEmpty())
            details.append(player.club);
        if (!player.license.isEmpty())
            details.append(QCoreApplication::translate("PlayerDatabaseSelectionView", "Lic. ")
                           + player.license);
        painter->setFont(detailFont);
        painter->setPen(secondary(colors));
        painter->drawText(
            QRectF(row.left(), top + nameMetrics.height() + 2, textWidth, detailMetrics.height()),
            Qt::AlignLeft | Qt::AlignVCenter,
            detailMetrics.elidedText(details.join(QStringLiteral("  ·  ")), Qt::ElideRight,
                                     int(textWidth)));
        painter->restore();
    }

private:
    const PlayerList &m_list;
    bool m_usesABC;
};

// The list of players. A row is tapped by a click, the space bar, Return or a screen reader's
// Toggle, each of which selects it for a moment; a drag across rows taps none of them.
class PickerListView final : public QListView
{
public:
    using QListView::QListView;

protected:
    // Return on a row adds its player, as the space bar does, instead of confirming the lineup.
    void keyPressEvent(QKeyEvent *event) override
    {
        // Return and the keypad's Enter are separate keys in Qt, and Enter carries the keypad
        // modifier, which is masked out below. With Shift, Control or another modifier the key
        // goes to the base class.
        const bool returnKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (returnKey && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            const QModelIndex row = currentIndex();
            // A held key repeats, and only its first press may add a player. Rows that are chosen,
            // or that are blocked by a full lineup, lack the selectable flag and are passed over.
            if (!event->isAutoRepeat() && row.isValid() && (row.flags() & Qt::ItemIsSelectable))
                selectionModel()->select(row, QItemSelectionModel::Select);
            // The key is accepted even when no row was selected. Otherwise it would travel on to
            // the parent, where it could press the default button.
            event->accept();
            return;
        }
        QListView::keyPressEvent(event);
    }

    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override
    {
        // In multi-selection mode a move with the button held would extend the selection over the
        // rows it crosses, and each of them would count as a tap. Other events, and calls without
        // an event, keep the usual behaviour.
        if (event && event->type() == QEvent::MouseMove)
            return QItemSelectionModel::NoUpdate;
        return QListView::selectionCommand(index, event);
    }
};

} // namespace

// The visible players, each with its slot while chosen; a row can be tapped only while its player
// is not chosen and fewer than three are.
class PlayerDatabaseSelectionView::ListModel final : public QAbstractListModel
{
public:
    ListModel(const PlayerList &list, const LineupSelection &selection, QObject *parent)
        : QAbstractListModel(parent)
        , m_list(list)
        , m_selection(selection)
    { }

    // Call this after the list has changed. The old row count is gone by then, so a full reset is
    // announced instead of single insertions and removals; the view drops its current row with it.
    void reload()
    {
        beginResetModel();
        endResetModel();
    }

    void selectionChanged()
    {
        // One tap can change each row, since the last free slot disables them all, so the whole
        // range is announced. It also makes the view ask again for the flags, which have no signal
        // of their own. An empty list is skipped because it has no first or last index.
        if (rowCount() > 0)
            Q_EMIT dataChanged(index(0), index(rowCount() - 1));
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_list.visibleCount());
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        // The index is checked first, as the player lookup needs a real row. The slot test asks
        // whether there is a slot at all, so slot 0 counts as chosen. With no flags a row is
        // disabled, and neither mouse nor keyboard can select it.
        if (!index.isValid() || m_selection.isFull()
            || m_selection.slotOf(m_list.visiblePlayer(index.row())))
            return Qt::NoItemFlags;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_list.visibleCount())
            return {};
        const PlayerProfile &player = m_list.visiblePlayer(index.row());
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return player.fullName;
        case SlotRole:
            // The optional is tested for a value before it is read, so the first slot returns 0
            // and an unchosen player falls through to an invalid QVariant.
            if (const auto slot = m_selection.slotOf(player))
                return int(*slot);
            return {};
        case FullRole:
            return m_selection.isFull();
        default:
            return {};
        }
    }

private:
    // Both are the sheet's own live objects. They change without the model noticing, so the sheet
    // has to call reload() after a list change and selectionChanged() after a lineup change.
    const PlayerList &m_list;
    const LineupSelection &m_selection;
};

// One slot of the lineup: its letter on a badge, the chosen player's names, and the button that
// takes the player out.
class PlayerDatabaseSelectionView::SlotCard final : public QWidget
{
public:
    SlotCard(qsizetype position, bool usesABC, QWidget *parent)
        : QWidget(parent)
        , m_letter(LineupSelection::slotLetter(position, usesABC))
        , m_remove(new SheetButton(SheetButton::Kind::Symbol, QString(), this))
    {
        // retranslate() reads this name back to tell the remove buttons of the slots apart.
        setAccessibleName(m_letter);
        setFixedHeight(58);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_remove->setSymbol(QStringLiteral("xmark.circle.fill"), 16);
    }

    SheetButton *removeButton() const { return m_remove; }

    // Takes a copy, so the card shows what it was last given until refresh() hands it the current
    // player or nothing.
    void setPlayer(const std::optional<PlayerProfile> &player)
    {
        m_player = player;
        m_remove->setVisible(player.has_value());
        update();
    }

protected:
    void resizeEvent(QResizeEvent *) override
    {
        // The card has no layout, so the button is placed by hand on each resize. In a card 221
        // wide, a button 20 wide starts at 191. A hidden button is placed as well, ready for when
        // the slot fills.
        const QSize size = m_remove->sizeHint();
        m_remove->setGeometry(width() - 10 - size.width(), (height() - size.height()) / 2,
                              size.width(), size.height());
    }

    void paintEvent(QPaintEvent *) override
    {
        using namespace PlayerViewStyle;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPalette &colors = palette();
        const bool filled = m_player.has_value();
        // The half-pixel inset puts the centre of the 1-pixel pen on pixel centres, so the outline
        // stays sharp and inside the card.
        const QRectF outline = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPen pen(filled ? withAlpha(accent(colors), 0.6) : withAlpha(primary(colors), 0.15), 1);
        // Dash lengths count in pen widths, so with a pen of 1 they are 4 pixels drawn and 3 left
        // open.
        if (!filled)
            pen.setDashPattern({4, 3});
        if (filled) {
            QPainterPath card;
            card.addRoundedRect(outline, 10, 10);
            painter.fillPath(card, withAlpha(accent(colors), 0.06));
        }
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(outline, 10, 10);

        // In the card's height of 58 the badge of 28 starts at 15 and spans 10 to 38 across, which
        // puts the text at 48.
        const QRectF badge(10, (height() - badgeSide) / 2.0, badgeSide, badgeSide);
        painter.setPen(Qt::NoPen);
        painter.setBrush(filled ? accent(colors) : withAlpha(secondary(colors), 0.4));
        painter.drawEllipse(badge);
        painter.setPen(Qt::white);
        painter.setFont(PlayerViewStyle::font(15, QFont::Black));
        painter.drawText(badge, Qt::AlignCenter, m_letter);

        const double left = badge.right() + 10;
        // A filled card's text stops 6 before the remove button, so it relies on the geometry set
        // in resizeEvent(). An empty card hides the button and uses the width up to 10 from the
        // edge.
        const double right = filled ? m_remove->geometry().left() - 6 : width() - 10;
        const QFont nameFont = PlayerViewStyle::font(13, QFont::DemiBold);
        const QFontMetrics nameMetrics(nameFont);
        painter.setFont(nameFont);
        if (!filled) {
            painter.setPen(secondary(colors));
            painter.drawText(QRectF(left, 0, right - left, height()),
                             Qt::AlignLeft | Qt::AlignVCenter,
                             QCoreApplication::translate("PlayerDatabaseSelectionView", "Vacío"));
            return;
        }
        const QFont categoryFont = PlayerViewStyle::font(11);
        const QFontMetrics categoryMetrics(categoryFont);
        // With line heights of 16 and 13 the block is 30 high and starts at 14, which leaves the
        // same 14 below it.
        const double blockHeight = nameMetrics.height() + 1 + categoryMetrics.height();
        const double top = (height() - blockHeight) / 2.0;
        painter.setPen(primary(colors));
        painter.drawText(
            QRectF(left, top, right - left, nameMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
            nameMetrics.elidedText(m_player->displayName, Qt::ElideRight, int(right - left)));
        painter.setFont(categoryFont);
        painter.setPen(secondary(colors));
        painter.drawText(
            QRectF(left, top + nameMetrics.height() + 1, right - left, categoryMetrics.height()),
            Qt::AlignLeft | Qt::AlignVCenter, title(m_player->category));
    }

private:
    QString m_letter;
    SheetButton *m_remove;
    std::optional<PlayerProfile> m_player;
};

PlayerDatabaseSelectionView::PlayerDatabaseSelectionView(
    PlayerStore &store, bool usesABC, std::function<void(const QList<PlayerProfile> &)> onConfirm,
    std::function<void()> onCancel, QWidget *parent)
    : PlayerSheet(std::move(onCancel), parent)
    , m_store(store)
    , m_usesABC(usesABC)
    , m_onConfirm(std::move(onConfirm))
    , m_list(PlayerList::Numbers::AsText)
{
    setFixedSize(pickerSheetWidth, pickerSheetHeight);
    setObjectName(QStringLiteral("lineupPicker"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *header = new QVBoxLayout;
    header->setContentsMargins(18, 18, 18, 12);
    header->setSpacing(3);
    m_title = new QLabel(this);
    m_title->setFont(PlayerViewStyle::titleFont());
    m_subtitle = new ToneLabel(ToneLabel::Tone::Secondary, 12, this);
    header->addWidget(m_title);
    header->addWidget(m_subtitle);
    layout->addLayout(header);

    auto *slotRow = new QHBoxLayout;
    slotRow->setContentsMargins(18, 0, 18, 14);
    slotRow->setSpacing(10);
    for (qsizetype position = 0; position < LineupSelection::slotCount; ++position) {
        auto *card = new SlotCard(position, usesABC, this);
        // The position is captured by value, so each button keeps its own slot number after the
        // loop has moved on. All cards are refreshed, because each reads the player at its own
        // index of the chosen list.
        connect(card->removeButton(), &QPushButton::clicked, this, [this, position] {
            m_selection.removeFromLineup(position);
            refresh();
        });
        // Equal stretch shares the row evenly: 720 less two margins of 18 and two gaps of 10
        // leaves 664, about 221 for each of three cards.
        slotRow->addWidget(card, 1);
        m_slots.append(card);
    }
    layout->addLayout(slotRow);
    layout->addWidget(new Divider(this));

    m_filterBar = new PlayerFilterBar(this);
    m_filterBar->setContentsMargins(18, 12, 18, 12);
    layout->addWidget(m_filterBar);
    layout->addWidget(new Divider(this));

    m_content = new QStackedWidget(this);
    // The model and the delegate must be given the same list, since the delegate looks up players
    // by the model's row numbers.
    m_model = new ListModel(m_list, m_selection, this);
    m_listView = new PickerListView(m_content);
    m_listView->setModel(m_model);
    m_listView->setItemDelegate(new PickerRowDelegate(m_list, usesABC, m_listView));
    // The view may then measure one row and reuse the result, which holds only while sizeHint()
    // returns the same height for each row.
    m_listView->setUniformItemSizes(true);
    m_listView->setFrameShape(QFrame::NoFrame);
    // In this mode a click or the space bar toggles a row. As the handler below clears the
    // selection each time, a toggle finds the row unselected and selects it, so each tap is
    // reported.
    m_listView->setSelectionMode(QAbstractItemView::MultiSelection);
    m_listView->setMouseTracking(true);
    m_listView->viewport()->setCursor(Qt::PointingHandCursor);
    m_content->addWidget(m_listView);
    m_emptyState = new EmptyState(34, 8, m_content);
    m_emptyState->setSymbol(QStringLiteral("person.2.slash"));
    m_clearFilters = new SheetButton(SheetButton::Kind::Bordered, QString());
    m_emptyState->addButton(m_clearFilters);
    m_content->addWidget(m_emptyState);
    layout->addWidget(m_content, 1);
    layout->addWidget(new Divider(this));

    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(14, 14, 14, 14);
    bar->setSpacing(12);
    m_cancel = new SheetButton(SheetButton::Kind::Bordered, QString(), this);
    m_clear = new SheetButton(SheetButton::Kind::Bordered, QString(), this);
    m_confirm = new SheetButton(SheetButton::Kind::Prominent, QString(), this);
    m_confirm->setDefault(true);
    bar->addWidget(m_cancel);
    bar->addWidget(m_clear);
    bar->addStretch(1);
    bar->addWidget(m_confirm);
    layout->addLayout(bar);

    // A row selected is a row tapped, whatever selected it; the list keeps no selection.
    connect(m_listView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &selected) {
                // Clearing the selection below emits this signal again with nothing newly
                // selected, and this return ends that nested call.
                if (selected.isEmpty())
                    return;
                // The rows are collected before any player is added. Adding takes away a row's
                // flags, and QItemSelection::indexes() lists only rows that are enabled and
                // selectable.
                const QModelIndexList rows = selected.indexes();
                m_listView->selectionModel()->clearSelection();
                bool added = false;
                // In the loop's body addPlayer() stands left of the || on purpose: the other way
                // round, the first success would short-circuit and the remaining rows would not be
                // offered to the lineup.
                for (const QModelIndex &index : rows)
                    added = m_selection.addPlayer(m_list.visiblePlayer(index.row())) || added;
                if (added)
                    refresh();
            });
    connect(m_filterBar, &PlayerFilterBar::filterChanged, this,
            &PlayerDatabaseSelectionView::setFilter);
    connect(m_clearFilters, &QPushButton::clicked, this, [this] { setFilter(PlayerFilter {}); });
    connect(m_cancel, &QPushButton::clicked, this, &PlayerDatabaseSelectionView::reject);
    connect(m_clear, &QPushButton::clicked, this, [this] {
        m_selection.clearSelection();
        refresh();
    });
    connect(m_confirm, &QPushButton::clicked, this, &PlayerDatabaseSelectionView::confirm);
    connect(&m_store, &PlayerStore::playersChanged, this,
            &PlayerDatabaseSelectionView::storeChanged);
    // An empty file's read brings no change of the players.
    connect(&m_store, &PlayerStore::loaded, this, [this] {
        // Once the feed no longer waits for the store, this signal has nothing to add and the list
        // is not fed again.
        if (m_feed.isWaitingForStore())
            storeChanged();
    });

    // This comes after all the widgets and the model exist, because it can reach listChanged() and
    // refresh(), which use nearly all of them. The labels and buttons get their texts right after
    // it.
    storeChanged();
    retranslate();
    // Return presses the focused button ("Cancelar" cancels, a slot's button empties that slot);
    // "Confirmar alineación" takes it only from a control that is no button.
    WindowKeyboard::install(this);
}

PlayerDatabaseSelectionView::~PlayerDatabaseSelectionView() = default;

void PlayerDatabaseSelectionView::storeChanged()
{
    // Opened while the stored players are still read (soon after the start), the picker says so
    // and fills in when the read lands, instead of waiting for it here. A long list read or
    // written by the store comes folded and sorted already; otherwise the picker shows the
    // players as they were until the worker has them ready.
    m_feed.feed(this, m_store, [this] { listChanged(); });
    // If the list was ready within the call, listChanged() has refreshed already. Otherwise this
    // refresh shows the loading state, or keeps the present rows, until the callback runs.
    if (m_feed.isPending())
        refresh();
}

void PlayerDatabaseSelectionView::listChanged()
{
    // The bar receives all players, not just the visible ones, together with the store's clubs.
    m_filterBar->setPlayers(m_list.players(), m_store.clubs());
    // The reset must come before refresh(), which announces a change over the new row count; the
    // view would otherwise still hold the old one.
    m_model->reload();
    refresh();
}

void PlayerDatabaseSelectionView::setFilter(const PlayerFilter &filter)
{
    // The bar is set even when the list already has this filter, so that both agree whether the
    // change came from the bar or from the button that clears the filters.
    m_filterBar->setFilter(filter);
    // Equal filters end here, which spares a model reset and the loss of the current row.
    if (filter == m_list.filter())
        return;
    m_list.setFilter(filter);
    m_model->reload();
    refresh();
}

// Derives what is shown from the lineup, the list, the store and the feed, and changes none of
// them, so calling it once too often does no harm to the state. With two players chosen, cards 0
// and 1 are filled, card 2 is emptied and the confirm button stays disabled.
void PlayerDatabaseSelectionView::refresh()
{
    for (qsizetype position = 0; position < m_slots.size(); ++position) {
        const QList<PlayerProfile> &chosen = m_selection.players();
        m_slots.at(position)->setPlayer(position < chosen.size()
                                            ? std::optional<PlayerProfile>(chosen.at(position))
                                            : std::nullopt);
    }
    m_model->selectionChanged();
    // The cast gives both branches a common type, as the two widget pointers do not convert to
    // each other.
    m_content->setCurrentWidget(m_list.visibleCount() > 0 ? static_cast<QWidget *>(m_listView)
                                                          : m_emptyState);
    const bool loading = isLoadingList();
    // Loading is tested first, because the store can still be empty while it is read and would
    // then be reported as having no players. The title is set even while the list covers it.
    m_emptyState->setTitle(loading                       ? PlayerManagerRules::loadingLine()
                               : m_store.players().isEmpty() ? tr("No hay jugadores en la base de datos")
                                                             : tr("Ningún jugador coincide con los filtros"));
    // Clearing is offered only when a filter is active; with an empty database and no filter the
    // button would have nothing to change.
    m_clearFilters->setVisible(!loading && m_list.filter().isActive());
    m_clear->setEnabled(!m_selection.isEmpty());
    m_confirm->setEnabled(m_selection.isFull());
}

void PlayerDatabaseSelectionView::confirm()
{
    // The lineup decides again whether it can be confirmed, and returns no value if not, so this
    // does not rest on the button's enabled state. The callback is tested as well, since calling
    // an empty std::function throws.
    if (const std::optional<QList<PlayerProfile>> players = m_selection.confirm();
        players && m_onConfirm)
        m_onConfirm(*players);
}

// Sets the texts of widgets that already exist, so it can run again after a change of language
// without building anything anew.
void PlayerDatabaseSelectionView::retranslate()
{
    const QString heading = m_usesABC ? tr("Alineación A · B · C") : tr("Alineación X · Y · Z");
    setWindowTitle(heading);
    m_title->setText(heading);
    m_subtitle->setText(
        tr("Toca un jugador para añadirlo. Se colocan en el orden en que los eliges."));
    // Three slots, three buttons: each name says whose slot it empties.
    for (SlotCard *card : std::as_const(m_slots)) {
        // For the first slot of an A, B, C lineup this gives "Quitar de la alineación (A)". It
        // serves as both the accessible name and the help, since the button itself shows only a
        // symbol.
        const QString removeHelp
            = QStringLiteral("%1 (%2)").arg(tr("Quitar de la alineación"), card->accessibleName());
        card->removeButton()->setAccessibleName(removeHelp);
        HelpTip::attach(card->removeButton(), removeHelp);
    }
    m_listView->setAccessibleName(tr("Jugadores"));
    m_clearFilters->setText(tr("Quitar filtros"));
    m_cancel->setText(tr("Cancelar"));
    HelpTip::attach(m_cancel, tr("Cerrar sin cambiar la alineación"));
    m_clear->setText(tr("Vaciar"));
    HelpTip::attach(m_clear, tr("Quitar los jugadores elegidos y empezar de nuevo"));
    m_confirm->setText(tr("Confirmar alineación"));
    HelpTip::attach(m_confirm, tr("Pasar los 3 jugadores elegidos a la alineación"));
    // The empty state's title is chosen in refresh(), and the cards and rows translate their words
    // while painting, so this call brings them into the new language too.
    refresh();
}
