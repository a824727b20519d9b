#pragma once

#include "app/ModelClock.h"
#include "projector/ProjectorAnimator.h"
#include "projector/ProjectorCanvas.h"
#include "projector/ProjectorData.h"

#include <QRegion>
#include <QWidget>

#include <memory>
#include <optional>

class ScoreEngine;
class ScoreboardModel;

// The match scoreboard as the scoreboard window shows it: the model's chosen design, filling the
// widget, redrawn in the same turn of the event loop as any change of the model or the engine
// (their change signals join into one repaint; nothing polls). Its animations run on the given
// clock and ask for frames only while something moves. A frame draws again only the part of the
// picture that changed (a rolling point, the timeout's clock and bar, the badge's glow) over
// what the window keeps, and nothing at all when the picture would be the same.
class ProjectorScoreboardView : public QWidget
{
    Q_OBJECT

public:
    // Without a clock the view runs its own. The model, the engine and the clock must outlive
    // the view.
    ProjectorScoreboardView(ScoreboardModel &model, ScoreEngine &engine, bool swapped,
                            ModelClock *clock = nullptr, QWidget *parent = nullptr);
    ~ProjectorScoreboardView() override;

    bool isSwapped() const { return m_swapped; }

    // The snapshot of the last frame drawn, and how many frames were drawn.
    const ProjectorData &paintedData() const { return m_painted; }
    int paintCount() const { return m_paintCount; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Takes the model's picture now and draws (at once, or in a frame asked for) the part of
    // the window it changes.
    void refresh(bool drawNow = false);
    // The picture of this instant, not yet drawn.
    void takeFrame();

    ScoreboardModel &m_model;
    ScoreEngine &m_engine;
    bool m_swapped;
    std::unique_ptr<ModelClock> m_ownedClock;
    ModelClock *m_clock;
    ProjectorAnimator m_animator;
    std::unique_ptr<ModelClock::Call> m_nextFrame;
    bool m_refreshQueued = false;
    // The picture the window shows, and the next one with the region it still has to draw.
    std::optional<ProjectorCanvas> m_shown;
    ProjectorMotion m_shownMotion;
    std::optional<ProjectorCanvas> m_next;
    ProjectorMotion m_nextMotion;
    ProjectorData m_nextData;
    QRegion m_owed;
    ProjectorData m_painted;
    int m_paintCount = 0;
};
