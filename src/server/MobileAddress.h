#pragma once

#include "server/RedLocal.h"

#include <QList>
#include <QString>

// One link offered to a phone: the label of the address picker and the whole link, which already
// carries the access code.
struct MobileAddress
{
    // "Wi-Fi · 192.168.1.20", or "Este ordenador" for the loopback link.
    QString nombre;
    // "http://192.168.1.20:8765/remote_quick.html?code=123456".
    QString url;

    bool operator==(const MobileAddress &) const = default;
};

// The links of a remote page for every address, in the list's order. With no address the one
// link is "Este ordenador" on 127.0.0.1, which only this computer can open.
QList<MobileAddress> remoteAddresses(const QList<RedLocal::Direccion> &direcciones,
                                     const QString &page, const QString &code, quint16 port);

// A link whose host is "localhost", "::1" or 127.x: a phone can't open it. A text that is no link,
// or has no host, counts as reachable.
bool isLocalOnly(const QString &link);
// Every link local-only; an empty list is.
bool isLocalOnly(const QList<MobileAddress> &direcciones);

// The url of the entry at `index`, or the empty text outside the list.
QString chosenLink(const QList<MobileAddress> &direcciones, int index);
