/*
 * Opens the connections window on a Fixture and operates it as a user would, then reads the
 * widgets, the clipboard, the settings and the sheet it opens. The window gets its outside world
 * through callbacks that read the fixture's fields when called, so a test changes a field and then
 * causes a new reading by showing the window, pressing something or advancing the clock. The
 * diagnosis tests mix a hand-moved clock with real sockets: clock.advance() brings timers due,
 * while the QTRY macros wait for network answers.
 */
#include "ConnectionsTesting.h"
#include "ConnectionsWidgetTesting.h"
#include "FakeServerClock.h"
#include "IsolatedHome.h"
#include "WidgetTesting.h"
#include "app/AppAppearance.h"
#include "app/HelpTip.h"
#include "app/KeyCap.h"
#include "app/ToastModifier.h"
#include "app/UserDefaults.h"
#include "server/LocalCommandServer.h"
#include "server/MobileAddress.h"
#include "server/OverlayCheck.h"
#include "server/RemoteAccessCode.h"
#include "server/ui/ConnectionsBlocks.h"
#include "server/ui/HelpOBSView.h"
#include "server/ui/MobileConnectionView.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QHelpEvent>
#include <QLabel>
#include <QMimeData>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QToolTip>
#include <QTranslator>
#include <QUrl>
#include <QtTest>

#include <memory>

using namespace velmora::test;
using Section = ConnectionsGuide::Section;
using KeysStatus = GlobalShortcutManager::Status;
using PortStatus = LocalCommandServer::PortStatus;

Q_DECLARE_METATYPE(Section)
Q_DECLARE_METATYPE(KeysStatus)

namespace {

// This address and the one below are for pages that only show or link to an address. Nothing has
// to answer there.
RedLocal::Direccion wifi()
{
    return {QStringLiteral("Wi-Fi"), QStringLiteral("192.168.1.20")};
}

RedLocal::Direccion cable()
{
    return {QStringLiteral("Cable"), QStringLiteral("10.0.0.5")};
}

// The address the window's own checks may ask: tests speak to loopback only, and the diagnosis
// asks every listed address for the overlay.
RedLocal::Direccion loopback()
{
    return {QStringLiteral("Cable"), QStringLiteral("127.0.0.1")};
}

// Everything the window reads, under the test's hand: its own settings file, a clock that moves
// when told, toasts that hide when told, this computer's addresses and the keys' status.
struct Fixture
{
    // Declared before the settings, which build their file path from it. Members are destroyed in
    // reverse order, so the folder outlives the UserDefaults that uses it.
    QTemporaryDir dir;
    UserDefaults defaults {dir.path() + QStringLiteral("/settings.json")};
    FakeServerClock clock;
    ManualToastTimers toasts;
    QList<RedLocal::Direccion> addresses {loopback()};
    // Empty leaves the window's own way of asking about the port in place, which suits the tests
    // with a real LocalCommandServer. Tests that use a ScriptedListener set it, because no server
    // of the app stands behind that port.
    std::optional<PortStatus> portStatus;
    KeysStatus keys = KeysStatus::Active;
    // Counts how often the window asked for the keys to be registered again; the fixture itself
    // does not change their status then.
    int retries = 0;
    quint16 port = LocalCommandServer::defaultPort;

    HelpOBSView::Options options()
    {
        // The callbacks hold a pointer to this fixture, and the clock and settings are passed by
        // address. The fixture must therefore stay where it is and outlive the window: tests
        // declare it first, so that the window is destroyed before it.
        HelpOBSView::Options options;
        options.port = port;
        // Reads the field at each call and not once here, so a test can join or leave a network
        // while the window is open.
        options.addresses = [this] { return addresses; };
        if (portStatus)
            options.portStatus = [this](quint16) { return *portStatus; };
        options.keysStatus = [this] { return keys; };
        options.retryKeys = [this] { ++retries; };
        options.clock = &clock;
        options.toastTimers = [this] { return toasts.make(); };
        options.defaults = &defaults;
        return options;
    }

    std::unique_ptr<HelpOBSView> open()
    {
        // options() is built anew for each opening. A port or portStatus changed later has no
        // effect on a window that is already open, unlike the addresses and the keys' status.
        auto view = std::make_unique<HelpOBSView>(options());
        view->show();
        return view;
    }
};

QStringList sidebarTitles(HelpOBSView &view)
{
    QStringList titles;
    for (const QAbstractButton *button :
         view.findChild<QWidget *>(QStringLiteral("sidebar"))->findChildren<QAbstractButton *>())
        titles.append(accessibleNameOf(button));
    return titles;
}

// The part of the window that belongs to the chosen page. Searching below it leaves out the
// sidebar and the button that closes the window, so "no buttons on this page" can be checked.
QWidget *page(HelpOBSView &view)
{
    return view.findChild<QWidget *>(QStringLiteral("pageContent"));
}

QString pageTitle(HelpOBSView &view)
{
    return view.findChild<QLabel *>(QStringLiteral("pageTitle"))->text();
}

// Gives null when the page shown has no row with that title, so the right page has to be opened
// first.
StatusRow *statusRow(HelpOBSView &view, const QString &title)
{
    for (StatusRow *row : view.findChildren<StatusRow *>()) {
        if (row->title() == title)
            return row;
    }
    return nullptr;
}

// Shows each page's title in English, as a translation would.
class EnglishTitles final : public QTranslator
{
public:
    // Only two titles are translated. For the rest a null string tells Qt that there is no
    // translation, and the Spanish source text is shown.
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(sourceText, "Teclado") == 0)
            return QStringLiteral("Keyboard");
        if (qstrcmp(sourceText, "Diagnóstico") == 0)
            return QStringLiteral("Diagnosis");
        return {};
    }
    // A QTranslator with no file loaded reports itself as empty, and Qt sends no language change
    // for an empty one. Without this override the open window would keep its Spanish titles.
    bool isEmpty() const override { return false; }
};

} // namespace

// The window "Conexiones y OBS", offscreen, pressed by accessible name: its frame and the page
// kept for next time, the addresses it copies, the phone page and its QR sheet, the keyboard
// page for each state of the global keys, and the live diagnosis against real listeners.
class TestHelpOBSView final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void theSidebarListsThePagesAndOpensOnOBS();
    void thePageChosenLastOpensNextTime();
    void aStoredValueThatIsNoPageOpensOBS_data();
    void aStoredValueThatIsNoPageOpensOBS();
    void eachWayOfChoosingAPageShowsIt_data();
    void eachWayOfChoosingAPageShowsIt();
    void theCodeAndAddressesStandInEvenColumns();
    void copyButtonsLeaveExactlyTheirAddress_data();
    void copyButtonsLeaveExactlyTheirAddress();
    void theOBSPageRecommendsItsAddress();
    void theStreamDeckPageListsElevenServedCommands();
    void eachRemoteOpensItsQRSheet_data();
    void eachRemoteOpensItsQRSheet();
    void twoAddressesShowTheFirstAndListBoth();
    void withoutAnAddressOnlyTheBannerShows();
    void aNetworkJoinedBetweenOpeningsShows();
    void aNetworkGoneBeforeTheSheetLeavesOnlyThisComputer();
    void returnClosesTheWindow();
    void theOverlayPageOpensInTheBrowser();
    void noTooltipsWhenSwitchedOffYetEveryControlNamed();
    void keyCapsShowTheUsLettersWithoutALayout();
    void eachStateOfTheGlobalKeys_data();
    void eachStateOfTheGlobalKeys();
    void theDiagnosisFollowsTheRealServer();
    void anAddressThatDoesNotAnswerIsNamed();
    void theNetworkRowFollowsAServerThatComesBack();
    void aSilentServerNeverFreezesTheWindow();
    void screenshots();

private:
    // Read once before the tests. Expected links and the digits shown are compared with it, so the
    // tests do not depend on one fixed code.
    QString m_code;
};

void TestHelpOBSView::initTestCase()
{
    // One style for all desktops, so that the sizes and pixel colours checked below do not vary
    // with the style of the session.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    applyAppearance(AppAppearance::Light);
    m_code = RemoteAccessCode::shared().code();
}

void TestHelpOBSView::cleanup()
{
    // Runs after each test, including one that stopped at a failed check. Tooltips switched off or
    // a dark appearance would otherwise carry over into the next test, since both are set for the
    // whole program.
    HelpTip::setShown(true);
    applyAppearance(AppAppearance::Light);
}

void TestHelpOBSView::theSidebarListsThePagesAndOpensOnOBS()
{
    Fixture fixture;
    auto view = fixture.open();
    QCOMPARE(view->size(), QSize(820, 560));
    QCOMPARE(view->windowTitle(), QStringLiteral("Conexiones y OBS"));
    // The order counts as well as the titles; a later test looks up "Teclado" by its position, 3.
    QCOMPARE(sidebarTitles(*view),
             (QStringList {QStringLiteral("OBS"), QStringLiteral("Móvil y tablet"),
                           QStringLiteral("Stream Deck"), QStringLiteral("Teclado"),
                           QStringLiteral("Diagnóstico")}));
    QCOMPARE(view->section(), Section::Obs);
    QVERIFY(findControl<QAbstractButton>(view.get(), QStringLiteral("OBS"))->isChecked());
    QCOMPARE(pageTitle(*view), QStringLiteral("OBS"));
}

void TestHelpOBSView::thePageChosenLastOpensNextTime()
{
    Fixture fixture;
    {
        // This window lives in a block of its own, so it is gone before the settings are read
        // again and the second one opens.
        auto view = fixture.open();
        QVERIFY(press(view.get(), QStringLiteral("Teclado")));
        QCOMPARE(view->section(), Section::Keyboard);
        QCOMPARE(pageTitle(*view), QStringLiteral("Teclado"));
        QCOMPARE(fixture.defaults.stringValue(QStringLiteral("connections.page")),
                 std::optional(QStringLiteral("Teclado")));
        QVERIFY(press(view.get(), QStringLiteral("Listo")));
        QVERIFY(!view->isVisible());
    }
    // A relaunch reads the file again.
    fixture.defaults.reload();
    auto view = fixture.open();
    QCOMPARE(view->section(), Section::Keyboard);
    QVERIFY(findControl<QAbstractButton>(view.get(), QStringLiteral("Teclado"))->isChecked());

    // In another language the sidebar shows the translation; the setting keeps the Spanish title.
    EnglishTitles english;
    // Qt posts the language change to the windows instead of delivering it at once. The events
    // must be processed before a button can be found under its English name.
    QCoreApplication::installTranslator(&english);
    QCoreApplication::processEvents();
    // The window is already on the keyboard page. Going to the diagnosis first makes the next
    // press a real change that writes the setting again, this time with English titles on screen.
    QVERIFY(press(view.get(), QStringLiteral("Diagnosis")));
    QVERIFY(press(view.get(), QStringLiteral("Keyboard")));
    QCOMPARE(pageTitle(*view), QStringLiteral("Keyboard"));
    QCOMPARE(fixture.defaults.stringValue(QStringLiteral("connections.page")),
             std::optional(QStringLiteral("Teclado")));
    QCoreApplication::removeTranslator(&english);
    QCoreApplication::processEvents();
    // Without the translator the same row is Spanish again, so the titles follow the language in
    // both directions while the window stays open.
    QCOMPARE(sidebarTitles(*view).at(3), QStringLiteral("Teclado"));
}

void TestHelpOBSView::aStoredValueThatIsNoPageOpensOBS_data()
{
    QTest::addColumn<QJsonValue>("stored");
    QTest::newRow("another window's page") << QJsonValue(QStringLiteral("Ajustes"));
    QTest::newRow("empty") << QJsonValue(QString());
    QTest::newRow("a translated title") << QJsonValue(QStringLiteral("Keyboard"));
    // The setting can hold any JSON value. A number has no text to compare with the titles and
    // must end at the same default page as an unknown title.
    QTest::newRow("not a text") << QJsonValue(3);
}

void TestHelpOBSView::aStoredValueThatIsNoPageOpensOBS()
{
    QFETCH(QJsonValue, stored);
    Fixture fixture;
    fixture.defaults.setValue(QStringLiteral("connections.page"), stored);
    auto view = fixture.open();
    QCOMPARE(view->section(), Section::Obs);
    QCOMPARE(pageTitle(*view), QStringLiteral("OBS"));
}

void TestHelpOBSView::eachWayOfChoosingAPageShowsIt_data()
{
    QTest::addColumn<Input>("input");
    QTest::newRow("mouse") << Input::Mouse;
    QTest::newRow("keyboard") << Input::Keyboard;
    QTest::newRow("screen reader") << Input::ScreenReader;
}

// The mouse, the space bar or a screen reader's Toggle on a row of the sidebar: each shows the
// page and keeps it for next time, and only that row stays chosen.
void TestHelpOBSView::eachWayOfChoosingAPageShowsIt()
{
    QFETCH(Input, input);
    Fixture fixture;
    auto view = fixture.open();
    // The window opens on OBS, so OBS comes last: each step in the list then leads to a page other
    // than the current one.
    for (const Section section : {Section::Mobile, Section::StreamDeck, Section::Keyboard,
                                  Section::Diagnosis, Section::Obs}) {
        const QString title = ConnectionsGuide::title(section);
        QVERIFY(operate(view.get(), title, input));
        QCOMPARE(view->section(), section);
        QCOMPARE(pageTitle(*view), title);
        QCOMPARE(fixture.defaults.stringValue(QStringLiteral("connections.page")),
                 std::optional(ConnectionsGuide::rawValue(section)));
        // Goes through every row of the sidebar, not just the pressed one, so a row that stayed
        // checked from the step before is caught.
        for (const Section other : ConnectionsGuide::allSections) {
            QCOMPARE(findControl<QAbstractButton>(view.get(), ConnectionsGuide::title(other))
                         ->isChecked(),
                     other == section);
        }
    }
}

namespace {

// The characters of `text` that take another room than its first one in `font`.
QString unevenCharacters(const QFont &font, const QString &text)
{
    // An empty result means that the font gives every character the same width. For "10.1" the
    // widths of "1", "0", "." and "1" are each compared with that of the first "1"; a proportional
    // font would normally return the dot. An empty text gives an empty result, because front() is
    // only reached inside the loop.
    const QFontMetricsF metrics(font);
    QString uneven;
    for (const QChar character : text) {
        if (!qFuzzyCompare(metrics.horizontalAdvance(character),
                           metrics.horizontalAdvance(text.front())))
            uneven.append(character);
    }
    return uneven;
}

} // namespace

// The access code and every address are set in the program's own monospaced face: their
// characters stand in even columns whatever the desktop's "monospace" names. (The connections
// tests run this once more under a font configuration whose "monospace" is a proportional face.)
void TestHelpOBSView::theCodeAndAddressesStandInEvenColumns()
{
    Fixture fixture;
    // The mobile page shows the access code and the remotes only when the computer has an address.
    fixture.addresses = {wifi()};
    auto view = fixture.open();
    QList<const QLabel *> shown;
    // The mobile page comes last because the access code and the remote's button, looked up after
    // the loop, are on it.
    for (const Section section : {Section::Obs, Section::StreamDeck, Section::Mobile}) {
        view->setSection(section);
        for (const QLabel *address : page(*view)->findChildren<QLabel *>(QStringLiteral("address")))
            shown.append(address);
    }
    shown.append(
        findControl<InfoRow>(view.get(), QStringLiteral("Código de acceso"))->valueLabel());
    QVERIFY(press(view.get(), QStringLiteral("Mando de partido rápido")));
    shown.append(view->qrSheet()->findChild<QLabel *>(QStringLiteral("link")));
    // One address on the OBS page, eleven on the Stream Deck page, the access code and the link on
    // the sheet: 14 labels. Without this count, labels that were not found would go unnoticed and
    // the loop below would pass.
    QCOMPARE(shown.size(), 1 + 11 + 1 + 1);

    for (const QLabel *label : std::as_const(shown)) {
        QVERIFY(!label->text().isEmpty());
        QVERIFY2(unevenCharacters(label->font(), label->text()).isEmpty(),
                 qPrintable(label->text() + QStringLiteral(" in ")
                            + QFontInfo(label->font()).family() + QStringLiteral(": uneven ")
                            + unevenCharacters(label->font(), label->text())));
    }
    // The QR sheet draws the code one digit to a box, in the same face.
    const QFont digits = ConnectionsStyle::monospace(18, QFont::DemiBold);
    // The real code may hold only some of the digits, so all ten are added, with the dot, colon
    // and slash that addresses use.
    QVERIFY2(unevenCharacters(digits, m_code + QStringLiteral("0123456789.:/")).isEmpty(),
             qPrintable(QFontInfo(digits).family()));
}

void TestHelpOBSView::copyButtonsLeaveExactlyTheirAddress_data()
{
    QTest::addColumn<QString>("sidebar");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("address");
    QTest::newRow("overlay") << QStringLiteral("OBS") << QStringLiteral("Página para OBS")
                             << QStringLiteral("http://127.0.0.1:8765/obs");
    QTest::newRow("change sides") << QStringLiteral("Stream Deck")
                                  << QStringLiteral("Cambiar lados")
                                  << QStringLiteral("http://127.0.0.1:8765/changeViews");
    QTest::newRow("slides") << QStringLiteral("Stream Deck")
                            << QStringLiteral("Diapositivas en OBS")
                            << QStringLiteral("http://127.0.0.1:8765/toggleSlides");
}

void TestHelpOBSView::copyButtonsLeaveExactlyTheirAddress()
{
    QFETCH(QString, sidebar);
    QFETCH(QString, row);
    QFETCH(QString, address);
    Fixture fixture;
    auto view = fixture.open();
    // A known text goes in first, so that a button that copies nothing cannot pass on what the
    // previous row of the table left behind.
    QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
    QVERIFY(press(view.get(), sidebar));
    // Each copy button is named by the address it copies.
    QVERIFY(press(view.get(), QStringLiteral("Copiar esta dirección (%1)").arg(row), row));

    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    // The clipboard must hold plain text and no other format, so that pasting into another program
    // brings no styling along.
    QCOMPARE(copied->formats(), QStringList {QStringLiteral("text/plain")});
    QCOMPARE(copied->text(), address);
    QCOMPARE(view->toast()->message(), std::optional(QStringLiteral("Dirección copiada")));
    QCOMPARE(fixture.toasts.last()->delay(), std::optional(ToastModifier::hideDelay));
    // The toast's timer is fired by hand. The test checks the delay that was asked for and the
    // hiding itself, without waiting for real time to pass.
    fixture.toasts.last()->fire();
    QCOMPARE(view->toast()->message(), std::nullopt);
}

void TestHelpOBSView::theOBSPageRecommendsItsAddress()
{
    Fixture fixture;
    // With no network at all the page must look the same, because OBS reaches the overlay through
    // 127.0.0.1.
    fixture.addresses.clear();
    auto view = fixture.open();
    const QList<AddressRow *> rows = page(*view)->findChildren<AddressRow *>();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first()->title(), QStringLiteral("Página para OBS"));
    QVERIFY(rows.first()->isRecommended());
    QVERIFY(rows.first()->findChild<QWidget *>(QStringLiteral("recommendedBadge")));
    // On this computer whatever the network.
    QCOMPARE(rows.first()->address(), QStringLiteral("http://127.0.0.1:8765/obs"));
    QCOMPARE(page(*view)->findChild<NumberedSteps *>()->numbers(),
             (QStringList {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
}

void TestHelpOBSView::theStreamDeckPageListsElevenServedCommands()
{
    Fixture fixture;
    auto view = fixture.open();
    QVERIFY(press(view.get(), QStringLiteral("Stream Deck")));
    const QList<AddressRow *> rows = page(*view)->findChildren<AddressRow *>();
    QStringList titles;
    for (const AddressRow *row : rows)
        titles.append(row->title());
    QCOMPARE(titles,
             (QStringList {
                 QStringLiteral("Punto izquierda"), QStringLiteral("Punto derecha"),
                 QStringLiteral("Quitar punto izquierda"), QStringLiteral("Quitar punto derecha"),
                 QStringLiteral("Tiempo muerto izquierda"), QStringLiteral("Tiempo muerto derecha"),
                 QStringLiteral("Cambiar saque"), QStringLiteral("Cambiar lados"),
                 QStringLiteral("Calentamiento / Comenzar partido (una tecla)"),
                 QStringLiteral("Confirmar set / Empezar set (una tecla)"),
                 QStringLiteral("Diapositivas en OBS")}));
    QCOMPARE(rows.first()->address(), QStringLiteral("http://127.0.0.1:8765/addPointLeft"));
    QVERIFY(!page(*view)->findChild<QWidget *>(QStringLiteral("recommendedBadge")));

    // Each one a command the server runs for a request from this computer, without a code.
    LocalCommandServer server;
    QStringList run;
    // The handler only notes the command's name, so nothing has to carry it out. The server is not
    // started either: requests go straight into handleRequest().
    server.setCommandHandler([&run](const QString &command) { run.append(command); });
    for (const AddressRow *row : rows) {
        QVERIFY(!row->isRecommended());
        QVERIFY2(!row->address().contains(QLatin1String("?code=")), qPrintable(row->address()));
        const QUrl url(row->address());
        QCOMPARE(url.host(), QStringLiteral("127.0.0.1"));
        // The request is made from the address shown in the row, so a command that is listed
        // wrongly or that the server does not know fails here. No code is sent, and the caller's
        // address is LocalHost.
        const QString request = QStringLiteral("GET ") + url.path()
            + QStringLiteral(" HTTP/1.1\r\nHost: 127.0.0.1:8765\r\n\r\n");
        const LocalCommandServer::Response response
            = server.handleRequest(request, QHostAddress::LocalHost, 8765);
        QCOMPARE(response.status, QByteArray("200 OK"));
        // The command is the path without its slash: "/addPointLeft" must reach the handler as
        // "addPointLeft".
        QCOMPARE(run.last(), url.path().mid(1));
    }
    // Eleven requests must give exactly eleven runs. The check inside the loop looks only at the
    // last entry and would miss a command that ran twice.
    QCOMPARE(run.size(), 11);
}

void TestHelpOBSView::eachRemoteOpensItsQRSheet_data()
{
    QTest::addColumn<QString>("tile");
    QTest::addColumn<QString>("sheetTitle");
    QTest::addColumn<QString>("remotePage");
    QTest::newRow("quick match") << QStringLiteral("Mando de partido rápido")
                                 << QStringLiteral("Partido rápido")
                                 << QStringLiteral("remote_quick.html");
    QTest::newRow("team encounter")
        << QStringLiteral("Mando de encuentro") << QStringLiteral("Encuentro por equipos")
        << QStringLiteral("remote_team.html");
}

void TestHelpOBSView::eachRemoteOpensItsQRSheet()
{
    QFETCH(QString, tile);
    QFETCH(QString, sheetTitle);
    QFETCH(QString, remotePage);
    Fixture fixture;
    fixture.addresses = {wifi()};
    auto view = fixture.open();
    QVERIFY(press(view.get(), QStringLiteral("Móvil y tablet")));
    QCOMPARE(findControl<InfoRow>(view.get(), QStringLiteral("Dirección del ordenador"))
                 ->valueLabel()
                 ->text(),
             QStringLiteral("192.168.1.20"));
    QLabel *code
        = findControl<InfoRow>(view.get(), QStringLiteral("Código de acceso"))->valueLabel();
    QCOMPARE(code->text(), m_code);

    QVERIFY(press(view.get(), tile));
    MobileConnectionView *sheet = view->qrSheet();
    QVERIFY(sheet);
    QVERIFY(sheet->isVisible());
    // The sheet blocks only its own window, not the rest of the app.
    QCOMPARE(sheet->windowModality(), Qt::WindowModal);
    QCOMPARE(sheet->title(), sheetTitle);
    QCOMPARE(sheet->direcciones(),
             (QList<MobileAddress> {{QStringLiteral("Wi-Fi · 192.168.1.20"),
                                     QStringLiteral("http://192.168.1.20:8765/") + remotePage
                                         + QStringLiteral("?code=") + m_code}}));
    // The target says which remote the sheet is for and exists only while the sheet is open. Its
    // id is copied here, since the target is gone after closing.
    QVERIFY(view->mobileQRTarget());
    QCOMPARE(view->mobileQRTarget()->page, remotePage);
    const QUuid first = view->mobileQRTarget()->id;

    QVERIFY(press(sheet, QStringLiteral("Listo")));
    QVERIFY(!view->mobileQRTarget());
    // The target is cleared at once, but the sheet itself may go a little later, so this waits for
    // it. The next press then opens a sheet with nothing left of the first.
    QTRY_VERIFY(!view->qrSheet());

    // Each opening is a new one.
    QVERIFY(press(view.get(), tile));
    QVERIFY(view->mobileQRTarget()->id != first);
}

void TestHelpOBSView::twoAddressesShowTheFirstAndListBoth()
{
    Fixture fixture;
    // The cable comes first and therefore gives the address shown on the page, 10.0.0.5. The
    // position in the list decides and not the kind of network.
    fixture.addresses = {cable(), wifi()};
    auto view = fixture.open();
    QVERIFY(press(view.get(), QStringLiteral("Móvil y tablet")));
    QCOMPARE(findControl<InfoRow>(view.get(), QStringLiteral("Dirección del ordenador"))
                 ->valueLabel()
                 ->text(),
             QStringLiteral("10.0.0.5"));
    QVERIFY(press(view.get(), QStringLiteral("Mando de partido rápido")));
    // The sheet offers both addresses, in the same order, through the same function that the rules
    // tests check link by link.
    QCOMPARE(view->qrSheet()->direcciones(),
             remoteAddresses({cable(), wifi()}, QStringLiteral("remote_quick.html"), m_code, 8765));
}

void TestHelpOBSView::withoutAnAddressOnlyTheBannerShows()
{
    Fixture fixture;
    fixture.addresses.clear();
    auto view = fixture.open();
    QVERIFY(press(view.get(), QStringLiteral("Móvil y tablet")));
    QCOMPARE(view->localIP(), std::nullopt);
    const QList<NoticeBanner *> banners = page(*view)->findChildren<NoticeBanner *>();
    QCOMPARE(banners.size(), 1);
    QCOMPARE(banners.first()->text(),
             QStringLiteral("No se detecta la red WiFi de este ordenador. Conéctalo a la WiFi del "
                            "pabellón para usar el móvil."));
    QVERIFY(page(*view)->findChildren<QAbstractButton *>().isEmpty());
    QVERIFY(page(*view)->findChildren<InfoRow *>().isEmpty());
    // The buttons that lead here are missing from the page, so the method is called directly.
    // Without an address it must open nothing and leave no target behind.
    view->openRemoteQR(QStringLiteral("remote_quick.html"));
    QVERIFY(!view->qrSheet());
    QVERIFY(!view->mobileQRTarget());
}

void TestHelpOBSView::aNetworkJoinedBetweenOpeningsShows()
{
    Fixture fixture;
    fixture.addresses.clear();
    auto view = fixture.open();
    QVERIFY(press(view.get(), QStringLiteral("Móvil y tablet")));
    QVERIFY(!findControl(view.get(), QStringLiteral("Mando de partido rápido")));

    // Read when shown, not while open: the page waits for the next opening.
    fixture.addresses = {wifi()};
    // Changing pages does not read the addresses again: localIP() is still empty after going to
    // OBS and back, although the fixture now has one.
    QVERIFY(press(view.get(), QStringLiteral("OBS")));
    QVERIFY(press(view.get(), QStringLiteral("Móvil y tablet")));
    QCOMPARE(view->localIP(), std::nullopt);

    QVERIFY(press(view.get(), QStringLiteral("Listo")));
    // The same window object is shown again. Being shown is what makes it read the addresses, not
    // being created.
    view->show();
    QCOMPARE(view->localIP(), std::optional(QStringLiteral("192.168.1.20")));
    QVERIFY(findControl(view.get(), QStringLiteral("Mando de partido rápido")));

    // A new window reads it too.
    fixture.addresses = {cable()};
    auto next = fixture.open();
    QCOMPARE(next->localIP(), std::optional(QStringLiteral("10.0.0.5")));
}

void TestHelpOBSView::aNetworkGoneBeforeTheSheetLeavesOnlyThisComputer()
{
    Fixture fixture;
    fixture.addresses = {wifi()};
    auto view = fixture.open();
    QVERIFY(press(view.get(), QStringLiteral("Móvil y tablet")));
    // The address goes away after the page was drawn. The window still has the one it read when
    // shown, so the button works, but the links are made from a new reading that finds none.
    fixture.addresses.clear();
    QVERIFY(press(view.get(), QStringLiteral("Mando de partido rápido")));
    MobileConnectionView *sheet = view->qrSheet();
    QVERIFY(sheet);
    QCOMPARE(sheet->direcciones(),
             (QList<MobileAddress> {
                 {QStringLiteral("Este ordenador"),
                  QStringLiteral("http://127.0.0.1:8765/remote_quick.html?code=") + m_code}}));
    QVERIFY(sheet->isLocalOnly());
    QVERIFY(sheet->findChild<NoticeBanner *>());
    QVERIFY(sheet->findChildren<QWidget *>(QStringLiteral("codeDigit")).isEmpty());
    QVERIFY(!sheet->findChild<QWidget *>(QStringLiteral("linkBar")));
}

void TestHelpOBSView::returnClosesTheWindow()
{
    Fixture fixture;
    auto view = fixture.open();
    QSignalSpy finished(view.get(), &QDialog::finished);
    // Keyboard focus needs an active window; without this wait focusWidget() could still be null
    // when the key is sent.
    QVERIFY(QTest::qWaitForWindowActive(view.get()));
    QVERIFY(press(view.get(), QStringLiteral("Stream Deck")));
    // The focus sits on a button of the sidebar on purpose. Return must still close the window,
    // exactly once and as accepted, instead of pressing that button.
    findControl(view.get(), QStringLiteral("Stream Deck"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
    QVERIFY(!view->isVisible());
}

void TestHelpOBSView::theOverlayPageOpensInTheBrowser()
{
    // Declared before the window, so that it is in place when a button opens an address. The
    // addresses arrive in its list in the order they were opened.
    UrlCatcher catcher(QStringLiteral("http"));
    Fixture fixture;
    auto view = fixture.open();
    QVERIFY(press(view.get(), QStringLiteral("Diagnóstico")));
    QVERIFY(press(view.get(), QStringLiteral("Abrir la página de OBS en el navegador")));
    QCOMPARE(catcher.urls, QList {QUrl(QStringLiteral("http://127.0.0.1:8765/obs"))});

    // The QR sheet's button opens the remote here.
    fixture.addresses = {wifi()};
    QVERIFY(press(view.get(), QStringLiteral("Móvil y tablet")));
    QVERIFY(press(view.get(), QStringLiteral("Mando de encuentro")));
    QVERIFY(press(view->qrSheet(), QStringLiteral("Abrir en este ordenador")));
    QCOMPARE(catcher.urls.last(),
             QUrl(QStringLiteral("http://192.168.1.20:8765/remote_team.html?code=") + m_code));
}

void TestHelpOBSView::noTooltipsWhenSwitchedOffYetEveryControlNamed()
{
    Fixture fixture;
    // With this status the keyboard page also has its button for trying again, so the loop below
    // checks the name of that control too.
    fixture.keys = KeysStatus::PartlyHeldElsewhere;
    auto view = fixture.open();
    // The texts are read first while tooltips are on. Otherwise the check that none shows would
    // also pass for controls that have no tooltip.
    QCOMPARE(hoverText(findControl(view.get(), QStringLiteral("Listo"))),
             QStringLiteral("Cerrar esta ventana"));
    QCOMPARE(hoverText(findControl(view.get(),
                                   QStringLiteral("Copiar esta dirección (Página para OBS)"))),
             QStringLiteral("Copiar esta dirección"));
    view->setSection(Section::Mobile);
    QCOMPARE(hoverText(findControl(view.get(), QStringLiteral("Mando de encuentro"))),
             QStringLiteral("Abre el QR con el enlace y el código de acceso"));
    view->setSection(Section::Diagnosis);
    QCOMPARE(hoverText(
                 findControl(view.get(), QStringLiteral("Abrir la página de OBS en el navegador"))),
             QStringLiteral("Para comprobar que la página se ve bien antes de ir a OBS"));

    HelpTip::setShown(false);
    // Every page is visited, because a page's controls can only be checked while it is shown.
    // cleanup() switches the tooltips on again.
    for (const Section section : ConnectionsGuide::allSections) {
        view->setSection(section);
        VELMORA_VERIFY_CONTROLS_NAMED(view.get());
        QVERIFY2(noTooltipShows(view.get()), qPrintable(ConnectionsGuide::rawValue(section)));
    }
}

void TestHelpOBSView::keyCapsShowTheUsLettersWithoutALayout()
{
    Fixture fixture;
    auto view = fixture.open();
    QVERIFY(press(view.get(), QStringLiteral("Teclado")));
    QStringList labels;
    QString keys;
    for (const QWidget *row : page(*view)->findChildren<QWidget *>(QStringLiteral("shortcutRow"))) {
        // Each row is named by what its key does, and the letter comes from the cap inside it.
        // Joined in the order of the rows the caps read QWASZXTG, two letters for each pair of
        // left and right actions.
        labels.append(row->accessibleName());
        keys += row->findChild<KeyCap *>()->key();
    }
    QCOMPARE(keys, QStringLiteral("QWASZXTG"));
    QCOMPARE(labels.first(), QStringLiteral("Punto para la izquierda"));
    QCOMPARE(labels.last(), QStringLiteral("Tiempo muerto derecha"));
    QCOMPARE(labels.size(), 8);
    QStringList hint;
    for (const KeyCap *cap : page(*view)->findChildren<KeyCap *>()) {
        // The caps of the shortcuts sit inside their rows. Those placed directly on the page
        // belong to the hint below, so the parent tells the two groups apart: "Ctrl" and "/".
        if (cap->parentWidget() == page(*view))
            hint.append(cap->key());
    }
    QCOMPARE(hint, (QStringList {QStringLiteral("Ctrl"), QStringLiteral("/")}));
}

void TestHelpOBSView::eachStateOfTheGlobalKeys_data()
{
    QTest::addColumn<KeysStatus>("status");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("retry");
    const QString active
        = QStringLiteral("Teclas globales activas: funcionan aunque la app esté detrás.");
    const QString held = QStringLiteral("Otro programa usa algunas de estas combinaciones.");
    const QString unavailable = QStringLiteral(
        "Teclas globales no disponibles en esta sesión: solo funcionan con la app delante.");
    QTest::newRow("active") << KeysStatus::Active << true << active << false;
    // Both states with a busy combination share text and button, whether some or all are taken. A
    // new try can help there; in the two states below no button is offered.
    QTest::newRow("some held elsewhere")
        << KeysStatus::PartlyHeldElsewhere << false << held << true;
    QTest::newRow("all held elsewhere") << KeysStatus::HeldElsewhere << false << held << true;
    QTest::newRow("unavailable") << KeysStatus::Unavailable << false << unavailable << false;
    QTest::newRow("not started") << KeysStatus::NotStarted << false << unavailable << false;
}

void TestHelpOBSView::eachStateOfTheGlobalKeys()
{
    QFETCH(KeysStatus, status);
    QFETCH(bool, active);
    QFETCH(QString, text);
    QFETCH(bool, retry);
    Fixture fixture;
    fixture.keys = status;
    auto view = fixture.open();

    QVERIFY(press(view.get(), QStringLiteral("Teclado")));
    const QList<NoticeBanner *> banners = page(*view)->findChildren<NoticeBanner *>();
    QCOMPARE(banners.size(), 1);
    QCOMPARE(banners.first()->kind(),
             active ? NoticeBanner::Kind::Granted : NoticeBanner::Kind::Warning);
    QCOMPARE(banners.first()->text(), text);
    // On this page the button for trying again is the only one there can be, so whether any button
    // exists below the page's content answers the question.
    QCOMPARE(bool(page(*view)->findChild<QAbstractButton *>()), retry);

    QVERIFY(press(view.get(), QStringLiteral("Diagnóstico")));
    StatusRow *keys = statusRow(*view, QStringLiteral("Teclas con la app detrás"));
    QVERIFY(keys);
    QCOMPARE(keys->level(), active ? StatusRow::Level::Ok : StatusRow::Level::Warning);
    // The diagnosis must repeat the keyboard page's text word for word, so the two pages cannot
    // tell the user different things about the same status.
    QCOMPARE(keys->detail(), text);

    if (retry) {
        // Another try once the other program let go: the page reads the keys again.
        QVERIFY(press(view.get(), QStringLiteral("Teclado")));
        // The status changes while the page is already open. Only the press makes the page read it
        // again: the banner turns green and the button goes away.
        fixture.keys = KeysStatus::Active;
        QVERIFY(press(view.get(), QStringLiteral("Volver a intentar")));
        QCOMPARE(fixture.retries, 1);
        QCOMPARE(page(*view)->findChild<NoticeBanner *>()->kind(), NoticeBanner::Kind::Granted);
        QVERIFY(!findControl(view.get(), QStringLiteral("Volver a intentar")));
    }
}

void TestHelpOBSView::theDiagnosisFollowsTheRealServer()
{
    Fixture fixture;
    // Server and window share one clock, so a single advance() moves the timers of both.
    LocalCommandServer server(fixture.clock);
    // A port found at run time keeps the test apart from a copy of the app that may be using the
    // usual one. The window must be given the same port before it is opened.
    fixture.port = freePort();
    server.start(fixture.port);
    fixture.addresses = {{QStringLiteral("Cable"), QStringLiteral("127.0.0.1")}};
    auto view = fixture.open();
    QVERIFY(press(view.get(), QStringLiteral("Diagnóstico")));
    StatusRow *serverRow = statusRow(*view, QStringLiteral("Servidor de la app"));
    StatusRow *network = statusRow(*view, QStringLiteral("Red WiFi"));
    QVERIFY(serverRow && network);
    // The answer comes over a real socket while the clock stands still, so the test has to wait
    // for it with the event loop running.
    QTRY_COMPARE(serverRow->level(), StatusRow::Level::Ok);
    QCOMPARE(serverRow->detail(), QStringLiteral("Escuchando en el puerto %1").arg(fixture.port));
    // The network row is green as long as no address has failed, so its level means nothing until
    // all the addresses have been asked.
    QTRY_VERIFY(!view->diagnosis()->isCheckingAddresses());
    QCOMPARE(network->level(), StatusRow::Level::Ok);
    QCOMPARE(network->detail(), QStringLiteral("Ordenador en 127.0.0.1"));
    QCOMPARE(page(*view)->findChild<NumberedSteps *>()->numbers(),
             (QStringList {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));

    server.stop();
    // One tick makes the page look at the port again. A closed port is known without a request, so
    // the warning must be there at once; the return to green further down needs an answer and is
    // waited for.
    fixture.clock.advance(ConnectionDiagnosis::tickMs);
    QCOMPARE(serverRow->level(), StatusRow::Level::Warning);
    QCOMPARE(serverRow->detail(),
             QStringLiteral("No escucha en el puerto %1. Cierra la app y ábrela otra vez.")
                 .arg(fixture.port));
    server.start(fixture.port);
    fixture.clock.advance(ConnectionDiagnosis::tickMs);
    QTRY_COMPARE(serverRow->level(), StatusRow::Level::Ok);

    // Leaving the page stops the checks.
    QVERIFY(press(view.get(), QStringLiteral("OBS")));
    QVERIFY(!view->diagnosis()->isWatching());
}

void TestHelpOBSView::anAddressThatDoesNotAnswerIsNamed()
{
    Fixture fixture;
    ScriptedListener loopbackOnly(QByteArray("HTTP/1.1 200 OK\r\n\r\n"));
    QVERIFY(loopbackOnly.listen(QHostAddress::LocalHost));
    fixture.port = loopbackOnly.port();
    // No server of the app runs here. The port is reported as listening so that only the addresses
    // decide the outcome.
    fixture.portStatus = PortStatus {true, std::nullopt};
    fixture.addresses = {{QStringLiteral("Cable"), QStringLiteral("127.0.0.1")},
                         {QStringLiteral("Cable"), QStringLiteral("127.0.0.2")}};
    auto view = fixture.open();
    QVERIFY(press(view.get(), QStringLiteral("Diagnóstico")));
    StatusRow *network = statusRow(*view, QStringLiteral("Red WiFi"));
    QTRY_COMPARE(network->level(), StatusRow::Level::Warning);
    // The first address answers and is the one the computer would be shown under, yet the line
    // names the one that failed, as that is where a phone would get stuck.
    QCOMPARE(
        network->detail(),
        QStringLiteral("La dirección 127.0.0.2 no responde en el puerto %1.").arg(fixture.port));
}

void TestHelpOBSView::theNetworkRowFollowsAServerThatComesBack()
{
    // Another program holds the port when the page opens; it quits, and the server's retry takes
    // the port. Both rows turn green by themselves, without leaving the page.
    Fixture fixture;
    fixture.port = freePort();
    // The other program does answer, but with 404. A reply alone is not enough for the address to
    // count as reachable; it must be the reply expected from the overlay.
    auto other = std::make_unique<ScriptedListener>(QByteArray("HTTP/1.1 404 Not Found\r\n\r\n"));
    // Taken on all interfaces before the server starts, so the server's own attempt on the same
    // port fails and it is left waiting to retry.
    QVERIFY(other->listen(QHostAddress::Any, fixture.port));
    LocalCommandServer server(fixture.clock);
    server.start(fixture.port);
    QVERIFY(!server.isListening());
    fixture.addresses = {loopback()};
    auto view = fixture.open();
    QVERIFY(press(view.get(), QStringLiteral("Diagnóstico")));
    StatusRow *serverRow = statusRow(*view, QStringLiteral("Servidor de la app"));
    StatusRow *network = statusRow(*view, QStringLiteral("Red WiFi"));
    QVERIFY(serverRow && network);
    // Read at once, because the failed start is known without a request. The network row has to
    // wait for the 404 to arrive.
    QCOMPARE(serverRow->level(), StatusRow::Level::Warning);
    QTRY_COMPARE(network->level(), StatusRow::Level::Warning);
    QCOMPARE(
        network->detail(),
        QStringLiteral("La dirección 127.0.0.1 no responde en el puerto %1.").arg(fixture.port));

    other.reset();
    // The order is what the test is about: the port is freed, the server's retry comes due and
    // takes it, and only then does a tick let the page see the change.
    fixture.clock.advance(LocalCommandServer::firstRetryDelayMs);
    QVERIFY(server.isListening());
    fixture.clock.advance(ConnectionDiagnosis::tickMs);
    QTRY_COMPARE(serverRow->level(), StatusRow::Level::Ok);
    QTRY_COMPARE(network->level(), StatusRow::Level::Ok);
    QCOMPARE(network->detail(), QStringLiteral("Ordenador en 127.0.0.1"));

    // And back to orange when the server stops answering on that address.
    server.stop();
    fixture.clock.advance(ConnectionDiagnosis::tickMs);
    QCOMPARE(serverRow->level(), StatusRow::Level::Warning);
    QTRY_COMPARE(network->level(), StatusRow::Level::Warning);
    view.reset();
    // Ten times the limit of a request is more than enough for timers to come due. None may be
    // left then: a timer that still starts itself again would show that a check outlived the
    // window.
    fixture.clock.advance(10 * OverlayCheck::defaultLimitMs);
    QCOMPARE(fixture.clock.pendingCount(), 0);
}

void TestHelpOBSView::aSilentServerNeverFreezesTheWindow()
{
    Fixture fixture;
    // Accepts connections and sends nothing back, so a request ends only when its time limit
    // passes or it is dropped.
    ScriptedListener silent(std::nullopt);
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    fixture.port = silent.port();
    fixture.portStatus = PortStatus {true, std::nullopt};
    // Without addresses the only requests are those of the server row, which makes the connection
    // counts below exact.
    fixture.addresses.clear();
    auto view = fixture.open();
    QVERIFY(press(view.get(), QStringLiteral("Diagnóstico")));
    QTRY_COMPARE(silent.connections(), 1);
    StatusRow *serverRow = statusRow(*view, QStringLiteral("Servidor de la app"));
    // The connection is open and the clock has not moved, so the row must still be checking:
    // neither an early green nor an early warning.
    QCOMPARE(serverRow->level(), StatusRow::Level::Checking);

    // The window answers while the request waits.
    QVERIFY(press(view.get(), QStringLiteral("Teclado")));
    QCOMPARE(pageTitle(*view), QStringLiteral("Teclado"));
    QVERIFY(!view->diagnosis()->isWatching());
    QVERIFY(press(view.get(), QStringLiteral("Diagnóstico")));
    // Coming back to the page starts a new request instead of waiting for the one left behind,
    // hence a second connection.
    QTRY_COMPARE(silent.connections(), 2);
    serverRow = statusRow(*view, QStringLiteral("Servidor de la app"));
    // Moves the clock by the whole limit, so the waiting request gives up. The port counts as
    // listening but has not answered, which is the same warning as a closed port.
    fixture.clock.advance(OverlayCheck::defaultLimitMs);
    QCOMPARE(serverRow->level(), StatusRow::Level::Warning);

    // Closing while a request waits leaves nothing behind.
    QTRY_COMPARE(silent.connections(), 3);
    // The third request started by itself after the second gave up and is still waiting. Closing
    // must end it together with its timer, which the pending count at the end confirms.
    QVERIFY(press(view.get(), QStringLiteral("Listo")));
    QVERIFY(!view->diagnosis()->isWatching());
    view.reset();
    fixture.clock.advance(10 * OverlayCheck::defaultLimitMs);
    QCOMPARE(fixture.clock.pendingCount(), 0);
}

void TestHelpOBSView::screenshots()
{
    Fixture fixture;
    // Runs for the whole test on a port of its own, since it is used once for each appearance.
    // Only the diagnosis page is pointed at it.
    LocalCommandServer server(fixture.clock);
    const quint16 serverPort = freePort();
    server.start(serverPort);
    for (const AppAppearance appearance : {AppAppearance::Light, AppAppearance::Dark}) {
        // Set before the window is built, so that each picture shows a window that started in this
        // appearance.
        applyAppearance(appearance);
        const QString suffix
            = appearance == AppAppearance::Light ? QStringLiteral("light") : QStringLiteral("dark");
        for (const Section section : ConnectionsGuide::allSections) {
            // The diagnosis asks the server and the listed addresses for real: it gets a server of
            // its own and this computer's own address; the other pages show the usual port.
            fixture.port
                = section == Section::Diagnosis ? serverPort : LocalCommandServer::defaultPort;
            fixture.addresses
                = {section == Section::Diagnosis
                       ? RedLocal::Direccion {QStringLiteral("Wi-Fi"), QStringLiteral("127.0.0.1")}
                       : wifi()};
            // The page is chosen through the saved setting, so each window starts on it as it
            // would after a relaunch and no press leaves a focus mark in the picture.
            fixture.defaults.setValue(QStringLiteral("connections.page"),
                                      ConnectionsGuide::rawValue(section));
            auto view = fixture.open();
            QCOMPARE(view->section(), section);
            if (section == Section::Diagnosis) {
                StatusRow *serverRow = statusRow(*view, QStringLiteral("Servidor de la app"));
                // Both waits are needed before the picture: the first for the server's answer, the
                // second for the addresses, whose row could otherwise still change.
                QTRY_COMPARE(serverRow->level(), StatusRow::Level::Ok);
                QTRY_VERIFY(!view->diagnosis()->isCheckingAddresses());
            }
            // The picture must not catch the window half-way between two pages.
            QTRY_VERIFY(!view->isSwitchingPage());
            const QImage image = view->grab().toImage();
            // grab() gives device pixels. On a screen with ratio 2 the picture is 1640 by 1120,
            // and dividing by the ratio gives the window's 820 by 560.
            QCOMPARE(image.size() / image.devicePixelRatio(), QSize(820, 560));
            // Spaces become hyphens and capitals small letters: "Stream Deck" in the light
            // appearance is saved as "connections-stream-deck-light".
            const QString name = QStringLiteral("connections-")
                + ConnectionsGuide::rawValue(section).toLower().replace(QLatin1Char(' '),
                                                                        QLatin1Char('-'))
                + QLatin1Char('-') + suffix;
            QVERIFY(!saveArtifact(image, name).isEmpty());

            // The chosen page is marked in the accent colour; the page's ground follows the
            // appearance.
            auto *chosen
                = findControl<QAbstractButton>(view.get(), ConnectionsGuide::title(section));
            // A point 4 pixels in from the left edge of the chosen row, at half its height, where
            // the accent mark is drawn. It has to follow the row, so it is mapped to the window's
            // coordinates.
            const QPoint mark = chosen->mapTo(view.get(), QPoint(4, chosen->height() / 2));
            QCOMPARE(image.pixelColor(mark), view->palette().color(QPalette::Highlight));
            // A point near the top right corner, in the empty ground of the page. Lightness runs
            // from 0 to 255, so above 128 counts as light, whatever the exact shade.
            const QColor ground = image.pixelColor(image.width() - 40, 6);
            QCOMPARE(ground.lightness() > 128, appearance == AppAppearance::Light);
        }
    }
}

VELMORA_TEST_MAIN(TestHelpOBSView)
#include "tst_helpobsview.moc"
