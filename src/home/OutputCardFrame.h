#pragma once

#include <QWidget>

class QVBoxLayout;
class SectionHeader;

// The frame the two output cards of the control panel share: a column 10 px apart inside 12 px
// of padding, on the card colour, rounded (radius 10) with a faint edge, headed by a section
// title. The card fills the height its row gives it; what it adds last sits at the bottom.
class OutputCardFrame : public QWidget
{
    Q_OBJECT

public:
    // The switches of a card share the row's width equally; a long label takes two lines.
    static constexpr int switchHeight = 40;

    explicit OutputCardFrame(QWidget *parent = nullptr);

    SectionHeader *header() const { return m_header; }

protected:
    QVBoxLayout *column() const { return m_column; }
    void paintEvent(QPaintEvent *event) override;

private:
    QVBoxLayout *m_column;
    SectionHeader *m_header;
};
