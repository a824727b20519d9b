/*
 * Sends real HTTP requests to the server that the panel starts and checks both the responses and
 * the effect on the match. Each test builds a fixture on its own temporary settings directory,
 * lets the main window appear, and only then reads the listening port. Commands go in through the
 * server, while the fixture gives direct access to the engine, the model and the flow for
 * comparison.
 */
#include "FlowFixture.h"

#include "../server/ServerTestClient.h"

#include "server/LocalCommandServer.h"
#include "server/RemoteAccessCode.h"

#include "IsolatedHome.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

using namespace flowtest;

namespace {

// Splits at the first blank line and skips its four bytes. A response without one gives an empty
// body, which then fails to parse in jsonBodyOf.
QByteArray bodyOf(const QByteArray &response)
{
    const qsizetype end = response.indexOf("\r\n\r\n");
    return end < 0 ? QByteArray() : response.mid(end + 4);
}

// A failed parse yields an empty object, so the values read from it are defaults. The whole
// response is logged first, as the status line often explains the failure.
QJsonObject jsonBodyOf(const QByteArray &response)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bodyOf(response), &error);
    if (error.error != QJsonParseError::NoError)
        qWarning().noquote() << error.errorString() << response;
    return document.object();
}

// Comparing with a complete response checks the status and headers together with the body.
const QByteArray ok = expectedResponse("200 OK", "text/plain; charset=utf-8", "OK");

} // namespace

// The bridge behind the real server on loopback: what the panel installs at start-up answers
// the overlay, the phones and the button panels.
class TestRemoteServer final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { clearStoredFiles(); }

    void commandsAndDocumentsOverHttp()
    {
        // Declared before the fixture, so it is destroyed after it and the directory outlives the
        // objects that use it.
        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        const quint16 port = fx.f().commandServer().listeningPort();
        QVERIFY(port != 0);

        fx.f().setAppMode(PanelFlow::AppMode::QuickMatch);
        fx.engine().apply(ScoreAction::setLeftPlayerName(QStringLiteral("Ana \"A\"")));
        fx.engine().apply(ScoreAction::setRightPlayerName(QStringLiteral("Bea")));
        fx.engine().apply(ScoreAction::startMatch(ScoreSide::Left));

        // A button panel on this computer needs no code.
        QCOMPARE(get(port, "/addPointLeft"), ok);
        QCOMPARE(fx.match().pointsLeft, int64_t(1));
        // A code sent without need is no error: the point still counts.
        QCOMPARE(get(port, "/addPointLeft?code=ignored"), ok);
        QCOMPARE(fx.match().pointsLeft, int64_t(2));

        const QByteArray state = get(port, "/state");
        QVERIFY(state.startsWith("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"));
        // The body must be the very bytes that the flow produces when called directly.
        QCOMPARE(bodyOf(state), fx.f().overlayStateJSON());
        const QJsonObject overlay = jsonBodyOf(state);
        QCOMPARE(overlay.value("scoreLeft").toInt(), 2);
        QCOMPARE(overlay.value("playerLeft").toString(), QStringLiteral("Ana \"A\""));

        // The phones pick their viewpoint; referee mode on an unexchanged panel turns round.
        QCOMPARE(jsonBodyOf(get(port, "/remoteState")).value("scoreRight").toInt(), 2);
        // The first reading had the engine's left score on the right. After this command the same
        // two points must appear on the left.
        QCOMPARE(get(port, "/setRemoteMode?mode=normal"), ok);
        QCOMPARE(fx.f().remoteViewMode(), PanelFlow::RemoteViewMode::Normal);
        const QJsonObject remote = jsonBodyOf(get(port, "/remoteState"));
        QCOMPARE(remote.value("mode").toString(), QStringLiteral("normal"));
        QCOMPARE(remote.value("scoreLeft").toInt(), 2);

        fx.m().setSlideFiles({QStringLiteral("a.png")});
        QCOMPARE(jsonBodyOf(get(port, "/slides")).value("imagenes").toArray().size(), 1);

        // A deferred command answers first and runs on a later turn of the event loop.
        QCOMPARE(get(port, "/startQuickMatch?left=Eva%20Luna&right=Luz"), ok);
        // The command was only queued when the answer arrived. Delivering the posted calls here
        // runs it, otherwise the checks below would still see the old match with Ana's two points.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCOMPARE(fx.match().leftPlayerName, QStringLiteral("Eva Luna"));
        QCOMPARE(fx.match().rightPlayerName, QStringLiteral("Luz"));
        QCOMPARE(fx.match().pointsLeft, int64_t(0));
    }

    void aPageOfAnotherSiteNeedsTheCode()
    {
        QTemporaryDir settings;
        Fixture fx(settings.path());
        fx.f().handleMainAppear();
        const quint16 port = fx.f().commandServer().listeningPort();
        fx.f().setAppMode(PanelFlow::AppMode::QuickMatch);
        fx.engine().apply(ScoreAction::startMatch(ScoreSide::Left));

        // A browser page of another site must not score through this computer's trust.
        const QByteArray origin = "Origin: http://example.com\r\n";
        // The same request from this computer passes without a code, so the Origin header alone
        // makes the difference here. The score is checked too, since a refusal must not leave a
        // point behind.
        const QByteArray refused = get(port, "/addPointRight", origin);
        QVERIFY(refused.startsWith("HTTP/1.1 403 Forbidden\r\n"));
        QCOMPARE(fx.match().pointsRight, int64_t(0));

        // Adding the current access code to the query lets the same page through, with the same
        // Origin header.
        const QByteArray withCode
            = "/addPointRight?code=" + RemoteAccessCode::shared().code().toUtf8();
        QCOMPARE(get(port, withCode, origin), ok);
        QCOMPARE(fx.match().pointsRight, int64_t(1));
    }
};

VELMORA_TEST_MAIN(TestRemoteServer)
#include "tst_remoteserver.moc"
