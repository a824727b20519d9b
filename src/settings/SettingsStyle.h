#pragma once

#include <QFont>

class QLabel;
class QPushButton;
class QWidget;

// The look the settings windows share: window titles, notes in the secondary colour, the
// prominent "Listo" button and the destructive "Quitar". Colours come from the palette in use;
// restyle() follows a change of appearance.
namespace settingsstyle {

// 18 px bold.
QFont titleFont(const QFont &base);
// `pixels` high, regular.
QFont noteFont(const QFont &base, int pixels);

// A note: `pixels` high, in the secondary text colour, wrapping when `wrap`.
QLabel *note(QWidget *parent, int pixels, bool wrap = true);
// A note that warns: as note(), wrapping, in the palette's red.
QLabel *warning(QWidget *parent, int pixels);

// The title of a page of the settings window: 20 px bold.
QLabel *pageTitle(QWidget *parent);
// A heading inside a page: 13 px semibold, in the text colour.
QLabel *heading(QWidget *parent);
// A thin line across a page, between its groups.
QWidget *divider(QWidget *parent);

enum class ButtonRole { Prominent, Destructive };
void styleButton(QPushButton *button, ButtonRole role);
// Styles again every button under `root` that styleButton() styled, and every note.
void restyle(QWidget *root);

} // namespace settingsstyle

class QMessageBox;

namespace settingsstyle {

// The alert of a failed load: `title` ("No se ha podido cargar el escudo"), `message` under it
// and the one button "Aceptar". Window-modal over `parent`, opened with open(); it deletes
// itself when closed, and the keyboard goes back where it was.
QMessageBox *openFailureAlert(QWidget *parent, const QString &title, const QString &message);

} // namespace settingsstyle
