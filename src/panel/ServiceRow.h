#pragma once

#include "panel/PanelSurface.h"

class PanelBadge;
class PanelFlow;
class PanelLabel;
class QAbstractButton;
class QHBoxLayout;
class ServiceBallDot;

// Who serves: a dot and the server's name in the side's colour, and a tap target with the ball
// and an arrow towards the serving side that changes the service. It follows the engine's sides,
// not the order on screen.
class ServiceRow final : public PanelSurface
{
    Q_OBJECT

public:
    explicit ServiceRow(PanelFlow &flow, QWidget *parent = nullptr);

    QAbstractButton *indicator() const;
    PanelLabel *serverName() const { return m_name; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void updateServer();

    PanelFlow &m_flow;
    PanelBadge *m_dot;
    PanelLabel *m_serves;
    PanelLabel *m_name;
    class Indicator;
    Indicator *m_indicator;
};
