#pragma once

#include <QDialog>

class PanelButton;
class PanelFlow;
class PanelLabel;

// "TIEMPO MUERTO": the running timeout's countdown, the advertising switch (usable when there are
// slides) and "Cancelar tiempo muerto". It has no default answer: it opens with the keyboard on
// the countdown, where a stray Return ends nothing; Tab reaches both buttons, and Space or Return
// give the one with the focus.
class TimeoutPopup final : public QDialog
{
    Q_OBJECT

public:
    explicit TimeoutPopup(PanelFlow &flow, QWidget *parent = nullptr);

    // Its title, also where it is announced before it opens.
    static QString title();

    PanelLabel *secondsLabel() const { return m_seconds; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateValues();

    PanelFlow &m_flow;
    PanelLabel *m_seconds;
    PanelButton *m_ads;
};
