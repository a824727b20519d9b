#pragma once

#include <QImage>
#include <QString>

#include <cstdint>

class ScoreboardModel;

// What a team-encounter count is drawn from: both clubs as the model holds them (never swapped:
// the mirrored view of the match designs plays no part here), their matches won and shields.
struct GeneralScoreData
{
    QString leftTeam;
    QString rightTeam;
    int64_t leftScore = 0;
    int64_t rightScore = 0;
    // Null when the side has no shield.
    QImage leftLogo;
    QImage rightLogo;

    bool operator==(const GeneralScoreData &) const = default;

    // An empty club name reads as the translated "Local" or "Visitante"; a name of blanks is
    // kept as it is.
    static GeneralScoreData fromModel(const ScoreboardModel &model);
};
