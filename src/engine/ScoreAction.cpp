/*
 * Builds the commands, each by setting a kind and then filling just the fields that kind uses; the
 * rest keep the defaults from the class. Nothing is checked or applied here: ranges, empty names
 * and whether a command fits the current state are left to whoever handles it. Several kinds share
 * a field, so the kind must be read before the payload.
 */
#include "engine/ScoreAction.h"

ScoreAction ScoreAction::setMode(ScoreSessionMode mode)
{
    ScoreAction action(Kind::SetMode);
    action.m_mode = mode;
    return action;
}

ScoreAction ScoreAction::setMatchFormat(ScoreMatchFormat format)
{
    ScoreAction action(Kind::SetMatchFormat);
    action.m_format = format;
    return action;
}

// The number is stored as given, so zero or a negative value also makes a valid object.
ScoreAction ScoreAction::setPointsToWin(int64_t points)
{
    ScoreAction action(Kind::SetPointsToWin);
    action.m_number = points;
    return action;
}

// The four name commands all store into m_text; the kind alone tells player from team and left
// from right.
ScoreAction ScoreAction::setLeftPlayerName(const QString &name)
{
    ScoreAction action(Kind::SetLeftPlayerName);
    action.m_text = name;
    return action;
}

ScoreAction ScoreAction::setRightPlayerName(const QString &name)
{
    ScoreAction action(Kind::SetRightPlayerName);
    action.m_text = name;
    return action;
}

ScoreAction ScoreAction::setLeftTeamName(const QString &name)
{
    ScoreAction action(Kind::SetLeftTeamName);
    action.m_text = name;
    return action;
}

ScoreAction ScoreAction::setRightTeamName(const QString &name)
{
    ScoreAction action(Kind::SetRightTeamName);
    action.m_text = name;
    return action;
}

// The whole list is carried, in the caller's order, in the field shared by both team commands.
ScoreAction ScoreAction::setLeftTeamPlayers(const QStringList &players)
{
    ScoreAction action(Kind::SetLeftTeamPlayers);
    action.m_texts = players;
    return action;
}

ScoreAction ScoreAction::setRightTeamPlayers(const QStringList &players)
{
    ScoreAction action(Kind::SetRightTeamPlayers);
    action.m_texts = players;
    return action;
}

// An empty firstServer is kept as empty. Read it back with optionalSide(), because side() would
// report Left.
ScoreAction ScoreAction::startMatch(std::optional<ScoreSide> firstServer)
{
    ScoreAction action(Kind::StartMatch);
    action.m_side = firstServer;
    return action;
}

// From here to the card commands a side is required, so side() gives back exactly what was passed.
ScoreAction ScoreAction::addPoint(ScoreSide side)
{
    ScoreAction action(Kind::AddPoint);
    action.m_side = side;
    return action;
}

ScoreAction ScoreAction::subtractPoint(ScoreSide side)
{
    ScoreAction action(Kind::SubtractPoint);
    action.m_side = side;
    return action;
}

ScoreAction ScoreAction::callTimeout(ScoreSide side)
{
    ScoreAction action(Kind::CallTimeout);
    action.m_side = side;
    return action;
}

// One command covers both directions: shown is true to show the card and false to take it away.
ScoreAction ScoreAction::setYellowCard(ScoreSide side, bool shown)
{
    ScoreAction action(Kind::SetYellowCard);
    action.m_side = side;
    action.m_flag = shown;
    return action;
}

ScoreAction ScoreAction::setRedCard(ScoreSide side, bool shown)
{
    ScoreAction action(Kind::SetRedCard);
    action.m_side = side;
    action.m_flag = shown;
    return action;
}

ScoreAction ScoreAction::setDisplayOrientation(ScoreDisplayOrientation orientation)
{
    ScoreAction action(Kind::SetDisplayOrientation);
    action.m_orientation = orientation;
    return action;
}

// The set index travels in m_number, the field setPointsToWin() uses for points. editSet(1, 11, 9)
// gives number() 1, left() 11 and right() 9.
ScoreAction ScoreAction::editSet(int64_t setIndex, int64_t left, int64_t right)
{
    ScoreAction action(Kind::EditSet);
    action.m_number = setIndex;
    action.m_left = left;
    action.m_right = right;
    return action;
}

// This command and those after it carry no payload, so the kind is the whole message and the other
// accessors return defaults.
ScoreAction ScoreAction::changeService()
{
    return ScoreAction(Kind::ChangeService);
}
ScoreAction ScoreAction::endTimeout()
{
    return ScoreAction(Kind::EndTimeout);
}
ScoreAction ScoreAction::confirmSet()
{
    return ScoreAction(Kind::ConfirmSet);
}
// Differs from confirmSet() in its kind alone; the waiting is up to the handler.
ScoreAction ScoreAction::confirmSetAndWait()
{
    return ScoreAction(Kind::ConfirmSetAndWait);
}
ScoreAction ScoreAction::beginNextSet()
{
    return ScoreAction(Kind::BeginNextSet);
}
ScoreAction ScoreAction::undoSetEnd()
{
    return ScoreAction(Kind::UndoSetEnd);
}
ScoreAction ScoreAction::nextTeamMatch()
{
    return ScoreAction(Kind::NextTeamMatch);
}
ScoreAction ScoreAction::resetSets()
{
    return ScoreAction(Kind::ResetSets);
}
ScoreAction ScoreAction::resetSession()
{
    return ScoreAction(Kind::ResetSession);
}
ScoreAction ScoreAction::endEncounterAsDraw()
{
    return ScoreAction(Kind::EndEncounterAsDraw);
}
ScoreAction ScoreAction::resetScore()
{
    return ScoreAction(Kind::ResetScore);
}
ScoreAction ScoreAction::resetMatch()
{
    return ScoreAction(Kind::ResetMatch);
}
ScoreAction ScoreAction::startDoublesDecider()
{
    return ScoreAction(Kind::StartDoublesDecider);
}
