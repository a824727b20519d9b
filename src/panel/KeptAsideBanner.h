#pragma once

#include "panel/PanelNoticeBanner.h"

class PanelFlow;

// The notice under the toolbar after start-up found a file of the program it could not read (the
// settings, the session, the encounter, the players) and kept it aside under a dated name: which
// file, and where its copy is (PanelFlow::keptAsideText). Nothing was lost, but the program began
// without that content, so the operator hears of it once and hides it with "Entendido".
class KeptAsideBanner final : public PanelNoticeBanner
{
    Q_OBJECT

public:
    explicit KeptAsideBanner(PanelFlow &flow, QWidget *parent = nullptr);

protected:
    void refresh() override;

private:
    PanelFlow &m_flow;
};
