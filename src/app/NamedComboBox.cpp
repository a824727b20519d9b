#include "app/NamedComboBox.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLineEdit>

#include <algorithm>

namespace {

// The entry is offered as the value and, read-only, as the text: the bridge to the desktop's
// screen readers (AT-SPI) carries no value text, and a reader reads a pop-up's entry from its
// text interface.
class AccessibleNamedComboBox final : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit AccessibleNamedComboBox(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::ComboBox)
    { }

    QComboBox *comboBox() const { return static_cast<QComboBox *>(widget()); }

    QString entry() const
    {
        return comboBox()->isEditable() ? comboBox()->lineEdit()->text()
                                        : comboBox()->currentText();
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The name as any widget gives it (its accessible name, else its label); the entry as the
    // value.
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Value)
            return QAccessibleWidget::text(t);
        return entry();
    }

    // The entry as a read-only text, with no selection and the cursor at its start.
    QString text(int startOffset, int endOffset) const override
    {
        const QString whole = entry();
        const int start = std::clamp(startOffset, 0, int(whole.size()));
        const int end
            = endOffset < 0 ? int(whole.size()) : std::clamp(endOffset, start, int(whole.size()));
        return whole.mid(start, end - start);
    }
    int characterCount() const override { return int(entry().size()); }
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // The list of entries, and the line an editable one types into.
    int childCount() const override { return comboBox()->isEditable() ? 2 : 1; }

    QAccessibleInterface *child(int index) const override
    {
        if (index == 0 && comboBox()->view())
            return QAccessible::queryAccessibleInterface(comboBox()->view());
        if (index == 1 && comboBox()->isEditable())
            return QAccessible::queryAccessibleInterface(comboBox()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (child->object() == comboBox()->view())
            return 0;
        if (comboBox()->isEditable() && child->object() == comboBox()->lineEdit())
            return 1;
        return -1;
    }

    // An editable one hands its focus to its line, which the screen reader follows.
    QAccessibleInterface *focusChild() const override
    {
        return comboBox()->isEditable() ? child(1) : nullptr;
    }

    // Press and Show menu open the list, or close it when it is open.
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    QString localizedActionDescription(const QString &action) const override
    {
        // Qt's own words for it, in Qt's own catalogue.
        static const char *const opens = "Open the combo box selection popup";
        if (action == showMenuAction() || action == pressAction())
            return QCoreApplication::translate("QComboBox", opens);
        return {};
    }

    void doAction(const QString &action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return;
        if (comboBox()->view()->isVisible())
            comboBox()->hidePopup();
        else
            comboBox()->showPopup();
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

QAccessibleInterface *namedComboBoxFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(NamedComboBox::staticMetaObject.className())
        && object->isWidgetType())
        return new AccessibleNamedComboBox(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

NamedComboBox::NamedComboBox(QWidget *parent)
    : QComboBox(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(&namedComboBoxFactory);
        return true;
    }();
    Q_UNUSED(installed)
    // A screen reader that keeps the entry it read hears of the new one, however it changed.
    connect(this, &QComboBox::currentTextChanged, this, [this](const QString &text) {
        if (text == m_announcedEntry)
            return;
        QAccessibleTextUpdateEvent event(this, 0, m_announcedEntry, text);
        m_announcedEntry = text;
        QAccessible::updateAccessibility(&event);
    });
}
