#pragma once

#include "panel/PanelSurface.h"

class PanelButton;
class PanelFlow;
class PanelLabel;

// The bar at the top of the main window: "Inicio" back to the home screen (on the panel only),
// the window's title with the match or encounter under it, and the buttons for the phone
// connection, the player database, the match sheet (encounters only) and the settings.
class PanelToolbar final : public PanelSurface
{
    Q_OBJECT

public:
    explicit PanelToolbar(PanelFlow &flow, QWidget *parent = nullptr);

    PanelButton *homeButton() const { return m_home; }
    PanelLabel *titleLabel() const { return m_title; }
    PanelLabel *subtitleLabel() const { return m_subtitle; }
    // The buttons on the right, in their order: phone, players, match sheet, settings.
    QList<PanelButton *> actionButtons() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void updateState();

    PanelFlow &m_flow;
    PanelButton *m_home;
    PanelLabel *m_title;
    PanelLabel *m_subtitle;
    PanelButton *m_phone;
    PanelButton *m_players;
    PanelButton *m_sheet;
    PanelButton *m_settings;
};
