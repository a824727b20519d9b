#pragma once

#include <QImage>
#include <QObject>

class QPainter;
class QVariantAnimation;
class QWidget;

// A widget's last picture fading out over its next one. The widget hands over each picture it
// draws (remember) and, after drawing the new one, paints the outgoing picture on top
// (paintOutgoing); start() begins a fade from the picture last handed over.
class CrossFade final : public QObject
{
    Q_OBJECT

public:
    // Ease-in-out over `milliseconds`.
    CrossFade(QWidget *target, int milliseconds);

    void remember(const QImage &shown) { m_shown = shown; }
    void start();
    bool isRunning() const;
    void paintOutgoing(QPainter &painter) const;

private:
    QImage m_shown;
    QImage m_previous;
    QVariantAnimation *m_fade;
};
