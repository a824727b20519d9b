#pragma once

#include <QList>
#include <QScrollArea>
#include <QString>
#include <QStringList>

// The content of the window "Atajos de teclado": the program's keys in three groups (the global
// scoring keys, the screen toggles, the window commands). Fixed at 460 × 640; longer content
// scrolls. The global keys show the labels of the layout in use when the view is built. The list
// itself is the window's one control: it has the keyboard, with its ring, from the start.
class KeyboardShortcutsView final : public QScrollArea
{
    Q_OBJECT

public:
    struct Shortcut
    {
        QStringList keys;
        QString action;
    };

    struct ShortcutGroup
    {
        QString title;
        QList<Shortcut> shortcuts;
    };

    explicit KeyboardShortcutsView(QWidget *parent = nullptr);

    // The groups as they read now (translated texts, current key labels).
    static QList<ShortcutGroup> shortcutGroups();

protected:
    void changeEvent(QEvent *event) override;
    // Esc and Ctrl+W close the window, as they close the desktop's other small windows.
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();

    QWidget *m_ring;
};
