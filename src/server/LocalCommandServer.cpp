#include "server/LocalCommandServer.h"

#include "server/RemoteAccessCode.h"
#include "server/ServerClock.h"
#include "server/ServerLog.h"

#include <QFile>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

Q_LOGGING_CATEGORY(lcServer, "velmora.server", QtInfoMsg)

namespace {

// Which server objects of this process listen on which port, and the last error recorded per
// port, for the connections window's diagnosis. It is read from any thread, so it has its own
// lock.
class PortRegistry final
{
public:
    static PortRegistry &shared()
    {
        static PortRegistry registry;
        return registry;
    }

    void recordListening(const void *server, quint16 boundPort, quint16 configuredPort)
    {
        const QMutexLocker locker(&m_lock);
        m_listening.insert(server, boundPort);
        m_failures.remove(boundPort);
        m_failures.remove(configuredPort);
    }

    void recordNotListening(const void *server, quint16 port,
                            const std::optional<LocalCommandServer::NetworkError> &error)
    {
        const QMutexLocker locker(&m_lock);
        m_listening.remove(server);
        if (error)
            m_failures.insert(port, *error);
    }

    void forget(const void *server, quint16 port)
    {
        const QMutexLocker locker(&m_lock);
        m_listening.remove(server);
        m_failures.remove(port);
    }

    LocalCommandServer::PortStatus status(quint16 port)
    {
        const QMutexLocker locker(&m_lock);
        for (auto it = m_listening.cbegin(); it != m_listening.cend(); ++it) {
            if (it.value() == port)
                return {true, std::nullopt};
        }
        const auto failure = m_failures.constFind(port);
        if (failure == m_failures.cend())
            return {false, std::nullopt};
        return {false, failure.value()};
    }

private:
    QMutex m_lock;
    QHash<const void *, quint16> m_listening;
    QHash<quint16, LocalCommandServer::NetworkError> m_failures;
};

} // namespace

QByteArray LocalCommandServer::Response::toBytes() const
{
    QByteArray bytes;
    bytes.reserve(body.size() + 160);
    bytes.append("HTTP/1.1 ").append(status).append("\r\n");
    bytes.append("Content-Type: ").append(contentType).append("\r\n");
    bytes.append("Content-Length: ").append(QByteArray::number(contentLength())).append("\r\n");
    bytes.append("Cache-Control: no-store\r\n");
    bytes.append("Connection: close\r\n\r\n");
    bytes.append(body);
    return bytes;
}

LocalCommandServer::LocalCommandServer(QObject *parent)
    : LocalCommandServer(ServerClock::system(), parent)
{ }

LocalCommandServer::LocalCommandServer(ServerClock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_accessCode(&RemoteAccessCode::shared())
{
    m_languageCode = QStringLiteral("en");
    const QStringList languages = QLocale::system().uiLanguages();
    for (const QString &language : languages) {
        const QString primary = language.section(QLatin1Char('-'), 0, 0).toLower();
        if (primary == u"es" || primary == u"en" || primary == u"fr" || primary == u"de") {
            m_languageCode = primary;
            break;
        }
    }
}

LocalCommandServer::~LocalCommandServer()
{
    m_retryWork.reset();
    m_deadlineWork.reset();
    PortRegistry::shared().forget(this, m_port);
    for (auto &entry : m_connections)
        entry.first->disconnect(this);
}

void LocalCommandServer::start(quint16 port)
{
    if (m_wantsToRun)
        return;
    m_wantsToRun = true;
    m_port = port;
    openListener();
}

void LocalCommandServer::stop()
{
    m_wantsToRun = false;
    m_retryWork.reset();
    closeListener();
    updateStatus(false, std::nullopt);
    m_failure.reset();
    PortRegistry::shared().forget(this, m_port);
}

quint16 LocalCommandServer::listeningPort() const
{
    return m_listener ? m_listener->serverPort() : 0;
}

qint64 LocalCommandServer::bufferedBytes() const
{
    qint64 bytes = 0;
    for (const auto &entry : m_connections)
        bytes += entry.first->bytesToWrite();
    return bytes;
}

LocalCommandServer::PortStatus LocalCommandServer::portStatus(quint16 port)
{
    return PortRegistry::shared().status(port);
}

void LocalCommandServer::openListener()
{
    if (!m_wantsToRun || m_listener)
        return;
    auto *listener = new QTcpServer(this);
    ++m_listenersOpened;
    connect(listener, &QTcpServer::newConnection, this, &LocalCommandServer::acceptConnections);
    connect(listener, &QTcpServer::acceptError, this, &LocalCommandServer::acceptFailed);
    // Qt's listener reuses the local address on Unix, so a port left in TIME_WAIT by the previous
    // run opens at once. A burst of clients up to the connection cap waits in the queue instead
    // of having its handshakes dropped and retried a second later.
    listener->setListenBacklogSize(maxOpenConnections);
    if (!listener->listen(QHostAddress::Any, m_port)) {
        const NetworkError error {listener->serverError(), listener->errorString()};
        delete listener;
        listenerFailed(error);
        return;
    }
    m_listener = listener;
    listenerReady();
}

void LocalCommandServer::listenerReady()
{
    m_retryDelayMs = firstRetryDelayMs;
    updateStatus(true, std::nullopt);
}

void LocalCommandServer::listenerFailed(const NetworkError &error)
{
    qCDebug(lcServer).noquote() << "Servidor: no se pudo abrir el puerto " << m_port << ":"
                                << error.message;
    closeListener();
    updateStatus(false, error);
    scheduleRetry();
}

void LocalCommandServer::scheduleRetry()
{
    if (!m_wantsToRun || m_retryWork)
        return;
    m_retryWork = m_clock.schedule(m_retryDelayMs, [this] {
        // Dropping the handle here is safe: the clock keeps what it is running alive.
        m_retryWork.reset();
        openListener();
    });
    m_retryDelayMs = qMin(longestRetryDelayMs, 2 * m_retryDelayMs);
}

void LocalCommandServer::updateStatus(bool listening, const std::optional<NetworkError> &error)
{
    m_listening = listening;
    if (listening)
        m_failure.reset();
    else if (error)
        m_failure = error;
    if (listening)
        PortRegistry::shared().recordListening(this, listeningPort(), m_port);
    else
        PortRegistry::shared().recordNotListening(this, m_port, error);
}

void LocalCommandServer::closeListener()
{
    if (!m_listener)
        return;
    m_listener->disconnect(this);
    m_listener->close();
    // The listener may be the one whose signal is running now.
    m_listener->deleteLater();
    m_listener = nullptr;
}

void LocalCommandServer::acceptConnections()
{
    while (m_listener && m_listener->hasPendingConnections()) {
        QTcpSocket *socket = m_listener->nextPendingConnection();
        // Accepted connections outlive the listener: a stop lets them finish their response.
        socket->setParent(this);
        QHostAddress otherDevice;
        if (!isFromThisComputer(socket->peerAddress(), socket->localAddress()))
            otherDevice = plainAddress(socket->peerAddress());
        if (!hasRoomFor(otherDevice)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // Qt would otherwise buffer whatever the peer sends, without bound.
        socket->setReadBufferSize(HttpRequestReader::chunkSize);
        Connection &connection = m_connections[socket];
        connection.socket = socket;
        connection.acceptedAtMs = m_clock.nowMs();
        if (!otherDevice.isNull()) {
            ++m_connectionsPerDevice[otherDevice];
            ++m_otherDeviceConnections;
            connection.otherDevice = otherDevice;
        }
        scheduleDeadlineCheck();
        connect(socket, &QTcpSocket::readyRead, this,
                [this, socket] { receiveMore(socket, false); });
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { bodyTaken(socket); });
        connect(socket, &QTcpSocket::errorOccurred, this,
                [this, socket](QAbstractSocket::SocketError) { receiveMore(socket, true); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            receiveMore(socket, true);
            forgetConnection(socket);
        });
    }
}

bool LocalCommandServer::hasRoomFor(const QHostAddress &otherDevice) const
{
    if (m_connections.size() >= size_t(maxOpenConnections))
        return false;
    if (otherDevice.isNull())
        return true;
    return m_otherDeviceConnections < maxOpenConnections - reservedForThisComputer
        && m_connectionsPerDevice.value(otherDevice) < maxConnectionsPerPeer;
}

void LocalCommandServer::acceptFailed(QAbstractSocket::SocketError socketError)
{
    if (!m_listener)
        return;
    // The system refused to hand over a connection (out of files, say). Qt then stops accepting,
    // and keeps the stale error for later attempts, so the listener is replaced as after any
    // other failure: a fresh one opens once the retry delay has passed.
    listenerFailed({socketError, m_listener->errorString()});
}

void LocalCommandServer::receiveMore(QTcpSocket *socket, bool ended)
{
    const auto found = m_connections.find(socket);
    if (found == m_connections.end() || found->second.answered)
        return;
    HttpRequestReader &reader = found->second.reader;
    HttpRequestReader::Outcome outcome = reader.outcome();
    while (outcome == HttpRequestReader::Outcome::KeepReading && socket->bytesAvailable() > 0) {
        const qint64 size = qMin<qint64>(socket->bytesAvailable(), HttpRequestReader::chunkSize);
        outcome = reader.receive(socket->read(size), false);
    }
    if (outcome == HttpRequestReader::Outcome::KeepReading && ended)
        outcome = reader.receive({}, true);

    switch (outcome) {
    case HttpRequestReader::Outcome::KeepReading:
        return;
    case HttpRequestReader::Outcome::Cancel:
        cancelConnection(socket);
        return;
    case HttpRequestReader::Outcome::Handle:
        break;
    }

    found->second.answered = true;
    found->second.lastProgressMs = m_clock.nowMs();
    const QString request = reader.requestText();
    const QPointer<QTcpSocket> guard(socket);
    const Response response = handleRequest(request, socket->peerAddress(), socket->localPort());
    // The handler may have run a nested event loop in which this connection went away.
    const auto again = m_connections.find(socket);
    if (!guard || again == m_connections.end())
        return;
    sendResponse(again->second, response);
}

void LocalCommandServer::sendResponse(Connection &connection, const Response &response)
{
    QTcpSocket *socket = connection.socket;
    // Qt drops the socket as soon as the peer ends its stream, so a client that half-closes
    // after its request cannot be answered; its request has still been handled.
    if (!socket->isValid() || socket->state() != QAbstractSocket::ConnectedState) {
        cancelConnection(socket);
        return;
    }
    connection.lastProgressMs = m_clock.nowMs();
    connection.bodyFile = response.bodyFile;
    connection.bodyFileLeft = response.bodyFileLength;
    if (connection.bodyFile) {
        // The system would otherwise grow its buffer to megabytes for a client that does not
        // read, and take nothing more from us for minutes from one that reads slowly.
        socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, int(sendChunkSize));
    }
    scheduleDeadlineCheck();
    socket->write(response.toBytes());
    const BodyState body = writeMoreBody(connection);
    if (body == BodyState::Failed) {
        cancelConnection(socket);
        return;
    }
    // Writes now rather than on the next turn of the event loop; whatever the system does not
    // take at once is sent later. Writing may report progress, which hands over more of a file
    // body and may already close the connection.
    const QPointer<QTcpSocket> guard(socket);
    socket->flush();
    // The connection closes once everything is written, and `disconnected` then forgets it.
    if (body == BodyState::Complete && guard && socket->state() == QAbstractSocket::ConnectedState)
        socket->disconnectFromHost();
}

LocalCommandServer::BodyState LocalCommandServer::writeMoreBody(Connection &connection)
{
    QTcpSocket *socket = connection.socket;
    // The next piece is read only once the system has taken the last one.
    if (connection.bodyFileLeft > 0 && socket->bytesToWrite() == 0) {
        const QByteArray piece
            = connection.bodyFile->read(qMin(connection.bodyFileLeft, sendChunkSize));
        if (piece.isEmpty())
            return BodyState::Failed;
        connection.bodyFileLeft -= piece.size();
        socket->write(piece);
    }
    if (connection.bodyFileLeft > 0)
        return BodyState::More;
    connection.bodyFile.reset();
    return BodyState::Complete;
}

void LocalCommandServer::bodyTaken(QTcpSocket *socket)
{
    const auto found = m_connections.find(socket);
    if (found == m_connections.end())
        return;
    Connection &connection = found->second;
    connection.lastProgressMs = m_clock.nowMs();
    if (!connection.bodyFile)
        return;
    switch (writeMoreBody(connection)) {
    case BodyState::More:
        return;
    case BodyState::Failed:
        cancelConnection(socket);
        return;
    case BodyState::Complete:
        // Qt closes once its buffer is written.
        socket->disconnectFromHost();
        return;
    }
}

void LocalCommandServer::cancelConnection(QTcpSocket *socket)
{
    const auto found = m_connections.find(socket);
    if (found == m_connections.end())
        return;
    found->second.answered = true;
    socket->disconnect(this);
    socket->abort();
    forgetConnection(socket);
}

void LocalCommandServer::forgetConnection(QTcpSocket *socket)
{
    const auto found = m_connections.find(socket);
    if (found == m_connections.end())
        return;
    const QHostAddress otherDevice = found->second.otherDevice;
    if (!otherDevice.isNull()) {
        --m_otherDeviceConnections;
        const auto count = m_connectionsPerDevice.find(otherDevice);
        if (--count.value() == 0)
            m_connectionsPerDevice.erase(count);
    }
    socket->disconnect(this);
    socket->deleteLater();
    m_connections.erase(found);
}

namespace {

qint64 deadlineOf(const auto &connection)
{
    return connection.answered ? connection.lastProgressMs + LocalCommandServer::sendDeadlineMs
                               : connection.acceptedAtMs + LocalCommandServer::headerDeadlineMs;
}

} // namespace

void LocalCommandServer::scheduleDeadlineCheck()
{
    if (m_deadlineWork)
        return;
    std::optional<qint64> earliest;
    for (const auto &entry : m_connections)
        earliest = qMin(earliest.value_or(deadlineOf(entry.second)), deadlineOf(entry.second));
    if (!earliest)
        return;
    m_deadlineWork = m_clock.schedule(*earliest - m_clock.nowMs(), [this] {
        m_deadlineWork.reset();
        closeExpiredConnections();
        scheduleDeadlineCheck();
    });
}

void LocalCommandServer::closeExpiredConnections()
{
    const qint64 now = m_clock.nowMs();
    QList<QTcpSocket *> expired;
    for (const auto &entry : m_connections) {
        if (now >= deadlineOf(entry.second))
            expired.append(entry.first);
    }
    for (QTcpSocket *socket : std::as_const(expired))
        cancelConnection(socket);
}
