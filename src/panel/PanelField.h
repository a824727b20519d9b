#pragma once

#include "panel/PanelPalette.h"

#include <QLineEdit>

#include <optional>

// A text field of the panel: text on a rounded palette fill, outlined in a palette colour, with
// its own insets. Its accessible name is its placeholder unless one is set. Colours are resolved
// against the appearance the field is drawn in, so they follow a change of appearance.
class PanelField final : public QLineEdit
{
    Q_OBJECT

public:
    struct Look
    {
        QFont font;
        PanelColor fill = PanelPalette::fieldBackground;
        PanelColor border = PanelPalette::hairline;
        double borderWidth = 0.5;
        double radius = 6;
        int verticalInset = 6;
        int horizontalInset = 8;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;

        bool operator==(const Look &) const = default;
    };

    explicit PanelField(QWidget *parent = nullptr);

    const Look &look() const { return m_look; }
    void setLook(const Look &look);
    // Sets the placeholder and, unless named otherwise, the accessible name.
    void setPlaceholder(const QString &text);
    // Shows the text unless the user is typing in the field (a model change while typing would
    // move the cursor).
    void showText(const QString &text);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyColors();

    Look m_look;
    bool m_applying = false;
};
