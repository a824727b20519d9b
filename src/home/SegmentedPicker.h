#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <utility>

class QAbstractButton;
class QHBoxLayout;
class QVariantAnimation;

// A row of segments of which at most one is selected, each standing for a number. The picker
// shows the value it is given; a value that no segment stands for selects none. Choosing a
// segment (with the mouse, the keyboard or a screen reader) only reports it (activated): the
// owner stores the choice and shows it back. The selection is a raised pill under the labels; a
// change the owner asks to animate slides it to the new segment (or fades it in or out) over
// 0.2 s with an ease-out.
class SegmentedPicker final : public QWidget
{
    Q_OBJECT

public:
    using Segment = std::pair<QString, int64_t>;

    explicit SegmentedPicker(QWidget *parent = nullptr);

    // Labels (translated) and their values, left to right.
    void setSegments(const QList<Segment> &segments);
    QList<Segment> segments() const { return m_segments; }

    static constexpr int slideMilliseconds = 200;

    void setValue(int64_t value, bool animated = false);
    // The value of the selected segment; none when no segment is selected.
    std::optional<int64_t> selectedValue() const;
    QAbstractButton *segmentButton(qsizetype index) const;

    // The pill as drawn now, in the picker's coordinates, and how opaque it is (0 with nothing
    // selected).
    QRectF selectionRect() const;
    double selectionOpacity() const;

Q_SIGNALS:
    void activated(int64_t value);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Checks the segment of the owner's value and no other.
    void showValue();
    // The pill where the selected segment is, or none.
    std::optional<QRectF> restingRect() const;

    QList<Segment> m_segments;
    QList<QAbstractButton *> m_buttons;
    QHBoxLayout *m_layout;
    std::optional<int64_t> m_value;
    bool m_showingValue = false;
    // Where a slide started, and how opaque the pill was there.
    QRectF m_slideFrom;
    double m_slideFromOpacity = 0;
    QVariantAnimation *m_slide;
};
