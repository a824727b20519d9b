#pragma once

#include "projector/ProjectorData.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

// A side's score in each set played, one chip per set; the sets it won stand out.
class ProjectorPartialsView final
{
public:
    struct Chip
    {
        // Relative to the row's top-left corner.
        QRectF rect;
        QString text;
        bool won = false;
        QFont font;
        QColor color;
    };

    struct Layout
    {
        QList<Chip> chips;
        QSizeF size;
        double radius = 0;
    };

    ProjectorPartialsView(const ProjectorSide &side, double height, const QColor &color,
                          const QColor &chip);

    // A set score as the chips read it: an optional sign and decimal digits, nothing else
    // (no spaces); anything else is no number.
    static std::optional<int64_t> scoreValue(const QString &text);
    // Whether the set at `index` went to this side: the other side's score is lower, a missing
    // or unreadable score counting 0.
    static bool isWon(const QStringList &partials, const QStringList &rivalPartials,
                      qsizetype index);

    Layout layout() const;
    double width() const { return layout().size.width(); }
    void paint(QPainter &painter, QPointF topLeft, double opacity = 1) const;

private:
    QStringList m_partials;
    QStringList m_rivalPartials;
    double m_height;
    QColor m_color;
    QColor m_chip;
};
