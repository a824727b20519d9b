#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QToolButton;

// A whole number with a label and a pair of − and + buttons, as the settings windows use for
// seconds. The label shows the stored value as it is, even outside the range (a stored 0 shows
// "0"): the stepper limits only its own steps. A step from outside the range lands inside it;
// a button is disabled when its step could only leave the range or go further out.
class Stepper final : public QWidget
{
    Q_OBJECT

public:
    explicit Stepper(QWidget *parent = nullptr);

    qint64 minimum() const { return m_minimum; }
    qint64 maximum() const { return m_maximum; }
    void setRange(qint64 minimum, qint64 maximum);
    qint64 step() const { return m_step; }
    void setStep(qint64 step);

    // The label with "%1" where the value goes ("Cada imagen: %1 segundos").
    void setLabelFormat(const QString &format);
    QString text() const;

    qint64 value() const { return m_value; }
    // Shows `value` unchanged; edited() is not sent.
    void setValue(qint64 value);

    void stepUp();
    void stepDown();

    // The label's colour is the window's; the buttons' accessible names are "Más" and "Menos".
    QToolButton *increaseButton() const { return m_increase; }
    QToolButton *decreaseButton() const { return m_decrease; }
    QLabel *labelWidget() const { return m_label; }

Q_SIGNALS:
    // The user stepped to `value`.
    void edited(qint64 value);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void refresh();
    void retranslate();
    void nameButtons();
    void setEditedValue(qint64 value);

    qint64 m_minimum = 0;
    qint64 m_maximum = 100;
    qint64 m_step = 1;
    qint64 m_value = 0;
    QString m_format = QStringLiteral("%1");
    QLabel *m_label;
    QToolButton *m_decrease;
    QToolButton *m_increase;
};
