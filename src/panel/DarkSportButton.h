#pragma once

#include "panel/PanelPalette.h"

#include <QPushButton>
#include <QString>
#include <QStringList>

#include <optional>

// The control panel's standard button: a title of up to two lines over an optional one-line
// subtitle, centred on a rounded fill with a hairline edge and a faint shadow. The whole
// rectangle takes clicks (connect to `clicked`). Its help text follows the "showHelpTooltips"
// switch: the help when given, else the title and subtitle joined by a blank. Its accessible name
// is the title and subtitle. Without a width it stretches to the width its layout offers; with
// one it keeps exactly that width. Tab reaches it (a click does not take the focus) and Space or
// Return press it. Texts are given translated; the owner sets them again when the language
// changes.
class DarkSportButton final : public QPushButton
{
    Q_OBJECT

public:
    DarkSportButton(const QString &title, PanelColor background, PanelColor foreground, int height,
                    QWidget *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    std::optional<QString> subtitle() const { return m_subtitle; }
    void setSubtitle(const std::optional<QString> &subtitle);
    std::optional<QString> help() const { return m_help; }
    void setHelp(const std::optional<QString> &help);

    PanelColor background() const { return m_background; }
    PanelColor foreground() const { return m_foreground; }
    void setColors(PanelColor background, PanelColor foreground);

    std::optional<int> buttonWidth() const { return m_width; }
    void setButtonWidth(std::optional<int> width);
    int buttonHeight() const { return m_height; }
    void setButtonHeight(int height);

    // The lines drawn now: the title wrapped to at most two lines (the second cut with an
    // ellipsis), and the subtitle cut to one.
    QStringList titleLines() const;
    QString subtitleLine() const;

    // The hover text for these texts.
    static QString helpText(const QString &title, const std::optional<QString> &subtitle,
                            const std::optional<QString> &help);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool hitButton(const QPoint &pos) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void textsChanged();
    int textWidth() const;

    QString m_title;
    std::optional<QString> m_subtitle;
    std::optional<QString> m_help;
    PanelColor m_background;
    PanelColor m_foreground;
    std::optional<int> m_width;
    int m_height;
};
