/*
 * Ties one callback to 28 model signals and the engine's state signal. Nothing is called at
 * connection time, so the caller draws its first picture itself, and a second call with the same
 * context makes each change call back twice.
 */
#include "projector/ProjectorInputs.h"

#include "app/ScoreboardModel.h"
#include "engine/ScoreEngine.h"

#include <array>

void connectProjectorInputs(ScoreboardModel &model, ScoreEngine &engine, QObject *context,
                            const std::function<void()> &changed)
{
    using Signal = void (ScoreboardModel::*)();
    // The size must match the list: a larger number would leave null signal pointers at the end,
    // which cannot be connected. Entries must be signals without arguments to fit the Signal type.
    static constexpr std::array<Signal, 28> signals_ {
        &ScoreboardModel::currentServiceChanged,     &ScoreboardModel::nameLeftChanged,
        &ScoreboardModel::nameRightChanged,          &ScoreboardModel::setsLeftChanged,
        &ScoreboardModel::setsRightChanged,          &ScoreboardModel::yellowCardsLeftChanged,
        &ScoreboardModel::yellowCardsRightChanged,   &ScoreboardModel::redCardLeftChanged,
        &ScoreboardModel::redCardRightChanged,       &ScoreboardModel::timeoutLeftActiveChanged,
        &ScoreboardModel::timeoutRightActiveChanged, &ScoreboardModel::leftLogoChanged,
        &ScoreboardModel::rightLogoChanged,          &ScoreboardModel::teamNameLeftChanged,
        &ScoreboardModel::teamNameRightChanged,      &ScoreboardModel::matchesWonLeftChanged,
        &ScoreboardModel::matchesWonRightChanged,    &ScoreboardModel::timeoutRunningSideChanged,
        &ScoreboardModel::timeoutSecondsLeftChanged, &ScoreboardModel::tvShowPointAlertsChanged,
        &ScoreboardModel::tvShowLogosChanged,        &ScoreboardModel::tvShowMatchScoreChanged,
        &ScoreboardModel::isTeamEncounterChanged,    &ScoreboardModel::isDoublesMatchChanged,
        &ScoreboardModel::showPartialSetsChanged,    &ScoreboardModel::tvLayoutModeChanged,
        &ScoreboardModel::tvCustomizationsChanged,   &ScoreboardModel::tvBackgroundImagesChanged,
    };
    // With `context` as receiver, Qt drops the connections when it is destroyed, so `changed` may
    // capture it.
    for (const Signal signal : signals_)
        QObject::connect(&model, signal, context, changed);
    QObject::connect(&engine, &ScoreEngine::stateChanged, context, changed);
}
