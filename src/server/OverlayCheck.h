#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>

#include <memory>

class QTcpSocket;
class ScheduledWork;
class ServerClock;

// One request for the overlay page ("GET /overlay") to an address and port, answered or not
// within a time limit. It never waits: the socket reports on the event loop, so the server that
// shares the thread answers meanwhile. The check proves that the address belongs to this computer
// and that our server answers on it, nothing about what lets phones in.
class OverlayCheck final : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 defaultLimitMs = 2'000;

    explicit OverlayCheck(ServerClock &clock, QObject *parent = nullptr);
    ~OverlayCheck() override;

    // Starts a check, dropping one under way (which then reports nothing).
    void start(const QHostAddress &address, quint16 port, qint64 limitMs = defaultLimitMs);
    // Drops the check under way; nothing is reported.
    void cancel();
    bool isRunning() const { return m_socket != nullptr; }

    QHostAddress address() const { return m_address; }

Q_SIGNALS:
    // Once per check: whether the status line read "HTTP/1.1 200 OK".
    void finished(bool answered);

private:
    void sendRequest();
    void readStatusLine();
    void finish(bool answered);

    ServerClock &m_clock;
    QTcpSocket *m_socket = nullptr;
    std::unique_ptr<ScheduledWork> m_limit;
    QHostAddress m_address;
    quint16 m_port = 0;
    QByteArray m_received;
};
