/*
 * Translates commands to text names and back through one table, and hands them to observers as a
 * Qt signal. Text enters through post(name), which looks it up and passes a match to the typed
 * post(), so both routes end in the same signal. Posts belong on the application object's thread,
 * which builds with assertions enabled check.
 */
#include "app/CommandCenter.h"

#include "engine/RawValueTable.h"

#include <QCoreApplication>
#include <QThread>

#include <utility>

namespace {

// The uneven capitals, as in "subtractPointRightShortcut", are part of the names: changing one
// changes both what rawValue() returns and what post(name) looks for.
constexpr RawValueTable<CommandNotification, 18> names {{
    {CommandNotification::OpenSettings, "VLM.command.openSettings"},
    {CommandNotification::GoHome, "VLM.command.goHome"},
    {CommandNotification::OpenPlayers, "VLM.command.openPlayers"},
    {CommandNotification::OpenActa, "VLM.command.openActa"},
    {CommandNotification::OpenConnections, "VLM.command.openConnections"},
    {CommandNotification::ToggleScreen, "VLM.command.toggleScreen"},
    {CommandNotification::AddPointLeft, "AddPointLeftShortcut"},
    {CommandNotification::SubtractPointLeft, "SubtractPointLeftShortcut"},
    {CommandNotification::AddPointRight, "AddPointRightShortcut"},
    {CommandNotification::SubtractPointRight, "subtractPointRightShortcut"},
    {CommandNotification::ChangeService, "ChangeServiceShortcut"},
    {CommandNotification::ChangeViews, "ChangeViewsShortcut"},
    {CommandNotification::TimeoutPlayer1, "TimeoutPlayer1Shortcut"},
    {CommandNotification::TimeoutPlayer2, "TimeoutPlayer2Shortcut"},
    {CommandNotification::AddMatchesWonLeft, "AddmatchesWonLeftShortcut"},
    {CommandNotification::SusMatchesWonLeft, "SusmatchesWonLeftShortcut"},
    {CommandNotification::AddMatchesWonRight, "AddmatchesWonRightShortcut"},
    {CommandNotification::SusMatchesWonRight, "SusmatchesWonRightShortcut"},
}};

} // namespace

QString rawValue(CommandNotification notification)
{
    return rawValueIn(names, notification);
}

std::optional<CommandNotification> commandNotificationFromRaw(const QString &name)
{
    return valueFromRaw(names, name);
}

CommandCenter &CommandCenter::defaultCenter()
{
    static CommandCenter center;
    return center;
}

void CommandCenter::post(CommandNotification notification)
{
    // Observers run inside the post; from another thread they would run on the wrong one.
    Q_ASSERT(!QCoreApplication::instance()
             || QThread::currentThread() == QCoreApplication::instance()->thread());
    // An observer that posts again nests its post inside this one: with direct connections the
    // inner command reaches its observers before the outer one reaches the rest.
    Q_EMIT posted(notification);
}

bool CommandCenter::post(const QString &name)
{
    const auto notification = commandNotificationFromRaw(name);
    if (!notification)
        return false;
    post(*notification);
    return true;
}
