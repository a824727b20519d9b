/*
 * Makes and colours the widgets the settings windows share. Styled buttons and notes carry dynamic
 * properties that say how to colour them, so no list of them is kept. The makers set the property
 * and apply the colours at once; restyle() later finds the marked widgets by those properties and
 * applies the colours again. openFailureAlert() stands apart from this and takes no part in
 * restyling.
 */
#include "settings/SettingsStyle.h"

#include "app/ViewPainting.h"
#include "panel/PanelPalette.h"
#include "panel/WindowKeyboard.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace settingsstyle {

namespace {

// For notes and warnings the presence of the property is what counts. The button role is stored as
// an int and read back by apply().
const char *const roleProperty = "velmoraSettingsButtonRole";
const char *const noteProperty = "velmoraSettingsNote";
const char *const warningProperty = "velmoraSettingsWarning";

// Expects the role property to be set already. Colours come from the window's palette, because the
// button's own may hold the red set by an earlier call.
void apply(QPushButton *button)
{
    const auto role = ButtonRole(button->property(roleProperty).toInt());
    const QPalette colors = button->window()->palette();
    if (role == ButtonRole::Prominent) {
        const QColor fill = PanelPalette::resolveColor(PanelPalette::primaryButton, colors);
        // The border has the colour of the fill in each state, so hovering or pressing changes the
        // shade and not the size.
        button->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %1;"
                           " border-radius: 6px; padding: 5px 18px; font-weight: 600; }"
                           "QPushButton:hover { background: %3; border-color: %3; }"
                           "QPushButton:pressed { background: %4; border-color: %4; }")
                .arg(cssColor(fill),
                     cssColor(PanelPalette::resolveColor(PanelPalette::primaryButtonText, colors)),
                     cssColor(fill.lighter(110)), cssColor(fill.darker(115))));
    } else {
        // The platform's own button, with its title in red.
        const QColor red = PanelPalette::resolveColor(PanelPalette::red, colors);
        // Starts from the button's own palette and replaces just its text colour. The disabled
        // state gets the secondary colour, so a button that cannot be used does not stand out in
        // red.
        QPalette own = button->palette();
        own.setColor(QPalette::Active, QPalette::ButtonText, red);
        own.setColor(QPalette::Inactive, QPalette::ButtonText, red);
        own.setColor(QPalette::Disabled, QPalette::ButtonText,
                     secondaryTextColor(colors.color(QPalette::WindowText)));
        button->setPalette(own);
    }
}

// Reads the window's palette and not the label's. The label's text colour is already the dimmed
// one, and deriving from it would dim the note further at each restyle.
void applyNote(QLabel *label)
{
    const QPalette window = label->window()->palette();
    QPalette colors = label->palette();
    colors.setColor(QPalette::WindowText,
                    label->property(warningProperty).isValid()
                        ? PanelPalette::resolveColor(PanelPalette::red, window)
                        : secondaryTextColor(window.color(QPalette::WindowText)));
    label->setPalette(colors);
}

} // namespace

QFont titleFont(const QFont &base)
{
    QFont font = base;
    font.setPixelSize(18);
    font.setWeight(QFont::Bold);
    return font;
}

QFont noteFont(const QFont &base, int pixels)
{
    QFont font = base;
    font.setPixelSize(pixels);
    font.setWeight(QFont::Normal);
    return font;
}

QLabel *note(QWidget *parent, int pixels, bool wrap)
{
    auto *label = new QLabel(parent);
    label->setFont(noteFont(label->font(), pixels));
    label->setWordWrap(wrap);
    label->setTextFormat(Qt::PlainText);
    label->setProperty(noteProperty, true);
    applyNote(label);
    return label;
}

// note() has already coloured the label as a plain note. The colours are applied a second time
// once the property that turns it red is there.
QLabel *warning(QWidget *parent, int pixels)
{
    QLabel *label = note(parent, pixels);
    label->setProperty(warningProperty, true);
    applyNote(label);
    return label;
}

// Takes the bold weight from titleFont() and then replaces its 18 px by 20.
QLabel *pageTitle(QWidget *parent)
{
    auto *label = new QLabel(parent);
    QFont font = titleFont(label->font());
    font.setPixelSize(20);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel *heading(QWidget *parent)
{
    auto *label = new QLabel(parent);
    QFont font = label->font();
    font.setPixelSize(13);
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A plain frame line is drawn in the foreground role, here the palette's Mid, so it follows a
// change of palette without restyle().
QWidget *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    line->setFixedHeight(1);
    return line;
}

// The role has to be stored first, since apply() reads it from the button. Calling this again with
// another role does not clear what the earlier role set.
void styleButton(QPushButton *button, ButtonRole role)
{
    button->setProperty(roleProperty, int(role));
    apply(button);
}

// Searches the whole tree below `root`, but not `root` itself. Widgets without the properties keep
// their look.
void restyle(QWidget *root)
{
    for (QPushButton *button : root->findChildren<QPushButton *>()) {
        if (button->property(roleProperty).isValid())
            apply(button);
    }
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (label->property(noteProperty).isValid())
            applyNote(label);
    }
}

} // namespace settingsstyle

#include <QCoreApplication>
#include <QMessageBox>

namespace settingsstyle {

// Returns at once, with the alert still open. The box is deleted on closing, so a caller that
// keeps the pointer should hold it in a QPointer.
QMessageBox *openFailureAlert(QWidget *parent, const QString &title, const QString &message)
{
    auto *box = new QMessageBox(parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setIcon(QMessageBox::Warning);
    box->setWindowTitle(title);
    box->setText(title);
    box->setInformativeText(message);
    // A free function has no tr(), so the translation context is named here. As escape button it
    // also answers the Escape key.
    QPushButton *ok = box->addButton(QCoreApplication::translate("SettingsStyle", "Aceptar"),
                                     QMessageBox::RejectRole);
    ok->setAccessibleName(ok->text());
    box->setDefaultButton(ok);
    box->setEscapeButton(ok);
    // Set up before open(), while the focus has not yet moved into the alert.
    WindowKeyboard::returnFocusWhenClosed(box);
    box->open();
    return box;
}

} // namespace settingsstyle
