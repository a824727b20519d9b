/*
 * Holds a command as a small value: a kind plus one set of fields shared by all kinds. A handler
 * switches on kind() and then reads the accessors that belong to it. The accessors do not check
 * the kind, so reading one that the command does not use quietly yields its default. There are no
 * setters, so the payload stays as the named constructor left it unless the whole object is
 * assigned over.
 */
#pragma once

#include "engine/ScoreTypes.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// One command for the score engine. Made only through the named constructors, which carry the
// payload each command takes.
class ScoreAction final
{
public:
    // A new kind needs a named constructor as well, since the real constructor is private and
    // outside code could not otherwise make it.
    enum class Kind {
        SetMode,
        SetMatchFormat,
        SetPointsToWin,
        SetLeftPlayerName,
        SetRightPlayerName,
        SetLeftTeamName,
        SetRightTeamName,
        SetLeftTeamPlayers,
        SetRightTeamPlayers,
        StartMatch,
        AddPoint,
        SubtractPoint,
        CallTimeout,
        SetYellowCard,
        SetRedCard,
        SetDisplayOrientation,
        EditSet,
        ChangeService,
        EndTimeout,
        ConfirmSet,
        ConfirmSetAndWait,
        BeginNextSet,
        UndoSetEnd,
        NextTeamMatch,
        ResetSets,
        ResetSession,
        EndEncounterAsDraw,
        ResetScore,
        ResetMatch,
        StartDoublesDecider,
    };

    static ScoreAction setMode(ScoreSessionMode mode);
    static ScoreAction setMatchFormat(ScoreMatchFormat format);
    static ScoreAction setPointsToWin(int64_t points);
    static ScoreAction setLeftPlayerName(const QString &name);
    static ScoreAction setRightPlayerName(const QString &name);
    static ScoreAction setLeftTeamName(const QString &name);
    static ScoreAction setRightTeamName(const QString &name);
    static ScoreAction setLeftTeamPlayers(const QStringList &players);
    static ScoreAction setRightTeamPlayers(const QStringList &players);
    // The one side argument that may be absent.
    static ScoreAction startMatch(std::optional<ScoreSide> firstServer);
    static ScoreAction addPoint(ScoreSide side);
    static ScoreAction subtractPoint(ScoreSide side);
    static ScoreAction callTimeout(ScoreSide side);
    static ScoreAction setYellowCard(ScoreSide side, bool shown);
    static ScoreAction setRedCard(ScoreSide side, bool shown);
    static ScoreAction setDisplayOrientation(ScoreDisplayOrientation orientation);
    // left and right are the two sides' values for the set at setIndex.
    static ScoreAction editSet(int64_t setIndex, int64_t left, int64_t right);
    static ScoreAction changeService();
    static ScoreAction endTimeout();
    static ScoreAction confirmSet();
    static ScoreAction confirmSetAndWait();
    static ScoreAction beginNextSet();
    static ScoreAction undoSetEnd();
    static ScoreAction nextTeamMatch();
    static ScoreAction resetSets();
    static ScoreAction resetSession();
    static ScoreAction endEncounterAsDraw();
    static ScoreAction resetScore();
    static ScoreAction resetMatch();
    static ScoreAction startDoublesDecider();

    Kind kind() const { return m_kind; }
    ScoreSessionMode mode() const { return m_mode; }
    ScoreMatchFormat format() const { return m_format; }
    ScoreDisplayOrientation orientation() const { return m_orientation; }
    // Falls back to Left when no side was stored, so it cannot tell "left" from "none": after
    // startMatch(std::nullopt) this gives Left while optionalSide() is empty.
    ScoreSide side() const { return m_side.value_or(ScoreSide::Left); }
    std::optional<ScoreSide> optionalSide() const { return m_side; }
    bool flag() const { return m_flag; }
    // This and texts() return references into the action, valid only while it lives; copy the
    // value to keep it longer.
    const QString &text() const { return m_text; }
    const QStringList &texts() const { return m_texts; }
    // Points for SetPointsToWin, the set index for EditSet, and 0 for the other kinds.
    int64_t number() const { return m_number; }
    int64_t left() const { return m_left; }
    int64_t right() const { return m_right; }

private:
    // Private and explicit, so a bare Kind cannot turn into an action that lacks its payload.
    explicit ScoreAction(Kind kind)
        : m_kind(kind)
    { }

    // Has no default, unlike the fields below, because each action must be given its kind on
    // construction.
    Kind m_kind;
    ScoreSessionMode m_mode = ScoreSessionMode::Simple;
    ScoreMatchFormat m_format = ScoreMatchFormat::BestOf5;
    ScoreDisplayOrientation m_orientation = ScoreDisplayOrientation::Normal;
    // Optional so that a match can start without a named first server.
    std::optional<ScoreSide> m_side;
    bool m_flag = false;
    QString m_text;
    QStringList m_texts;
    // The defaults from here on are ordinary values, not markers: a 0 may also have been passed
    // in, so the kind decides whether it means anything.
    int64_t m_number = 0;
    int64_t m_left = 0;
    int64_t m_right = 0;
};
