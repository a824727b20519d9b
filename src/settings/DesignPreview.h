#pragma once

#include <QImage>
#include <QSize>
#include <QWidget>

#include <functional>

class CrossFade;

// A scoreboard design drawn live at a fixed size, in a frame with rounded corners and a faint
// outline: the settings pages' previews of the projector and team-encounter screens. The owner
// asks for a repaint when what it draws changes, and for a cross-fade when the design itself
// changes.
class DesignPreview final : public QWidget
{
    Q_OBJECT

public:
    using Painter = std::function<void(QPainter &painter, QSizeF size)>;

    static constexpr QSize previewSize {572, 321};
    static constexpr double cornerRadius = 10;
    static constexpr int fadeMilliseconds = 250;

    DesignPreview(Painter paint, double outlineWidth, QWidget *parent = nullptr);

    // Fades from the picture on show to the next one.
    void crossFade();
    bool isFading() const;

    // The framed picture as it stands, at rest.
    QImage render(qreal pixelRatio = 1.0) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintFramed(QPainter &painter) const;

    Painter m_paint;
    double m_outlineWidth;
    CrossFade *m_fade;
};
