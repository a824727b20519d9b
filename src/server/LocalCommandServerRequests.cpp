// The HTTP side of the server: parsing one request, the access check, the routes and the bytes
// of each response.

#include "server/LocalCommandServer.h"

#include "engine/DataFolder.h"
#include "engine/FileBytes.h"
#include "server/RemoteAccessCode.h"
#include "server/ServerClock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTextBoundaryFinder>
#include <QUrl>

namespace {

const QByteArray statusOk = QByteArrayLiteral("200 OK");
const QByteArray statusForbidden = QByteArrayLiteral("403 Forbidden");
const QByteArray statusNotFound = QByteArrayLiteral("404 Not Found");
const QByteArray plainText = QByteArrayLiteral("text/plain; charset=utf-8");
const QByteArray jsonType = QByteArrayLiteral("application/json");

// Sets just the first three members of the response, so the whole body is held in memory;
// fileResponse is the one place that fills the file and size members.
LocalCommandServer::Response textResponse(const QByteArray &status, const char *text)
{
    return {status, plainText, QByteArray(text)};
}

LocalCommandServer::Response notFound()
{
    return textResponse(statusNotFound, "No encontrado");
}

LocalCommandServer::Response noImage()
{
    // One answer covers a missing logo, a refused slide name and a file that cannot be opened or
    // read.
    return textResponse(statusNotFound, "Sin imagen");
}

LocalCommandServer::Response ok()
{
    return textResponse(statusOk, "OK");
}

// A letter, mark or digit in the Unicode sense.
bool isWordCharacter(char32_t c)
{
    return QChar::isLetterOrNumber(c) || QChar::isMark(c);
}

bool isBlankOrTab(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Returns a view into the caller's text, not a copy, so that text must outlive the result.
QStringView trimBlanks(QStringView text)
{
    while (!text.isEmpty() && isBlankOrTab(text.front()))
        text = text.mid(1);
    while (!text.isEmpty() && isBlankOrTab(text.back()))
        text.chop(1);
    return text;
}

std::optional<QString> decodeUtf8(const QByteArray &bytes)
{
    // Stateless makes a sequence cut off at the end count as an error instead of being kept for a
    // next call. ConvertInitialBom keeps a leading byte order mark as a character, so encoding the
    // text again gives it back.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless
                               | QStringDecoder::Flag::ConvertInitialBom);
    // The decoder returns a lazy object, and converting it to QString is what runs the decoding.
    // With "auto" here, hasError() would be asked before any byte had been read.
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Strict percent-decoding: a "%" without two hexadecimal digits, or bytes that are not UTF-8,
// fail. "+" stays as it is.
std::optional<QString> percentDecoded(QStringView text)
{
    // Works on bytes because one character can span several escapes: "%C3%B1" adds the bytes C3
    // and B1, which only together decode to "ñ". Characters that were not escaped join the same
    // byte sequence.
    const QByteArray raw = text.toUtf8();
    QByteArray bytes;
    bytes.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != '%') {
            bytes.append(raw[i]);
            continue;
        }
        // Both digits must exist: "%4" has size 2, so at i = 0 the test 2 >= 2 fails the decoding,
        // while "%41" has size 3 and passes.
        if (i + 2 >= raw.size())
            return std::nullopt;
        const int high = hexValue(raw[i + 1]);
        const int low = hexValue(raw[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // For "%41" this is 4 * 16 + 1 = 65, the letter "A". The loop's own ++i then steps over
        // the "%", and the line below over the two digits.
        bytes.append(char(high * 16 + low));
        i += 2;
    }
    return decodeUtf8(bytes);
}

// Compares the whole value, so with port 8765 "LOCALHOST:8765" matches after lowering, but
// "localhost:87650" and a bare "localhost" do not.
bool hostNamesThisServer(QStringView value, quint16 serverPort)
{
    const QString host = value.toString().toLower();
    const QString port = QString::number(serverPort);
    for (const char *name : {"127.0.0.1", "localhost", "[::1]"}) {
        const QLatin1String hostName(name);
        if (host == QString(hostName + u':' + port))
            return true;
        // Browsers leave out the default port.
        if (serverPort == 80 && host == hostName)
            return true;
    }
    return false;
}

// The pages of this server are served as http://127.0.0.1:8765 or http://localhost:8765: the
// header's address must name exactly that scheme, host and port (a longer host or port, or user
// information before the host, names another site). An origin has no path.
bool namesThisServersPages(QStringView value, bool isOrigin)
{
    const QUrl url(value.toString(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != u"http" || !url.userInfo().isEmpty())
        return false;
    if (url.host() != u"127.0.0.1" && url.host() != u"localhost")
        return false;
    // port() gives -1 when the address names no port, so an address without one is refused.
    if (url.port() != LocalCommandServer::defaultPort)
        return false;
    // A Referer may carry a path and a query. For an Origin even a lone "/" counts as a path and
    // is refused.
    return !isOrigin || (url.path().isEmpty() && !url.hasQuery() && !url.hasFragment());
}

} // namespace

// Paths that handleRequest answers without trust or a code. The match is exact and case-sensitive.
// An entry here only lifts the check: the path still needs a branch in handleRequest or an entry
// in pageResources, or it ends as not found.
const QStringList &LocalCommandServer::publicPaths()
{
    static const QStringList paths {
        QStringLiteral("/obs"),
        QStringLiteral("/overlay"),
        QStringLiteral("/state"),
        QStringLiteral("/remoteState"),
        QStringLiteral("/intermedio"),
        QStringLiteral("/intermedioSet"),
        QStringLiteral("/intermedioPartido"),
        QStringLiteral("/intermedioTimeoutLeft"),
        QStringLiteral("/intermedioTimeoutRight"),
        QStringLiteral("/logoLeft"),
        QStringLiteral("/logoRight"),
        QStringLiteral("/logoEvent"),
        QStringLiteral("/slides"),
        QStringLiteral("/slide"),
    };
    return paths;
}

// Commands without parameters: handleRequest passes the path without its slash, so "/addPointLeft"
// reaches the handler as "addPointLeft". None is in publicPaths, so each needs a trusted request
// or a valid code. "/startQuickMatch" and "/setRemoteMode" have their own branches because they
// read the query.
const QStringList &LocalCommandServer::commandPaths()
{
    static const QStringList paths {
        QStringLiteral("/addPointLeft"),
        QStringLiteral("/subtractPointLeft"),
        QStringLiteral("/addPointRight"),
        QStringLiteral("/subtractPointRight"),
        QStringLiteral("/addMatchLeft"),
        QStringLiteral("/subtractMatchLeft"),
        QStringLiteral("/addMatchRight"),
        QStringLiteral("/subtractMatchRight"),
        QStringLiteral("/changeService"),
        QStringLiteral("/changeViews"),
        QStringLiteral("/setFirstServiceLeft"),
        QStringLiteral("/setFirstServiceRight"),
        QStringLiteral("/timeoutLeft"),
        QStringLiteral("/timeoutRight"),
        QStringLiteral("/cancelTimeout"),
        QStringLiteral("/yellowCardLeft"),
        QStringLiteral("/yellowCardRight"),
        QStringLiteral("/redCardLeft"),
        QStringLiteral("/redCardRight"),
        QStringLiteral("/clearCards"),
        QStringLiteral("/resetScore"),
        QStringLiteral("/resetSets"),
        QStringLiteral("/ackSetFinished"),
        QStringLiteral("/ackMatchFinished"),
        QStringLiteral("/dismissMatchFinished"),
        QStringLiteral("/resetQuickKeepNames"),
        QStringLiteral("/resetQuickMatchAll"),
        QStringLiteral("/cancelQuickMatch"),
        QStringLiteral("/toggleSlides"),
        QStringLiteral("/beginSet"),
        QStringLiteral("/warmUp"),
        QStringLiteral("/startWarmedMatch"),
        QStringLiteral("/warmUpOrStart"),
        QStringLiteral("/confirmOrBeginSet"),
    };
    return paths;
}

// Maps a path to a page name without ".html", which handleRequest appends. Several paths may share
// one page, as the "/intermedio" group does. The two remote pages are missing from publicPaths on
// purpose of the check: they open only with trust or a code.
const QHash<QString, QString> &LocalCommandServer::pageResources()
{
    static const QHash<QString, QString> pages {
        {QStringLiteral("/obs"), QStringLiteral("obs")},
        {QStringLiteral("/overlay"), QStringLiteral("overlay")},
        {QStringLiteral("/intermedio"), QStringLiteral("intermedio")},
        {QStringLiteral("/intermedioSet"), QStringLiteral("intermedio")},
        {QStringLiteral("/intermedioPartido"), QStringLiteral("intermedio")},
        {QStringLiteral("/intermedioTimeoutLeft"), QStringLiteral("intermedio")},
        {QStringLiteral("/intermedioTimeoutRight"), QStringLiteral("intermedio")},
        {QStringLiteral("/remote_quick.html"), QStringLiteral("remote_quick")},
        {QStringLiteral("/remote_team.html"), QStringLiteral("remote_team")},
    };
    return pages;
}

// Routes are tried in order and the first match answers. Commands arrive as GET too, so a plain
// link or button can trigger them. The text must hold the request line and the headers, since
// hasLocalOrigin reads the latter.
LocalCommandServer::Response LocalCommandServer::handleRequest(const QString &request,
                                                               const QHostAddress &peer,
                                                               quint16 localPort)
{
    const QStringView text(request);
    const qsizetype lineEnd = text.indexOf(u"\r\n");
    const QStringView requestLine = lineEnd < 0 ? text : text.left(lineEnd);
    // Only "GET <target> ..." names a target; any other method or a malformed line routes as
    // the empty path.
    QStringView target;
    const qsizetype firstSpace = requestLine.indexOf(u' ');
    if (firstSpace >= 0 && requestLine.left(firstSpace) == u"GET") {
        const QStringView rest = requestLine.mid(firstSpace + 1);
        const qsizetype secondSpace = rest.indexOf(u' ');
        target = secondSpace < 0 ? rest : rest.left(secondSpace);
    }
    // For "GET /slide?n=a.png HTTP/1.1" the target is "/slide?n=a.png" and the path "/slide". The
    // path is not percent-decoded, so it must match a route literally. The target stays whole
    // because later branches read its query.
    const qsizetype question = target.indexOf(u'?');
    const QString path = (question < 0 ? target : target.left(question)).toString();
    const std::optional<QString> cssName = cssAssetName(path);

    const bool open = publicPaths().contains(path) || cssName || path == u"/i18n.js";
    // The order matters: the code is verified only when the path is not open and the request is
    // not trusted, so other requests never reach verifyAccessCode. A missing code is passed on as
    // nullopt. This runs before routing, so an unknown path without access gets 403, not 404.
    if (!open && !isTrusted(request, peer, localPort)
        && !m_accessCode->verifyAccessCode(queryValue(u"code", target),
                                           plainAddress(peer).toString())) {
        return textResponse(statusForbidden, "Codigo de acceso incorrecto");
    }

    // A stylesheet that cannot be read falls through to the final 404, since no later route ends
    // in ".css".
    if (cssName) {
        if (const auto sheet = readResource(*cssName + QStringLiteral(".css")))
            return {statusOk, QByteArrayLiteral("text/css; charset=utf-8"), *sheet};
    }
    if (path == u"/i18n.js") {
        if (const auto script = readResource(QStringLiteral("i18n.js")))
            return {statusOk, QByteArrayLiteral("text/javascript; charset=utf-8"), *script};
    }
    const auto page = pageResources().constFind(path);
    if (page != pageResources().cend())
        return pageResponse(page.value() + QStringLiteral(".html"));
    if (path == u"/state")
        return {statusOk, jsonType, cachedStateBody()};
    // Unlike "/state", this asks its provider on every request. Without a provider the body is
    // "{}", so clients still receive valid JSON.
    if (path == u"/remoteState")
        return {statusOk, jsonType,
                m_remoteStateProvider ? m_remoteStateProvider().toUtf8() : QByteArray("{}")};
    if (path == u"/logoLeft")
        return logoResponse(QStringLiteral("leftTeamLogo.png"));
    if (path == u"/logoRight")
        return logoResponse(QStringLiteral("rightTeamLogo.png"));
    if (path == u"/logoEvent")
        return logoResponse(QStringLiteral("eventLogo.png"));
    if (path == u"/slides")
        return {statusOk, jsonType,
                m_slidesProvider ? m_slidesProvider().toUtf8() : QByteArray("{}")};
    if (path == u"/slide")
        return slideResponse(target.toString());
    // The handler gets the full target, path and query included and still percent-encoded, so
    // decoding is left to it.
    if (path == u"/startQuickMatch") {
        if (m_commandHandler)
            m_commandHandler(target.toString());
        return ok();
    }
    // If both modes appear in the target, referee wins because it is tested first. With neither,
    // no command is sent and the answer is still OK.
    if (path == u"/setRemoteMode") {
        if (m_commandHandler) {
            if (target.contains(u"mode=referee"))
                m_commandHandler(QStringLiteral("setRemoteModeReferee"));
            else if (target.contains(u"mode=normal"))
                m_commandHandler(QStringLiteral("setRemoteModeNormal"));
        }
        return ok();
    }
    if (commandPaths().contains(path)) {
        if (m_commandHandler)
            m_commandHandler(path.mid(1));
        return ok();
    }
    return notFound();
}

// Clients that poll within stateCacheMs share one body, so a change can show up that much later. A
// hit does not renew the time, so constant polling cannot keep an old body alive; at an age of
// exactly stateCacheMs it is built again.
QByteArray LocalCommandServer::cachedStateBody()
{
    const qint64 now = m_clock.nowMs();
    if (m_cachedState && now - m_cachedState->second < stateCacheMs)
        return m_cachedState->first;
    QByteArray body = m_stateProvider ? m_stateProvider().toUtf8() : QByteArray("{}");
    m_cachedState.emplace(body, now);
    return body;
}

// Both halves are needed. A browser on this computer also connects from loopback when another
// site's page makes the request, and headers alone prove nothing about where a client runs.
bool LocalCommandServer::isTrusted(const QString &request, const QHostAddress &peer,
                                   quint16 localPort) const
{
    return isLoopbackPeer(peer) && hasLocalOrigin(request, localPort);
}

// The name is joined to the folder unchecked, so callers must pass fixed names or one that
// cssAssetName has accepted.
std::optional<QByteArray> LocalCommandServer::readResource(const QString &name) const
{
    return readWholeFile(m_resourceFolder + u'/' + name);
}

QString LocalCommandServer::folderInData(const QString &name) const
{
    const QString base = m_dataFolder.isEmpty() ? DataFolder::appDataFolder() : m_dataFolder;
    return base + u'/' + name;
}

LocalCommandServer::Response LocalCommandServer::pageResponse(const QString &fileName) const
{
    const std::optional<QByteArray> bytes = readResource(fileName);
    if (!bytes)
        return notFound();
    const std::optional<QString> page = decodeUtf8(*bytes);
    // A page that is not valid UTF-8 goes out byte for byte, without the language change, rather
    // than with damaged characters.
    if (!page)
        return {statusOk, QByteArrayLiteral("text/html; charset=utf-8"), *bytes};
    QString localized = *page;
    // The pattern stops before ">", so further attributes of the tag survive. It matches this
    // exact spelling only: a page whose tag puts another attribute before lang keeps "es".
    localized.replace(QStringLiteral("<html lang=\"es\""),
                      QStringLiteral("<html lang=\"") + m_languageCode + u'"');
    return {statusOk, QByteArrayLiteral("text/html; charset=utf-8"), localized.toUtf8()};
}

LocalCommandServer::Response LocalCommandServer::logoResponse(const QString &fileName) const
{
    const QString path = folderInData(QStringLiteral("logos")) + u'/' + fileName;
    if (!QFileInfo(path).isFile())
        return noImage();
    return fileResponse(path, QByteArrayLiteral("image/png"));
}

LocalCommandServer::Response LocalCommandServer::slideResponse(const QString &target) const
{
    // A missing or empty "n" becomes an empty name, which isValidSlideName refuses.
    const QString name = queryValue(u"n", target).value_or(QString());
    if (!isValidSlideName(name))
        return noImage();
    const QString folder = folderInData(QStringLiteral("slides"));
    // canonicalFilePath() is empty for a folder that does not exist, so it is created first.
    QDir().mkpath(folder);
    // The name cannot leave the folder, but a link inside it could: only a regular file whose
    // real location lies inside the real slides folder is served.
    const QFileInfo info(folder + u'/' + name);
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    const QString realFile = info.canonicalFilePath();
    // An empty realFolder must be refused here, since the prefix would shrink to "/" and match any
    // absolute path. The added slash keeps a sibling such as "slides2" from passing as "slides".
    if (realFolder.isEmpty() || !info.isFile() || !realFile.startsWith(realFolder + u'/'))
        return noImage();
    // Opens the resolved path that was just checked, while the content type follows the requested
    // name.
    return fileResponse(realFile, imageContentType(name).toUtf8());
}

LocalCommandServer::Response LocalCommandServer::fileResponse(const QString &path,
                                                              const QByteArray &contentType) const
{
    // Shared ownership keeps the file open for as long as a copy of the response holds it, and
    // closes it with the last one.
    auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return noImage();
    // Slides are kept as imported, often several megabytes: a large file is read a piece at a
    // time while it is sent, so that slow clients cannot fill the memory and a huge file does not
    // stall the event loop.
    const qint64 size = file->size();
    // A file of exactly sendChunkSize bytes is still read whole. Above that the body stays empty,
    // and the open file and its size go to the sender instead.
    if (size > sendChunkSize)
        return {statusOk, contentType, {}, std::move(file), size};
    const QByteArray bytes = file->readAll();
    // readAll() cannot report a failure itself and may return only part of the data, so the error
    // state is checked before the bytes are used.
    if (file->error() != QFileDevice::NoError)
        return noImage();
    return {statusOk, contentType, bytes};
}

// Splits at the first "=" and keeps the first value of a repeated name: "?n=a.png&n=b.png&x="
// gives only n = "a.png". Pieces without a name or a value are dropped. Names are compared
// undecoded.
QHash<QString, QString> LocalCommandServer::queryParameters(QStringView target)
{
    QHash<QString, QString> parameters;
    const qsizetype question = target.indexOf(u'?');
    if (question < 0)
        return parameters;
    const QStringView query = target.mid(question + 1);
    for (const QStringView piece : query.tokenize(u'&', Qt::SkipEmptyParts)) {
        const qsizetype equals = piece.indexOf(u'=');
        if (equals <= 0 || equals == piece.size() - 1)
            continue;
        const QString key = piece.left(equals).toString();
        if (parameters.contains(key))
            continue;
        const QStringView raw = piece.mid(equals + 1);
        // A value that cannot be decoded is kept as written, so "100%" stays "100%".
        parameters.insert(key, percentDecoded(raw).value_or(raw.toString()));
    }
    return parameters;
}

std::optional<QString> LocalCommandServer::queryValue(QStringView name, QStringView target)
{
    const QHash<QString, QString> parameters = queryParameters(target);
    const auto value = parameters.constFind(name.toString());
    if (value == parameters.cend())
        return std::nullopt;
    return *value;
}

QHostAddress LocalCommandServer::plainAddress(const QHostAddress &address)
{
    bool isIPv4 = false;
    const quint32 v4 = address.toIPv4Address(&isIPv4);
    return isIPv4 ? QHostAddress(v4) : address;
}

bool LocalCommandServer::isLoopbackPeer(const QHostAddress &peer)
{
    return plainAddress(peer).isLoopback();
}

// Equal addresses at both ends mean the client runs here, even when it connected through the
// network address. The null test is needed because two null addresses would compare equal.
bool LocalCommandServer::isFromThisComputer(const QHostAddress &peer, const QHostAddress &local)
{
    return !peer.isNull() && plainAddress(peer) == plainAddress(local);
}

// Any one header that fails refuses the request, but absent headers pass, so a client that sends
// none of them gets true. That is why isTrusted also asks for a loopback peer.
bool LocalCommandServer::hasLocalOrigin(const QString &request, quint16 serverPort)
{
    const QList<QStringView> lines = QStringView(request).split(u"\r\n");
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringView line = lines[i];
        const qsizetype colon = line.indexOf(u':');
        if (colon < 0)
            continue;
        const QString name = trimBlanks(line.left(colon)).toString().toLower();
        const QStringView value = trimBlanks(line.mid(colon + 1));
        if (name == u"origin" || name == u"referer") {
            if (!namesThisServersPages(value, name == u"origin"))
                return false;
        } else if (name == u"sec-fetch-site") {
            // Browsers send "none" when the user opened the address directly, for example by
            // typing it. "same-site" is refused along with "cross-site".
            if (value != u"same-origin" && value != u"none")
                return false;
        } else if (name == u"host") {
            // A page that renamed itself to 127.0.0.1 (DNS rebinding) still sends its own name.
            if (!hostNamesThisServer(value, serverPort))
                return false;
        }
    }
    return true;
}

// A name returned here also opens the path without a code in handleRequest, so the accepted
// characters set what is public. Dots, slashes and "%" are refused, which keeps the file directly
// inside the resource folder.
std::optional<QString> LocalCommandServer::cssAssetName(QStringView path)
{
    if (!path.startsWith(u'/') || !path.endsWith(u".css"))
        return std::nullopt;
    // Removes the slash and the 4 characters of ".css": "/theme.css" has size 10, so 5 characters
    // from index 1 give "theme". "/.css" leaves 0 and is refused below.
    const QStringView name = path.mid(1, path.size() - 1 - 4);
    if (name.isEmpty())
        return std::nullopt;
    for (const char32_t c : name.toUcs4()) {
        if (!isWordCharacter(c) && c != U'-' && c != U'_')
            return std::nullopt;
    }
    return name.toString();
}

// Slashes are refused, so the name is a single path component. A lone "." passes, but
// slideResponse then rejects it because it is not a file.
bool LocalCommandServer::isValidSlideName(QStringView name)
{
    if (name.isEmpty() || name.contains(u".."))
        return false;
    qsizetype characters = 0;
    // Counts characters as a reader sees them: a letter followed by a combining accent is one.
    // toNextBoundary() returns -1 after the last, so "ab" gives 2. 119 are accepted and 120
    // refused.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name.toString());
    while (graphemes.toNextBoundary() >= 0)
        ++characters;
    if (characters > 119)
        return false;
    for (const char32_t c : name.toUcs4()) {
        if (!isWordCharacter(c) && c != U'-' && c != U'_' && c != U'.')
            return false;
    }
    return true;
}

// Only the part after the last dot counts, in any case. Other extensions, or none, are reported as
// JPEG.
QString LocalCommandServer::imageContentType(QStringView fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString extension = dot < 0 ? QString() : fileName.mid(dot + 1).toString().toLower();
    if (extension == u"png")
        return QStringLiteral("image/png");
    if (extension == u"gif")
        return QStringLiteral("image/gif");
    if (extension == u"webp")
        return QStringLiteral("image/webp");
    if (extension == u"heic")
        return QStringLiteral("image/heic");
    return QStringLiteral("image/jpeg");
}
