// Feeds arbitrary bytes to the server's request reader, in chunks, and routes whatever it accepts,
// checking what must hold for any input: one of the three statuses, a Content-Length that matches
// the body, no command from an untrusted peer without the access code, and no file from outside
// the slides folder.

#include "server/HttpRequestReader.h"
#include "server/LocalCommandServer.h"
#include "server/RemoteAccessCode.h"
#include "server/ServerClock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

// Routing schedules nothing; the clock only has to move so that a lockout does not freeze the
// run.
class SteppingClock final : public ServerClock
{
public:
    // Time moves only through step(), so a replay of the same inputs sees the same times.
    qint64 nowMs() const override { return m_now; }
    // Drops the callback and returns a null handle, so work handed to this clock never runs.
    std::unique_ptr<ScheduledWork> schedule(qint64, std::function<void()>) override { return {}; }
    void step(qint64 ms) { m_now += ms; }

private:
    qint64 m_now = 0;
};

// Marker text that the harness writes outside the slides folder and that no response body may
// contain.
const QByteArray secret("SECRET-OUTSIDE-THE-SLIDES");

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A server with small fixture files in scratch folders. The clock is declared before the access
// code and the server because members are built in declaration order and both take it.
struct Harness
{
    Harness()
    {
        for (const char *name : {"obs", "overlay", "intermedio", "remote_quick", "remote_team"})
            writeFile(web.filePath(QLatin1String(name) + QStringLiteral(".html")),
                      "<html lang=\"es\"><body>página</body></html>");
        writeFile(web.filePath(QStringLiteral("overlay.css")), "body{}");
        writeFile(web.filePath(QStringLiteral("i18n.js")), "var t={};");
        writeFile(data.filePath(QStringLiteral("logos/leftTeamLogo.png")), "PNG");
        writeFile(data.filePath(QStringLiteral("slides/a.png")), "SLIDE");
        writeFile(data.filePath(QStringLiteral("secret.png")), secret);
        // The relative target is resolved from the link's own folder, so slides/out.png leads to
        // secret.png one level up: a name inside the slides folder whose content lies outside it.
        QFile::link(QStringLiteral("../secret.png"),
                    data.filePath(QStringLiteral("slides/out.png")));

        server.setAccessCode(accessCode);
        server.setResourceFolder(web.path());
        server.setDataFolder(data.path());
        server.setLanguageCode(QStringLiteral("en"));
        server.setCommandHandler([this](const QString &) { ++commands; });
        server.setStateProvider([] { return QStringLiteral("{\"state\": 1}"); });
        server.setSlidesProvider([] { return QStringLiteral("{\"files\": [\"a.png\"]}"); });
        server.setRemoteStateProvider([] { return QStringLiteral("{}"); });
    }

    QTemporaryDir web;
    QTemporaryDir data;
    SteppingClock clock;
    RemoteAccessCode accessCode {clock};
    LocalCommandServer server {clock};
    int commands = 0;
};

Harness &harness()
{
    // Built by the first input that reaches routing and kept for the later ones, so the command
    // count and the clock carry over between inputs.
    static Harness instance;
    return instance;
}

void check(bool condition, const char *what)
{
    // An explicit abort also works in builds where assert() is compiled out, and the fuzzer
    // records it as a crash with its input.
    if (!condition) {
        fprintf(stderr, "invariant broken: %s\n", what);
        abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte chooses the peer, whether the stream ends, and the chunk size.
    const uint8_t control = bytes[0];
    const bool loopbackPeer = control & 1;
    const bool streamEnds = control & 2;
    // The upper six bits give chunks of 1 to 6112 bytes. A control byte of 11 means a loopback
    // peer, a stream that ends, and chunks of 1 + 2 * 97 = 195 bytes.
    const qsizetype chunkSize = 1 + (control >> 2) * 97;
    const QByteArrayView input(reinterpret_cast<const char *>(bytes + 1), qsizetype(size - 1));

    HttpRequestReader reader;
    for (qsizetype offset = 0;
         offset < input.size() && reader.outcome() == HttpRequestReader::Outcome::KeepReading;
         offset += chunkSize)
        reader.receive(input.sliced(offset, qMin(chunkSize, input.size() - offset)), false);
    // Sent even when the loop stopped on a decision, so the reader must also withstand a call
    // after its outcome is settled.
    if (streamEnds)
        reader.receive({}, true);
    check(reader.bytes().size() <= input.size(), "reader invented bytes");
    if (reader.outcome() != HttpRequestReader::Outcome::Handle)
        return 0;
    check(reader.bytes().size() <= HttpRequestReader::headerLimit + HttpRequestReader::chunkSize,
          "reader read past the limit");

    Harness &h = harness();
    // Goes before the request, so that a lockout begun by an earlier input has run out by now.
    h.clock.step(RemoteAccessCode::lockoutDurationMs + 1);
    const QString &request = reader.requestText();
    const int commandsBefore = h.commands;
    const QHostAddress peer(loopbackPeer ? QStringLiteral("127.0.0.1")
                                         : QStringLiteral("192.168.1.20"));
    const LocalCommandServer::Response response
        = h.server.handleRequest(request, peer, LocalCommandServer::defaultPort);

    check(response.status == "200 OK" || response.status == "403 Forbidden"
              || response.status == "404 Not Found",
          "unknown status");
    const QByteArray message = response.toBytes();
    const qsizetype headerEnd = message.indexOf("\r\n\r\n");
    // The 4 is the blank-line separator: with headerEnd at 100 and a message of 124 bytes, the
    // body must have 20.
    check(headerEnd > 0 && message.size() - headerEnd - 4 == response.body.size(), "body length");
    // A body left in a file must be longer than one send chunk, and a response without a file must
    // not report a file length.
    check(response.bodyFile ? response.contentLength() > LocalCommandServer::sendChunkSize
                            : response.bodyFileLength == 0,
          "file body");
    // The closing line break is part of the search, so a length of 12 does not match a header that
    // says 120.
    check(message.contains(QByteArray(
              "Content-Length: " + QByteArray::number(response.contentLength()) + "\r\n")),
          "Content-Length");
    // The count is compared with its value before this request because it adds up over the whole
    // run. Loopback peers may send commands without the code.
    if (!loopbackPeer && h.commands != commandsBefore)
        check(request.contains(h.accessCode.code()), "command without the code");
    check(!response.body.contains(secret), "file outside the slides folder");

    // Results are ignored: these helpers get the raw request directly, including text that routing
    // might not pass them, to provoke crashes.
    LocalCommandServer::hasLocalOrigin(request, LocalCommandServer::defaultPort);
    LocalCommandServer::queryValue(u"code", request);
    LocalCommandServer::cssAssetName(request);
    LocalCommandServer::isValidSlideName(QStringView(request).left(300));
    LocalCommandServer::imageContentType(request);
    return 0;
}
