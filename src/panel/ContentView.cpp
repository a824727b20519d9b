#include "panel/ContentView.h"

#include "flow/PanelFlow.h"
#include "panel/ScoreboardWindowController.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

ContentView::ContentView(ScoreboardModel &model, QWidget *parent)
    : QWidget(parent)
    , m_flow(std::make_unique<PanelFlow>(model))
    , m_placeholder(new QLabel(this))
    , m_scoreboardWindows(new ScoreboardWindowController(*m_flow, model, this))
{
    setObjectName(QStringLiteral("contentView"));
    m_placeholder->setObjectName(QStringLiteral("panelPlaceholder"));
    m_placeholder->setAlignment(Qt::AlignCenter);
    m_placeholder->setWordWrap(true);
    m_placeholder->setMargin(48);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_placeholder);
    retranslate();
}

ContentView::~ContentView()
{
    if (m_appeared)
        m_flow->handleDisappear();
}

void ContentView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only the first show runs the start-up: showing the window again after it was minimised
    // must not read the encounter snapshot back over a match in play.
    if (m_appeared)
        return;
    m_appeared = true;
    m_flow->handleMainAppear();
}

void ContentView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void ContentView::retranslate()
{
    m_placeholder->setText(tr("El panel de control aún no está disponible."));
}
