#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// This computer's IPv4 addresses on the local network, in the order the connections windows offer
// them to phones. Nothing is kept: every call reads the system afresh, so a network joined or left
// shows at the next call.
namespace RedLocal {

// One IPv4 address of one interface as the system reports it.
struct Tarjeta
{
    // The kernel's interface name ("wlp2s0", "eth0", "docker0").
    QString bsd;
    // The interface flags, with the kernel's bit values: up 0x01, loopback 0x08,
    // point-to-point 0x10, running 0x40.
    int banderas = 0;
    // Dotted decimal.
    QString ip;
};

// One address offered to the user: a readable interface name and the address.
struct Direccion
{
    QString nombre;
    QString ip;

    bool operator==(const Direccion &) const = default;
};

inline constexpr int flagUp = 0x01;
inline constexpr int flagLoopback = 0x08;
inline constexpr int flagPointToPoint = 0x10;
inline constexpr int flagRunning = 0x40;

// The usable addresses now; an empty list when the system gives none or cannot be read.
QList<Direccion> listLocalAddresses();

// Linux gives interfaces no display names: "Wi-Fi" where the kernel marks the interface wireless
// (a "wireless" folder or a "phy80211" link under <sysClassNet>/<name>), "Cable" otherwise.
QHash<QString, QString> interfaceDisplayNames(const QStringList &names,
                                              const QString &sysClassNet
                                              = QStringLiteral("/sys/class/net"));

// Keeps what a phone on the same network can reach: interfaces up and running, neither loopback
// nor point-to-point; no link-local or loopback address; no tunnel, VPN, virtual-machine or
// container interface (a container bridge is no address for a phone). Keeps the system's order,
// with an internet-sharing "bridge100" last. An interface without a display name is listed under
// its kernel name.
QList<Direccion> filterAddresses(const QList<Tarjeta> &tarjetas,
                                 const QHash<QString, QString> &displayNames);

} // namespace RedLocal
