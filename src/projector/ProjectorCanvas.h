#pragma once

#include "app/ModelTypes.h"
#include "projector/ProjectorData.h"
#include "projector/ProjectorMotion.h"
#include "projector/ProjectorPointAlertBadge.h"
#include "projector/ProjectorTheme.h"

#include <QRegion>
#include <QSizeF>
#include <QString>

#include <vector>

class QPainter;

// The fixed stack every projector match design is drawn in: the background, the design of the
// layout, the point-alert badge and the timeout overlay, cut to the canvas. It keeps nothing:
// the scoreboard window, the panel's previews and the benchmark all draw through it.
class ProjectorCanvas final
{
public:
    ProjectorCanvas(TVLayoutMode layout, const ProjectorTheme &theme, const ProjectorData &data,
                    QSizeF size);

    QSizeF size() const { return m_size; }

    // Draws with the canvas's top-left corner at the painter's origin; without a motion, the
    // picture at rest.
    void paint(QPainter &painter) const;
    void paint(QPainter &painter, const ProjectorMotion &motion) const;

    // The part of the canvas that changes while `motion` plays: a moving frame need repaint no
    // more. Empty when nothing moves.
    QRegion movingRegion(const ProjectorMotion &motion) const;

    // What differs between `before` drawn at `beforeMotion` and this canvas at `motion`: a
    // picture that shows `before` shows this one once this region is drawn again over it. The
    // whole canvas when the size, design, colours or anything but the points, the service, the
    // timeout's clock and bar and the badge changed; empty when the two pictures are the same.
    QRegion changedRegion(const ProjectorMotion &motion, const ProjectorCanvas &before,
                          const ProjectorMotion &beforeMotion) const;

    // `motion` with the timeout bar, while it runs down between two seconds, stopped on the
    // last whole pixel it reached: its frames then change only when it moves a pixel. At rest
    // the bar stands exactly where its seconds put it.
    ProjectorMotion steppedMotion(const ProjectorMotion &motion) const;

    // Where the point-alert badge stands in this design: centred in the free place, among those
    // the design leaves beside its numbers, names and cards, where it is shrunk least (and only
    // as far as that place needs), so it never hides the score.
    PointAlertPlacement pointAlertPlacement(const ProjectorPointAlert &alert) const;
    ProjectorPointAlertBadge pointAlertBadge(const ProjectorPointAlert &alert) const;

    // The design drawn for a layout: how it paints and where its moving pieces are.
    struct Design
    {
        void (*paint)(QPainter &, const ProjectorData &, const ProjectorTheme &, QSizeF,
                      const ProjectorMotion &);
        QRegion (*movingRegion)(const ProjectorData &, const ProjectorTheme &, QSizeF,
                                const ProjectorMotion &);
        // The free places the badge may take, in order of preference for the side holding the
        // point.
        std::vector<QRectF> (*badgeRooms)(const ProjectorData &, const ProjectorTheme &, QSizeF,
                                          bool alertOnLeft);
        // A design's still layer (its panels and frames), drawn under paint() together with
        // the background as one picture and kept while its key stays the same; a frame then
        // copies it instead of blending every panel. Null where a design has none.
        QString (*stillKey)(const ProjectorData &, const ProjectorTheme &, QSizeF) = nullptr;
        void (*paintStill)(QPainter &, const ProjectorData &, const ProjectorTheme &, QSizeF)
            = nullptr;
    };
    static Design design(TVLayoutMode layout);

private:
    TVLayoutMode m_layout;
    ProjectorTheme m_theme;
    ProjectorData m_data;
    QSizeF m_size;
};
