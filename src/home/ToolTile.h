#pragma once

#include <QAbstractButton>
#include <QString>
#include <QStringList>

class HoverFade;
class QLabel;
class QWidget;

// One of the home screen's tool tiles: a symbol in the accent colour, a title of up to two lines
// and, when the tool has one, the key caps of the menu command that reaches the same place
// (display only, drawn at 85 %: the caps take no clicks of their own, the whole tile is the
// button). A tile without keys keeps an empty row of the same height, so all tiles line up.
class ToolTile final : public QAbstractButton
{
    Q_OBJECT

public:
    static constexpr int minimumTileHeight = 104;

    explicit ToolTile(const QString &symbol, QWidget *parent = nullptr);

    // Texts are given translated; the help goes through the help-tip switch.
    void setTexts(const QString &title, const QStringList &keys, const QString &help);
    QString title() const;
    QStringList keys() const { return m_keys; }
    QString symbol() const { return m_symbol; }

    bool isHovering() const;
    double hoverProgress() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbol;
    QStringList m_keys;
    QLabel *m_title;
    QWidget *m_keyArea;
    HoverFade *m_hover;
};
