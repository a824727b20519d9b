#pragma once

#include "projector/AnimationFrames.h"
#include "projector/GeneralMotion.h"
#include "projector/GeneralScoreData.h"

#include <QWidget>

#include <memory>

class ScoreboardModel;

// The team encounter's match count as the scoreboard window shows it: the model's chosen
// encounter design, filling the widget, redrawn in the same turn of the event loop as a change
// of the clubs, their counts, shields or the design. A count that changes rolls on the model's
// clock; frames are asked for only while it moves.
class SimpleScoreboardView final : public QWidget
{
    Q_OBJECT

public:
    // The model must outlive the view.
    explicit SimpleScoreboardView(ScoreboardModel &model, QWidget *parent = nullptr);

    // The snapshot of the last frame drawn, and how many frames were drawn.
    const GeneralScoreData &paintedData() const { return m_painted; }
    int paintCount() const { return m_paintCount; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    ScoreboardModel &m_model;
    GeneralAnimator m_animator;
    AnimationFrames m_frames;
    GeneralScoreData m_painted;
    int m_paintCount = 0;
};
