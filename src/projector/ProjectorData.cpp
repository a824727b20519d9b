/*
 * Turns the live model and engine state into the plain snapshot that a projector frame is drawn
 * from. fromModel() fills both sides in the model's own order and exchanges them only at the end.
 * Values that name a side but live outside ProjectorSide, such as the running timeout and the
 * point alert, are mirrored on their own as they are set.
 */
#include "projector/ProjectorData.h"

#include "app/ScoreboardModel.h"
#include "engine/ScoreEngine.h"
#include "engine/ScoreRules.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// Spaces, tabs and the other space separators; a line break is not one of them.
bool isBlankCharacter(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

// Cutting at a grapheme boundary keeps a letter together with its combining accents. Empty text
// has no boundary ahead and comes back unchanged.
QString firstGrapheme(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    const qsizetype end = finder.toNextBoundary();
    return end > 0 ? text.left(end) : text;
}

} // namespace

// "one two three" becomes "O. THREE": the middle words are dropped, and repeated spaces do not
// count as words.
QString ProjectorSide::shortName() const
{
    const QString upper = name.toUpper();
    const QStringList words = upper.split(u' ', Qt::SkipEmptyParts);
    if (words.size() < 2)
        return upper;
    return firstGrapheme(words.first()) + QStringLiteral(". ") + words.last();
}

QStringList ProjectorSide::nonBlankPartials(const QStringList &entries)
{
    QStringList kept;
    for (const QString &entry : entries) {
        // An empty entry passes all_of() as well, so it is dropped along with the blank ones.
        if (!std::all_of(entry.cbegin(), entry.cend(), isBlankCharacter))
            kept.append(entry);
    }
    return kept;
}

ProjectorData ProjectorData::fromModel(const ScoreboardModel &model, const ScoreEngine &engine,
                                       bool swapped)
{
    const ScoreSessionState &state = engine.state();
    const ScoreSingleMatchState &match = state.currentMatch;

    // Through a set break the projector keeps the final score of the set just ended, and shows
    // no server.
    const bool setBreak = engine.isWaitingForNextSet() && !match.setHistory.isEmpty();
    ProjectorSide left;
    ProjectorSide right;
    // The test for an empty history matters here, because last() must not be called on an empty
    // list.
    if (setBreak) {
        left.points = match.setHistory.last().left;
        right.points = match.setHistory.last().right;
    } else {
        left.points = match.pointsLeft;
        right.points = match.pointsRight;
        // Any text other than these two words leaves both sides without the service.
        const QString service = model.currentService().toLower();
        left.isServing = service == QLatin1String("izquierda");
        right.isServing = service == QLatin1String("derecha");
    }
    left.setsWon = match.setsLeft;
    right.setsWon = match.setsRight;

    const QStringList setsLeft = ProjectorSide::nonBlankPartials(model.setsLeft());
    const QStringList setsRight = ProjectorSide::nonBlankPartials(model.setsRight());
    left.partials = setsLeft;
    left.rivalPartials = setsRight;
    right.partials = setsRight;
    right.rivalPartials = setsLeft;

    left.name = model.nameLeft();
    right.name = model.nameRight();
    left.yellowCards = model.yellowCardsLeft();
    right.yellowCards = model.yellowCardsRight();
    left.redCard = model.redCardLeft();
    right.redCard = model.redCardRight();
    left.timeoutUsed = model.timeoutLeftActive();
    right.timeoutUsed = model.timeoutRightActive();
    left.logo = model.leftLogo();
    right.logo = model.rightLogo();
    left.teamName = model.teamNameLeft();
    right.teamName = model.teamNameRight();
    left.matchesWon = model.matchesWonLeft();
    right.matchesWon = model.matchesWonRight();

    ProjectorData data;
    // Comparing with `swapped` flips the side when mirrored: a left timeout gives true != true,
    // which is false, so it shows on the right.
    if (const std::optional<ScoreSide> running = model.timeoutRunningSide())
        data.timeoutOnLeft = (*running == ScoreSide::Left) != swapped;
    data.timeoutSeconds = model.timeoutSecondsLeft();

    if (model.tvShowPointAlerts()) {
        // The model's encounter context comes first, and the engine's summary is used only when
        // the model has none.
        std::optional<EncounterContext> context = model.teamEncounterContext();
        if (!context)
            context = engine.teamSummary();
        // The leading :: is needed because the member pointAlert hides the free function of the
        // same name inside this class.
        if (const std::optional<ScorePointAlert> alert
            = ::pointAlert(match, state.matchFormat, state.pointsToWinSet, context)) {
            data.pointAlert
                = ProjectorPointAlert {alert->kind, (alert->side == ScoreSide::Left) != swapped};
        }
    }

    data.showLogos = model.tvShowLogos();
    data.showPartials = model.showPartialSets();
    data.showMatchScore = model.tvShowMatchScore() && model.isTeamEncounter();

    // This moves names, scores and cards together. The timeout and alert sides are already in
    // screen order and must not be flipped again.
    if (swapped)
        std::swap(left, right);
    data.left = std::move(left);
    data.right = std::move(right);
    return data;
}
