#pragma once

#include <QMenu>
#include <QPointer>
#include <QToolButton>

// The "Editar" capsule of a preview card: a pencil and the word on a small rounded capsule with
// a faint edge. Given a menu, a press opens it under the capsule; otherwise it is a plain button.
// Either way it is a button that the mouse, Space, Return and a screen reader's Press all press
// (a tool button's own menu would take the Press action away). Tab reaches it; a click does not
// take the focus.
class EditCapsuleButton final : public QToolButton
{
    Q_OBJECT

public:
    explicit EditCapsuleButton(QWidget *parent = nullptr);

    QMenu *popupMenu() const { return m_menu; }
    void setPopupMenu(QMenu *menu);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void openMenu();

    QPointer<QMenu> m_menu;
};
