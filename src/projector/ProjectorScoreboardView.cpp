#include "projector/ProjectorScoreboardView.h"

#include "app/ScoreboardModel.h"
#include "app/SystemClock.h"
#include "engine/ScoreEngine.h"
#include "projector/ProjectorCanvas.h"
#include "projector/ProjectorInputs.h"
#include "projector/ProjectorTheme.h"

#include <QPaintEvent>
#include <QPainter>

#include <chrono>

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
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    // The model's and the engine's signals of one change come together into one refresh, drawn
    // in the next turn of the event loop.
    connectProjectorInputs(m_model, m_engine, this, [this] {
        if (m_refreshQueued)
            return;
        m_refreshQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_refreshQueued = false;
                refresh(true);
            },
            Qt::QueuedConnection);
    });
}

ProjectorScoreboardView::~ProjectorScoreboardView() = default;

void ProjectorScoreboardView::takeFrame()
{
    const ProjectorTheme theme = ProjectorTheme::forModel(m_model);
    m_nextData = ProjectorData::fromModel(m_model, m_engine, m_swapped);
    m_animator.setNumberSpring(ProjectorAnimator::numberSpringFor(theme.layout));
    m_animator.setData(m_nextData);
    m_next.emplace(theme.layout, theme, m_nextData, QSizeF(size()));
    m_nextMotion = m_next->steppedMotion(m_animator.motion());
}

void ProjectorScoreboardView::refresh(bool drawNow)
{
    if (!isVisible())
        return;
    takeFrame();
    const QRegion changed = m_shown ? m_next->changedRegion(m_nextMotion, *m_shown, m_shownMotion)
                                    : QRegion(rect());
    if (!changed.isEmpty()) {
        m_owed += changed;
        // A change of the match is on the projector before the event loop turns again.
        if (drawNow)
            repaint(changed);
        else
            update(changed);
    }
    if (m_animator.isAnimating() && !m_nextFrame) {
        // About sixty frames a second while something moves.
        m_nextFrame = m_clock->callAt(m_clock->now() + std::chrono::milliseconds(16), [this] {
            m_nextFrame.reset();
            refresh();
        });
    }
}

void ProjectorScoreboardView::paintEvent(QPaintEvent *event)
{
    // A frame the window asks for itself (shown, uncovered, resized) draws the picture of now.
    if (!m_next || m_next->size() != QSizeF(size()))
        takeFrame();
    QPainter painter(this);
    m_next->paint(painter, m_nextMotion);
    painter.end();
    // The window shows the new picture only where it was drawn: a frame that drew less than its
    // change (the system asking for a part of the window) has the whole picture drawn next.
    const QRegion drawn = event->region();
    if ((QRegion(rect()) - drawn).isEmpty() || (m_shown && (m_owed - drawn).isEmpty())) {
        m_shown = m_next;
        m_shownMotion = m_nextMotion;
    } else {
        m_shown.reset();
        update();
    }
    m_owed = QRegion();
    m_painted = m_nextData;
    ++m_paintCount;
    if (m_animator.isAnimating() && !m_nextFrame && isVisible()) {
        m_nextFrame = m_clock->callAt(m_clock->now() + std::chrono::milliseconds(16), [this] {
            m_nextFrame.reset();
            refresh();
        });
    }
}

void ProjectorScoreboardView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Shields replaced while the window was away show at once; the numbers come in at rest.
    m_model.reloadLogos();
    m_animator.reset();
    m_shown.reset();
    m_next.reset();
}

void ProjectorScoreboardView::hideEvent(QHideEvent *event)
{
    m_nextFrame.reset();
    QWidget::hideEvent(event);
}
