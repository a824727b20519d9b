/*
 * Draws a rounded fill and outline and lets QLineEdit paint text, cursor and selection on top.
 * setLook() hands font, alignment and insets to QLineEdit, while the colours of the text go
 * through the palette, which is worked out again whenever it changes.
 */
#include "panel/PanelField.h"

#include <QEvent>
#include <QPainter>

PanelField::PanelField(QWidget *parent)
    : QLineEdit(parent)
{
    // The style's own frame is off because paintEvent() draws the outline.
    setFrame(false);
    m_look.font = PanelPalette::labelFont();
    setLook(m_look);
}

void PanelField::setLook(const Look &look)
{
    m_look = look;
    setFont(m_look.font);
    setAlignment(m_look.alignment);
    setTextMargins(m_look.horizontalInset, m_look.verticalInset, m_look.horizontalInset,
                   m_look.verticalInset);
    applyColors();
    updateGeometry();
    update();
}

void PanelField::setPlaceholder(const QString &text)
{
    setPlaceholderText(text);
    setAccessibleName(text);
}

void PanelField::showText(const QString &text)
{
    if (this->text() == text)
        return;
    setText(text);
}

QSize PanelField::sizeHint() const
{
    const QSize hint = QLineEdit::sizeHint();
    // Counts the look's insets: a font 16 high with the default inset of 6 gives 16 + 12 + 2 = 30.
    const int height = fontMetrics().height() + 2 * m_look.verticalInset + 2;
    return {hint.width(), height};
}

void PanelField::applyColors()
{
    // setPalette() sends a PaletteChange, which leads through changeEvent() back here; the flag
    // ends that loop.
    if (m_applying)
        return;
    m_applying = true;
    QPalette colors = palette();
    // An opaque base could cover the fill that paintEvent() draws first.
    colors.setColor(QPalette::Base, Qt::transparent);
    colors.setColor(QPalette::Text, PanelPalette::resolveColor(PanelPalette::text, this));
    colors.setColor(QPalette::PlaceholderText,
                    PanelPalette::resolveColor(PanelPalette::tertiaryText, this));
    setPalette(colors);
    m_applying = false;
}

void PanelField::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        applyColors();
    QLineEdit::changeEvent(event);
}

void PanelField::paintEvent(QPaintEvent *event)
{
    {
        // This painter must end with its block, because QLineEdit::paintEvent() opens another on
        // the same widget and only one may be active at a time.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double inset = m_look.borderWidth / 2;
        const QRectF frame = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
        painter.setBrush(PanelPalette::resolveColor(m_look.fill, this));
        painter.setPen(QPen(PanelPalette::resolveColor(m_look.border, this), m_look.borderWidth));
        painter.drawRoundedRect(frame, m_look.radius, m_look.radius);
    }
    QLineEdit::paintEvent(event);
}
