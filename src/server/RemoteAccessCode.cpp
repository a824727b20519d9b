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
{ }

namespace {

// The count shared by the clients that find the table full.
const QString &crowdKey()
{
    static const QString key = QStringLiteral("*");
    return key;
}

} // namespace

bool RemoteAccessCode::verifyAccessCode(const std::optional<QString> &candidate,
                                        const QString &client)
{
    const QMutexLocker locker(&m_lock);
    if (m_lockedUntilMs) {
        if (m_clock.nowMs() < *m_lockedUntilMs)
            return false;
        m_lockedUntilMs.reset();
        m_failedAttempts.clear();
    }
    if (!candidate)
        return false;
    QString key = client;
    if (!m_failedAttempts.contains(key) && m_failedAttempts.size() >= maxTrackedClients)
        key = crowdKey();
    if (constantTimeEquals(*candidate, m_code)) {
        // One client of the crowd knowing the code says nothing of the others.
        if (key != crowdKey())
            m_failedAttempts.remove(key);
        return true;
    }
    int &failures = m_failedAttempts[key];
    ++failures;
    if (failures >= maxFailedAttempts) {
        m_lockedUntilMs = m_clock.nowMs() + lockoutDurationMs;
        m_failedAttempts.clear();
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
    do {
        value = QRandomGenerator::system()->generate();
    } while (value >= limit);
    return QStringLiteral("%1").arg(value % range, 6, 10, QLatin1Char('0'));
}
