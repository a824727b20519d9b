#include "panel/GlidingRowLayout.h"

#include <QWidget>

#include <cmath>

GlidingRowLayout::GlidingRowLayout(ModelClock &clock, bool animate,
                                   std::chrono::milliseconds duration, QWidget *parent)
    : QHBoxLayout(parent)
    , m_transition(
          clock, animate, duration,
          [this](double progress) {
              m_progress = progress;
              place();
          },
          [this] {
              m_from.clear();
              m_to.clear();
              // Placed once more by the row itself: whatever happened during the glide, every
              // widget ends exactly where the row puts it.
              invalidate();
              activate();
          })
{ }

void GlidingRowLayout::glide(const std::function<void()> &reorder)
{
    QWidget *row = parentWidget();
    if (!m_transition.animates() || !row || !row->isVisible()) {
        reorder();
        return;
    }
    // Mid-glide the widgets are drawn between two places: that is where the next glide starts.
    m_from.clear();
    m_to.clear();
    for (int i = 0; i < count(); ++i) {
        if (const QWidget *widget = itemAt(i)->widget())
            m_from.insert(widget, widget->geometry());
    }
    reorder();
    m_transition.start();
    // The new order is placed now, not on the next turn of the event loop, so the first frame
    // already knows where every widget is going.
    activate();
}

void GlidingRowLayout::invalidate()
{
    m_placingDue = true;
    QHBoxLayout::invalidate();
}

void GlidingRowLayout::setGeometry(const QRect &rect)
{
    // The row places its widgets only when something changed; otherwise they stay where the
    // glide has drawn them, and where they are going is still what it was.
    const bool placing = m_placingDue || rect != geometry();
    m_placingDue = false;
    QHBoxLayout::setGeometry(rect);
    if (!isGliding() || !placing)
        return;
    m_to.clear();
    for (int i = 0; i < count(); ++i) {
        if (QWidget *widget = itemAt(i)->widget())
            m_to.insert(widget, widget->geometry());
    }
    place();
}

void GlidingRowLayout::place()
{
    const auto between
        = [this](int a, int b) { return int(std::lround(a + (b - a) * m_progress)); };
    // Only the sideways position and the width move; heights are the row's at every step.
    for (int i = 0; i < count(); ++i) {
        QWidget *widget = itemAt(i)->widget();
        const auto from = m_from.constFind(widget);
        const auto to = m_to.constFind(widget);
        if (!widget || from == m_from.cend() || to == m_to.cend())
            continue;
        widget->setGeometry(QRect(between(from->x(), to->x()), to->y(),
                                  between(from->width(), to->width()), to->height()));
    }
}
