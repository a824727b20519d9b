#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <optional>

// A port nothing listens on right now.
inline quint16 freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::Any, 0))
        return 0;
    return probe.serverPort();
}

// A listener that is not our server: it answers every request with fixed bytes and closes, or,
// with no reply, accepts and never answers. It counts connections and keeps what it was sent.
class ScriptedListener final : public QObject
{
public:
    explicit ScriptedListener(std::optional<QByteArray> reply)
        : m_reply(std::move(reply))
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                ++m_connections;
                m_sockets.append(socket);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                    m_received += socket->readAll();
                    if (m_reply && m_received.contains("\r\n\r\n")) {
                        socket->write(*m_reply);
                        socket->disconnectFromHost();
                    }
                });
            }
        });
    }

    bool listen(const QHostAddress &address, quint16 port = 0)
    {
        return m_server.listen(address, port);
    }
    quint16 port() const { return m_server.serverPort(); }
    int connections() const { return m_connections; }
    QByteArray received() const { return m_received; }

private:
    QTcpServer m_server;
    std::optional<QByteArray> m_reply;
    int m_connections = 0;
    QList<QPointer<QTcpSocket>> m_sockets;
    QByteArray m_received;
};
