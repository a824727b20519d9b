#pragma once

#include "panel/PanelPalette.h"

#include <QPushButton>
#include <QString>

// A filled, tinted push button with white text: the prominent action of a sheet ("Empezar",
// "Guardar") and the switches of the output cards, whose tint tells their state. It stays a
// QPushButton, so a sheet can make it the default button that Return presses. Disabled, it
// fades; held down, it darkens; reached with Tab, it shows a ring. A label too long for the
// width wraps onto a second line when the button is given the height for it, and shrinks (down
// to 9 px) where a single word is still too wide.
class ProminentButton final : public QPushButton
{
    Q_OBJECT

public:
    ProminentButton(const QString &text, PanelColor tint, QWidget *parent = nullptr);

    PanelColor tint() const { return m_tint; }
    void setTint(PanelColor tint);
    // 30 px unless set; two lines need 40.
    int buttonHeight() const { return m_height; }
    void setButtonHeight(int height);
    // The room the label is drawn in, and the font it is drawn with there.
    QRect labelRect() const;
    QFont labelFont() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    PanelColor m_tint;
    int m_height = 30;
};
