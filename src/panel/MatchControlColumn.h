#pragma once

#include "flow/FlowDialogs.h"
#include "panel/PanelSurface.h"

#include <QList>

class PanelButton;
class PanelFlow;
class QVBoxLayout;

// The match controls between the two player panels, drawn from the flow's list of controls and
// pressed through it. The column is redrawn only when that list changes.
class MatchControlColumn final : public PanelSurface
{
    Q_OBJECT

public:
    static constexpr int columnWidth = 172;
    static constexpr int buttonWidth = 148;

    explicit MatchControlColumn(PanelFlow &flow, QWidget *parent = nullptr);

    QList<PanelButton *> buttons() const { return m_buttons; }
    // How often the controls were drawn anew (for the redraw rule).
    int redrawCount() const { return m_redraws; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void redraw();

    PanelFlow &m_flow;
    QVBoxLayout *m_stack;
    QList<PanelButton *> m_buttons;
    QList<MatchControl::Kind> m_kinds;
    int m_redraws = 0;
};
