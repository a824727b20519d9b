/*
 * Paints a slanted colour band as one picture: a soft shadow, a gradient from the base colour to
 * the accent, and a light line along the top. slantedBandShape() gives the outline that both the
 * shadow and the clip use, so the two match.
 */
#include "projector/ClassicBand.h"

#include "projector/ProjectorPainting.h"
#include "projector/ProjectorPalette.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

// A band 100 high is cut by 35: with the slant on the right the bottom edge ends 35 short, on the
// left the top edge starts 35 in.
QPainterPath slantedBandShape(const QRectF &rect, bool slantOnRight)
{
    const double cut = 0.35 * rect.height();
    QPainterPath path;
    if (slantOnRight) {
        path.moveTo(rect.left(), rect.top());
        path.lineTo(rect.right(), rect.top());
        path.lineTo(rect.right() - cut, rect.bottom());
        path.lineTo(rect.left(), rect.bottom());
    } else {
        path.moveTo(rect.left() + cut, rect.top());
        path.lineTo(rect.right(), rect.top());
        path.lineTo(rect.right(), rect.bottom());
        path.lineTo(rect.left(), rect.bottom());
    }
    path.closeSubpath();
    path.setFillRule(Qt::WindingFill);
    return path;
}

ClassicBand::ClassicBand(const QColor &accent, const QColor &base, bool slantOnRight)
    : m_accent(accent)
    , m_base(base)
    , m_slantOnRight(slantOnRight)
{ }

void ClassicBand::paint(QPainter &painter, const QRectF &rect) const
{
    const double h = rect.height();
    const QString key = QStringLiteral("band|") + QString::number(m_accent.rgba64(), 16) + u'|'
        + QString::number(m_base.rgba64(), 16) + u'|' + QString::number(m_slantOnRight);
    // Leaves room for the shadow, with more below because it is shifted down by 0.04 of the
    // height.
    const QRectF bounds = rect.adjusted(-0.3 * h, -0.3 * h, 0.3 * h, 0.4 * h);
    ProjectorPainting::drawPicture(painter, key, bounds, [&](QPainter &p) {
        const QPainterPath shape = slantedBandShape(rect, m_slantOnRight);
        ProjectorPainting::drawShadow(p, shape,
                                      {QColor(0, 0, 0, 89), 0.08 * h, QPointF(0, 0.04 * h)});
        p.save();
        p.setClipPath(shape);
        // The gradient is partly transparent at 0.55, so the base must lie beneath it for the
        // accent to blend with the base and not with the background.
        p.fillRect(rect, m_base);
        // The accent always sits at the slanted end.
        QLinearGradient gradient = m_slantOnRight
            ? QLinearGradient(rect.topLeft(), rect.topRight())
            : QLinearGradient(rect.topRight(), rect.topLeft());
        gradient.setColorAt(0, m_base);
        gradient.setColorAt(0.18, m_base);
        gradient.setColorAt(0.55, ProjectorPalette::withOpacity(m_accent, 0.55));
        gradient.setColorAt(1, m_accent);
        p.fillRect(rect, gradient);
        p.fillRect(QRectF(rect.left(), rect.top(), rect.width(), std::max(0.03 * h, 1.0)),
                   ProjectorPalette::withOpacity(Qt::white, 0.18));
        p.restore();
    });
}
