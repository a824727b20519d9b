#include "FakeServerClock.h"
#include "IsolatedHome.h"
#include "ServerTestClient.h"
#include "server/LocalCommandServer.h"

#include <QTcpServer>
#include <QtTest>

#include <sys/resource.h>

namespace {

// A port nothing listens on right now.
quint16 freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::Any, 0))
        return 0;
    return probe.serverPort();
}

} // namespace

// The listener's life: opening, the shared port registry read by the diagnosis, the re-open
// attempts with a growing delay while the port is taken, and stopping.
class TestCommandServerListener final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsListeningAndRegistersThePort();
    void secondStartChangesNothing();
    void unusedPortHasNoStatus();
    void takenPortIsRetriedWithAGrowingDelay();
    void stopCancelsAPendingRetry();
    void stoppedServerCanStartAgain();
    void serversOnDifferentPortsKeepSeparateEntries();
    void refusedConnectionReopensTheListener();
};

void TestCommandServerListener::startsListeningAndRegistersThePort()
{
    FakeServerClock clock;
    LocalCommandServer server(clock);
    QVERIFY(!server.wantsToRun());
    QCOMPARE(server.port(), LocalCommandServer::defaultPort);
    QCOMPARE(server.listenersOpened(), 0);

    const quint16 port = freePort();
    server.start(port);
    QVERIFY(server.wantsToRun());
    QVERIFY(server.isListening());
    QCOMPARE(server.listeningPort(), port);
    QCOMPARE(server.listenersOpened(), 1);
    QCOMPARE(server.failure(), std::nullopt);
    QCOMPARE(LocalCommandServer::portStatus(port), (LocalCommandServer::PortStatus {true, {}}));
    QVERIFY(get(port, "/state").startsWith("HTTP/1.1 200 OK\r\n"));

    server.stop();
    QVERIFY(!server.wantsToRun());
    QVERIFY(!server.isListening());
    QCOMPARE(LocalCommandServer::portStatus(port), LocalCommandServer::PortStatus {});
    QCOMPARE(get(port, "/state"), QByteArray());
}

void TestCommandServerListener::secondStartChangesNothing()
{
    FakeServerClock clock;
    LocalCommandServer server(clock);
    const quint16 port = freePort();
    server.start(port);
    server.start(freePort());
    server.start();
    QCOMPARE(server.port(), port);
    QCOMPARE(server.listeningPort(), port);
    QCOMPARE(server.listenersOpened(), 1);
}

void TestCommandServerListener::unusedPortHasNoStatus()
{
    QCOMPARE(LocalCommandServer::portStatus(freePort()), LocalCommandServer::PortStatus {});
}

void TestCommandServerListener::takenPortIsRetriedWithAGrowingDelay()
{
    QTcpServer otherProgram;
    QVERIFY(otherProgram.listen(QHostAddress::Any, 0));
    const quint16 port = otherProgram.serverPort();

    FakeServerClock clock;
    LocalCommandServer server(clock);
    server.start(port);
    QVERIFY(!server.isListening());
    QVERIFY(server.failure().has_value());
    QVERIFY(server.failure()->isAddressInUse());
    const LocalCommandServer::PortStatus status = LocalCommandServer::portStatus(port);
    QVERIFY(!status.isListening);
    QVERIFY(status.error && status.error->isAddressInUse());
    QVERIFY(server.hasPendingRetry());

    // Each attempt fails again and comes after 1, 2, 4, 8, 10 and 10 seconds.
    for (const qint64 delay : {1000, 2000, 4000, 8000, 10000, 10000}) {
        const int opened = server.listenersOpened();
        clock.advance(delay - 1);
        QCOMPARE(server.listenersOpened(), opened);
        clock.advance(1);
        QCOMPARE(server.listenersOpened(), opened + 1);
        QVERIFY(!server.isListening());
    }
    QCOMPARE(clock.requestedDelays(),
             (QList<qint64> {1000, 2000, 4000, 8000, 10000, 10000, 10000}));

    // The port is freed: the next attempt listens, and the recorded failure is gone.
    otherProgram.close();
    clock.advance(10000);
    QVERIFY(server.isListening());
    QCOMPARE(server.failure(), std::nullopt);
    QCOMPARE(LocalCommandServer::portStatus(port), (LocalCommandServer::PortStatus {true, {}}));
    QVERIFY(!server.hasPendingRetry());
    QCOMPARE(server.retryDelayMs(), LocalCommandServer::firstRetryDelayMs);
    QVERIFY(get(port, "/state").startsWith("HTTP/1.1 200 OK\r\n"));
}

void TestCommandServerListener::stopCancelsAPendingRetry()
{
    QTcpServer otherProgram;
    QVERIFY(otherProgram.listen(QHostAddress::Any, 0));
    const quint16 port = otherProgram.serverPort();

    FakeServerClock clock;
    LocalCommandServer server(clock);
    server.start(port);
    QVERIFY(server.hasPendingRetry());
    server.stop();
    QVERIFY(!server.hasPendingRetry());
    QCOMPARE(clock.pendingCount(), 0);
    otherProgram.close();
    clock.advance(60'000);
    QCOMPARE(server.listenersOpened(), 1);
    QVERIFY(!server.isListening());
    QCOMPARE(server.failure(), std::nullopt);
    QCOMPARE(LocalCommandServer::portStatus(port), LocalCommandServer::PortStatus {});
}

void TestCommandServerListener::stoppedServerCanStartAgain()
{
    FakeServerClock clock;
    LocalCommandServer server(clock);
    const quint16 port = freePort();
    server.start(port);
    server.stop();
    server.start(port);
    QVERIFY(server.isListening());
    QCOMPARE(server.listenersOpened(), 2);
    QVERIFY(get(port, "/state").startsWith("HTTP/1.1 200 OK\r\n"));
}

void TestCommandServerListener::serversOnDifferentPortsKeepSeparateEntries()
{
    FakeServerClock clock;
    LocalCommandServer first(clock);
    LocalCommandServer second(clock);
    first.start(0);
    second.start(0);
    const quint16 firstPort = first.listeningPort();
    const quint16 secondPort = second.listeningPort();
    QVERIFY(firstPort != secondPort);
    QVERIFY(LocalCommandServer::portStatus(firstPort).isListening);
    QVERIFY(LocalCommandServer::portStatus(secondPort).isListening);
    first.stop();
    QVERIFY(!LocalCommandServer::portStatus(firstPort).isListening);
    QCOMPARE(LocalCommandServer::portStatus(secondPort),
             (LocalCommandServer::PortStatus {true, {}}));
}

void TestCommandServerListener::refusedConnectionReopensTheListener()
{
    FakeServerClock clock;
    LocalCommandServer server(clock);
    const quint16 port = freePort();
    server.start(port);

    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(client.waitForConnected(5000));
    {
        // Run the process out of files so that the system cannot hand the connection over.
        // Descriptors already open stay valid; only new ones are refused.
        rlimit original {};
        QCOMPARE(getrlimit(RLIMIT_NOFILE, &original), 0);
        const auto restore = qScopeGuard([&original] { setrlimit(RLIMIT_NOFILE, &original); });
        rlimit tight = original;
        tight.rlim_cur = 3;
        QCOMPARE(setrlimit(RLIMIT_NOFILE, &tight), 0);
        QTRY_VERIFY(!server.isListening());
    }
    QVERIFY(server.failure().has_value());
    QCOMPARE(server.failure()->code, QAbstractSocket::SocketResourceError);
    QCOMPARE(LocalCommandServer::portStatus(port).error, server.failure());
    QVERIFY(server.hasPendingRetry());

    clock.advance(LocalCommandServer::firstRetryDelayMs);
    QVERIFY(server.isListening());
    QCOMPARE(server.listenersOpened(), 2);
    QCOMPARE(LocalCommandServer::portStatus(port), (LocalCommandServer::PortStatus {true, {}}));
    QVERIFY(get(port, "/state").startsWith("HTTP/1.1 200 OK\r\n"));
    QVERIFY(get(port, "/state").startsWith("HTTP/1.1 200 OK\r\n"));
}

VELMORA_TEST_MAIN(TestCommandServerListener)
#include "tst_commandserverlistener.moc"
