#pragma once

#include "flow/FlowDialogs.h"

#include <QDialog>
#include <QList>

#include <functional>

class PanelButton;

// One of the flow's questions as a window-modal alert: a title, a message and the flow's
// buttons, in order. A button runs its action on the flow, which lowers the question's flag; the
// sheet host then closes the alert. Return presses the first plain button (or, when the only
// answers are destructive, the cancelling one); Escape answers with the cancelling button, as
// the host's dismissal of the question.
class FlowAlert final : public QDialog
{
    Q_OBJECT

public:
    FlowAlert(const QString &title, const QString &message, const QList<DialogButton> &buttons,
              std::function<void(int index)> onButton, QWidget *parent = nullptr);

    QList<PanelButton *> buttons() const { return m_buttons; }
    // The button Return presses.
    PanelButton *defaultButton() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<PanelButton *> m_buttons;
};
