#include "panel/TimeoutPopup.h"

#include "app/HelpTip.h"
#include "app/ScoreboardModel.h"
#include "flow/PanelFlow.h"
#include "panel/FocusRing.h"
#include "panel/PanelButton.h"
#include "panel/PanelFont.h"
#include "panel/PanelLabel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

TimeoutPopup::TimeoutPopup(PanelFlow &flow, QWidget *parent)
    : QDialog(parent)
    , m_flow(flow)
    , m_seconds(new PanelLabel(PanelPalette::text, this))
    , m_ads(new PanelButton(this))
{
    setWindowTitle(title());
    setAccessibleName(windowTitle());
    setFixedSize(520, 300);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(40, 40, 40, 40);
    column->setSpacing(18);

    auto *title = new PanelLabel(PanelPalette::text, this);
    title->setFont(panelFont(28, QFont::Black));
    title->setText(TimeoutPopup::title());
    title->setAlignment(Qt::AlignCenter);
    QFont digits = panelFont(72, QFont::Black);
    m_seconds->setFont(digits);
    m_seconds->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    column->addWidget(m_seconds);

    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    row->addStretch(1);
    auto *cancel = new PanelButton(this);
    PanelButton::Look cancelLook;
    cancelLook.fill = PanelPalette::destructiveButton;
    cancelLook.ink = PanelPalette::destructiveButtonText;
    cancelLook.radius = 10;
    cancelLook.font = panelFont(16, QFont::DemiBold);
    cancel->setLook(cancelLook);
    cancel->setLine(tr("Cancelar tiempo muerto"));
    cancel->setAccessibleName(tr("Cancelar tiempo muerto"));
    for (PanelButton *button : {m_ads, cancel}) {
        button->setFixedHeight(QFontMetrics(cancelLook.font).height() + 20);
        row->addWidget(button);
    }
    row->addStretch(1);
    column->addLayout(row);
    HelpTip::attach(m_ads, tr("Pone tus imágenes debajo del reloj mientras dura el tiempo muerto"));
    connect(m_ads, &PanelButton::clicked, &m_flow, &PanelFlow::toggleTimeoutAds);
    connect(cancel, &PanelButton::clicked, &m_flow, &PanelFlow::cancelTimeout);
    cancel->setFixedWidth(cancel->sizeHint().width() + 24);
    // The countdown holds the keyboard as the popup opens: the first thing it reads, with its
    // ring, where Return and Space press nothing, so a stray key does not end a timeout the
    // operator meant to keep. Tab goes on to the buttons.
    m_seconds->setFocusPolicy(Qt::TabFocus);
    m_seconds->setAccessibleName(tr("Tiempo restante"));
    // It comes by itself, as a question does (a phone, a key): its ring shows from the start.
    showFocusRingsFromTheStart(this);

    ScoreboardModel &model = m_flow.model();
    for (auto signal :
         {&ScoreboardModel::timeoutSecondsLeftChanged, &ScoreboardModel::adPanelVisibleChanged,
          &ScoreboardModel::slideFilesChanged})
        connect(&model, signal, this, &TimeoutPopup::updateValues);
    updateValues();
}

QString TimeoutPopup::title()
{
    return tr("TIEMPO MUERTO");
}

void TimeoutPopup::updateValues()
{
    const ScoreboardModel &model = m_flow.model();
    m_seconds->setText(QString::number(model.timeoutSecondsLeft()));
    m_seconds->setAccessibleDescription(tr("Quedan %1 s").arg(model.timeoutSecondsLeft()));
    const bool on = model.adPanelVisible();
    const bool usable = m_flow.timeoutAdsToggleEnabled();
    PanelButton::Look look;
    look.fill = on ? PanelPalette::primaryButton : PanelPalette::buttonBackground;
    // The button draws only what it is given: without slides its title is dimmed, as the
    // panel's other unusable buttons are.
    look.ink = !usable ? PanelPalette::tertiaryText
        : on           ? PanelPalette::primaryButtonText
                       : PanelPalette::text;
    look.radius = 10;
    look.font = panelFont(16, QFont::DemiBold);
    m_ads->setLook(look);
    const QString title = m_flow.timeoutAdsToggleTitle();
    m_ads->setLine(title);
    m_ads->setAccessibleName(title);
    m_ads->setFixedWidth(m_ads->sizeHint().width() + 24);
    m_ads->setEnabled(usable);
}

void TimeoutPopup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), PanelPalette::resolveColor(PanelPalette::cardBackground, this));
}
