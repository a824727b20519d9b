#pragma once

#include "app/ModelClock.h"
#include "projector/GeneralScoreData.h"
#include "projector/NumberTrack.h"
#include "projector/ProjectorAnimation.h"
#include "projector/ProjectorPainting.h"

#include <QPointF>

class QPainter;

// Where the two counts of a team-encounter design stand at one instant.
struct GeneralMotion
{
    NumberTransition left;
    NumberTransition right;

    static GeneralMotion still(const GeneralScoreData &data);
};

// A count as every encounter design draws it: its digits in cells, centred on `centre`; a
// changed digit slides and fades in on the count's spring.
void animatedScoreText(QPainter &painter, const NumberTransition &number, const TextStyle &style,
                       QPointF centre);

// The motion of the two counts of one encounter screen, on an injectable clock: a count that
// changes rolls to its new value on a spring. The view hands it every new snapshot and draws
// motion(); while isAnimating() it asks for another frame.
class GeneralAnimator final
{
public:
    static constexpr Spring scoreSpring {0.45, 0.8};

    explicit GeneralAnimator(ModelClock &clock);

    // The snapshot of the frame about to be drawn. The first one is taken at rest.
    void setData(const GeneralScoreData &data);
    // Forgets the motion: the next snapshot is taken at rest.
    void reset();

    GeneralMotion motion() const;
    bool isAnimating() const;

private:
    ModelClock &m_clock;
    bool m_started = false;
    NumberTrack m_left = NumberTrack::still(scoreSpring, 0);
    NumberTrack m_right = NumberTrack::still(scoreSpring, 0);
};
