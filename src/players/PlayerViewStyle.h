#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QString>
#include <QWidget>

// Colours and fonts of the player windows. They use the palette of the appearance in use (the
// label colours and the accent) and the system's tints for the few coloured texts; every colour
// is resolved when it is painted, so a change of appearance shows at the next repaint.
namespace PlayerViewStyle {

enum class Tint { Green, Blue, Orange, Red };

bool isDark(const QPalette &palette);
QColor primary(const QPalette &palette);
QColor secondary(const QPalette &palette);
QColor accent(const QPalette &palette);
QColor tint(Tint tint, const QPalette &palette);
QColor withAlpha(QColor color, double alpha);

// The application font at a pixel size and weight.
QFont font(int pixelSize, QFont::Weight weight = QFont::Normal);

// A title of a sheet: 18 px bold.
QFont titleFont();

} // namespace PlayerViewStyle

// A label in the secondary text colour or in one of the tints.
class ToneLabel final : public QLabel
{
    Q_OBJECT

public:
    enum class Tone { Secondary, Green, Blue, Orange, Red };

    ToneLabel(Tone tone, int pixelSize, QWidget *parent = nullptr);

    Tone tone() const { return m_tone; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyTone();

    Tone m_tone;
    bool m_applying = false;
};

// A hairline across the width (or height) of its parent, as between the parts of a sheet.
class Divider final : public QWidget
{
public:
    explicit Divider(QWidget *parent = nullptr, Qt::Orientation orientation = Qt::Horizontal);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A symbol of the table at a fixed size, in the secondary colour.
class SymbolLabel final : public QWidget
{
public:
    SymbolLabel(const QString &symbol, int side, QWidget *parent = nullptr);

    void setSymbol(const QString &symbol);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbol;
};
