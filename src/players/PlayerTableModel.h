#pragma once

#include <QAbstractTableModel>

class PlayerList;

// The player database table: one row per visible player of a PlayerList, seven columns in the
// order of PlayerSortKey. The owner calls reload() after it changed the list.
class PlayerTableModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { FullName, DisplayName, Club, Category, Status, Gender, License, ColumnCount };

    explicit PlayerTableModel(const PlayerList &list, QObject *parent = nullptr);

    void reload();
    // The titles again, in the current language.
    void retranslate();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Minimum and ideal widths of each column.
    static int minimumWidth(int column);
    static int idealWidth(int column);

private:
    const PlayerList &m_list;
};
