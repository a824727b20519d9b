#pragma once

#include <QHash>
#include <QMutex>
#include <QString>

#include <optional>

class ServerClock;

// The six-digit code that phones and button panels must present, drawn afresh at every launch and
// never stored. Ten wrong codes in a row from one client lock every remote out for 30 seconds;
// during a lockout even the right code is refused and nothing is counted. Wrong codes are counted
// per client, so a phone that keeps sending the right code does not wipe out a guesser's count.
class RemoteAccessCode final
{
public:
    static constexpr int maxFailedAttempts = 10;
    static constexpr qint64 lockoutDurationMs = 30'000;
    // Clients counted one by one; any further client shares a single count, so the table stays
    // small whatever the number of addresses.
    static constexpr int maxTrackedClients = 256;

    // The instance of the program, made (and its code drawn) on first use.
    static RemoteAccessCode &shared();

    explicit RemoteAccessCode(ServerClock &clock);

    RemoteAccessCode(const RemoteAccessCode &) = delete;
    RemoteAccessCode &operator=(const RemoteAccessCode &) = delete;

    // Written once at construction; safe to read from any thread without the lock.
    const QString &code() const { return m_code; }

    // A missing code is refused without counting as an attempt. `client` names who sent it (the
    // peer's address); a right code clears that client's count only.
    bool verifyAccessCode(const std::optional<QString> &candidate, const QString &client = {});

    int trackedClients() const;

    // Compares the UTF-8 bytes of both texts without stopping at the first difference, so the
    // time taken does not tell how many leading digits were right.
    static bool constantTimeEquals(const QString &a, const QString &b);

    // Six decimal digits, every value from 000000 to 999999 equally likely, from the system's
    // cryptographically secure source.
    static QString generateCode();

private:
    ServerClock &m_clock;
    const QString m_code;
    mutable QMutex m_lock;
    QHash<QString, int> m_failedAttempts;
    std::optional<qint64> m_lockedUntilMs;
};
