#include "app/KeyboardShortcutsView.h"

#include "app/CardFrame.h"
#include "app/GlobalShortcutManager.h"
#include "app/KeyCap.h"
#include "app/SectionHeader.h"
#include "panel/FocusRing.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr int viewWidth = 460;
constexpr int viewHeight = 640;
constexpr int rowHeight = 34;
constexpr int rowInset = 12;

QString label(int virtualKeyCode, const char *usLetter)
{
    return keyDisplayCharacter(virtualKeyCode, QString::fromLatin1(usLetter));
}

// The cap of the Shift key: an arrow on screen, a word for a voice.
QString shiftCap()
{
    return QStringLiteral("⇧");
}

// A row as a screen reader says it: what the keys do, then the keys in words ("Ctrl+Shift+M"),
// the Shift key named as Qt names it in key sequences, from Qt's own catalogue.
QString spokenRow(const KeyboardShortcutsView::Shortcut &shortcut)
{
    QStringList keys;
    for (const QString &key : shortcut.keys) {
        keys.append(key == shiftCap()
                        ? QKeySequence(Qt::Key_Shift).toString(QKeySequence::NativeText)
                        : key);
    }
    return shortcut.action + QStringLiteral(": ") + keys.join(QLatin1Char('+'));
}

QWidget *makeRow(const KeyboardShortcutsView::Shortcut &shortcut, QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("shortcutRow"));
    // A wordy translation wraps onto a second line, and the row grows if two lines need more.
    row->setMinimumHeight(rowHeight);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(rowInset, 0, rowInset, 0);
    layout->setSpacing(3);
    auto *action = new QLabel(shortcut.action, row);
    QFont actionFont = action->font();
    actionFont.setPixelSize(13);
    action->setFont(actionFont);
    action->setWordWrap(true);
    // The text takes the room the keys leave: a wrapping label would otherwise settle for the
    // narrow shape Qt prefers for it and break lines that fit.
    layout->addWidget(action, 1);
    for (const QString &key : shortcut.keys)
        layout->addWidget(new KeyCap(key, row), 0, Qt::AlignVCenter);
    return row;
}

// The list's focus ring, over the visible part of the list whatever scrolls under it; blind to
// the mouse.
class ListRing final : public QWidget
{
public:
    explicit ListRing(QWidget *list)
        : QWidget(list)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        paintFocusRingIfShown(painter, parentWidget(), QRectF(rect()).adjusted(3, 3, -3, -3), 8);
    }
};

// Builds a group's title and card of rows, and lists them in `read` in reading order.
QWidget *makeGroup(const KeyboardShortcutsView::ShortcutGroup &group, QWidget *parent,
                   QList<KeyboardShortcutsView::ReadItem> &read)
{
    auto *section = new QWidget(parent);
    section->setObjectName(QStringLiteral("shortcutGroup"));
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    auto *header = new SectionHeader(group.title, section);
    header->setObjectName(QStringLiteral("groupHeader"));
    // The view is no wider than the window, under its scroll bar: a long title takes two lines.
    header->setWordWrap(true);
    layout->addWidget(header);
    read.append({header, group.title, true});

    auto *box = new CardFrame(section);
    box->setObjectName(QStringLiteral("groupBox"));
    for (const KeyboardShortcutsView::Shortcut &shortcut : group.shortcuts) {
        QWidget *row = makeRow(shortcut, box);
        box->addRow(row);
        read.append({row, spokenRow(shortcut), false});
    }
    layout->addWidget(box);
    return section;
}

// One item of the list for a screen reader: a group's title or a row, read from the view as it
// is now (a change of language rebuilds the rows; the item follows).
class AccessibleShortcutItem final : public QAccessibleInterface
{
public:
    AccessibleShortcutItem(KeyboardShortcutsView *view, int index)
        : m_view(view)
        , m_index(index)
    { }

    KeyboardShortcutsView *view() const { return m_view; }
    int index() const { return m_index; }

    const KeyboardShortcutsView::ReadItem *item() const
    {
        if (!m_view || m_index >= m_view->readItems().size())
            return nullptr;
        const KeyboardShortcutsView::ReadItem &read = m_view->readItems().at(m_index);
        return read.widget ? &read : nullptr;
    }

    bool isValid() const override { return item() != nullptr; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }

    QAccessibleInterface *parent() const override
    {
        return m_view ? QAccessible::queryAccessibleInterface(m_view.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        const KeyboardShortcutsView::ReadItem *read = item();
        return read && t == QAccessible::Name ? read->name : QString();
    }
    void setText(QAccessible::Text, const QString &) override { }

    QRect rect() const override
    {
        const KeyboardShortcutsView::ReadItem *read = item();
        if (!read)
            return {};
        return {read->widget->mapToGlobal(QPoint(0, 0)), read->widget->size()};
    }

    QAccessible::Role role() const override
    {
        const KeyboardShortcutsView::ReadItem *read = item();
        return read && read->heading ? QAccessible::Heading : QAccessible::ListItem;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        const KeyboardShortcutsView::ReadItem *read = item();
        if (!read || !read->widget->isVisible()) {
            state.invisible = true;
            return state;
        }
        // Scrolled out of the list's visible part.
        QWidget *viewport = m_view->viewport();
        const QRect shown(read->widget->mapTo(viewport, QPoint(0, 0)), read->widget->size());
        state.offscreen = !viewport->rect().intersects(shown);
        return state;
    }

private:
    QPointer<KeyboardShortcutsView> m_view;
    int m_index;
};

// The view as a screen reader meets it: a list (not the scroll area it is built on), named as
// the window, whose items are the groups' titles and the rows, in reading order.
class AccessibleShortcutsList final : public QAccessibleWidget
{
public:
    explicit AccessibleShortcutsList(KeyboardShortcutsView *view)
        : QAccessibleWidget(view, QAccessible::List)
    { }

    ~AccessibleShortcutsList() override
    {
        for (QAccessible::Id id : std::as_const(m_itemIds))
            QAccessible::deleteAccessibleInterface(id);
    }

    KeyboardShortcutsView *view() const { return static_cast<KeyboardShortcutsView *>(widget()); }

    int childCount() const override { return int(view()->readItems().size()); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (QAccessible::Id id = m_itemIds.value(index))
            return QAccessible::accessibleInterface(id);
        auto *item = new AccessibleShortcutItem(view(), index);
        m_itemIds.insert(index, QAccessible::registerAccessibleInterface(item));
        return item;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto *item = dynamic_cast<const AccessibleShortcutItem *>(child);
        return item && item->view() == view() ? item->index() : -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface *item = child(i);
            if (item && !item->state().offscreen && item->rect().contains(x, y))
                return item;
        }
        return nullptr;
    }

private:
    mutable QHash<int, QAccessible::Id> m_itemIds;
};

QAccessibleInterface *shortcutsListFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(KeyboardShortcutsView::staticMetaObject.className())
        && object->isWidgetType())
        return new AccessibleShortcutsList(static_cast<KeyboardShortcutsView *>(object));
    return nullptr;
}

} // namespace

KeyboardShortcutsView::KeyboardShortcutsView(QWidget *parent)
    : QScrollArea(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(&shortcutsListFactory);
        return true;
    }();
    Q_UNUSED(installed)
    setFixedSize(viewWidth, viewHeight);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(true);
    setBackgroundRole(QPalette::Window);
    // The list holds the keyboard as the window opens, and shows it: the keys that scroll it (the
    // arrows, Page Up and Down, Home, End) and Esc go there, and a screen reader starts on it.
    setFocusPolicy(Qt::StrongFocus);
    setFocus(Qt::OtherFocusReason);
    showFocusRingsFromTheStart(this);
    m_ring = new ListRing(this);
    m_ring->setGeometry(rect());
    rebuild();
}

QList<KeyboardShortcutsView::ShortcutGroup> KeyboardShortcutsView::shortcutGroups()
{
    const QString ctrl = tr("Ctrl");
    const QString shift = shiftCap();
    return {
        {tr("Marcador · funcionan aunque la app esté detrás"),
         {
             {{label(12, "Q")}, tr("Punto para la izquierda")},
             {{label(13, "W")}, tr("Quitar punto a la izquierda")},
             {{label(0, "A")}, tr("Punto para la derecha")},
             {{label(1, "S")}, tr("Quitar punto a la derecha")},
             {{label(14, "E")}, tr("Partido ganado izquierda")},
             {{label(15, "R")}, tr("Quitar partido izquierda")},
             {{label(2, "D")}, tr("Partido ganado derecha")},
             {{label(3, "F")}, tr("Quitar partido derecha")},
             {{label(6, "Z")}, tr("Cambiar saque")},
             {{label(7, "X")}, tr("Intercambiar lados")},
             {{label(17, "T")}, tr("Tiempo muerto izquierda")},
             {{label(5, "G")}, tr("Tiempo muerto derecha")},
         }},
        {tr("Pantallas"),
         {
             {{ctrl, shift, QStringLiteral("M")}, tr("Marcador en el proyector o la tele")},
             {{ctrl, shift, QStringLiteral("O")}, tr("Activar o desactivar la salida OBS")},
             {{ctrl, shift, QStringLiteral("S")}, tr("Tanteos de los sets")},
             {{ctrl, shift, QStringLiteral("I")}, tr("Pantalla de partido en OBS")},
         }},
        {tr("Ventanas"),
         {
             {{ctrl, QStringLiteral("[")}, tr("Volver al inicio")},
             {{ctrl, QStringLiteral("J")}, tr("Base de datos de jugadores")},
             {{ctrl, QStringLiteral("P")}, tr("Acta del encuentro")},
             {{ctrl, QStringLiteral("K")}, tr("Conexiones y OBS")},
             {{ctrl, QStringLiteral(",")}, tr("Ajustes")},
             {{ctrl, QStringLiteral("/")}, tr("Esta ventana")},
         }},
    };
}

void KeyboardShortcutsView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        rebuild();
    QScrollArea::changeEvent(event);
}

void KeyboardShortcutsView::focusInEvent(QFocusEvent *event)
{
    QScrollArea::focusInEvent(event);
    m_ring->update();
}

void KeyboardShortcutsView::focusOutEvent(QFocusEvent *event)
{
    QScrollArea::focusOutEvent(event);
    m_ring->update();
}

void KeyboardShortcutsView::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    m_ring->setGeometry(rect());
}

void KeyboardShortcutsView::keyPressEvent(QKeyEvent *event)
{
    const QKeyCombination keys = event->keyCombination();
    if (keys == QKeyCombination(Qt::Key_Escape) || keys == QKeyCombination(Qt::CTRL, Qt::Key_W)
        || event->matches(QKeySequence::Close)) {
        close();
        return;
    }
    // A scroll area leaves Home and End to its widget; here they go to the ends of the list.
    if (keys == QKeyCombination(Qt::Key_Home) || keys == QKeyCombination(Qt::Key_End)) {
        QScrollBar *bar = verticalScrollBar();
        bar->setValue(keys.key() == Qt::Key_Home ? bar->minimum() : bar->maximum());
        return;
    }
    QScrollArea::keyPressEvent(event);
}

void KeyboardShortcutsView::rebuild()
{
    setWindowTitle(tr("Atajos de teclado"));
    setAccessibleName(windowTitle());
    auto *content = new QWidget;
    content->setBackgroundRole(QPalette::Window);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(22);
    m_readItems.clear();
    for (const ShortcutGroup &group : shortcutGroups())
        layout->addWidget(makeGroup(group, content, m_readItems));
    layout->addStretch(1);
    delete takeWidget();
    setWidget(content);
    m_ring->raise();
}
