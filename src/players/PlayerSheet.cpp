/*
 * Hands requests to close to the presenter's callback, and language changes to the subclass's
 * retranslate().
 */
#include "players/PlayerSheet.h"

#include <QEvent>

PlayerSheet::PlayerSheet(std::function<void()> onCancel, QWidget *parent)
    : QDialog(parent)
    , m_onCancel(std::move(onCancel))
{ }

void PlayerSheet::reject()
{
    // With a callback set, the dialog stays open until the presenter closes it.
    if (m_onCancel)
        m_onCancel();
    else
        QDialog::reject();
}

void PlayerSheet::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}
