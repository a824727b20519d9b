#pragma once

#include <QWidget>

// The small white ball beside the serving side: 12 pt across with a faint edge and shadow, the
// same in light and dark.
class ServiceBallDot final : public QWidget
{
    Q_OBJECT

public:
    static constexpr double diameter = 12;

    explicit ServiceBallDot(QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
