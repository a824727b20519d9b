/*
 * Turns the system's interface list into the short list of addresses offered to phones.
 * listLocalAddresses() gathers one entry per IPv4 address, has interfaceDisplayNames() name the
 * interfaces found, and gives both to filterAddresses(), which drops unusable entries and settles
 * the order. The filter works on plain values alone, so it gives the same result for the same
 * input whatever the machine's network is.
 */
#include "server/RedLocal.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QNetworkInterface>

#include <algorithm>

namespace RedLocal {

namespace {

// Interfaces no phone reaches this computer through: the first group are the names other systems
// give tunnels, sharing and virtual links; the second the names of VPN, container and
// virtual-machine links on Linux. A LAN bridge such as "br0" stays.
const QStringList &droppedPrefixes()
{
    static const QStringList prefixes {
        QStringLiteral("awdl"),    QStringLiteral("llw"),       QStringLiteral("utun"),
        QStringLiteral("ipsec"),   QStringLiteral("ppp"),       QStringLiteral("bridge"),
        QStringLiteral("ap1"),     QStringLiteral("vmnet"),     QStringLiteral("vnic"),
        QStringLiteral("feth"),    QStringLiteral("docker"),    QStringLiteral("br-"),
        QStringLiteral("veth"),    QStringLiteral("virbr"),     QStringLiteral("podman"),
        QStringLiteral("vboxnet"), QStringLiteral("tap"),       QStringLiteral("tun"),
        QStringLiteral("wg"),      QStringLiteral("tailscale"),
    };
    return prefixes;
}

// Translates Qt's flags one by one, since the bit values aren't all the same: Qt's running flag is
// 0x02, the kernel's 0x40. Flags that filterAddresses() doesn't look at are left out.
int kernelFlags(QNetworkInterface::InterfaceFlags flags)
{
    int bits = 0;
    if (flags.testFlag(QNetworkInterface::IsUp))
        bits |= flagUp;
    if (flags.testFlag(QNetworkInterface::IsLoopBack))
        bits |= flagLoopback;
    if (flags.testFlag(QNetworkInterface::IsPointToPoint))
        bits |= flagPointToPoint;
    if (flags.testFlag(QNetworkInterface::IsRunning))
        bits |= flagRunning;
    return bits;
}

} // namespace

QList<Direccion> listLocalAddresses()
{
    QList<Tarjeta> tarjetas;
    QStringList names;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        const int flags = kernelFlags(interface.flags());
        const QList<QNetworkAddressEntry> entries = interface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            const QHostAddress address = entry.ip();
            if (address.protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            const QString ip = address.toString();
            if (ip.isEmpty())
                continue;
            tarjetas.append({interface.name(), flags, ip});
            // An interface with two IPv4 addresses makes two entries above, but its name is looked
            // up once.
            if (!names.contains(interface.name()))
                names.append(interface.name());
        }
    }
    return filterAddresses(tarjetas, interfaceDisplayNames(names));
}

QHash<QString, QString> interfaceDisplayNames(const QStringList &names, const QString &sysClassNet)
{
    QHash<QString, QString> displayNames;
    for (const QString &name : names) {
        // Kernel names never hold these; anything else is no folder of ours to look into.
        const bool plainName = !name.isEmpty() && !name.contains(QLatin1Char('/'))
            && name != QLatin1String(".") && name != QLatin1String("..");
        const QString folder = sysClassNet + QLatin1Char('/') + name;
        // plainName is tested first, so a name such as "../x" never reaches the file system and is
        // simply labelled as cable.
        const bool wireless = plainName
            && (QFileInfo(folder + QStringLiteral("/wireless")).isDir()
                || QFileInfo::exists(folder + QStringLiteral("/phy80211")));
        displayNames.insert(name,
                            wireless ? QStringLiteral("Wi-Fi")
                                     : QCoreApplication::translate("RedLocal", "Cable"));
    }
    return displayNames;
}

QList<Direccion> filterAddresses(const QList<Tarjeta> &tarjetas,
                                 const QHash<QString, QString> &displayNames)
{
    constexpr int watched = flagUp | flagLoopback | flagPointToPoint | flagRunning;
    constexpr int wanted = flagUp | flagRunning;
    QList<Direccion> main;
    QList<Direccion> sharing;
    for (const Tarjeta &tarjeta : tarjetas) {
        // Up and running must both be set, loopback and point-to-point both clear. 0x41 passes;
        // 0x01 (not running), 0x49 (loopback) and 0x51 (point-to-point) fail. Bits outside the
        // mask have no say.
        if ((tarjeta.banderas & watched) != wanted)
            continue;
        if (tarjeta.ip.startsWith(QLatin1String("169.254"))
            || tarjeta.ip.startsWith(QLatin1String("127.")))
            continue;
        const Direccion direccion {displayNames.value(tarjeta.bsd, tarjeta.bsd), tarjeta.ip};
        // Must come before the prefix test, because the "bridge" prefix would drop "bridge100"
        // too.
        if (tarjeta.bsd == QLatin1String("bridge100")) {
            sharing.append(direccion);
            continue;
        }
        // Matches at the start of the name only: "tun" drops "tun0", while a name that merely
        // contains "tun" further on stays.
        const auto dropped
            = [&tarjeta](const QString &prefix) { return tarjeta.bsd.startsWith(prefix); };
        if (std::any_of(droppedPrefixes().cbegin(), droppedPrefixes().cend(), dropped))
            continue;
        main.append(direccion);
    }
    return main + sharing;
}

} // namespace RedLocal
