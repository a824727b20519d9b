#include "IsolatedHome.h"
#include "server/HttpRequestReader.h"
#include "server/LocalCommandServer.h"

#include <QtTest>

using Outcome = HttpRequestReader::Outcome;

// The parsing rules of the server, on tables of cases: query parameters, the names it accepts in
// paths, image types, the loopback trust rule and the reading of a request in chunks.
class TestCommandServerParsing final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void queryValue_data();
    void queryValue();
    void cssAssetName_data();
    void cssAssetName();
    void isValidSlideName_data();
    void isValidSlideName();
    void imageContentType_data();
    void imageContentType();
    void isLoopbackPeer_data();
    void isLoopbackPeer();
    void isFromThisComputer_data();
    void isFromThisComputer();
    void hasLocalOrigin_data();
    void hasLocalOrigin();
    void readsUpToTheEndOfTheHeader_data();
    void readsUpToTheEndOfTheHeader();
    void responseBytes();
};

void TestCommandServerParsing::queryValue_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("value");
    QTest::newRow("plain") << "code"
                           << "/x?code=123456" << true << "123456";
    QTest::newRow("no query") << "code"
                              << "/x" << false << "";
    QTest::newRow("empty query") << "code"
                                 << "/x?" << false << "";
    QTest::newRow("second parameter") << "code"
                                      << "/x?a=1&code=42" << true << "42";
    QTest::newRow("first of two") << "code"
                                  << "/x?code=1&code=2" << true << "1";
    QTest::newRow("no value") << "code"
                              << "/x?code" << false << "";
    QTest::newRow("empty value") << "code"
                                 << "/x?code=" << false << "";
    QTest::newRow("empty value, then a value") << "code"
                                               << "/x?code=&code=7" << true << "7";
    QTest::newRow("no name") << "code"
                             << "/x?=123456" << false << "";
    QTest::newRow("case counts") << "code"
                                 << "/x?Code=1" << false << "";
    QTest::newRow("empty pieces") << "code"
                                  << "/x?&&code=5&" << true << "5";
    QTest::newRow("split at the first equals") << "code"
                                               << "/x?code=a=b" << true << "a=b";
    QTest::newRow("later question marks stay") << "n"
                                               << "/x?n=a?b" << true << "a?b";
    QTest::newRow("percent-decoded") << "n"
                                     << "/x?n=a%20b" << true << "a b";
    QTest::newRow("encoded slash decoded") << "n"
                                           << "/x?n=..%2Fetc" << true << "../etc";
    QTest::newRow("UTF-8 decoded") << "n"
                                   << "/x?n=%C3%B1" << true << "ñ";
    QTest::newRow("plus stays") << "n"
                                << "/x?n=a+b" << true << "a+b";
    QTest::newRow("bad escape kept raw") << "n"
                                         << "/x?n=100%" << true << "100%";
    QTest::newRow("bad hex kept raw") << "n"
                                      << "/x?n=%zz" << true << "%zz";
    QTest::newRow("not UTF-8 kept raw") << "n"
                                        << "/x?n=%FF" << true << "%FF";
    QTest::newRow("name is not a prefix") << "n"
                                          << "/x?name=1" << false << "";
}

void TestCommandServerParsing::queryValue()
{
    QFETCH(QString, name);
    QFETCH(QString, target);
    QFETCH(bool, found);
    QFETCH(QString, value);
    const std::optional<QString> result = LocalCommandServer::queryValue(name, target);
    QCOMPARE(result.has_value(), found);
    if (found)
        QCOMPARE(*result, value);
}

void TestCommandServerParsing::cssAssetName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "/overlay.css"
                           << "overlay";
    QTest::newRow("dash and underscore") << "/remote-quick_2.css"
                                         << "remote-quick_2";
    QTest::newRow("accented letters") << "/diseño.css"
                                      << "diseño";
    QTest::newRow("empty name") << "/.css"
                                << "";
    QTest::newRow("no leading slash") << "overlay.css"
                                      << "";
    QTest::newRow("other extension") << "/overlay.js"
                                     << "";
    QTest::newRow("upper-case extension") << "/overlay.CSS"
                                          << "";
    QTest::newRow("folder") << "/a/b.css"
                            << "";
    QTest::newRow("dot in name") << "/a.b.css"
                                 << "";
    QTest::newRow("traversal") << "/../secret.css"
                               << "";
    QTest::newRow("encoded traversal") << "/..%2Fsecret.css"
                                       << "";
    QTest::newRow("blank") << "/a b.css"
                           << "";
}

void TestCommandServerParsing::cssAssetName()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    const std::optional<QString> result = LocalCommandServer::cssAssetName(path);
    QCOMPARE(result.value_or(QString()), name);
}

void TestCommandServerParsing::isValidSlideName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "foto_1-a.JPG" << true;
    QTest::newRow("accents and marks") << QString::fromUtf8("cafe\u0301 ñ").remove(u' ') << true;
    QTest::newRow("119 characters") << QString(QString(115, u'a') + ".png") << true;
    QTest::newRow("120 characters") << QString(QString(116, u'a') + ".png") << false;
    QTest::newRow("119 characters with combining marks")
        << QString(QString::fromUtf8("e\u0301").repeated(115) + ".png") << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("two dots") << "a..png" << false;
    QTest::newRow("parent") << ".." << false;
    QTest::newRow("slash") << "../x.png" << false;
    QTest::newRow("folder") << "sub/x.png" << false;
    QTest::newRow("backslash") << "..\\x.png" << false;
    QTest::newRow("blank") << "a b.png" << false;
    QTest::newRow("percent") << "a%2Fb.png" << false;
    QTest::newRow("NUL") << QString::fromUtf8("a\0b.png", 7) << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
}

void TestCommandServerParsing::isValidSlideName()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(LocalCommandServer::isValidSlideName(name), valid);
}

void TestCommandServerParsing::imageContentType_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::newRow("png") << "a.png"
                         << "image/png";
    QTest::newRow("upper-case png") << "a.PNG"
                                    << "image/png";
    QTest::newRow("gif") << "a.gif"
                         << "image/gif";
    QTest::newRow("webp") << "a.webp"
                          << "image/webp";
    QTest::newRow("heic") << "a.HEIC"
                          << "image/heic";
    QTest::newRow("jpg") << "a.jpg"
                         << "image/jpeg";
    QTest::newRow("other") << "a.bmp"
                           << "image/jpeg";
    QTest::newRow("no extension") << "png"
                                  << "image/jpeg";
    QTest::newRow("last extension counts") << "a.png.gif"
                                           << "image/gif";
}

void TestCommandServerParsing::imageContentType()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    QCOMPARE(LocalCommandServer::imageContentType(name), type);
}

void TestCommandServerParsing::isLoopbackPeer_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("loopback");
    QTest::newRow("127.0.0.1") << "127.0.0.1" << true;
    QTest::newRow("127.1.2.3") << "127.1.2.3" << true;
    QTest::newRow("::1") << "::1" << true;
    QTest::newRow("mapped IPv4 loopback") << "::ffff:127.0.0.1" << true;
    QTest::newRow("LAN") << "192.168.1.20" << false;
    QTest::newRow("mapped LAN") << "::ffff:192.168.1.20" << false;
    QTest::newRow("IPv6 link-local") << "fe80::1" << false;
    QTest::newRow("any") << "0.0.0.0" << false;
}

void TestCommandServerParsing::isLoopbackPeer()
{
    QFETCH(QString, address);
    QFETCH(bool, loopback);
    QCOMPARE(LocalCommandServer::isLoopbackPeer(QHostAddress(address)), loopback);
}

void TestCommandServerParsing::isFromThisComputer_data()
{
    QTest::addColumn<QString>("peer");
    QTest::addColumn<QString>("local");
    QTest::addColumn<bool>("thisComputer");
    QTest::newRow("loopback") << "127.0.0.1"
                              << "127.0.0.1" << true;
    QTest::newRow("loopback seen by a dual-stack listener") << "::ffff:127.0.0.1"
                                                            << "::ffff:127.0.0.1" << true;
    QTest::newRow("mapped against plain") << "::ffff:127.0.0.1"
                                          << "127.0.0.1" << true;
    QTest::newRow("IPv6 loopback") << "::1"
                                   << "::1" << true;
    QTest::newRow("through its own network address") << "192.168.1.5"
                                                     << "192.168.1.5" << true;
    // Another loopback address is a client that chose to look like another device.
    QTest::newRow("another loopback address") << "127.0.0.2"
                                              << "127.0.0.1" << false;
    QTest::newRow("phone on the network") << "192.168.1.20"
                                          << "192.168.1.5" << false;
    QTest::newRow("no peer") << ""
                             << "" << false;
}

void TestCommandServerParsing::isFromThisComputer()
{
    QFETCH(QString, peer);
    QFETCH(QString, local);
    QFETCH(bool, thisComputer);
    QCOMPARE(LocalCommandServer::isFromThisComputer(QHostAddress(peer), QHostAddress(local)),
             thisComputer);
}

void TestCommandServerParsing::hasLocalOrigin_data()
{
    QTest::addColumn<QString>("headers");
    QTest::addColumn<int>("serverPort");
    QTest::addColumn<bool>("local");
    QTest::newRow("no headers") << "" << 8765 << true;
    QTest::newRow("unrelated headers") << "Accept: */*\r\nUser-Agent: panel" << 8765 << true;
    QTest::newRow("origin 127.0.0.1") << "Origin: http://127.0.0.1:8765" << 8765 << true;
    QTest::newRow("origin localhost") << "Origin: http://localhost:8765" << 8765 << true;
    QTest::newRow("origin null") << "Origin: null" << 8765 << false;
    QTest::newRow("origin other host") << "Origin: http://evil.example" << 8765 << false;
    QTest::newRow("origin other port") << "Origin: http://127.0.0.1:9000" << 8765 << false;
    QTest::newRow("origin https") << "Origin: https://127.0.0.1:8765" << 8765 << false;
    QTest::newRow("origin name in any case") << "ORIGIN:\thttp://127.0.0.1:8765 " << 8765 << true;
    QTest::newRow("origin fixed at 8765 whatever the port")
        << "Origin: http://127.0.0.1:8765" << 40000 << true;
    QTest::newRow("referer local")
        << "Referer: http://localhost:8765/remote_quick.html" << 8765 << true;
    QTest::newRow("referer foreign") << "Referer: http://evil.example/x" << 8765 << false;
    QTest::newRow("referer null") << "Referer: null" << 8765 << false;
    // A prefix of the trusted address is not the address.
    QTest::newRow("origin whose host goes on")
        << "Origin: http://127.0.0.1:8765.evil.example" << 8765 << false;
    QTest::newRow("origin whose port goes on") << "Origin: http://127.0.0.1:87650" << 8765 << false;
    QTest::newRow("origin with a path") << "Origin: http://127.0.0.1:8765/x" << 8765 << false;
    QTest::newRow("origin without port") << "Origin: http://127.0.0.1" << 8765 << false;
    QTest::newRow("origin host in capitals") << "Origin: http://LOCALHOST:8765" << 8765 << true;
    QTest::newRow("referer with user info")
        << "Referer: http://localhost:8765@evil.example/" << 8765 << false;
    QTest::newRow("referer whose host goes on")
        << "Referer: http://localhost:8765.evil.example/remote_quick.html" << 8765 << false;
    QTest::newRow("referer with query") << "Referer: http://127.0.0.1:8765/obs?x=1" << 8765 << true;
    QTest::newRow("referer without path") << "Referer: http://127.0.0.1:8765" << 8765 << true;
    QTest::newRow("referer of another scheme") << "Referer: ftp://127.0.0.1:8765/" << 8765 << false;
    QTest::newRow("referer not an address") << "Referer: 127.0.0.1:8765" << 8765 << false;
    QTest::newRow("fetch same-origin") << "Sec-Fetch-Site: same-origin" << 8765 << true;
    QTest::newRow("fetch none") << "Sec-Fetch-Site: none" << 8765 << true;
    QTest::newRow("fetch cross-site") << "Sec-Fetch-Site: cross-site" << 8765 << false;
    QTest::newRow("fetch same-site") << "Sec-Fetch-Site: same-site" << 8765 << false;
    QTest::newRow("fetch value case counts") << "Sec-Fetch-Site: None" << 8765 << false;
    QTest::newRow("host 127.0.0.1") << "Host: 127.0.0.1:8765" << 8765 << true;
    QTest::newRow("host localhost") << "Host: LOCALHOST:8765" << 8765 << true;
    QTest::newRow("host ::1") << "Host: [::1]:8765" << 8765 << true;
    QTest::newRow("host follows the server's port") << "Host: 127.0.0.1:40000" << 40000 << true;
    QTest::newRow("host with another port") << "Host: 127.0.0.1:8765" << 40000 << false;
    QTest::newRow("host without port") << "Host: 127.0.0.1" << 8765 << false;
    QTest::newRow("host without the default port") << "Host: localhost" << 80 << true;
    QTest::newRow("rebound host name") << "Host: evil.example:8765" << 8765 << false;
    QTest::newRow("rebound host, same-origin fetch")
        << "Host: evil.example:8765\r\nSec-Fetch-Site: same-origin" << 8765 << false;
    QTest::newRow("LAN address as host") << "Host: 192.168.1.20:8765" << 8765 << false;
    QTest::newRow("one bad header among good ones")
        << "Host: 127.0.0.1:8765\r\nOrigin: http://127.0.0.1:8765\r\nSec-Fetch-Site: cross-site"
        << 8765 << false;
    QTest::newRow("browser page on this server")
        << "Host: 127.0.0.1:8765\r\nOrigin: http://127.0.0.1:8765\r\nSec-Fetch-Site: same-origin"
        << 8765 << true;
}

void TestCommandServerParsing::hasLocalOrigin()
{
    QFETCH(QString, headers);
    QFETCH(int, serverPort);
    QFETCH(bool, local);
    QString request = QStringLiteral("GET /addPointLeft HTTP/1.1\r\n");
    if (!headers.isEmpty())
        request += headers + QStringLiteral("\r\n");
    request += QStringLiteral("\r\n");
    QCOMPARE(LocalCommandServer::hasLocalOrigin(request, quint16(serverPort)), local);
}

void TestCommandServerParsing::readsUpToTheEndOfTheHeader_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("chunksTaken");

    const QByteArray request("GET /state HTTP/1.1\r\nHost: x\r\n\r\n");
    QTest::newRow("whole header") << QList<QByteArray> {request} << false << int(Outcome::Handle)
                                  << 1;
    QTest::newRow("blank line across chunks")
        << QList<QByteArray> {"GET / HTTP/1.1\r\n\r", "\n", "ignored"} << false
        << int(Outcome::Handle) << 2;
    QTest::newRow("byte by byte") << QList<QByteArray> {"G",  "E",  "T",  " ", "/",
                                                        "\r", "\n", "\r", "\n"}
                                  << false << int(Outcome::Handle) << 9;
    QTest::newRow("header not finished")
        << QList<QByteArray> {"GET / HTTP/1.1\r\n"} << false << int(Outcome::KeepReading) << 1;
    QTest::newRow("stream ended early")
        << QList<QByteArray> {"GET / HTTP/1.1\r\n"} << true << int(Outcome::Handle) << 1;
    QTest::newRow("nothing before the end")
        << QList<QByteArray> {""} << true << int(Outcome::Cancel) << 1;
    QTest::newRow("not UTF-8") << QList<QByteArray> {"GET /\xff HTTP/1.1\r\n\r\n"} << false
                               << int(Outcome::Cancel) << 1;
    QTest::newRow("UTF-8 cut by the size limit")
        << QList<QByteArray> {QByteArray(65535, 'a') + "\xc3"} << false << int(Outcome::Cancel)
        << 1;
    QTest::newRow("exactly 65,535 bytes keep reading")
        << QList<QByteArray> {QByteArray(65535, 'a')} << false << int(Outcome::KeepReading) << 1;
    QTest::newRow("past 65,535 bytes handled")
        << QList<QByteArray> {QByteArray(65535, 'a'), "b", "never read"} << false
        << int(Outcome::Handle) << 2;
}

void TestCommandServerParsing::readsUpToTheEndOfTheHeader()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(bool, ends);
    QFETCH(int, outcome);
    QFETCH(int, chunksTaken);

    HttpRequestReader reader;
    int taken = 0;
    QByteArray expected;
    for (qsizetype i = 0; i < chunks.size(); ++i) {
        const bool last = i == chunks.size() - 1;
        if (reader.receive(chunks[i], ends && last) != Outcome::KeepReading) {
            taken = int(i) + 1;
            expected += chunks[i];
            break;
        }
        taken = int(i) + 1;
        expected += chunks[i];
    }
    QCOMPARE(int(reader.outcome()), outcome);
    QCOMPARE(taken, chunksTaken);
    if (reader.outcome() == Outcome::Handle)
        QCOMPARE(reader.requestText(), QString::fromUtf8(expected));
    // A finished reader takes nothing more.
    if (reader.outcome() != Outcome::KeepReading)
        QCOMPARE(int(reader.receive("more", false)), outcome);
}

void TestCommandServerParsing::responseBytes()
{
    const LocalCommandServer::Response response {"404 Not Found", "text/plain; charset=utf-8",
                                                 "No encontrado"};
    QCOMPARE(response.toBytes(),
             QByteArray("HTTP/1.1 404 Not Found\r\n"
                        "Content-Type: text/plain; charset=utf-8\r\n"
                        "Content-Length: 13\r\n"
                        "Cache-Control: no-store\r\n"
                        "Connection: close\r\n"
                        "\r\n"
                        "No encontrado"));
    const LocalCommandServer::Response utf8 {"200 OK", "application/json", "\"ñ\""};
    QVERIFY(utf8.toBytes().contains("Content-Length: 4\r\n"));
}

VELMORA_TEST_MAIN(TestCommandServerParsing)
#include "tst_commandserverparsing.moc"
