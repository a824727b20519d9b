#include "app/KeyboardShortcutsView.h"

#include "app/CardFrame.h"
#include "app/GlobalShortcutManager.h"
#include "app/KeyCap.h"
#include "app/SectionHeader.h"
#include "panel/FocusRing.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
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

QWidget *makeRow(const KeyboardShortcutsView::Shortcut &shortcut, QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("shortcutRow"));
    row->setFixedHeight(rowHeight);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(rowInset, 0, rowInset, 0);
    layout->setSpacing(3);
    auto *action = new QLabel(shortcut.action, row);
    QFont actionFont = action->font();
    actionFont.setPixelSize(13);
    action->setFont(actionFont);
    layout->addWidget(action);
    layout->addStretch(1);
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

QWidget *makeGroup(const KeyboardShortcutsView::ShortcutGroup &group, QWidget *parent)
{
    auto *section = new QWidget(parent);
    section->setObjectName(QStringLiteral("shortcutGroup"));
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    auto *header = new SectionHeader(group.title, section);
    header->setObjectName(QStringLiteral("groupHeader"));
    layout->addWidget(header);

    auto *box = new CardFrame(section);
    box->setObjectName(QStringLiteral("groupBox"));
    for (const KeyboardShortcutsView::Shortcut &shortcut : group.shortcuts)
        box->addRow(makeRow(shortcut, box));
    layout->addWidget(box);
    return section;
}

} // namespace

KeyboardShortcutsView::KeyboardShortcutsView(QWidget *parent)
    : QScrollArea(parent)
{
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
    const QString shift = QStringLiteral("⇧");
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
    for (const ShortcutGroup &group : shortcutGroups())
        layout->addWidget(makeGroup(group, content));
    layout->addStretch(1);
    delete takeWidget();
    setWidget(content);
    m_ring->raise();
}
