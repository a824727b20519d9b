#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QWidget>

class DarkSportButton;
class QLabel;
class QPainter;
class QVBoxLayout;

// The pieces both connections windows are built from (with the card of rows, CardFrame): the
// numbered steps, the orange and green notices, the status line, the copyable address. Colours
// are read from the palette at paint time, so a change of appearance repaints them right.
namespace ConnectionsStyle {

QColor primary(const QWidget *widget);
QColor secondary(const QWidget *widget);
QColor accent(const QWidget *widget);
QColor green(const QWidget *widget);
// Green dark enough to read as text on a light window.
QColor greenText(const QWidget *widget);
QColor orange(const QWidget *widget);
QColor withAlpha(QColor color, float alpha);

// The widget's font at `pixels` and `weight`.
QFont font(const QWidget *widget, int pixels, QFont::Weight weight = QFont::Normal);
// DejaVu Sans Mono, compiled into the program (every character one advance, whatever the
// desktop's monospace alias is), at `pixels` and `weight`.
QFont monospace(int pixels, QFont::Weight weight = QFont::Normal);

// A label of `pixels` that wraps onto as many lines as it needs.
QLabel *wrappingLabel(const QString &text, int pixels, QWidget *parent);
// The small secondary note under a page's blocks.
QLabel *noteLabel(const QString &text, QWidget *parent);

// A button sized to its title, with its help text: the filled accent one of the window's main
// action, or a plain one.
DarkSportButton *textButton(const QString &title, bool prominent, const QString &help,
                            QWidget *parent);
// "Listo", the window's default action (Return): the caller connects it to closing.
DarkSportButton *doneButton(QWidget *parent);

} // namespace ConnectionsStyle

// One symbol of the symbol table, in a colour of the palette.
class SymbolView final : public QWidget
{
    Q_OBJECT

public:
    enum class Tint { Primary, Secondary, Accent, Green, Orange, White };

    SymbolView(const QString &name, int pixels, Tint tint, QWidget *parent = nullptr);

    QString name() const { return m_name; }
    Tint tint() const { return m_tint; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_name;
    Tint m_tint;
};

// A line of text with a symbol: orange with a warning triangle, or green with a check mark.
class NoticeBanner final : public QWidget
{
    Q_OBJECT

public:
    enum class Kind { Warning, Granted };

    NoticeBanner(Kind kind, const QString &text, int pixels, QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    QString text() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
    QLabel *m_label;
};

// Steps numbered from 1, each number on an accent-coloured disc.
class NumberedSteps final : public QWidget
{
    Q_OBJECT

public:
    explicit NumberedSteps(const QStringList &texts, QWidget *parent = nullptr);

    QStringList texts() const { return m_texts; }
    // The numbers as drawn, "1", "2", ...
    QStringList numbers() const;

private:
    QStringList m_texts;
};

// One line of the diagnosis: a green check, an orange warning or a ring while the check runs; a
// title and a detail under it.
class StatusRow final : public QWidget
{
    Q_OBJECT

public:
    enum class Level { Ok, Warning, Checking };

    explicit StatusRow(const QString &title, QWidget *parent = nullptr);

    void setStatus(Level level, const QString &detail);
    Level level() const { return m_level; }
    QString title() const;
    QString detail() const;

private:
    class Mark;

    Level m_level = Level::Checking;
    Mark *m_mark;
    QLabel *m_title;
    QLabel *m_detail;
};

// A button drawn by the window itself, with the panel's focus ring (FocusRing) while the keyboard
// has it there (a click leaves no ring behind).
class PaintedButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit PaintedButton(QWidget *parent = nullptr);

protected:
    void paintFocusRing(QPainter &painter, const QRectF &frame, double radius) const;
};

// A borderless button with one symbol, named by its help text (and, in a row, by what it acts
// on).
class SymbolButton final : public PaintedButton
{
    Q_OBJECT

public:
    SymbolButton(const QString &symbol, const QString &help, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbol;
};

// A copyable address: its title (with the badge "Recomendado" if so), the address in a
// monospaced font, selectable, and a copy button. The row's accessible name is its title, and the
// copy button's name says which address it copies.
class AddressRow final : public QWidget
{
    Q_OBJECT

public:
    AddressRow(const QString &title, bool recommended, const QString &address,
               QWidget *parent = nullptr);

    QString title() const { return m_title; }
    QString address() const { return m_address; }
    bool isRecommended() const { return m_recommended; }

Q_SIGNALS:
    void copyRequested(const QString &address);

private:
    QString m_title;
    QString m_address;
    bool m_recommended;
};

// A label and a value, the value selectable and shown as it stands.
class InfoRow final : public QWidget
{
    Q_OBJECT

public:
    InfoRow(const QString &label, const QString &value, bool monospaced, QWidget *parent = nullptr);

    QLabel *valueLabel() const { return m_value; }

private:
    QLabel *m_value;
};
