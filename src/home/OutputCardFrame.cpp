/*
 * Builds the padded column with its section title on top and paints the card surface behind it; a
 * derived card adds its rows to the column below the title.
 */
#include "home/OutputCardFrame.h"

#include "app/SectionHeader.h"
#include "home/HomeStyle.h"

#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr double cornerRadius = 10;

} // namespace

OutputCardFrame::OutputCardFrame(QWidget *parent)
    : QWidget(parent)
    , m_column(new QVBoxLayout(this))
    , m_header(new SectionHeader(QString(), this))
{
    // Expanding in both directions lets the card take spare height as well as width.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_column->setContentsMargins(12, 12, 12, 12);
    m_column->setSpacing(10);
    m_column->addWidget(m_header);
}

void OutputCardFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintCardSurface(painter, this, cornerRadius);
}
