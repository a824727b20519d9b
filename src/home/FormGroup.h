#pragma once

#include <QWidget>

class QVBoxLayout;

// The rounded box of a grouped form: rows on the card colour, a hairline between each two.
class FormGroup final : public QWidget
{
    Q_OBJECT

public:
    explicit FormGroup(QWidget *parent = nullptr);

    // Adds a row with its label on the leading side and the control on the trailing side.
    void addRow(QWidget *label, QWidget *control);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVBoxLayout *m_rows;
    QList<QWidget *> m_rowWidgets;
};
