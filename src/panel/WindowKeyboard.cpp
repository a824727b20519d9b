#include "panel/WindowKeyboard.h"

#include "panel/FocusRing.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QList>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QShortcut>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <memory>

namespace {

const char *const exclusiveChoiceProperty = "velmoraExclusiveChoice";

// Whether the X server gives its keyboard to `window` now, whatever Qt has made of the focus
// events so far. False where there is no X server to ask.
bool serverKeyboardIsOn(const QWidget *window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    QWindow *handle = window->windowHandle();
    if (!x11 || !x11->connection() || !handle)
        return false;
    xcb_connection_t *connection = x11->connection();
    const std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> reply {
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr),
        &std::free};
    return reply && reply->focus == xcb_window_t(handle->winId());
}

// Qt counts no visible window of the program as focused: the keyboard is nowhere it knows of.
bool noFocusWindowInSight()
{
    QWindow *focus = QGuiApplication::focusWindow();
    return !focus || !focus->isVisible();
}

// The ring over the focused control of a window, for controls that do not paint it themselves: a
// child of that control covering it, painted last and blind to the mouse.
class RingOverlay final : public QWidget
{
public:
    explicit RingOverlay(QWidget *parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QWidget *control = parentWidget();
        if (!control || !showsFocusRing(control))
            return;
        QPainter painter(this);
        paintFocusRing(painter, control, frame(control), focusRingRadius(control));
    }

private:
    // A list or a table rings the row the arrows are on, while it shows; another control its
    // whole outline.
    static QRectF frame(QWidget *control)
    {
        const QRectF whole(control->rect());
        const auto *view = qobject_cast<QAbstractItemView *>(control);
        if (!view || !view->currentIndex().isValid())
            return whole;
        QRect row = view->visualRect(view->currentIndex());
        if (view->selectionBehavior() == QAbstractItemView::SelectRows) {
            row.setLeft(0);
            row.setRight(view->viewport()->width() - 1);
        }
        const QRect viewport = view->viewport()->geometry();
        row.translate(viewport.topLeft());
        if (!viewport.intersects(row))
            return whole;
        return QRectF(row.intersected(viewport));
    }
};

// A chosen row of a sidebar or option of a group: pressing it would change nothing, so Return
// goes on to the window's default, as from a list.
bool isChosenOption(const QAbstractButton *button)
{
    if (!button->isCheckable() || !button->isChecked())
        return false;
    return button->autoExclusive() || (button->group() && button->group()->exclusive())
        || button->property(exclusiveChoiceProperty).toBool();
}

// Return or Enter on a focused button: pressed, unless it is the chosen option of a choice.
bool returnPresses(QAbstractButton *button, QKeyEvent *event)
{
    return !isChosenOption(button) && clickOnReturn(button, event);
}

// Return and Enter press the focused button of a window that is no dialog (the main window),
// whatever its kind: a plain push button there takes the space bar alone, as it has no dialog's
// default to give the key to.
class ReturnPressesButtons final : public QObject
{
public:
    explicit ReturnPressesButtons(QWidget *root)
        : QObject(root)
        , m_root(root)
    {
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget *, QWidget *now) { follow(now); });
        follow(QApplication::focusWidget());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && watched == m_button) {
            auto *button = qobject_cast<QAbstractButton *>(m_button);
            if (button && returnPresses(button, static_cast<QKeyEvent *>(event)))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void follow(QWidget *now)
    {
        if (m_button)
            m_button->removeEventFilter(this);
        m_button = nullptr;
        auto *button = qobject_cast<QAbstractButton *>(now);
        // The root's own controls only: a window opened over it keeps its own habits.
        if (!button || !m_root->isAncestorOf(button) || button->window() != m_root->window())
            return;
        m_button = button;
        button->installEventFilter(this);
    }

    QWidget *m_root;
    // Held as a widget: a button being destroyed hands its focus on from QWidget's destructor,
    // when it is no button any more to be read as one.
    QPointer<QWidget> m_button;
};

// Follows the keyboard focus in one window: rings the focused control and lets Return press the
// focused button; Ctrl+W closes the window.
class KeyboardFollower final : public QObject
{
public:
    explicit KeyboardFollower(QDialog *window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget *, QWidget *now) { follow(now); });
        QList<QKeySequence> closeKeys {QKeySequence(Qt::CTRL | Qt::Key_W)};
        for (const QKeySequence &keys : QKeySequence::keyBindings(QKeySequence::Close)) {
            if (!closeKeys.contains(keys))
                closeKeys.append(keys);
        }
        for (const QKeySequence &keys : std::as_const(closeKeys)) {
            auto *shortcut = new QShortcut(keys, window);
            shortcut->setContext(Qt::WindowShortcut);
            connect(shortcut, &QShortcut::activated, window, &QWidget::close);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Show && !m_shown) {
            m_shown = true;
            WindowKeyboard::followReadingOrder(m_window);
            if (!m_window->focusWidget())
                focusFirst();
        } else if (watched == m_control && event->type() == QEvent::Resize && m_ring) {
            m_ring->setGeometry(m_control->rect());
        } else if (watched == m_control && event->type() == QEvent::KeyPress) {
            // Return on the focused button presses it, before the window gives the key to its
            // default button.
            auto *button = qobject_cast<QAbstractButton *>(m_control);
            if (button && returnPresses(button, static_cast<QKeyEvent *>(event)))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void follow(QWidget *now)
    {
        if (m_control) {
            m_control->removeEventFilter(this);
            for (const QMetaObject::Connection &connection : std::as_const(m_connections))
                disconnect(connection);
            m_connections.clear();
        }
        m_control = nullptr;
        if (m_ring)
            m_ring->hide();
        if (!now || now->window() != m_window || now->isWindow())
            return;
        m_control = now;
        now->installEventFilter(this);
        // A control reached from outside its scroll area (Tab from the sidebar, Shift+Tab from
        // "Listo") comes into sight as one reached from inside it does.
        for (QWidget *up = now->parentWidget(); up && up != m_window; up = up->parentWidget()) {
            if (auto *area = qobject_cast<QScrollArea *>(up))
                area->ensureWidgetVisible(now);
        }
        if (paintsOwnFocusRingMark(now))
            return;
        if (!m_ring)
            m_ring = new RingOverlay(now);
        else
            m_ring->setParent(now);
        m_ring->setGeometry(now->rect());
        m_ring->show();
        m_ring->raise();
        if (auto *view = qobject_cast<QAbstractItemView *>(now)) {
            const auto repaint = [this] {
                if (m_ring) {
                    m_ring->raise();
                    m_ring->update();
                }
            };
            if (view->selectionModel())
                m_connections.append(connect(view->selectionModel(),
                                             &QItemSelectionModel::currentChanged, this, repaint));
            for (QScrollBar *bar : {view->verticalScrollBar(), view->horizontalScrollBar()})
                m_connections.append(connect(bar, &QScrollBar::valueChanged, this, repaint));
        }
    }

    void focusFirst()
    {
        for (QWidget *control : std::as_const(m_order)) {
            if (control && control->isVisibleTo(m_window) && control->isEnabled()) {
                control->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
    }

public:
    // The window's controls in reading order, as followReadingOrder found them last.
    void setOrder(const QList<QWidget *> &controls)
    {
        m_order.clear();
        for (QWidget *control : controls)
            m_order.append(control);
    }

private:
    QDialog *m_window;
    QList<QPointer<QWidget>> m_order;
    QPointer<QWidget> m_control;
    QPointer<RingOverlay> m_ring;
    QList<QMetaObject::Connection> m_connections;
    bool m_shown = false;
};

// The controls of `widget` in reading order, as its layouts place them.
class ReadingOrder
{
public:
    QList<QWidget *> of(QWidget *window)
    {
        m_found.clear();
        m_seen.clear();
        m_seen.insert(window);
        visitInside(window);
        return m_found;
    }

private:
    void visit(QWidget *widget)
    {
        if (!widget || widget->isWindow() || m_seen.contains(widget))
            return;
        m_seen.insert(widget);
        // A control is one stop: whatever it is made of is its own business.
        if (widget->focusPolicy() & Qt::TabFocus) {
            m_found.append(widget);
            return;
        }
        visitInside(widget);
    }

    void visitInside(QWidget *widget)
    {
        if (QLayout *layout = widget->layout())
            visitLayout(layout);
        // Children no layout places (a scroll area's content), in the order they were made.
        for (QObject *child : widget->children()) {
            if (child->isWidgetType())
                visit(static_cast<QWidget *>(child));
        }
    }

    void visitLayout(QLayout *layout)
    {
        QList<QLayoutItem *> items;
        if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
            struct Cell
            {
                int row;
                int column;
                QLayoutItem *item;
            };
            QList<Cell> cells;
            for (int i = 0; i < grid->count(); ++i) {
                int row = 0;
                int column = 0;
                int rowSpan = 0;
                int columnSpan = 0;
                grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
                cells.append({row, column, grid->itemAt(i)});
            }
            std::stable_sort(cells.begin(), cells.end(), [](const Cell &a, const Cell &b) {
                return a.row != b.row ? a.row < b.row : a.column < b.column;
            });
            for (const Cell &cell : std::as_const(cells))
                items.append(cell.item);
        } else if (auto *form = qobject_cast<QFormLayout *>(layout)) {
            for (int row = 0; row < form->rowCount(); ++row) {
                for (const QFormLayout::ItemRole role :
                     {QFormLayout::LabelRole, QFormLayout::FieldRole, QFormLayout::SpanningRole}) {
                    if (QLayoutItem *item = form->itemAt(row, role))
                        items.append(item);
                }
            }
        } else {
            for (int i = 0; i < layout->count(); ++i)
                items.append(layout->itemAt(i));
        }
        for (QLayoutItem *item : std::as_const(items)) {
            if (QWidget *widget = item->widget())
                visit(widget);
            else if (QLayout *inner = item->layout())
                visitLayout(inner);
        }
    }

    QList<QWidget *> m_found;
    QSet<QWidget *> m_seen;
};

// Gives the keyboard back to the window under a sheet once the sheet has closed.
class FocusReturn final : public QObject
{
public:
    FocusReturn(QDialog *sheet, QWidget *window)
        : QObject(sheet)
        , m_sheet(sheet)
        , m_window(window)
        , m_opener(window->focusWidget())
    {
        sheet->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_sheet)
            return QObject::eventFilter(watched, event);
        switch (event->type()) {
        case QEvent::WindowActivate:
            m_hasKeyboard = true;
            break;
        case QEvent::WindowDeactivate:
            // Losing the keyboard because it is closing does not count: it had it.
            if (!m_sheet->testAttribute(Qt::WA_WState_Hidden))
                m_hasKeyboard = false;
            break;
        case QEvent::Hide:
            if (m_hasKeyboard) {
                m_hasKeyboard = false;
                QTimer::singleShot(0, m_window, [window = m_window, opener = m_opener] {
                    giveBack(window, opener);
                });
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void giveBack(QPointer<QWidget> window, QPointer<QWidget> opener)
    {
        if (!window || !window->isVisible())
            return;
        // Another sheet took the front meanwhile: it keeps the keyboard. (The sheet that closed
        // may still count as the active window until the desktop says otherwise.)
        QWidget *modal = QApplication::activeModalWidget();
        QWidget *active = QApplication::activeWindow();
        if ((modal && modal != window) || (active && active != window && active->isVisible()))
            return;
        window->activateWindow();
        WindowKeyboard::becomeActiveWhenFocused(window);
        if (opener && opener->window() == window && opener->isVisible() && opener->isEnabled()
            && opener->focusPolicy() != Qt::NoFocus)
            opener->setFocus(Qt::OtherFocusReason);
    }

    QDialog *m_sheet;
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_opener;
    bool m_hasKeyboard = false;
};

} // namespace

namespace WindowKeyboard {

void install(QDialog *window)
{
    // Once per window: a sheet that installs it itself is installed again by the host that
    // shows it.
    for (QObject *child : window->children()) {
        if (dynamic_cast<KeyboardFollower *>(child))
            return;
    }
    new KeyboardFollower(window);
    followReadingOrder(window);
}

void pressFocusedButtonsOnReturn(QWidget *root)
{
    for (QObject *child : root->children()) {
        if (dynamic_cast<ReturnPressesButtons *>(child))
            return;
    }
    new ReturnPressesButtons(root);
}

void followReadingOrder(QWidget *window)
{
    const QList<QWidget *> controls = ReadingOrder().of(window);
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls.at(i - 1), controls.at(i));
    for (QObject *child : window->children()) {
        if (auto *follower = dynamic_cast<KeyboardFollower *>(child))
            follower->setOrder(controls);
    }
}

void becomeActiveWhenFocused(QWidget *window)
{
    auto *watch = new QTimer(window);
    watch->setInterval(20);
    QObject::connect(watch, &QTimer::timeout, window, [window, watch, tries = 0]() mutable {
        QWindow *handle = window->windowHandle();
        // A focus change the window system reported for a sheet that closed meanwhile can come
        // after the one for the window: the server has given the window the keyboard, and no
        // word of it comes again, while Qt still counts the gone sheet (or nothing) as focused.
        const bool focused = handle
            && (QGuiApplication::focusWindow() == handle
                || (window->isVisible() && noFocusWindowInSight() && serverKeyboardIsOn(window)));
        if (focused && window->isVisible() && QApplication::activeWindow() != window)
            QApplication::setActiveWindow(window);
        if (focused || ++tries >= 100)
            watch->deleteLater();
    });
    watch->start();
}

void becomeActiveIfItHasTheKeyboard(QWidget *window)
{
    if (window->isVisible() && noFocusWindowInSight() && QApplication::activeWindow() != window
        && serverKeyboardIsOn(window))
        QApplication::setActiveWindow(window);
}

void markExclusiveChoice(QAbstractButton *button)
{
    button->setProperty(exclusiveChoiceProperty, true);
}

void returnFocusWhenClosed(QDialog *sheet)
{
    QWidget *under = sheet->parentWidget() ? sheet->parentWidget()->window() : nullptr;
    if (under)
        new FocusReturn(sheet, under);
}

} // namespace WindowKeyboard
