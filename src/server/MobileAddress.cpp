/*
 * Builds labelled links that open a server page with the access code already in the query, and
 * answers questions about them. remoteAddresses keeps the order of the network addresses it
 * receives, so a position in that list is the index chosenLink expects.
 */
#include "server/MobileAddress.h"

#include <QCoreApplication>
#include <QUrl>

#include <algorithm>

namespace {

// The parts are joined without escaping, so they must already be valid in a URL, and page has no
// leading slash.
QString remoteLink(const QString &host, const QString &page, const QString &code, quint16 port)
{
    return QStringLiteral("http://") + host + QLatin1Char(':') + QString::number(port)
        + QLatin1Char('/') + page + QStringLiteral("?code=") + code;
}

} // namespace

QList<MobileAddress> remoteAddresses(const QList<RedLocal::Direccion> &direcciones,
                                     const QString &page, const QString &code, quint16 port)
{
    if (direcciones.isEmpty()) {
        return {{QCoreApplication::translate("MobileConnectionView", "Este ordenador"),
                 remoteLink(QStringLiteral("127.0.0.1"), page, code, port)}};
    }
    QList<MobileAddress> links;
    links.reserve(direcciones.size());
    for (const RedLocal::Direccion &direccion : direcciones) {
        links.append({direccion.nombre + QStringLiteral(" \u00B7 ") + direccion.ip,
                      remoteLink(direccion.ip, page, code, port)});
    }
    return links;
}

// An invalid link or one without a host counts as not local. host() drops the brackets of an IPv6
// address, hence "::1".
bool isLocalOnly(const QString &link)
{
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString host = url.host();
    if (host.isEmpty())
        return false;
    return host == QLatin1String("localhost") || host == QLatin1String("::1")
        || host.startsWith(QLatin1String("127."));
}

// An empty list gives true.
bool isLocalOnly(const QList<MobileAddress> &direcciones)
{
    return std::all_of(direcciones.cbegin(), direcciones.cend(),
                       [](const MobileAddress &address) { return isLocalOnly(address.url); });
}

QString chosenLink(const QList<MobileAddress> &direcciones, int index)
{
    // An index of -1, meaning no selection, gives an empty link.
    if (index < 0 || index >= direcciones.size())
        return {};
    return direcciones.at(index).url;
}
