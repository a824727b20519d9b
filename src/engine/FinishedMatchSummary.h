#pragma once

#include "engine/ScoreSessionState.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

// The last finished match of an encounter, for the interlude screens and the overlay.
struct FinishedMatchSummary
{
    QString leftName;
    QString rightName;
    int64_t setsLeft = 0;
    int64_t setsRight = 0;
    QList<ScoreSetScore> setHistory;
    std::optional<ScoreSide> winner;

    bool operator==(const FinishedMatchSummary &) const = default;

    static FinishedMatchSummary fromMatch(const ScoreSingleMatchState &match);
};
