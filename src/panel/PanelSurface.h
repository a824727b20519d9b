#pragma once

#include "panel/PanelPalette.h"

#include <QWidget>

// A row or column of the control panel: a palette fill with optional hairlines (0.5 px in
// PanelPalette::hairline) along some of its edges.
class PanelSurface : public QWidget
{
    Q_OBJECT

public:
    explicit PanelSurface(PanelColor background, Qt::Edges hairlines = {},
                          QWidget *parent = nullptr);

    PanelColor background() const { return m_background; }
    Qt::Edges hairlines() const { return m_hairlines; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PanelColor m_background;
    Qt::Edges m_hairlines;
};
