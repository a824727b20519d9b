#pragma once

#include <QWidget>

#include <cstdint>

// The card and timeout marks of one side: a "T" badge for a timeout taken, one badge per yellow
// card and one for a red card, or "Sin tarjetas" when there is nothing to show.
class CardsRow final : public QWidget
{
    Q_OBJECT

public:
    explicit CardsRow(QWidget *parent = nullptr);

    void setState(bool timeoutTaken, int64_t yellowCards, bool redCard);
    bool timeoutTaken() const { return m_timeout; }
    int64_t yellowCards() const { return m_yellow; }
    bool redCard() const { return m_red; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool m_timeout = false;
    int64_t m_yellow = 0;
    bool m_red = false;
};
