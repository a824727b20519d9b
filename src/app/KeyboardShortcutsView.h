#pragma once

#include <QList>
#include <QPointer>
#include <QScrollArea>
#include <QString>
#include <QStringList>

// The content of the window "Atajos de teclado": the program's keys in three groups (the global
// scoring keys, the screen toggles, the window commands). Fixed at 460 × 640; longer content
// scrolls; titles too long for the width wrap. The global keys show the labels of the layout in
// use when the view is built. The list itself is the window's one control: it has the keyboard,
// with its ring, from the start, and a screen reader reads it as a list whose items are the
// groups' titles and the rows.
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

    // What a screen reader reads of the list, in reading order: each group's title (a heading),
    // then its rows, each with the widget it shows on.
    struct ReadItem
    {
        QPointer<QWidget> widget;
        QString name;
        bool heading = false;
    };
    const QList<ReadItem> &readItems() const { return m_readItems; }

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
    QList<ReadItem> m_readItems;
};
