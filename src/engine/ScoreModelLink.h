#pragma once

#include "engine/FinishedMatchSummary.h"
#include "engine/IntermedioMode.h"

#include <QObject>

#include <optional>

// What the engine asks of the shared scoreboard model. The model implements it; the engine holds
// it weakly and skips every request while it is absent.
class ScoreModelLink : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void hideIntermedio() = 0;
    // Shows `mode` after `delaySeconds`; after `durationSeconds` hides it or switches to
    // `followUp`. Without a duration it stays until hidden.
    virtual void showIntermedio(IntermedioMode mode, std::optional<double> durationSeconds,
                                std::optional<IntermedioMode> followUp, double delaySeconds)
        = 0;
    virtual std::optional<FinishedMatchSummary> lastFinishedMatch() const = 0;
    virtual void setLastFinishedMatch(const std::optional<FinishedMatchSummary> &summary) = 0;
    virtual bool isTeamEncounter() const = 0;
    virtual void setShowDoublesDeciderPopup(bool show) = 0;
};
