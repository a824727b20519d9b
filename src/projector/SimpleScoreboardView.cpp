#include "projector/SimpleScoreboardView.h"

#include "app/ScoreboardModel.h"
#include "projector/GeneralCanvas.h"

#include <QEvent>
#include <QPainter>

#include <array>
#include <chrono>

namespace {

// About sixty frames a second while a count rolls.
constexpr std::chrono::milliseconds frameInterval {16};

} // namespace

SimpleScoreboardView::SimpleScoreboardView(ScoreboardModel &model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_animator(model.clock())
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    using Signal = void (ScoreboardModel::*)();
    static constexpr std::array<Signal, 7> inputs {
        &ScoreboardModel::teamNameLeftChanged,      &ScoreboardModel::teamNameRightChanged,
        &ScoreboardModel::matchesWonLeftChanged,    &ScoreboardModel::matchesWonRightChanged,
        &ScoreboardModel::leftLogoChanged,          &ScoreboardModel::rightLogoChanged,
        &ScoreboardModel::generalLayoutModeChanged,
    };
    for (const Signal signal : inputs)
        connect(&m_model, signal, this, [this] { update(); });
}

SimpleScoreboardView::~SimpleScoreboardView()
{
    m_nextFrame.reset();
}

void SimpleScoreboardView::paintEvent(QPaintEvent *)
{
    GeneralScoreData snapshot = GeneralScoreData::fromModel(m_model);
    m_animator.setData(snapshot);
    const GeneralMotion motion = m_animator.motion();
    const GeneralCanvas canvas(m_model.generalLayoutMode(), snapshot, QSizeF(size()));
    QPainter painter(this);
    canvas.paint(painter, motion);
    // The next frame repaints what moves now and what moved a frame ago, so a count that has
    // just come to rest is drawn at rest.
    const QRegion moving = canvas.movingRegion(motion);
    m_nextFrameRegion = moving.united(m_moving);
    m_moving = moving;
    m_painted = std::move(snapshot);
    ++m_paintCount;
    scheduleFrame();
}

void SimpleScoreboardView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Shields replaced while the window was away show at once; the counts come in at rest.
    m_model.reloadLogos();
    m_animator.reset();
}

void SimpleScoreboardView::hideEvent(QHideEvent *event)
{
    m_nextFrame.reset();
    QWidget::hideEvent(event);
}

void SimpleScoreboardView::changeEvent(QEvent *event)
{
    // "Local", "Visitante" and the designs' labels follow the language.
    if (event->type() == QEvent::LanguageChange)
        update();
    QWidget::changeEvent(event);
}

void SimpleScoreboardView::scheduleFrame()
{
    if (m_nextFrame || !m_animator.isAnimating() || !isVisible())
        return;
    ModelClock &clock = m_model.clock();
    m_nextFrame = clock.callAt(clock.now() + frameInterval, [this] {
        m_nextFrame.reset();
        if (m_nextFrameRegion.isEmpty())
            update();
        else
            update(m_nextFrameRegion);
    });
}
