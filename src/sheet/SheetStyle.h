#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QPalette;
class QPushButton;
class QWidget;

// The look shared by the match sheet's window and its header form: title fonts, the status
// green, and the three button styles. Colours come from the palette in use, so a change of
// appearance is followed by calling restyleButtons() again.
namespace sheetstyle {

enum class ButtonKind {
    // A bordered button in the window's button colour.
    Standard,
    // Filled with the accent colour: the window's main action.
    Prominent,
    // Text only, in the link colour.
    Link,
};

// 18 px bold.
QFont titleFont(const QFont &base);
// 12 px, optionally medium weight.
QFont captionFont(const QFont &base, bool medium = false);

bool isDark(const QPalette &palette);
// The colour of a success line, readable on the window background of either appearance.
QColor statusGreen(const QPalette &palette);
// The colour of the missing-data warning.
QColor warningOrange(const QPalette &palette);

// Gives the button its style and, with a symbol name, that symbol before its title.
void styleButton(QPushButton *button, ButtonKind kind, const QString &symbol = {});
// Sets the button's title, which is also its accessible name (a symbol before the title gets a
// little room).
void setButtonTitle(QPushButton *button, const QString &title);
// Styles every button under `root` that styleButton() styled, with the palette now in use.
void restyleButtons(QWidget *root);

} // namespace sheetstyle
