#pragma once

#include "app/ModelClock.h"

#include <chrono>
#include <functional>
#include <memory>

// An ease-in-out change of the panel's look, played on the panel's clock (so tests step it by
// hand). From start() on, `step` gets the eased share of the way done, from 0 to 1, about sixty
// times a second and exactly 1 at the end, after which `finished` runs. Without animation start()
// goes to the end at once. Starting again while running restarts from 0: the owner starts its
// next change from wherever its look stands.
class PanelTransition final
{
public:
    using Step = std::function<void(double progress)>;

    // The clock must outlive this.
    PanelTransition(ModelClock &clock, bool animate, std::chrono::milliseconds duration, Step step,
                    std::function<void()> finished = {});
    ~PanelTransition();

    bool animates() const { return m_animate; }
    bool isRunning() const { return m_next != nullptr; }
    void start();
    // Goes to the end at once, if running.
    void finish();

private:
    void frame();
    void end();

    ModelClock &m_clock;
    bool m_animate;
    std::chrono::milliseconds m_duration;
    Step m_step;
    std::function<void()> m_finished;
    ModelClock::Time m_start {0};
    std::unique_ptr<ModelClock::Call> m_next;
};
