#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;
class SymbolLabel;

// What a player list shows instead of its rows when there are none: a symbol, a title, an
// optional explanation and the buttons that lead out of it, centred in the list's place. Its
// accessible name is the title, so its buttons can be told from others of the same name.
class EmptyState final : public QWidget
{
    Q_OBJECT

public:
    EmptyState(int symbolSide, int spacing, QWidget *parent = nullptr);

    void setSymbol(const QString &symbol);
    void setTitle(const QString &title);
    // Hidden while empty.
    void setText(const QString &text);
    void addButton(QPushButton *button);

private:
    SymbolLabel *m_symbol;
    QLabel *m_title;
    QLabel *m_text;
    QVBoxLayout *m_layout;
};
