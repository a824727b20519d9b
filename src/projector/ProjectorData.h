#pragma once

#include "engine/ScoreTypes.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class ScoreEngine;
class ScoreboardModel;

// One side of the projector picture, as the audience sees it (after any mirroring).
struct ProjectorSide
{
    QString name;
    int64_t points = 0;
    int64_t setsWon = 0;
    // This side's score of each set played, and the other side's of the same sets, blanks
    // removed.
    QStringList partials;
    QStringList rivalPartials;
    bool isServing = false;
    int64_t yellowCards = 0;
    bool redCard = false;
    bool timeoutUsed = false;
    // Null when the side has no shield.
    QImage logo;
    QString teamName;
    int64_t matchesWon = 0;

    bool operator==(const ProjectorSide &) const = default;

    // The compact name: the initial of the first word, ". " and the last word, in capitals;
    // a name of fewer than two words is only upper-cased.
    QString shortName() const;
    // The entries that hold something besides spaces and tabs, untrimmed and in order.
    static QStringList nonBlankPartials(const QStringList &entries);
};

struct ProjectorPointAlert
{
    ScorePointAlertKind kind = ScorePointAlertKind::Set;
    // The side holding the point is the one shown on the left.
    bool onLeft = true;

    bool operator==(const ProjectorPointAlert &) const = default;
};

// The snapshot every projector match design draws one frame from. Left and right are already
// in screen order. Built afresh for every redraw; it only copies values.
struct ProjectorData
{
    ProjectorSide left;
    ProjectorSide right;
    bool showLogos = true;
    bool showMatchScore = false;
    bool showPartials = false;
    // Absent while no timeout runs; true when the running timeout is the left side's.
    std::optional<bool> timeoutOnLeft;
    int64_t timeoutSeconds = 60;
    std::optional<ProjectorPointAlert> pointAlert;

    bool operator==(const ProjectorData &) const = default;

    // What the model and the engine hold now; `swapped` exchanges the two sides on screen.
    static ProjectorData fromModel(const ScoreboardModel &model, const ScoreEngine &engine,
                                   bool swapped);
};
