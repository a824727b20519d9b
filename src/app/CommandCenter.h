#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <optional>

// The named commands that the menu and the global keys send to the control panel. The raw values
// are the names both sides agree on, spelt exactly as the receivers expect them.
enum class CommandNotification {
    OpenSettings,
    GoHome,
    OpenPlayers,
    OpenActa,
    OpenConnections,
    ToggleScreen,
    AddPointLeft,
    SubtractPointLeft,
    AddPointRight,
    SubtractPointRight,
    ChangeService,
    ChangeViews,
    TimeoutPlayer1,
    TimeoutPlayer2,
    AddMatchesWonLeft,
    SusMatchesWonLeft,
    AddMatchesWonRight,
    SusMatchesWonRight,
};

inline constexpr std::array<CommandNotification, 18> allCommandNotifications {
    CommandNotification::OpenSettings,       CommandNotification::GoHome,
    CommandNotification::OpenPlayers,        CommandNotification::OpenActa,
    CommandNotification::OpenConnections,    CommandNotification::ToggleScreen,
    CommandNotification::AddPointLeft,       CommandNotification::SubtractPointLeft,
    CommandNotification::AddPointRight,      CommandNotification::SubtractPointRight,
    CommandNotification::ChangeService,      CommandNotification::ChangeViews,
    CommandNotification::TimeoutPlayer1,     CommandNotification::TimeoutPlayer2,
    CommandNotification::AddMatchesWonLeft,  CommandNotification::SusMatchesWonLeft,
    CommandNotification::AddMatchesWonRight, CommandNotification::SusMatchesWonRight,
};

QString rawValue(CommandNotification notification);
std::optional<CommandNotification> commandNotificationFromRaw(const QString &name);

// The program-wide notice board between the menu, the global keys and the control panel. A post
// carries nothing but the name; it is delivered on the main thread and every observer has run
// before post() returns. A name that nobody observes does nothing.
class CommandCenter final : public QObject
{
    Q_OBJECT

public:
    static CommandCenter &defaultCenter();

    void post(CommandNotification notification);
    // Posts one of the known names; any other text is ignored (false).
    bool post(const QString &name);

Q_SIGNALS:
    void posted(CommandNotification notification);

private:
    CommandCenter() = default;
};
