/*
 * Builds the scoreboard's resting state from one set of data, with balls and overlays fully shown
 * or hidden. Fields not set here keep their defaults, so no alert change is under way and the glow
 * is small.
 */
#include "projector/ProjectorMotion.h"

#include <algorithm>

ProjectorMotion ProjectorMotion::still(const ProjectorData &data)
{
    ProjectorMotion motion;
    motion.pointsLeft = NumberTransition::still(data.left.points);
    motion.pointsRight = NumberTransition::still(data.right.points);
    motion.setsLeft = NumberTransition::still(data.left.setsWon);
    motion.setsRight = NumberTransition::still(data.right.setsWon);
    motion.matchesLeft = NumberTransition::still(data.left.matchesWon);
    motion.matchesRight = NumberTransition::still(data.right.matchesWon);
    motion.ballLeft = data.left.isServing ? 1 : 0;
    motion.ballRight = data.right.isServing ? 1 : 0;
    motion.timeoutOpacity = data.timeoutOnLeft ? 1 : 0;
    motion.timeoutOnLeft = data.timeoutOnLeft;
    motion.countdown = TextTransition::still(clockText(data.timeoutSeconds));
    motion.barFraction = barShare(data.timeoutSeconds);
    motion.badgeOpacity = data.pointAlert ? 1 : 0;
    motion.badgeAlert = data.pointAlert;
    return motion;
}

QString ProjectorMotion::clockText(int64_t seconds)
{
    // Clamped before the split, since a negative count would give a negative remainder. Minutes do
    // not roll into hours: 75 reads 1:15 and 3605 reads 60:05.
    const int64_t s = std::max<int64_t>(seconds, 0);
    return QString::asprintf("%lld:%02lld", static_cast<long long>(s / 60),
                             static_cast<long long>(s % 60));
}

double ProjectorMotion::barShare(int64_t seconds)
{
    // 45 seconds give 0.75, while 90 are clamped to 60 and give 1.
    return double(std::clamp<int64_t>(seconds, 0, 60)) / 60.0;
}
