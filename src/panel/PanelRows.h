#pragma once

#include "app/ScreenMetrics.h"

#include <QWidget>

#include <chrono>

class BottomBar;
class DesignSection;
class GlidingRowLayout;
class MatchControlColumn;
class ModelClock;
class PanelFlow;
class PanelSurface;
class PlayerPanel;
class QVBoxLayout;
class ServiceRow;
class TeamRow;

// The control panel's rows, top to bottom: the team row (team modes only), the service row, the
// main row (local panel, match controls, visitor panel; mirrored after a change of ends), the
// design row and the bottom bar. At a change of ends that the flow animates (a set end, "Cambiar
// lados"), the player panels glide to their new places (0.8 s, ease in and out) behind the match
// controls. It reports its full height whenever its layout changes, so the window can be fitted
// to it.
class PanelRows final : public QWidget
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds sideSwapDuration {800};

    // The rows take the design section in (it is built by the owner, which gives it the
    // window's clock and the previews toggle). Their own animations run on `clock`; without
    // `animate` every change shows at once.
    PanelRows(PanelFlow &flow, DesignSection *designSection, ModelClock &clock, bool animate,
              QWidget *parent = nullptr);

    void setMetrics(const ScreenMetrics &metrics);
    // The full height of the rows, whether or not all of it is in view.
    double contentHeight() const;

    TeamRow *teamRow() const { return m_teamRow; }
    ServiceRow *serviceRow() const { return m_serviceRow; }
    PlayerPanel *localPanel() const { return m_local; }
    PlayerPanel *visitorPanel() const { return m_visitor; }
    MatchControlColumn *controls() const { return m_controls; }
    DesignSection *designSection() const { return m_designSection; }
    BottomBar *bottomBar() const { return m_bottomBar; }
    // The rows shown now, top to bottom, and the main row's columns, left to right.
    QList<QWidget *> visibleRows() const;
    QList<QWidget *> mainRowColumns() const;
    // The player panels are on their way to their places after a change of ends.
    bool isSwappingSides() const;

Q_SIGNALS:
    void contentHeightChanged(double height);

protected:
    bool event(QEvent *event) override;

private:
    void updateMode();
    void updateSides();

    PanelFlow &m_flow;
    QVBoxLayout *m_rows;
    TeamRow *m_teamRow;
    ServiceRow *m_serviceRow;
    PanelSurface *m_mainRow;
    GlidingRowLayout *m_mainLayout;
    PlayerPanel *m_local;
    MatchControlColumn *m_controls;
    PlayerPanel *m_visitor;
    PanelSurface *m_designRow;
    DesignSection *m_designSection;
    BottomBar *m_bottomBar;
    // The next change of sides is a change of ends, which the flow animates.
    bool m_glideNextSwap = false;
};
