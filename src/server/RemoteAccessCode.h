#pragma once

#include <QMutex>
#include <QString>

#include <optional>

class ServerClock;

// The six-digit code that phones and button panels must present, drawn afresh at every launch and
// never stored. Ten wrong codes in a row lock every remote out for 30 seconds; during a lockout
// even the right code is refused and nothing is counted.
class RemoteAccessCode final
{
public:
    static constexpr int maxFailedAttempts = 10;
    static constexpr qint64 lockoutDurationMs = 30'000;

    // The instance of the program, made (and its code drawn) on first use.
    static RemoteAccessCode &shared();

    explicit RemoteAccessCode(ServerClock &clock);

    RemoteAccessCode(const RemoteAccessCode &) = delete;
    RemoteAccessCode &operator=(const RemoteAccessCode &) = delete;

    // Written once at construction; safe to read from any thread without the lock.
    const QString &code() const { return m_code; }

    // A missing code is refused without counting as an attempt.
    bool verifyAccessCode(const std::optional<QString> &candidate);

    // Compares the UTF-8 bytes of both texts without stopping at the first difference, so the
    // time taken does not tell how many leading digits were right.
    static bool constantTimeEquals(const QString &a, const QString &b);

    // Six decimal digits, every value from 000000 to 999999 equally likely, from the system's
    // cryptographically secure source.
    static QString generateCode();

private:
    ServerClock &m_clock;
    const QString m_code;
    QMutex m_lock;
    int m_failedAttempts = 0;
    std::optional<qint64> m_lockedUntilMs;
};
