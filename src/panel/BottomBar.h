#pragma once

#include "app/ScreenMetrics.h"
#include "panel/PanelSurface.h"

#include <QList>

class DarkSportButton;
class PanelFlow;

// The last row of the panel: resetting the score, the sets and the cards (each asks first),
// showing the match result screen and the set scores, the teams' shields and the phone remote in
// this computer's browser.
class BottomBar final : public PanelSurface
{
    Q_OBJECT

public:
    explicit BottomBar(PanelFlow &flow, QWidget *parent = nullptr);

    void setMetrics(const ScreenMetrics &metrics);
    QList<DarkSportButton *> buttons() const { return m_buttons; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void updateToggles();

    PanelFlow &m_flow;
    QList<DarkSportButton *> m_buttons;
};
