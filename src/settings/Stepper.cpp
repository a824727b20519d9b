/*
 * Runs a number stepper whose state is one stored value, a range and a step. Arrow buttons and
 * arrow keys both end in stepUp() or stepDown(), which limit the result and pass it to
 * setEditedValue(), the one path that emits edited(). Each change of value, range or format goes
 * through refresh(), which rebuilds the label, the accessible names and the enabled state of the
 * buttons from the fields.
 */
#include "settings/Stepper.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

#include <algorithm>

Stepper::Stepper(QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
    , m_decrease(new QToolButton(this))
    , m_increase(new QToolButton(this))
{
    // The widget itself takes the focus by Tab and the buttons take none, so the arrow keys reach
    // keyPressEvent().
    setFocusPolicy(Qt::TabFocus);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(m_label);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    for (QToolButton *button : {m_decrease, m_increase}) {
        button->setAutoRepeat(true);
        button->setFixedSize(24, 22);
        button->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(button);
    }
    m_decrease->setText(QStringLiteral("\u2212"));
    m_increase->setText(QStringLiteral("+"));
    row->addLayout(buttons);
    row->addStretch(1);
    connect(m_increase, &QToolButton::clicked, this, &Stepper::stepUp);
    connect(m_decrease, &QToolButton::clicked, this, &Stepper::stepDown);
    retranslate();
    refresh();
}

void Stepper::setRange(qint64 minimum, qint64 maximum)
{
    m_minimum = minimum;
    // A maximum below the minimum is raised to it, because std::clamp needs ordered bounds. The
    // value is left alone.
    m_maximum = std::max(minimum, maximum);
    refresh();
}

void Stepper::setStep(qint64 step)
{
    m_step = std::max<qint64>(1, step);
}

void Stepper::setLabelFormat(const QString &format)
{
    m_format = format;
    refresh();
}

QString Stepper::text() const
{
    return m_format.arg(m_value);
}

void Stepper::setValue(qint64 value)
{
    m_value = value;
    refresh();
}

void Stepper::stepUp()
{
    // With a range of 3 to 60, a stored 0 and a step of 1, the sum 1 is clamped to 3.
    if (m_value < m_maximum)
        setEditedValue(std::clamp(m_value + m_step, m_minimum, m_maximum));
}

void Stepper::stepDown()
{
    if (m_value > m_minimum)
        setEditedValue(std::clamp(m_value - m_step, m_minimum, m_maximum));
}

void Stepper::setEditedValue(qint64 value)
{
    m_value = value;
    // The label and buttons are updated before the signal, so a slot already finds the new state.
    refresh();
    Q_EMIT edited(value);
}

void Stepper::refresh()
{
    m_label->setText(text());
    setAccessibleName(text());
    nameButtons();
    m_increase->setEnabled(m_value < m_maximum);
    m_decrease->setEnabled(m_value > m_minimum);
}

void Stepper::retranslate()
{
    // Only the button names are translated here; the label's format comes from setLabelFormat().
    nameButtons();
}

void Stepper::nameButtons()
{
    // A window may hold several steppers (the slides' pace, the advert's delay): each arrow's
    // name says which setting it changes.
    const QString setting = text();
    const auto name = [&setting](const QString &step) {
        return setting.isEmpty() ? step : QStringLiteral("%1 (%2)").arg(step, setting);
    };
    m_increase->setAccessibleName(name(tr("Más")));
    m_decrease->setAccessibleName(name(tr("Menos")));
}

void Stepper::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Right)
        stepUp();
    else if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Left)
        stepDown();
    else
        QWidget::keyPressEvent(event);
}

void Stepper::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
