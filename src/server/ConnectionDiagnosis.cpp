/*
 * Keeps a status line for the local server and an answer for each listed address. While watching,
 * tick() reschedules itself, reads the port status, probes localhost if the port listens and
 * probes again the addresses that have already answered or failed. Results come back later through
 * the checks' finished signals. checkAddresses() also works without watching, but then each
 * address is probed only once.
 */
#include "server/ConnectionDiagnosis.h"

#include "server/OverlayCheck.h"
#include "server/ServerClock.h"

#include <algorithm>

ConnectionDiagnosis::ConnectionDiagnosis(quint16 port, PortStatusSource portStatus,
                                         ServerClock &clock, QObject *parent)
    : QObject(parent)
    , m_port(port)
    , m_portStatus(std::move(portStatus))
    , m_clock(clock)
    , m_serverCheck(new OverlayCheck(clock, this))
{
    connect(m_serverCheck, &OverlayCheck::finished, this, [this](bool answered) {
        m_answered = answered;
        updateServerLine();
    });
    // Reading the status here gives serverLine() a value before the first tick.
    m_status = m_portStatus(m_port);
    m_serverLine = ConnectionsGuide::serverLine(m_status, m_answered, m_port);
}

ConnectionDiagnosis::~ConnectionDiagnosis()
{
    // The checks are children; they go silently with their sockets.
    m_tick.reset();
}

void ConnectionDiagnosis::watchServer()
{
    // A pending call means the watch is already running; a second one would double the probes.
    if (m_tick)
        return;
    tick();
}

void ConnectionDiagnosis::stopWatching()
{
    m_tick.reset();
    m_serverCheck->cancel();
}

ConnectionsGuide::StatusLine ConnectionDiagnosis::serverLine() const
{
    return m_serverLine;
}

void ConnectionDiagnosis::tick()
{
    // The next tick is scheduled before any signal goes out, so a slot that calls stopWatching()
    // cancels it for good.
    m_tick = m_clock.schedule(tickMs, [this] { tick(); });
    m_status = m_portStatus(m_port);
    if (!m_status.isListening) {
        // A later answer must come from the listener that is open then, not from this one.
        m_answered.reset();
        m_serverCheck->cancel();
    } else if (!m_serverCheck->isRunning()) {
        m_serverCheck->start(QHostAddress(QHostAddress::LocalHost), m_port);
    }
    updateServerLine();
    // The addresses follow the server: a listener that comes back (or goes) changes their
    // answers too. Each keeps its last answer until the new one comes.
    for (const AddressCheck &entry : std::as_const(m_addressChecks)) {
        // Entries without a check are malformed addresses and stay failed; a first probe still
        // under way is left to finish.
        if (entry.check && entry.answered && !entry.check->isRunning())
            entry.check->start(QHostAddress(entry.address), m_port);
    }
}

void ConnectionDiagnosis::updateServerLine()
{
    const ConnectionsGuide::StatusLine line
        = ConnectionsGuide::serverLine(m_status, m_answered, m_port);
    if (line == m_serverLine)
        return;
    m_serverLine = line;
    Q_EMIT serverLineChanged();
}

void ConnectionDiagnosis::checkAddresses(const QStringList &addresses)
{
    // Deleting the old checks drops their connections too, so no late answer lands on an index of
    // the new list.
    for (const AddressCheck &entry : std::as_const(m_addressChecks))
        delete entry.check;
    m_addressChecks.clear();
    bool failedAtOnce = false;
    for (const QString &address : addresses) {
        AddressCheck entry {address, nullptr, std::nullopt};
        const QHostAddress host(address);
        if (host.isNull()) {
            entry.answered = false;
            failedAtOnce = true;
        } else {
            entry.check = new OverlayCheck(m_clock, this);
        }
        m_addressChecks.append(entry);
    }
    // Checks start only once the list is complete, because addressFinished() finds its entry by
    // index.
    for (int i = 0; i < m_addressChecks.size(); ++i) {
        OverlayCheck *check = m_addressChecks.at(i).check;
        if (!check)
            continue;
        connect(check, &OverlayCheck::finished, this,
                [this, i](bool answered) { addressFinished(i, answered); });
        check->start(QHostAddress(m_addressChecks.at(i).address), m_port);
    }
    if (failedAtOnce)
        Q_EMIT addressesChanged();
}

bool ConnectionDiagnosis::isCheckingAddresses() const
{
    // A repeated probe does not count, since its entry keeps the earlier answer; an empty list
    // gives false.
    return std::any_of(m_addressChecks.cbegin(), m_addressChecks.cend(),
                       [](const AddressCheck &entry) { return !entry.answered; });
}

std::optional<QString> ConnectionDiagnosis::unreachableAddress() const
{
    for (const AddressCheck &entry : m_addressChecks) {
        // An unset answer does not equal false, so a pending address is not reported.
        if (entry.answered == false)
            return entry.address;
    }
    return std::nullopt;
}

void ConnectionDiagnosis::addressFinished(int index, bool answered)
{
    if (index >= m_addressChecks.size() || m_addressChecks.at(index).answered == answered)
        return;
    m_addressChecks[index].answered = answered;
    Q_EMIT addressesChanged();
}
