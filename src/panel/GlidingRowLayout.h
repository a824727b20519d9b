#pragma once

#include "panel/PanelTransition.h"

#include <QHBoxLayout>
#include <QHash>
#include <QRect>

// A row whose widgets glide to their new places when their order changes: each widget moves
// sideways from where it is drawn to where the row now puts it (ease in and out). The row's sizes
// are the new order's at once, so nothing above it (the window's fit among others) sees the
// movement. A new glide during one starts from where the widgets stand and always ends with every
// widget in its place.
class GlidingRowLayout final : public QHBoxLayout
{
    Q_OBJECT

public:
    // The clock must outlive this; without animation a change of order shows at once.
    GlidingRowLayout(ModelClock &clock, bool animate, std::chrono::milliseconds duration,
                     QWidget *parent);

    bool isGliding() const { return m_transition.isRunning(); }
    // Runs `reorder`, which changes the order of the row's widgets, and glides them to their new
    // places; a hidden row just takes the new order.
    void glide(const std::function<void()> &reorder);

    void invalidate() override;
    void setGeometry(const QRect &rect) override;

private:
    void place();

    PanelTransition m_transition;
    double m_progress = 1;
    bool m_placingDue = true;
    // Where each widget stood when the glide began, and where the row puts it now.
    QHash<const QWidget *, QRect> m_from;
    QHash<const QWidget *, QRect> m_to;
};
