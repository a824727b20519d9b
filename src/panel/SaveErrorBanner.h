#pragma once

#include "panel/PanelNoticeBanner.h"

class PanelFlow;

// The warning under the toolbar while a file the program writes (the session after a point, the
// encounter snapshot, the players, a match sheet…) could not be stored: "No se ha podido guardar"
// with the reason (PanelFlow::saveErrorText). It stays until the file is stored again or the
// operator hides it, so a score the displays show but the disk does not hold never goes unnoticed.
class SaveErrorBanner final : public PanelNoticeBanner
{
    Q_OBJECT

public:
    explicit SaveErrorBanner(PanelFlow &flow, QWidget *parent = nullptr);

protected:
    void refresh() override;

private:
    PanelFlow &m_flow;
};
