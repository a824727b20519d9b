#pragma once

#include <QDialog>

#include <functional>

// The base of the player windows. A sheet never closes itself: Escape, the close button and its
// own "Cancelar" call `onCancel`, and whoever presents it closes it (without a callback it
// closes as a plain dialog). It retranslates its texts when the language changes.
class PlayerSheet : public QDialog
{
    Q_OBJECT

public:
    void reject() override;

protected:
    PlayerSheet(std::function<void()> onCancel, QWidget *parent);

    void changeEvent(QEvent *event) override;
    // Sets every text of the sheet in the current language.
    virtual void retranslate() = 0;

private:
    std::function<void()> m_onCancel;
};
