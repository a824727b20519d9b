#pragma once

#include "engine/ScoreAction.h"
#include "engine/ScoreModelLink.h"
#include "engine/ScoreRules.h"
#include "engine/ScoreSessionState.h"
#include "engine/UnreadableFileGuard.h"

#include <QObject>
#include <QPointer>

#include <optional>

// The rules core. It owns the running session and changes it only through apply(); a refused
// command changes, announces and writes nothing. Every accepted command is written at once to
// "score_session.json" when the engine persists.
class ScoreEngine final : public QObject
{
    Q_OBJECT

public:
    // With `persistsState` the stored session replaces `initial` when it can be read.
    explicit ScoreEngine(const ScoreSessionState &initial = {}, bool persistsState = true,
                         QObject *parent = nullptr);

    const ScoreSessionState &state() const { return m_state; }
    // A direct write by the panel. It announces the change but saves nothing: the caller runs
    // recomputeDerivedState() and persistState() itself.
    void setState(const ScoreSessionState &state);

    ScoreModelLink *model() const { return m_model.data(); }
    void setModel(ScoreModelLink *model);

    bool persistsState() const { return m_persistsState; }

    void apply(const ScoreAction &action);

    bool isWaitingForNextSet() const;
    void recomputeDerivedState();
    // Writes the session whole or not at all (AtomicFile). A failed write keeps the previous file
    // and the session in memory; FileWriteMonitor announces it, so the panel can warn, and the
    // next accepted command writes again.
    void persistState();
    std::optional<ScoreSetEditError> checkSetEdit(int64_t setIndex, int64_t left,
                                                  int64_t right) const;
    bool pendingSetDecidesMatch() const;
    std::optional<EncounterContext> teamSummary() const;

Q_SIGNALS:
    void stateChanged();

private:
    bool applyAccepted(const ScoreAction &action);

    void ensureTeamState();
    void applyTeamPairing();
    void checkSetEnd();
    void confirmPendingSet();
    void undoPendingSet();
    // The undo of a set end, also reached by a -1 for the winner of the waiting set.
    void takeBackSetEnd();
    void prepareNextSet();
    void finishMatch(ScoreSide winner);
    void startNextTeamMatch();
    void recountSets();
    void recompute();

    ScoreSessionState m_state;
    QPointer<ScoreModelLink> m_model;
    bool m_persistsState;
    // An unreadable session file is kept aside before the first command writes a new one.
    UnreadableFileGuard m_fileGuard;
    bool m_waitBeforeNextSet = false;
};
