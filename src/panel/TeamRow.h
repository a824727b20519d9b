#pragma once

#include "app/ScreenMetrics.h"
#include "engine/ScoreTypes.h"
#include "panel/PanelSurface.h"

class PanelBadge;
class PanelButton;
class PanelField;
class PanelFlow;
class ScoreboardModel;

// The team row of an encounter: both team names, each with the matches its team has won and
// the buttons (and global keys) that correct that count. The local team is always on the left;
// a change of ends does not move it. Each column is named after its team's side ("Equipo local",
// "Equipo visitante") for the repeated buttons.
class TeamRow final : public PanelSurface
{
    Q_OBJECT

public:
    TeamRow(PanelFlow &flow, QWidget *parent = nullptr);

    void setMetrics(const ScreenMetrics &metrics);
    PanelField *nameField(ScoreSide side) const;
    PanelBadge *countBox(ScoreSide side) const;

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Column
    {
        QWidget *column = nullptr;
        PanelField *name = nullptr;
        PanelButton *minus = nullptr;
        PanelBadge *count = nullptr;
        PanelButton *plus = nullptr;
    };

    Column makeColumn(ScoreSide side);
    void retranslate();
    void updateValues();

    PanelFlow &m_flow;
    ScoreboardModel &m_model;
    ScreenMetrics m_metrics;
    Column m_left;
    Column m_right;
};
