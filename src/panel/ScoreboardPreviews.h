#pragma once

#include "app/ModelClock.h"
#include "flow/PanelFlow.h"

#include <QImage>
#include <QObject>
#include <QRectF>
#include <QSize>
#include <QString>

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
// The waits run on the panel's clock. The three are then drawn one per turn of the event loop,
// in the order of the cards: a screen drawn for the first time makes its pictures and digits,
// and the local server, which shares the GUI thread, answers between two screens.
class ScoreboardPreviews final : public QObject
{
    Q_OBJECT

public:
    using Screen = PanelFlow::ScoreboardType;

    static constexpr QSize canvasSize {1280, 720};
    static constexpr std::chrono::milliseconds refreshInterval {100};
    // The three screens, in the order of the cards.
    static constexpr std::array<Screen, 3> screens {Screen::Simple, Screen::Full, Screen::Image};

    // Draws the three from the next turn on; until a screen is drawn its miniature is black, at
    // its size. The flow and the clock must outlive the miniatures.
    ScoreboardPreviews(PanelFlow &flow, ModelClock &clock, QSize size, qreal devicePixelRatio = 1,
                       QObject *parent = nullptr);
    ~ScoreboardPreviews() override;

    // The miniature's size in logical pixels; a new size draws all three again.
    QSize size() const { return m_size; }
    void setSize(QSize size, qreal devicePixelRatio);

    // The screen's miniature as drawn last.
    QImage image(Screen screen) const;
    // How many times the three were drawn.
    int renderCount() const { return m_renderCount; }
    // Whether a change waits to be drawn, or a screen of the last change still is.
    bool refreshPending() const { return m_pending != nullptr || m_nextOwed >= 0; }

    // Draws the three now, in this turn.
    void render();

Q_SIGNALS:
    // The screen's miniature was drawn anew.
    void rendered(PanelFlow::ScoreboardType screen);

private:
    void changed();
    // Owes the three, drawn from the next turn on.
    void drawAllSoon();
    void queueNextScreen();
    // Owes the media screen alone (its picture came), unless the three are owed.
    void drawMediaSoon();
    void drawNextOwed();
    void paintScreen(Screen screen);
    // The picture the media screen shows, or empty when it shows none.
    QString mediaPicturePath() const;
    void paintMedia(QPainter &painter, const QRectF &area) const;

    PanelFlow &m_flow;
    ModelClock &m_clock;
    QSize m_size;
    qreal m_devicePixelRatio;
    // The full-size picture every screen is drawn into before it is scaled down.
    QImage m_canvas;
    std::array<QImage, 3> m_images;
    std::unique_ptr<ModelClock::Call> m_pending;
    // The index in `screens` of the next screen owed, or -1 when none is.
    int m_nextOwed = -1;
    // Whether only the media screen is owed: no drawing of the three to count.
    bool m_mediaOnly = false;
    bool m_stepQueued = false;
    int m_renderCount = 0;
};
