/*
 * Paints a centred strip of coloured badges from three stored values. setState() stores them and
 * requests a repaint, and paintEvent() rebuilds the badge list from them on each pass, so no
 * drawing state is kept between paints.
 */
#include "panel/CardsRow.h"

#include "panel/PanelPalette.h"

#include <QEvent>
#include <QPainter>

namespace {

constexpr double badgeWidth = 22;
constexpr double badgeHeight = 30;
constexpr double badgeRadius = 3;
constexpr double spacing = 5;
constexpr int rowHeight = 30;

} // namespace

CardsRow::CardsRow(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(rowHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CardsRow::setState(bool timeoutTaken, int64_t yellowCards, bool redCard)
{
    // An unchanged state returns before update(), so repeated calls cost no repaint.
    if (m_timeout == timeoutTaken && m_yellow == yellowCards && m_red == redCard)
        return;
    m_timeout = timeoutTaken;
    m_yellow = yellowCards;
    m_red = redCard;
    update();
}

QSize CardsRow::sizeHint() const
{
    return {120, rowHeight};
}

void CardsRow::changeEvent(QEvent *event)
{
    // tr() runs at paint time, so a repaint is enough to change the language.
    if (event->type() == QEvent::LanguageChange)
        update();
    QWidget::changeEvent(event);
}

void CardsRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // Append order is left-to-right order; the timeout must stay first because the "T" below is
    // drawn at index 0.
    QList<PanelColor> badges;
    if (m_timeout)
        badges.append(PanelPalette::timeoutFill);
    // A zero or negative count adds no badge.
    for (int64_t i = 0; i < m_yellow; ++i)
        badges.append(PanelPalette::yellowCardFill);
    if (m_red)
        badges.append(PanelPalette::redCardFill);

    if (badges.isEmpty()) {
        QFont font = PanelPalette::labelFont();
        font.setPixelSize(11);
        font.setWeight(QFont::Normal);
        painter.setFont(font);
        painter.setPen(PanelPalette::resolveColor(PanelPalette::tertiaryText, this));
        painter.drawText(rect(), Qt::AlignCenter, tr("Sin tarjetas"));
        return;
    }

    // n badges have n - 1 gaps: a timeout and two yellows take 3 * 22 + 2 * 5 = 76, so x starts at
    // 22 in a width of 120.
    const double total = badges.size() * badgeWidth + (badges.size() - 1) * spacing;
    double x = (width() - total) / 2;
    const double y = (height() - badgeHeight) / 2;
    for (qsizetype i = 0; i < badges.size(); ++i) {
        const QRectF badge(x, y, badgeWidth, badgeHeight);
        // Reset for each badge, since the pen set for the "T" would outline the next one.
        painter.setPen(Qt::NoPen);
        painter.setBrush(PanelPalette::resolveColor(badges.at(i), this));
        painter.drawRoundedRect(badge, badgeRadius, badgeRadius);
        if (i == 0 && m_timeout) {
            QFont font = PanelPalette::labelFont();
            font.setPixelSize(11);
            font.setWeight(QFont::Bold);
            painter.setFont(font);
            painter.setPen(PanelPalette::resolveColor(PanelPalette::timeoutText, this));
            painter.drawText(badge, Qt::AlignCenter, QStringLiteral("T"));
        }
        x += badgeWidth + spacing;
    }
}
