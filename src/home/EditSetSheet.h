#pragma once

#include "home/SetEditCheck.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>

class ProminentButton;
class QLabel;
class QLineEdit;
class QPushButton;

// The sheet that corrects the final score of a set already played: the two scores in large
// fields, a red line saying at once why a score cannot be taken, and "Guardar" only for a score
// the engine accepts and that differs from the old one. The engine's verdict comes through
// `validate`; `onSave` and `onCancel` are the owner's. The sheet never closes itself: the owner
// closes it when its request falls.
class EditSetSheet final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int sheetWidth = 440;

    using Validate = SetEditCheck::Validate;
    using Save = std::function<void(int64_t left, int64_t right)>;

    EditSetSheet(int64_t setNumber, const QString &leftName, const QString &rightName,
                 int64_t initialLeft, int64_t initialRight, int64_t pointsToWin, Validate validate,
                 Save onSave, std::function<void()> onCancel, QWidget *parent = nullptr);

    QLineEdit *leftField() const { return m_leftField; }
    QLineEdit *rightField() const { return m_rightField; }
    QString message() const;
    bool canSave() const;

    // "Cancelar" and Escape: only tells the owner.
    void reject() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    // The message in red for the appearance in use.
    void colourMessage();
    void entriesChanged();
    void save();

    int64_t m_setNumber;
    QString m_leftName;
    QString m_rightName;
    SetEditCheck m_check;
    Save m_onSave;
    std::function<void()> m_onCancel;

    QLabel *m_title;
    QLabel *m_hint;
    QLineEdit *m_leftField;
    QLineEdit *m_rightField;
    QLabel *m_leftNameLabel;
    QLabel *m_rightNameLabel;
    QLabel *m_message;
    QPushButton *m_cancelButton;
    ProminentButton *m_saveButton;
};
