/*
 * Sets a selectable message beside a hide button and paints a tinted ground, an accent bar and a
 * symbol behind them. The look given at construction supplies the symbol and the notice's colours,
 * and a language change calls refresh() before the base class handles the event.
 */
#include "panel/PanelNoticeBanner.h"

#include "app/Symbols.h"
#include "panel/PanelButton.h"
#include "panel/PanelFont.h"
#include "panel/PanelLabel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

namespace {

// The row's left margin and the painting both use these two sizes, so the message stays clear of
// the symbol.
constexpr int symbolSize = 16;
constexpr int leftInset = 16;

} // namespace

PanelNoticeBanner::PanelNoticeBanner(const Look &look, QWidget *parent)
    : PanelSurface(PanelPalette::cardBackground, Qt::BottomEdge, parent)
    , m_look(look)
    , m_message(new PanelLabel(look.messageInk, this))
    , m_hide(new PanelButton(this))
{
    auto *row = new QHBoxLayout(this);
    // The symbol is painted, not a widget, so the layout must be told of its room: 16 + 16 + 10
    // puts the message at 42.
    row->setContentsMargins(leftInset + symbolSize + 10, 8, 12, 8);
    row->setSpacing(10);
    m_message->setFont(panelFont(13, QFont::DemiBold));
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    PanelButton::Look buttonLook;
    buttonLook.fill = look.accent;
    buttonLook.ink = look.buttonInk;
    buttonLook.radius = 7;
    buttonLook.font = PanelPalette::labelFont();
    m_hide->setLook(buttonLook);
    m_hide->setFixedHeight(26);
    // The stretch gives spare width to the message and keeps the button at the right.
    row->addWidget(m_message, 1);
    row->addWidget(m_hide, 0, Qt::AlignVCenter);
}

void PanelNoticeBanner::setHideText(const QString &text)
{
    m_hide->setLine(text);
    m_hide->setAccessibleName(text);
    // Must follow setLine(), since the hint is measured from the new text.
    m_hide->setFixedWidth(m_hide->sizeHint().width());
}

void PanelNoticeBanner::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        refresh();
    PanelSurface::changeEvent(event);
}

void PanelNoticeBanner::paintEvent(QPaintEvent *event)
{
    // The surface goes first; painted later, it would cover the wash and the symbol.
    PanelSurface::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A soft wash of the accent over the card, so the notice reads at a glance in both
    // appearances.
    painter.fillRect(rect(), PanelPalette::resolveColor(m_look.wash, this));
    const QColor accent = PanelPalette::resolveColor(m_look.accent, this);
    painter.fillRect(QRect(0, 0, 4, height()), accent);
    Symbols::paint(painter, m_look.symbol,
                   QRectF(leftInset, (height() - symbolSize) / 2.0, symbolSize, symbolSize),
                   accent);
}
