#pragma once

#include <QWidget>

// A one-pixel line across its parent in a faint tint of the text colour, between a window's
// header or bottom bar and its content.
class SheetDivider final : public QWidget
{
    Q_OBJECT

public:
    explicit SheetDivider(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
