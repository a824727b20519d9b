/*
 * Collects each connection's bytes in m_pending until a whole HTTP request is there, hands its
 * body to the handler and closes the connection with the answer. readyRead may fire several times
 * for one request, so readFrom parses the buffer from its start each time and returns while
 * something is missing. Every reply, refusals included, goes through answer, which also ends the
 * reading.
 */
#include "StateHookServer.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

StateHookServer::StateHookServer(Handler handler, QObject *parent)
    : QObject(parent)
    , m_handler(std::move(handler))
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so the loop takes them until none
        // is left.
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                m_pending.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

bool StateHookServer::listen()
{
    return m_server->listen(QHostAddress::LocalHost, 0);
}

quint16 StateHookServer::port() const
{
    return m_server->serverPort();
}

void StateHookServer::readFrom(QTcpSocket *socket)
{
    QByteArray &buffer = m_pending[socket];
    buffer.append(socket->readAll());
    if (buffer.size() > maxRequestBytes) {
        answer(socket, {413, QByteArrayLiteral("request too large")});
        return;
    }
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;

    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    qsizetype contentLength = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == "content-length")
            contentLength = line.mid(colon + 1).trimmed().toLongLong();
    }
    // Skips the four bytes of the blank line: with headerEnd 50 the body begins at 54.
    const qsizetype bodyStart = headerEnd + 4;
    if (contentLength < 0) {
        answer(socket, {400, QByteArrayLiteral("bad Content-Length")});
        return;
    }
    // The rest is still on its way, and the next readyRead comes back here. Without a
    // Content-Length the length is 0 and the request counts as complete.
    if (buffer.size() - bodyStart < contentLength)
        return;

    if (requestLine.value(0) != "POST") {
        answer(socket, {405, QByteArrayLiteral("POST a JSON object")});
        return;
    }
    const QByteArray body = buffer.mid(bodyStart, contentLength);
    answer(socket, m_handler(body));
}

void StateHookServer::answer(QTcpSocket *socket, const Answer &answer)
{
    // One request per connection: whatever else arrives is not read.
    m_pending.remove(socket);
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    QByteArray response = "HTTP/1.1 " + QByteArray::number(answer.status)
        + (answer.status == 200 ? " OK" : " Error") + "\r\nContent-Type: text/plain; charset=utf-8"
        + "\r\nContent-Length: " + QByteArray::number(answer.body.size())
        + "\r\nConnection: close\r\n\r\n";
    response.append(answer.body);
    socket->write(response);
    // Closes only after the queued response has been written.
    socket->disconnectFromHost();
}
