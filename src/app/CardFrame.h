#pragma once

#include <QWidget>

class QPainter;
class QVBoxLayout;

// The rounded box that holds rows of a list (the shortcuts window, the connections window): the
// control background with a faint edge, rows stacked without spacing, a hairline between two rows.
// Colours are read from the palette at paint time, so a change of appearance repaints it right.
class CardFrame final : public QWidget
{
    Q_OBJECT

public:
    explicit CardFrame(QWidget *parent = nullptr, double radius = 10);

    QVBoxLayout *rows() const { return m_rows; }
    // Adds a row, with a divider ("rowDivider") before it when rows are there already.
    void addRow(QWidget *row);

    // The card's look in `box`, for widgets that draw more over it.
    static void paint(QPainter &painter, const QRectF &box, double radius, const QPalette &palette);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_radius;
    QVBoxLayout *m_rows;
};

// The hairline between two rows of a card, inset from the leading edge.
class CardDivider final : public QWidget
{
    Q_OBJECT

public:
    explicit CardDivider(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
