/*
 * Builds connection sheets from fixed address lists and checks them from the outside, through
 * their widgets, drawn pixels, clipboard and opened URLs. Typically an address list goes through
 * remoteAddresses, together with a page, the run's access code and a port, and the resulting links
 * go to a MobileConnectionView. One test also starts a real server and sends it the link that was
 * read back from the drawn QR code. The access code is read once before the tests; tooltip and
 * appearance settings belong to the whole application, so they are put back after each test.
 */
#include "ConnectionsTesting.h"
#include "ConnectionsWidgetTesting.h"
#include "IsolatedHome.h"
#include "PhoneLinkTesting.h"
#include "WidgetTesting.h"
#include "app/AppAppearance.h"
#include "app/HelpTip.h"
#include "app/ToastModifier.h"
#include "server/LocalCommandServer.h"
#include "server/MobileAddress.h"
#include "server/RemoteAccessCode.h"
#include "server/ui/ConnectionsBlocks.h"
#include "server/ui/MobileConnectionView.h"
#include "server/ui/QrCodeTile.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QHelpEvent>
#include <QLabel>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QToolTip>
#include <QUrl>
#include <QUrlQuery>
#include <QtTest>

using namespace velmora::test;

// Qt Test stores and fetches the cells of a data table by meta-type, so these lists need one to
// serve as columns.
Q_DECLARE_METATYPE(QList<RedLocal::Direccion>)
Q_DECLARE_METATYPE(QList<MobileAddress>)

namespace {

const QString quickPage = QStringLiteral("remote_quick.html");
const QString teamPage = QStringLiteral("remote_team.html");

RedLocal::Direccion wifi()
{
    return {QStringLiteral("Wi-Fi"), QStringLiteral("192.168.1.20")};
}

RedLocal::Direccion cable()
{
    return {QStringLiteral("Cable"), QStringLiteral("10.0.0.5")};
}

// Joins the accessible names of the digit widgets in the order findChildren returns them, so the
// digits must be created in reading order. A sheet without digits gives an empty string, which the
// test without a network relies on.
QString shownCode(QWidget *sheet)
{
    QString code;
    for (const QWidget *digit : sheet->findChildren<QWidget *>(QStringLiteral("codeDigit")))
        code += digit->accessibleName();
    return code;
}

// Replaces the last character with a digit that is sure to differ: a link ending in 5 then ends in
// 7, and one ending in 7 ends in 3. The link must not be empty, and the 403 check counts on the
// access code standing at its end.
QString withOneDigitChanged(const QString &link)
{
    QString changed = link;
    const qsizetype last = changed.size() - 1;
    changed[last] = changed.at(last) == QLatin1Char('7') ? QLatin1Char('3') : QLatin1Char('7');
    return changed;
}

} // namespace

// The phone's QR sheet, offscreen: the code a camera reads, what the server then answers, and
// what the sheet shows for one, two and no addresses.
class TestMobileConnectionView final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls these slots by name: initTestCase once before the tests, cleanup after each
    // test or data row, and a slot ending in _data to fill the table of the test with the same
    // name.
    void initTestCase();
    void cleanup();
    void theCodeReadsAsTheChosenLinkAndOpensTheRemote_data();
    void theCodeReadsAsTheChosenLinkAndOpensTheRemote();
    void noCodeForAnEmptyOrOverlongLink_data();
    void noCodeForAnEmptyOrOverlongLink();
    void oneAddressNeedsNoPicker();
    void choosingTheOtherAddressChangesCodeAndLink();
    void newLinksWhileOpenChangeCodeLinkAndTitle_data();
    void newLinksWhileOpenChangeCodeLinkAndTitle();
    void onlyThisComputerShowsTheNetworkWarning();
    void ctrlShiftCCopiesTheLink();
    void returnCloses();
    void openHereGoesToTheBrowser();
    void noTooltipsWhenSwitchedOffYetEveryControlNamed();
    void screenshots();

private:
    // Set once in initTestCase and only read afterwards, so links, shown digits and server answers
    // are all compared with the same code.
    QString m_code;
};

// A failure here makes Qt Test skip the test functions, so a missing QR reader is reported once
// and not as a string of decoding errors.
void TestMobileConnectionView::initTestCase()
{
    // One fixed style and appearance keep sizes and colours from following the desktop the tests
    // run on.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    applyAppearance(AppAppearance::Light);
    // Taken from the shared instance and not made up, because the server started later is given no
    // code and must still accept links carrying this one.
    m_code = RemoteAccessCode::shared().code();
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty(),
             "zbarimg is missing: install zbar-tools (scripts/common.sh lists it)");
}

// Runs after failed tests too. Without it, the test that switches tooltips off and the
// screenshots, which end in the dark appearance, would affect whatever runs next.
void TestMobileConnectionView::cleanup()
{
    HelpTip::setShown(true);
    applyAppearance(AppAppearance::Light);
}

void TestMobileConnectionView::theCodeReadsAsTheChosenLinkAndOpensTheRemote_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QList<RedLocal::Direccion>>("direcciones");
    // Index into the address list, used both for the picker row and for the expected link, so the
    // two must keep the same order.
    QTest::addColumn<int>("elegida");
    QTest::newRow("quick match") << quickPage << QList {wifi()} << 0;
    QTest::newRow("team encounter") << teamPage << QList {wifi()} << 0;
    QTest::newRow("second address") << quickPage << QList {wifi(), cable()} << 1;
}

// Follows the link all the way: chosen in the sheet, drawn as a QR code, decoded from the picture,
// and requested from a running server.
void TestMobileConnectionView::theCodeReadsAsTheChosenLinkAndOpensTheRemote()
{
    QFETCH(QString, page);
    QFETCH(QList<RedLocal::Direccion>, direcciones);
    QFETCH(int, elegida);
    LocalCommandServer server;
    // The same port goes to the server and into the links; with different ports the decoded link
    // would not belong to this server.
    const quint16 port = freePort();
    server.start(port);
    QVERIFY(server.isListening());

    const QList<MobileAddress> links = remoteAddresses(direcciones, page, m_code, port);
    MobileConnectionView sheet(links, QStringLiteral("Partido rápido"));
    sheet.show();
    // Index 0 is chosen from the start, and a sheet with one address has no picker to look up.
    if (elegida > 0) {
        auto *picker = findControl<QComboBox>(&sheet, QStringLiteral("Dirección"));
        QVERIFY(picker);
        picker->setCurrentIndex(elegida);
    }
    const QString link = links.at(elegida).url;
    QCOMPARE(sheet.chosenLink(), link);
    QVERIFY(sheet.qrTile()->hasCode());

    // Grabbing the tile gives the pixels as painted, so the comparison covers the drawing and not
    // just the text the tile holds.
    const QImage tile = sheet.qrTile()->grab().toImage();
    // The row name becomes a label without spaces: "second address" gives "qr-second-address".
    QCOMPARE(decodeQr(tile,
                      QStringLiteral("qr-")
                          + QString::fromLatin1(QTest::currentDataTag())
                                .replace(QLatin1Char(' '), QLatin1Char('-'))),
             link);

    // The digits shown are the link's code, the code of this run.
    const QUrl url(link);
    QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("code")), m_code);
    QCOMPARE(shownCode(&sheet), m_code);

    QCOMPARE(statusFromPhone(port, url), QByteArray("HTTP/1.1 200 OK"));
    // Only the last digit differs from the request that got 200, so the refusal comes from the
    // code and not from the page or the port.
    QCOMPARE(statusFromPhone(port, QUrl(withOneDigitChanged(link))),
             QByteArray("HTTP/1.1 403 Forbidden"));
}

void TestMobileConnectionView::noCodeForAnEmptyOrOverlongLink_data()
{
    QTest::addColumn<QList<MobileAddress>>("links");
    QTest::addColumn<int>("elegida");
    // The address part has 25 characters, so the link has 3025. The largest QR code holds 2953
    // bytes, and lower-case letters cannot use its denser alphanumeric mode.
    const QString tooLong
        = QStringLiteral("http://192.168.1.20:8765/") + QString(3000, QLatin1Char('a'));
    QTest::newRow("over-long link")
        << QList<MobileAddress> {{QStringLiteral("Wi-Fi · 192.168.1.20"), tooLong}} << 0;
    QTest::newRow("empty link") << QList<MobileAddress> {{QStringLiteral("Wi-Fi · 192.168.1.20"),
                                                          QString()}}
                                << 0;
    // The link itself is valid here; index 3 lies past the end of a list of one, so the missing
    // code is due to the choice alone.
    QTest::newRow("no entry chosen")
        << QList<MobileAddress> {{QStringLiteral("Wi-Fi · 192.168.1.20"),
                                  QStringLiteral("http://192.168.1.20:8765/remote_quick.html")}}
        << 3;
}

void TestMobileConnectionView::noCodeForAnEmptyOrOverlongLink()
{
    QFETCH(QList<MobileAddress>, links);
    QFETCH(int, elegida);
    MobileConnectionView sheet(links, QStringLiteral("Partido rápido"));
    sheet.setElegida(elegida);
    sheet.show();
    // Having no code is a different state from having no network, and the tile must not mix them
    // up.
    QVERIFY(!sheet.qrTile()->isLocalOnly());
    QVERIFY(!sheet.qrTile()->hasCode());
    // The white card holds the crossed circle, no module of a code.
    const QImage tile = sheet.qrTile()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Moving 4 pixels inwards on each side keeps the card's edge out of the count.
    const QRect card = sheet.qrTile()->cardRect().adjusted(4, 4, -4, -4);
    int black = 0;
    // The bottom and right of a QRect are its last pixels, not one past them, hence the <=. A top
    // of 0 and a height of 10 give a bottom of 9.
    for (int y = card.top(); y <= card.bottom(); ++y) {
        for (int x = card.left(); x <= card.right(); ++x)
            black += tile.pixelColor(x, y) == QColor(Qt::black);
    }
    // Only pure black counts, so the crossed circle has to be drawn in another colour for this to
    // hold.
    QCOMPARE(black, 0);
    // Zero black pixels would also be true of a card filled with some other colour, so the white
    // ground is checked as well.
    QCOMPARE(tile.pixelColor(card.topLeft()), QColor(Qt::white));
}

void TestMobileConnectionView::oneAddressNeedsNoPicker()
{
    MobileConnectionView sheet(remoteAddresses({wifi()}, quickPage, m_code, 8765),
                               QStringLiteral("Partido rápido"));
    sheet.show();
    // Without a name, findChild searches the whole widget tree for the type, so this rules out a
    // combo box at any depth.
    QVERIFY(!sheet.findChild<QComboBox *>());
    QVERIFY(sheet.findChild<QWidget *>(QStringLiteral("linkBar")));
    QVERIFY(sheet.findChild<NumberedSteps *>());
    QCOMPARE(sheet.findChild<NumberedSteps *>()->numbers(),
             (QStringList {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    QCOMPARE(shownCode(&sheet), m_code);
    QCOMPARE(sheet.findChild<QLabel *>(QStringLiteral("remoteTitle"))->text(),
             QStringLiteral("Partido rápido"));
}

// The picker rows must follow the order of the links, since the row index is what selects the
// link.
void TestMobileConnectionView::choosingTheOtherAddressChangesCodeAndLink()
{
    const QList<MobileAddress> links = remoteAddresses({wifi(), cable()}, quickPage, m_code, 8765);
    MobileConnectionView sheet(links, QStringLiteral("Partido rápido"));
    sheet.show();
    auto *picker = findControl<QComboBox>(&sheet, QStringLiteral("Dirección"));
    QVERIFY(picker);
    QCOMPARE(picker->count(), 2);
    QCOMPARE(picker->itemText(0), QStringLiteral("Wi-Fi · 192.168.1.20"));
    QCOMPARE(picker->itemText(1), QStringLiteral("Cable · 10.0.0.5"));
    QCOMPARE(sheet.qrTile()->text(), links.at(0).url);

    // Setting the index from code emits currentIndexChanged but not activated, so the sheet has to
    // react to the former for the checks below to pass.
    picker->setCurrentIndex(1);
    QCOMPARE(sheet.elegida(), 1);
    QCOMPARE(sheet.qrTile()->text(), links.at(1).url);
    QCOMPARE(sheet.findChild<QLabel *>(QStringLiteral("link"))->text(), links.at(1).url);
}

void TestMobileConnectionView::newLinksWhileOpenChangeCodeLinkAndTitle_data()
{
    QTest::addColumn<QList<RedLocal::Direccion>>("before");
    QTest::addColumn<int>("elegida");
    QTest::addColumn<QList<RedLocal::Direccion>>("after");
    // The index expected after the change: kept while the new list still has it, otherwise back to
    // 0.
    QTest::addColumn<int>("stillChosen");
    QTest::newRow("one address") << QList {wifi()} << 0 << QList {wifi()} << 0;
    QTest::newRow("second address kept")
        << QList {wifi(), cable()} << 1 << QList {wifi(), cable()} << 1;
    // Index 1 does not exist in the new list of one, so the choice must fall back to 0.
    QTest::newRow("second address gone") << QList {wifi(), cable()} << 1 << QList {wifi()} << 0;
    // An empty address list still gives one link, for this computer, so index 0 is valid both
    // before and after in these last two rows.
    QTest::newRow("network joined") << QList<RedLocal::Direccion> {} << 0 << QList {wifi()} << 0;
    QTest::newRow("network left") << QList {wifi()} << 0 << QList<RedLocal::Direccion> {} << 0;
}

// The opener hands other links while the sheet is open, as when the mode changes: the QR code,
// the link and the title are the new ones at once, and the sheet still fits them.
void TestMobileConnectionView::newLinksWhileOpenChangeCodeLinkAndTitle()
{
    QFETCH(QList<RedLocal::Direccion>, before);
    QFETCH(int, elegida);
    QFETCH(QList<RedLocal::Direccion>, after);
    QFETCH(int, stillChosen);
    // Opens with the team page and another title, so that even the row whose address stays the
    // same gets a different link and title.
    MobileConnectionView sheet(remoteAddresses(before, teamPage, m_code, 8765),
                               QStringLiteral("Encuentro completo"));
    sheet.setElegida(elegida);
    sheet.show();
    QCoreApplication::processEvents();

    const QList<MobileAddress> links = remoteAddresses(after, quickPage, m_code, 8765);
    sheet.setLinks(links, QStringLiteral("Partido rápido"));
    // Layout changes are handled through posted events; without this the geometry checked at the
    // end could still be that of the old content.
    QCoreApplication::processEvents();
    QCOMPARE(sheet.elegida(), stillChosen);
    const QString link = links.at(stillChosen).url;
    QCOMPARE(sheet.chosenLink(), link);
    QCOMPARE(sheet.title(), QStringLiteral("Partido rápido"));
    QCOMPARE(sheet.findChild<QLabel *>(QStringLiteral("remoteTitle"))->text(),
             QStringLiteral("Partido rápido"));
    if (sheet.isLocalOnly()) {
        QVERIFY(sheet.qrTile()->isLocalOnly());
        QVERIFY(!sheet.findChild<QWidget *>(QStringLiteral("linkBar")));
    } else {
        QCOMPARE(sheet.findChild<QLabel *>(QStringLiteral("link"))->text(), link);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        // QString::replace changes the string in place, so it works on a copy of the constant tag.
        QCOMPARE(decodeQr(sheet.qrTile()->grab().toImage(),
                          QStringLiteral("qr-new-links-") + QString(tag).replace(u' ', u'-')),
                 link);
        // The picker exists only while there is more than one address, so the rows that end with
        // one address skip this.
        if (auto *picker = sheet.findChild<QComboBox *>())
            QCOMPARE(picker->currentIndex(), stillChosen);
    }
    // Nothing is cut off at the bottom, whatever the sheet holds now.
    auto *done = findControl(&sheet, QStringLiteral("Listo"));
    QVERIFY(done);
    // A widget's geometry is relative to its parent, so it is shifted by the parent's place in the
    // sheet: a button at (10, 5) in a row at (0, 400) lies at (10, 405).
    QVERIFY(sheet.rect().contains(
        done->geometry().translated(done->parentWidget()->mapTo(&sheet, QPoint(0, 0)))));
}

// With no address, the parts meant for the phone (link bar, steps, picker, digits, copy button)
// must be absent, while opening the link on this computer stays possible.
void TestMobileConnectionView::onlyThisComputerShowsTheNetworkWarning()
{
    MobileConnectionView sheet(remoteAddresses({}, quickPage, m_code, 8765),
                               QStringLiteral("Partido rápido"));
    sheet.show();
    QVERIFY(sheet.isLocalOnly());
    QVERIFY(sheet.qrTile()->isLocalOnly());
    auto *warning = sheet.findChild<NoticeBanner *>();
    QVERIFY(warning);
    QCOMPARE(warning->text(),
             QStringLiteral("Este ordenador no está conectado a ninguna red: el móvil no podrá "
                            "abrir el enlace. Conéctalo a la WiFi del pabellón y vuelve a abrir "
                            "esta ventana."));
    QVERIFY(!sheet.findChild<QWidget *>(QStringLiteral("linkBar")));
    QVERIFY(!sheet.findChild<NumberedSteps *>());
    QVERIFY(!sheet.findChild<QComboBox *>());
    QVERIFY(shownCode(&sheet).isEmpty());
    QVERIFY(findControl(&sheet, QStringLiteral("Abrir en este ordenador")));
    QVERIFY(!findControl(&sheet, QStringLiteral("Copiar")));
}

void TestMobileConnectionView::ctrlShiftCCopiesTheLink()
{
    // Timers fired by hand let the test end the toast's delay at once instead of waiting for it.
    // The toast's delay is still compared with hideDelay.
    ManualToastTimers timers;
    const QList<MobileAddress> links = remoteAddresses({wifi()}, teamPage, m_code, 8765);
    MobileConnectionView sheet(links, QStringLiteral("Encuentro por equipos"),
                               {QString(), timers.make()});
    sheet.show();
    // Qt delivers a window shortcut only while its window is active, so the key press has to wait
    // for that.
    QVERIFY(QTest::qWaitForWindowActive(&sheet));
    // A known text beforehand makes sure that a link left over from elsewhere cannot satisfy the
    // comparison.
    QGuiApplication::clipboard()->setText(QStringLiteral("antes"));

    QTest::keyClick(&sheet, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), links.first().url);
    QCOMPARE(sheet.toast()->message(), std::optional(QStringLiteral("Enlace copiado")));
    QCOMPARE(timers.last()->delay(), std::optional(ToastModifier::hideDelay));
    timers.last()->fire();
    QCOMPARE(sheet.toast()->message(), std::nullopt);

    // The button does the same.
    QGuiApplication::clipboard()->clear();
    // The clipboard was emptied just before, so the link found there now is not the one the
    // shortcut copied.
    QVERIFY(press(&sheet, QStringLiteral("Copiar")));
    QCOMPARE(QGuiApplication::clipboard()->text(), links.first().url);
}

void TestMobileConnectionView::returnCloses()
{
    MobileConnectionView sheet(remoteAddresses({wifi(), cable()}, quickPage, m_code, 8765),
                               QStringLiteral("Partido rápido"));
    QSignalSpy finished(&sheet, &QDialog::finished);
    sheet.show();
    // The application has no focus widget until one of its windows is active, and the key press
    // below needs one.
    QVERIFY(QTest::qWaitForWindowActive(&sheet));
    // Even from the address picker.
    findControl(&sheet, QStringLiteral("Dirección"))->setFocus();
    // The key goes to the widget with the focus, here the picker, so this also proves that the
    // picker does not keep Return for itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // One signal exactly: the key must not close the sheet twice.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
    QVERIFY(!sheet.isVisible());
}

void TestMobileConnectionView::openHereGoesToTheBrowser()
{
    // Collects the http addresses that are opened, so the test can compare them.
    UrlCatcher catcher(QStringLiteral("http"));
    const QList<MobileAddress> here = remoteAddresses({}, quickPage, m_code, 8765);
    MobileConnectionView sheet(here, QStringLiteral("Partido rápido"));
    sheet.show();
    QVERIFY(press(&sheet, QStringLiteral("Abrir en este ordenador")));
    QCOMPARE(catcher.urls, QList {QUrl(here.first().url)});

    // A chosen link that is no link opens nothing.
    MobileConnectionView broken({{QStringLiteral("?"), QStringLiteral("no es un enlace")}},
                                QStringLiteral("Partido rápido"));
    broken.show();
    QVERIFY(press(&broken, QStringLiteral("Abrir en este ordenador")));
    // The catcher serves both sheets, so the single entry is still the one from the first.
    QCOMPARE(catcher.urls.size(), 1);
}

void TestMobileConnectionView::noTooltipsWhenSwitchedOffYetEveryControlNamed()
{
    // Two addresses, so that the picker is present and its name and tooltip are covered too.
    MobileConnectionView sheet(remoteAddresses({wifi(), cable()}, quickPage, m_code, 8765),
                               QStringLiteral("Partido rápido"));
    sheet.show();
    VELMORA_VERIFY_CONTROLS_NAMED(&sheet);
    QCOMPARE(hoverText(findControl(&sheet, QStringLiteral("Copiar"))),
             QStringLiteral("Copiar el enlace con el código para pegarlo en el móvil "
                            "(Ctrl+Shift+C)"));
    QCOMPARE(hoverText(findControl(&sheet, QStringLiteral("Dirección"))),
             QStringLiteral("Si el móvil no se conecta, prueba con la otra: este ordenador está "
                            "en dos redes a la vez"));
    QCOMPARE(hoverText(findControl(&sheet, QStringLiteral("Listo"))),
             QStringLiteral("Cerrar esta ventana"));
    // Switched off with the sheet already open, so the setting must also reach controls that exist
    // by then. cleanup turns it on again.
    HelpTip::setShown(false);
    QVERIFY(noTooltipShows(&sheet));
}

// Saves six pictures, three address cases in two appearances, and checks each one for width, an
// uncut bottom row and ground colour.
void TestMobileConnectionView::screenshots()
{
    const QList<std::pair<QString, QList<RedLocal::Direccion>>> cases {
        {QStringLiteral("one-address"), {wifi()}},
        {QStringLiteral("two-addresses"), {wifi(), cable()}},
        {QStringLiteral("no-address"), {}},
    };
    for (const AppAppearance appearance : {AppAppearance::Light, AppAppearance::Dark}) {
        // Applied before the sheets of this round are built, so they start out in the right
        // colours.
        applyAppearance(appearance);
        const QString suffix
            = appearance == AppAppearance::Light ? QStringLiteral("light") : QStringLiteral("dark");
        for (const auto &[name, direcciones] : cases) {
            MobileConnectionView sheet(remoteAddresses(direcciones, quickPage, m_code, 8765),
                                       QStringLiteral("Partido rápido"));
            sheet.show();
            QCoreApplication::processEvents();
            // The width must be the same in all cases; only the height may follow the content.
            QCOMPARE(sheet.width(), MobileConnectionView::sheetWidth);
            const QImage image = sheet.grab().toImage();
            QVERIFY(
                !saveArtifact(image, QStringLiteral("qr-sheet-") + name + QLatin1Char('-') + suffix)
                     .isEmpty());
            // Nothing is cut off at the bottom: the last row's buttons are whole.
            auto *done = findControl(&sheet, QStringLiteral("Listo"));
            QVERIFY(done);
            QVERIFY(sheet.rect().contains(
                done->geometry().translated(done->parentWidget()->mapTo(&sheet, QPoint(0, 0)))));
            // The window's ground follows the appearance.
            const QColor ground = image.pixelColor(image.width() - 4, image.height() - 4);
            // Lightness runs from 0 to 255. A ground of 240 gives true and fits Light; one of 30
            // gives false and fits Dark.
            QCOMPARE(ground.lightness() > 128, appearance == AppAppearance::Light);
        }
    }
}

// The test class is defined in this .cpp with Q_OBJECT, so its moc code is included at the end,
// where the class is already known.
VELMORA_TEST_MAIN(TestMobileConnectionView)
#include "tst_mobileconnectionview.moc"
