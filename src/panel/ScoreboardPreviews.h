#pragma once

#include "app/ModelClock.h"
#include "flow/PanelFlow.h"

#include <QImage>
#include <QObject>
#include <QRectF>
#include <QSize>

class QPainter;

#include <array>
#include <chrono>
#include <memory>

// The live miniatures of the scoreboard window's three screens, for the panel's preview cards.
// Each is the very screen the window would show for the same state (the match in its
// orientation, the encounter count, the media screen as a preview). The two scoreboards are drawn
// at the window's own 1280 × 720 into one offscreen picture and scaled down to the miniature's
// size; the media screen, whose pictures are fitted and whose texts must stay legible, is drawn
// at the miniature's size (a slideshow on its first picture, a video as its card).
//
// They follow the model, the engine and the panel's choices, but are drawn again at most every
// 100 ms: a change starts the wait, and everything that changes during it is drawn in one go.
// The waits run on the panel's clock.
class ScoreboardPreviews final : public QObject
{
    Q_OBJECT

public:
    using Screen = PanelFlow::ScoreboardType;

    static constexpr QSize canvasSize {1280, 720};
    static constexpr std::chrono::milliseconds refreshInterval {100};
    // The three screens, in the order of the cards.
    static constexpr std::array<Screen, 3> screens {Screen::Simple, Screen::Full, Screen::Image};

    // Draws the three at once. The flow and the clock must outlive the miniatures.
    ScoreboardPreviews(PanelFlow &flow, ModelClock &clock, QSize size, qreal devicePixelRatio = 1,
                       QObject *parent = nullptr);
    ~ScoreboardPreviews() override;

    // The miniature's size in logical pixels; a new size draws all three again at once.
    QSize size() const { return m_size; }
    void setSize(QSize size, qreal devicePixelRatio);

    // The screen's miniature as drawn last.
    QImage image(Screen screen) const;
    // How many times the three were drawn.
    int renderCount() const { return m_renderCount; }
    // Whether a change waits to be drawn.
    bool refreshPending() const { return m_pending != nullptr; }

    // Draws the three now.
    void render();

Q_SIGNALS:
    void rendered();

private:
    void changed();
    void paintScreen(Screen screen);
    void paintMedia(QPainter &painter, const QRectF &area) const;

    PanelFlow &m_flow;
    ModelClock &m_clock;
    QSize m_size;
    qreal m_devicePixelRatio;
    // The full-size picture every screen is drawn into before it is scaled down.
    QImage m_canvas;
    std::array<QImage, 3> m_images;
    std::unique_ptr<ModelClock::Call> m_pending;
    int m_renderCount = 0;
};
