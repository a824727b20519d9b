#include "panel/SaveErrorBanner.h"

#include "app/Symbols.h"
#include "flow/PanelFlow.h"
#include "panel/PanelButton.h"
#include "panel/PanelFont.h"
#include "panel/PanelLabel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

namespace {

constexpr int symbolSize = 16;
constexpr int leftInset = 16;

} // namespace

SaveErrorBanner::SaveErrorBanner(PanelFlow &flow, QWidget *parent)
    : PanelSurface(PanelPalette::cardBackground, Qt::BottomEdge, parent)
    , m_flow(flow)
    , m_message(new PanelLabel(PanelPalette::red, this))
    , m_hide(new PanelButton(this))
{
    setObjectName(QStringLiteral("saveErrorBanner"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(leftInset + symbolSize + 10, 8, 12, 8);
    row->setSpacing(10);
    m_message->setFont(panelFont(13, QFont::DemiBold));
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    PanelButton::Look look;
    look.fill = PanelPalette::red;
    look.ink = PanelPalette::destructiveButtonText;
    look.radius = 7;
    look.font = PanelPalette::labelFont();
    m_hide->setLook(look);
    m_hide->setFixedHeight(26);
    row->addWidget(m_message, 1);
    row->addWidget(m_hide);
    connect(m_hide, &PanelButton::clicked, &m_flow, &PanelFlow::dismissSaveError);
    connect(&m_flow, &PanelFlow::saveErrorChanged, this, &SaveErrorBanner::showError);
    showError();
}

void SaveErrorBanner::showError()
{
    m_hide->setLine(tr("Ocultar aviso"));
    m_hide->setAccessibleName(tr("Ocultar aviso"));
    m_hide->setFixedWidth(m_hide->sizeHint().width());
    const QString text = m_flow.saveErrorText();
    m_message->setText(text);
    m_message->setToolTip(m_flow.saveError() ? m_flow.saveError()->path : QString());
    setVisible(!text.isEmpty());
}

void SaveErrorBanner::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        showError();
    PanelSurface::changeEvent(event);
}

void SaveErrorBanner::paintEvent(QPaintEvent *event)
{
    PanelSurface::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A soft red wash over the card, so the warning reads at a glance in both appearances.
    painter.fillRect(rect(), PanelPalette::resolveColor(PanelPalette::redSoft, this));
    painter.fillRect(QRect(0, 0, 4, height()), PanelPalette::resolveColor(PanelPalette::red, this));
    Symbols::paint(painter, QStringLiteral("exclamationmark.triangle.fill"),
                   QRectF(leftInset, (height() - symbolSize) / 2.0, symbolSize, symbolSize),
                   PanelPalette::resolveColor(PanelPalette::red, this));
}
