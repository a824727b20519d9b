/*
 * Maps a whole-number percentage onto slider positions counted from 0. m_value is the truth and
 * the slider only its nearest position, so a value between steps survives until the user moves the
 * slider.
 */
#include "settings/PercentSlider.h"

#include "app/ViewPainting.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>

#include <algorithm>
#include <cmath>

// The maximum is raised to the minimum if it is lower, and the step to 1, which keeps the
// divisions by m_step valid.
PercentSlider::PercentSlider(int minimum, int maximum, int step, QWidget *parent)
    : QWidget(parent)
    , m_minimum(minimum)
    , m_maximum(std::max(minimum, maximum))
    , m_step(std::max(1, step))
    , m_value(minimum)
    , m_slider(new QSlider(Qt::Horizontal, this))
    , m_text(new QLabel(this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    m_slider->setFixedWidth(sliderWidth);
    // Rounds up so that the last position reaches the maximum: 0 to 100 by 30 gives 4 positions
    // above zero, and the last, 120, is cut to 100 when it is read.
    m_slider->setRange(0, (m_maximum - m_minimum + m_step - 1) / m_step);
    m_slider->setSingleStep(1);
    m_slider->setPageStep(2);
    m_text->setFixedWidth(valueWidth);
    m_text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette secondary = m_text->palette();
    secondary.setColor(QPalette::WindowText,
                       secondaryTextColor(palette().color(QPalette::WindowText)));
    m_text->setPalette(secondary);
    row->addWidget(m_slider);
    row->addWidget(m_text);
    row->addStretch(1);
    connect(m_slider, &QSlider::valueChanged, this, [this](int position) {
        // Stops setValue() from having its value replaced by the rounded one and sent out as an
        // edit.
        if (m_setting)
            return;
        m_value = std::min(valueAt(position), m_maximum);
        showValue();
        Q_EMIT edited(m_value);
    });
    showValue();
}

void PercentSlider::setValue(int value)
{
    m_value = value;
    // With 50 to 180 by 5, the value 103 gives 53 / 5 = 10.6, so position 11, while the text still
    // says 103.
    const int position
        = int(std::lround(double(std::clamp(value, m_minimum, m_maximum) - m_minimum) / m_step));
    m_setting = true;
    m_slider->setValue(position);
    m_setting = false;
    showValue();
}

void PercentSlider::setLabel(const QString &label)
{
    m_slider->setAccessibleName(label);
}

void PercentSlider::showValue()
{
    m_text->setText(QString::number(m_value) + QStringLiteral(" %"));
    m_slider->setAccessibleDescription(m_text->text());
}
