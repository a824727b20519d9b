#pragma once

#include "panel/PanelPalette.h"

#include <QLabel>

// A label in a panel palette colour, which follows a change of appearance.
class PanelLabel final : public QLabel
{
    Q_OBJECT

public:
    explicit PanelLabel(PanelColor ink = PanelPalette::text, QWidget *parent = nullptr);

    PanelColor ink() const { return m_ink; }
    void setInk(PanelColor ink);

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyInk();

    PanelColor m_ink;
    bool m_applying = false;
};
