#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// One command of a phone remote or a button panel, as the local server hands it over: the command
// path without its "/" ("addPointLeft"), a remote-mode name ("setRemoteModeReferee"), or the
// whole request target of "/startQuickMatch", query included.
struct RemoteCommand
{
    enum class Kind {
        ToggleSlides,
        BeginSet,
        WarmUp,
        StartWarmedMatch,
        WarmUpOrStart,
        StartQuickMatch,
        ResetQuickKeepNames,
        ResetQuickMatchAll,
        DismissMatchFinished,
        AckMatchFinished,
        SetRemoteModeNormal,
        SetRemoteModeReferee,
        AddPointLeft,
        SubtractPointLeft,
        AddPointRight,
        SubtractPointRight,
        AddMatchLeft,
        SubtractMatchLeft,
        AddMatchRight,
        SubtractMatchRight,
        SetFirstServiceLeft,
        SetFirstServiceRight,
        ChangeService,
        ChangeViews,
        AckSetFinished,
        ConfirmOrBeginSet,
        TimeoutLeft,
        TimeoutRight,
        CancelTimeout,
        YellowCardLeft,
        YellowCardRight,
        RedCardLeft,
        RedCardRight,
        ResetScore,
        ResetSets,
        ClearCards,
        CancelQuickMatch,
    };

    // The first non-empty piece of the target before or between "?", every "/" removed.
    QString name;
    // The query's parameters: pieces of the text after the first "?" split at "&", each split
    // once at its first "="; a piece with an empty name or value counts for nothing. Values are
    // percent-decoded (kept raw when that fails, "+" stays "+"); the first of a repeated name
    // wins.
    QHash<QString, QString> parameters;

    static RemoteCommand parse(const QString &target);

    // The command the name stands for; none for any other name.
    std::optional<Kind> kind() const;

    // Every command name, in the order of Kind.
    static const QStringList &names();
    static QString nameOf(Kind kind);

    // Commands that change the match's course (slides, set start, warm-up, quick-match start,
    // resets, match acknowledgements, the set confirmation, the timeout cancel) run on a later
    // turn of the event loop, after the response has gone, against the state of that moment.
    static bool isDeferred(Kind kind);

    // Commands that play a match: start it (the warm-up, the first server, a quick match, a
    // new set), score it, start it or its set again, cancel it, or acknowledge its sets and its
    // end. The slides, the sides, the service, timeouts, cards and the match counts are not.
    static bool playsTheMatch(Kind kind);
};
