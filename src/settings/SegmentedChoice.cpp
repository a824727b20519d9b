/*
 * Keeps a row of checkable buttons in step with one value, m_value. setValue() stores the value
 * first and then checks the buttons, so their toggled() handlers find nothing to do. A toggle by
 * the user disagrees with m_value; the handler then either undoes it or passes it to setValue()
 * and sends activated(). restyle() draws the row from the palette and must run again when a
 * segment, a title or the palette changes.
 */
#include "settings/SegmentedChoice.h"

#include "app/ViewPainting.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPushButton>

SegmentedChoice::SegmentedChoice(QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void SegmentedChoice::setLabel(const QString &label)
{
    setAccessibleName(label);
}

// Segments stand in the order they are added. `value` should be unique and not empty: segment()
// returns the first match, and setValue() treats an empty value as no choice.
void SegmentedChoice::addSegment(const QString &value, const QString &title)
{
    auto *button = new QPushButton(title, this);
    button->setAccessibleName(title);
    button->setCheckable(true);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::TabFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout()->addWidget(button);
    m_segments.append({value, button});
    // Whatever toggled the segment (a click, the keyboard, a screen reader's Toggle): toggled on,
    // it is chosen; toggled off, the chosen segment stays chosen. setValue() changes nothing here.
    connect(button, &QPushButton::toggled, this, [this, value, button](bool on) {
        // With "a" chosen, a click on "b" gives on = true while "b" is not m_value, so it goes on
        // to setValue("b"). That unchecks "a", whose own handler sees false == false and returns
        // here.
        if (on == (value == m_value))
            return;
        // A click on the chosen segment unchecks it. Checking it again calls this handler once
        // more, which returns at the first test, so activated() is not sent.
        if (!on) {
            button->setChecked(true);
            return;
        }
        setValue(value);
        Q_EMIT activated(value);
    });
    // Puts the new button in line with the current choice. The restyle after it is needed because
    // the former last segment loses its rounded right corners.
    setValue(m_value);
    restyle();
}

void SegmentedChoice::setSegmentTitle(const QString &value, const QString &title)
{
    if (QPushButton *button = segment(value)) {
        button->setText(title);
        button->setAccessibleName(title);
        restyle();
    }
}

QPushButton *SegmentedChoice::segment(const QString &value) const
{
    for (const Segment &segment : m_segments) {
        if (segment.value == value)
            return segment.button;
    }
    return nullptr;
}

// m_value must change before the buttons do: the toggled() handlers compare against it, and with
// the old value they would take these changes for the user's.
void SegmentedChoice::setValue(const QString &value)
{
    m_value = segment(value) ? value : QString();
    for (const Segment &segment : std::as_const(m_segments))
        segment.button->setChecked(!m_value.isEmpty() && segment.value == m_value);
}

void SegmentedChoice::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        restyle();
    QWidget::changeEvent(event);
}

void SegmentedChoice::restyle()
{
    // The chosen segment's title is semibold: each segment is wide enough for its title so, and
    // choosing one never clips it.
    QFont chosenFont = font();
    chosenFont.setWeight(QFont::DemiBold);
    const QFontMetrics chosenMetrics(chosenFont);
    for (const Segment &segment : std::as_const(m_segments)) {
        // 12 px of padding on both sides plus 2 px for the borders, 26 in all: a title 40 px wide
        // asks for 66. The padding must match the style sheet below.
        constexpr int padding = 2 * 12 + 2;
        segment.button->setMinimumWidth(chosenMetrics.horizontalAdvance(segment.button->text())
                                        + padding);
    }

    const QPalette colors = palette();
    const QColor text = colors.color(QPalette::WindowText);
    // A window colour with lightness under 128 counts as dark.
    const bool dark = colors.color(QPalette::Window).lightness() < 128;
    const QColor track = dark ? QColor(255, 255, 255, 26) : QColor(0, 0, 0, 15);
    const QColor chosen = dark ? QColor(0x63, 0x63, 0x66) : QColor(Qt::white);
    // Just the first segment draws a left border, so neighbours share a single line. A lone
    // segment is both first and last and has its four corners rounded.
    for (qsizetype i = 0; i < m_segments.size(); ++i) {
        const bool first = i == 0;
        const bool last = i == m_segments.size() - 1;
        m_segments.at(i).button->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3;"
                           " border-left-width: %4px; padding: 4px 12px; min-height: 18px;"
                           " border-top-left-radius: %5px; border-bottom-left-radius: %5px;"
                           " border-top-right-radius: %6px; border-bottom-right-radius: %6px; }"
                           "QPushButton:checked { background: %7; font-weight: 600; }"
                           "QPushButton:focus { border-color: %8; }")
                .arg(cssColor(track), cssColor(text), cssColor(text, 0.14),
                     first ? QStringLiteral("1") : QStringLiteral("0"),
                     first ? QStringLiteral("6") : QStringLiteral("0"),
                     last ? QStringLiteral("6") : QStringLiteral("0"), cssColor(chosen),
                     cssColor(colors.color(QPalette::Highlight), 0.8)));
    }
}
