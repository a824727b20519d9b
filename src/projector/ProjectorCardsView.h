#pragma once

#include "projector/ProjectorData.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

class QPainter;

// A side's used timeout (a "T" chip) and its yellow and red cards, each `height` high. With a
// fixed slot the row keeps the room of the fullest one (3.75 heights) whatever it shows.
class ProjectorCardsView final
{
public:
    struct Layout
    {
        // Relative to the row's top-left corner.
        std::optional<QRectF> timeoutChip;
        QList<QRectF> yellowCards;
        std::optional<QRectF> redCard;
        QSizeF size;
        double letterSize = 0;
        double chipRadius = 0;
        double cardRadius = 0;
    };

    ProjectorCardsView(const ProjectorSide &side, double height, bool fixedSlot,
                       Qt::Alignment slotAlignment);

    static QString timeoutLetter();

    Layout layout() const;
    double width() const { return layout().size.width(); }
    void paint(QPainter &painter, QPointF topLeft, double opacity = 1) const;

private:
    bool m_timeoutUsed;
    int64_t m_yellowCards;
    bool m_redCard;
    double m_height;
    bool m_fixedSlot;
    Qt::Alignment m_slotAlignment;
};
