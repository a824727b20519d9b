#pragma once

#include <QHeaderView>

#include <functional>

// The column titles of the player tables: flat, semibold, in the secondary colour over a
// hairline, with a chevron beside the column the table is sorted by.
class PlayerHeaderView final : public QHeaderView
{
    Q_OBJECT

public:
    explicit PlayerHeaderView(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    // The width that shows a section's whole title with the sort chevron beside it.
    int fittingWidth(int logicalIndex) const;
    // Every section at least as wide as its ideal width and its whole title.
    void fitSections(const std::function<int(int)> &idealWidth);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
};
