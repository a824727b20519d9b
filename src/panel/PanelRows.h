#pragma once

#include "app/ScreenMetrics.h"

#include <QWidget>

class BottomBar;
class DesignSection;
class MatchControlColumn;
class PanelFlow;
class PanelSurface;
class PlayerPanel;
class QHBoxLayout;
class QVBoxLayout;
class ServiceRow;
class TeamRow;

// The control panel's rows, top to bottom: the team row (team modes only), the service row, the
// main row (local panel, match controls, visitor panel; mirrored after a change of ends), the
// design row and the bottom bar. It reports its full height whenever its layout changes, so the
// window can be fitted to it.
class PanelRows final : public QWidget
{
    Q_OBJECT

public:
    // The rows take the design section in (it is built by the owner, which gives it the
    // window's clock and the previews toggle).
    PanelRows(PanelFlow &flow, DesignSection *designSection, QWidget *parent = nullptr);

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
    QHBoxLayout *m_mainLayout;
    PlayerPanel *m_local;
    MatchControlColumn *m_controls;
    PlayerPanel *m_visitor;
    PanelSurface *m_designRow;
    DesignSection *m_designSection;
    BottomBar *m_bottomBar;
};
