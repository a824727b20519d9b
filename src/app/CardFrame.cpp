/*
 * Stacks rows in a rounded card and draws the box behind them. The drawing sits in a static
 * function that gets box, radius and palette from its caller, so other widgets can share the look.
 */
#include "app/CardFrame.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

constexpr int rowInset = 12;

QColor faded(QColor color, float alpha)
{
    color.setAlphaF(alpha);
    return color;
}

} // namespace

CardFrame::CardFrame(QWidget *parent, double radius)
    : QWidget(parent)
    , m_radius(radius)
    , m_rows(new QVBoxLayout(this))
{
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(0);
}

void CardFrame::addRow(QWidget *row)
{
    // Counts layout items, dividers included: three calls on an empty card leave five widgets.
    if (m_rows->count() > 0) {
        auto *divider = new CardDivider(this);
        divider->setObjectName(QStringLiteral("rowDivider"));
        m_rows->addWidget(divider);
    }
    m_rows->addWidget(row);
}

void CardFrame::paint(QPainter &painter, const QRectF &box, double radius, const QPalette &palette)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    painter.fillPath(shape, palette.color(QPalette::Base));
    // The edge lies inside the shape.
    painter.setPen(QPen(faded(palette.color(QPalette::WindowText), 0.08f), 0.5));
    painter.setBrush(Qt::NoBrush);
    // A pen 0.5 wide is centred on its path, so moving the path in by 0.25 puts the outer edge on
    // the box. The radius shrinks equally, 10 to 9.75, to follow the corner.
    painter.drawRoundedRect(box.adjusted(0.25, 0.25, -0.25, -0.25), radius - 0.25, radius - 0.25);
    painter.restore();
}

void CardFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, QRectF(rect()), m_radius, palette());
}

CardDivider::CardDivider(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(1);
}

void CardDivider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The width is the same either way: at 300 the line is 288 long, starting at 12 left to right
    // and at 0 otherwise.
    const int start = layoutDirection() == Qt::LeftToRight ? rowInset : 0;
    painter.fillRect(QRect(start, 0, width() - rowInset, 1),
                     faded(palette().color(QPalette::WindowText), 0.12f));
}
