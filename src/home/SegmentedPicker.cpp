#include "home/SegmentedPicker.h"

#include "app/ViewPainting.h"
#include "home/FocusRing.h"
#include "home/HomePalette.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int pickerHeight = 26;
constexpr int inset = 2;
constexpr double outerRadius = 7;
constexpr double segmentRadius = 5.5;

// One segment: its label, with the selected one raised on a lighter pill.
class PickerSegment final : public QAbstractButton
{
public:
    explicit PickerSegment(QWidget *parent)
        : QAbstractButton(parent)
    {
        setCheckable(true);
        setFocusPolicy(Qt::TabFocus);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setFixedHeight(pickerHeight - 2 * inset);
    }

    QSize sizeHint() const override
    {
        return {fontMetrics().horizontalAdvance(text()) + 20, pickerHeight - 2 * inset};
    }

protected:
    void nextCheckState() override
    {
        // The owner decides what is selected: a click only reports the choice.
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath shape;
        shape.addRoundedRect(frame, segmentRadius, segmentRadius);
        if (isChecked()) {
            drawShadow(painter, shape, QColor(0, 0, 0, 40), 1.5, QPointF(0, 0.5));
            painter.fillPath(shape, PanelPalette::resolveColor(HomePalette::selectedSegment, this));
        } else if (isDown()) {
            QColor pressed = palette().color(QPalette::WindowText);
            pressed.setAlphaF(0.08f);
            painter.fillPath(shape, pressed);
        }
        if (showsFocusRing(this)) {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
            painter.drawPath(shape);
        }
        QFont label = font();
        label.setWeight(isChecked() ? QFont::DemiBold : QFont::Normal);
        painter.setFont(label);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

} // namespace

SegmentedPicker::SegmentedPicker(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QHBoxLayout(this))
{
    setFixedHeight(pickerHeight);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_layout->setContentsMargins(inset, inset, inset, inset);
    m_layout->setSpacing(0);
}

void SegmentedPicker::setSegments(const QList<Segment> &segments)
{
    const bool sameValues = segments.size() == m_segments.size()
        && std::equal(segments.cbegin(), segments.cend(), m_segments.cbegin(),
                      [](const Segment &a, const Segment &b) { return a.second == b.second; });
    m_segments = segments;
    if (!sameValues) {
        qDeleteAll(m_buttons);
        m_buttons.clear();
        for (const Segment &segment : segments) {
            auto *button = new PickerSegment(this);
            const int64_t value = segment.second;
            connect(button, &QAbstractButton::clicked, this,
                    [this, value] { Q_EMIT activated(value); });
            m_layout->addWidget(button);
            m_buttons.append(button);
        }
    }
    for (qsizetype i = 0; i < segments.size(); ++i) {
        m_buttons.at(i)->setText(segments.at(i).first);
        m_buttons.at(i)->setAccessibleName(segments.at(i).first);
    }
    if (m_value)
        setValue(*m_value);
}

void SegmentedPicker::setValue(int64_t value)
{
    m_value = value;
    for (qsizetype i = 0; i < m_segments.size(); ++i)
        m_buttons.at(i)->setChecked(m_segments.at(i).second == value);
}

std::optional<int64_t> SegmentedPicker::selectedValue() const
{
    for (qsizetype i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons.at(i)->isChecked())
            return m_segments.at(i).second;
    }
    return std::nullopt;
}

QAbstractButton *SegmentedPicker::segmentButton(qsizetype index) const
{
    return m_buttons.value(index);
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
}
