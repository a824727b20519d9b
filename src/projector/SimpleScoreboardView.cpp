/*
 * Paints the team encounter's score and repaints it when the model, its animation or the language
 * changes. The model's signals only request a repaint; paintEvent then takes a fresh snapshot,
 * feeds the animator, draws, and reports the moving region for further frames.
 */
#include "projector/SimpleScoreboardView.h"

#include "app/ScoreboardModel.h"
#include "projector/GeneralCanvas.h"

#include <QEvent>
#include <QPainter>

#include <array>

SimpleScoreboardView::SimpleScoreboardView(ScoreboardModel &model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_animator(model.clock())
    , m_frames(*this, model.clock())
{
    // Qt then doesn't clear the widget before painting, so the canvas has to cover all of it.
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

void SimpleScoreboardView::paintEvent(QPaintEvent *)
{
    GeneralScoreData snapshot = GeneralScoreData::fromModel(m_model);
    // The data goes in before the motion is read, so the motion already reflects a changed count.
    m_animator.setData(snapshot);
    const GeneralMotion motion = m_animator.motion();
    const GeneralCanvas canvas(m_model.generalLayoutMode(), snapshot, QSizeF(size()));
    QPainter painter(this);
    canvas.paint(painter, motion);
    m_frames.drawn(canvas.movingRegion(motion), m_animator.isAnimating());
    // Moved from last, once the canvas has been painted with it.
    m_painted = std::move(snapshot);
    ++m_paintCount;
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
    // A hidden view needs no more frames.
    m_frames.stop();
    QWidget::hideEvent(event);
}

void SimpleScoreboardView::changeEvent(QEvent *event)
{
    // "Local", "Visitante" and the designs' labels follow the language.
    if (event->type() == QEvent::LanguageChange)
        update();
    QWidget::changeEvent(event);
}
