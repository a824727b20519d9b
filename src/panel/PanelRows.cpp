/*
 * Stacks the rows in one vertical layout and keeps the team row's visibility, the order of the
 * main row's columns and the reported height in step with the flow and the layout. A change of
 * ends arrives as two signals: the animation request arms a one-shot flag, and the isSwapped
 * change after it spends the flag in updateSides, which then glides instead of jumping. Layout
 * requests, shows and resizes end in contentHeightChanged.
 */
#include "panel/PanelRows.h"

#include "flow/PanelFlow.h"
#include "panel/BottomBar.h"
#include "panel/DesignSection.h"
#include "panel/GlidingRowLayout.h"
#include "panel/MatchControlColumn.h"
#include "panel/PanelSurface.h"
#include "panel/PlayerPanel.h"
#include "panel/ServiceRow.h"
#include "panel/TeamRow.h"

#include <QEvent>
#include <QVBoxLayout>

#include <utility>

// The columns are created as children of the main row but enter its layout through updateSides at
// the end, so their order is decided in one place. The flow is held by reference and must outlive
// the rows.
PanelRows::PanelRows(PanelFlow &flow, DesignSection *designSection, ModelClock &clock, bool animate,
                     QWidget *parent)
    : QWidget(parent)
    , m_flow(flow)
    , m_rows(new QVBoxLayout(this))
    , m_teamRow(new TeamRow(flow, this))
    , m_serviceRow(new ServiceRow(flow, this))
    , m_mainRow(new PanelSurface(PanelPalette::background, {}, this))
    , m_mainLayout(new GlidingRowLayout(clock, animate, sideSwapDuration, m_mainRow))
    , m_local(new PlayerPanel(flow, ScoreSide::Left, clock, animate, m_mainRow))
    , m_controls(new MatchControlColumn(flow, m_mainRow))
    , m_visitor(new PlayerPanel(flow, ScoreSide::Right, clock, animate, m_mainRow))
    , m_designRow(
          new PanelSurface(PanelPalette::cardBackground, Qt::TopEdge | Qt::BottomEdge, this))
    , m_designSection(designSection)
    , m_bottomBar(new BottomBar(flow, this))
{
    setObjectName(QStringLiteral("panelRows"));
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(0);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->setSpacing(0);
    m_mainRow->setObjectName(QStringLiteral("mainRow"));
    // The player panels pass behind the match controls when they change ends.
    m_controls->raise();
    m_designRow->setObjectName(QStringLiteral("designRow"));
    auto *design = new QVBoxLayout(m_designRow);
    design->setSpacing(0);
    // Adding the section makes the design row its parent, so from here on Qt deletes it along with
    // the row.
    design->addWidget(m_designSection);

    m_rows->addWidget(m_teamRow);
    m_rows->addWidget(m_serviceRow);
    m_rows->addWidget(m_mainRow);
    m_rows->addWidget(m_designRow);
    m_rows->addWidget(m_bottomBar);
    // Spare height collects below the bottom bar instead of stretching the rows.
    m_rows->addStretch(1);

    connect(&m_flow, &PanelFlow::appModeChanged, this, &PanelRows::updateMode);
    // The request has to arrive before isSwappedChanged and in the same pass of the event loop;
    // later than that, the queued reset has already disarmed the flag and the sides change without
    // a glide.
    connect(&m_flow, &PanelFlow::sideSwapAnimationRequested, this, [this] {
        m_glideNextSwap = true;
        // A request the flow did not follow with a change (the sides were already so) must not
        // animate a later, unanimated one.
        QMetaObject::invokeMethod(
            this, [this] { m_glideNextSwap = false; }, Qt::QueuedConnection);
    });
    connect(&m_flow, &PanelFlow::isSwappedChanged, this, &PanelRows::updateSides);
    // Starting values until the owner passes the real ones. The player panels begin with the same
    // metrics, so for them this call changes nothing.
    setMetrics(ScreenMetrics::forHeight(1000));
    updateMode();
    updateSides();
}

void PanelRows::setMetrics(const ScreenMetrics &metrics)
{
    const int padding = int(metrics.sectionPadding);
    m_designRow->layout()->setContentsMargins(padding, padding, padding, padding);
    m_designSection->setMetrics(metrics);
    m_teamRow->setMetrics(metrics);
    m_local->setMetrics(metrics);
    m_visitor->setMetrics(metrics);
    m_bottomBar->setMetrics(metrics);
}

void PanelRows::updateMode()
{
    m_teamRow->setVisible(m_flow.isTeamEncounterMode());
}

void PanelRows::updateSides()
{
    // Only the order changes: each column keeps its frame, background and hairlines.
    const auto reorder = [this] {
        // addWidget appends, so the columns are taken out first and added again in the new order.
        // On the first call none of them is in the layout yet and the removal does nothing.
        for (QWidget *column : {static_cast<QWidget *>(m_local), static_cast<QWidget *>(m_controls),
                                static_cast<QWidget *>(m_visitor)})
            m_mainLayout->removeWidget(column);
        const bool swapped = m_flow.isSwapped();
        // Both player panels get stretch 1 and the controls 0, so the panels share the width that
        // the controls leave, whichever side each is on.
        m_mainLayout->addWidget(swapped ? m_visitor : m_local, 1);
        m_mainLayout->addWidget(m_controls, 0);
        m_mainLayout->addWidget(swapped ? m_local : m_visitor, 1);
    };
    // Reading the flag also clears it, so one request animates one change.
    if (std::exchange(m_glideNextSwap, false))
        m_mainLayout->glide(reorder);
    else
        reorder();
}

bool PanelRows::isSwappingSides() const
{
    return m_mainLayout->isGliding();
}

double PanelRows::contentHeight() const
{
    // Wrapped texts make the height depend on the width the rows are laid out at.
    if (layout()->hasHeightForWidth())
        return layout()->totalHeightForWidth(width());
    return layout()->totalSizeHint().height();
}

QList<QWidget *> PanelRows::visibleRows() const
{
    QList<QWidget *> rows;
    for (QWidget *row : {static_cast<QWidget *>(m_teamRow), static_cast<QWidget *>(m_serviceRow),
                         static_cast<QWidget *>(m_mainRow), static_cast<QWidget *>(m_designRow),
                         static_cast<QWidget *>(m_bottomBar)}) {
        // isHidden() asks about the row itself, not its parents, so the list is right even before
        // the window is shown.
        if (!row->isHidden())
            rows.append(row);
    }
    return rows;
}

QList<QWidget *> PanelRows::mainRowColumns() const
{
    QList<QWidget *> columns;
    for (int i = 0; i < m_mainLayout->count(); ++i) {
        if (QWidget *column = m_mainLayout->itemAt(i)->widget())
            columns.append(column);
    }
    return columns;
}

bool PanelRows::event(QEvent *event)
{
    // The height is sent without comparing it with the last one, so receivers may get the same
    // value again. A slot that resizes this widget comes back here through Resize.
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show
        || event->type() == QEvent::Resize)
        Q_EMIT contentHeightChanged(contentHeight());
    return handled;
}
