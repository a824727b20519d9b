/*
 * Stacks rows of a label and a control and remembers the row widgets in order, so that painting
 * can place a separator by their laid-out positions.
 */
#include "home/FormGroup.h"

#include "home/HomeStyle.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr double cornerRadius = 8;
constexpr int rowInset = 12;

} // namespace

FormGroup::FormGroup(QWidget *parent)
    : QWidget(parent)
    , m_rows(new QVBoxLayout(this))
{
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(0);
}

void FormGroup::addRow(QWidget *label, QWidget *control)
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(rowInset, 0, rowInset, 0);
    layout->setSpacing(12);
    layout->addWidget(label);
    layout->addStretch(1);
    layout->addWidget(control);
    // Equal stretch shares any spare height evenly among the rows.
    m_rows->addWidget(row, 1);
    m_rowWidgets.append(row);
}

void FormGroup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintCardSurface(painter, this, cornerRadius);
    QColor line = palette().color(QPalette::WindowText);
    line.setAlphaF(0.12f);
    // The last row gets no line: three rows give two lines, one row none. QRect::bottom() is the
    // last pixel inside, so a row at 0 with height 40 has its line at 40.
    for (qsizetype i = 0; i + 1 < m_rowWidgets.size(); ++i) {
        const int y = m_rowWidgets.at(i)->geometry().bottom() + 1;
        painter.fillRect(QRect(rowInset, y, width() - 2 * rowInset, 1), line);
    }
}
