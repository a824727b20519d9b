#pragma once

#include "home/OutputCardFrame.h"

#include <functional>

class OutputStatusLine;
class ProminentButton;
class ScoreboardModel;
class SwitchToggle;

// The control panel's card for the scoreboard window ("SALIDA EN PANTALLA"): opens and closes
// the window, shows and hides the panel's scoreboard previews, switches the program's help tips
// and the window's point alerts, and says whether the window is shown. The panel owns the window
// and the previews: it hands the card their two flags (and sets them again at every change) and
// the two toggles. The card writes only the help setting and the model's point-alert switch.
class ScreenOutputControlView final : public OutputCardFrame
{
    Q_OBJECT

public:
    ScreenOutputControlView(ScoreboardModel &model, std::function<void()> toggleScreen,
                            std::function<void()> togglePreviews, QWidget *parent = nullptr);

    bool isScreenVisible() const { return m_isScreenVisible; }
    void setScreenVisible(bool visible);
    bool showPreviews() const { return m_showPreviews; }
    void setShowPreviews(bool show);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void refresh();

    ScoreboardModel &m_model;
    std::function<void()> m_toggleScreen;
    std::function<void()> m_togglePreviews;
    bool m_isScreenVisible = false;
    bool m_showPreviews = false;

    ProminentButton *m_screenButton;
    ProminentButton *m_previewsButton;
    SwitchToggle *m_helpToggle;
    SwitchToggle *m_alertsToggle;
    OutputStatusLine *m_status;
};
