/*
 * Draws a row of exclusive segments with a pill that slides to the selected one. The owner holds
 * the choice: a click is undone at once and reported through activated(), and the selection moves
 * only when the owner calls setValue(). Segments and buttons are parallel lists, and the checked
 * button is what the pill's place and opacity are worked out from. During a slide the animation
 * supplies only a progress from 0 to 1, which each paint blends between the stored start and the
 * checked button's current geometry.
 */
#include "home/SegmentedPicker.h"

#include "app/ViewPainting.h"
#include "home/HomePalette.h"
#include "panel/FocusRing.h"
#include "panel/WindowKeyboard.h"

#include <QAbstractButton>
#include <QEasingCurve>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScopedValueRollback>
#include <QVariantAnimation>

namespace {

constexpr int pickerHeight = 26;
constexpr int inset = 2;
constexpr double outerRadius = 7;
constexpr double segmentRadius = 5.5;

QRectF lerp(const QRectF &from, const QRectF &to, double progress)
{
    // From x = 2 to x = 60, a progress of 0.5 gives 31.
    const auto between = [progress](double a, double b) { return a + progress * (b - a); };
    return {between(from.x(), to.x()), between(from.y(), to.y()), between(from.width(), to.width()),
            between(from.height(), to.height())};
}

// One segment: its label, the selected one in a heavier weight (the picker draws its pill).
class PickerSegment final : public QAbstractButton
{
public:
    explicit PickerSegment(QWidget *parent)
        : QAbstractButton(parent)
    {
        setCheckable(true);
        // One choice of its picker: Return on the chosen one goes on to the sheet's default.
        WindowKeyboard::markExclusiveChoice(this);
        setFocusPolicy(Qt::TabFocus);
        setCursor(Qt::PointingHandCursor);
        paintsOwnFocusRing(this);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // 26 px less the picker's 2 px margin above and below: 22.
        setFixedHeight(pickerHeight - 2 * inset);
    }

    QSize sizeHint() const override
    {
        return {fontMetrics().horizontalAdvance(text()) + 20, pickerHeight - 2 * inset};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath shape;
        shape.addRoundedRect(frame, segmentRadius, segmentRadius);
        // Only an unselected segment darkens under the press; the selected one already has the
        // pill behind it.
        if (!isChecked() && isDown()) {
            QColor pressed = palette().color(QPalette::WindowText);
            pressed.setAlphaF(0.08f);
            painter.fillPath(shape, pressed);
        }
        // The weight is set on a copy while painting. Changing the widget's own font would trigger
        // a new layout whenever the selection moved.
        QFont label = font();
        label.setWeight(isChecked() ? QFont::DemiBold : QFont::Normal);
        painter.setFont(label);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignCenter, text());
        // Return is left to the sheet: it gives the sheet's default, as it does on a choice.
        paintFocusRingIfShown(painter, this, QRectF(rect()), segmentRadius);
    }
};

} // namespace

SegmentedPicker::SegmentedPicker(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QHBoxLayout(this))
    , m_slide(new QVariantAnimation(this))
{
    m_slide->setStartValue(0.0);
    m_slide->setEndValue(1.0);
    m_slide->setDuration(slideMilliseconds);
    m_slide->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_slide, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    setFixedHeight(pickerHeight);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_layout->setContentsMargins(inset, inset, inset, inset);
    m_layout->setSpacing(0);
}

void SegmentedPicker::setSegments(const QList<Segment> &segments)
{
    // Only the values decide whether the buttons can stay. New labels alone, as after a change of
    // language, keep the buttons with their focus, their tab order and the pointers that
    // segmentButton() gave out.
    const bool sameValues = segments.size() == m_segments.size()
        && std::equal(segments.cbegin(), segments.cend(), m_segments.cbegin(),
                      [](const Segment &a, const Segment &b) { return a.second == b.second; });
    m_segments = segments;
    if (!sameValues) {
        // Deleting a button also takes it out of the layout. Focus and tab order go with it, so a
        // caller that passes other values must set them up again.
        qDeleteAll(m_buttons);
        m_buttons.clear();
        for (const Segment &segment : segments) {
            auto *button = new PickerSegment(this);
            const int64_t value = segment.second;
            // A click, the space bar or a screen reader's Toggle turns the segment; the owner
            // decides what is selected, so the picker goes back to the owner's value and only
            // reports a segment turned on.
            connect(button, &QAbstractButton::toggled, this, [this, value](bool on) {
                // setChecked() in showValue() fires this signal too. Without the test it would
                // call showValue() again and report the owner's own changes as clicks.
                if (m_showingValue)
                    return;
                // With 11 shown, a click on 21 checks 21, this puts 11 back, and activated(21)
                // follows. A click on 11 itself unchecks it, this checks it again, and nothing is
                // reported.
                showValue();
                if (on)
                    Q_EMIT activated(value);
            });
            m_layout->addWidget(button);
            m_buttons.append(button);
        }
    }
    for (qsizetype i = 0; i < segments.size(); ++i) {
        m_buttons.at(i)->setText(segments.at(i).first);
        m_buttons.at(i)->setAccessibleName(segments.at(i).first);
    }
    // Buttons just made are all unchecked, so the remembered value is applied to them.
    if (m_value)
        setValue(*m_value);
}

void SegmentedPicker::setValue(int64_t value, bool animated)
{
    // From wherever the pill is now, so a change in the middle of a slide turns smoothly.
    const QRectF from = selectionRect();
    const double fromOpacity = selectionOpacity();
    // All three are derived from the checked button, so they must be read before showValue() moves
    // the check.
    const std::optional<int64_t> before = selectedValue();
    m_value = value;
    showValue();
    // Nothing moves, so a slide already under way runs on undisturbed. This also covers a change
    // between two values that have no segment.
    if (selectedValue() == before)
        return;
    m_slide->stop();
    // A hidden picker takes its new place at once: with the slide stopped, selectionRect() gives
    // the resting place.
    if (animated && isVisible()) {
        m_slideFrom = from;
        m_slideFromOpacity = fromOpacity;
        m_slide->start();
    }
    update();
}

void SegmentedPicker::showValue()
{
    // Puts back the former state on leaving, so a nested call does not lift the guard of the outer
    // one.
    const QScopedValueRollback showing(m_showingValue, true);
    // With no value, or one that no segment has, every button ends up unchecked.
    for (qsizetype i = 0; i < m_segments.size(); ++i)
        m_buttons.at(i)->setChecked(m_value && m_segments.at(i).second == *m_value);
}

std::optional<int64_t> SegmentedPicker::selectedValue() const
{
    // Asks the buttons, because m_value may hold a number that no segment has.
    for (qsizetype i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons.at(i)->isChecked())
            return m_segments.at(i).second;
    }
    return std::nullopt;
}

QAbstractButton *SegmentedPicker::segmentButton(qsizetype index) const
{
    // Gives null for an index out of range.
    return m_buttons.value(index);
}

std::optional<QRectF> SegmentedPicker::restingRect() const
{
    for (const QAbstractButton *button : m_buttons) {
        if (button->isChecked())
            return QRectF(button->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
    }
    return std::nullopt;
}

QRectF SegmentedPicker::selectionRect() const
{
    const std::optional<QRectF> resting = restingRect();
    if (m_slide->state() != QAbstractAnimation::Running)
        return resting.value_or(QRectF());
    // The selection is going away: the pill stays where it was and only fades.
    if (!resting)
        return m_slideFrom;
    // There was no pill before, so it fades in at its final place and does not grow out of a
    // corner.
    if (m_slideFrom.isEmpty())
        return *resting;
    // The target is read afresh for every frame, so a resize during the slide still ends on the
    // button.
    return lerp(m_slideFrom, *resting, m_slide->currentValue().toDouble());
}

double SegmentedPicker::selectionOpacity() const
{
    const double target = restingRect() ? 1.0 : 0.0;
    if (m_slide->state() != QAbstractAnimation::Running)
        return target;
    const double progress = m_slide->currentValue().toDouble();
    // Between two segments this stays at 1. When the selection goes away it falls: from 1, a
    // progress of 0.25 gives 0.75. A fade that is interrupted carries on from the opacity it had
    // reached.
    return m_slideFromOpacity + progress * (target - m_slideFromOpacity);
}

void SegmentedPicker::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor track = palette().color(QPalette::WindowText);
    track.setAlphaF(0.09f);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), outerRadius, outerRadius);
    painter.fillPath(shape, track);

    const QRectF pill = selectionRect();
    const double opacity = selectionOpacity();
    // With nothing selected, only the track is drawn.
    if (pill.isEmpty() || opacity <= 0)
        return;
    painter.setOpacity(opacity);
    QPainterPath raised;
    raised.addRoundedRect(pill, segmentRadius, segmentRadius);
    // The shadow goes first so that the pill covers its middle. The labels are child widgets,
    // which Qt paints after their parent, so they lie on top of both.
    drawShadow(painter, raised, QColor(0, 0, 0, 40), 1.5, QPointF(0, 0.5));
    painter.fillPath(raised, PanelPalette::resolveColor(HomePalette::selectedSegment, this));
}
