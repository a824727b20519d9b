#pragma once

#include "projector/FitText.h"
#include "projector/ProjectorData.h"
#include "projector/ProjectorMotion.h"
#include "projector/ProjectorPainting.h"
#include "projector/ProjectorSymbols.h"

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

// Where the timeout overlay puts its pieces, and how they look. Lengths are fractions of the
// canvas width W.
struct TimeoutOverlayLayout
{
    QColor dim;
    QRectF panel;
    double cornerRadius = 0;
    double borderWidth = 0;
    QColor fill;
    QColor border;
    ShadowStyle shadow;

    QString title;
    TextStyle titleStyle;
    QRectF titleRect;

    // The side row: a chevron each side of the name; only the one toward the side shows.
    QFont sideFont;
    FittedText name;
    QRectF nameRect;
    ProjectorSymbol leftChevron;
    ProjectorSymbol rightChevron;
    QPointF leftChevronOrigin;
    QPointF rightChevronOrigin;
    double leftChevronOpacity = 0;
    double rightChevronOpacity = 0;

    QString clock;
    QFont clockFont;
    QRectF clockRect;

    QRectF bar;
    double barFraction = 0;
    QColor track;
    QColor barFill;
};

// The dimmed picture and the panel shown while a timeout runs: "TIEMPO MUERTO", the side that
// called it, a countdown and a shrinking bar. The same in every design.
class ProjectorTimeoutOverlay final
{
public:
    ProjectorTimeoutOverlay(const ProjectorData &data, QSizeF size);

    static QString title();
    // `clock` and `barFraction` default to the data's seconds at rest.
    TimeoutOverlayLayout layout(const QString &clock, double barFraction) const;
    TimeoutOverlayLayout layout() const;

    // Draws at the motion's opacity, clock and bar.
    void paint(QPainter &painter, const ProjectorMotion &motion) const;

private:
    ProjectorData m_data;
    QSizeF m_size;
};
