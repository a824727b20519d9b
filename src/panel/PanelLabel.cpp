#include "panel/PanelLabel.h"

#include <QApplication>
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
    // The appearance is read from what the label inherits: its own palette holds the text colour
    // it set itself, which would otherwise decide the appearance (dark text on a dark window
    // reads as neither, and stays dark after a switch to the dark appearance).
    const QPalette inherited
        = parentWidget() ? parentWidget()->palette() : QApplication::palette(this);
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, PanelPalette::resolveColor(m_ink, inherited));
    setPalette(colors);
    m_applying = false;
}

void PanelLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        applyInk();
    QLabel::changeEvent(event);
}
