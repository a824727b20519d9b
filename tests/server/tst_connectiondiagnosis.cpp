/*
 * Drives ConnectionDiagnosis and OverlayCheck over real loopback sockets while time comes from a
 * FakeServerClock. The two advance separately: clock.advance moves ticks and time limits, whereas
 * connections and replies need the event loop, which the QTRY macros and qWait run. A QCOMPARE
 * straight after advance or watchServer therefore tests what is known at once, and a QTRY tests
 * what a listener's answer decides. Each test builds its clock before the objects that use it, so
 * the clock is destroyed after them. The port status is passed in as a function, which lets a test
 * use the real one or fix its result and leave the verdict to the HTTP request.
 */
#include "ConnectionsTesting.h"
#include "FakeServerClock.h"
#include "IsolatedHome.h"
#include "server/ConnectionDiagnosis.h"
#include "server/LocalCommandServer.h"
#include "server/OverlayCheck.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

using ConnectionsGuide::StatusLevel;
using PortStatus = LocalCommandServer::PortStatus;

namespace {

// Stands in for LocalCommandServer::portStatus where a ScriptedListener holds the port, so that
// the line depends only on whether that listener answers.
PortStatus alwaysListening(quint16)
{
    return {true, std::nullopt};
}

} // namespace

// The live checks of the diagnosis against real listeners on loopback: our server, a listener
// that never answers, one that answers something else, one on 127.0.0.1 only. Nothing may block:
// every step below lets the event loop run while the checks are under way.
class TestConnectionDiagnosis final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs this slot with the test of the same name without _data and runs that test once
    // for each row.
    void onlyA200FromTheOverlayCounts_data();
    void onlyA200FromTheOverlayCounts();
    void ourServerReadsGreen();
    void stoppedAndRestartedIsFollowedWithinATick();
    void aPortHeldElsewhereIsNamed();
    void aSilentListenerTurnsOrangeAfterTheLimit();
    void anAddressThatDoesNotAnswerIsNamed();
    void addressesAreAskedAgainOnEveryTick();
    void droppingChecksMidwayIsClean();
};

void TestConnectionDiagnosis::onlyA200FromTheOverlayCounts_data()
{
    QTest::addColumn<std::optional<QByteArray>>("reply");
    QTest::addColumn<bool>("answered");
    QTest::newRow("200 OK") << std::optional<QByteArray>("HTTP/1.1 200 OK\r\n\r\n") << true;
    QTest::newRow("403") << std::optional<QByteArray>("HTTP/1.1 403 Forbidden\r\n\r\n") << false;
    QTest::newRow("another protocol version")
        << std::optional<QByteArray>("HTTP/1.0 200 OK\r\n\r\n") << false;
    QTest::newRow("closed without a word") << std::optional<QByteArray>("") << false;
    // 400 bytes with no line end never form a status line. The clock stands still until the result
    // is in, so this row must fail without help from the time limit.
    QTest::newRow("no line end") << std::optional<QByteArray>(QByteArray(400, 'x')) << false;
}

void TestConnectionDiagnosis::onlyA200FromTheOverlayCounts()
{
    QFETCH(std::optional<QByteArray>, reply);
    QFETCH(bool, answered);
    ScriptedListener listener(reply);
    QVERIFY(listener.listen(QHostAddress::LocalHost));
    FakeServerClock clock;
    OverlayCheck check(clock);
    QSignalSpy finished(&check, &OverlayCheck::finished);
    check.start(QHostAddress::LocalHost, listener.port());
    QVERIFY(check.isRunning());
    // The result may not be emitted from inside start: a caller can still connect or store state
    // after starting a check.
    QVERIFY(finished.isEmpty());
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), answered);
    QVERIFY(!check.isRunning());
    // Only the beginning is compared, so further headers may follow. The line end after the port
    // makes the match exact: port 5000 would not pass for 50001.
    const QByteArray request = "GET /overlay HTTP/1.1\r\nHost: 127.0.0.1:"
        + QByteArray::number(listener.port()) + "\r\n";
    QVERIFY(listener.received().startsWith(request));
    // Nothing more comes of it, not even when its time limit would have passed.
    clock.advance(OverlayCheck::defaultLimitMs);
    // Delivers whatever the advance may have queued, so a late second signal would be counted
    // below.
    QCoreApplication::processEvents();
    QCOMPARE(finished.size(), 1);
}

void TestConnectionDiagnosis::ourServerReadsGreen()
{
    FakeServerClock clock;
    LocalCommandServer server(clock);
    const quint16 port = freePort();
    server.start(port);
    // The real port status is used here, so the server must already have been started on this port
    // for the first reading to be Checking.
    ConnectionDiagnosis diagnosis(port, LocalCommandServer::portStatus, clock);
    QSignalSpy changes(&diagnosis, &ConnectionDiagnosis::serverLineChanged);
    diagnosis.watchServer();
    // A listening port alone is not enough for green; the line waits for the HTTP answer, which
    // cannot arrive before the event loop runs.
    QCOMPARE(diagnosis.serverLine().level, StatusLevel::Checking);
    QTRY_COMPARE(diagnosis.serverLine().level, StatusLevel::Ok);
    QCOMPARE(diagnosis.serverLine().detail,
             QStringLiteral("Escuchando en el puerto ") + QString::number(port));
    QVERIFY(!changes.isEmpty());

    // Each tick asks again, and an unchanged answer is no change.
    const qsizetype before = changes.size();
    for (int tick = 0; tick < 3; ++tick) {
        clock.advance(ConnectionDiagnosis::tickMs);
        // Gives the request of this tick real time to be answered before the next tick.
        QTest::qWait(20);
    }
    QCOMPARE(diagnosis.serverLine().level, StatusLevel::Ok);
    QCOMPARE(changes.size(), before);
}

void TestConnectionDiagnosis::stoppedAndRestartedIsFollowedWithinATick()
{
    FakeServerClock clock;
    LocalCommandServer server(clock);
    const quint16 port = freePort();
    server.start(port);
    ConnectionDiagnosis diagnosis(port, LocalCommandServer::portStatus, clock);
    diagnosis.watchServer();
    QTRY_COMPARE(diagnosis.serverLine().level, StatusLevel::Ok);

    server.stop();
    clock.advance(ConnectionDiagnosis::tickMs);
    // No event loop runs between the advance and this line: a port that no longer listens is
    // reported from the tick itself, with no request to wait for.
    QCOMPARE(diagnosis.serverLine().level, StatusLevel::Warning);
    QCOMPARE(
        diagnosis.serverLine().detail,
        QStringLiteral("No escucha en el puerto %1. Cierra la app y ábrela otra vez.").arg(port));

    server.start(port);
    clock.advance(ConnectionDiagnosis::tickMs);
    // Green again only once the new listener has answered.
    QCOMPARE(diagnosis.serverLine().level, StatusLevel::Checking);
    QTRY_COMPARE(diagnosis.serverLine().level, StatusLevel::Ok);

    // Once watching stops, the last line stays as it was. The server is down for five ticks here
    // and the line still reads Ok.
    diagnosis.stopWatching();
    server.stop();
    clock.advance(5 * ConnectionDiagnosis::tickMs);
    QCOMPARE(diagnosis.serverLine().level, StatusLevel::Ok);
}

void TestConnectionDiagnosis::aPortHeldElsewhereIsNamed()
{
    FakeServerClock clock;
    QTcpServer other;
    // Port 0 lets the system pick a free port, and holding it on all interfaces makes the server's
    // own start fail.
    QVERIFY(other.listen(QHostAddress::Any, 0));
    LocalCommandServer server(clock);
    server.start(other.serverPort());
    QVERIFY(!server.isListening());

    ConnectionDiagnosis diagnosis(other.serverPort(), LocalCommandServer::portStatus, clock);
    diagnosis.watchServer();
    QCOMPARE(diagnosis.serverLine().level, StatusLevel::Warning);
    QCOMPARE(diagnosis.serverLine().detail,
             QStringLiteral("El puerto %1 lo tiene otro programa. ¿Hay otra copia de la app "
                            "abierta?")
                 .arg(other.serverPort()));
    server.stop();
}

void TestConnectionDiagnosis::aSilentListenerTurnsOrangeAfterTheLimit()
{
    FakeServerClock clock;
    ScriptedListener silent(std::nullopt);
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    ConnectionDiagnosis diagnosis(silent.port(), alwaysListening, clock);

    bool loopRan = false;
    // A zero timer fires only when the event loop turns, so loopRan shows that the loop was
    // running while the request was still unanswered.
    QTimer::singleShot(0, this, [&loopRan] { loopRan = true; });
    diagnosis.watchServer();
    QTRY_COMPARE(silent.connections(), 1);
    QVERIFY(loopRan);
    // The blank line ends the request headers, so the whole request has arrived and only the
    // answer is outstanding when time starts to move.
    QTRY_VERIFY(silent.received().contains("\r\n\r\n"));
    QCOMPARE(diagnosis.serverLine().level, StatusLevel::Checking);

    // One request at a time: the next tick leaves the one under way alone.
    clock.advance(ConnectionDiagnosis::tickMs);
    QTest::qWait(20);
    QCOMPARE(silent.connections(), 1);
    QCOMPARE(diagnosis.serverLine().level, StatusLevel::Checking);

    // The clock has already moved one tick since the request began, so this advance lands exactly
    // on the limit. With a tick of 2 and a limit of 6, that is 2 + 4 = 6.
    clock.advance(OverlayCheck::defaultLimitMs - ConnectionDiagnosis::tickMs);
    QCOMPARE(diagnosis.serverLine().level, StatusLevel::Warning);
    QCOMPARE(diagnosis.serverLine().detail,
             QStringLiteral("No escucha en el puerto %1. Cierra la app y ábrela otra vez.")
                 .arg(silent.port()));
    // The tick due at the same moment starts the next request.
    QTRY_COMPARE(silent.connections(), 2);
}

void TestConnectionDiagnosis::anAddressThatDoesNotAnswerIsNamed()
{
    FakeServerClock clock;
    ScriptedListener loopbackOnly(QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"));
    QVERIFY(loopbackOnly.listen(QHostAddress::LocalHost));
    ConnectionDiagnosis diagnosis(loopbackOnly.port(), alwaysListening, clock);
    QSignalSpy changes(&diagnosis, &ConnectionDiagnosis::addressesChanged);

    // The addresses are checked without watchServer having been called. Both are loopback
    // addresses, but the listener is bound to the first alone.
    diagnosis.checkAddresses({QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.2")});
    QVERIFY(diagnosis.isCheckingAddresses());
    QCOMPARE(diagnosis.unreachableAddress(), std::nullopt);
    QTRY_VERIFY(!diagnosis.isCheckingAddresses());
    QCOMPARE(diagnosis.unreachableAddress(), std::optional(QStringLiteral("127.0.0.2")));
    QCOMPARE(ConnectionsGuide::networkLine(QStringLiteral("127.0.0.1"),
                                           diagnosis.unreachableAddress(), loopbackOnly.port())
                 .detail,
             QStringLiteral("La dirección 127.0.0.2 no responde en el puerto %1.")
                 .arg(loopbackOnly.port()));
    // Two addresses give two signals, while the first round with a single address in the next test
    // gives one.
    QCOMPARE(changes.size(), 2);

    // Every address answering: nothing named. Text that is no address fails at once.
    diagnosis.checkAddresses({QStringLiteral("127.0.0.1")});
    QTRY_VERIFY(!diagnosis.isCheckingAddresses());
    QCOMPARE(diagnosis.unreachableAddress(), std::nullopt);
    diagnosis.checkAddresses({QStringLiteral("no.es.una.ip")});
    // Read without waiting: no connection is tried for such text, so the result is there when
    // checkAddresses returns.
    QCOMPARE(diagnosis.unreachableAddress(), std::optional(QStringLiteral("no.es.una.ip")));
}

void TestConnectionDiagnosis::addressesAreAskedAgainOnEveryTick()
{
    // An address that did not answer is asked again while the server is watched, and the answer
    // it gives then replaces the old one; until it comes, the last answer stands. (The port reads
    // closed here, so only the address checks reach the listeners.)
    FakeServerClock clock;
    // The port is chosen up front because a second listener must later take over the same one.
    const quint16 port = freePort();
    auto other = std::make_unique<ScriptedListener>(QByteArray("HTTP/1.1 404 Not Found\r\n\r\n"));
    QVERIFY(other->listen(QHostAddress::LocalHost, port));
    ConnectionDiagnosis diagnosis(
        port, [](quint16) { return PortStatus {}; }, clock);
    QSignalSpy changes(&diagnosis, &ConnectionDiagnosis::addressesChanged);
    diagnosis.watchServer();
    diagnosis.checkAddresses({QStringLiteral("127.0.0.1")});
    QTRY_VERIFY(!diagnosis.isCheckingAddresses());
    QCOMPARE(diagnosis.unreachableAddress(), std::optional(QStringLiteral("127.0.0.1")));
    QCOMPARE(changes.size(), 1);
    QCOMPARE(other->connections(), 1);

    // The same answer again is no change.
    clock.advance(ConnectionDiagnosis::tickMs);
    QTRY_COMPARE(other->connections(), 2);
    // The count above shows only that the connection was accepted. This wait lets the reply be
    // read and judged before the signal count is compared.
    QTest::qWait(20);
    QCOMPARE(diagnosis.unreachableAddress(), std::optional(QStringLiteral("127.0.0.1")));
    QCOMPARE(changes.size(), 1);

    // The old listener must be gone before the new one can bind the port. The clock does not move
    // in between, so no tick falls into the gap.
    other.reset();
    ScriptedListener ours(QByteArray("HTTP/1.1 200 OK\r\n\r\n"));
    QVERIFY(ours.listen(QHostAddress::LocalHost, port));
    clock.advance(ConnectionDiagnosis::tickMs);
    QCOMPARE(diagnosis.unreachableAddress(), std::optional(QStringLiteral("127.0.0.1")));
    QTRY_COMPARE(diagnosis.unreachableAddress(), std::nullopt);
    QVERIFY(!diagnosis.isCheckingAddresses());
    // One signal for the first 404 and one for the 200; the repeated 404 added none.
    QCOMPARE(changes.size(), 2);

    // Not watched, nothing is asked.
    diagnosis.stopWatching();
    // Compared with a snapshot, so the test holds however many requests the ticks above have made.
    const int asked = ours.connections();
    clock.advance(5 * ConnectionDiagnosis::tickMs);
    QTest::qWait(20);
    QCOMPARE(ours.connections(), asked);
}

void TestConnectionDiagnosis::droppingChecksMidwayIsClean()
{
    FakeServerClock clock;
    ScriptedListener silent(std::nullopt);
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    auto diagnosis = std::make_unique<ConnectionDiagnosis>(silent.port(), alwaysListening, clock);
    diagnosis->watchServer();
    // The same address twice is asked twice: one server request plus two address requests make the
    // three connections awaited next.
    diagnosis->checkAddresses({QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1")});
    QTRY_COMPARE(silent.connections(), 3);

    // Stopping keeps the address checks and drops the server's; a new round of addresses drops
    // the old one.
    diagnosis->stopWatching();
    diagnosis->checkAddresses({QStringLiteral("127.0.0.1")});
    // The listener counts connections accepted so far, dropped ones included, so the new round
    // adds one to the earlier three.
    QTRY_COMPARE(silent.connections(), 4);

    // Destroyed with a request still unanswered. The advance then goes far past its limit, and the
    // final wait lets leftover socket events arrive, so a callback into the destroyed object would
    // show up here.
    diagnosis.reset();
    clock.advance(10 * OverlayCheck::defaultLimitMs);
    QCOMPARE(clock.pendingCount(), 0);
    QTest::qWait(20);
}

// The moc include has to follow the class, because Q_OBJECT is used in a .cpp file and the
// generated code needs the full definition.
VELMORA_TEST_MAIN(TestConnectionDiagnosis)
#include "tst_connectiondiagnosis.moc"
