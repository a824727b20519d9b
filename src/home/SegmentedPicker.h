#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <utility>

class QAbstractButton;
class QHBoxLayout;

// A row of segments of which at most one is selected, each standing for a number. The picker
// shows the value it is given; a value that no segment stands for selects none. Choosing a
// segment only reports it (activated): the owner stores the choice and shows it back.
class SegmentedPicker final : public QWidget
{
    Q_OBJECT

public:
    using Segment = std::pair<QString, int64_t>;

    explicit SegmentedPicker(QWidget *parent = nullptr);

    // Labels (translated) and their values, left to right.
    void setSegments(const QList<Segment> &segments);
    QList<Segment> segments() const { return m_segments; }

    void setValue(int64_t value);
    // The value of the selected segment; none when no segment is selected.
    std::optional<int64_t> selectedValue() const;
    QAbstractButton *segmentButton(qsizetype index) const;

Q_SIGNALS:
    void activated(int64_t value);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<Segment> m_segments;
    QList<QAbstractButton *> m_buttons;
    QHBoxLayout *m_layout;
    std::optional<int64_t> m_value;
};
