#pragma once

#include <QPushButton>
#include <QString>

// The buttons of the player windows, drawn alike in light and dark:
//   Prominent   filled with the accent colour, white text (the main action of a sheet);
//   Bordered    a light raised fill with a hairline edge;
//   Destructive bordered, with red text and symbol;
//   Link        accent-coloured text without chrome;
//   Symbol      only its symbol, in the secondary colour (close, clear, remove); its accessible
//               name is its help text.
class SheetButton final : public QPushButton
{
    Q_OBJECT

public:
    enum class Kind { Prominent, Bordered, Destructive, Link, Symbol };

    SheetButton(Kind kind, const QString &text, QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    QString symbol() const { return m_symbol; }
    // A symbol of the table before the text (or alone, for Kind::Symbol).
    void setSymbol(const QString &symbol, int side = 0);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int symbolSide() const;

    Kind m_kind;
    QString m_symbol;
    int m_symbolSide = 0;
    bool m_hovered = false;
};
