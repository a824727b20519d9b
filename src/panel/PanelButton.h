#pragma once

#include "panel/PanelPalette.h"

#include <QFont>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <optional>

// A plain panel control: centred lines of text (and an optional symbol) on a rounded fill,
// optionally outlined. It draws only what it is given: the owner sets the colours for the state
// it shows (enabled, highlighted, taken) and its texts when the language changes. Its accessible
// name is set by the owner (the label, or the help text of a symbol-only control). Tab reaches it
// and draws the focus ring on it; Space and Return press it. A click does not take the focus, so
// the keys stay where the operator left them.
class PanelButton final : public QPushButton
{
    Q_OBJECT

public:
    struct Look
    {
        PanelColor fill = PanelPalette::buttonBackground;
        PanelColor ink = PanelPalette::text;
        std::optional<PanelColor> border;
        double borderWidth = 0.5;
        double radius = 8;
        QFont font = PanelPalette::labelFont();

        bool operator==(const Look &) const = default;
    };

    explicit PanelButton(QWidget *parent = nullptr);

    const QStringList &lines() const { return m_lines; }
    void setLines(const QStringList &lines);
    void setLine(const QString &line) { setLines({line}); }
    // A smaller second line in digits of even width (a clock); empty for none.
    const QString &detailLine() const { return m_detailLine; }
    void setDetailLine(const QString &line);
    // A symbol of the table, drawn before the text or alone; empty for none.
    const QString &symbol() const { return m_symbol; }
    void setSymbol(const QString &symbol);
    // Where the symbol goes when there is text too: before it (default), after it or above it.
    enum class SymbolPlacement { Before, After, Above };
    void setSymbolPlacement(SymbolPlacement placement);
    // The symbol's side; by default the height of a line of text.
    void setSymbolSize(double size);

    const Look &look() const { return m_look; }
    void setLook(const Look &look);

    // The width the label asks for, without a fixed width of its own.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool hitButton(const QPoint &pos) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList m_lines;
    QString m_detailLine;
    QString m_symbol;
    SymbolPlacement m_placement = SymbolPlacement::Before;
    double m_symbolSize = 0;
    Look m_look;
};
