/*
 * Plays the shared model for the engine: the state that the engine reads comes from public fields
 * a test can set beforehand, and its requests are kept in calling order, so that a test can
 * compare the whole list.
 */
#pragma once

#include "engine/ScoreModelLink.h"

#include <QStringList>

// Stands in for the shared model: records every request the engine makes, as text.
class RecordingModelLink final : public ScoreModelLink
{
    Q_OBJECT

public:
    using ScoreModelLink::ScoreModelLink;

    void hideIntermedio() override { requests.append(QStringLiteral("hide")); }

    void showIntermedio(IntermedioMode mode, std::optional<double> duration,
                        std::optional<IntermedioMode> followUp, double delay) override
    {
        // An absent duration or follow-up becomes "-" and keeps its place: a duration of 30, no
        // follow-up and a delay of 0.5 give "show MODE 30 - 0.5", with the mode's raw value for
        // MODE.
        requests.append(
            QStringLiteral("show %1 %2 %3 %4")
                .arg(rawValue(mode), duration ? QString::number(*duration) : QStringLiteral("-"),
                     followUp ? rawValue(*followUp) : QStringLiteral("-"), QString::number(delay)));
    }

    std::optional<FinishedMatchSummary> lastFinishedMatch() const override { return lastMatch; }

    void setLastFinishedMatch(const std::optional<FinishedMatchSummary> &summary) override
    {
        lastMatch = summary;
        requests.append(summary ? QStringLiteral("last match") : QStringLiteral("no last match"));
    }

    bool isTeamEncounter() const override { return teamEncounter; }

    void setShowDoublesDeciderPopup(bool show) override
    {
        // The recorded text is the same for true and false; this field tells them apart.
        doublesDeciderPopup = show;
        requests.append(QStringLiteral("doubles question"));
    }

    QStringList requests;
    std::optional<FinishedMatchSummary> lastMatch;
    bool teamEncounter = false;
    bool doublesDeciderPopup = false;
};
