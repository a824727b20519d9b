#pragma once

#include <QCoreApplication>
#include <QString>

class ScoreboardModel;

// The rules of the overlay output card's switches, beside the card. Both switches set the
// interlude screen directly: they bypass the model's interlude operation on purpose, so the
// interludes setting does not stop them and no countdown or hiding is planned (the presentation
// stays until it is switched off or replaced).
class OverlayOutputSwitches final
{
    Q_DECLARE_TR_FUNCTIONS(OverlayOutputSwitches)

public:
    OverlayOutputSwitches() = delete;

    // Flips the overlay output; switching it off also takes the presentation screen and any
    // interlude off. The advertising panel is left as it is.
    static void toggleOverlay(ScoreboardModel &model);
    // Takes the presentation screen off (and whatever interlude replaced it), or puts it on
    // air: output on, presentation on, advertising panel off, interlude "inicioPartido".
    static void togglePresentation(ScoreboardModel &model);

    // The advertising button works only with slides and away from the presentation screen.
    static bool advertisingEnabled(const ScoreboardModel &model);
    // The advertising button's help: why it is off, or what it does.
    static QString advertisingTip(const ScoreboardModel &model);
};
