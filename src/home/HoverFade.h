#pragma once

#include <QObject>

class QVariantAnimation;
class QWidget;

// Follows the pointer over a widget: hovering turns true on entering and false on leaving, and
// the progress eases from 0 to 1 (or back) over 0.15 s, repainting the widget at every step.
class HoverFade final : public QObject
{
    Q_OBJECT

public:
    explicit HoverFade(QWidget *target);

    bool isHovering() const { return m_hovering; }
    double progress() const { return m_progress; }
    void setHovering(bool hovering);

Q_SIGNALS:
    void progressChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_target;
    QVariantAnimation *m_animation;
    bool m_hovering = false;
    double m_progress = 0;
};
