#pragma once

#include "server/ConnectionsGuide.h"
#include "server/LocalCommandServer.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class OverlayCheck;
class ScheduledWork;
class ServerClock;

// The live checks of the connections window's diagnosis, without widgets.
//
// The server line: while watched, once a second, the port status of the registry and a request
// for the overlay on 127.0.0.1 (one at a time, each with its time limit). The address check: on
// demand, the same request on every address offered to phones, all at once; while the server is
// watched, each address that has answered is asked again on every tick, so the addresses follow
// a listener that comes back or goes.
//
// Nothing here blocks: sockets and timers report on the event loop of the thread that owns the
// object, which the server shares in the program.
class ConnectionDiagnosis final : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 tickMs = 1'000;

    using PortStatusSource = std::function<LocalCommandServer::PortStatus(quint16 port)>;

    ConnectionDiagnosis(quint16 port, PortStatusSource portStatus, ServerClock &clock,
                        QObject *parent = nullptr);
    ~ConnectionDiagnosis() override;

    quint16 port() const { return m_port; }

    // Reads the port now, starts a request, and goes on once a second until stopWatching().
    void watchServer();
    void stopWatching();
    bool isWatching() const { return m_tick != nullptr; }
    ConnectionsGuide::StatusLine serverLine() const;

    // Asks every address for the overlay; the checks of an earlier call are dropped.
    void checkAddresses(const QStringList &addresses);
    bool isCheckingAddresses() const;
    // The first address, in the given order, that did not answer; none while none has failed.
    std::optional<QString> unreachableAddress() const;

Q_SIGNALS:
    void serverLineChanged();
    // An address answered or failed, or its answer changed.
    void addressesChanged();

private:
    void tick();
    void updateServerLine();
    void addressFinished(int index, bool answered);

    quint16 m_port;
    PortStatusSource m_portStatus;
    ServerClock &m_clock;

    std::unique_ptr<ScheduledWork> m_tick;
    OverlayCheck *m_serverCheck;
    LocalCommandServer::PortStatus m_status;
    std::optional<bool> m_answered;
    ConnectionsGuide::StatusLine m_serverLine;

    struct AddressCheck
    {
        QString address;
        OverlayCheck *check = nullptr;
        std::optional<bool> answered;
    };
    QList<AddressCheck> m_addressChecks;
};
