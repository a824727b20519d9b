#pragma once

#include "panel/PanelSurface.h"

class PanelButton;
class PanelFlow;
class PanelLabel;

// Holds the home screen's place until the home screen is built: the three ways into the panel
// (a quick match in the usual format, a team encounter, the saved encounter), through the same
// calls the home screen makes.
class HomeStandIn final : public PanelSurface
{
    Q_OBJECT

public:
    explicit HomeStandIn(PanelFlow &flow, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    PanelLabel *m_title;
    PanelLabel *m_subtitle;
    PanelButton *m_quick;
    PanelButton *m_team;
    PanelButton *m_resume;
};
