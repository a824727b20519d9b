#pragma once

#include <QWidget>

class QVariantAnimation;

// The cover laid over the whole window while it is being fitted after a switch between the
// home screen and the panel. It shows at once and fades out (0.15 s) when the fit is done.
class SettleCover final : public QWidget
{
    Q_OBJECT

public:
    explicit SettleCover(bool animate, QWidget *parent);

    // Covering (true) or not; the cover leaves with a fade unless animations are off.
    void setCovering(bool covering);
    bool isCovering() const { return m_covering; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_animate;
    bool m_covering = false;
    double m_opacity = 0;
    QVariantAnimation *m_fade;
};
