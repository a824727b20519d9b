/*
 * Drives the settings window through its controls and checks each change in the model, the stored
 * file, the overlay's JSON state and the pixels on screen. init() empties the store and the
 * picture folders and builds a model; a test that needs stored values writes them and calls
 * launch() again, and open() then shows the window. Steps written as text go through step() to the
 * helpers that press, pick colours and choose entries, and m_input selects how controls are
 * operated. Stored values are read back through a second UserDefaults on the same file. The shared
 * store and the application's appearance outlive a test, so init() and cleanup() put them back.
 */
#include "app/AppAppearance.h"
#include "app/AppCommands.h"
#include "app/AppLanguage.h"
#include "app/Country.h"
#include "app/HelpTip.h"
#include "app/HexColor.h"
#include "app/ScoreboardModel.h"
#include "app/UserDefaults.h"
#include "engine/DataFolder.h"
#include "flow/PanelFlow.h"
#include "panel/ScoreboardWindow.h"
#include "server/LocalCommandServer.h"
#include "settings/AppearanceCard.h"
#include "settings/ColorWell.h"
#include "settings/DesignPreview.h"
#include "settings/GeneralSettingsPage.h"
#include "settings/ObsOverlayPage.h"
#include "settings/OverlaySettingsView.h"
#include "settings/ProjectorSettingsPage.h"
#include "settings/SegmentedChoice.h"

#include "../server/FakeServerClock.h"
#include "../server/ServerTestClient.h"
#include "ImageSamples.h"
#include "OddFiles.h"
#include "SettingsTesting.h"
#include "WidgetTesting.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

using namespace velmora::test;

namespace {

// Holds the page's Spanish name, such as "Marcador General". With nothing stored the window opens
// on the general page; with a word that names no page it opens on the overlay page.
const QString pageKey = QStringLiteral("settings.page");

// What the program shows after a step: read from the model, the menus or the application.
struct Outputs
{
    // Both are references, so an Outputs is good for as long as the test's own model and commands
    // live. The test builds one on the spot for a single reading.
    ScoreboardModel &model;
    AppCommands &commands;
};
using Reading = std::function<QJsonValue(const Outputs &)>;

// Gives a QJsonValue so that it compares directly with the "shown" column. A colour without a hex
// form becomes an empty string, which matches no expected colour.
QJsonValue hex(const QColor &color)
{
    return hexString(color).value_or(QString());
}

// The outline keeps 20 pixels from the left, top and right edges. The 12-pixel pen is centred on
// it and reaches 6 pixels outwards, so the border is not cut off; at the tip, 270 + 6 = 276 still
// fits in the height of 280.
QImage sampleShield(const QColor &color)
{
    QImage shield(240, 280, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; without this fill the area around the shield would be
    // garbage instead of transparent.
    shield.fill(Qt::transparent);
    QPainter painter(&shield);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(color);
    painter.setPen(QPen(Qt::white, 12));
    QPainterPath outline;
    outline.moveTo(20, 20);
    outline.lineTo(220, 20);
    outline.lineTo(220, 150);
    outline.quadTo(220, 240, 120, 270);
    outline.quadTo(20, 240, 20, 150);
    outline.closeSubpath();
    painter.drawPath(outline);
    return shield;
}

// Text that is no JSON object gives an empty object. A member looked up in it is then undefined or
// an empty string, so the comparison fails instead of the parsing.
QJsonObject parsed(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// The body starts after the first empty line. For "HTTP/1.1 200 OK\r\n\r\n{}" the separator is
// found at 15 and the body is taken from 19, which leaves "{}". A response without the separator
// gives an empty body.
QByteArray bodyOf(const QByteArray &response)
{
    const qsizetype end = response.indexOf("\r\n\r\n");
    return end < 0 ? QByteArray() : response.mid(end + 4);
}

} // namespace

// Lets a Reading travel in a QVariant, which the addColumn and QFETCH of the test table need. The
// macro specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Reading)

class TestOverlaySettingsView final : public QObject
{
    Q_OBJECT

private:
    // Members are destroyed in reverse order: the view goes before the model it was built on, and
    // the model before this clock, whose address it was given.
    ManualClock m_clock;
    std::unique_ptr<ScoreboardModel> m_model;
    // Shared with the view. A test sets its answer before pressing the button that asks for a
    // file, and reads afterwards which kind of file was asked for.
    std::shared_ptr<FakeFileChooser> m_chooser;
    // Counts the calls of the relaunch callback that open() hands to the view, so a test can see a
    // restart being asked for without one happening.
    int m_relaunches = 0;
    std::unique_ptr<OverlaySettingsView> m_view;
    // Holds the files offered to the fake chooser. It lasts as long as the test object, and init()
    // does not empty it.
    QTemporaryDir m_picked;
    // How the steps press and toggle the controls.
    Input m_input = Input::Mouse;

    static QString logosFolder() { return DataFolder::appDataFolder() + QStringLiteral("/logos"); }
    // For "preset1" the path ends in "backgrounds/tv-preset1.png". The ending stays .png whatever
    // was picked: the background test finds the bytes of a JPEG under this name.
    static QString backgroundFile(const QString &key)
    {
        return DataFolder::appDataFolder() + QStringLiteral("/backgrounds/tv-") + key
            + QStringLiteral(".png");
    }

    // The model of a program started on what the settings store holds now.
    void launch()
    {
        // The view refers to the old model, so it has to go before that model is replaced.
        m_view.reset();
        m_model = std::make_unique<ScoreboardModel>(UserDefaults::standard(), &m_clock);
    }

    void open()
    {
        // The new view is built before the old one is destroyed, because the assignment comes
        // last. A test may therefore call open() twice on one model, as the page test does.
        m_view = std::make_unique<OverlaySettingsView>(*m_model, m_chooser,
                                                       [this] { ++m_relaunches; });
        m_view->show();
        // Clicks and grabs that follow need a window that is really on screen, so the helper waits
        // for it.
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }

    // What a restarted program reads.
    static QJsonValue storedAfterRestart(const QString &key)
    {
        // Asking UserDefaults::standard() would also accept a value that is still just in memory.
        // A second object on the same file sees what was written.
        return UserDefaults(UserDefaults::standardFilePath()).value(key);
    }

    // The whole file as bytes: a rewrite that changes nothing but the order or the layout shows up
    // too.
    static QByteArray storeBytes() { return fileBytes(UserDefaults::standardFilePath()); }

    // The path returned is meant for the chooser's answer. The same name used twice refers to the
    // same file.
    QString pick(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_picked.filePath(name);
        // QVERIFY contains a plain return and does not compile in a function that returns a value,
        // so a failed write ends the run here.
        if (!writeBytes(path, bytes))
            qFatal("cannot write a picked file");
        return path;
    }

    // Opens a pop-up choice and clicks the entry holding `data`, as the operator does.
    static bool chooseEntry(QWidget *root, const QString &name, const QVariant &data)
    {
        auto *picker = findControl<QComboBox>(root, name);
        if (!picker)
            return false;
        // The entry is found by its data, not by its text, so "FR" works whatever the country is
        // called on screen. Data that no entry holds gives -1 and fails the step.
        const int index = picker->findData(data);
        if (index < 0)
            return false;
        picker->showPopup();
        QAbstractItemView *list = picker->view();
        const QModelIndex entry = list->model()->index(index, 0);
        // An entry further down a long list lies outside the viewport. Without scrolling first,
        // the click would land at a point where the entry is not shown.
        list->scrollTo(entry);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
        // Success means that the pop-up closed and the wanted entry is current. Choosing the entry
        // that is already current passes as well, which the language test relies on.
        return !list->isVisible() && picker->currentIndex() == index;
    }

    // Presses the colour well so named and moves its chooser to `color`.
    bool pickColor(QWidget *root, const QString &name, const QColor &color)
    {
        auto *well = findControl<ColorWell>(root, name);
        if (!well || !operate(well, m_input) || !well->chooser())
            return false;
        // The chooser is closed with no confirming step, so the tests rely on the well taking the
        // colour as soon as it is set here.
        well->chooser()->setCurrentColor(color);
        well->chooser()->close();
        return true;
    }

    // Runs one step: "press:<name>", "color:<name>:<#hex>" or "choose:<name>:<data>".
    bool step(const QString &text)
    {
        // Splits at each colon, so names and data must not contain one. "color:Fondo del
        // overlay:#204060" gives "color", "Fondo del overlay" and "#204060".
        const QStringList parts = text.split(QLatin1Char(':'));
        const QString &kind = parts.at(0);
        if (kind == QLatin1String("press"))
            return operate(m_view.get(), parts.at(1), m_input);
        if (kind == QLatin1String("color"))
            return pickColor(m_view.get(), parts.at(1), QColor(parts.at(2)));
        if (kind == QLatin1String("choose"))
            return chooseEntry(m_view.get(), parts.at(1), parts.at(2));
        // An unknown kind counts as a failed step, so a typing mistake in a table row fails that
        // row, and the caller prints the step's text.
        return false;
    }

    // The badge rows the overlay page shows, in their order, or "none" for the caption alone.
    QString shownBadgeRows() const
    {
        const ObsOverlayPage *page = m_view->obsPage();
        QStringList rows;
        // isVisibleTo asks whether the row would show if the page did, so the answer does not
        // depend on the page being the one on screen. The rows are tested in the order crest,
        // flag, shirt, which is the order of the stored list, and the result can be compared with
        // it directly.
        if (page->shieldRow()->isVisibleTo(page))
            rows.append(QStringLiteral("crest"));
        if (page->flagRow()->isVisibleTo(page))
            rows.append(QStringLiteral("flag"));
        if (page->shirtRow()->isVisibleTo(page))
            rows.append(QStringLiteral("shirt"));
        // Tested on its own, not as an alternative to the rows: a caption left beside a row gives
        // "crest,none", which matches no expected mode.
        if (page->nothingNote()->isVisibleTo(page))
            rows.append(QStringLiteral("none"));
        return rows.join(QLatin1Char(','));
    }

private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<Reading>(); }

    // Qt Test calls this before each test and before each row of a table, but after the _data
    // function has run, so a _data function must not count on anything prepared here. The view and
    // the model go first, so that neither is alive while its files are removed.
    void init()
    {
        m_view.reset();
        m_model.reset();
        QDir(logosFolder()).removeRecursively();
        QDir(DataFolder::appDataFolder() + QStringLiteral("/backgrounds")).removeRecursively();
        QFile::remove(UserDefaults::standardFilePath());
        // Deleting the file does not clear what the shared store already holds in memory. Without
        // the reload the previous test's values would reach the model launched next.
        UserDefaults::standard().reload();
        launch();
        // Has to be made before open(), which passes this pointer on to the view.
        m_chooser = std::make_shared<FakeFileChooser>();
        m_relaunches = 0;
        m_input = Input::Mouse;
    }

    // Also runs after a failed test, so a dark appearance set by one test does not colour the
    // next.
    void cleanup()
    {
        m_view.reset();
        applyAppearance(AppAppearance::System);
    }

    // Each row gives the values stored before the start, the page and the steps, and then the
    // places where the change must show: the reading against "shown", the store under "key"
    // against "afterRestart", and the overlay state's "member" against "state". An empty member
    // leaves out the last check.
    void eachChangeIsStoredAndReachesTheOutputs_data()
    {
        QTest::addColumn<QJsonObject>("stored");
        QTest::addColumn<SettingsPage>("page");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<Reading>("reading");
        QTest::addColumn<QJsonValue>("shown");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("afterRestart");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QJsonValue>("state");

        // Shared by the rows on the badge list; they differ in what is stored before the press.
        const Reading badges
            = [](const Outputs &out) { return QJsonValue(out.model.overlayBadgeMode()); };
        const QJsonObject none;

        // The steps name controls by their Spanish text, as this test installs no translator. The
        // stored word is another one: "Televisión" is kept as "tv".
        QTest::newRow("style") << none << SettingsPage::Obs
                               << QStringList {QStringLiteral("press:Televisión")}
                               << Reading([](const Outputs &out) {
                                      return QJsonValue(out.model.overlayStyle());
                                  })
                               << QJsonValue("tv") << "overlayStyle" << QJsonValue("tv")
                               << "overlayStyle" << QJsonValue("tv");
        // The mode is switched to own colours before the background is picked. The store and the
        // state document use different names for the value: overlayBackgroundHex and
        // overlayBackground.
        QTest::newRow("own colours")
            << none << SettingsPage::Obs
            << QStringList {QStringLiteral("press:Personalizados"),
                            QStringLiteral("color:Fondo del overlay:#204060")}
            << Reading([](const Outputs &out) { return hex(out.model.overlayBackgroundColor()); })
            << QJsonValue("#204060") << "overlayBackgroundHex" << QJsonValue("#204060")
            << "overlayBackground" << QJsonValue("#204060");
        // The added badge is not appended: "shirt,crest" plus the flag is written as
        // "crest,flag,shirt", so the list gets its fixed order back with the first press.
        QTest::newRow("badge added to a list out of order")
            << QJsonObject {{"overlayBadgeMode", "shirt,crest"}} << SettingsPage::Obs
            << QStringList {QStringLiteral("press:País")} << badges
            << QJsonValue("crest,flag,shirt") << "overlayBadgeMode"
            << QJsonValue("crest,flag,shirt") << "badgeMode" << QJsonValue("crest,flag,shirt");
        // Taking the crest out of "crest,,flag" must leave "flag". The empty piece between the
        // commas neither survives as ",flag" nor counts as a badge.
        QTest::newRow("badge taken from a list with an empty piece")
            << QJsonObject {{"overlayBadgeMode", "crest,,flag"}} << SettingsPage::Obs
            << QStringList {QStringLiteral("press:Escudo")} << badges << QJsonValue("flag")
            << "overlayBadgeMode" << QJsonValue("flag") << "badgeMode" << QJsonValue("flag");
        // "foo" is no badge, so the list counts as empty. The press turns the crest on, and the
        // unknown word is dropped from what is stored.
        QTest::newRow("badge over an unknown word")
            << QJsonObject {{"overlayBadgeMode", "foo"}} << SettingsPage::Obs
            << QStringList {QStringLiteral("press:Escudo")} << badges << QJsonValue("crest")
            << "overlayBadgeMode" << QJsonValue("crest") << "badgeMode" << QJsonValue("crest");
        // With the single badge taken away the stored value is the word "none", not an empty
        // string.
        QTest::newRow("the last badge off")
            << QJsonObject {{"overlayBadgeMode", "flag"}} << SettingsPage::Obs
            << QStringList {QStringLiteral("press:País")} << badges << QJsonValue("none")
            << "overlayBadgeMode" << QJsonValue("none") << "badgeMode" << QJsonValue("none");
        // The store keeps the code "FR", while the state document carries the flag that
        // countryFlag gives for that code.
        QTest::newRow("home country")
            << QJsonObject {{"overlayBadgeMode", "flag"}} << SettingsPage::Obs
            << QStringList {QStringLiteral("choose:País local:FR")}
            << Reading([](const Outputs &out) { return QJsonValue(out.model.flagCountryLeft()); })
            << QJsonValue("FR") << "flagCountryLeft" << QJsonValue("FR") << "flagLeft"
            << QJsonValue(countryFlag(QStringLiteral("FR")));
        QTest::newRow("away shirt")
            << QJsonObject {{"overlayBadgeMode", "shirt"}} << SettingsPage::Obs
            << QStringList {QStringLiteral("color:Camiseta visitante:#00A050")}
            << Reading([](const Outputs &out) { return hex(out.model.shirtColorRight()); })
            << QJsonValue("#00A050") << "shirtColorRight" << QJsonValue("#00A050") << "shirtRight"
            << QJsonValue("#00A050");
        QTest::newRow("projector design")
            << none << SettingsPage::Projector << QStringList {QStringLiteral("press:Digital")}
            << Reading([](const Outputs &out) {
                   return QJsonValue(rawValue(out.model.tvLayoutMode()));
               })
            << QJsonValue("preset2") << "tvLayoutMode" << QJsonValue("preset2") << QString()
            << QJsonValue();
        // The shields are shown when nothing is stored, so a single press has to store false.
        QTest::newRow("shields on the projector")
            << none << SettingsPage::Projector
            << QStringList {QStringLiteral("press:Escudos de los equipos")}
            << Reading([](const Outputs &out) { return QJsonValue(out.model.tvShowLogos()); })
            << QJsonValue(false) << "tvShowLogos" << QJsonValue(false) << QString() << QJsonValue();
        // The menu item names what it would do next. Once the set scores are on, its text offers
        // to hide them, which shows that the menu followed a change made in the settings window.
        QTest::newRow("set scores, with the menu item")
            << none << SettingsPage::Projector
            << QStringList {QStringLiteral("press:Tanteos de los sets ya jugados")}
            << Reading([](const Outputs &out) {
                   return QJsonValue(
                       out.commands.action(QStringLiteral("togglePartialSets"))->text());
               })
            << QJsonValue("Ocultar tanteos de los sets") << "showPartialSets" << QJsonValue(true)
            << QString() << QJsonValue();
        // Changing one colour stores a complete record for the design, not just the changed
        // member. The step supplies nameHex alone; the other values are the ones the design has
        // without any change.
        const QJsonObject digitalNames {
            {"backgroundMode", "original"}, {"backgroundHex", "#0B0C10"}, {"nameHex", "#204060"},
            {"pointsHex", "#F2F4F8"},       {"setsHex", "#FFFFFF"},       {"matchHex", "#FFFFFF"},
            {"accentHex", "#3A7BFF"},       {"accent2Hex", "#FF3B4E"}};
        // Joining the keys also shows that no other design gained a record: a second one would
        // give a text such as "preset1,preset2".
        QTest::newRow("first colour of a design")
            << QJsonObject {{"tvLayoutMode", "preset2"}} << SettingsPage::Projector
            << QStringList {QStringLiteral("color:Nombres:#204060")}
            << Reading([](const Outputs &out) {
                   return QJsonValue(out.model.tvCustomizations().keys().join(QLatin1Char(',')));
               })
            << QJsonValue("preset2") << "tvCustomizations"
            << QJsonValue(QJsonObject {{"preset2", digitalNames}}) << QString() << QJsonValue();
        QTest::newRow("encounter design")
            << none << SettingsPage::GeneralScoreboard
            << QStringList {QStringLiteral("press:Retro")} << Reading([](const Outputs &out) {
                   return QJsonValue(rawValue(out.model.generalLayoutMode()));
               })
            << QJsonValue("retro") << "generalLayoutMode" << QJsonValue("retro") << QString()
            << QJsonValue();
        // The reading ignores the outputs and asks the application's palette. Lightness runs from
        // 0 to 255, so a value below 128 counts as dark.
        QTest::newRow("dark appearance")
            << none << SettingsPage::General << QStringList {QStringLiteral("press:Oscuro")}
            << Reading([](const Outputs &) {
                   return QJsonValue(QGuiApplication::palette().color(QPalette::Window).lightness()
                                     < 128);
               })
            << QJsonValue(true) << "appAppearance" << QJsonValue("dark") << QString()
            << QJsonValue();
    }

    void eachChangeIsStoredAndReachesTheOutputs()
    {
        QFETCH(QJsonObject, stored);
        QFETCH(SettingsPage, page);
        QFETCH(QStringList, steps);
        QFETCH(Reading, reading);
        QFETCH(QJsonValue, shown);
        QFETCH(QString, key);
        QFETCH(QJsonValue, afterRestart);
        QFETCH(QString, member);
        QFETCH(QJsonValue, state);

        // The values have to be in the store before launch(), because the model built by init()
        // was started on an empty one.
        for (auto it = stored.begin(); it != stored.end(); ++it)
            UserDefaults::standard().setValue(it.key(), it.value());
        launch();
        // Declared before the commands, which are given its menu bar, so the bar is destroyed
        // after them.
        QMainWindow frame;
        AppCommands commands(*m_model, {}, frame.menuBar());
        // Built on the relaunched model before the window opens, so it has to notice the change
        // made later instead of starting on it.
        PanelFlow flow(*m_model, &m_clock);
        open();
        m_view->selectPage(page);
        for (const QString &text : std::as_const(steps))
            QVERIFY2(step(text), qPrintable(text));

        QCOMPARE(reading(Outputs {*m_model, commands}), shown);
        QCOMPARE(storedAfterRestart(key), afterRestart);
        // The flow is asked directly here, without the server and its cache; the poll test covers
        // that way.
        if (!member.isEmpty())
            QCOMPARE(parsed(flow.overlayStateJSON()).value(member), state);
        // Both sides use the same words in the same order, so the rows on show have to match the
        // stored list exactly, including "none".
        if (key == QLatin1String("overlayBadgeMode"))
            QCOMPARE(shownBadgeRows(), m_model->overlayBadgeMode());
        if (key == QLatin1String("appAppearance")) {
            // The window itself turns dark at once.
            QCoreApplication::processEvents();
            // The palette can change without the window being painted again, so a real pixel is
            // looked at as well.
            QVERIFY(m_view->grab().toImage().pixelColor(400, 300).lightness() < 128);
        }
    }

    // The same changes made by a screen reader: its Toggle on the segments, the badges and the
    // check boxes, its Press on the other buttons.
    void aScreenReaderMakesEachChange_data() { eachChangeIsStoredAndReachesTheOutputs_data(); }

    void aScreenReaderMakesEachChange()
    {
        // init() sets this back to the mouse before the next row. The "choose" steps still click
        // with the mouse, since chooseEntry() does not use m_input.
        m_input = Input::ScreenReader;
        eachChangeIsStoredAndReachesTheOutputs();
    }

    // A screen reader reads a pop-up choice's value as its name: the label beside it says what
    // the value is.
    void eachPopUpChoiceIsReadWithItsLabel_data()
    {
        QTest::addColumn<SettingsPage>("page");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::newRow("language") << SettingsPage::General << QStringLiteral("Idioma")
                                  << QStringLiteral("Idioma");
        QTest::newRow("home country")
            << SettingsPage::Obs << QStringLiteral("País local") << QStringLiteral("País local");
        QTest::newRow("away country") << SettingsPage::Obs << QStringLiteral("País visitante")
                                      << QStringLiteral("País visitante");
    }

    void eachPopUpChoiceIsReadWithItsLabel()
    {
        QFETCH(SettingsPage, page);
        QFETCH(QString, name);
        QFETCH(QString, label);
        // Set before the window opens, so that the flag row with its countries is on show from the
        // start. The language row does not need it.
        m_model->setOverlayBadgeMode(QStringLiteral("flag"));
        open();
        m_view->selectPage(page);
        auto *picker = findControl<QComboBox>(m_view.get(), name);
        QVERIFY(picker);
        // Comparing the whole list requires exactly one label: a missing label fails, and so does
        // a second one.
        QCOMPARE(accessibleLabels(picker), QStringList {label});
    }

    void theOverlaySeesAChangeAtItsNextPoll()
    {
        // The state document as the program serves it: built by the flow, reused for a tenth of
        // a second.
        PanelFlow flow(*m_model, &m_clock);
        // The server gets a clock of its own, separate from the one of the model and the flow. The
        // test can thus age the served document without waiting and without moving the match's
        // time.
        FakeServerClock serverClock;
        LocalCommandServer server(serverClock);
        // The provider captures the flow by reference. The flow is declared before the server and
        // so outlives it.
        server.setStateProvider([&flow] { return QString::fromUtf8(flow.overlayStateJSON()); });
        // Port 0 lets the system pick a free port, so parallel runs do not collide. The requests
        // ask the server which one it got.
        server.start(0);
        QVERIFY(server.isListening());
        // Makes a real request each time and takes the style out of the answer. A broken answer
        // reads as an empty string and fails the comparison.
        const auto styleServed = [&server] {
            return parsed(bodyOf(get(server.listeningPort(), "/state")))
                .value(QStringLiteral("overlayStyle"))
                .toString();
        };
        // Checks the style a fresh store gives, and also fills the server's cache, which the next
        // request depends on.
        QCOMPARE(styleServed(), QStringLiteral("cristal"));

        open();
        m_view->selectPage(SettingsPage::Obs);
        QVERIFY(press(m_view.get(), QStringLiteral("Televisión")));
        // The model has changed already, but the server's clock has not moved, so the cached
        // document is still the one served.
        QCOMPARE(styleServed(), QStringLiteral("cristal"));
        // One millisecond past the cache time, so the result does not depend on whether the limit
        // itself still counts as fresh.
        serverClock.advance(LocalCommandServer::stateCacheMs + 1);
        QCOMPARE(styleServed(), QStringLiteral("tv"));
    }

    void theOpenScoreboardWindowFollowsWithoutReopening()
    {
        PanelFlow flow(*m_model, &m_clock);
        flow.setSelectedScoreboard(PanelFlow::ScoreboardType::Full);
        ScoreboardWindow board(flow, *m_model, flow.engine(), &m_clock);
        board.resize(640, 360);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        // The board stays open from here on. The later pictures come from this same window, so a
        // difference means that it repainted itself.
        const QImage classic = board.grab().toImage();

        open();
        m_view->selectPage(SettingsPage::Projector);
        QVERIFY(press(m_view.get(), QStringLiteral("World Cup")));
        // Lets the queued updates run before the grab; otherwise the picture could be taken before
        // the board has handled the change.
        QCoreApplication::processEvents();
        const QImage worldCup = board.grab().toImage();
        QVERIFY(worldCup != classic);

        // Switches the background to a single colour first; the colour picked next is the one this
        // mode paints.
        QVERIFY(press(m_view.get(), QStringLiteral("Color")));
        QVERIFY(pickColor(m_view.get(), QStringLiteral("Color de fondo"), QColor(0xFF, 0, 0)));
        QCoreApplication::processEvents();
        const QImage red = board.grab().toImage();
        // Comparing pictures says that something changed. This pixel, in the middle just below the
        // top edge, says that the background took the picked red.
        QCOMPARE(red.pixelColor(red.width() / 2, 2), QColor(0xFF, 0, 0));
        QVERIFY(red != worldCup);
    }

    void openingWritesNothing()
    {
        // Mostly words the program does not know, some of them close to real ones: "Custom"
        // differs from the accepted "custom" in its first letter, and "general" is not the Spanish
        // page name the window stores.
        const QJsonObject unknown {{"overlayStyle", "foo"},      {"overlayColorMode", "Custom"},
                                   {"appAppearance", "sepia"},   {"flagCountryLeft", "XX"},
                                   {"overlayBadgeMode", "flag"}, {"settings.page", "general"},
                                   {"tvLayoutMode", "preset3"}};
        for (auto it = unknown.begin(); it != unknown.end(); ++it)
            UserDefaults::standard().setValue(it.key(), it.value());
        launch();
        // Taken after launch() and before open(), so the comparison covers the opening of the
        // window and not the start of the model.
        const QByteArray before = storeBytes();
        open();
        QCoreApplication::processEvents();

        // The stored "general" names no page, and the window falls back to the overlay page. An
        // empty store leads to the general page instead.
        QCOMPARE(m_view->currentPage(), SettingsPage::Obs);
        const ObsOverlayPage *obs = m_view->obsPage();
        // An unknown word selects no segment. Showing a default as selected would claim a choice
        // that is not in the store.
        QVERIFY(obs->styleChoice()->value().isEmpty());
        QVERIFY(obs->colorModeChoice()->value().isEmpty());
        QVERIFY(!obs->customColors()->isVisibleTo(obs));
        QVERIFY(obs->ownColorsNote()->isVisibleTo(obs));
        QCOMPARE(obs->flagLabel(true)->text(), countryFlag(QStringLiteral("XX")));
        // "XX" is in no list, so the picker has no current entry, while the flag label still shows
        // what countryFlag makes of the code. The other side has nothing stored and shows its
        // default, "PT".
        QCOMPARE(obs->countryPicker(true)->currentIndex(), -1);
        QCOMPARE(obs->countryPicker(false)->currentData().toString(), QStringLiteral("PT"));
        // An appearance that names no card selects none.
        for (const AppearanceCard *card : m_view->generalPage()->findChildren<AppearanceCard *>())
            QVERIFY(!card->isSelected());
        QCOMPARE(storeBytes(), before);

        // Picking a style stores it.
        QVERIFY(press(m_view.get(), QStringLiteral("Claro"), QStringLiteral("Modelo")));
        QCOMPARE(storedAfterRestart(QStringLiteral("overlayStyle")), QJsonValue("claro"));
        // The window has been on the overlay page all along, yet the unknown page word stays:
        // storing a style does not touch the page's key.
        QCOMPARE(storedAfterRestart(pageKey), QJsonValue("general"));
    }

    void theWindowRemembersItsPage()
    {
        open();
        QCOMPARE(m_view->currentPage(), SettingsPage::General);
        // Opening on the default page is not a choice, so nothing is stored for it.
        QVERIFY(!UserDefaults::standard().contains(pageKey));

        // A click on a sidebar row stores the page's Spanish name, whatever the language.
        const MarkingTranslator marking({QStringLiteral("OverlaySettingsView")});
        // installTranslator takes a pointer to a non-const object, hence the cast. Qt announces
        // the change through events, so they are processed before the sidebar's text is read.
        QCoreApplication::installTranslator(const_cast<MarkingTranslator *>(&marking));
        QCoreApplication::processEvents();
        QListWidget *sidebar = m_view->sidebar();
        // The marks around the text prove that the sidebar is showing a translation when the row
        // is clicked. Rows count from 0, so 4 is the fifth.
        QCOMPARE(sidebar->item(4)->text(), QStringLiteral("«Marcador General»"));
        QTest::mouseClick(sidebar->viewport(), Qt::LeftButton, {},
                          sidebar->visualItemRect(sidebar->item(4)).center());
        QCoreApplication::removeTranslator(const_cast<MarkingTranslator *>(&marking));
        QCoreApplication::processEvents();
        QCOMPARE(m_view->currentPage(), SettingsPage::GeneralScoreboard);
        // The marks are missing here: had the sidebar's own text been stored, the value would read
        // "«Marcador General»" and no longer name a page in another language.
        QCOMPARE(storedAfterRestart(pageKey), QJsonValue("Marcador General"));
        QVERIFY(m_view->pageArea(SettingsPage::GeneralScoreboard)->isVisible());

        // Closing writes nothing; the next opening, also after a restart, shows that page.
        QVERIFY(press(m_view.get(), QStringLiteral("Listo")));
        QVERIFY(!m_view->isVisible());
        launch();
        open();
        QCOMPARE(m_view->currentPage(), SettingsPage::GeneralScoreboard);

        // The control panel's "Colores y fondo…" stores the projector's page before opening.
        UserDefaults::standard().setValue(pageKey, QStringLiteral("Proyector o tele"));
        // No launch() in between: the page is read from the store when the window is built, so a
        // value set just before is enough.
        open();
        QCOMPARE(m_view->currentPage(), SettingsPage::Projector);
    }

    void returnClosesAndOpeningReadsTheShields()
    {
        open();
        // Without a file the shield is null. This makes sure that the picture found later comes
        // from the file written below.
        QVERIFY(m_model->leftLogo().isNull());
        m_view->close();
        QDir().mkpath(logosFolder());
        QVERIFY(sampleShield(Qt::red).save(logosFolder() + QStringLiteral("/leftTeamLogo.png")));
        // The same window object is shown again, so the shields have to be read at each showing
        // and not just when the window is built.
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        // Read back off the GUI thread.
        QTRY_VERIFY(!m_model->leftLogo().isNull());

        // The key goes to the window itself and has to close it as accepted, the same end as a
        // dialog's confirming button.
        QTest::keyClick(m_view.get(), Qt::Key_Return);
        QVERIFY(!m_view->isVisible());
        QCOMPARE(m_view->result(), int(QDialog::Accepted));
    }

    void theLanguageIsStoredAndTakenAtTheNextStart()
    {
        open();
        GeneralSettingsPage *general = m_view->generalPage();
        const QString picker = QStringLiteral("Idioma");
        const auto system = rawValue(AppLanguage::System);

        // The language on show: nothing stored, nothing asked.
        QVERIFY(chooseEntry(m_view.get(), picker, system));
        // Choosing the language already on show closes the list without a question. If the picker
        // acted on each click, an alert would be standing here.
        QVERIFY(!general->relaunchAlert());
        QVERIFY(!UserDefaults::standard().contains(QStringLiteral("appLanguage")));

        QVERIFY(chooseEntry(m_view.get(), picker, QStringLiteral("en")));
        QCOMPARE(storedAfterRestart(QStringLiteral("appLanguage")), QJsonValue("en"));
        // macOS reads an application's preferred languages from this key. It expects a list, so a
        // single language is stored as a list of one.
        QCOMPARE(storedAfterRestart(QStringLiteral("AppleLanguages")),
                 QJsonValue(QJsonArray {"en"}));
        QVERIFY(general->relaunchAlert());
        QVERIFY(general->relaunchAlert()->isVisible());
        QVERIFY(press(general->relaunchAlert(), QStringLiteral("Más tarde")));
        // The alert disappears through the event loop and not within the click, so the test waits
        // for it to be gone.
        QTRY_VERIFY(!general->relaunchAlert());
        // Putting the restart off keeps the stored language but must not call the relaunch
        // callback.
        QCOMPARE(m_relaunches, 0);

        // Back to the earlier one: it differs from the picker's, so it is stored and asked again.
        QVERIFY(chooseEntry(m_view.get(), picker, system));
        QCOMPARE(storedAfterRestart(QStringLiteral("appLanguage")), QJsonValue("system"));
        // Following the system means having no list of one's own. A leftover "en" would keep the
        // program in English, so the key is removed and not just emptied.
        QVERIFY(!UserDefaults(UserDefaults::standardFilePath())
                     .contains(QStringLiteral("AppleLanguages")));
        QVERIFY(general->relaunchAlert());
        QVERIFY(press(general->relaunchAlert(), QStringLiteral("Reiniciar ahora")));
        QCOMPARE(m_relaunches, 1);
    }

    void aBackgroundPicturePerDesign()
    {
        open();
        m_view->selectPage(SettingsPage::Projector);
        ProjectorSettingsPage *projector = m_view->projectorPage();
        // Reads the model afresh at each call, so one lambda serves for the whole test. With an
        // empty store the window shows the Preset1 design, and its picture is kept under the key
        // "preset1".
        const auto mode = [this] {
            return rawValue(m_model->themeCustomization(TVLayoutMode::Preset1).backgroundMode);
        };

        // "Imagen" without a file: stored, the reset has something to undo, the design's own
        // background shows.
        QVERIFY(press(m_view.get(), QStringLiteral("Imagen")));
        QCOMPARE(mode(), QStringLiteral("image"));
        QCOMPARE(projector->imageCaption()->text(),
                 QStringLiteral("Sin imagen: se ve el fondo original"));
        QVERIFY(projector->resetButton()->isEnabled());

        // The small, unusual size of 32 by 18 identifies this picture later, when the test checks
        // that a refused file did not replace it.
        const QByteArray png = encoded(filled(32, 18, Qt::darkCyan), "png");
        m_chooser->answer = QStringList {pick(QStringLiteral("hall.png"), png)};
        // Each pick is read and stored off the GUI thread.
        const auto imported = [projector] {
            // Keeps the event loop running while the worker reads, so its result can arrive. It
            // returns false when the import does not end in time, which the surrounding QVERIFY
            // reports.
            return QTest::qWaitFor([projector] { return !projector->isImportingBackground(); });
        };
        QVERIFY(press(m_view.get(), QStringLiteral("Elegir imagen…")));
        QCOMPARE(m_chooser->lastKind, FileChooser::Kind::Images);
        QVERIFY(imported());
        QCOMPARE(projector->imageCaption()->text(), QStringLiteral("Imagen cargada"));
        // The file is kept as picked, byte for byte, and not encoded again.
        QCOMPARE(fileBytes(backgroundFile(QStringLiteral("preset1"))), png);

        // Text named like a picture: an alert, and file, picture and mode stay.
        m_chooser->answer = QStringList {pick(QStringLiteral("notes.png"), "no picture here")};
        QVERIFY(press(m_view.get(), QStringLiteral("Elegir imagen…")));
        QVERIFY(imported());
        QVERIFY(projector->alert());
        QCOMPARE(projector->alert()->text(), QStringLiteral("No se ha podido cargar el fondo"));
        QCOMPARE(projector->alert()->informativeText(),
                 QStringLiteral("El archivo no es una imagen que se pueda abrir."));
        QVERIFY(press(projector->alert(), QStringLiteral("Aceptar")));
        QTRY_VERIFY(!projector->alert());
        QCOMPARE(fileBytes(backgroundFile(QStringLiteral("preset1"))), png);
        // The file on disk and the picture in memory are checked separately, since a failed pick
        // could damage one and spare the other.
        QCOMPARE(m_model->backgroundImage(TVLayoutMode::Preset1).size(), QSize(32, 18));
        QCOMPARE(mode(), QStringLiteral("image"));

        {
            // A photo too large to decode whole (a 45-megapixel one, with the limit lowered to
            // stand in for it) is taken, at screen size.
            const AllocationLimit limit(20);
            // At 4 bytes a pixel, 5000 x 1250 pixels need 25,000,000 bytes, about 23.8 MiB, which
            // is more than the lowered limit lets a whole decode use. The block keeps that limit
            // to this one photo.
            const QByteArray jpeg = encoded(filled(5000, 1250, Qt::darkGreen), "jpeg");
            m_chooser->answer = QStringList {pick(QStringLiteral("big.jpg"), jpeg)};
            QVERIFY(press(m_view.get(), QStringLiteral("Elegir imagen…")));
            QVERIFY(imported());
            QVERIFY(!projector->alert());
            // The width is the longer side, so it is the one brought down to the limit. The file
            // on disk still holds the full JPEG, so just the picture in memory is scaled.
            QCOMPARE(m_model->backgroundImage(TVLayoutMode::Preset1).width(),
                     ScoreboardModel::longestBackgroundSide);
            QCOMPARE(fileBytes(backgroundFile(QStringLiteral("preset1"))), jpeg);
        }

        // Back to the design as it came: the picture's file stays, and "Imagen" shows it again.
        QVERIFY(press(m_view.get(), QStringLiteral("Volver al diseño original")));
        QCOMPARE(mode(), QStringLiteral("original"));
        // The reset removes the design's record altogether instead of storing the design's own
        // values.
        QVERIFY(m_model->tvCustomizations().isEmpty());
        QVERIFY(!projector->resetButton()->isEnabled());
        QVERIFY(QFileInfo::exists(backgroundFile(QStringLiteral("preset1"))));
        QVERIFY(press(m_view.get(), QStringLiteral("Imagen")));
        QCOMPARE(projector->imageCaption()->text(), QStringLiteral("Imagen cargada"));
    }

    // A background picked under a name that is no regular file (a pipe, which no reader gets
    // past until a writer comes; a folder; a device, which never ends) is refused as no picture
    // before anything opens it: no worker is left waiting on it for ever.
    void aBackgroundThatIsNoRegularFileIsRefusedWithoutOpeningIt_data()
    {
        // The pipe is tried with each way of operating the button; the folder and the device are
        // tried with the mouse alone.
        QTest::addColumn<OddFile::Kind>("kind");
        QTest::addColumn<Input>("input");
        QTest::newRow("a pipe, mouse") << OddFile::Kind::Pipe << Input::Mouse;
        QTest::newRow("a pipe, keyboard") << OddFile::Kind::Pipe << Input::Keyboard;
        QTest::newRow("a pipe, screen reader") << OddFile::Kind::Pipe << Input::ScreenReader;
        QTest::newRow("a folder") << OddFile::Kind::Folder << Input::Mouse;
        QTest::newRow("a device") << OddFile::Kind::Device << Input::Mouse;
    }

    void aBackgroundThatIsNoRegularFileIsRefusedWithoutOpeningIt()
    {
        QFETCH(OddFile::Kind, kind);
        QFETCH(Input, input);
        QTemporaryDir folder;
        // The name looks like a picture's, so the refusal has to come from the kind of file and
        // not from the ending.
        const QString path = folder.filePath(QStringLiteral("hall.png"));
        const OddFile odd(kind, path);
        QVERIFY(odd.isMade());
        open();
        m_view->selectPage(SettingsPage::Projector);
        ProjectorSettingsPage *projector = m_view->projectorPage();
        QVERIFY(press(m_view.get(), QStringLiteral("Imagen")));

        // Starts after the window is open, so that the time it takes to appear is not counted as a
        // stall.
        const StallWatch stalls;
        m_chooser->answer = QStringList {path};
        QVERIFY(operate(m_view.get(), QStringLiteral("Elegir imagen…"), input));
        QTRY_VERIFY_WITH_TIMEOUT(projector->alert(), 10000);
        // The wait above allows ten seconds for the alert to come, while this limit is about the
        // GUI thread: it must not have been held up for 1.5 seconds at any point since the watch
        // began.
        QVERIFY2(stalls.longestMs() < 1500, qPrintable(QString::number(stalls.longestMs())));
        // Asked after the alert has appeared, when the decision has been taken. An attempt made
        // before refusing would show here.
        QVERIFY(!odd.wasOpened());
        QCOMPARE(projector->alert()->text(), QStringLiteral("No se ha podido cargar el fondo"));
        QCOMPARE(projector->alert()->informativeText(),
                 QStringLiteral("El archivo no es una imagen que se pueda abrir."));
        // The import has to count as finished after a refusal too, with nothing copied into the
        // backgrounds folder and the caption still saying that there is no picture.
        QVERIFY(!projector->isImportingBackground());
        QVERIFY(!QFileInfo::exists(backgroundFile(QStringLiteral("preset1"))));
        QCOMPARE(projector->imageCaption()->text(),
                 QStringLiteral("Sin imagen: se ve el fondo original"));
    }

    void theColourGroupFollowsTheDesign()
    {
        open();
        m_view->selectPage(SettingsPage::Projector);
        ProjectorSettingsPage *projector = m_view->projectorPage();
        QCOMPARE(projector->colorsHeading()->text(), QStringLiteral("Colores de Classic"));
        QVERIFY(press(m_view.get(), QStringLiteral("World Cup")));
        // Has to be asked right after the press, while the fade is still running.
        QVERIFY(projector->preview()->isFading());
        QCOMPARE(projector->colorsHeading()->text(), QStringLiteral("Colores de World Cup"));
        // These two wells are looked up by name after the switch, which shows that the group
        // offers the colours of the new design and names them for it.
        QVERIFY(findControl<ColorWell>(m_view.get(), QStringLiteral("Marco y franja")));
        QVERIFY(findControl<ColorWell>(m_view.get(), QStringLiteral("Degradado del fondo")));
        QCOMPARE(projector->originalCaption()->text(),
                 QStringLiteral("El fondo propio del diseño World Cup."));
        QCOMPARE(projector->resetButton()->findChild<HelpTip *>()->text(),
                 QStringLiteral("Deja los colores y el fondo de World Cup como venían"));
        // The wells show the design's own colours.
        QCOMPARE(projector->colorWell(&TVThemeCustomization::accent2Hex)->color(),
                 QColor(0x04, 0x12, 0x57));

        // A colour set back by hand to the design's own leaves nothing to undo.
        QVERIFY(pickColor(m_view.get(), QStringLiteral("Puntos"), QColor(0x11, 0x22, 0x33)));
        QVERIFY(projector->resetButton()->isEnabled());
        // White is this design's own colour for the points, so after this pick each value equals
        // the original again.
        QVERIFY(pickColor(m_view.get(), QStringLiteral("Puntos"), QColor(0xFF, 0xFF, 0xFF)));
        // The record stays in the model although it no longer differs from the design. The button
        // therefore has to compare values; asking whether a record exists would leave it enabled.
        QVERIFY(m_model->tvCustomizations().contains(QStringLiteral("preset4")));
        QVERIFY(!projector->resetButton()->isEnabled());
    }

    void everyPageLooksRight_data()
    {
        // An empty language means that no translator is installed and the Spanish texts are shown.
        QTest::addColumn<AppAppearance>("appearance");
        QTest::addColumn<QString>("language");
        QTest::newRow("light") << AppAppearance::Light << QString();
        QTest::newRow("dark") << AppAppearance::Dark << QString();
        // The longest texts of the four languages.
        QTest::newRow("light-de") << AppAppearance::Light << QStringLiteral("de");
    }

    void everyPageLooksRight()
    {
        QFETCH(AppAppearance, appearance);
        QFETCH(QString, language);
        // Declared before the guard, so the guard removes it from the application before it is
        // destroyed. This also holds when a failed check leaves the test early.
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load(QStringLiteral(":/i18n/velmora_") + language));
            QCoreApplication::installTranslator(&translator);
        }
        const auto removeTranslator
            = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        UserDefaults::standard().setValue(QStringLiteral("appAppearance"), rawValue(appearance));
        // The model was started by init(), before this value was in the store, so the appearance
        // is applied by hand as well.
        applyAppearance(appearance);
        QDir().mkpath(logosFolder());
        // The shield is in place before open(), since showing the window is what makes the program
        // read it.
        QVERIFY(sampleShield(QColor(0xC8, 0x10, 0x2E))
                    .save(logosFolder() + QStringLiteral("/leftTeamLogo.png")));
        m_model->setTeamNameLeft(QStringLiteral("CTM Alcora"));
        m_model->setTeamNameRight(QStringLiteral("CD Ribera Alta"));
        m_model->setMatchesWonLeft(3);
        m_model->setMatchesWonRight(2);
        // All badges and the own colours are switched on, so the overlay page is drawn with its
        // rows and colour wells on show.
        m_model->setOverlayBadgeMode(QStringLiteral("crest,flag,shirt"));
        m_model->setOverlayColorMode(QStringLiteral("custom"));
        open();
        for (const SettingsPage page : allSettingsPages) {
            m_view->selectPage(page);
            QCoreApplication::processEvents();
            // Run for each page, so that a control without a name for screen readers is found
            // wherever it stands.
            VELMORA_VERIFY_CONTROLS_NAMED(m_view.get());
            const QImage shot = m_view->grab().toImage();
            // The window's size is in logical pixels and the grab in device pixels. At a ratio of
            // 2 the picture is twice as wide and twice as high.
            QCOMPARE(shot.size(), OverlaySettingsView::windowSize * shot.devicePixelRatio());
            // The page area takes the appearance; the sidebar stands apart from it.
            QCOMPARE(shot.pixelColor(shot.width() - 30, shot.height() - 70).lightness() < 128,
                     appearance == AppAppearance::Dark);
            // The first point lies in the sidebar, 100 pixels from the left; the second lies in
            // the page area near the right edge.
            QVERIFY(shot.pixelColor(100, shot.height() - 20)
                    != shot.pixelColor(shot.width() - 30, shot.height() - 70));
            // The row's tag and the page make the name, so the pictures of different rows and
            // pages do not overwrite each other.
            const QString name
                = QString::fromLatin1(QTest::currentDataTag()) + QLatin1Char('-') + rawValue(page);
            QVERIFY(!saveArtifact(shot, name).isEmpty());
            // The whole page as it scrolls, to look at what lies below the frame.
            QVERIFY(!saveArtifact(m_view->pageArea(page)->widget()->grab().toImage(),
                                  name + QStringLiteral("-whole"))
                         .isEmpty());
        }
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the generated .moc has to be included
// below it; without that the test does not link.
QTEST_MAIN(TestOverlaySettingsView)
#include "tst_overlaysettingsview.moc"
