#pragma once

#include "panel/PanelPalette.h"

#include <QFont>
#include <QWidget>

#include <optional>

// A read-only box of the panel: a short text centred on a rounded palette fill, optionally
// outlined (a set not yet played, the sets won, the matches won).
class PanelBadge final : public QWidget
{
    Q_OBJECT

public:
    explicit PanelBadge(QWidget *parent = nullptr);

    const QString &text() const { return m_text; }
    // A new text repaints the box; it changes the layout only when it changes the size hint.
    void setText(const QString &text);
    // The box asks for at least the room of this text (a figure that changes at every point
    // then never moves the rows around it).
    void setReservedText(const QString &text);
    void setLook(PanelColor fill, PanelColor ink, double radius, const QFont &font,
                 std::optional<PanelColor> border = std::nullopt);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QString m_reservedText;
    PanelColor m_fill = PanelPalette::buttonBackground;
    PanelColor m_ink = PanelPalette::text;
    std::optional<PanelColor> m_border;
    double m_radius = 6;
    QFont m_font;
};
