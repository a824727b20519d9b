/*
 * Stacks row widgets in a vertical layout and paints the box and the separators behind them. The
 * layout is the only record of the rows: addRow() fills it and paintEvent() walks it in the same
 * order.
 */
#include "sheet/SheetCard.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

constexpr qreal cornerRadius = 10;

} // namespace

SheetCard::SheetCard(QWidget *parent)
    : QWidget(parent)
    , m_rows(new QVBoxLayout(this))
{
    m_rows->setContentsMargins(0, 0, 0, 0);
    // The separators are painted in this one-pixel gap, so that no row covers them.
    m_rows->setSpacing(1);
}

void SheetCard::addRow(QWidget *row)
{
    row->setParent(this);
    m_rows->addWidget(row);
}

void SheetCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side, the 1-pixel pen falls on whole pixels: a width of 100 runs
    // from 0.5 to 99.5.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(box, cornerRadius, cornerRadius);
    painter.fillPath(shape, palette().color(QPalette::Base));
    QColor border = palette().color(QPalette::WindowText);
    border.setAlphaF(0.10f);
    painter.setPen(QPen(border, 1));
    painter.drawPath(shape);

    QColor line = palette().color(QPalette::WindowText);
    line.setAlphaF(0.09f);
    painter.setRenderHint(QPainter::Antialiasing, false);
    bool first = true;
    for (int i = 0; i < m_rows->count(); ++i) {
        const QWidget *row = m_rows->itemAt(i)->widget();
        if (!row || !row->isVisible())
            continue;
        if (!first) {
            const int y = row->geometry().top() - 1;
            const int start = layoutDirection() == Qt::LeftToRight ? rowInset : 0;
            painter.fillRect(QRect(start, y, width() - rowInset, 1), line);
        }
        first = false;
    }
}
