#include "projector/ProjectorScoreboardView.h"

#include "app/ScoreboardModel.h"
#include "app/SystemClock.h"
#include "engine/ScoreEngine.h"
#include "projector/ProjectorCanvas.h"
#include "projector/ProjectorInputs.h"
#include "projector/ProjectorTheme.h"

#include <QPainter>

namespace {

std::unique_ptr<ModelClock> ownClock(ModelClock *clock)
{
    if (clock)
        return nullptr;
    return std::make_unique<SystemClock>();
}

} // namespace

ProjectorScoreboardView::ProjectorScoreboardView(ScoreboardModel &model, ScoreEngine &engine,
                                                 bool swapped, ModelClock *clock, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_engine(engine)
    , m_swapped(swapped)
    , m_ownedClock(ownClock(clock))
    , m_clock(clock ? clock : m_ownedClock.get())
    , m_animator(*m_clock)
    , m_frames(*this, *m_clock)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    connectProjectorInputs(m_model, m_engine, this, [this] { update(); });
}

ProjectorScoreboardView::~ProjectorScoreboardView() = default;

void ProjectorScoreboardView::paintEvent(QPaintEvent *)
{
    const ProjectorTheme theme = ProjectorTheme::forModel(m_model);
    ProjectorData snapshot = ProjectorData::fromModel(m_model, m_engine, m_swapped);
    m_animator.setNumberSpring(ProjectorAnimator::numberSpringFor(theme.layout));
    m_animator.setData(snapshot);
    const ProjectorMotion motion = m_animator.motion();
    const ProjectorCanvas canvas(theme.layout, theme, snapshot, QSizeF(size()));
    QPainter painter(this);
    canvas.paint(painter, motion);
    m_frames.drawn(canvas.movingRegion(motion), m_animator.isAnimating());
    m_painted = std::move(snapshot);
    ++m_paintCount;
}

void ProjectorScoreboardView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Shields replaced while the window was away show at once; the numbers come in at rest.
    m_model.reloadLogos();
    m_animator.reset();
}

void ProjectorScoreboardView::hideEvent(QHideEvent *event)
{
    m_frames.stop();
    QWidget::hideEvent(event);
}
