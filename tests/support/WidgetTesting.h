#pragma once

// Helpers for tests that drive windows the way a user (or a screen reader) does.
//
//   findControl(root, name, group)  the one control under `root` whose accessible name is `name`
//                                   (its accessible name, its visible text, or the text of the
//                                   label it is the buddy of; tooltips do not count). With a
//                                   `group`, only inside the container whose accessible name,
//                                   group-box title or window title is `group` (for repeated
//                                   controls, such as the two player panels). Visible controls
//                                   win over hidden ones, and controls over the labels named as
//                                   they are; none or several give nullptr and a warning that
//                                   says which.
//   findAction(root, name)          an action (menu, tool bar) by its text, without "&".
//   press(root, name, group)        clicks the button, or triggers the action, so named; false
//                                   (with a warning) when it is missing, hidden or disabled:
//                                   QVERIFY(press(&window, QStringLiteral("Iniciar partido")));
//   operate(button, input)          changes a button the way `input` does: a mouse click, the
//                                   space bar, or a screen reader's accessible action as AT-SPI
//                                   calls it (Toggle on a checkable button, Press on the others);
//                                   false (with a warning) when it is hidden or disabled or does
//                                   not offer that action. With (root, name, input, group) it
//                                   finds the button by name first.
//   operateRow(view, row, input)    the same on a row of a list or table: a click on it, the
//                                   space bar on it as the current row, or the row's accessible
//                                   Toggle action.
//   accessibleLabels(control)       what a screen reader reads as the control's label: the names
//                                   of its "labelled by" relations (a QLabel whose buddy it is).
//   unnamedControls(root)           every interactive control (buttons, tool buttons, check
//                                   boxes, line edits, combo boxes, spin boxes, sliders, item
//                                   views, menu actions) without an accessible name, described
//                                   by class, object name and place, and every cell of an item
//                                   view that shows something (text, a picture, a painted tag)
//                                   with an empty name. A combo box needs a label
//                                   (accessibleLabels): on this desktop a screen reader reads the
//                                   value it shows as its name;
//   VELMORA_VERIFY_CONTROLS_NAMED(root)  fails the test listing them.
//   focusIndicatorPixels(control)   how many of the focused control's pixels change clearly (more
//                                   than a faint tint) when it shows its keyboard focus, as after
//                                   a Tab, against the same control focused by a click; 0 for a
//                                   control without the focus or without a focus indicator.
//   drawsItsFocus(control)          whether the focused control shows its keyboard focus now, and
//                                   clearly: a ring of a hundred pixels or more.
//   typeKey(window, key)            types a key as the user does: into the focused control of
//                                   `window`, or the window itself when none of it has the focus.
//   tabStops(window, limit)         presses Tab (Shift+Tab with `backward`) until the focus comes
//                                   back where it started, at most `limit` times; the controls
//                                   it stopped on, in order, the first one last. A list that does
//                                   not end on the start never came back (a trap).
//   saveArtifact(image, name)       writes a PNG under <build>/test-artifacts/<test>/ (the test
//                                   executable's name) and returns its path; empty on failure.
//   runUntilTheEnd(inTheLoop)       runs the application's event loop as main() does, with
//                                   `inTheLoop` called first inside it, and returns its exit code;
//                                   a loop still running after 30 s ends with 1, so a quit that was
//                                   swallowed fails instead of hanging.

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QtTest/qtest.h>

#include <functional>

class QAbstractButton;
class QAbstractItemView;
class QAction;
class QWidget;

namespace velmora::test {

// How a user changes a control.
enum class Input { Mouse, Keyboard, ScreenReader };

QString accessibleNameOf(const QWidget *widget);

QWidget *findControl(QWidget *root, const QString &name, const QString &group = {});

template<typename Control>
Control *findControl(QWidget *root, const QString &name, const QString &group = {})
{
    return qobject_cast<Control *>(findControl(root, name, group));
}

QAction *findAction(QWidget *root, const QString &name);

bool press(QWidget *root, const QString &name, const QString &group = {});

bool operate(QAbstractButton *button, Input input);
bool operate(QWidget *root, const QString &name, Input input, const QString &group = {});
bool operateRow(QAbstractItemView *view, int row, Input input);

QStringList accessibleLabels(const QWidget *control);

QStringList unnamedControls(QWidget *root);

// Brings every running animation owned under `root` to its end at once, as if its time had run
// out; returns how many there were.
int finishAnimations(QObject *root);

int focusIndicatorPixels(QWidget *control);
bool drawsItsFocus(QWidget *control);

void typeKey(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
QList<QWidget *> tabStops(QWidget *window, int limit, bool backward = false);

// Where `widget` shows in `window`, clipped by the widgets it lies in (a scrolled list, a page).
QRect shownRect(QWidget *widget, QWidget *window);

// The folder of this test's artifacts (created on demand).
QString artifactDirectory();

QString saveArtifact(const QImage &image, const QString &name);

int runUntilTheEnd(const std::function<void()> &inTheLoop);

} // namespace velmora::test

Q_DECLARE_METATYPE(velmora::test::Input)

#define VELMORA_VERIFY_CONTROLS_NAMED(root)                                                        \
    do {                                                                                           \
        const QStringList velmoraUnnamed = velmora::test::unnamedControls(root);                   \
        QVERIFY2(velmoraUnnamed.isEmpty(),                                                         \
                 qPrintable(QStringLiteral("Controls without an accessible name:\n  ")             \
                            + velmoraUnnamed.join(QStringLiteral("\n  "))));                       \
    } while (false)
