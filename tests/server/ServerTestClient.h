#pragma once

#include <QByteArray>
#include <QEventLoop>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

// Raw HTTP over loopback: sends the bytes as they stand and collects everything the server sends
// until it closes the connection. The event loop runs meanwhile, so a server on the same thread
// gets to answer. `from`, when given, is the loopback address the client speaks from (127.0.0.2
// stands for another device on the network).
inline QByteArray exchange(quint16 port, const QByteArray &request,
                           const QHostAddress &from = QHostAddress())
{
    QTcpSocket socket;
    if (!from.isNull() && !socket.bind(from))
        return {};
    QByteArray reply;
    QEventLoop loop;
    QObject::connect(&socket, &QTcpSocket::connected, &socket,
                     [&socket, &request] { socket.write(request); });
    QObject::connect(&socket, &QTcpSocket::readyRead, &socket,
                     [&socket, &reply] { reply += socket.readAll(); });
    QObject::connect(&socket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
    // Only a safety net for a broken server: a healthy exchange takes milliseconds.
    QTimer::singleShot(10'000, &loop, &QEventLoop::quit);
    socket.connectToHost(QHostAddress::LocalHost, port);
    loop.exec();
    reply += socket.readAll();
    return reply;
}

inline QByteArray get(quint16 port, const QByteArray &target, const QByteArray &headers = {})
{
    return exchange(port, "GET " + target + " HTTP/1.1\r\n" + headers + "\r\n");
}

// The response bytes as the server must send them, written out independently of the server.
inline QByteArray expectedResponse(const QByteArray &status, const QByteArray &type,
                                   const QByteArray &body)
{
    return "HTTP/1.1 " + status + "\r\nContent-Type: " + type
        + "\r\nContent-Length: " + QByteArray::number(body.size())
        + "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + body;
}
