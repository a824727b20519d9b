#pragma once

#include <QWidget>

class QVariantAnimation;

// The dashed outline laid over a drop target while a dragged file hovers over it. It is always
// there, invisible while nothing is dragged, and never takes a click or a drop: those reach the
// target beneath.
class DropHighlight final : public QWidget
{
    Q_OBJECT

public:
    DropHighlight(QWidget *target, double cornerRadius);

    bool isTargeted() const { return m_targeted; }
    // The target's hover flag; the outline fades in or out over 0.15 seconds.
    void setTargeted(bool targeted);

    double cornerRadius() const { return m_cornerRadius; }
    // How strongly it is drawn now, 0 to 1.
    double highlightOpacity() const { return m_opacity; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    double m_cornerRadius;
    bool m_targeted = false;
    double m_opacity = 0;
    QVariantAnimation *m_animation;
};
