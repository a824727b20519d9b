/*
 * Sends one bare HTTP request over a fresh socket and reduces the outcome to a single yes or no.
 * An answer, a socket error, a lost connection and the time limit all end in finish(), and a
 * socket in m_socket is the mark of a check under way. The first ending clears it through
 * cancel(), so a later one finds nothing to report.
 */
#include "server/OverlayCheck.h"

#include "server/ServerClock.h"

#include <QTcpSocket>

namespace {

// Enough for any status line; a peer that sends more without a line end is not our server.
constexpr qsizetype statusLineLimit = 256;

} // namespace

OverlayCheck::OverlayCheck(ServerClock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
{ }

OverlayCheck::~OverlayCheck()
{
    cancel();
}

void OverlayCheck::start(const QHostAddress &address, quint16 port, qint64 limitMs)
{
    cancel();
    m_address = address;
    m_port = port;
    m_received.clear();
    auto *socket = new QTcpSocket(this);
    m_socket = socket;
    connect(socket, &QTcpSocket::connected, this, &OverlayCheck::sendRequest);
    connect(socket, &QTcpSocket::readyRead, this, &OverlayCheck::readStatusLine);
    connect(socket, &QTcpSocket::errorOccurred, this, [this] { finish(false); });
    connect(socket, &QTcpSocket::disconnected, this, [this] { finish(false); });
    m_limit = m_clock.schedule(limitMs, [this] { finish(false); });
    socket->connectToHost(address, port);
}

void OverlayCheck::cancel()
{
    m_limit.reset();
    if (!m_socket)
        return;
    QTcpSocket *socket = m_socket;
    m_socket = nullptr;
    // Cut off before abort(), whose own signals would otherwise call back into this object.
    socket->disconnect(this);
    socket->abort();
    // The socket may be the one whose signal is running now.
    socket->deleteLater();
}

void OverlayCheck::sendRequest()
{
    if (!m_socket)
        return;
    const QByteArray host = m_address.toString().toLatin1() + ':' + QByteArray::number(m_port);
    m_socket->write("GET /overlay HTTP/1.1\r\nHost: " + host + "\r\nConnection: close\r\n\r\n");
}

void OverlayCheck::readStatusLine()
{
    if (!m_socket)
        return;
    m_received += m_socket->read(statusLineLimit - m_received.size());
    const qsizetype end = m_received.indexOf("\r\n");
    // The line can arrive in pieces, so nothing is decided before its end or the 256-byte limit.
    if (end >= 0)
        finish(m_received.left(end) == "HTTP/1.1 200 OK");
    else if (m_received.size() >= statusLineLimit)
        finish(false);
}

void OverlayCheck::finish(bool answered)
{
    if (!m_socket)
        return;
    // Comes before the signal: a slot may call start() again, and that new check must not be
    // cancelled here.
    cancel();
    Q_EMIT finished(answered);
}
