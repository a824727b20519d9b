#pragma once

#include "ServerTestClient.h"
#include "WidgetTesting.h"

#include <QByteArray>
#include <QHostAddress>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QUrl>

// What a phone does with the QR sheet: its camera reads the code, its browser opens the link.

// What zbarimg reads in the image (kept as a test artifact under `name`), or the empty text when
// it finds no code.
inline QString decodeQr(const QImage &image, const QString &name)
{
    const QString path = velmora::test::saveArtifact(image, name);
    if (path.isEmpty())
        return {};
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), path});
    if (!zbar.waitForFinished(20'000))
        return {};
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

// Sends the link's path and query to the server the way a phone on the network does: from a
// peer other than 127.0.0.1, naming the link's host. Answers the status line.
inline QByteArray statusFromPhone(quint16 port, const QUrl &link)
{
    const QByteArray target = link.path(QUrl::FullyEncoded).toLatin1() + '?'
        + link.query(QUrl::FullyEncoded).toLatin1();
    const QByteArray reply
        = exchange(port,
                   "GET " + target + " HTTP/1.1\r\nHost: " + link.host().toLatin1() + ':'
                       + QByteArray::number(link.port()) + "\r\n\r\n",
                   QHostAddress(QStringLiteral("127.0.0.2")));
    return reply.left(reply.indexOf("\r\n"));
}
