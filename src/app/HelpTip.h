#pragma once

#include <QObject>
#include <QString>

class QWidget;

// The explanatory hover text of a control. Every window attaches its help texts through this, so
// one setting ("showHelpTooltips", on unless stored off) switches them all: it is read at every
// hover, so a change shows at the next one without reopening anything.
class HelpTip final : public QObject
{
    Q_OBJECT

public:
    // Gives the widget its help text (replacing an earlier one). The text is already translated.
    static HelpTip *attach(QWidget *widget, const QString &text);

    static bool isShown();
    // The switch of the panel's output block.
    static void setShown(bool shown);

    QString text() const { return m_text; }
    void setText(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit HelpTip(QWidget *widget);

    QWidget *m_widget;
    QString m_text;
};
