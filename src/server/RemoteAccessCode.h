#pragma once

#include <QHash>
#include <QMutex>
#include <QString>

#include <optional>

class ServerClock;

// The six-digit code that phones and button panels must present, drawn afresh at every launch and
// never stored. Ten wrong codes lock every remote out for 30 seconds; during a lockout even the
// right code is refused and nothing is counted.
//
// The ten are the wrong codes of all clients together since the last lockout: a machine that
// holds many addresses gets no more tries than one address does. Each client's own wrong codes
// are also counted, so that its right code takes only those off the total: a phone that mistyped
// and then got the code right is forgiven, a guesser's tries between a phone's commands are not.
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

    // Names this launch to the phones' pages, which read it without a code: a page that finds
    // another launch's name knows its code is gone without trying it. Drawn apart from the code,
    // so it tells nothing about it.
    const QString &runId() const { return m_runId; }

    // A missing code is refused without counting as an attempt. `client` names who sent it (the
    // peer's address); a right code takes that client's wrong codes off the total.
    bool verifyAccessCode(const std::optional<QString> &candidate, const QString &client = {});

    // Clients with wrong codes counted since the last lockout: never more than the wrong codes a
    // lockout allows.
    int trackedClients() const;

    // Compares the UTF-8 bytes of both texts without stopping at the first difference, so the
    // time taken does not tell how many leading digits were right.
    static bool constantTimeEquals(const QString &a, const QString &b);

    // Six decimal digits, every value from 000000 to 999999 equally likely, from the system's
    // cryptographically secure source.
    static QString generateCode();

    // Sixteen hexadecimal digits from the same secure source.
    static QString generateRunId();

private:
    ServerClock &m_clock;
    const QString m_code;
    const QString m_runId;
    mutable QMutex m_lock;
    // Each client's wrong codes since its last right code, and their total; both only since the
    // last lockout.
    QHash<QString, int> m_failedAttempts;
    int m_totalFailedAttempts = 0;
    std::optional<qint64> m_lockedUntilMs;
};
