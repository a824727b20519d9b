#pragma once

#include <QColor>
#include <QPointer>
#include <QPushButton>

#include <QColorDialog>

// A swatch button that opens a colour chooser. Colours are always opaque: the chooser offers no
// opacity and any colour handed in loses its alpha. The button's accessible name is its label
// (the text the window shows next to it).
class ColorWell final : public QPushButton
{
    Q_OBJECT

public:
    explicit ColorWell(QWidget *parent = nullptr);

    void setLabel(const QString &label);

    QColor color() const { return m_color; }
    // Shows `color`, made opaque; edited() is not sent.
    void setColor(const QColor &color);

    // Opens the chooser, window-modal, on the current colour. Each colour the user moves to is
    // taken at once, as the windows follow every change live.
    void openChooser();
    // The chooser on show, or nullptr.
    QColorDialog *chooser() const { return m_chooser; }

Q_SIGNALS:
    void edited(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void choose(const QColor &color);

    QColor m_color = Qt::black;
    QPointer<QColorDialog> m_chooser;
};
