#pragma once

#include <QWidget>

class QLabel;
class QSlider;

// A slider over a whole-number percentage with its value text ("100 %") to the right, right-
// aligned in a fixed box (the interface font's digits are of equal width). The slider moves in
// steps (5 by default) from its minimum, so its two ends store exactly the minimum and the maximum.
// The text always shows the stored value, even one outside the range; the slider then stands at the
// nearer end.
class PercentSlider final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int sliderWidth = 180;
    static constexpr int valueWidth = 52;

    PercentSlider(int minimum, int maximum, int step = 5, QWidget *parent = nullptr);

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }

    int value() const { return m_value; }
    // Shows `value`; edited() is not sent.
    void setValue(int value);

    // The accessible name of the slider (its row's label); the help text goes on the slider too.
    void setLabel(const QString &label);

    QSlider *slider() const { return m_slider; }
    QLabel *valueLabel() const { return m_text; }

    // The value a slider position stands for.
    int valueAt(int position) const { return m_minimum + position * m_step; }

Q_SIGNALS:
    // The user moved the slider to `value`.
    void edited(int value);

private:
    void showValue();

    int m_minimum;
    int m_maximum;
    int m_step;
    int m_value;
    bool m_setting = false;
    QSlider *m_slider;
    QLabel *m_text;
};
