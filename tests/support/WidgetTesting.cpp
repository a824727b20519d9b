/*
 * Finds widgets and actions by the name a user or a screen reader gets for them, operates them,
 * and audits a widget tree for names and visible keyboard focus. accessibleNameOf() is the shared
 * base: findControl() compares its result with the wanted name, press() and operate() act on what
 * findControl() returns, and unnamedControls() reports where it comes back empty. A failed lookup
 * or a control that can't be operated is described through qWarning() and returned as null or
 * false, so the calling test decides what fails. The rest measures what is drawn or shown, walks
 * the tab order, saves images and runs the event loop under a time limit.
 */
#include "WidgetTesting.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QVariantAnimation>
#include <QWidget>
#include <QtTest/QTest>

#include <algorithm>
#include <cstdlib>

namespace velmora::test {

namespace {

QString withoutMnemonic(QString text)
{
    // A doubled ampersand stands for a literal one, so it is parked as \x01 while the single ones
    // are removed: "Cut && &Paste" becomes "Cut \x01 &Paste", then "Cut \x01 Paste", then "Cut &
    // Paste". Removing first would lose the literal ampersand too.
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Decides by class, subclasses included. findControl() uses it to choose between widgets of the
// same name, and unnamedControls() to pick what must have a name.
bool isInteractive(const QWidget *widget)
{
    // The line edit inside an editable combo box or spin box is part of that control.
    if (qobject_cast<const QLineEdit *>(widget)
        && (qobject_cast<const QComboBox *>(widget->parentWidget())
            || qobject_cast<const QAbstractSpinBox *>(widget->parentWidget())))
        return false;
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLineEdit *>(widget)
        || qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
        || qobject_cast<const QAbstractSlider *>(widget)
        || qobject_cast<const QAbstractItemView *>(widget);
}

// Scroll bars belong to the area that scrolls, a combo box's popup list to its combo box, and a
// table's headers and corner button to the table.
bool isPartOfAnotherControl(const QWidget *widget)
{
    // A header view is itself a QAbstractItemView, so isInteractive() accepts it. The corner
    // button has no public class to cast to and is recognised by its class name.
    const bool tablePiece
        = qobject_cast<const QHeaderView *>(widget) || widget->inherits("QTableCornerButton");
    // The whole chain of parents is walked, because a popup list or a table piece need not be a
    // direct child of the control it belongs to.
    for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (qobject_cast<const QComboBox *>(up))
            return true;
        if (up->inherits("QComboBoxPrivateContainer"))
            return true;
        if (tablePiece && qobject_cast<const QAbstractItemView *>(up))
            return true;
    }
    // A scroll bar is a QAbstractSlider and so passes isInteractive(); without this line each one
    // would be reported as a control without a name.
    return widget->inherits("QScrollBar");
}

// Gives the text of the first label whose buddy is this widget, or an empty string. The search
// covers the whole window, as a label need not share a parent with its buddy.
QString buddyText(const QWidget *widget)
{
    const QWidget *window = widget->window();
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->buddy() == widget)
            return withoutMnemonic(label->text());
    }
    return {};
}

// Builds the text used in warnings and reports: class, object name and nearest named ancestor, for
// example QPushButton "ok" in settingsPage. Parts without a name are left out.
QString describe(const QObject *object)
{
    QString where;
    for (const QObject *up = object->parent(); up; up = up->parent()) {
        if (!up->objectName().isEmpty()) {
            where = up->objectName();
            break;
        }
    }
    QString text = QString::fromLatin1(object->metaObject()->className());
    if (!object->objectName().isEmpty())
        text += QStringLiteral(" \"") + object->objectName() + QLatin1Char('"');
    if (!where.isEmpty())
        text += QStringLiteral(" in ") + where;
    return text;
}

// A group is named by its accessible name, by a group box title or by a window title. The title is
// compared as it stands, with any mnemonic ampersand still in it.
bool matchesGroup(const QWidget *widget, const QString &group)
{
    if (widget->accessibleName() == group)
        return true;
    if (const auto *box = qobject_cast<const QGroupBox *>(widget); box && box->title() == group)
        return true;
    return widget->isWindow() && widget->windowTitle() == group;
}

// An empty group name means the whole of root. Matching containers may lie inside one another, so
// a caller that searches each of them can meet the same widget twice.
QList<QWidget *> containers(QWidget *root, const QString &group)
{
    if (group.isEmpty())
        return {root};
    QList<QWidget *> found;
    if (matchesGroup(root, group))
        found.append(root);
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (matchesGroup(widget, group))
            found.append(widget);
    }
    return found;
}

// Collects the actions owned by objects under root and those merely added to a widget there, which
// may be owned elsewhere. Each appears once, since findAction() would take a repeated entry for a
// second action of the same name.
QList<QAction *> actionsUnder(QWidget *root)
{
    QList<QAction *> actions = root->findChildren<QAction *>();
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        for (QAction *action : widget->actions()) {
            if (!actions.contains(action))
                actions.append(action);
        }
    }
    for (QAction *action : root->actions()) {
        if (!actions.contains(action))
            actions.append(action);
    }
    return actions;
}

// The actions a user sees: the entries of menus, menu bars and tool bars.
QList<QAction *> menuActionsUnder(QWidget *root)
{
    // findChildren() leaves root itself out, and root may be the menu or bar in question.
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    QList<QAction *> actions;
    for (QWidget *widget : std::as_const(widgets)) {
        if (!qobject_cast<QMenu *>(widget) && !qobject_cast<QMenuBar *>(widget)
            && !qobject_cast<QToolBar *>(widget))
            continue;
        for (QAction *action : widget->actions()) {
            if (!actions.contains(action))
                actions.append(action);
        }
    }
    return actions;
}

// Whether the cell draws anything: text, a picture, a painted tag.
bool cellShowsSomething(const QAbstractItemView *view, const QModelIndex &index)
{
    QAbstractItemDelegate *delegate = view->itemDelegateForIndex(index);
    if (!delegate)
        return false;
    QStyleOptionViewItem option;
    option.initFrom(view->viewport());
    // A focus frame, a selection or a hover effect is not content, and would make an empty cell
    // look filled.
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_Selected | QStyle::State_MouseOver);
    option.widget = view;
    option.font = view->font();
    const QRect shown = view->visualRect(index);
    // The cell is painted at the origin of its own image, so only its size matters. Where the view
    // gives no rectangle for it, the delegate's size hint stands in.
    option.rect
        = QRect(QPoint(), shown.isEmpty() ? delegate->sizeHint(option, index) : shown.size());
    if (option.rect.isEmpty())
        return false;
    QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The scope ends the painter before the pixels are read.
        QPainter painter(&image);
        delegate->paint(&painter, option, index);
    }
    // The first pixel serves as the background: a cell of one even colour, or one left
    // transparent, counts as showing nothing, and a single differing pixel is enough to count as
    // something.
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

// The cells that show something a screen reader can't read: a cell's name is its accessible
// text, or else its display text (as QAccessibleTableCell reads it).
QStringList unnamedCells(const QAbstractItemView *view)
{
    QStringList unnamed;
    const QAbstractItemModel *model = view->model();
    if (!model)
        return unnamed;
    const auto *table = qobject_cast<const QTableView *>(view);
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < model->rowCount(root); ++row) {
        for (int column = 0; column < model->columnCount(root); ++column) {
            // Hidden rows and columns are skipped for table views only; other views have every row
            // and column of the model checked.
            if (table && (table->isRowHidden(row) || table->isColumnHidden(column)))
                continue;
            const QModelIndex index = model->index(row, column, root);
            QString name = model->data(index, Qt::AccessibleTextRole).toString();
            if (name.isEmpty())
                name = model->data(index, Qt::DisplayRole).toString();
            // The cell is painted only when both roles gave no text. One that has no name and
            // draws nothing either is no fault and is not listed.
            if (name.isEmpty() && cellShowsSomething(view, index)) {
                unnamed.append(describe(view)
                               + QStringLiteral(", cell (%1, %2)").arg(row).arg(column));
            }
        }
    }
    return unnamed;
}

} // namespace

// The order matters: an explicit accessible name wins, then a button's own text, then the label
// that has the widget as its buddy. A button never gets as far as the label, so one with only an
// icon needs an accessible name even when a label points to it.
QString accessibleNameOf(const QWidget *widget)
{
    if (!widget->accessibleName().isEmpty())
        return widget->accessibleName();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return withoutMnemonic(button->text());
    return buddyText(widget);
}

// Returns the one control of that name below the containers of the group, or null with a warning.
// Several matches are narrowed twice, first to the visible ones, then to the interactive ones: of
// three matches, one hidden and one a plain label, the third is returned. A single match is
// returned even when hidden, so callers that operate it check that themselves.
QWidget *findControl(QWidget *root, const QString &name, const QString &group)
{
    const QList<QWidget *> groups = containers(root, group);
    if (groups.isEmpty()) {
        qWarning("No group named \"%s\"", qPrintable(group));
        return nullptr;
    }
    QList<QWidget *> matches;
    for (QWidget *container : groups) {
        for (QWidget *widget : container->findChildren<QWidget *>()) {
            // Nested containers offer the same widget more than once; counted twice, it would look
            // ambiguous.
            if (!matches.contains(widget) && accessibleNameOf(widget) == name)
                matches.append(widget);
        }
    }
    if (matches.size() > 1) {
        QList<QWidget *> visible;
        for (QWidget *widget : matches) {
            if (widget->isVisibleTo(widget->window()) && widget->window()->isVisible())
                visible.append(widget);
        }
        // A narrowing step that would leave nothing is dropped, so the candidates stay available
        // for the next step and for the warning.
        if (!visible.isEmpty())
            matches = visible;
    }
    if (matches.size() > 1) {
        // A label named as the control it labels is not that control.
        QList<QWidget *> controls;
        for (QWidget *widget : std::as_const(matches)) {
            if (isInteractive(widget))
                controls.append(widget);
        }
        if (!controls.isEmpty())
            matches = controls;
    }
    if (matches.size() == 1)
        return matches.first();
    if (matches.isEmpty()) {
        qWarning("No control named \"%s\"%s", qPrintable(name),
                 group.isEmpty() ? "" : qPrintable(QStringLiteral(" in \"") + group + "\""));
    } else {
        QStringList found;
        for (const QWidget *widget : matches)
            found.append(describe(widget));
        qWarning("%lld controls named \"%s\": %s", static_cast<long long>(matches.size()),
                 qPrintable(name), qPrintable(found.join(QStringLiteral(", "))));
    }
    return nullptr;
}

// Exactly one action must carry the name, compared without its mnemonic. None or several give null
// and a warning with the number found. A disabled action is still returned.
QAction *findAction(QWidget *root, const QString &name)
{
    QList<QAction *> matches;
    for (QAction *action : actionsUnder(root)) {
        if (!action->isSeparator() && withoutMnemonic(action->text()) == name)
            matches.append(action);
    }
    if (matches.size() != 1) {
        qWarning("%lld actions named \"%s\"", static_cast<long long>(matches.size()),
                 qPrintable(name));
        return nullptr;
    }
    return matches.first();
}

// Clicks a button with the mouse, or triggers an action when no group is given and no widget has
// the name. True means that the click or the trigger was sent, not that it had an effect.
bool press(QWidget *root, const QString &name, const QString &group)
{
    QWidget *control = nullptr;
    if (group.isEmpty()) {
        // An action is pressed when no widget carries the name (a tool bar shows its action as a
        // button that does).
        QList<QWidget *> named;
        for (QWidget *widget : root->findChildren<QWidget *>()) {
            if (accessibleNameOf(widget) == name)
                named.append(widget);
        }
        if (named.isEmpty()) {
            QAction *action = findAction(root, name);
            if (!action)
                return false;
            // Checked here so that a disabled action fails with a message instead of trigger()
            // passing without effect.
            if (!action->isEnabled()) {
                qWarning("The action \"%s\" is disabled", qPrintable(name));
                return false;
            }
            action->trigger();
            return true;
        }
    }
    // Reached with a group, or when at least one widget has the name; findControl() then settles
    // which of them is meant.
    control = findControl(root, name, group);
    if (!control)
        return false;
    auto *button = qobject_cast<QAbstractButton *>(control);
    if (!button) {
        qWarning("\"%s\" is a %s, not a button", qPrintable(name),
                 control->metaObject()->className());
        return false;
    }
    if (!button->isVisible() || !button->isEnabled()) {
        qWarning("\"%s\" is %s", qPrintable(name), button->isVisible() ? "disabled" : "hidden");
        return false;
    }
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    return true;
}

namespace {

// Runs an accessible action as AT-SPI does: through the control's accessibility interface.
bool doAccessibleAction(QAccessibleInterface *target, const QString &action, const QString &what)
{
    // A null target is allowed and is reported like a control that offers no actions, so callers
    // can pass on a failed lookup.
    QAccessibleActionInterface *actions = target ? target->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(action)) {
        qWarning("%s offers no accessible action \"%s\" (it offers: %s)", qPrintable(what),
                 qPrintable(action),
                 actions ? qPrintable(actions->actionNames().join(QStringLiteral(", "))) : "none");
        return false;
    }
    actions->doAction(action);
    return true;
}

} // namespace

// Operates the button by one of three routes. Mouse and keyboard return once the events are sent;
// the screen reader route also waits for the button to come up again.
bool operate(QAbstractButton *button, Input input)
{
    if (!button)
        return false;
    const QString what = QStringLiteral("\"") + accessibleNameOf(button) + QLatin1Char('"');
    if (!button->isVisible() || !button->isEnabled()) {
        qWarning("%s is %s", qPrintable(what), button->isVisible() ? "disabled" : "hidden");
        return false;
    }
    switch (input) {
    case Input::Mouse:
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        return true;
    case Input::Keyboard:
        QTest::keyClick(button, Qt::Key_Space);
        return true;
    case Input::ScreenReader:
        break;
    }
    // A checkable button is asked for the toggle action, another one for the press action;
    // doAccessibleAction() fails if the control doesn't offer it.
    const QString action = button->isCheckable() ? QAccessibleActionInterface::toggleAction()
                                                 : QAccessibleActionInterface::pressAction();
    if (!doAccessibleAction(QAccessible::queryAccessibleInterface(button), action, what))
        return false;
    // A pressed button clicks a moment later, as if held down (QAbstractButton::animateClick).
    // The click may close the sheet the button is on, and the sheet be deleted while waiting.
    const QPointer<QAbstractButton> pressed(button);
    // A deleted button counts as released. One that is still down after 1000 ms makes the call
    // fail.
    return QTest::qWaitFor([pressed] { return !pressed || !pressed->isDown(); }, 1000);
}

bool operate(QWidget *root, const QString &name, Input input, const QString &group)
{
    auto *button = qobject_cast<QAbstractButton *>(findControl(root, name, group));
    if (!button)
        qWarning("No button named \"%s\"", qPrintable(name));
    // A null button is passed on as it is; the other overload returns false for it.
    return operate(button, input);
}

// Operates a row through its cell in column 0, below the view's current root index. A row outside
// the model or a hidden view gives false and a warning.
bool operateRow(QAbstractItemView *view, int row, Input input)
{
    const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
    if (!index.isValid() || !view->isVisible()) {
        qWarning("No row %d to operate in %s", row, qPrintable(describe(view)));
        return false;
    }
    switch (input) {
    case Input::Mouse:
        // The row must be scrolled into view first, or the centre of its rectangle could lie
        // outside the viewport and the click would miss it.
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->visualRect(index).center());
        return true;
    case Input::Keyboard:
        // Moved onto the row as the arrow keys do, without selecting it.
        view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        // The key goes to the view, not to a row, and acts on the current index; that is why the
        // row was made current just before.
        QTest::keyClick(view, Qt::Key_Space);
        return true;
    case Input::ScreenReader:
        break;
    }
    // Each step may yield null, for instance when the view has no table interface. The null cell
    // then ends in the warning of doAccessibleAction().
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view);
    QAccessibleTableInterface *table = list ? list->tableInterface() : nullptr;
    QAccessibleInterface *cell = table ? table->cellAt(row, 0) : nullptr;
    return doAccessibleAction(cell, QAccessibleActionInterface::toggleAction(),
                              QStringLiteral("Row %1 of %2").arg(row).arg(describe(view)));
}

// Lists the names of the objects that the accessibility interface reports as labels of this
// control, without mnemonics. It is empty when there is no interface or no label.
QStringList accessibleLabels(const QWidget *control)
{
    QStringList labels;
    QAccessibleInterface *self
        = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(control));
    if (!self)
        return labels;
    const auto relations = self->relations(QAccessible::Label);
    for (const auto &[label, relation] : relations) {
        if (label)
            labels.append(withoutMnemonic(label->text(QAccessible::Name)));
    }
    return labels;
}

// Returns a description of everything under root, root included, that a screen reader could not
// name: controls, item view cells and menu entries. An empty list means that nothing was found.
QStringList unnamedControls(QWidget *root)
{
    QStringList unnamed;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (const QWidget *widget : std::as_const(widgets)) {
        if (!isInteractive(widget) || isPartOfAnotherControl(widget))
            continue;
        // A combo box has to pass two checks: with an accessible name but no label related to it,
        // it is still listed.
        if (accessibleNameOf(widget).isEmpty())
            unnamed.append(describe(widget));
        else if (qobject_cast<const QComboBox *>(widget) && accessibleLabels(widget).isEmpty())
            unnamed.append(describe(widget) + QStringLiteral(" (a combo box needs a label)"));
        // The cells are checked whether or not the view itself has a name.
        if (const auto *view = qobject_cast<const QAbstractItemView *>(widget))
            unnamed.append(unnamedCells(view));
    }
    for (const QAction *action : menuActionsUnder(root)) {
        if (!action->isSeparator() && withoutMnemonic(action->text()).isEmpty())
            unnamed.append(describe(action));
    }
    return unnamed;
}

// Brings the running animations below root to their end without waiting and returns how many there
// were. Stopped and paused ones are left alone and not counted.
int finishAnimations(QObject *root)
{
    int finished = 0;
    for (QVariantAnimation *animation : root->findChildren<QVariantAnimation *>()) {
        if (animation->state() != QAbstractAnimation::Running)
            continue;
        animation->setCurrentTime(animation->totalDuration());
        ++finished;
    }
    return finished;
}

// Counts the pixels that change when the window's keyboard focus attribute is switched on and off
// around two grabs of the control. Without focus there is nothing to compare and the result is 0.
int focusIndicatorPixels(QWidget *control)
{
    if (!control || !control->hasFocus())
        return 0;
    QWidget *window = control->window();
    // The attribute belongs to the whole window, so its value is kept and put back after both
    // grabs; otherwise the measurement would change how later focus is drawn.
    const bool shown = window->testAttribute(Qt::WA_KeyboardFocusChange);
    window->setAttribute(Qt::WA_KeyboardFocusChange, true);
    const QImage focused = control->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    window->setAttribute(Qt::WA_KeyboardFocusChange, false);
    const QImage plain = control->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    window->setAttribute(Qt::WA_KeyboardFocusChange, shown);
    control->update();
    int changed = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            const QRgb a = focused.pixel(x, y);
            const QRgb b = plain.pixel(x, y);
            // The largest change in any one colour channel counts, not the sum: from black, (64,
            // 64, 64) gives 64 and is ignored, while (65, 0, 0) gives 65 and is counted.
            const int difference
                = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                            std::abs(qBlue(a) - qBlue(b))});
            changed += difference > 64;
        }
    }
    return changed;
}

// The window must be showing keyboard focus at this moment, not just be able to. The limit of 100
// pixels equals a one-pixel frame around 30 by 22 pixels: 2 * (30 + 22) - 4.
bool drawsItsFocus(QWidget *control)
{
    return control && control->hasFocus()
        && control->window()->testAttribute(Qt::WA_KeyboardFocusChange)
        && focusIndicatorPixels(control) >= 100;
}

// Sends the key to the focused widget if it is in this window, otherwise to the window itself, so
// that focus in another window doesn't draw the key away. Pending events are then processed before
// the caller looks at the result.
void typeKey(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == window ? focus : window, key, modifiers);
    QCoreApplication::processEvents();
}

// Gives the part of the widget that its ancestors leave uncovered by clipping, in window
// coordinates; it is empty when the widget is scrolled or placed wholly outside one of them.
QRect shownRect(QWidget *widget, QWidget *window)
{
    QRect shown = widget->rect();
    // Each turn moves the rectangle into the parent's coordinates and cuts it to the parent's
    // area. A widget 100 wide at x = 80 in a parent 120 wide keeps x = 80 to 119, which is 40
    // pixels.
    for (QWidget *at = widget; at && at != window; at = at->parentWidget()) {
        shown.translate(at->pos());
        if (at->parentWidget())
            shown &= at->parentWidget()->rect();
    }
    return shown;
}

// Presses Tab, or Shift+Tab when backward, and records where the focus lands each time. Starting
// on A in a ring of A, B and C gives B, C, A: the starting widget closes the list.
QList<QWidget *> tabStops(QWidget *window, int limit, bool backward)
{
    QList<QWidget *> stops;
    QWidget *start = QApplication::focusWidget();
    for (int step = 0; step < limit; ++step) {
        typeKey(window, backward ? Qt::Key_Backtab : Qt::Key_Tab,
                backward ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget *focus = QApplication::focusWidget();
        stops.append(focus);
        // The lost focus or the return to the start is already in the list when the loop ends, so
        // the last entry can be null. A ring that never returns to the start ends at the limit.
        if (!focus || focus == start)
            break;
    }
    return stops;
}

// An unset or empty environment variable falls back to the folder built into the test. Each test
// program gets a subfolder by its application name, created on demand.
QString artifactDirectory()
{
    QString base = qEnvironmentVariable("VELMORA_TEST_ARTIFACTS");
    if (base.isEmpty())
        base = QStringLiteral(VELMORA_TEST_ARTIFACTS_DIR);
    const QString folder = base + QLatin1Char('/') + QCoreApplication::applicationName();
    QDir().mkpath(folder);
    return folder;
}

// Returns the full path of the written file, or an empty string after a warning when the image is
// null or can't be saved. "shot" becomes "shot.png", while "shot.PNG" keeps its name.
QString saveArtifact(const QImage &image, const QString &name)
{
    QString fileName = name;
    if (!fileName.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        fileName += QLatin1String(".png");
    const QString path = artifactDirectory() + QLatin1Char('/') + fileName;
    if (image.isNull() || !image.save(path, "PNG")) {
        qWarning("Could not write the artifact %s", qPrintable(path));
        return {};
    }
    return path;
}

// Runs the application's event loop and returns its exit code: the one the code under test quits
// with, or 1 if it has not quit within 30 seconds.
int runUntilTheEnd(const std::function<void()> &inTheLoop)
{
    // Queued with a zero timer so that it runs once exec() has started; a quit requested before
    // the loop runs would have no effect.
    QTimer::singleShot(0, inTheLoop);
    // Only a failing test waits for it: long enough for a loaded machine and the sanitizers.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(30000);
    return QApplication::exec();
}

} // namespace velmora::test
