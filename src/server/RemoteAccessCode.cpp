/*
 * Draws the access code and the launch's name at construction, then judges each presented code
 * under one mutex. verifyAccessCode() settles any lockout first, compares next, and books a
 * failure last. The per-client counts and the total change together, so the total stays the sum of
 * the counts.
 */
#include "server/RemoteAccessCode.h"

#include "server/ServerClock.h"
#include "server/ServerLog.h"

#include <QMutexLocker>
#include <QRandomGenerator>

RemoteAccessCode &RemoteAccessCode::shared()
{
    static RemoteAccessCode instance(ServerClock::system());
    return instance;
}

RemoteAccessCode::RemoteAccessCode(ServerClock &clock)
    : m_clock(clock)
    , m_code(generateCode())
    , m_runId(generateRunId())
{ }

bool RemoteAccessCode::verifyAccessCode(const std::optional<QString> &candidate,
                                        const QString &client)
{
    const QMutexLocker locker(&m_lock);
    // No timer ends a lockout: the first call at or after its end time clears it and is then
    // judged normally.
    if (m_lockedUntilMs) {
        if (m_clock.nowMs() < *m_lockedUntilMs)
            return false;
        m_lockedUntilMs.reset();
        m_failedAttempts.clear();
        m_totalFailedAttempts = 0;
    }
    if (!candidate)
        return false;
    if (constantTimeEquals(*candidate, m_code)) {
        // take() removes the client's entry and gives 0 for an unknown client. With 3 wrong codes
        // from one client and 4 from another, a right code from the first leaves a total of 4.
        m_totalFailedAttempts -= m_failedAttempts.take(client);
        return true;
    }
    ++m_failedAttempts[client];
    ++m_totalFailedAttempts;
    if (m_totalFailedAttempts >= maxFailedAttempts) {
        m_lockedUntilMs = m_clock.nowMs() + lockoutDurationMs;
        m_failedAttempts.clear();
        m_totalFailedAttempts = 0;
        qCDebug(lcServer).noquote() << "🔒 Demasiados intentos fallidos: mando bloqueado "
                                    << lockoutDurationMs / 1000 << " s";
    }
    return false;
}

int RemoteAccessCode::trackedClients() const
{
    const QMutexLocker locker(&m_lock);
    return int(m_failedAttempts.size());
}

bool RemoteAccessCode::constantTimeEquals(const QString &a, const QString &b)
{
    const QByteArray left = a.toUtf8();
    const QByteArray right = b.toUtf8();
    // The loop below indexes both arrays by the left one's size, so the sizes must match.
    if (left.size() != right.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < left.size(); ++i)
        difference |= static_cast<unsigned char>(left[i] ^ right[i]);
    return difference == 0;
}

QString RemoteAccessCode::generateCode()
{
    constexpr quint64 range = 1'000'000;
    // The largest multiple of the range below 2^32: draws at or above it are thrown away, so
    // the remainder is uniform.
    constexpr quint64 limit = (quint64(1) << 32) - ((quint64(1) << 32) % range);
    quint64 value = 0;
    // 2^32 is 4,294,967,296, which makes the limit 4,294,000,000; a repeat is rare.
    do {
        value = QRandomGenerator::system()->generate();
    } while (value >= limit);
    // Zeros fill the text to six places: a remainder of 42 gives "000042".
    return QStringLiteral("%1").arg(value % range, 6, 10, QLatin1Char('0'));
}

QString RemoteAccessCode::generateRunId()
{
    return QStringLiteral("%1").arg(QRandomGenerator::system()->generate64(), 16, 16,
                                    QLatin1Char('0'));
}
