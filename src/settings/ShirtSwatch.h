#pragma once

#include <QColor>
#include <QWidget>

// A shirt in a team's colour, 36 × 36, outlined in the text colour at 35 % opacity: what the
// overlay's shirt badge shows beside a player's name.
class ShirtSwatch final : public QWidget
{
    Q_OBJECT

public:
    explicit ShirtSwatch(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
};
