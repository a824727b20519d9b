#include "panel/PanelLabel.h"

#include <QEvent>

PanelLabel::PanelLabel(PanelColor ink, QWidget *parent)
    : QLabel(parent)
    , m_ink(ink)
{
    applyInk();
}

void PanelLabel::setInk(PanelColor ink)
{
    if (m_ink == ink)
        return;
    m_ink = ink;
    applyInk();
}

void PanelLabel::applyInk()
{
    if (m_applying)
        return;
    m_applying = true;
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, PanelPalette::resolveColor(m_ink, this));
    setPalette(colors);
    m_applying = false;
}

void PanelLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        applyInk();
    QLabel::changeEvent(event);
}
