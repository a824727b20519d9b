/*
 * Presents the visible players of a PlayerList as a flat, read-only table, one row per player and
 * one column per profile field. Rows are looked up in the list at each request, so nothing is
 * cached here, and reload() has to be called when the visible players change. Titles and widths
 * come from one static table, while data() answers by column and role, handing the item delegate
 * tag and tone values through its own roles.
 */
#include "players/PlayerTableModel.h"

#include "app/HelpTip.h"
#include "players/PlayerItemDelegate.h"
#include "players/PlayerList.h"
#include "players/PlayerViewStyle.h"

#include <QCoreApplication>

#include <array>

namespace {

struct ColumnSpec
{
    const char *title;
    int minimumWidth;
    int idealWidth;
};

// Indexed directly by column number, so the rows must follow the order of the model's column
// constants: section 1 gives "Marcador", 110 and 130. The titles are only marked for translation
// here; headerData() translates them under the same "PlayerManagerView" context, without which the
// lookup would miss.
constexpr std::array<ColumnSpec, PlayerTableModel::ColumnCount> columns {{
    {QT_TRANSLATE_NOOP("PlayerManagerView", "Nombre completo"), 180, 230},
    {QT_TRANSLATE_NOOP("PlayerManagerView", "Marcador"), 110, 130},
    {QT_TRANSLATE_NOOP("PlayerManagerView", "Club"), 110, 150},
    {QT_TRANSLATE_NOOP("PlayerManagerView", "Categoría"), 100, 120},
    {QT_TRANSLATE_NOOP("PlayerManagerView", "Estatus"), 60, 75},
    {QT_TRANSLATE_NOOP("PlayerManagerView", "Sexo"), 60, 70},
    {QT_TRANSLATE_NOOP("PlayerManagerView", "Licencia"), 70, 90},
}};

const QString dash = QStringLiteral("—");

} // namespace

PlayerTableModel::PlayerTableModel(const PlayerList &list, QObject *parent)
    : QAbstractTableModel(parent)
    , m_list(list)
{ }

void PlayerTableModel::reload()
{
    // A full reset makes attached views drop their indexes and ask for everything again, selection
    // included.
    beginResetModel();
    endResetModel();
}

void PlayerTableModel::retranslate()
{
    // Enough for the titles, since headerData() translates them at each call. Cell texts are not
    // announced as changed.
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

int PlayerTableModel::rowCount(const QModelIndex &parent) const
{
    // Cells have no children, so a valid parent gets no rows.
    return parent.isValid() ? 0 : int(m_list.visibleCount());
}

int PlayerTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PlayerTableModel::data(const QModelIndex &index, int role) const
{
    // The row is checked against the current count, as an index may outlast a shrinking list.
    if (!index.isValid() || index.row() >= m_list.visibleCount())
        return {};
    const PlayerProfile &player = m_list.visiblePlayer(index.row());
    using Delegate = PlayerItemDelegate;
    switch (index.column()) {
    case FullName:
        if (role == Qt::DisplayRole)
            return player.fullName;
        break;
    case DisplayName:
        if (role == Qt::DisplayRole)
            return player.displayName;
        // Returned before the common font below, which serves the other columns.
        if (role == Qt::FontRole)
            return PlayerViewStyle::font(13, QFont::DemiBold);
        break;
    case Club:
        if (role == Qt::DisplayRole)
            return player.club.isEmpty() ? dash : player.club;
        // Only the dash standing in for a missing club is toned down; a real club keeps the
        // default tone.
        if (role == Delegate::ToneRole && player.club.isEmpty())
            return int(Delegate::Tone::Secondary);
        break;
    case Category:
        // The three tag columns give no display text: the delegate gets a kind and a value, and
        // assistive tools get the words through the accessible role.
        if (role == Delegate::TagKindRole)
            return int(Delegate::Tag::Category);
        if (role == Delegate::TagValueRole)
            return int(player.category);
        if (role == Qt::AccessibleTextRole)
            return title(player.category);
        break;
    case Status:
        if (role == Delegate::TagKindRole)
            return int(Delegate::Tag::Status);
        if (role == Delegate::TagValueRole)
            return int(player.status);
        if (role == Qt::AccessibleTextRole)
            return shortLabel(player.status);
        if (role == Qt::ToolTipRole && HelpTip::isShown())
            return divisionName(player.status);
        break;
    case Gender:
        if (role == Delegate::TagKindRole)
            return int(Delegate::Tag::Gender);
        if (role == Delegate::TagValueRole)
            return int(player.gender);
        if (role == Qt::AccessibleTextRole)
            return title(player.gender);
        break;
    case License:
        if (role == Qt::DisplayRole)
            return player.license.isEmpty() ? dash : player.license;
        if (role == Delegate::ToneRole)
            return int(Delegate::Tone::Secondary);
        break;
    default:
        break;
    }
    if (role == Qt::FontRole)
        return PlayerViewStyle::font(13);
    return {};
}

QVariant PlayerTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= ColumnCount)
        return {};
    return QCoreApplication::translate("PlayerManagerView", columns[size_t(section)].title);
}

int PlayerTableModel::minimumWidth(int column)
{
    // Unchecked, unlike headerData(): the column must lie between 0 and ColumnCount - 1.
    return columns[size_t(column)].minimumWidth;
}

int PlayerTableModel::idealWidth(int column)
{
    return columns[size_t(column)].idealWidth;
}
