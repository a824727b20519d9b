#pragma once

#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>

// The desktop's file chooser as the windows open it: window-modal, opened with open(), deleted
// once it closes, and safe to close in any state.
//
// QFileDialog asks its own questions from inside accept() ("not found", "replace it?") in a box
// on its stack with a nested event loop. Closed meanwhile (a screen reader's Press on "Cancelar"
// reaches it while the box holds the mouse) or deleted with its window, it would free that box,
// and the key press that called accept() would go on in deleted widgets. This chooser asks those
// questions itself, in boxes opened with open(), before it lets QFileDialog accept: accept()
// always returns at once, and the boxes are the dialog's children, closed and deleted with it.
class ChooserDialog final : public QFileDialog
{
    Q_OBJECT

public:
    explicit ChooserDialog(QWidget *parent, const QString &caption = {});

    void accept() override;

    // The question on show ("not found", "replace it?"), if any.
    QMessageBox *question() const { return m_question; }

private:
    // Shows `text` in a window-modal box over the chooser; `replace`, once answered, accepts.
    void ask(const QString &text, bool replace);

    QPointer<QMessageBox> m_question;
};
