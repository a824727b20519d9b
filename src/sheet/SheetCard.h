#pragma once

#include <QWidget>

class QVBoxLayout;

// A rounded box in the field background colour holding the rows of one form section, with a thin
// line between consecutive rows (inset from the leading edge, like a grouped list).
class SheetCard final : public QWidget
{
    Q_OBJECT

public:
    explicit SheetCard(QWidget *parent = nullptr);

    // Appends a row; the card draws the line above every row but the first.
    void addRow(QWidget *row);

    static constexpr int rowInset = 14;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVBoxLayout *m_rows;
};
