#include "FakeServerClock.h"
#include "IsolatedHome.h"
#include "ServerTestClient.h"
#include "server/LocalCommandServer.h"
#include "server/RemoteAccessCode.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const QByteArray stateBody("{\"pointsLeft\": 7}");
const QByteArray stateReply = expectedResponse("200 OK", "application/json", stateBody);
// The budget the live-stream software has for one poll of "/state" while other devices crowd
// the server; a healthy answer takes about a millisecond.
constexpr qint64 stateBudgetMs = 100;
constexpr qsizetype largeSlideSize = 5 * 1024 * 1024;

// A slide of several megabytes whose bytes differ along the file, so a piece sent twice or
// skipped shows.
QByteArray largeSlide()
{
    QByteArray bytes(largeSlideSize, Qt::Uninitialized);
    quint32 value = 12345;
    for (char &byte : bytes) {
        value = value * 1103515245u + 12345u;
        byte = char(value >> 24);
    }
    return bytes;
}

QHostAddress otherDevice(int index)
{
    return QHostAddress(QStringLiteral("127.0.0.%1").arg(2 + index));
}

// The process's resident memory, from the kernel's own account.
qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

// A client of another device made of a bare socket, so that a thousand of them cost the test's
// event loop nothing: it connects from `from`, sends `request` and then only reads when asked.
class BareClient final
{
public:
    BareClient(const QHostAddress &from, quint16 port, const QByteArray &request,
               int receiveBuffer = 0)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_fd < 0)
            return;
        if (receiveBuffer > 0)
            ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in local {};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(from.toIPv4Address());
        sockaddr_in server {};
        server.sin_family = AF_INET;
        server.sin_port = htons(port);
        server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(m_fd, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0
            || ::connect(m_fd, reinterpret_cast<sockaddr *>(&server), sizeof server) != 0
            || ::send(m_fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL)
                != request.size()) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~BareClient()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    BareClient(const BareClient &) = delete;
    BareClient &operator=(const BareClient &) = delete;

    bool isValid() const { return m_fd >= 0; }
    int fd() const { return m_fd; }

    enum class Seen { Nothing, Bytes, Closed };

    // What the server has done to this connection so far, without taking any byte.
    Seen seen() const
    {
        char byte = 0;
        const ssize_t got = ::recv(m_fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        if (got > 0)
            return Seen::Bytes;
        if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
            return Seen::Closed;
        return Seen::Nothing;
    }

    // Everything still to come, until the server closes the connection.
    QByteArray drain() const
    {
        QByteArray bytes;
        char buffer[65536];
        for (;;) {
            pollfd readable {m_fd, POLLIN, 0};
            if (::poll(&readable, 1, 5000) <= 0)
                return bytes;
            const ssize_t got = ::recv(m_fd, buffer, sizeof buffer, 0);
            if (got <= 0)
                return bytes;
            bytes.append(buffer, got);
        }
    }

private:
    int m_fd = -1;
};

using Crowd = std::vector<std::unique_ptr<BareClient>>;

int countSeen(const Crowd &crowd, BareClient::Seen what)
{
    return int(std::count_if(crowd.cbegin(), crowd.cend(),
                             [what](const auto &client) { return client->seen() == what; }));
}

} // namespace

// What clients of other devices on the network can do to the server when they hold connections
// open without finishing their request or without reading the answer: the live-stream software
// and the operator's own browser on this computer must still be answered at once, memory must
// stay small, and a client that is only slow must still get its file whole. 127.0.0.2 and the
// addresses after it stand for the other devices.
class TestCommandServerResilience final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void idleConnectionsFromOtherDevices_data();
    void idleConnectionsFromOtherDevices();
    void readersThatNeverReadALargeSlide_data();
    void readersThatNeverReadALargeSlide();
    void slowReaderGetsTheWholeSlide();
    void stalledResponseIsClosedAfterTenSeconds();
    void slideCutShortWhileSentClosesTheConnection();

private:
    quint16 port() const { return m_server->listeningPort(); }
    QString largeSlidePath() const { return m_data->filePath(QStringLiteral("slides/big.png")); }
    // Opens `perDevice` clients from each of `devices` addresses, a batch at a time so the
    // listener's queue never overflows, and waits until the server has taken or refused each;
    // `held` is how many it keeps.
    void openCrowd(int devices, int perDevice, int held, const QByteArray &request,
                   int receiveBuffer = 0);
    // One "/state" poll from this computer, checked for its bytes and its time.
    void stateAnswersAtOnce();

    std::unique_ptr<FakeServerClock> m_clock;
    std::unique_ptr<RemoteAccessCode> m_accessCode;
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<LocalCommandServer> m_server;
    QByteArray m_slide;
    Crowd m_crowd;
};

void TestCommandServerResilience::initTestCase()
{
    // A thousand clients and the server's side of what it keeps, in one process.
    rlimit files {};
    QCOMPARE(getrlimit(RLIMIT_NOFILE, &files), 0);
    const rlim_t wanted = 4096;
    if (files.rlim_cur < wanted) {
        files.rlim_cur = qMin(wanted, files.rlim_max);
        QCOMPARE(setrlimit(RLIMIT_NOFILE, &files), 0);
    }
    if (files.rlim_cur < 1400)
        QSKIP("this machine allows too few open files for a thousand clients");
    m_slide = largeSlide();
}

void TestCommandServerResilience::init()
{
    m_clock = std::make_unique<FakeServerClock>();
    m_accessCode = std::make_unique<RemoteAccessCode>(*m_clock);
    m_data = std::make_unique<QTemporaryDir>();
    QVERIFY(m_data->isValid());
    QVERIFY(QDir().mkpath(m_data->filePath(QStringLiteral("slides"))));
    QFile slide(largeSlidePath());
    QVERIFY(slide.open(QIODevice::WriteOnly));
    QCOMPARE(slide.write(m_slide), m_slide.size());
    slide.close();

    m_server = std::make_unique<LocalCommandServer>(*m_clock);
    m_server->setAccessCode(*m_accessCode);
    m_server->setDataFolder(m_data->path());
    m_server->setStateProvider([] { return QString::fromUtf8(stateBody); });
    m_server->start(0);
    QVERIFY(m_server->isListening());
}

void TestCommandServerResilience::cleanup()
{
    m_crowd.clear();
    m_server.reset();
    m_accessCode.reset();
    m_clock.reset();
    m_data.reset();
}

void TestCommandServerResilience::openCrowd(int devices, int perDevice, int held,
                                            const QByteArray &request, int receiveBuffer)
{
    constexpr int batch = 100;
    const int total = devices * perDevice;
    for (int first = 0; first < total; first += batch) {
        for (int i = first; i < qMin(total, first + batch); ++i) {
            m_crowd.push_back(std::make_unique<BareClient>(otherDevice(i / perDevice), port(),
                                                           request, receiveBuffer));
            QVERIFY2(m_crowd.back()->isValid(), qPrintable(qt_error_string(errno)));
        }
        // Connections beyond what the server keeps are closed; once all of those are, every
        // client so far has been dealt with.
        const int opened = int(m_crowd.size());
        const int refused = opened - qMin(opened, held);
        QTRY_COMPARE_WITH_TIMEOUT(countSeen(m_crowd, BareClient::Seen::Closed), refused, 10'000);
    }
    QCOMPARE(m_server->openConnectionCount(), held);
}

void TestCommandServerResilience::stateAnswersAtOnce()
{
    QElapsedTimer timer;
    timer.start();
    const QByteArray reply = get(port(), "/state");
    const qint64 elapsed = timer.elapsed();
    QCOMPARE(reply, stateReply);
    QVERIFY2(elapsed < stateBudgetMs, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
}

void TestCommandServerResilience::idleConnectionsFromOtherDevices_data()
{
    QTest::addColumn<int>("devices");
    QTest::addColumn<int>("perDevice");
    QTest::addColumn<int>("held");
    QTest::addColumn<bool>("newDeviceServed");
    const int sharedRoom
        = LocalCommandServer::maxOpenConnections - LocalCommandServer::reservedForThisComputer;
    QTest::newRow("one device, a thousand connections")
        << 1 << 1000 << LocalCommandServer::maxConnectionsPerPeer << true;
    // Together they fill the room of the other devices; this computer keeps its own.
    QTest::newRow("six devices, forty each") << 6 << 40 << sharedRoom << false;
}

void TestCommandServerResilience::idleConnectionsFromOtherDevices()
{
    QFETCH(int, devices);
    QFETCH(int, perDevice);
    QFETCH(int, held);
    QFETCH(bool, newDeviceServed);
    // Half a request each, never finished.
    openCrowd(devices, perDevice, held, "GET /state HTTP/1.1\r\nHost: 127.0.0.1:8765\r\n");
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(countSeen(m_crowd, BareClient::Seen::Nothing), held);

    stateAnswersAtOnce();
    QCOMPARE(get(port(), "/addPointLeft"),
             expectedResponse("200 OK", "text/plain; charset=utf-8", "OK"));
    // A phone that holds nothing yet is kept out only once the other devices' room is full.
    const QByteArray phone = exchange(port(), "GET /state HTTP/1.1\r\n\r\n", otherDevice(20));
    QCOMPARE(phone, newDeviceServed ? stateReply : QByteArray());
}

void TestCommandServerResilience::readersThatNeverReadALargeSlide_data()
{
    QTest::addColumn<int>("devices");
    QTest::addColumn<int>("perDevice");
    QTest::addColumn<int>("held");
    QTest::newRow("one device, 256 readers")
        << 1 << 256 << LocalCommandServer::maxConnectionsPerPeer;
    QTest::newRow("eight devices, 32 readers each")
        << 8 << 32
        << LocalCommandServer::maxOpenConnections - LocalCommandServer::reservedForThisComputer;
}

void TestCommandServerResilience::readersThatNeverReadALargeSlide()
{
    QFETCH(int, devices);
    QFETCH(int, perDevice);
    QFETCH(int, held);
    const qint64 residentBefore = residentBytes();
    QVERIFY(residentBefore > 0);

    // A small receive window keeps most of the 5 MB on the server's side.
    openCrowd(devices, perDevice, held, "GET /slide?n=big.png HTTP/1.1\r\n\r\n", 4096);
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE(countSeen(m_crowd, BareClient::Seen::Bytes), held);

    stateAnswersAtOnce();
    // Each reader holds at most one piece of the file in the server, not the whole file (the
    // 256 readers of a 5 MB slide once took 1.3 GB).
    const qint64 buffered = m_server->bufferedBytes();
    QVERIFY2(buffered <= held * LocalCommandServer::sendChunkSize,
             qPrintable(QString::number(buffered)));
#if !defined(__SANITIZE_ADDRESS__)
    // The sanitizer keeps freed memory in quarantine, so the process's size says nothing there.
    const qint64 grown = residentBytes() - residentBefore;
    QVERIFY2(grown < 64 * 1024 * 1024, qPrintable(QStringLiteral("%1 bytes").arg(grown)));
#endif
}

void TestCommandServerResilience::slowReaderGetsTheWholeSlide()
{
    constexpr qint64 piece = 32 * 1024;
    QTcpSocket reader;
    QVERIFY(reader.bind(otherDevice(0)));
    reader.setReadBufferSize(piece);
    reader.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 16 * 1024);
    QSignalSpy readyRead(&reader, &QTcpSocket::readyRead);
    reader.connectToHost(QHostAddress::LocalHost, port());
    QVERIFY(reader.waitForConnected(5000));
    reader.write("GET /slide?n=big.png HTTP/1.1\r\n\r\n");

    // 32 KB at a time with two seconds passing between reads, 16 KB/s: far longer in all than
    // the deadline, but the response keeps moving.
    const QByteArray expected = expectedResponse("200 OK", "image/png", m_slide);
    QByteArray received;
    while (received.size() < expected.size()) {
        if (reader.bytesAvailable() == 0)
            QVERIFY2(readyRead.wait(5000), qPrintable(QString::number(received.size())));
        received += reader.read(piece);
        QVERIFY(m_server->bufferedBytes() <= LocalCommandServer::sendChunkSize);
        m_clock->advance(2000);
    }
    QVERIFY(received == expected);
    QTRY_COMPARE(m_server->openConnectionCount(), 0);
}

void TestCommandServerResilience::stalledResponseIsClosedAfterTenSeconds()
{
    const QByteArray request = "GET /slide?n=big.png HTTP/1.1\r\n\r\n";
    BareClient stalled(otherDevice(0), port(), request.left(10), 4096);
    QVERIFY(stalled.isValid());
    QTRY_COMPARE(m_server->openConnectionCount(), 1);
    // The request ends halfway to the header's deadline; the answer then never moves.
    m_clock->advance(LocalCommandServer::headerDeadlineMs / 2);
    QCOMPARE(
        ::send(stalled.fd(), request.constData() + 10, size_t(request.size() - 10), MSG_NOSIGNAL),
        request.size() - 10);
    QTRY_COMPARE(stalled.seen(), BareClient::Seen::Bytes);

    m_clock->advance(LocalCommandServer::sendDeadlineMs - 1);
    QCOMPARE(m_server->openConnectionCount(), 1);
    m_clock->advance(1);
    QCOMPARE(m_server->openConnectionCount(), 0);
    QVERIFY(stalled.drain().size() < m_slide.size());
}

void TestCommandServerResilience::slideCutShortWhileSentClosesTheConnection()
{
    QTcpSocket reader;
    reader.setReadBufferSize(16 * 1024);
    reader.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 16 * 1024);
    QSignalSpy readyRead(&reader, &QTcpSocket::readyRead);
    reader.connectToHost(QHostAddress::LocalHost, port());
    QVERIFY(reader.waitForConnected(5000));
    reader.write("GET /slide?n=big.png HTTP/1.1\r\n\r\n");
    QVERIFY(readyRead.wait(5000));

    // The slide is replaced by a shorter file while it is being sent: the length already
    // announced cannot be kept, so the client must see the connection end, and at once rather
    // than at the deadline.
    QVERIFY(QFile::resize(largeSlidePath(), 100'000));
    QByteArray received = reader.readAll();
    connect(&reader, &QTcpSocket::readyRead, this, [&] { received += reader.readAll(); });
    QTRY_COMPARE(reader.state(), QAbstractSocket::UnconnectedState);
    QVERIFY(received.size() < m_slide.size());
    QCOMPARE(m_server->openConnectionCount(), 0);
}

VELMORA_TEST_MAIN(TestCommandServerResilience)
#include "tst_commandserverresilience.moc"
