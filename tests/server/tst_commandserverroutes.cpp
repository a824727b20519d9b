/*
 * Drives LocalCommandServer over real loopback sockets and compares each reply with the bytes
 * built by expectedResponse. The code check for another machine calls handleRequest directly with
 * a peer address instead. Before every data row init builds a new server on a free port with its
 * own temporary web and data folders. Its handler and state provider write to m_commands and
 * m_stateBuilds, so a test can check both the reply and its effect. Deadlines, lockout and cache
 * age are reached by advancing the fake clock, never by waiting.
 */
#include "FakeServerClock.h"
#include "IsolatedHome.h"
#include "ServerTestClient.h"
#include "server/LocalCommandServer.h"
#include "server/RemoteAccessCode.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>

namespace {

// These constants are initialised from top to bottom at start-up, so the content types must stay
// above the replies built from them.
const QByteArray plain("text/plain; charset=utf-8");
const QByteArray html("text/html; charset=utf-8");
const QByteArray json("application/json");
const QByteArray forbidden
    = expectedResponse("403 Forbidden", plain, "Codigo de acceso incorrecto");
// Two different 404 bodies show which branch answered: this one for an unrouted path or a missing
// style sheet, noImage for logos and slides.
const QByteArray notFound = expectedResponse("404 Not Found", plain, "No encontrado");
const QByteArray noImage = expectedResponse("404 Not Found", plain, "Sin imagen");
const QByteArray okReply = expectedResponse("200 OK", plain, "OK");
// Headers that a page of some web site sends: the request is not trusted however local its peer.
const QByteArray crossSite("Sec-Fetch-Site: cross-site\r\n");

// The ñ takes two bytes in UTF-8, so a page that is re-encoded or whose length is counted in
// characters no longer matches the expected bytes.
const QByteArray pageTemplate("<!DOCTYPE html>\n<html lang=\"es\">\n<body>%1 ñ</body>\n</html>\n");

// Fills in both variable parts of the template: page("obs", "fr") gives lang="fr" and the text
// "obs ñ". With "es" the second replacement changes nothing, which is the form init writes to
// disk.
QByteArray page(const char *name, const char *language)
{
    const QByteArray attribute = QByteArray("\"") + language + '"';
    return QByteArray(pageTemplate).replace("%1", name).replace("\"es\"", attribute);
}

// A slide larger than the pieces a file is sent in.
QByteArray largeSlide()
{
    // Counts upwards as text, "0 1 2 ...", so a piece lost or sent twice changes the bytes. The
    // loop stops after "51851 ", at 300,002 bytes. The result must be the same on each call,
    // because one call makes the file and another the expected body.
    QByteArray bytes;
    for (int i = 0; bytes.size() < 300'000; ++i)
        bytes.append(QByteArray::number(i)).append(' ');
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // The result is not looked at: if the folder is missing, opening the file fails and false is
    // returned.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // False also for a short write. The file is closed on return, so the server can read it as
    // soon as this function is done.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// The HTTP side of the server over a real loopback connection: every route with the exact bytes
// of its response, the access check and the trust given to this computer, the "/state" cache,
// what "/slide" may read, and how a connection is read and closed.
class TestCommandServerRoutes final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void routes_data();
    void routes();
    void absentHandlerAndProvidersStillAnswer();
    void pagesAreCompiledIn();
    void accessCodeFromAnotherMachine_data();
    void accessCodeFromAnotherMachine();
    void accessCodeOverLoopbackWithoutTrust_data();
    void accessCodeOverLoopbackWithoutTrust();
    void tenWrongCodesLockTheRemotesOut();
    void loopbackTrust_data();
    void loopbackTrust();
    void stateIsReusedForATenthOfASecond();
    void slideStaysInsideTheSlidesFolder_data();
    void slideStaysInsideTheSlidesFolder();
    void slidesFolderThatIsALinkStillServes();
    void headerNeverEndingIsHandledPastTheLimit();
    void bytesThatAreNotUtf8CloseWithoutResponse();
    void emptyConnectionClosesQuietly();
    void requestEndedByTheStreamIsHandled();
    void idleHeaderIsClosedAfterTenSeconds();
    void openConnectionsAreCapped();
    void stopLetsAcceptedConnectionsFinish();

private:
    // The system picks the port, so it is known only after start and is new for each row.
    quint16 port() const { return m_server->listeningPort(); }
    QString slidesFolder() const { return m_data->path() + QStringLiteral("/slides"); }

    std::unique_ptr<FakeServerClock> m_clock;
    std::unique_ptr<RemoteAccessCode> m_accessCode;
    std::unique_ptr<QTemporaryDir> m_web;
    std::unique_ptr<QTemporaryDir> m_data;
    // Declared after the clock, the access code and the folders it is given, so it is also
    // destroyed before them.
    std::unique_ptr<LocalCommandServer> m_server;
    // What the command handler received, in order. An empty list means that no command got
    // through.
    QStringList m_commands;
    // Calls of the state provider. The number is also put in the "/state" body, which tells a
    // cached document from a new one.
    int m_stateBuilds = 0;
};

// Runs before each data row, so no cached state, failed code attempt or open connection passes
// from one row to the next. If a check fails here, Qt Test does not run the row.
void TestCommandServerRoutes::init()
{
    m_clock = std::make_unique<FakeServerClock>();
    m_accessCode = std::make_unique<RemoteAccessCode>(*m_clock);
    m_web = std::make_unique<QTemporaryDir>();
    m_data = std::make_unique<QTemporaryDir>();
    QVERIFY(m_web->isValid() && m_data->isValid());
    // The pages are written in "es" while the server is set to "fr" below, so a page sent without
    // its language being changed fails the comparison.
    for (const char *name : {"obs", "overlay", "intermedio", "remote_quick", "remote_team"})
        QVERIFY(writeFile(m_web->filePath(QLatin1String(name) + QStringLiteral(".html")),
                          page(name, "es")));
    QVERIFY(writeFile(m_web->filePath(QStringLiteral("overlay.css")), "body{color:red}"));
    QVERIFY(writeFile(m_web->filePath(QStringLiteral("i18n.js")), "var t={};"));
    // Only the left logo exists. The rows for the right and event logos rely on the other two
    // being absent.
    QVERIFY(writeFile(m_data->filePath(QStringLiteral("logos/leftTeamLogo.png")), "PNG-left"));
    QVERIFY(writeFile(slidesFolder() + QStringLiteral("/ok.png"), "slide-bytes"));

    m_commands.clear();
    m_stateBuilds = 0;
    m_server = std::make_unique<LocalCommandServer>(*m_clock);
    m_server->setAccessCode(*m_accessCode);
    m_server->setResourceFolder(m_web->path());
    m_server->setDataFolder(m_data->path());
    m_server->setLanguageCode(QStringLiteral("fr"));
    m_server->setCommandHandler([this](const QString &command) { m_commands.append(command); });
    m_server->setStateProvider([this] {
        ++m_stateBuilds;
        return QStringLiteral("{\"build\": %1, \"name\": \"Núñez\"}").arg(m_stateBuilds);
    });
    m_server->setRemoteStateProvider([] { return QStringLiteral("{\"remote\": true}"); });
    m_server->setSlidesProvider([] { return QStringLiteral("{\"files\": [\"ok.png\"]}"); });
    // Port 0 asks the system for any free port, so a test run does not collide with a server
    // already running.
    m_server->start(0);
    QVERIFY(m_server->isListening());
    QVERIFY(port() != 0);
}

void TestCommandServerRoutes::cleanup()
{
    // The server goes first because it was constructed on the clock and given the access code. The
    // temporary folders stay until the next init replaces them.
    m_server.reset();
    m_accessCode.reset();
    m_clock.reset();
}

// Each row holds a raw request, the whole expected reply and the commands the handler must
// receive. A row that leaves out the commands therefore also asserts that the handler is not
// called.
void TestCommandServerRoutes::routes_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<QStringList>("commands");

    const auto row = [](const char *name, const QByteArray &target, const QByteArray &response,
                        const QStringList &commands = {}) {
        QTest::newRow(name) << QByteArray("GET " + target + " HTTP/1.1\r\nHost: x\r\n\r\n")
                            << response << commands;
    };
    // Host names another server here only to show the untrusted public routes; the trusted
    // rows below send no Host header.
    const auto trusted = [](const char *name, const QByteArray &firstLine,
                            const QByteArray &response, const QStringList &commands = {}) {
        QTest::newRow(name) << QByteArray(firstLine + "\r\n\r\n") << response << commands;
    };

    row("obs", "/obs", expectedResponse("200 OK", html, page("obs", "fr")));
    row("overlay", "/overlay", expectedResponse("200 OK", html, page("overlay", "fr")));
    for (const char *path : {"/intermedio", "/intermedioSet", "/intermedioPartido",
                             "/intermedioTimeoutLeft", "/intermedioTimeoutRight"})
        row(path, path, expectedResponse("200 OK", html, page("intermedio", "fr")));
    row("style sheet", "/overlay.css",
        expectedResponse("200 OK", "text/css; charset=utf-8", "body{color:red}"));
    // A style sheet that does not exist gives 404 without a code, while "/nothing" below gives
    // 403: paths that are not public are refused before it is known whether they exist.
    row("missing style sheet needs no code", "/missing.css", notFound);
    row("translations", "/i18n.js",
        expectedResponse("200 OK", "text/javascript; charset=utf-8", "var t={};"));
    // The build number is 1 because each row has a new server and a counter set back to 0.
    row("state", "/state", expectedResponse("200 OK", json, "{\"build\": 1, \"name\": \"Núñez\"}"));
    row("state with a query", "/state?t=1",
        expectedResponse("200 OK", json, "{\"build\": 1, \"name\": \"Núñez\"}"));
    row("remote state", "/remoteState", expectedResponse("200 OK", json, "{\"remote\": true}"));
    row("slides", "/slides", expectedResponse("200 OK", json, "{\"files\": [\"ok.png\"]}"));
    row("left logo", "/logoLeft", expectedResponse("200 OK", "image/png", "PNG-left"));
    row("missing logo", "/logoRight", noImage);
    row("missing event logo", "/logoEvent", noImage);
    row("slide", "/slide?n=ok.png", expectedResponse("200 OK", "image/png", "slide-bytes"));
    row("slide without a name", "/slide", noImage);
    row("remote page needs the code", "/remote_quick.html", forbidden);
    row("command needs the code", "/addPointLeft", forbidden);
    row("unknown path needs the code", "/nothing", forbidden);

    trusted("trusted remote page", "GET /remote_team.html HTTP/1.1",
            expectedResponse("200 OK", html, page("remote_team", "fr")));
    trusted("trusted command", "GET /addPointLeft HTTP/1.1", okReply, {"addPointLeft"});
    trusted("command drops its query", "GET /timeoutRight?x=1 HTTP/1.1", okReply, {"timeoutRight"});
    trusted("last command path", "GET /confirmOrBeginSet HTTP/1.1", okReply, {"confirmOrBeginSet"});
    // Other commands arrive as the bare path without slash or query. This one arrives as sent,
    // with its slash and still percent-encoded, since the names are in the query.
    trusted("quick match gets the whole target",
            "GET /startQuickMatch?left=Ana%20Ruiz&right=Bea HTTP/1.1", okReply,
            {"/startQuickMatch?left=Ana%20Ruiz&right=Bea"});
    // The mode becomes part of the command name and is found wherever it stands in the query.
    // Without a mode the answer is still OK, but no command is passed on.
    trusted("referee mode", "GET /setRemoteMode?mode=referee HTTP/1.1", okReply,
            {"setRemoteModeReferee"});
    trusted("normal mode", "GET /setRemoteMode?x=1&mode=normal HTTP/1.1", okReply,
            {"setRemoteModeNormal"});
    trusted("no mode", "GET /setRemoteMode?x=1 HTTP/1.1", okReply);
    trusted("unknown path", "GET /nothing HTTP/1.1", notFound);
    trusted("root", "GET / HTTP/1.1", notFound);
    // This row and the next two come from a trusted peer, so they get past the access check and
    // end as 404 rather than 403.
    trusted("POST is not routed", "POST /addPointLeft HTTP/1.1", notFound);
    trusted("lower-case method is not routed", "get /addPointLeft HTTP/1.1", notFound);
    trusted("request line without a space", "GET", notFound);
    trusted("HTTP/1.0 is served too", "GET /addPointRight HTTP/1.0", okReply, {"addPointRight"});
}

void TestCommandServerRoutes::routes()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, response);
    QFETCH(QStringList, commands);
    QCOMPARE(exchange(port(), request), response);
    QCOMPARE(m_commands, commands);
}

void TestCommandServerRoutes::absentHandlerAndProvidersStillAnswer()
{
    // A second server, on its own port, because the one from init already has a handler and all
    // providers. Missing providers give "{}" and a missing handler still gives OK.
    LocalCommandServer server(*m_clock);
    server.setAccessCode(*m_accessCode);
    server.start(0);
    QVERIFY(server.isListening());
    for (const char *path : {"/state", "/remoteState", "/slides"})
        QCOMPARE(get(server.listeningPort(), path), expectedResponse("200 OK", json, "{}"));
    QCOMPARE(get(server.listeningPort(), "/addPointLeft"), okReply);
    QCOMPARE(get(server.listeningPort(), "/startQuickMatch?left=a"), okReply);
}

void TestCommandServerRoutes::pagesAreCompiledIn()
{
    LocalCommandServer server(*m_clock);
    // The folder is read before anything sets it, which checks the default: a path in Qt's
    // resource system, where the pages are linked into the program.
    QCOMPARE(server.resourceFolder(), QStringLiteral(":/web"));
    server.setLanguageCode(QStringLiteral("de"));
    server.start(0);
    for (const char *name : {"obs", "overlay", "intermedio", "remote_quick", "remote_team"}) {
        const QString file
            = QStringLiteral(":/web/") + QLatin1String(name) + QStringLiteral(".html");
        QVERIFY2(QFile::exists(file), qPrintable(file));
    }
    QVERIFY(QFile::exists(QStringLiteral(":/web/i18n.js")));
    const QByteArray reply = get(server.listeningPort(), "/obs");
    QVERIFY(reply.startsWith("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n"));
    // The tag is matched without its closing bracket, so further attributes in the real page do
    // not matter. The next check makes sure the original language is gone as well.
    QVERIFY(reply.contains("<html lang=\"de\""));
    QVERIFY(!reply.contains("<html lang=\"es\""));
}

// Qt Test runs this before init creates the access code for a row, so the code is not known yet.
// CODE holds its place, and the test function puts in the real one.
void TestCommandServerRoutes::accessCodeFromAnotherMachine_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QStringList>("commands");
    const QString code = QStringLiteral("CODE");
    QTest::newRow("right code") << "/addPointLeft?code=CODE" << QByteArray("200 OK")
                                << QStringList {"addPointLeft"};
    QTest::newRow("wrong code") << "/addPointLeft?code=WRONG" << QByteArray("403 Forbidden")
                                << QStringList {};
    QTest::newRow("missing code") << "/addPointLeft" << QByteArray("403 Forbidden")
                                  << QStringList {};
    QTest::newRow("empty code") << "/addPointLeft?code=" << QByteArray("403 Forbidden")
                                << QStringList {};
    // When the parameter is repeated, the first value decides, so the wrong one after it does no
    // harm.
    QTest::newRow("first code counts") << "/addPointLeft?code=CODE&code=WRONG"
                                       << QByteArray("200 OK") << QStringList {"addPointLeft"};
    QTest::newRow("remote page with the code")
        << "/remote_quick.html?code=CODE" << QByteArray("200 OK") << QStringList {};
    // The handler gets the target unchanged, the code included, which is why the test also
    // replaces CODE in the expected commands.
    QTest::newRow("quick match start with the code")
        << "/startQuickMatch?left=A&right=B&code=CODE" << QByteArray("200 OK")
        << QStringList {"/startQuickMatch?left=A&right=B&code=CODE"};
    QTest::newRow("remote mode, code only")
        << "/setRemoteMode?code=CODE" << QByteArray("200 OK") << QStringList {};
    QTest::newRow("remote mode, referee")
        << "/setRemoteMode?mode=referee&code=CODE" << QByteArray("200 OK")
        << QStringList {"setRemoteModeReferee"};
    QTest::newRow("public page without code") << "/obs" << QByteArray("200 OK") << QStringList {};
    QTest::newRow("state without code") << "/state" << QByteArray("200 OK") << QStringList {};
    // With the right code an unknown path gets as far as the routing and gives 404. Without it the
    // same path gives 403.
    QTest::newRow("unknown path with the code")
        << "/nothing?code=CODE" << QByteArray("404 Not Found") << QStringList {};
}

void TestCommandServerRoutes::accessCodeFromAnotherMachine()
{
    QFETCH(QString, target);
    QFETCH(QByteArray, status);
    QFETCH(QStringList, commands);
    target.replace(QStringLiteral("CODE"), m_accessCode->code());
    for (QString &command : commands)
        command.replace(QStringLiteral("CODE"), m_accessCode->code());
    // A phone on the local network: no traffic is needed to show how its peer address is judged.
    const LocalCommandServer::Response response = m_server->handleRequest(
        QStringLiteral("GET ") + target
            + QStringLiteral(" HTTP/1.1\r\nHost: 192.168.1.5:8765\r\n\r\n"),
        QHostAddress(QStringLiteral("192.168.1.20")), LocalCommandServer::defaultPort);
    QCOMPARE(response.status, status);
    if (status == "403 Forbidden")
        QCOMPARE(response.body, QByteArray("Codigo de acceso incorrecto"));
    QCOMPARE(m_commands, commands);

    // A POST from another machine carries no readable code.
    const LocalCommandServer::Response post = m_server->handleRequest(
        QStringLiteral("POST ") + target + QStringLiteral(" HTTP/1.1\r\n\r\n"),
        QHostAddress(QStringLiteral("192.168.1.20")), LocalCommandServer::defaultPort);
    // This holds for each row, even for "/obs", "/state" and targets that carry the right code:
    // from another machine those are open to GET only. The list must stay as the GET left it.
    QCOMPARE(post.status, QByteArray("403 Forbidden"));
    QCOMPARE(m_commands, commands);
}

// CODE is replaced in the test function, once init has made the code. The row without a code
// leaves the parameter out altogether; an empty "code=" is tried in
// accessCodeFromAnotherMachine_data.
void TestCommandServerRoutes::accessCodeOverLoopbackWithoutTrust_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("right") << "CODE" << true;
    QTest::newRow("wrong") << "000000x" << false;
    QTest::newRow("missing") << "" << false;
}

void TestCommandServerRoutes::accessCodeOverLoopbackWithoutTrust()
{
    QFETCH(QString, code);
    QFETCH(bool, accepted);
    code.replace(QStringLiteral("CODE"), m_accessCode->code());
    const QByteArray target
        = code.isEmpty() ? QByteArray("/addPointRight") : "/addPointRight?code=" + code.toUtf8();
    // The cross-site header takes away the trust a loopback peer would otherwise have, so the code
    // alone decides between OK and 403.
    QCOMPARE(get(port(), target, crossSite), accepted ? okReply : forbidden);
    QCOMPARE(m_commands, accepted ? QStringList {"addPointRight"} : QStringList {});
}

void TestCommandServerRoutes::tenWrongCodesLockTheRemotesOut()
{
    const QByteArray right = "/addPointLeft?code=" + m_accessCode->code().toUtf8();
    // Each wrong code must get the ordinary refusal; the lock shows only afterwards, when the
    // right code is refused too.
    for (int i = 0; i < RemoteAccessCode::maxFailedAttempts; ++i)
        QCOMPARE(get(port(), "/addPointLeft?code=wrong", crossSite), forbidden);
    QCOMPARE(get(port(), right, crossSite), forbidden);
    // Public routes are not locked.
    QVERIFY(get(port(), "/state", crossSite).startsWith("HTTP/1.1 200 OK"));
    // Stops one millisecond before the lock ends. The right code is refused here and was refused
    // at the start, yet it works one millisecond later, so attempts during the lock do not prolong
    // it.
    m_clock->advance(RemoteAccessCode::lockoutDurationMs - 1);
    QCOMPARE(get(port(), right, crossSite), forbidden);
    QVERIFY(m_commands.isEmpty());
    m_clock->advance(1);
    QCOMPARE(get(port(), right, crossSite), okReply);
    QCOMPARE(m_commands, QStringList {"addPointLeft"});
}

// PORT is replaced in the test function, because the port is known only after init. The row "own
// page" keeps the fixed 8765 and is trusted on any listening port, while a Host header must name
// the real one.
void TestCommandServerRoutes::loopbackTrust_data()
{
    QTest::addColumn<QByteArray>("headers");
    QTest::addColumn<bool>("trusted");
    QTest::newRow("no browser headers") << QByteArray() << true;
    QTest::newRow("own page") << QByteArray(
        "Origin: http://127.0.0.1:8765\r\nReferer: http://127.0.0.1:8765/remote_"
        "quick.html\r\nSec-Fetch-Site: same-origin\r\n")
                              << true;
    QTest::newRow("typed in the address bar") << QByteArray("Sec-Fetch-Site: none\r\n") << true;
    QTest::newRow("origin null") << QByteArray("Origin: null\r\n") << false;
    QTest::newRow("origin of another host")
        << QByteArray("Origin: http://evil.example\r\n") << false;
    QTest::newRow("origin of another port")
        << QByteArray("Origin: http://localhost:3000\r\n") << false;
    QTest::newRow("referer of another host")
        << QByteArray("Referer: http://evil.example/page\r\n") << false;
    QTest::newRow("cross-site fetch") << QByteArray("Sec-Fetch-Site: cross-site\r\n") << false;
    // Same-site is refused like cross-site: another port of the same host counts as the same site
    // for a browser.
    QTest::newRow("same-site fetch") << QByteArray("Sec-Fetch-Site: same-site\r\n") << false;
    QTest::newRow("host naming this server") << QByteArray("Host: 127.0.0.1:PORT\r\n") << true;
    QTest::newRow("host localhost") << QByteArray("Host: localhost:PORT\r\n") << true;
    // A foreign name that resolves to this computer makes the browser itself report same-origin,
    // so the Host header must be enough to refuse the request.
    QTest::newRow("host of a rebound name, same-origin fetch")
        << QByteArray("Host: evil.example:PORT\r\nSec-Fetch-Site: same-origin\r\n") << false;
    QTest::newRow("host with another port") << QByteArray("Host: 127.0.0.1:1\r\n") << false;
}

void TestCommandServerRoutes::loopbackTrust()
{
    QFETCH(QByteArray, headers);
    QFETCH(bool, trusted);
    headers.replace("PORT", QByteArray::number(port()));
    // No code is sent and "/changeService" is not public, so trust alone decides the answer.
    QCOMPARE(get(port(), "/changeService", headers), trusted ? okReply : forbidden);
    QCOMPARE(m_commands, trusted ? QStringList {"changeService"} : QStringList {});
}

void TestCommandServerRoutes::stateIsReusedForATenthOfASecond()
{
    // The clock stands still between advances: this reply is built at 0 ms, reused at 50 and 99 ms
    // and replaced at 100 ms. Age counts from the build, not from the last request, or the one at
    // 99 ms would keep the document alive.
    const QByteArray first = get(port(), "/state");
    m_clock->advance(50);
    QCOMPARE(get(port(), "/state"), first);
    QCOMPARE(m_stateBuilds, 1);
    m_clock->advance(49);
    QCOMPARE(get(port(), "/state"), first);
    m_clock->advance(1);
    const QByteArray second = get(port(), "/state");
    QCOMPARE(m_stateBuilds, 2);
    QVERIFY(second.endsWith("{\"build\": 2, \"name\": \"Núñez\"}"));
    // The other documents are built on every request.
    int remoteBuilds = 0;
    // Replaces the provider set in init. It counts in a local variable held by reference, so it
    // may only be called while this test runs.
    m_server->setRemoteStateProvider(
        [&remoteBuilds] { return QStringLiteral("{\"n\": %1}").arg(++remoteBuilds); });
    get(port(), "/remoteState");
    // The first request above made the count 1 and its reply is ignored. A cached document would
    // still show 1 here.
    QVERIFY(get(port(), "/remoteState").endsWith("{\"n\": 2}"));
}

// An empty body stands for the "Sin imagen" reply. Wherever a refused name could be a real file in
// the slides folder, the test creates it, so the refusal comes from the rule and not from a
// missing file.
void TestCommandServerRoutes::slideStaysInsideTheSlidesFolder_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("plain") << QByteArray("ok.png") << QByteArray("slide-bytes");
    QTest::newRow("link to a slide") << QByteArray("inside.png") << QByteArray("slide-bytes");
    QTest::newRow("larger than one piece") << QByteArray("large.png") << largeSlide();
    QTest::newRow("traversal") << QByteArray("../secret.png") << QByteArray();
    QTest::newRow("encoded slash") << QByteArray("..%2Fsecret.png") << QByteArray();
    QTest::newRow("encoded dots and slash") << QByteArray("%2E%2E%2Fsecret.png") << QByteArray();
    // Decoding once turns "%252F" into the text "%2F". Only a second decoding would make a slash
    // of it and reach the secret file.
    QTest::newRow("double-encoded slash") << QByteArray("..%252Fsecret.png") << QByteArray();
    QTest::newRow("absolute path") << QByteArray("%2Fetc%2Fpasswd") << QByteArray();
    QTest::newRow("subfolder") << QByteArray("sub%2Fx.png") << QByteArray();
    QTest::newRow("link leading out") << QByteArray("out.png") << QByteArray();
    QTest::newRow("folder") << QByteArray("sub") << QByteArray();
    QTest::newRow("missing") << QByteArray("missing.png") << QByteArray();
    // The blank, the two dots and the length are each refused although none of them leaves the
    // folder. The last name is 116 letters plus ".png", 120 characters in all.
    QTest::newRow("encoded blank") << QByteArray("a%20b.png") << QByteArray();
    QTest::newRow("two dots") << QByteArray("a..png") << QByteArray();
    QTest::newRow("120 characters") << QByteArray(QByteArray(116, 'a') + ".png") << QByteArray();
}

void TestCommandServerRoutes::slideStaysInsideTheSlidesFolder()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, body);
    // Placed directly above the slides folder, so "../secret.png" leads to a file that exists and
    // its bytes would show in the reply.
    QVERIFY(writeFile(m_data->filePath(QStringLiteral("secret.png")), "secret"));
    QVERIFY(writeFile(slidesFolder() + QStringLiteral("/sub/x.png"), "sub"));
    QVERIFY(writeFile(slidesFolder() + QStringLiteral("/a b.png"), "blank"));
    QVERIFY(writeFile(slidesFolder() + QStringLiteral("/a..png"), "dots"));
    QVERIFY(writeFile(slidesFolder() + QStringLiteral("/large.png"), largeSlide()));
    QVERIFY(writeFile(slidesFolder() + u'/' + QString(116, u'a') + QStringLiteral(".png"), "long"));
    // Link targets are relative to the folder of the link: this one stays among the slides, the
    // next one climbs out to the secret file.
    QVERIFY(QFile::link(QStringLiteral("ok.png"), slidesFolder() + QStringLiteral("/inside.png")));
    QVERIFY(
        QFile::link(QStringLiteral("../secret.png"), slidesFolder() + QStringLiteral("/out.png")));

    const QByteArray reply = get(port(), "/slide?n=" + name);
    QCOMPARE(reply, body.isEmpty() ? noImage : expectedResponse("200 OK", "image/png", body));
}

void TestCommandServerRoutes::slidesFolderThatIsALinkStillServes()
{
    QTemporaryDir elsewhere;
    QVERIFY(writeFile(elsewhere.filePath(QStringLiteral("moved.gif")), "GIF"));
    // The real folder has to go first, since a link cannot be made where something already exists.
    QVERIFY(QDir(slidesFolder()).removeRecursively());
    QVERIFY(QFile::link(elsewhere.path(), slidesFolder()));
    // The file's real path lies under the other folder, so it can only count as inside if the
    // slides folder is resolved too. The link was made after setDataFolder, so it has to be
    // followed when the request comes.
    QCOMPARE(get(port(), "/slide?n=moved.gif"), expectedResponse("200 OK", "image/gif", "GIF"));
}

void TestCommandServerRoutes::headerNeverEndingIsHandledPastTheLimit()
{
    // No blank line ever comes; the server answers once it holds more than 65,535 bytes.
    const QByteArray request
        = "GET /addPointLeft HTTP/1.1\r\nX-Padding: " + QByteArray(70'000, 'a');
    // The request line at the front is still used although the header is cut off. The padding
    // header is not one that affects trust, so the command is accepted without a code.
    QCOMPARE(exchange(port(), request), okReply);
    QCOMPARE(m_commands, QStringList {"addPointLeft"});
}

void TestCommandServerRoutes::bytesThatAreNotUtf8CloseWithoutResponse()
{
    // The byte 0xFF never occurs in UTF-8. The header does end with a blank line, so the close
    // comes from the bad byte and not from waiting for more.
    QCOMPARE(exchange(port(), "GET /addPointLeft\xff HTTP/1.1\r\n\r\n"), QByteArray());
    QVERIFY(m_commands.isEmpty());
    QTRY_COMPARE(m_server->openConnectionCount(), 0);
}

void TestCommandServerRoutes::emptyConnectionClosesQuietly()
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port());
    QVERIFY(socket.waitForConnected(5000));
    // Waits until the server has taken the connection. Otherwise the count of 0 below could be met
    // before it was ever accepted.
    QTRY_COMPARE(m_server->openConnectionCount(), 1);
    socket.disconnectFromHost();
    QTRY_COMPARE(m_server->openConnectionCount(), 0);
    QVERIFY(m_commands.isEmpty());
}

void TestCommandServerRoutes::requestEndedByTheStreamIsHandled()
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port());
    QVERIFY(socket.waitForConnected(5000));
    // The header is cut short by the end of the client's stream, not by a blank line.
    socket.write("GET /resetScore HTTP/1.1\r\nUser-Agent: panel");
    // The bytes must have left Qt's buffer before the shutdown, after which nothing more can be
    // sent on this socket.
    QVERIFY(socket.waitForBytesWritten(5000));
    // Closes only the sending half: the server sees the end of the stream while the client can
    // still receive.
    QCOMPARE(::shutdown(int(socket.socketDescriptor()), SHUT_WR), 0);
    QTRY_COMPARE(m_commands, QStringList {"resetScore"});
    QTRY_COMPARE(m_server->openConnectionCount(), 0);
}

void TestCommandServerRoutes::idleHeaderIsClosedAfterTenSeconds()
{
    QTcpSocket socket;
    QByteArray reply;
    connect(&socket, &QTcpSocket::readyRead, this, [&] { reply += socket.readAll(); });
    socket.connectToHost(QHostAddress::LocalHost, port());
    QVERIFY(socket.waitForConnected(5000));
    socket.write("GET /addPointLeft HTTP/1.1\r\n");
    QTRY_COMPARE(m_server->openConnectionCount(), 1);
    m_clock->advance(LocalCommandServer::headerDeadlineMs - 1);
    // The count is compared without waiting here and after the last millisecond, so the server has
    // to close the connection within the call to advance.
    QCOMPARE(m_server->openConnectionCount(), 1);
    m_clock->advance(1);
    QCOMPARE(m_server->openConnectionCount(), 0);
    // The client learns of the close only through its own event loop, so this check has to wait.
    QTRY_COMPARE(socket.state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(reply, QByteArray());
    QVERIFY(m_commands.isEmpty());
}

void TestCommandServerRoutes::openConnectionsAreCapped()
{
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    // All of these come from this computer and fill the server completely, so the limit per peer
    // that holds for other devices does not apply to loopback. The connects are only started here;
    // the check after the loop lets them finish.
    for (int i = 0; i < LocalCommandServer::maxOpenConnections; ++i) {
        idle.push_back(std::make_unique<QTcpSocket>());
        idle.back()->connectToHost(QHostAddress::LocalHost, port());
    }
    QTRY_COMPARE(m_server->openConnectionCount(), LocalCommandServer::maxOpenConnections);

    // One more is closed at once, without an answer.
    QCOMPARE(get(port(), "/addPointLeft"), QByteArray());
    // The connection turned away did not push out one of those already held.
    QCOMPARE(m_server->openConnectionCount(), LocalCommandServer::maxOpenConnections);

    // The connections already open are still served.
    QByteArray reply;
    QTcpSocket &first = *idle.front();
    connect(&first, &QTcpSocket::readyRead, this, [&] { reply += first.readAll(); });
    first.write("GET /addPointRight HTTP/1.1\r\n\r\n");
    QTRY_COMPARE(reply, okReply);
    QCOMPARE(m_commands, QStringList {"addPointRight"});

    // Once the idle ones reach their deadline there is room again.
    m_clock->advance(LocalCommandServer::headerDeadlineMs);
    QTRY_COMPARE(m_server->openConnectionCount(), 0);
    QCOMPARE(get(port(), "/addPointLeft"), okReply);
}

void TestCommandServerRoutes::stopLetsAcceptedConnectionsFinish()
{
    QTcpSocket socket;
    QByteArray reply;
    connect(&socket, &QTcpSocket::readyRead, this, [&] { reply += socket.readAll(); });
    socket.connectToHost(QHostAddress::LocalHost, port());
    QVERIFY(socket.waitForConnected(5000));
    // The connection must have been accepted before stop, since one still waiting in the
    // listener's queue would be lost with it.
    QTRY_COMPARE(m_server->openConnectionCount(), 1);
    m_server->stop();
    QVERIFY(!m_server->isListening());
    // The request is sent only after the listener is closed, which shows that stop ends accepting
    // but leaves an accepted connection able to send its request and get the answer.
    socket.write("GET /state HTTP/1.1\r\n\r\n");
    QTRY_VERIFY(reply.startsWith("HTTP/1.1 200 OK\r\n"));
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// below it.
VELMORA_TEST_MAIN(TestCommandServerRoutes)
#include "tst_commandserverroutes.moc"
