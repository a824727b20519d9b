#pragma once

#include "panel/PanelSurface.h"

class PanelButton;
class PanelLabel;

// A notice under the toolbar that stays until its cause is gone or the operator hides it: a
// soft wash of its accent colour, an accent bar and symbol on the left, the message, and one
// button that hides it. The kinds of notice fill in the message and the button.
class PanelNoticeBanner : public PanelSurface
{
    Q_OBJECT

public:
    struct Look
    {
        // The bar, the symbol and the button's fill; the wash is the same colour, faint.
        PanelColor accent;
        PanelColor wash;
        PanelColor messageInk;
        PanelColor buttonInk;
        QString symbol;
    };

    PanelNoticeBanner(const Look &look, QWidget *parent = nullptr);

    PanelLabel *message() const { return m_message; }
    PanelButton *hideButton() const { return m_hide; }

protected:
    // Fills in the message and the button in the program's language, and shows the banner when
    // there is something to say.
    virtual void refresh() = 0;
    // Sets the button's line and accessible name, sized to fit.
    void setHideText(const QString &text);

    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Look m_look;
    PanelLabel *m_message;
    PanelButton *m_hide;
};
