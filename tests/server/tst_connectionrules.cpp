/*
 * Checks the plain functions behind the connections windows, mostly as tables of input and
 * expected result. Network cards go through RedLocal's filter and become addresses,
 * remoteAddresses turns those into links, and isLocalOnly and chosenLink judge the links. The
 * status lines are built from values passed in, so no server or network is needed for them. Two
 * tests do touch the system: one builds a small folder tree that stands in for the system's list
 * of interfaces, the other reads the real addresses of the computer.
 */
#include "IsolatedHome.h"
#include "server/ConnectionsGuide.h"
#include "server/LocalCommandServer.h"
#include "server/MobileAddress.h"
#include "server/PermisoRedLocal.h"
#include "server/RedLocal.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using ConnectionsGuide::Section;
using ConnectionsGuide::StatusLevel;
using ConnectionsGuide::StatusLine;
using NetworkError = LocalCommandServer::NetworkError;
using PortStatus = LocalCommandServer::PortStatus;

// QTest::addColumn and QFETCH carry values through Qt's meta-type system, so the types used as
// table columns are declared to it here.
Q_DECLARE_METATYPE(QList<RedLocal::Tarjeta>)
Q_DECLARE_METATYPE(QList<RedLocal::Direccion>)
Q_DECLARE_METATYPE(QList<MobileAddress>)
Q_DECLARE_METATYPE(std::optional<Section>)
Q_DECLARE_METATYPE(std::optional<bool>)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(StatusLine)
Q_DECLARE_METATYPE(PortStatus)

namespace {

// The flags of a card in normal use. Rows that expect a card to be dropped for its state either
// leave one of the two out or add a third.
constexpr int upRunning = RedLocal::flagUp | RedLocal::flagRunning;

RedLocal::Tarjeta card(const char *name, int flags, const char *ip)
{
    return {QString::fromLatin1(name), flags, QString::fromLatin1(ip)};
}

// Builds one expected entry. Unlike card(), the name is read as UTF-8, because it is a label for
// people and not an interface name.
RedLocal::Direccion address(const char *name, const char *ip)
{
    return {QString::fromUtf8(name), QString::fromLatin1(ip)};
}

} // namespace

// The rules of the connections windows that need no widget: which addresses phones are offered,
// the links they get, which pages exist, and what the live checks say.
class TestConnectionRules final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void filterKeepsWhatPhonesCanReach_data();
    void filterKeepsWhatPhonesCanReach();
    void wirelessInterfacesAreNamedWiFi();
    void theSystemListHoldsOnlyUsableAddresses();
    void remoteLinksCarryTheCode_data();
    void remoteLinksCarryTheCode();
    void localOnlyLinks_data();
    void localOnlyLinks();
    void aListIsLocalOnlyWhenEveryLinkIs();
    void theChosenLinkIsEmptyOutsideTheList();
    void sectionsFromTheirStoredTitle_data();
    void sectionsFromTheirStoredTitle();
    void serverLine_data();
    void serverLine();
    void networkLine_data();
    void networkLine();
    void theProbeAllowsAtOnce();
};

void TestConnectionRules::filterKeepsWhatPhonesCanReach_data()
{
    QTest::addColumn<QList<RedLocal::Tarjeta>>("tarjetas");
    QTest::addColumn<QList<RedLocal::Direccion>>("expected");

    // Three outcomes in one row: en0 has an entry in the test's name table and is listed as
    // "Wi-Fi", utun3 is dropped although its flags are the same, and bridge100 has no entry and
    // keeps its interface name.
    QTest::newRow("wi-fi, tunnel, internet sharing")
        << QList {card("en0", upRunning, "192.168.1.20"), card("utun3", upRunning, "10.8.0.2"),
                  card("bridge100", upRunning, "192.168.2.1")}
        << QList {address("Wi-Fi", "192.168.1.20"), address("bridge100", "192.168.2.1")};
    // The bridge comes first in the input and last in the result, so its place comes from a rule
    // and not from the order of the system.
    QTest::newRow("sharing bridge goes last")
        << QList {card("bridge100", upRunning, "192.168.2.1"), card("eth0", upRunning, "10.0.0.5")}
        << QList {address("eth0", "10.0.0.5"), address("bridge100", "192.168.2.1")};
    // This row and the next each set only one of the two flags on the same card and address. Both
    // must be dropped, so neither flag is enough alone.
    QTest::newRow("up but not running")
        << QList {card("eth0", RedLocal::flagUp, "10.0.0.5")} << QList<RedLocal::Direccion> {};
    QTest::newRow("running but down")
        << QList {card("eth0", RedLocal::flagRunning, "10.0.0.5")} << QList<RedLocal::Direccion> {};
    // ppp0 could be dropped for its name, but eth1 could not: its row shows that the
    // point-to-point flag is enough by itself.
    QTest::newRow("point-to-point")
        << QList {card("ppp0", upRunning | RedLocal::flagPointToPoint, "10.64.0.1"),
                  card("eth1", upRunning | RedLocal::flagPointToPoint, "10.64.0.2")}
        << QList<RedLocal::Direccion> {};
    QTest::newRow("loopback interface")
        << QList {card("lo", upRunning | RedLocal::flagLoopback, "10.1.1.1")}
        << QList<RedLocal::Direccion> {};
    QTest::newRow("link-local and loopback addresses on a real interface")
        << QList {card("eth0", upRunning, "169.254.10.3"), card("eth0", upRunning, "127.0.1.1"),
                  card("eth0", upRunning, "192.168.0.7")}
        << QList {address("eth0", "192.168.0.7")};
    // The flags are the ones that let eth0 through, so these cards can only be told apart by name
    // or address. The last row but one shows the limit of the name rule: br-1a2b goes, br0 stays.
    QTest::newRow("container, VPN and virtual machine links") << QList {
        card("docker0", upRunning, "172.17.0.1"), card("br-1a2b", upRunning, "172.18.0.1"),
        card("veth0", upRunning, "172.17.0.2"),   card("virbr0", upRunning, "192.168.122.1"),
        card("podman0", upRunning, "10.88.0.1"),  card("vboxnet0", upRunning, "192.168.56.1"),
        card("tap0", upRunning, "10.9.0.1"),      card("tun0", upRunning, "10.8.0.1"),
        card("wg0", upRunning, "10.7.0.1"),       card("tailscale0", upRunning, "100.64.0.1"),
        card("vmnet8", upRunning, "172.16.5.1")} << QList<RedLocal::Direccion> {};
    QTest::newRow("a LAN bridge stays")
        << QList {card("br0", upRunning, "192.168.1.40")} << QList {address("br0", "192.168.1.40")};
    // wlan0 stays ahead of eth0, so the result is not sorted by name or address, and the repeated
    // wlan0 entry is not merged with the first.
    QTest::newRow("system order, duplicates kept")
        << QList {card("wlan0", upRunning, "192.168.1.20"), card("eth0", upRunning, "10.0.0.5"),
                  card("wlan0", upRunning, "192.168.1.20")}
        << QList {address("wlan0", "192.168.1.20"), address("eth0", "10.0.0.5"),
                  address("wlan0", "192.168.1.20")};
}

void TestConnectionRules::filterKeepsWhatPhonesCanReach()
{
    QFETCH(QList<RedLocal::Tarjeta>, tarjetas);
    QFETCH(QList<RedLocal::Direccion>, expected);
    // Only en0 has a display name. Every other card expected in the table therefore appears under
    // its interface name.
    const QHash<QString, QString> names {{QStringLiteral("en0"), QStringLiteral("Wi-Fi")}};
    QCOMPARE(RedLocal::filterAddresses(tarjetas, names), expected);
}

void TestConnectionRules::wirelessInterfacesAreNamedWiFi()
{
    // A temporary folder takes the place of the system's folder of interfaces, with one subfolder
    // for each card, so the result does not depend on the hardware of the computer.
    QTemporaryDir sys;
    // Two different marks of a wireless card are covered: wlan0 holds a folder called "wireless",
    // while wlp2s0 holds only a link called "phy80211". The link needs an existing target, which
    // is why wlan0 is made first.
    QVERIFY(QDir(sys.path()).mkpath(QStringLiteral("wlan0/wireless")));
    QVERIFY(QDir(sys.path()).mkpath(QStringLiteral("wlp2s0")));
    QVERIFY(QFile::link(sys.path() + QStringLiteral("/wlan0"),
                        sys.path() + QStringLiteral("/wlp2s0/phy80211")));
    QVERIFY(QDir(sys.path()).mkpath(QStringLiteral("eth0")));
    // A name that would leave the folder reads as cable, whatever lies there.
    QVERIFY(QDir(sys.path()).mkpath(QStringLiteral("wireless")));

    // "gone0" has no folder at all. "." joined to the path would lead to the "wireless" folder
    // made just above, so a lookup that only joined the two would answer "Wi-Fi" for it.
    const QHash<QString, QString> names = RedLocal::interfaceDisplayNames(
        {QStringLiteral("wlan0"), QStringLiteral("wlp2s0"), QStringLiteral("eth0"),
         QStringLiteral("gone0"), QStringLiteral(".")},
        sys.path());
    QCOMPARE(names.value(QStringLiteral("wlan0")), QStringLiteral("Wi-Fi"));
    QCOMPARE(names.value(QStringLiteral("wlp2s0")), QStringLiteral("Wi-Fi"));
    QCOMPARE(names.value(QStringLiteral("eth0")), QStringLiteral("Cable"));
    QCOMPARE(names.value(QStringLiteral("gone0")), QStringLiteral("Cable"));
    QCOMPARE(names.value(QStringLiteral(".")), QStringLiteral("Cable"));

    // The names go into the list: "Wi-Fi" then the address.
    const QList<RedLocal::Direccion> listed
        = RedLocal::filterAddresses({card("wlan0", upRunning, "192.168.1.20")}, names);
    // The same card without a name table would be listed as "wlan0"; the names found above replace
    // that.
    QCOMPARE(listed, QList {address("Wi-Fi", "192.168.1.20")});
}

void TestConnectionRules::theSystemListHoldsOnlyUsableAddresses()
{
    // Whatever this machine has: never loopback, link-local or anything but IPv4.
    const QList<RedLocal::Direccion> addresses = RedLocal::listLocalAddresses();
    // A computer without a network gives an empty list. The loop then does not run and the test
    // passes, so it can run on a machine that is offline.
    for (const RedLocal::Direccion &entry : addresses) {
        const QHostAddress ip(entry.ip);
        QCOMPARE(ip.protocol(), QAbstractSocket::IPv4Protocol);
        QVERIFY2(!ip.isLoopback() && !entry.ip.startsWith(QLatin1String("169.254")),
                 qPrintable(entry.ip));
        // The names come from the same two values as in the test above; a bare interface name such
        // as "eth0" would fail here.
        QVERIFY(entry.nombre == QLatin1String("Wi-Fi") || entry.nombre == QLatin1String("Cable"));
    }
}

void TestConnectionRules::remoteLinksCarryTheCode_data()
{
    QTest::addColumn<QList<RedLocal::Direccion>>("direcciones");
    QTest::addColumn<QString>("page");
    QTest::addColumn<quint16>("port");
    QTest::addColumn<QList<MobileAddress>>("expected");
    // The middle dot between name and address, built from its code point. A label reads "Wi-Fi", a
    // space, the dot, a space, then the address.
    const QString dot = QString(QChar(0x00B7));
    QTest::newRow("one address")
        << QList {address("Wi-Fi", "192.168.1.20")} << QStringLiteral("remote_quick.html")
        << quint16(8765)
        << QList<MobileAddress> {
               {QStringLiteral("Wi-Fi ") + dot + QStringLiteral(" 192.168.1.20"),
                QStringLiteral("http://192.168.1.20:8765/remote_quick.html?code=042917")}};
    // Each address gives one link and the order is kept. Page and port are passed in, so 9000 and
    // remote_team.html must both show up in the two links.
    QTest::newRow("two addresses in order, team page, other port")
        << QList {address("Cable", "10.0.0.5"), address("Wi-Fi", "192.168.1.20")}
        << QStringLiteral("remote_team.html") << quint16(9000)
        << QList<MobileAddress> {
               {QStringLiteral("Cable ") + dot + QStringLiteral(" 10.0.0.5"),
                QStringLiteral("http://10.0.0.5:9000/remote_team.html?code=042917")},
               {QStringLiteral("Wi-Fi ") + dot + QStringLiteral(" 192.168.1.20"),
                QStringLiteral("http://192.168.1.20:9000/remote_team.html?code=042917")}};
    QTest::newRow("no address: this computer only")
        << QList<RedLocal::Direccion> {} << QStringLiteral("remote_quick.html") << quint16(8765)
        << QList<MobileAddress> {
               {QStringLiteral("Este ordenador"),
                QStringLiteral("http://127.0.0.1:8765/remote_quick.html?code=042917")}};
}

void TestConnectionRules::remoteLinksCarryTheCode()
{
    QFETCH(QList<RedLocal::Direccion>, direcciones);
    QFETCH(QString, page);
    QFETCH(quint16, port);
    QFETCH(QList<MobileAddress>, expected);
    // The code starts with a zero and must reach the link as "042917". Treated as a number it
    // would come out as 42917.
    QCOMPARE(remoteAddresses(direcciones, page, QStringLiteral("042917"), port), expected);
}

void TestConnectionRules::localOnlyLinks_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("localOnly");
    QTest::newRow("127.0.0.1") << QStringLiteral("http://127.0.0.1:8765/remote_quick.html?code=1")
                               << true;
    QTest::newRow("another 127 address") << QStringLiteral("http://127.4.5.6:8765/") << true;
    QTest::newRow("localhost") << QStringLiteral("http://localhost:8765/") << true;
    QTest::newRow("IPv6 loopback") << QStringLiteral("http://[::1]:8765/") << true;
    QTest::newRow("LAN address") << QStringLiteral("http://192.168.1.20:8765/") << false;
    // The host begins with "127" but is a name. A test on the first characters would wrongly call
    // it local.
    QTest::newRow("a name that only starts like it")
        << QStringLiteral("http://127example.org/") << false;
    // This row and the two after it give no host to judge. The answer is then false, so a text
    // that cannot be read as a link does not count as local.
    QTest::newRow("no link") << QStringLiteral("no es un enlace") << false;
    QTest::newRow("no host") << QStringLiteral("remote_quick.html?code=1") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestConnectionRules::localOnlyLinks()
{
    QFETCH(QString, link);
    QFETCH(bool, localOnly);
    QCOMPARE(isLocalOnly(link), localOnly);
}

void TestConnectionRules::aListIsLocalOnlyWhenEveryLinkIs()
{
    const MobileAddress here {QStringLiteral("Este ordenador"),
                              QStringLiteral("http://127.0.0.1:8765/remote_quick.html")};
    const MobileAddress lan {QStringLiteral("Wi-Fi"),
                             QStringLiteral("http://192.168.1.20:8765/remote_quick.html")};
    // An empty list counts as local only, since it holds no link that leads elsewhere. Callers
    // that treat "no links" differently have to ask for that first.
    QVERIFY(isLocalOnly(QList<MobileAddress> {}));
    QVERIFY(isLocalOnly(QList {here}));
    QVERIFY(isLocalOnly(QList {here, here}));
    // One link to the network is enough to make the answer false, wherever the others lead.
    QVERIFY(!isLocalOnly(QList {here, lan}));
    QVERIFY(!isLocalOnly(QList {lan}));
}

void TestConnectionRules::theChosenLinkIsEmptyOutsideTheList()
{
    const QList<MobileAddress> links {{QStringLiteral("a"), QStringLiteral("http://a/")},
                                      {QStringLiteral("b"), QStringLiteral("http://b/")}};
    QCOMPARE(chosenLink(links, 0), QStringLiteral("http://a/"));
    QCOMPARE(chosenLink(links, 1), QStringLiteral("http://b/"));
    // With two links the valid positions are 0 and 1. Position 2, the first one past the end, and
    // -1 both give an empty text instead of reading outside the list, and so does position 0 of an
    // empty list.
    QCOMPARE(chosenLink(links, 2), QString());
    QCOMPARE(chosenLink(links, -1), QString());
    QCOMPARE(chosenLink({}, 0), QString());
}

// Stored titles are the Spanish ones and are compared exactly: "Teclado" is a page, while
// "teclado" and "Keyboard" are not. A value that matches no page gives an empty optional, which
// leaves the choice of a page to the caller.
void TestConnectionRules::sectionsFromTheirStoredTitle_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<std::optional<Section>>("expected");
    QTest::newRow("Teclado") << QStringLiteral("Teclado") << std::optional(Section::Keyboard);
    QTest::newRow("OBS") << QStringLiteral("OBS") << std::optional(Section::Obs);
    QTest::newRow("Móvil y tablet")
        << QStringLiteral("Móvil y tablet") << std::optional(Section::Mobile);
    QTest::newRow("Stream Deck") << QStringLiteral("Stream Deck")
                                 << std::optional(Section::StreamDeck);
    QTest::newRow("Diagnóstico") << QStringLiteral("Diagnóstico")
                                 << std::optional(Section::Diagnosis);
    QTest::newRow("another window's title")
        << QStringLiteral("Ajustes") << std::optional<Section>();
    QTest::newRow("empty") << QString() << std::optional<Section>();
    QTest::newRow("a translated title") << QStringLiteral("Keyboard") << std::optional<Section>();
    QTest::newRow("other case") << QStringLiteral("teclado") << std::optional<Section>();
}

void TestConnectionRules::sectionsFromTheirStoredTitle()
{
    QFETCH(QString, stored);
    QFETCH(std::optional<Section>, expected);
    QCOMPARE(ConnectionsGuide::sectionFromRawValue(stored), expected);
    // Runs the conversion backwards for real pages only; the rows without a page hold an empty
    // optional that must not be dereferenced. Together the two checks make sure that what is saved
    // can be read again.
    if (expected)
        QCOMPARE(ConnectionsGuide::rawValue(*expected), stored);
}

void TestConnectionRules::serverLine_data()
{
    QTest::addColumn<PortStatus>("status");
    QTest::addColumn<std::optional<bool>>("answered");
    QTest::addColumn<StatusLine>("expected");
    // The three states a port can be in: listening, not listening because the address is in use,
    // and not listening because of some other error. A default PortStatus, used further down,
    // stands for a server that was not started.
    const PortStatus listening {true, std::nullopt};
    const PortStatus inUse {false, NetworkError {QAbstractSocket::AddressInUseError, {}}};
    const PortStatus refused {false, NetworkError {QAbstractSocket::SocketAccessError, {}}};
    // Four rows share this line: no answer on a listening port, an error other than "in use", a
    // server not started, and an old answer with no listening port.
    const StatusLine notListening {
        StatusLevel::Warning,
        QStringLiteral("No escucha en el puerto 8765. Cierra la app y ábrela otra vez.")};

    QTest::newRow("listening, answered")
        << listening << std::optional(true)
        << StatusLine {StatusLevel::Ok, QStringLiteral("Escuchando en el puerto 8765")};
    QTest::newRow("listening, no answer") << listening << std::optional(false) << notListening;
    // An empty optional means that no answer has come yet, which is not the same as false. Only
    // this case shows the checking state; false goes straight to the warning above.
    QTest::newRow("listening, first answer awaited")
        << listening << std::optional<bool>()
        << StatusLine {StatusLevel::Checking, QStringLiteral("Comprobando el puerto 8765…")};
    QTest::newRow("port held by another program")
        << inUse << std::optional<bool>()
        << StatusLine {StatusLevel::Warning,
                       QStringLiteral("El puerto 8765 lo tiene otro programa. ¿Hay otra copia de "
                                      "la app abierta?")};
    QTest::newRow("another error") << refused << std::optional<bool>() << notListening;
    QTest::newRow("never started") << PortStatus {} << std::optional<bool>() << notListening;
    // The port's state is looked at before the answer: true from an earlier check must not give a
    // green line once the port is closed.
    QTest::newRow("an old answer does not make it listen")
        << PortStatus {} << std::optional(true) << notListening;
}

void TestConnectionRules::serverLine()
{
    QFETCH(PortStatus, status);
    QFETCH(std::optional<bool>, answered);
    QFETCH(StatusLine, expected);
    QCOMPARE(ConnectionsGuide::serverLine(status, answered, 8765), expected);
}

void TestConnectionRules::networkLine_data()
{
    QTest::addColumn<std::optional<QString>>("localIP");
    QTest::addColumn<std::optional<QString>>("unreachable");
    QTest::addColumn<StatusLine>("expected");
    QTest::newRow("no address") << std::optional<QString>() << std::optional<QString>()
                                << StatusLine {StatusLevel::Warning,
                                               QStringLiteral("No se detecta la red")};
    QTest::newRow("address") << std::optional(QStringLiteral("192.168.1.20"))
                             << std::optional<QString>()
                             << StatusLine {StatusLevel::Ok,
                                            QStringLiteral("Ordenador en 192.168.1.20")};
    QTest::newRow("an address that did not answer")
        << std::optional(QStringLiteral("192.168.1.20"))
        << std::optional(QStringLiteral("10.0.0.5"))
        << StatusLine {StatusLevel::Warning,
                       QStringLiteral("La dirección 10.0.0.5 no responde en el puerto 8765.")};
}

void TestConnectionRules::networkLine()
{
    QFETCH(std::optional<QString>, localIP);
    QFETCH(std::optional<QString>, unreachable);
    QFETCH(StatusLine, expected);
    QCOMPARE(ConnectionsGuide::networkLine(localIP, unreachable, 8765), expected);
}

// Counts the signals as well as the states. The first probe moves from SinPedir to Permitido and
// signals once; the second finds nothing to change and stays silent.
void TestConnectionRules::theProbeAllowsAtOnce()
{
    PermisoRedLocal permiso;
    QSignalSpy changes(&permiso, &PermisoRedLocal::estadoChanged);
    QCOMPARE(permiso.estado(), PermisoRedLocal::Estado::SinPedir);
    permiso.probeLocalNetwork();
    QCOMPARE(permiso.estado(), PermisoRedLocal::Estado::Permitido);
    QCOMPARE(changes.size(), 1);
    permiso.probeLocalNetwork();
    QCOMPARE(changes.size(), 1);

    permiso.finishProbe(PermisoRedLocal::Estado::SinPermiso);
    permiso.probeLocalNetwork();
    // finishProbe moved the state to SinPermiso, the second signal, and the new probe brought it
    // back to Permitido, the third. An earlier refusal therefore does not stop a later probe.
    QCOMPARE(permiso.estado(), PermisoRedLocal::Estado::Permitido);
    QCOMPARE(changes.size(), 3);
}

VELMORA_TEST_MAIN(TestConnectionRules)
#include "tst_connectionrules.moc"
