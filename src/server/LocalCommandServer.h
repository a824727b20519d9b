#pragma once

#include "server/HttpRequestReader.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

class QFile;
class QTcpServer;
class QTcpSocket;
class RemoteAccessCode;
class ScheduledWork;
class ServerClock;

// The program's local HTTP/1.1 server: the overlay pages and their JSON for the live-stream
// software, the remote-control pages and command paths for phones and button panels, and the
// logos and slides. One GET per connection, one response, then the connection is closed.
//
// It knows nothing of the score: the control panel installs a command handler and three document
// providers, and the server calls them inside the request. Everything runs on the thread that
// owns the object (the main thread in the program).
class LocalCommandServer final : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 defaultPort = 8765;
    // Delays between re-open attempts after the port could not be opened: 1, 2, 4, 8, 10, 10 ...
    static constexpr qint64 firstRetryDelayMs = 1'000;
    static constexpr qint64 longestRetryDelayMs = 10'000;
    // How long the "/state" document is reused.
    static constexpr qint64 stateCacheMs = 100;
    // A connection whose header has not ended by then is closed without a response, so idle
    // clients cannot hold the process's files.
    static constexpr qint64 headerDeadlineMs = 10'000;
    // A connection whose response has made no progress for that long (a client that stopped
    // reading) is closed, so it cannot hold its buffers and its place for ever.
    static constexpr qint64 sendDeadlineMs = 10'000;
    // Connections open at once; past it a new connection is closed at once.
    static constexpr int maxOpenConnections = 256;
    // Room that only clients on this computer may take (the live-stream software polling
    // "/state", the operator's own browser): other devices together hold at most the rest.
    static constexpr int reservedForThisComputer = 128;
    // Connections one other device may hold at once, so that it cannot take the room of the rest.
    static constexpr int maxConnectionsPerPeer = 32;
    // A body from a file (logos, slides) is read and handed to the connection a piece at a time,
    // as the client takes it; a connection holds at most one piece, and the system's buffer for
    // it is kept to about one, so that a client that reads slowly but steadily makes room for the
    // next piece well within the send deadline.
    static constexpr qint64 sendChunkSize = 65'536;

    using CommandHandler = std::function<void(const QString &command)>;
    using DocumentProvider = std::function<QString()>;

    struct NetworkError
    {
        QAbstractSocket::SocketError code = QAbstractSocket::UnknownSocketError;
        QString message;

        // Another program (or another copy of this one) holds the port.
        bool isAddressInUse() const { return code == QAbstractSocket::AddressInUseError; }
        bool operator==(const NetworkError &) const = default;
    };

    struct PortStatus
    {
        bool isListening = false;
        std::optional<NetworkError> error;

        bool operator==(const PortStatus &) const = default;
    };

    struct Response
    {
        QByteArray status;
        QByteArray contentType;
        QByteArray body;
        // A body too large to read at once: it follows `body`, read from this open file as the
        // client takes it, `bodyFileLength` bytes in all.
        std::shared_ptr<QFile> bodyFile = nullptr;
        qint64 bodyFileLength = 0;

        qint64 contentLength() const { return body.size() + bodyFileLength; }
        // The message as sent: status line, the four headers, a blank line and `body`; the bytes
        // of `bodyFile`, if any, come after these.
        QByteArray toBytes() const;
        bool operator==(const Response &) const = default;
    };

    explicit LocalCommandServer(QObject *parent = nullptr);
    explicit LocalCommandServer(ServerClock &clock, QObject *parent = nullptr);
    ~LocalCommandServer() override;

    void setCommandHandler(CommandHandler handler) { m_commandHandler = std::move(handler); }
    void setStateProvider(DocumentProvider provider) { m_stateProvider = std::move(provider); }
    void setSlidesProvider(DocumentProvider provider) { m_slidesProvider = std::move(provider); }
    void setRemoteStateProvider(DocumentProvider provider)
    {
        m_remoteStateProvider = std::move(provider);
    }

    // The checker of the access code; the program's shared one unless replaced.
    void setAccessCode(RemoteAccessCode &accessCode) { m_accessCode = &accessCode; }
    const RemoteAccessCode &accessCode() const { return *m_accessCode; }

    // Where the pages, style sheets and "i18n.js" are read from; ":/web" unless replaced.
    QString resourceFolder() const { return m_resourceFolder; }
    void setResourceFolder(const QString &folder) { m_resourceFolder = folder; }

    // The folder holding "logos" and "slides"; empty means the program's data folder.
    QString dataFolder() const { return m_dataFolder; }
    void setDataFolder(const QString &folder) { m_dataFolder = folder; }

    // Written into the pages' <html lang="..."> attribute: "es", "en", "fr" or "de".
    QString languageCode() const { return m_languageCode; }
    void setLanguageCode(const QString &code) { m_languageCode = code; }

    // Marks the server wanted and opens the listener on `port` (0 picks a free one). Starting a
    // server that is already wanted changes nothing, not even the port.
    void start(quint16 port = defaultPort);
    // No longer wanted: cancels a pending retry and closes the listener. Connections already
    // accepted finish their one response.
    void stop();

    bool wantsToRun() const { return m_wantsToRun; }
    quint16 port() const { return m_port; }
    // The port the listener is bound to (differs from port() when that is 0); 0 when closed.
    quint16 listeningPort() const;
    bool isListening() const { return m_listening; }
    std::optional<NetworkError> failure() const { return m_failure; }
    int listenersOpened() const { return m_listenersOpened; }
    bool hasPendingRetry() const { return m_retryWork != nullptr; }
    // The delay the next re-open attempt will wait.
    qint64 retryDelayMs() const { return m_retryDelayMs; }
    int openConnectionCount() const { return int(m_connections.size()); }
    // Response bytes handed to the connections and not yet taken by the system.
    qint64 bufferedBytes() const;

    // Whether some server of this process listens on `port`, else the last error recorded for it.
    // Safe from any thread.
    static PortStatus portStatus(quint16 port);

    // Parses, checks and routes one request (the text of its header), running the command handler
    // or a provider where the route asks. `localPort` is the port the request came in on.
    Response handleRequest(const QString &request, const QHostAddress &peer, quint16 localPort);

    // The "/state" document, rebuilt at most once per stateCacheMs.
    QByteArray cachedStateBody();

    static const QStringList &publicPaths();
    static const QStringList &commandPaths();
    // Page path to the name of its HTML file.
    static const QHash<QString, QString> &pageResources();

    // The query parameters of a request target, percent-decoded; a piece with an empty name or
    // value counts for nothing, and the first of a repeated name wins.
    static QHash<QString, QString> queryParameters(QStringView target);
    // The first value of the query parameter `name` in a request target, percent-decoded.
    static std::optional<QString> queryValue(QStringView name, QStringView target);
    static bool isLoopbackPeer(const QHostAddress &peer);
    // Whether a connection comes from this computer: both of its ends have the same address,
    // whichever of the computer's addresses the client used.
    static bool isFromThisComputer(const QHostAddress &peer, const QHostAddress &local);
    // Whether the headers that browsers add (Origin, Referer, Sec-Fetch-Site) and the Host header,
    // where present, all point at this server on this computer.
    static bool hasLocalOrigin(const QString &request, quint16 serverPort);
    static std::optional<QString> cssAssetName(QStringView path);
    static bool isValidSlideName(QStringView name);
    static QString imageContentType(QStringView fileName);

private:
    struct Connection
    {
        QTcpSocket *socket = nullptr;
        HttpRequestReader reader;
        // The other device's address; null for a client on this computer.
        QHostAddress otherDevice;
        qint64 acceptedAtMs = 0;
        bool answered = false;
        // When the system last took more of the response.
        qint64 lastProgressMs = 0;
        // What is left of a body read from a file.
        std::shared_ptr<QFile> bodyFile;
        qint64 bodyFileLeft = 0;
    };

    enum class BodyState {
        More,
        Complete,
        // The file ended early or could not be read: the length already announced cannot be
        // kept.
        Failed,
    };

    void openListener();
    void listenerReady();
    void listenerFailed(const NetworkError &error);
    void scheduleRetry();
    void updateStatus(bool listening, const std::optional<NetworkError> &error);
    void closeListener();

    void acceptConnections();
    bool hasRoomFor(const QHostAddress &otherDevice) const;
    void acceptFailed(QAbstractSocket::SocketError socketError);
    void receiveMore(QTcpSocket *socket, bool ended);
    void sendResponse(Connection &connection, const Response &response);
    BodyState writeMoreBody(Connection &connection);
    void bodyTaken(QTcpSocket *socket);
    void cancelConnection(QTcpSocket *socket);
    void scheduleDeadlineCheck();
    void closeExpiredConnections();
    void forgetConnection(QTcpSocket *socket);

    // An IPv4 peer as seen by a dual-stack listener (::ffff:a.b.c.d) as its IPv4 address.
    static QHostAddress plainAddress(const QHostAddress &address);

    bool isTrusted(const QString &request, const QHostAddress &peer, quint16 localPort) const;
    std::optional<QByteArray> readResource(const QString &name) const;
    QString folderInData(const QString &name) const;
    Response pageResponse(const QString &fileName) const;
    Response logoResponse(const QString &fileName) const;
    Response slideResponse(const QString &target) const;
    Response fileResponse(const QString &path, const QByteArray &contentType) const;

    ServerClock &m_clock;
    RemoteAccessCode *m_accessCode;

    CommandHandler m_commandHandler;
    DocumentProvider m_stateProvider;
    DocumentProvider m_slidesProvider;
    DocumentProvider m_remoteStateProvider;

    QString m_resourceFolder = QStringLiteral(":/web");
    QString m_dataFolder;
    QString m_languageCode;

    QTcpServer *m_listener = nullptr;
    bool m_wantsToRun = false;
    quint16 m_port = defaultPort;
    qint64 m_retryDelayMs = firstRetryDelayMs;
    std::unique_ptr<ScheduledWork> m_retryWork;
    // One pending check for the earliest deadline of any connection (its header, or its
    // response's progress), rather than a timer per connection.
    std::unique_ptr<ScheduledWork> m_deadlineWork;
    bool m_listening = false;
    std::optional<NetworkError> m_failure;
    int m_listenersOpened = 0;

    std::optional<std::pair<QByteArray, qint64>> m_cachedState;

    std::unordered_map<QTcpSocket *, Connection> m_connections;
    // Open connections per other device, and their sum.
    QHash<QHostAddress, int> m_connectionsPerDevice;
    int m_otherDeviceConnections = 0;
};
