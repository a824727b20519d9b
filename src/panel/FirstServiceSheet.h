#pragma once

#include <QDialog>

class PanelButton;
class PanelFlow;

// "Comenzar partido": who serves first in the match waiting on the scoreboard. Either side
// starts the match; "Cancelar" (or Escape, through the sheet host) keeps it waiting. It opens
// with its focus shown on "Saca izquierda"; Tab and the arrows go to "Saca derecha" and
// "Cancelar", and Return or Space give the answer with the focus.
class FirstServiceSheet final : public QDialog
{
    Q_OBJECT

public:
    explicit FirstServiceSheet(PanelFlow &flow, QWidget *parent = nullptr);

    // Its title, also where it is announced before it opens.
    static QString title();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PanelFlow &m_flow;
};
