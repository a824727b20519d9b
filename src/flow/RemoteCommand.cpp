/*
 * Turns a request target into a command name with parameters, and maps that name to a Kind and
 * back. The mapping is by position: a name's index in one table is the numeric value of its Kind,
 * so the table and the enum must keep the same order and length. Two switches then sort the Kinds
 * for the dispatcher, which asks whether to queue a command and whether the state of the encounter
 * can hold it back.
 */
#include "flow/RemoteCommand.h"

#include "server/LocalCommandServer.h"

#include <array>

namespace {

// Index 12, "addPointLeft", is Kind::AddPointLeft. A name moved here without its enumerator would
// run another command, with no compile error.
constexpr std::array<const char *, 37> commandNames {
    "toggleSlides",
    "beginSet",
    "warmUp",
    "startWarmedMatch",
    "warmUpOrStart",
    "startQuickMatch",
    "resetQuickKeepNames",
    "resetQuickMatchAll",
    "dismissMatchFinished",
    "ackMatchFinished",
    "setRemoteModeNormal",
    "setRemoteModeReferee",
    "addPointLeft",
    "subtractPointLeft",
    "addPointRight",
    "subtractPointRight",
    "addMatchLeft",
    "subtractMatchLeft",
    "addMatchRight",
    "subtractMatchRight",
    "setFirstServiceLeft",
    "setFirstServiceRight",
    "changeService",
    "changeViews",
    "ackSetFinished",
    "confirmOrBeginSet",
    "timeoutLeft",
    "timeoutRight",
    "cancelTimeout",
    "yellowCardLeft",
    "yellowCardRight",
    "redCardLeft",
    "redCardRight",
    "resetScore",
    "resetSets",
    "clearCards",
    "cancelQuickMatch",
};

} // namespace

RemoteCommand RemoteCommand::parse(const QString &target)
{
    RemoteCommand command;
    // "/startQuickMatch?left=Ana" gives "startQuickMatch". An empty target leaves the name empty,
    // which matches no Kind.
    const QStringList pieces = target.split(u'?', Qt::SkipEmptyParts);
    if (!pieces.isEmpty())
        command.name = QString(pieces.first()).remove(u'/');

    // The server reads the access code from the same query the same way.
    command.parameters = LocalCommandServer::queryParameters(target);
    return command;
}

std::optional<RemoteCommand::Kind> RemoteCommand::kind() const
{
    // The match is exact and case-sensitive.
    const qsizetype index = names().indexOf(name);
    if (index < 0)
        return std::nullopt;
    return static_cast<Kind>(index);
}

const QStringList &RemoteCommand::names()
{
    static const QStringList list = [] {
        QStringList result;
        for (const char *commandName : commandNames)
            result.append(QString::fromLatin1(commandName));
        return result;
    }();
    return list;
}

QString RemoteCommand::nameOf(Kind kind)
{
    return names().at(static_cast<qsizetype>(kind));
}

bool RemoteCommand::isDeferred(Kind kind)
{
    switch (kind) {
    case Kind::ToggleSlides:
    case Kind::BeginSet:
    case Kind::WarmUp:
    case Kind::StartWarmedMatch:
    case Kind::WarmUpOrStart:
    case Kind::StartQuickMatch:
    case Kind::ResetQuickKeepNames:
    case Kind::ResetQuickMatchAll:
    case Kind::DismissMatchFinished:
    case Kind::AckMatchFinished:
    case Kind::ConfirmOrBeginSet:
    case Kind::CancelTimeout:
    case Kind::CancelQuickMatch:
        return true;
    // AckSetFinished falls here and runs at once when sent by itself, though a queued
    // ConfirmOrBeginSet can turn into it.
    default:
        return false;
    }
}

bool RemoteCommand::playsTheMatch(Kind kind)
{
    switch (kind) {
    case Kind::BeginSet:
    case Kind::WarmUp:
    case Kind::StartWarmedMatch:
    case Kind::WarmUpOrStart:
    case Kind::StartQuickMatch:
    case Kind::ResetQuickKeepNames:
    case Kind::ResetQuickMatchAll:
    case Kind::AckMatchFinished:
    case Kind::AddPointLeft:
    case Kind::SubtractPointLeft:
    case Kind::AddPointRight:
    case Kind::SubtractPointRight:
    case Kind::SetFirstServiceLeft:
    case Kind::SetFirstServiceRight:
    case Kind::AckSetFinished:
    case Kind::ConfirmOrBeginSet:
    case Kind::ResetScore:
    case Kind::ResetSets:
    case Kind::CancelQuickMatch:
        return true;
    // A Kind not listed above is never held back by the encounter, so a new command that starts or
    // scores a match needs its own case.
    default:
        return false;
    }
}
