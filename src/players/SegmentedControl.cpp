/*
 * Presents a row of checkable buttons as one control. The control paints the track, each Segment
 * its text and, when checked, the plate, and an exclusive button group unchecks the old segment
 * when another is checked. A button's id in the group equals its position in the list, so the id
 * the group reports serves directly as the index. User choices and setCurrentIndex() both pass
 * through the group's toggle signal, and m_current tells them apart.
 */
#include "players/SegmentedControl.h"

#include "panel/FocusRing.h"
#include "players/PlayerViewStyle.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace {

constexpr int trackHeight = 26;
constexpr int inset = 2;

// One segment: only its text; the control draws the track and the plate.
class Segment final : public QPushButton
{
public:
    Segment(const QString &text, QWidget *parent)
        : QPushButton(text, parent)
    {
        setCheckable(true);
        // Otherwise a segment in a dialog could become the default button and react to Return.
        setAutoDefault(false);
        setFocusPolicy(Qt::TabFocus);
        paintsOwnFocusRing(this);
        setCursor(Qt::PointingHandCursor);
        setFont(PlayerViewStyle::font(12, QFont::Medium));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // 26 less the inset above and below leaves 22 for the segment.
        setFixedHeight(trackHeight - 2 * inset);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPalette &colors = palette();
        if (isChecked()) {
            QPainterPath plate;
            // Moved in by half a unit so that the outline, 0.8 wide and centred on the path, is
            // not cut off at the widget's edge.
            plate.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
            const bool dark = PlayerViewStyle::isDark(colors);
            painter.fillPath(plate, dark ? QColor(0x63, 0x63, 0x66) : QColor(Qt::white));
            painter.setPen(QPen(PlayerViewStyle::withAlpha(Qt::black, dark ? 0.3 : 0.1), 0.8));
            painter.drawPath(plate);
        }
        // The heavier weight is set on a copy: the widget's own font, which the layout measures,
        // stays the same when the choice moves.
        QFont textFont = font();
        if (isChecked())
            textFont.setWeight(QFont::DemiBold);
        painter.setFont(textFont);
        painter.setPen(PlayerViewStyle::primary(colors));
        painter.drawText(rect(), Qt::AlignCenter, text());
        paintFocusRingIfShown(painter, this, QRectF(rect()), 5);
    }
};

} // namespace

SegmentedControl::SegmentedControl(QWidget *parent)
    : QWidget(parent)
    , m_group(new QButtonGroup(this))
{
    m_group->setExclusive(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(inset, inset, inset, inset);
    layout->setSpacing(2);
    setFixedHeight(trackHeight);
    // Whatever checked the segment (a click, the keyboard, a screen reader's Toggle); the
    // segment setCurrentIndex() checks is current already and sends nothing.
    connect(m_group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // A change toggles two buttons, and the one being unchecked is ignored here.
        if (!checked || id == m_current)
            return;
        // Stored before the signal, so a slot that asks currentIndex() gets the new choice.
        m_current = id;
        update();
        Q_EMIT activated(id);
    });
}

void SegmentedControl::setItems(const QStringList &items)
{
    // With an equal count the buttons themselves survive, and with them the checked state, the
    // focus and pointers obtained from segment().
    if (items.size() == m_segments.size()) {
        for (int i = 0; i < items.size(); ++i)
            m_segments.at(i)->setText(items.at(i));
        return;
    }
    // Pointers obtained from segment() are invalid from here on. A deleted button leaves its group
    // and layout by itself.
    qDeleteAll(m_segments);
    m_segments.clear();
    for (int i = 0; i < items.size(); ++i) {
        auto *segment = new Segment(items.at(i), this);
        m_group->addButton(segment, i);
        layout()->addWidget(segment);
        m_segments.append(segment);
    }
    // Clamps the choice to the new count: index 3 with two items left becomes 1, and an empty list
    // gives -1.
    setCurrentIndex(std::min<int>(m_current, int(items.size()) - 1));
}

QStringList SegmentedControl::items() const
{
    QStringList texts;
    for (const QPushButton *segment : m_segments)
        texts.append(segment->text());
    return texts;
}

void SegmentedControl::setCurrentIndex(int index)
{
    QPushButton *current = m_segments.value(index);
    // An equal index is not enough to return: after setItems() rebuilt the row, m_current may
    // already match while its new button is still unchecked.
    if (index == m_current && (!current || current->isChecked()))
        return;
    // Must come before setChecked(), which toggles at once; with the old value still in place the
    // handler would emit activated().
    m_current = index;
    if (QPushButton *segment = m_segments.value(index))
        segment->setChecked(true);
    update();
}

QSize SegmentedControl::sizeHint() const
{
    return {260, trackHeight};
}

void SegmentedControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath track;
    track.addRoundedRect(QRectF(rect()), 7, 7);
    painter.fillPath(track, PlayerViewStyle::withAlpha(PlayerViewStyle::primary(palette()), 0.07));
}
