#pragma once

#include "panel/PanelSurface.h"

class PanelButton;
class PanelFlow;
class PanelLabel;

// The warning under the toolbar while a file the program writes (the session after a point, the
// encounter snapshot, the players, a match sheet…) could not be stored: "No se ha podido guardar"
// with the reason (PanelFlow::saveErrorText). It stays until the file is stored again or the
// operator hides it, so a score the displays show but the disk does not hold never goes unnoticed.
class SaveErrorBanner final : public PanelSurface
{
    Q_OBJECT

public:
    explicit SaveErrorBanner(PanelFlow &flow, QWidget *parent = nullptr);

    PanelLabel *message() const { return m_message; }

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void showError();

    PanelFlow &m_flow;
    PanelLabel *m_message;
    PanelButton *m_hide;
};
