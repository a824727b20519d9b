#pragma once

#include <QHeaderView>

// The column titles of the player tables: flat, semibold, in the secondary colour over a
// hairline, with a chevron beside the column the table is sorted by.
class PlayerHeaderView final : public QHeaderView
{
    Q_OBJECT

public:
    explicit PlayerHeaderView(QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
};
