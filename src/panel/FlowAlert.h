#pragma once

#include "flow/FlowDialogs.h"

#include <QDialog>
#include <QList>

#include <functional>

class PanelButton;

// One of the flow's questions as a window-modal alert: a title, a message and the flow's
// buttons, in order. A button runs its action on the flow, which lowers the question's flag; the
// sheet host then closes the alert. The question's default answer is its first plain button, or
// else its affirmative (destructive) one, and "Cancelar" only when it is the one answer: the alert
// opens with its focus shown on it and Return gives it. Tab and the arrows reach every answer in
// the order they read, Space and Return give the one with the focus, and Escape answers with the
// cancelling button, as the host's dismissal of the question.
class FlowAlert final : public QDialog
{
    Q_OBJECT

public:
    FlowAlert(const QString &title, const QString &message, const QList<DialogButton> &buttons,
              std::function<void(int index)> onButton, QWidget *parent = nullptr);

    QList<PanelButton *> buttons() const { return m_buttons; }
    // The button Return presses while no other answer has the focus.
    PanelButton *defaultButton() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<PanelButton *> m_buttons;
};
