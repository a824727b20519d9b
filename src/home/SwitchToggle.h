#pragma once

#include <QAbstractButton>
#include <QString>

// A labelled on/off switch: the label on the leading side (12 px semibold), the switch on the
// trailing side, green while on. The whole row takes clicks. It is a checkable button: connect
// `toggled`, which also follows the keyboard and a screen reader's Toggle (`clicked` does not).
class SwitchToggle final : public QAbstractButton
{
    Q_OBJECT

public:
    explicit SwitchToggle(const QString &label, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
};
