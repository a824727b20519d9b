// The program's other windows from the keyboard and a screen reader: the player database with its
// form and import preview, the match sheet with its header form, the settings on every page, the
// shields and the connections on every page.

#include "app/AppAppearance.h"
#include "app/CommandCenter.h"
#include "app/ToastModifier.h"
#include "app/UserDefaults.h"
#include "home/EditSetSheet.h"
#include "home/MainDashboardView.h"
#include "home/QuickMatchSetupView.h"
#include "panel/PanelToolbar.h"
#include "panel/SheetHost.h"
#include "players/DoublesPairSelectorView.h"
#include "players/PlayerDatabaseSelectionView.h"
#include "players/PlayerFormView.h"
#include "players/PlayerImportView.h"
#include "players/PlayerManagerView.h"
#include "server/ui/HelpOBSView.h"
#include "server/ui/MobileConnectionView.h"
#include "settings/GeneralSettingsPage.h"
#include "settings/LogoManagerView.h"
#include "settings/MediaLibraryView.h"
#include "settings/OverlaySettingsView.h"
#include "settings/SegmentedChoice.h"
#include "sheet/MatchSheetInfoForm.h"
#include "sheet/MatchSheetView.h"
#include "sheet/SheetDesktop.h"

#include "ConnectionsWidgetTesting.h"
#include "FakeServerClock.h"
#include "IsolatedHome.h"
#include "LineupTesting.h"
#include "PanelFixture.h"
#include "PlayerWindowTesting.h"
#include "SettingsTesting.h"
#include "WidgetTesting.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTableView>
#include <QWheelEvent>
#include <QtTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using velmora::test::shownRect;
using velmora::test::accessibleNameOf;
using velmora::test::drawsItsFocus;
using velmora::test::findControl;
using velmora::test::typeKey;

namespace {

// The windows, and the sheets they open over themselves.
enum class Win {
    Players,
    PlayerForm,
    ImportPreview,
    Sheet,
    SheetForm,
    Settings,
    Shields,
    Connections,
};

// Stands in for the desktop: a mail program that takes every message, a printer never chosen.
class QuietDesktop final : public SheetDesktop
{
public:
    void composeMail(const MatchSheetMail &, const QString &, QObject *,
                     std::function<void(bool)> finished) override
    {
        finished(true);
    }
    void revealFile(const QString &) override { }
    void choosePrinter(QPrinter *, QWidget *, std::function<void()>) override { }
};

// The main window as far as these windows see it: a button that opens the window under test,
// through the sheet host that presents every sheet of the program.
class Host final : public QWidget
{
public:
    using Factory = std::function<QDialog *(QWidget *window)>;

    explicit Host(Factory factory)
    {
        setWindowTitle(u"Velmora"_s);
        resize(1300, 900);
        opener = new QPushButton(u"Abrir"_s, this);
        opener->move(20, 20);
        other = new QPushButton(u"Otro"_s, this);
        other->move(120, 20);
        sheets = new SheetHost(this);
        sheets->addSheet(
            u"window"_s, [this] { return wanted; }, [this] { wanted = false; }, std::move(factory));
        connect(opener, &QPushButton::clicked, this, [this] {
            wanted = true;
            sheets->refresh();
        });
    }

    void lower()
    {
        wanted = false;
        sheets->refresh();
    }

    QPushButton *opener;
    QPushButton *other;
    SheetHost *sheets;
    bool wanted = false;
};

// The dialog now on top of `root`'s window: the one that has the keyboard.
QDialog *activeDialog()
{
    return qobject_cast<QDialog *>(QApplication::activeWindow());
}

// Everything the windows read, in scratch folders: a player store with three players, the shared
// model on a hand-moved clock, the connections' own settings and clock.
class Windows
{
public:
    Windows()
    {
        // What an earlier case chose is forgotten.
        for (const QString &key :
             {u"appLanguage"_s, u"AppleLanguages"_s, u"appAppearance"_s, u"settings.page"_s})
            UserDefaults::standard().remove(key);
        settings.reset();
        settings.model->setTeamNameLeft(u"CTM Norte"_s);
        settings.model->setTeamNameRight(u"CTM Sur"_s);
        players = std::make_unique<playertest::StoreFixture>(playertest::storedPlayers());
        csv = settings.file(u"club.csv"_s,
                            "Nombre;Licencia;Club\nAna Ruiz;123;CTM Norte\nBea Sol;456;\n");
    }

    ~Windows()
    {
        host.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opens `window` from the host's button (pressed with the keyboard), and for the sheets of a
    // window, that window first and then the sheet from its own control. Returns the window in
    // front, with the keyboard.
    QDialog *open(Win window, int page = 0)
    {
        opened = window;
        switch (window) {
        case Win::Players:
        case Win::PlayerForm:
        case Win::ImportPreview:
            host = std::make_unique<Host>([this](QWidget *parent) -> QDialog * {
                auto chooser = std::make_unique<playertest::FakeFileChooser>();
                chooser->answer = csv;
                playerChooser = chooser.get();
                return new PlayerManagerView(
                    *players->store, [this] { host->lower(); }, std::move(chooser), parent);
            });
            break;
        case Win::Sheet:
        case Win::SheetForm:
            host = std::make_unique<Host>([this](QWidget *parent) -> QDialog * {
                return new MatchSheetView(
                    u"CTM Norte"_s, u"CTM Sur"_s, {u"Ana"_s, u"Bea"_s, u"Carla"_s},
                    {u"Xenia"_s, u"Yoli"_s, u"Zoe"_s}, {},
                    QDateTime(QDate(2025, 3, 13), QTime(18, 30)), true, *players->store,
                    std::make_unique<QuietDesktop>(), parent);
            });
            break;
        case Win::Settings:
            UserDefaults::standard().setValue(u"settings.page"_s,
                                              rawValue(allSettingsPages.at(std::size_t(page))));
            host = std::make_unique<Host>([this](QWidget *parent) -> QDialog * {
                return new OverlaySettingsView(
                    *settings.model, settings.chooser, [this] { ++relaunches; }, parent);
            });
            break;
        case Win::Shields:
            host = std::make_unique<Host>([this](QWidget *parent) -> QDialog * {
                return new LogoManagerView(*settings.model, settings.chooser, parent);
            });
            break;
        case Win::Connections:
            connectionDefaults.setValue(
                u"connections.page"_s,
                ConnectionsGuide::rawValue(ConnectionsGuide::allSections.at(std::size_t(page))));
            host = std::make_unique<Host>([this](QWidget *parent) -> QDialog * {
                HelpOBSView::Options options;
                options.addresses = [this] {
                    QList<RedLocal::Direccion> addresses {{u"Wi-Fi"_s, u"192.168.1.20"_s}};
                    if (twoAddresses)
                        addresses.append({u"Ethernet"_s, u"10.0.0.7"_s});
                    return addresses;
                };
                options.keysStatus = [] { return HelpOBSView::KeysStatus::Active; };
                options.clock = &clock;
                options.toastTimers = [this] { return toasts.make(); };
                options.defaults = &connectionDefaults;
                options.accessCode = u"123456"_s;
                return new HelpOBSView(options, parent);
            });
            break;
        }
        host->show();
        host->activateWindow();
        if (!QTest::qWaitForWindowActive(host.get()))
            return nullptr;
        host->opener->setFocus(Qt::TabFocusReason);
        typeKey(host.get(), Qt::Key_Space);
        if (!QTest::qWaitFor([this] { return host->sheets->currentSheet() != nullptr; }))
            return nullptr;
        main = host->sheets->currentSheet();
        if (!QTest::qWaitForWindowActive(main))
            return nullptr;

        QWidget *sheetOpener = nullptr;
        switch (window) {
        case Win::PlayerForm:
            sheetOpener = findControl(main, u"Editar"_s);
            selectFirstRow();
            break;
        case Win::ImportPreview:
            sheetOpener = findControl(main, u"Excel"_s);
            break;
        case Win::SheetForm:
            sheetOpener = findControl(main, u"Completar datos"_s);
            break;
        default:
            return main;
        }
        if (!sheetOpener)
            return nullptr;
        sheetOpener->setFocus(Qt::TabFocusReason);
        innerOpener = sheetOpener;
        if (window == Win::ImportPreview)
            velmora::test::findAction(main, u"Importar desde CSV…"_s)->trigger();
        else
            static_cast<QAbstractButton *>(sheetOpener)->click();
        if (!QTest::qWaitFor([this] {
                QDialog *front = activeDialog();
                // Not the import's progress while the file is still read.
                return front && front != main && !qobject_cast<QMessageBox *>(front)
                    && !qobject_cast<QProgressDialog *>(front);
            }))
            return nullptr;
        return activeDialog();
    }

    void selectFirstRow()
    {
        auto *manager = qobject_cast<PlayerManagerView *>(main.data());
        QTableView *table = manager->table();
        table->selectRow(0);
    }

    // Where the operator was before the window opened: the host's button, or the control of the
    // window that opened its sheet.
    QWidget *opener() const
    {
        return innerOpener ? innerOpener.data() : static_cast<QWidget *>(host->opener);
    }

    velmora::test::SettingsFixture settings;
    std::unique_ptr<playertest::StoreFixture> players;
    QString csv;
    playertest::FakeFileChooser *playerChooser = nullptr;
    QTemporaryDir connectionFolder;
    UserDefaults connectionDefaults {connectionFolder.filePath(u"settings.json"_s)};
    FakeServerClock clock;
    ManualToastTimers toasts;
    int relaunches = 0;
    // The computer is on two networks: the phone's sheet offers a choice of address.
    bool twoAddresses = false;
    Win opened = Win::Players;
    std::unique_ptr<Host> host;
    QPointer<QDialog> main;
    QPointer<QWidget> innerOpener;
};

// Which of two controls comes first when reading the window: of the two widgets below their
// nearest common container that hold them, the one above, or on the same line the one to the
// left. Scrolling does not change it.
bool readsBefore(QWidget *a, QWidget *b)
{
    QList<QWidget *> pathA;
    for (QWidget *up = a; up; up = up->isWindow() ? nullptr : up->parentWidget())
        pathA.prepend(up);
    QList<QWidget *> pathB;
    for (QWidget *up = b; up; up = up->isWindow() ? nullptr : up->parentWidget())
        pathB.prepend(up);
    qsizetype depth = 0;
    while (depth < pathA.size() && depth < pathB.size() && pathA.at(depth) == pathB.at(depth))
        ++depth;
    if (depth >= pathA.size() || depth >= pathB.size())
        return depth >= pathA.size(); // a container reads before what it holds
    const QRect first = pathA.at(depth)->geometry();
    const QRect second = pathB.at(depth)->geometry();
    const bool sameLine = first.top() < second.bottom() && second.top() < first.bottom();
    if (sameLine)
        return first.left() < second.left();
    return first.top() < second.top();
}

// Whether any of `control` shows: it is not scrolled away inside the window's scroll areas.
bool inSight(QWidget *control)
{
    QRect shown = control->rect();
    for (QWidget *up = control; !up->isWindow(); up = up->parentWidget()) {
        shown.translate(up->pos());
        shown &= up->parentWidget()->rect();
    }
    return !shown.isEmpty();
}

QString describe(const QList<QWidget *> &stops)
{
    QStringList names;
    for (QWidget *stop : stops)
        names.append(stop ? accessibleNameOf(stop) : u"(nothing)"_s);
    return names.join(u" → "_s);
}

// The alert a window shows of itself (what a screen reader reads out as an alert), if any.
QWidget *noticeOn(QWidget *window)
{
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window))
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
        if (iface && iface->role() == QAccessible::AlertMessage)
            return widget;
    }
    return nullptr;
}

// The panel's sheets and questions, opened from the panel the way the operator opens them: with the
// keyboard on the control that opens them, or on a control of the panel when a question comes.
enum class PanelSheet {
    SetCorrection,
    Lineup,
    Pairs,
    QuickMatch,
    Media,
    QR,
    FirstService,
    Timeout,
    PhoneTimeout,
    StartScreen,
    Players,
    Settings,
    Shields,
    Connections,
    MatchSheet,
};

class PanelSheets
{
public:
    PanelSheets()
        : chooser(std::make_shared<velmora::test::FakeFileChooser>())
        , fx({1920, 1055}, false, chooser)
    { }

    // Opens `sheet` and returns it in front, with the keyboard.
    QDialog *open(PanelSheet sheet)
    {
        fx.v().activateWindow();
        if (!QTest::qWaitForWindowActive(&fx.v()))
            return nullptr;
        PanelFlow &flow = fx.flow();
        const auto team = [&] {
            flow.requestStart(PanelFlow::AppMode::TeamMatch);
            fx.settle();
            flow.setLeftPlayerNames({u"Ana"_s, u"Bea"_s, u"Carla"_s});
            flow.setRightPlayerNames({u"Xenia"_s, u"Yoli"_s, u"Zoe"_s});
        };
        const auto quick = [&] {
            flow.startQuickMatchFromHome({});
            fx.settle();
            fx.m().setNameLeft(u"Ana"_s);
            fx.m().setNameRight(u"Bea"_s);
            flow.startQuickMatchFromPanel();
        };
        // A control of the panel has the keyboard when a question comes.
        const auto focusOn = [&](const QString &name, const QString &group = {}) {
            opener = findControl(&fx.v(), name, group);
            openerName = accessibleNameOf(opener);
            if (opener) {
                opener->setFocus(Qt::TabFocusReason);
                fx.v().setAttribute(Qt::WA_KeyboardFocusChange);
            }
            return opener != nullptr;
        };
        const auto pressOpener
            = [&](const QString &name, const QString &group = {}, QWidget *root = nullptr) {
                  // A question answered on the way has given the keyboard back to the panel.
                  if (!QTest::qWaitFor([this] {
                          return QGuiApplication::focusWindow() == fx.v().windowHandle()
                              && QApplication::activeWindow() == &fx.v();
                      }))
                      return false;
                  opener = findControl(root ? root : &fx.v(), name, group);
                  if (!opener)
                      return false;
                  opener->setFocus(Qt::TabFocusReason);
                  fx.v().setAttribute(Qt::WA_KeyboardFocusChange); // reached with Tab
                  openerName = accessibleNameOf(opener);
                  if (openWith == velmora::test::Input::ScreenReader)
                      return velmora::test::operate(qobject_cast<QAbstractButton *>(opener.data()),
                                                    openWith);
                  typeKey(&fx.v(), Qt::Key_Space);
                  return true;
              };
        bool asked = false;
        switch (sheet) {
        case PanelSheet::SetCorrection:
            quick();
            for (int i = 0; i < 11; ++i)
                flow.addPointFromPanel(ScoreSide::Left);
            flow.confirmSetFinished();
            fx.settle();
            asked = pressOpener(u"Set 1 (Jugador local)"_s);
            break;
        case PanelSheet::Lineup:
            flow.requestStart(PanelFlow::AppMode::TeamMatch);
            fx.settle();
            if (flow.playerStore().players().isEmpty())
                paneltest::storeClubPlayers(flow.playerStore());
            asked = pressOpener(u"Base de datos (Jugadores locales)"_s);
            break;
        case PanelSheet::Pairs:
            team();
            fx.settle();
            if (!focusOn(u"Insertar jugadores"_s))
                return nullptr;
            fx.m().setShowDoublesDeciderPopup(true);
            fx.settle(100ms);
            if (fx.dialogName() != QLatin1String("doublesDecider"))
                return nullptr;
            typeKey(fx.dialog(), Qt::Key_Return); // "Jugar dobles"
            asked = true;
            break;
        case PanelSheet::QuickMatch:
            asked = pressOpener(u"Partido rápido"_s, {}, fx.v().homeScreen());
            break;
        case PanelSheet::Media:
            quick();
            fx.v().togglePreviewsAnimated();
            fx.settle();
            asked = pressOpener(u"Editar (Multimedia)"_s);
            break;
        case PanelSheet::QR:
            quick();
            fx.settle();
            asked = pressOpener(u"Conectar móvil"_s, {}, static_cast<QWidget *>(&fx.v().toolbar()));
            break;
        case PanelSheet::FirstService:
            team();
            fx.settle();
            if (!focusOn(u"Calentamiento"_s))
                return nullptr;
            flow.startWarmUp();
            flow.endWarmUp();
            asked = true;
            break;
        case PanelSheet::Timeout:
            quick();
            fx.settle();
            if (!focusOn(u"+1 (Jugador local)"_s, u"Jugador local"_s))
                return nullptr;
            flow.requestTimeout(1);
            asked = true;
            break;
        case PanelSheet::PhoneTimeout:
            quick();
            fx.settle();
            if (!focusOn(u"+1 (Jugador local)"_s, u"Jugador local"_s))
                return nullptr;
            flow.dispatchRemoteCommand(u"timeoutLeft"_s);
            asked = true;
            break;
        case PanelSheet::StartScreen:
            quick();
            fx.settle();
            asked = pressOpener(u"Editar…"_s);
            break;
        case PanelSheet::Players:
        case PanelSheet::Settings:
            quick();
            fx.settle();
            asked = pressOpener(sheet == PanelSheet::Players ? u"Jugadores"_s : u"Ajustes"_s, {},
                                static_cast<QWidget *>(&fx.v().toolbar()));
            break;
        case PanelSheet::Shields:
            quick();
            fx.settle();
            asked = pressOpener(u"Escudos Equipos"_s);
            break;
        case PanelSheet::Connections:
            asked = pressOpener(u"Conexiones y OBS"_s, {}, fx.v().homeScreen());
            break;
        case PanelSheet::MatchSheet:
            team();
            fx.settle();
            asked = pressOpener(u"Acta"_s, {}, static_cast<QWidget *>(&fx.v().toolbar()));
            break;
        }
        if (!asked) {
            qWarning("nothing to open the sheet with");
            return nullptr;
        }
        if (sheet != PanelSheet::QuickMatch
            && !QTest::qWaitFor([this] { return fx.dialog() != nullptr; })) {
            qWarning("no sheet opened");
            return nullptr;
        }
        if (sheet == PanelSheet::Pairs
            && !QTest::qWaitFor([this] { return fx.dialogName() == "doublesPairSelector"_L1; }))
            return nullptr;
        if (sheet == PanelSheet::QuickMatch) {
            auto *home = qobject_cast<MainDashboardView *>(fx.v().homeScreen());
            shown = home ? qobject_cast<QDialog *>(home->quickMatchSetupSheet()) : nullptr;
        } else {
            shown = fx.dialog();
        }
        // In front with the keyboard: the window system has said so.
        if (!shown || !QTest::qWaitFor([this] {
                return QGuiApplication::focusWindow() == shown->windowHandle()
                    && QApplication::activeWindow() == shown;
            })) {
            qWarning("the sheet is not in front");
            return nullptr;
        }
        return shown;
    }

    std::shared_ptr<velmora::test::FakeFileChooser> chooser;
    paneltest::PanelFixture fx;
    // How the opener of a sheet the operator opens is pressed: the space bar, or a screen reader's
    // action.
    velmora::test::Input openWith = velmora::test::Input::Keyboard;
    QPointer<QWidget> opener;
    // The opener's name: a control made anew (a corrected set's box) is found by it.
    QString openerName;
    QPointer<QDialog> shown;

    // Whether the keyboard is back where the operator was, on the panel in front.
    bool keyboardBackOnTheOpener()
    {
        QWidget *focus = QApplication::focusWidget();
        return QApplication::activeWindow() == &fx.v() && focus && focus->window() == &fx.v()
            && (focus == opener || accessibleNameOf(focus) == openerName);
    }
};

// The controls of `root` a user can reach and operate, as they stand now.
QList<QWidget *> operableControls(QWidget *root)
{
    QList<QWidget *> controls;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        // A Tab stop, or a button a screen reader presses without one (a stepper's arrows).
        if (widget->window() != root->window() || !widget->isVisibleTo(root)
            || !((widget->focusPolicy() & Qt::TabFocus) || qobject_cast<QAbstractButton *>(widget)))
            continue;
        controls.append(widget);
    }
    return controls;
}

// The names that more than one of those controls reads as.
QStringList sharedNames(QWidget *root)
{
    QHash<QString, int> count;
    for (QWidget *control : operableControls(root)) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
        const QString name = face ? face->text(QAccessible::Name) : QString();
        ++count[name.isEmpty()
                    ? u"(no name) "_s + QString::fromLatin1(control->metaObject()->className())
                    : name];
    }
    QStringList shared;
    for (auto it = count.cbegin(); it != count.cend(); ++it) {
        if (it.value() > 1)
            shared.append(QStringLiteral("%1 ×%2").arg(it.key()).arg(it.value()));
    }
    shared.sort();
    return shared;
}

} // namespace

Q_DECLARE_METATYPE(PanelSheet)

Q_DECLARE_METATYPE(Win)
Q_DECLARE_METATYPE(AppAppearance)

class TestWindowsKeyboard final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { playertest::useAppearance(AppAppearance::Light); }

    // Nothing an earlier case saved (a session, an encounter) asks first.
    void init() { paneltest::clearStoredFiles(); }

    void windows_data()
    {
        QTest::addColumn<Win>("window");
        QTest::addColumn<int>("page");
        QTest::newRow("Jugadores") << Win::Players << 0;
        QTest::newRow("jugador") << Win::PlayerForm << 0;
        QTest::newRow("importación") << Win::ImportPreview << 0;
        QTest::newRow("Acta") << Win::Sheet << 0;
        QTest::newRow("Datos del acta") << Win::SheetForm << 0;
        for (std::size_t page = 0; page < allSettingsPages.size(); ++page) {
            QTest::addRow("Ajustes %s", qPrintable(title(allSettingsPages.at(page))))
                << Win::Settings << int(page);
        }
        QTest::newRow("Escudos") << Win::Shields << 0;
        for (std::size_t page = 0; page < ConnectionsGuide::allSections.size(); ++page) {
            QTest::addRow(
                "Conexiones %s",
                qPrintable(ConnectionsGuide::rawValue(ConnectionsGuide::allSections.at(page))))
                << Win::Connections << int(page);
        }
    }

    // Tab goes round every control of the window and back, in the order they read, and Shift+Tab
    // the other way: no table or list keeps it. Each stop is a control with a name of its own in
    // the window, shows its focus clearly, and a button offers a screen reader its Press.
    void tabGoesRoundInReadingOrder_data() { windows_data(); }

    void tabGoesRoundInReadingOrder()
    {
        QFETCH(Win, window);
        QFETCH(int, page);
        Windows fx;
        QDialog *dialog = fx.open(window, page);
        QVERIFY(dialog);
        goRound(dialog);
    }

    // Esc and Ctrl+W close the window, and the operator is back where they were when it opened.
    void escapeAndCtrlWClose_data()
    {
        QTest::addColumn<Win>("window");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("key");
        const QList<std::pair<const char *, int>> keys {
            {"Esc", int(Qt::Key_Escape)},
            {"Ctrl+W", QKeyCombination(Qt::CTRL, Qt::Key_W).toCombined()}};
        const QList<std::tuple<const char *, Win>> windows {
            {"Jugadores", Win::Players},         {"jugador", Win::PlayerForm},
            {"importación", Win::ImportPreview}, {"Acta", Win::Sheet},
            {"Datos del acta", Win::SheetForm},  {"Ajustes", Win::Settings},
            {"Escudos", Win::Shields},           {"Conexiones", Win::Connections}};
        for (const auto &[name, window] : windows) {
            for (const auto &[keyName, key] : keys)
                QTest::addRow("%s, %s", name, keyName) << window << 0 << key;
        }
    }

    void escapeAndCtrlWClose()
    {
        QFETCH(Win, window);
        QFETCH(int, page);
        QFETCH(int, key);
        Windows fx;
        QPointer<QDialog> dialog = fx.open(window, page);
        QVERIFY(dialog);
        if (window == Win::Sheet)
            QVERIFY(velmora::test::press(dialog, u"Guardar PDF"_s)); // nothing left to ask
        const QKeyCombination keys = QKeyCombination::fromCombined(key);
        typeKey(dialog, keys.key(), keys.keyboardModifiers());
        QTRY_VERIFY2(!dialog || !dialog->isVisible(), "the window stays open");
        QTRY_COMPARE(QApplication::focusWidget(), fx.opener());
    }

    // Return and Space press the focused control, whatever kind of button it is and whether or
    // not the window has a default; Return goes to the default only from a control that is no
    // button.
    void returnAndSpacePressTheFocusedControl_data()
    {
        QTest::addColumn<Win>("window");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("effect");
        const QList<std::tuple<const char *, Win, int, const char *, const char *>> rows {
            {"Jugadores", Win::Players, 0, "Categoría", "menu"},
            {"Jugadores", Win::Players, 0, "Excel", "menu"},
            {"Jugadores", Win::Players, 0, "Añadir", "player form"},
            {"Jugadores", Win::Players, 0, "Femenino", "women only"},
            {"jugador", Win::PlayerForm, 0, "Elegir un club que ya está en la base de datos",
             "menu"},
            {"jugador", Win::PlayerForm, 0, "Cancelar", "closes"},
            {"importación", Win::ImportPreview, 0, "Elegir un club que ya está en la base de datos",
             "menu"},
            {"Acta", Win::Sheet, 0, "Guardar PDF", "saved"},
            {"Acta", Win::Sheet, 0, "Completar datos", "header form"},
            {"Acta", Win::Sheet, 0, "Cerrar", "close warning"},
            {"Datos del acta", Win::SheetForm, 0,
             "Elegir de la base de datos (Delegado del equipo ABC)", "menu"},
            {"Datos del acta", Win::SheetForm, 0, "Vaciar datos de este partido", "stays"},
            {"Datos del acta", Win::SheetForm, 0, "Ciudad", "closes on Return"},
            {"Ajustes", Win::Settings, 0, "Oscuro", "dark"},
            {"Ajustes", Win::Settings, 0, "Listo", "closes"},
            {"Escudos", Win::Shields, 0, "Elegir… (CTM Norte)", "chooser"},
            {"Escudos", Win::Shields, 0, "Listo", "closes"},
            {"Conexiones", Win::Connections, 0, "Copiar esta dirección (Página para OBS)",
             "copied"},
            {"Conexiones", Win::Connections, 1, "Mando de partido rápido", "QR sheet"},
        };
        for (const auto &[name, window, page, control, effect] : rows) {
            for (const char *key : {"Return", "Space"}) {
                QTest::addRow("%s, %s, %s", name, control, key)
                    << window << page << QString::fromUtf8(control)
                    << QString::fromLatin1(key) + u':' + QString::fromUtf8(effect);
            }
        }
    }

    void returnAndSpacePressTheFocusedControl()
    {
        QFETCH(Win, window);
        QFETCH(int, page);
        QFETCH(QString, control);
        QFETCH(QString, effect);
        const QString key = effect.section(u':', 0, 0);
        effect = effect.section(u':', 1);
        Windows fx;
        QPointer<QDialog> dialog = fx.open(window, page);
        QVERIFY(dialog);
        const auto restore = qScopeGuard([] { playertest::useAppearance(AppAppearance::Light); });
        QWidget *target = findControl(dialog, control);
        QVERIFY(target);
        target->setFocus(Qt::TabFocusReason);
        QVERIFY(target->hasFocus());
        auto *button = qobject_cast<QAbstractButton *>(target);
        if (!button && effect != QLatin1String("closes on Return"))
            QFAIL("not a button");
        std::unique_ptr<QSignalSpy> clicked;
        if (button)
            clicked = std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked);
        // A menu that opens is read and closed again.
        QPointer<QMenu> menu;
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&menu] {
            if (auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                menu = popup;
                popup->close();
            }
        });
        closer.start(20);

        typeKey(dialog, key == QLatin1String("Return") ? Qt::Key_Return : Qt::Key_Space);
        QCoreApplication::processEvents();

        if (effect == QLatin1String("closes on Return")) {
            if (key == QLatin1String("Return"))
                QTRY_VERIFY(!dialog || !dialog->isVisible());
            else
                QVERIFY(dialog && dialog->isVisible()); // a space in the field
            return;
        }
        if (effect == QLatin1String("closes")) {
            QTRY_VERIFY(!dialog || !dialog->isVisible());
            QCOMPARE(clicked->size(), 1);
            return;
        }
        // Anything else leaves the window open, with the focused button pressed once.
        QTRY_COMPARE(clicked->size(), 1);
        QVERIFY2(dialog && dialog->isVisible(), "the window closed");
        if (effect == QLatin1String("menu")) {
            QTRY_VERIFY(menu);
        } else if (effect == QLatin1String("player form")) {
            QTRY_VERIFY(qobject_cast<PlayerFormView *>(QApplication::activeWindow()));
        } else if (effect == QLatin1String("women only")) {
            auto *manager = qobject_cast<PlayerManagerView *>(dialog.data());
            QCOMPARE(manager->list().filter().gender, std::optional(Gender::Female));
        } else if (effect == QLatin1String("saved")) {
            QVERIFY(qobject_cast<MatchSheetView *>(dialog.data())->hasSavedPDF());
        } else if (effect == QLatin1String("header form")) {
            QTRY_VERIFY(qobject_cast<MatchSheetInfoForm *>(QApplication::activeWindow()));
        } else if (effect == QLatin1String("close warning")) {
            QTRY_VERIFY(qobject_cast<MatchSheetView *>(dialog.data())->closeWarning());
        } else if (effect == QLatin1String("dark")) {
            QCOMPARE(UserDefaults::standard().stringValue(u"appAppearance"_s), u"dark"_s);
        } else if (effect == QLatin1String("chooser")) {
            QCOMPARE(fx.settings.chooser->opened, 1);
        } else if (effect == QLatin1String("copied")) {
            QCOMPARE(qobject_cast<HelpOBSView *>(dialog.data())->toast()->message(),
                     std::optional(u"Dirección copiada"_s));
        } else if (effect == QLatin1String("QR sheet")) {
            QTRY_VERIFY(qobject_cast<HelpOBSView *>(dialog.data())->qrSheet());
        } else if (effect != QLatin1String("stays")) {
            QFAIL(qPrintable(u"unknown effect "_s + effect));
        }
    }

    // The rows of the player table answer the keys the buttons under it stand for: Return edits
    // the player of the row the arrows are on, Delete and Backspace ask to delete it.
    void theTableRowsTakeReturnAndDelete_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("effect");
        QTest::newRow("Return") << QList<int> {Qt::Key_Return} << u"edits"_s;
        QTest::newRow("Enter") << QList<int> {Qt::Key_Enter} << u"edits"_s;
        QTest::newRow("Down, Return") << QList<int> {Qt::Key_Down, Qt::Key_Return} << u"edits"_s;
        QTest::newRow("Delete") << QList<int> {Qt::Key_Delete} << u"asks"_s;
        QTest::newRow("Down, Backspace")
            << QList<int> {Qt::Key_Down, Qt::Key_Backspace} << u"asks"_s;
        QTest::newRow("Delete, then Return on the question")
            << QList<int> {Qt::Key_Delete, Qt::Key_Return} << u"kept"_s;
    }

    void theTableRowsTakeReturnAndDelete()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, effect);
        Windows fx;
        QDialog *dialog = fx.open(Win::Players);
        QVERIFY(dialog);
        auto *manager = qobject_cast<PlayerManagerView *>(dialog);
        QTableView *table = manager->table();
        table->setFocus(Qt::TabFocusReason);
        table->setCurrentIndex(table->model()->index(0, 0));
        for (const int key : keys) {
            QWidget *front = QApplication::activeWindow();
            typeKey(front, Qt::Key(key));
            QTest::qWait(20);
        }
        // The row the keys ended on: the first, or the second after Down.
        const int row = keys.contains(Qt::Key_Down) ? 1 : 0;
        const PlayerProfile player = manager->list().visiblePlayer(row);
        if (effect == QLatin1String("edits")) {
            QTRY_VERIFY(qobject_cast<PlayerFormView *>(QApplication::activeWindow()));
            auto *form = qobject_cast<PlayerFormView *>(QApplication::activeWindow());
            QCOMPARE(form->player().id, player.id);
        } else if (effect == QLatin1String("asks")) {
            QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeWindow()));
            auto *alert = qobject_cast<QMessageBox *>(QApplication::activeWindow());
            QCOMPARE(alert->windowTitle(), u"¿Borrar jugador?"_s);
            QVERIFY(alert->informativeText().contains(player.displayName));
        } else {
            // Return on the question is "Cancelar": the player stays, and so does the keyboard.
            QTRY_VERIFY(!qobject_cast<QMessageBox *>(QApplication::activeWindow()));
            QCOMPARE(fx.players->store->players().size(), 3);
            QTRY_COMPARE(QApplication::focusWidget(), table);
        }
    }

    // After the player form, the import preview or the import's error alert closes, the keyboard
    // is where the operator was, whichever way it closed.
    void theKeyboardComesBackToTheOpener_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("closing");
        QTest::newRow("form from Añadir, Cancelar") << u"Añadir"_s << u"Cancelar"_s;
        QTest::newRow("form from Añadir, saved") << u"Añadir"_s << u"save"_s;
        QTest::newRow("form from Editar, saved") << u"Editar"_s << u"save"_s;
        QTest::newRow("form from the table, Esc") << u"Jugadores"_s << u"Esc"_s;
        QTest::newRow("import error from Excel, Return") << u"Excel"_s << u"error"_s;
        QTest::newRow("import preview from Excel, imported") << u"Excel"_s << u"import"_s;
    }

    void theKeyboardComesBackToTheOpener()
    {
        QFETCH(QString, opener);
        QFETCH(QString, closing);
        Windows fx;
        QDialog *dialog = fx.open(Win::Players);
        QVERIFY(dialog);
        fx.selectFirstRow();
        QWidget *control = findControl(dialog, opener);
        QVERIFY(control);
        control->setFocus(Qt::TabFocusReason);
        dialog->setAttribute(Qt::WA_KeyboardFocusChange); // reached with Tab
        if (closing == QLatin1String("error")) {
            // A file without players below its titles.
            fx.playerChooser->answer = fx.settings.file(u"vacio.csv"_s, "Nombre;Licencia\n");
            velmora::test::findAction(dialog, u"Importar desde CSV…"_s)->trigger();
            QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeWindow()));
            typeKey(QApplication::activeWindow(), Qt::Key_Return);
        } else if (closing == QLatin1String("import")) {
            velmora::test::findAction(dialog, u"Importar desde CSV…"_s)->trigger();
            QTRY_VERIFY(qobject_cast<PlayerImportView *>(QApplication::activeWindow()));
            // The import button is the preview's default: Return from its club field.
            auto *preview = qobject_cast<PlayerImportView *>(QApplication::activeWindow());
            findControl(preview, u"Club para los que no lo traen"_s)->setFocus();
            typeKey(preview, Qt::Key_Return);
            QTRY_COMPARE(fx.players->store->players().size(), 5);
        } else {
            typeKey(dialog, Qt::Key_Return);
            QTRY_VERIFY(qobject_cast<PlayerFormView *>(QApplication::activeWindow()));
            auto *form = qobject_cast<PlayerFormView *>(QApplication::activeWindow());
            if (closing == QLatin1String("save")) {
                for (const QString &field : {u"Nombre completo"_s, u"Nombre en el marcador"_s}) {
                    auto *edit = findControl<QLineEdit>(form, field);
                    edit->setFocus();
                    if (edit->text().isEmpty())
                        playertest::typeText(edit, u"Eva Sol"_s);
                }
                QVERIFY(velmora::test::press(form,
                                             form->windowTitle() == u"Añadir jugador"_s
                                                 ? u"Añadir jugador"_s
                                                 : u"Guardar cambios"_s));
            } else if (closing == QLatin1String("Esc")) {
                typeKey(form, Qt::Key_Escape);
            } else {
                QVERIFY(velmora::test::press(form, closing));
            }
        }
        QTRY_VERIFY(QApplication::activeWindow() == dialog);
        QTRY_COMPARE(QApplication::focusWidget(), control);
        QVERIFY(drawsItsFocus(control));
    }

    // One key on the focused language picker, or a turn of the wheel over it, changes no
    // language and asks for no restart: the keys that would step the shown language open the
    // list instead.
    void aStrayKeyOnTheLanguagePickerChangesNothing_data()
    {
        QTest::addColumn<int>("input"); // a key, or none for the wheel
        QTest::addColumn<bool>("opensTheList");
        QTest::newRow("Down") << int(Qt::Key_Down) << true;
        QTest::newRow("Up") << int(Qt::Key_Up) << true;
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << true;
        QTest::newRow("End") << int(Qt::Key_End) << true;
        QTest::newRow("a letter") << int(Qt::Key_E) << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << true;
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("the wheel") << 0 << false;
    }

    void aStrayKeyOnTheLanguagePickerChangesNothing()
    {
        QFETCH(int, input);
        QFETCH(bool, opensTheList);
        Windows fx;
        QDialog *dialog = fx.open(Win::Settings, 0);
        QVERIFY(dialog);
        GeneralSettingsPage *page = qobject_cast<OverlaySettingsView *>(dialog)->generalPage();
        QComboBox *picker = page->languagePicker();
        picker->setFocus(Qt::TabFocusReason);
        const int shown = picker->currentIndex();
        if (input == 0) {
            const QPoint middle = picker->rect().center();
            QWheelEvent wheel(middle, picker->mapToGlobal(middle), QPoint(), QPoint(0, -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(picker, &wheel);
        } else {
            typeKey(dialog, Qt::Key(input));
        }
        QCoreApplication::processEvents();
        const bool listShown = picker->view()->isVisible();
        picker->hidePopup();
        QCOMPARE(listShown, opensTheList);
        QCOMPARE(picker->currentIndex(), shown);
        QVERIFY(!page->relaunchAlert());
        QVERIFY(!UserDefaults::standard().contains(u"appLanguage"_s));
        QCOMPARE(fx.relaunches, 0);
    }

    // A language chosen in the opened list asks to restart; Return there gives "Más tarde" and
    // the keyboard goes back to the picker. "Reiniciar ahora" is a Tab away.
    void aDeliberateChoiceAsksAndReturnSaysLater_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("relaunches");
        QTest::newRow("Return") << QList<int> {Qt::Key_Return} << 0;
        QTest::newRow("Space") << QList<int> {Qt::Key_Space} << 0;
        QTest::newRow("Esc") << QList<int> {Qt::Key_Escape} << 0;
        QTest::newRow("Tab, Space") << QList<int> {Qt::Key_Tab, Qt::Key_Space} << 1;
        QTest::newRow("Tab, Return") << QList<int> {Qt::Key_Tab, Qt::Key_Return} << 1;
    }

    void aDeliberateChoiceAsksAndReturnSaysLater()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, relaunches);
        Windows fx;
        QDialog *dialog = fx.open(Win::Settings, 0);
        QVERIFY(dialog);
        GeneralSettingsPage *page = qobject_cast<OverlaySettingsView *>(dialog)->generalPage();
        QComboBox *picker = page->languagePicker();
        picker->setFocus(Qt::TabFocusReason);
        picker->showPopup();
        QTRY_VERIFY(picker->view()->isVisible());
        const int english = picker->findText(u"English"_s);
        picker->view()->setCurrentIndex(picker->model()->index(english, 0));
        QTest::keyClick(picker->view(), Qt::Key_Return);
        QTRY_VERIFY(page->relaunchAlert());
        QMessageBox *alert = page->relaunchAlert();
        QTRY_COMPARE(QApplication::activeWindow(), alert);
        QCOMPARE(UserDefaults::standard().stringValue(u"appLanguage"_s), u"en"_s);
        QCOMPARE(alert->defaultButton()->text(), u"Más tarde"_s);
        QCOMPARE(accessibleNameOf(QApplication::focusWidget()), u"Más tarde"_s);
        for (const int key : keys)
            typeKey(alert, Qt::Key(key));
        QTRY_VERIFY(!page->relaunchAlert() || !page->relaunchAlert()->isVisible());
        QCOMPARE(fx.relaunches, relaunches);
        if (relaunches == 0)
            QTRY_COMPARE(QApplication::focusWidget(), picker);
    }

    // The appearance cards are pickers: a screen reader hears which one is chosen, and its
    // Toggle chooses another; the chosen one stays chosen.
    void theAppearanceCardsTellWhichIsChosen()
    {
        Windows fx;
        QDialog *dialog = fx.open(Win::Settings, 0);
        QVERIFY(dialog);
        const auto restore = qScopeGuard([] { playertest::useAppearance(AppAppearance::Light); });
        const auto checked = [dialog](const QString &name) {
            QAccessibleInterface *card
                = QAccessible::queryAccessibleInterface(findControl(dialog, name));
            return card && card->state().checkable && card->state().checked;
        };
        const QString desktop = title(AppAppearance::System);
        QVERIFY(checked(desktop));
        QVERIFY(!checked(u"Oscuro"_s));
        QVERIFY(velmora::test::operate(dialog, u"Oscuro"_s, velmora::test::Input::ScreenReader));
        QCOMPARE(UserDefaults::standard().stringValue(u"appAppearance"_s), u"dark"_s);
        QVERIFY(checked(u"Oscuro"_s));
        QVERIFY(!checked(desktop));
        QVERIFY(velmora::test::operate(dialog, u"Oscuro"_s, velmora::test::Input::ScreenReader));
        QCOMPARE(UserDefaults::standard().stringValue(u"appAppearance"_s), u"dark"_s);
        QVERIFY(checked(u"Oscuro"_s));
        QVERIFY(velmora::test::operate(dialog, u"Claro"_s, velmora::test::Input::Mouse));
        QCOMPARE(UserDefaults::standard().stringValue(u"appAppearance"_s), u"light"_s);
        QVERIFY(checked(u"Claro"_s));
        QVERIFY(!checked(u"Oscuro"_s));
    }

    // In a sidebar the arrows choose the page above or below, and the focus (with its ring)
    // follows the chosen row.
    void theSidebarArrowsChooseThePage_data()
    {
        QTest::addColumn<Win>("window");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("page");
        QTest::newRow("Ajustes, Down") << Win::Settings << int(Qt::Key_Down) << 1;
        QTest::newRow("Ajustes, Up at the top") << Win::Settings << int(Qt::Key_Up) << 0;
        QTest::newRow("Conexiones, Down") << Win::Connections << int(Qt::Key_Down) << 1;
        QTest::newRow("Conexiones, Up at the top") << Win::Connections << int(Qt::Key_Up) << 0;
    }

    void theSidebarArrowsChooseThePage()
    {
        QFETCH(Win, window);
        QFETCH(int, key);
        QFETCH(int, page);
        Windows fx;
        QDialog *dialog = fx.open(window, 0);
        QVERIFY(dialog);
        // The window opens on its sidebar.
        QWidget *sidebar = QApplication::focusWidget();
        QVERIFY(sidebar && dialog->isAncestorOf(sidebar));
        dialog->setAttribute(Qt::WA_KeyboardFocusChange);
        typeKey(dialog, Qt::Key(key));
        if (window == Win::Settings) {
            auto *settings = qobject_cast<OverlaySettingsView *>(dialog);
            QCOMPARE(settings->currentPage(), allSettingsPages.at(std::size_t(page)));
            QCOMPARE(QApplication::focusWidget(), settings->sidebar());
        } else {
            auto *connections = qobject_cast<HelpOBSView *>(dialog);
            const ConnectionsGuide::Section section
                = ConnectionsGuide::allSections.at(std::size_t(page));
            QCOMPARE(connections->section(), section);
            QCOMPARE(accessibleNameOf(QApplication::focusWidget()),
                     ConnectionsGuide::title(section));
        }
        QVERIFY(drawsItsFocus(QApplication::focusWidget()));
    }

    // Pictures to look at: every window with the focus on its filled button, on a sidebar row
    // and on a few other controls, in both appearances.
    void focusPictures_data()
    {
        QTest::addColumn<AppAppearance>("appearance");
        QTest::newRow("light") << AppAppearance::Light;
        QTest::newRow("dark") << AppAppearance::Dark;
    }

    void focusPictures()
    {
        QFETCH(AppAppearance, appearance);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        playertest::useAppearance(appearance);
        const auto restore = qScopeGuard([] { playertest::useAppearance(AppAppearance::Light); });
        const QList<std::tuple<Win, int, const char *, const char *>> pictures {
            {Win::Players, 0, "Añadir", "players-add"},
            {Win::Players, 0, "Jugadores", "players-table"},
            {Win::Players, 0, "Cerrar ventana", "players-close"},
            {Win::Players, 0, "Buscar por nombre, licencia o club", "players-search"},
            {Win::PlayerForm, 0, "Guardar cambios", "player-form-save"},
            {Win::PlayerForm, 0, "Elegir un club que ya está en la base de datos",
             "player-form-club-list"},
            {Win::ImportPreview, 0, "Importar 2 jugadores", "import-preview-import"},
            {Win::Sheet, 0, "Guardar PDF", "sheet-save"},
            {Win::SheetForm, 0, "Listo", "sheet-form-done"},
            {Win::SheetForm, 0, "Competición", "sheet-form-field"},
            {Win::SheetForm, 0, "Elegir de la base de datos (Delegado del equipo ABC)",
             "sheet-form-player-menu"},
            {Win::Settings, 0, "Listo", "settings-done"},
            {Win::Settings, 0, "Ajustes", "settings-sidebar"},
            {Win::Settings, 0, "Como este ordenador", "settings-chosen-card"},
            {Win::Settings, 0, "Idioma", "settings-language"},
            {Win::Settings, 3, "Color de las bandas", "settings-projector-colour"},
            {Win::Shields, 0, "Listo", "shields-done"},
            {Win::Shields, 0, "Elegir… (CTM Sur)", "shields-choose"},
            {Win::Connections, 0, "Listo", "connections-done"},
            {Win::Connections, 2, "Stream Deck", "connections-sidebar"},
            {Win::Connections, 2, "Copiar esta dirección (Punto izquierda)", "connections-copy"},
        };
        for (const auto &[window, page, control, name] : pictures) {
            Windows fx;
            QDialog *dialog = fx.open(window, page);
            QVERIFY(dialog);
            QWidget *target = findControl(dialog, QString::fromUtf8(control));
            QVERIFY2(target, control);
            target->setFocus(Qt::TabFocusReason);
            dialog->setAttribute(Qt::WA_KeyboardFocusChange);
            QCoreApplication::processEvents();
            const QImage shot = dialog->grab().toImage();
            QVERIFY(!velmora::test::saveArtifact(
                         shot, QStringLiteral("%1-%2").arg(QString::fromLatin1(name), tag))
                         .isEmpty());
            QVERIFY2(drawsItsFocus(target), control);
        }
    }

    // The panel's sheets and questions as the other windows: Tab goes round them in reading order,
    // every stop with a name of its own and a visible focus.
    void panelSheets_data()
    {
        QTest::addColumn<PanelSheet>("sheet");
        QTest::newRow("corrección de set") << PanelSheet::SetCorrection;
        QTest::newRow("alineación") << PanelSheet::Lineup;
        QTest::newRow("parejas de dobles") << PanelSheet::Pairs;
        QTest::newRow("partido rápido") << PanelSheet::QuickMatch;
        QTest::newRow("Multimedia") << PanelSheet::Media;
        QTest::newRow("QR") << PanelSheet::QR;
        QTest::newRow("primer servicio") << PanelSheet::FirstService;
        QTest::newRow("tiempo muerto") << PanelSheet::Timeout;
        QTest::newRow("presentación") << PanelSheet::StartScreen;
    }

    void panelSheetsGoRoundInReadingOrder_data() { panelSheets_data(); }

    void panelSheetsGoRoundInReadingOrder()
    {
        QFETCH(PanelSheet, sheet);
        PanelSheets panel;
        QDialog *dialog = panel.open(sheet);
        QVERIFY(dialog);
        if (sheet == PanelSheet::Media) {
            // Every page of what the media screen shows.
            auto *media = qobject_cast<MediaLibraryView *>(dialog);
            for (const MediaMode mode : allMediaModes) {
                media->modeChoice()->setValue(rawValue(mode));
                Q_EMIT media->modeChoice()->activated(rawValue(mode));
                QCoreApplication::processEvents();
                QVERIFY2(sharedNames(dialog).isEmpty(),
                         qPrintable(title(mode) + u": "_s + sharedNames(dialog).join(u", "_s)));
            }
            // A screen reader lists the other pages' buttons too: every name is its own.
            QHash<QString, int> names;
            for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
                ++names[accessibleNameOf(button)];
            for (auto it = names.cbegin(); it != names.cend(); ++it)
                QVERIFY2(it.value() == 1, qPrintable(it.key()));
            // It opens on "Listo"; the round starts from its first control.
            findControl(dialog, title(allMediaModes.front()))->setFocus(Qt::TabFocusReason);
        }
        QVERIFY2(sharedNames(dialog).isEmpty(), qPrintable(sharedNames(dialog).join(u", "_s)));
        goRound(dialog);
    }

    // A sheet opened from the keyboard shows where the keyboard is at once, on the control it
    // gave the focus to as it opened: the operator sees what Return or Space would do before the
    // first Tab.
    void panelSheetsOpenedByKeyboardShowTheirFocus_data()
    {
        QTest::addColumn<PanelSheet>("sheet");
        QTest::newRow("parejas de dobles") << PanelSheet::Pairs;
        QTest::newRow("partido rápido") << PanelSheet::QuickMatch;
        QTest::newRow("Multimedia") << PanelSheet::Media;
        QTest::newRow("QR") << PanelSheet::QR;
        QTest::newRow("primer servicio") << PanelSheet::FirstService;
        QTest::newRow("alineación") << PanelSheet::Lineup;
        QTest::newRow("corrección de set") << PanelSheet::SetCorrection;
        QTest::newRow("tiempo muerto") << PanelSheet::Timeout;
        QTest::newRow("presentación") << PanelSheet::StartScreen;
    }

    // Each as it opens is kept as a picture (opened-by-keyboard-<row>.png).
    void panelSheetsOpenedByKeyboardShowTheirFocus()
    {
        QFETCH(PanelSheet, sheet);
        PanelSheets panel;
        QDialog *dialog = panel.open(sheet);
        QVERIFY(dialog);
        QCoreApplication::processEvents();
        QVERIFY(!velmora::test::saveArtifact(dialog->grab().toImage(),
                                             u"opened-by-keyboard-"_s
                                                 + QString::fromUtf8(QTest::currentDataTag()))
                     .isEmpty());
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus && focus->window() == dialog);
        QVERIFY2(drawsItsFocus(focus), qPrintable(accessibleNameOf(focus)));
        // Its name of its own, as a screen reader starts reading the sheet there.
        const QString name = accessibleNameOf(focus);
        QVERIFY2(!name.isEmpty() && findControl(dialog, name) == focus, qPrintable(name));
    }

    // Esc, Ctrl+W and the title bar's close button close the sheet, and the keyboard is back on
    // the control of the panel that had it. Closing the timeout ends it, as its "Cancelar tiempo
    // muerto" does: no countdown runs on with its sheet gone.
    void panelSheetsCloseOnEscAndCtrlW_data()
    {
        QTest::addColumn<PanelSheet>("sheet");
        QTest::addColumn<int>("key");
        // No key: the close button, as the desktop's title bar asks the sheet to close.
        const QList<std::pair<const char *, int>> keys {
            {"Esc", int(Qt::Key_Escape)},
            {"Ctrl+W", QKeyCombination(Qt::CTRL, Qt::Key_W).toCombined()},
            {"botón de cerrar", 0}};
        const QList<std::pair<const char *, PanelSheet>> sheets {
            {"corrección de set", PanelSheet::SetCorrection},
            {"alineación", PanelSheet::Lineup},
            {"parejas de dobles", PanelSheet::Pairs},
            {"partido rápido", PanelSheet::QuickMatch},
            {"Multimedia", PanelSheet::Media},
            {"QR", PanelSheet::QR},
            {"primer servicio", PanelSheet::FirstService},
            {"tiempo muerto", PanelSheet::Timeout},
            {"tiempo muerto del móvil", PanelSheet::PhoneTimeout},
            {"presentación", PanelSheet::StartScreen}};
        for (const auto &[name, sheet] : sheets) {
            for (const auto &[keyName, key] : keys)
                QTest::addRow("%s, %s", name, keyName) << sheet << key;
        }
    }

    void panelSheetsCloseOnEscAndCtrlW()
    {
        QFETCH(PanelSheet, sheet);
        QFETCH(int, key);
        PanelSheets panel;
        QPointer<QDialog> dialog = panel.open(sheet);
        QVERIFY(dialog);
        const bool timeout = sheet == PanelSheet::Timeout || sheet == PanelSheet::PhoneTimeout;
        if (timeout) {
            // Its interlude on the scoreboard, the countdown under way.
            panel.fx.advance(4s);
            QCOMPARE(panel.fx.m().intermedioMode(), IntermedioMode::Timeout);
            QVERIFY(dialog->isVisible());
        }
        if (key == 0) {
            dialog->close();
        } else {
            const QKeyCombination keys = QKeyCombination::fromCombined(key);
            typeKey(dialog, keys.key(), keys.keyboardModifiers());
        }
        QTRY_VERIFY2(!dialog || !dialog->isVisible(), "the sheet stays open");
        if (timeout) {
            ScoreboardModel &model = panel.fx.m();
            QVERIFY(!panel.fx.flow().showTimeoutPopup());
            QVERIFY(!model.timeoutRunningSide().has_value());
            QVERIFY(!panel.fx.flow().timeoutTimerRunning());
            QCOMPARE(model.timeoutSecondsLeft(), 60);
            QVERIFY(model.intermedioMode() != IntermedioMode::Timeout);
            // Taken all the same: one per match.
            QVERIFY(model.timeoutLeftActive());
        }
        QTRY_VERIFY2(panel.keyboardBackOnTheOpener(),
                     qPrintable(accessibleNameOf(QApplication::focusWidget())));
        QVERIFY(drawsItsFocus(QApplication::focusWidget()));
    }

    // A question that falls due while a window the operator opened stands over the panel (a set
    // won from a phone or a global key, a timeout called from a phone) waits for that window, which
    // keeps the keyboard and what the operator typed; the window says so at once, naming the
    // question, in a notice a screen reader reads as an alert and that covers none of its controls.
    // Closed, the window gives way to the question; a question answered meanwhile (the phone ends
    // the timeout) takes its notice away and leaves the window as it was.
    void aQuestionDueBehindAWindowIsAnnouncedThere_data()
    {
        using velmora::test::Input;
        QTest::addColumn<PanelSheet>("sheet");
        QTest::addColumn<Input>("openWith");
        QTest::addColumn<QString>("question");
        const QList<std::tuple<const char *, PanelSheet, Input, const char *>> rows {
            {"presentación", PanelSheet::StartScreen, Input::Keyboard, "set end by phone"},
            {"presentación", PanelSheet::StartScreen, Input::Keyboard, "set end by key"},
            {"presentación", PanelSheet::StartScreen, Input::Keyboard, "timeout by phone"},
            {"presentación", PanelSheet::StartScreen, Input::ScreenReader, "set end by phone"},
            {"Multimedia", PanelSheet::Media, Input::Keyboard, "set end by phone"},
            {"QR", PanelSheet::QR, Input::Keyboard, "set end by phone"},
            {"Jugadores", PanelSheet::Players, Input::Keyboard, "set end by phone"},
            {"Ajustes", PanelSheet::Settings, Input::Keyboard, "set end by key"},
            {"Escudos", PanelSheet::Shields, Input::Keyboard, "set end by phone"},
            {"Conexiones", PanelSheet::Connections, Input::Keyboard, "timeout by phone"},
            {"Acta", PanelSheet::MatchSheet, Input::Keyboard, "timeout by phone"},
            {"corrección de set", PanelSheet::SetCorrection, Input::Keyboard, "timeout by phone"},
            {"alineación", PanelSheet::Lineup, Input::Keyboard, "timeout by phone"},
            // The home screen's own sheet, of another host on the same window.
            {"partido rápido", PanelSheet::QuickMatch, Input::Keyboard, "timeout by phone"},
        };
        for (const auto &[name, sheet, openWith, question] : rows) {
            QTest::addRow("%s%s, %s", name,
                          openWith == Input::ScreenReader ? " (lector de pantalla)" : "", question)
                << sheet << openWith << QString::fromUtf8(question);
        }
    }

    void aQuestionDueBehindAWindowIsAnnouncedThere()
    {
        QFETCH(PanelSheet, sheet);
        QFETCH(velmora::test::Input, openWith);
        QFETCH(QString, question);
        PanelSheets panel;
        panel.openWith = openWith;
        PanelFlow &flow = panel.fx.flow();
        QPointer<QDialog> dialog = panel.open(sheet);
        QVERIFY(dialog);
        QVERIFY(!noticeOn(dialog));
        const QSize sizeBefore = dialog->size();
        // The operator types in a field of the window, where it has one.
        QPointer<QLineEdit> field;
        for (QLineEdit *edit : dialog->findChildren<QLineEdit *>()) {
            if (edit->isVisibleTo(dialog) && edit->isEnabled() && !edit->isReadOnly()) {
                field = edit;
                break;
            }
        }
        if (field) {
            field->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(field, u"1"_s);
        }
        const QString typed = field ? field->text() : QString();

        QString title;
        if (question.startsWith(u"set end"_s)) {
            title = u"Fin de set"_s;
            for (int i = 0; i < 11; ++i) {
                if (question == u"set end by phone"_s)
                    flow.dispatchRemoteCommand(u"addPointLeft"_s);
                else
                    CommandCenter::defaultCenter().post(u"AddPointLeftShortcut"_s);
            }
        } else {
            title = u"TIEMPO MUERTO"_s;
            flow.dispatchRemoteCommand(u"timeoutLeft"_s);
        }
        panel.fx.settle();
        QVERIFY(question.startsWith(u"set end"_s) ? flow.showSetFinishedAlert()
                                                  : flow.showTimeoutPopup());

        // The window stays in front as the operator left it.
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(QApplication::activeWindow(), dialog.data());
        if (field) {
            QCOMPARE(field->text(), typed);
            QVERIFY(field->hasFocus());
        }
        // It names the question waiting, to the eye and to a screen reader.
        QWidget *notice = nullptr;
        QTRY_VERIFY2((notice = noticeOn(dialog)), "nothing says a question waits");
        const QString said = QAccessible::queryAccessibleInterface(notice)->text(QAccessible::Name);
        QVERIFY2(said.contains(title), qPrintable(said));
        QVERIFY(notice->isVisible());
        // Over none of its controls: the window grew by the notice's height, as far as its screen
        // has the room (the content gave the rest).
        const int room = dialog->screen()->availableGeometry().height()
            - (dialog->frameGeometry().height() - dialog->height());
        QCOMPARE(dialog->width(), sizeBefore.width());
        const int grown = sizeBefore.height() + notice->height();
        QCOMPARE(dialog->height(), std::min(grown, std::max(room, sizeBefore.height())));
        const QRect band = shownRect(notice, dialog);
        QVERIFY(!band.isEmpty());
        for (QWidget *control : dialog->findChildren<QWidget *>()) {
            if (control == notice || control->focusPolicy() == Qt::NoFocus
                || !control->isVisibleTo(dialog))
                continue;
            QVERIFY2(!band.intersects(shownRect(control, dialog)),
                     qPrintable(accessibleNameOf(control)));
        }
        QCoreApplication::processEvents();
        QVERIFY(!velmora::test::saveArtifact(dialog->grab().toImage(),
                                             u"question-waiting-"_s
                                                 + QString::fromUtf8(QTest::currentDataTag()))
                     .isEmpty());

        if (question == u"timeout by phone"_s) {
            // Ended from the phone: nothing waits any more, the window is as it was.
            flow.dispatchRemoteCommand(u"cancelTimeout"_s);
            QTRY_VERIFY(!noticeOn(dialog));
            QTRY_COMPARE(dialog->size(), sizeBefore);
            QVERIFY(dialog->isVisible());
            if (field)
                QCOMPARE(field->text(), typed);
            panel.fx.settle(100ms);
            QVERIFY(dialog->isVisible());
            return;
        }
        // Closed, the window gives way to the question.
        dialog->close();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        QTRY_COMPARE(panel.fx.dialogName(), u"setFinished"_s);
        QCOMPARE(panel.fx.dialog()->windowTitle(), title);
    }

    // Return and Space press the focused button of each sheet, "Cancelar" included: never the
    // sheet's default instead. The default takes Return only from a control that is no button
    // (the lineup picker's list adds the player of its row).
    void panelSheetsPressTheFocusedButton_data()
    {
        QTest::addColumn<PanelSheet>("sheet");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("effect");
        const QList<std::tuple<const char *, PanelSheet, const char *, const char *>> rows {
            {"corrección de set", PanelSheet::SetCorrection, "Cancelar", "set kept"},
            {"corrección de set", PanelSheet::SetCorrection, "Guardar", "set corrected"},
            {"alineación", PanelSheet::Lineup, "Cancelar", "lineup kept"},
            {"alineación", PanelSheet::Lineup, "Vaciar", "lineup emptied"},
            {"alineación", PanelSheet::Lineup, "Quitar de la alineación (B)", "B taken out"},
            {"alineación", PanelSheet::Lineup, "Confirmar alineación", "lineup confirmed"},
            {"alineación", PanelSheet::Lineup, "Jugadores", "row added"},
            {"parejas de dobles", PanelSheet::Pairs, "Cancelar", "pairs cancelled"},
            {"parejas de dobles", PanelSheet::Pairs, "Continuar", "pairs confirmed"},
            {"parejas de dobles", PanelSheet::Pairs, "Carla", "row chosen"},
            {"partido rápido", PanelSheet::QuickMatch, "Cancelar", "no match"},
            {"partido rápido", PanelSheet::QuickMatch, "Empezar", "match started"},
            {"Multimedia", PanelSheet::Media, "Elegir… (Sin imagen)", "chooser"},
            {"Multimedia", PanelSheet::Media, "Listo", "closes"},
            {"QR", PanelSheet::QR, "Copiar", "copied"},
            {"QR", PanelSheet::QR, "Listo", "closes"},
            {"primer servicio", PanelSheet::FirstService, "Cancelar", "no service"},
            {"primer servicio", PanelSheet::FirstService, "Saca derecha", "right serves"},
            {"tiempo muerto", PanelSheet::Timeout, "Cancelar tiempo muerto", "timeout over"},
            {"tiempo muerto", PanelSheet::Timeout, "Tiempo restante", "timeout runs"},
            {"presentación", PanelSheet::StartScreen, "Listo", "closes"},
            {"presentación", PanelSheet::StartScreen, "Enseñarlo en el cartel", "logo toggled"},
            {"presentación", PanelSheet::StartScreen, "Evento", "closes on Return"},
        };
        for (const auto &[name, sheet, control, effect] : rows) {
            for (const auto &[keyName, key] :
                 {std::pair {"Return", Qt::Key_Return}, std::pair {"Space", Qt::Key_Space}}) {
                QTest::addRow("%s, %s, %s", name, control, keyName)
                    << sheet << QString::fromUtf8(control) << int(key) << QString::fromUtf8(effect);
            }
        }
    }

    void panelSheetsPressTheFocusedButton()
    {
        QFETCH(PanelSheet, sheet);
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(QString, effect);
        PanelSheets panel;
        PanelFlow &flow = panel.fx.flow();
        QPointer<QDialog> dialog = panel.open(sheet);
        QVERIFY(dialog);
        const QStringList lineupBefore = flow.leftPlayerNames();
        const bool logoShownBefore = panel.fx.m().startScreenShowLogo();
        // What each sheet holds before the key: a changed score, three players, two pairs.
        if (sheet == PanelSheet::SetCorrection) {
            auto *field = findControl<QLineEdit>(dialog, u"Puntos de Bea"_s);
            QVERIFY(field);
            field->setFocus(Qt::TabFocusReason);
            field->selectAll();
            QTest::keyClicks(field, u"5"_s);
        } else if (sheet == PanelSheet::Lineup && control != QLatin1String("Jugadores")) {
            paneltest::tapPlayers(qobject_cast<PlayerDatabaseSelectionView *>(dialog.data()),
                                  {u"Zoe Vidal"_s, u"Ana Rivas"_s, u"Yoli Sanz"_s});
        } else if (sheet == PanelSheet::Pairs && control == QLatin1String("Continuar")) {
            for (const QString &row : {u"Ana"_s, u"Bea"_s, u"Xenia"_s, u"Yoli"_s})
                QVERIFY(velmora::test::operate(dialog, row, velmora::test::Input::Mouse));
        }
        QWidget *target = findControl(dialog, control);
        QVERIFY(target);
        target->setFocus(Qt::TabFocusReason);
        dialog->setAttribute(Qt::WA_KeyboardFocusChange);
        if (auto *list = qobject_cast<QAbstractItemView *>(target)) {
            // The arrows on Bea Pons's row.
            auto *picker = qobject_cast<PlayerDatabaseSelectionView *>(dialog.data());
            const QList<PlayerProfile> rows = picker->list().visiblePlayers();
            int bea = 0;
            while (bea < rows.size() && rows.at(bea).fullName != QLatin1String("Bea Pons"))
                ++bea;
            list->selectionModel()->setCurrentIndex(list->model()->index(bea, 0),
                                                    QItemSelectionModel::NoUpdate);
            QVERIFY(picker->selection().isEmpty());
        }
        QVERIFY(target->hasFocus());

        typeKey(dialog, Qt::Key(key));
        QCoreApplication::processEvents();
        const bool space = key == Qt::Key_Space;

        const auto closes = [&] { QTRY_VERIFY2(!dialog || !dialog->isVisible(), "stays open"); };
        const auto stays = [&] { QVERIFY2(dialog && dialog->isVisible(), "the sheet closed"); };
        const ScoreSingleMatchState &match = panel.fx.match();
        if (effect == QLatin1String("set kept")) {
            closes();
            QCOMPARE(match.setHistory.first(), (ScoreSetScore {11, 0}));
        } else if (effect == QLatin1String("set corrected")) {
            closes();
            QCOMPARE(match.setHistory.first(), (ScoreSetScore {11, 5}));
        } else if (effect == QLatin1String("lineup kept")) {
            closes();
            QCOMPARE(flow.leftPlayerNames(), lineupBefore);
        } else if (effect == QLatin1String("lineup emptied")) {
            stays();
            auto *picker = qobject_cast<PlayerDatabaseSelectionView *>(dialog.data());
            QVERIFY(picker->selection().isEmpty());
            QCOMPARE(flow.leftPlayerNames(), lineupBefore);
        } else if (effect == QLatin1String("B taken out")) {
            stays();
            auto *picker = qobject_cast<PlayerDatabaseSelectionView *>(dialog.data());
            QCOMPARE(picker->selection().players().size(), 2);
            for (const PlayerProfile &player : picker->selection().players())
                QVERIFY(player.fullName != QLatin1String("Ana Rivas"));
            QCOMPARE(flow.leftPlayerNames(), lineupBefore);
        } else if (effect == QLatin1String("lineup confirmed")) {
            closes();
            QCOMPARE(flow.leftPlayerNames(),
                     (QStringList {u"Z. Vidal"_s, u"A. Rivas"_s, u"Y. Sanz"_s}));
        } else if (effect == QLatin1String("row added")) {
            stays();
            auto *picker = qobject_cast<PlayerDatabaseSelectionView *>(dialog.data());
            QCOMPARE(picker->selection().players().size(), 1);
            QCOMPARE(picker->selection().players().first().fullName, u"Bea Pons"_s);
            QCOMPARE(flow.leftPlayerNames(), lineupBefore);
        } else if (effect == QLatin1String("pairs cancelled")) {
            closes();
            QVERIFY(!panel.fx.m().showDoublesPairSelector());
            QVERIFY(!panel.fx.m().isDoublesMatch());
        } else if (effect == QLatin1String("pairs confirmed")) {
            QTRY_VERIFY(panel.fx.m().isDoublesMatch());
            QVERIFY(!panel.fx.m().showDoublesPairSelector());
        } else if (effect == QLatin1String("row chosen")) {
            stays();
            QVERIFY(qobject_cast<DoublesPairSelectorView *>(dialog.data())
                        ->selection()
                        .isChosen(DoublesPairSelection::Side::Home, 2));
        } else if (effect == QLatin1String("no match")) {
            closes();
            QVERIFY(!flow.showControlPanel());
        } else if (effect == QLatin1String("match started")) {
            closes();
            QTRY_VERIFY(flow.showControlPanel());
        } else if (effect == QLatin1String("chooser")) {
            stays();
            QCOMPARE(panel.chooser->opened, 1);
        } else if (effect == QLatin1String("closes")) {
            closes();
        } else if (effect == QLatin1String("copied")) {
            stays();
            QVERIFY(QGuiApplication::clipboard()->text().contains(u"code="_s));
        } else if (effect == QLatin1String("no service")) {
            closes();
            QVERIFY(match.state != ScoreMatchState::InProgress);
        } else if (effect == QLatin1String("right serves")) {
            closes();
            QCOMPARE(match.state, ScoreMatchState::InProgress);
        } else if (effect == QLatin1String("timeout over")) {
            closes();
            QVERIFY(!flow.showTimeoutPopup());
        } else if (effect == QLatin1String("timeout runs")) {
            stays();
            QVERIFY(flow.showTimeoutPopup());
            QVERIFY(panel.fx.m().timeoutRunningSide().has_value());
        } else if (effect == QLatin1String("logo toggled")) {
            stays();
            QCOMPARE(panel.fx.m().startScreenShowLogo(), !logoShownBefore);
        } else if (effect == QLatin1String("closes on Return")) {
            if (space)
                stays(); // a space in the field
            else
                closes();
        } else {
            QFAIL(qPrintable(u"unknown effect "_s + effect));
        }
        Q_UNUSED(space)
        // Closed, the sheet leaves the keyboard where the operator was.
        if (!dialog || !dialog->isVisible()) {
            if (effect == QLatin1String("match started") || effect == QLatin1String("right serves")
                || effect == QLatin1String("pairs confirmed"))
                return; // the panel moved on
            QTRY_VERIFY2(panel.keyboardBackOnTheOpener(),
                         qPrintable(accessibleNameOf(QApplication::focusWidget())));
            QVERIFY(drawsItsFocus(QApplication::focusWidget()));
        }
    }

    // The controls of the panel that come once per player or card read apart.
    void namesOfTheirOwnOnThePanel_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("partido rápido") << u"quick"_s;
        QTest::newRow("encuentro") << u"team"_s;
    }

    void namesOfTheirOwnOnThePanel()
    {
        QFETCH(QString, where);
        PanelSheets panel;
        PanelFlow &flow = panel.fx.flow();
        if (where == QLatin1String("quick")) {
            flow.startQuickMatchFromHome({});
            panel.fx.settle();
            panel.fx.m().setNameLeft(u"Ana"_s);
            panel.fx.m().setNameRight(u"Bea"_s);
            flow.startQuickMatchFromPanel();
            for (int i = 0; i < 11; ++i)
                flow.addPointFromPanel(ScoreSide::Left);
            flow.confirmSetFinished();
        } else {
            flow.requestStart(PanelFlow::AppMode::TeamMatch);
        }
        panel.fx.v().togglePreviewsAnimated();
        panel.fx.settle();
        // The sets' boxes of the two players, the two lineups' database buttons, the three
        // cards' "Editar", each player's points, timeout and cards, each team's matches and name:
        // no control of the panel reads as another.
        const QStringList shared = sharedNames(&panel.fx.v());
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join(u", "_s)));
    }

    // A pop-up reads as its own name, never as the entry it shows (which may be another
    // control's title), and keeps what a screen reader needs of a pop-up: its role, its entry as
    // the value, its list, and Press opening that list.
    void popUpsReadAsTheirNames_data()
    {
        QTest::addColumn<Win>("window");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("media");
        QTest::newRow("Ajustes General") << Win::Settings << 0 << false;
        QTest::newRow("Ajustes OBS") << Win::Settings << 1 << false;
        QTest::newRow("jugador") << Win::PlayerForm << 0 << false;
        QTest::newRow("Multimedia") << Win::Settings << 0 << true;
    }

    void popUpsReadAsTheirNames()
    {
        QFETCH(Win, window);
        QFETCH(int, page);
        QFETCH(bool, media);
        Windows fx;
        std::unique_ptr<PanelSheets> panel;
        QDialog *dialog = nullptr;
        if (media) {
            // The corner of the slides as an advert, on the slides' page.
            panel = std::make_unique<PanelSheets>();
            dialog = panel->open(PanelSheet::Media);
            auto *library = qobject_cast<MediaLibraryView *>(dialog);
            QVERIFY(library);
            library->modeChoice()->setValue(rawValue(MediaMode::Pase));
            Q_EMIT library->modeChoice()->activated(rawValue(MediaMode::Pase));
            QCoreApplication::processEvents();
        } else {
            // Both players' countries, which start alike.
            fx.settings.model->setBadge(u"flag"_s, true);
            dialog = fx.open(window, page);
        }
        QVERIFY(dialog);
        QStringList problems;
        int popUps = 0;
        for (auto *picker : dialog->findChildren<QComboBox *>()) {
            if (!picker->isVisibleTo(dialog))
                continue;
            ++popUps;
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(picker);
            QVERIFY(face);
            const QString name = picker->accessibleName();
            const QString what = name.isEmpty() ? picker->currentText() : name;
            if (name.isEmpty() || face->text(QAccessible::Name) != name)
                problems.append(what + u" reads as "_s + face->text(QAccessible::Name));
            if (face->role() != QAccessible::ComboBox)
                problems.append(what + u": not a pop-up"_s);
            if (face->text(QAccessible::Value) != picker->currentText())
                problems.append(what + u": its value reads "_s + face->text(QAccessible::Value));
            QAccessibleInterface *list = face->childCount() > 0 ? face->child(0) : nullptr;
            if (!list || list->object() != picker->view() || face->indexOfChild(list) != 0)
                problems.append(what + u": no list"_s);
            QAccessibleActionInterface *actions = face->actionInterface();
            if (!actions
                || !actions->actionNames().contains(QAccessibleActionInterface::pressAction())
                || !actions->actionNames().contains(QAccessibleActionInterface::showMenuAction())) {
                problems.append(what + u": no Press or Show menu"_s);
                continue;
            }
            actions->doAction(QAccessibleActionInterface::pressAction());
            if (!QTest::qWaitFor([picker] { return picker->view()->isVisible(); }, 2000))
                problems.append(what + u": Press opens no list"_s);
            picker->hidePopup();
            QTRY_VERIFY(!picker->view()->isVisible());
        }
        QVERIFY(popUps > 0);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n"_s)));
        QVERIFY2(sharedNames(dialog).isEmpty(), qPrintable(sharedNames(dialog).join(u", "_s)));
    }

    // Over the accessibility bus, as a screen reader on this desktop reads them (AT-SPI, from
    // another process): every pop-up of the windows reads its own name and the entry it shows,
    // when the window opens and after the operator changed it with Down (in the list Down opens,
    // for a pop-up that opens its list on Down). Runs where the bus and the bridge are up (the
    // test's run on a private X server and session bus); skipped elsewhere.
    void popUpsReadOverTheAccessibilityBus_data()
    {
        QTest::addColumn<Win>("window");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("media");
        QTest::addColumn<bool>("down");
        const QList<std::tuple<const char *, Win, int, bool>> windows {
            {"Ajustes General", Win::Settings, 0, false},
            {"Ajustes OBS", Win::Settings, 1, false},
            {"jugador", Win::PlayerForm, 0, false},
            {"Multimedia", Win::Settings, 0, true},
            {"QR con dos direcciones", Win::Connections, 1, false}};
        for (const auto &[name, window, page, media] : windows) {
            QTest::addRow("%s, at opening", name) << window << page << media << false;
            QTest::addRow("%s, after Down", name) << window << page << media << true;
        }
    }

    void popUpsReadOverTheAccessibilityBus()
    {
        QFETCH(Win, window);
        QFETCH(int, page);
        QFETCH(bool, media);
        QFETCH(bool, down);
        if (QGuiApplication::platformName() != QLatin1String("xcb")
            || qEnvironmentVariableIsEmpty("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
            QSKIP("needs an X server with the accessibility bus");
        Windows fx;
        std::unique_ptr<PanelSheets> panel;
        QDialog *dialog = nullptr;
        if (media) {
            panel = std::make_unique<PanelSheets>();
            dialog = panel->open(PanelSheet::Media);
            auto *library = qobject_cast<MediaLibraryView *>(dialog);
            QVERIFY(library);
            library->modeChoice()->setValue(rawValue(MediaMode::Pase));
            Q_EMIT library->modeChoice()->activated(rawValue(MediaMode::Pase));
            QCoreApplication::processEvents();
        } else {
            fx.settings.model->setBadge(u"flag"_s, true);
            fx.twoAddresses = true;
            dialog = fx.open(window, page);
        }
        QVERIFY(dialog);
        if (window == Win::Connections) {
            // The phone's sheet, from its button on the page.
            QVERIFY(velmora::test::press(dialog, u"Mando de partido rápido"_s));
            QTRY_VERIFY(qobject_cast<HelpOBSView *>(dialog)->qrSheet());
            dialog = qobject_cast<HelpOBSView *>(dialog)->qrSheet();
            QTRY_COMPARE(QApplication::activeWindow(), dialog);
        }
        QList<QComboBox *> pickers;
        for (auto *picker : dialog->findChildren<QComboBox *>()) {
            if (picker->isVisibleTo(dialog))
                pickers.append(picker);
        }
        QVERIFY(!pickers.isEmpty());
        if (down) {
            for (QComboBox *picker : std::as_const(pickers)) {
                picker->setFocus(Qt::TabFocusReason);
                QTRY_VERIFY(picker->hasFocus());
                typeKey(dialog, Qt::Key_Down);
                QCoreApplication::processEvents();
                if (picker->view()->isVisible()) {
                    QTest::keyClick(picker->view(), Qt::Key_Down);
                    QTest::keyClick(picker->view(), Qt::Key_Return);
                }
                QTRY_VERIFY(!picker->view()->isVisible());
                // A choice that asks first (a new language) is put off.
                if (QPointer alert
                    = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    typeKey(alert, Qt::Key_Return);
                    QTRY_VERIFY(!alert || !alert->isVisible());
                }
            }
        }
        QStringList problems;
        const QList<QJsonObject> read = readPopUpsOverTheBus(problems);
        for (QComboBox *picker : std::as_const(pickers)) {
            const QString name = picker->accessibleName();
            QList<QJsonObject> same;
            for (const QJsonObject &popUp : read) {
                if (popUp.value(u"name"_s).toString() == name && popUp.value(u"showing"_s).toBool())
                    same.append(popUp);
            }
            if (same.size() != 1) {
                problems.append(QStringLiteral("%1: read %2 times").arg(name).arg(same.size()));
                continue;
            }
            const QJsonObject popUp = same.first();
            if (popUp.value(u"entry"_s).toString() != picker->currentText()) {
                problems.append(
                    QStringLiteral("%1 shows \"%2\", reads \"%3\" (%4; offers %5)")
                        .arg(
                            name, picker->currentText(), popUp.value(u"entry"_s).toString(),
                            popUp.value(u"how"_s).toString(),
                            popUp.value(u"interfaces"_s).toVariant().toStringList().join(u", "_s)));
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n"_s)));
    }

    // The notice of a question waiting behind the presentation form reaches a screen reader over
    // the accessibility bus as an alert that shows, naming the question.
    void aWaitingQuestionIsReadOverTheAccessibilityBus()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb")
            || qEnvironmentVariableIsEmpty("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
            QSKIP("needs an X server with the accessibility bus");
        PanelSheets panel;
        QPointer<QDialog> dialog = panel.open(PanelSheet::StartScreen);
        QVERIFY(dialog);
        QStringList problems;
        QVERIFY(readOverTheBus(u"alerts"_s, problems).isEmpty());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n"_s)));
        for (int i = 0; i < 11; ++i)
            panel.fx.flow().dispatchRemoteCommand(u"addPointLeft"_s);
        panel.fx.settle();
        QTRY_VERIFY(noticeOn(dialog));
        const QList<QJsonObject> read = readOverTheBus(u"alerts"_s, problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n"_s)));
        QCOMPARE(read.size(), 1);
        QVERIFY(read.first().value(u"showing"_s).toBool());
        const QString name = read.first().value(u"name"_s).toString();
        QVERIFY2(name.contains(u"«Fin de set»"_s), qPrintable(name));
    }

    // The set correction says whose points each field holds, also after a change of ends, when
    // the players sit on the other sides.
    void theSetCorrectionNamesThePlayers_data()
    {
        QTest::addColumn<bool>("swapped");
        QTest::newRow("as they started") << false;
        QTest::newRow("after a change of ends") << true;
    }

    void theSetCorrectionNamesThePlayers()
    {
        QFETCH(bool, swapped);
        PanelSheets panel;
        QDialog *dialog = panel.open(PanelSheet::SetCorrection);
        QVERIFY(dialog);
        QDialog *sheet = dialog;
        if (swapped) {
            typeKey(sheet, Qt::Key_Escape);
            QTRY_VERIFY(!panel.fx.dialog());
            panel.fx.flow().swapSides();
            panel.fx.settle();
            QVERIFY(panel.fx.press(u"Set 1 (Jugador local)"_s));
            sheet = panel.fx.dialog();
            QVERIFY(sheet);
        }
        auto *ana = findControl<QLineEdit>(sheet, u"Puntos de Ana"_s);
        auto *bea = findControl<QLineEdit>(sheet, u"Puntos de Bea"_s);
        QVERIFY(ana && bea);
        QCOMPARE(ana->text(), u"11"_s);
        QCOMPARE(bea->text(), u"0"_s);
    }

    // Pictures of the new rings: Multimedia's "Listo" and "Elegir…", a row of the pair selector,
    // the lineup picker's row and its "Quitar", in both appearances.
    void panelSheetFocusPictures_data() { focusPictures_data(); }

    void panelSheetFocusPictures()
    {
        QFETCH(AppAppearance, appearance);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        playertest::useAppearance(appearance);
        const auto restore = qScopeGuard([] { playertest::useAppearance(AppAppearance::Light); });
        const QList<std::tuple<PanelSheet, const char *, const char *>> pictures {
            {PanelSheet::Media, "Listo", "media-done"},
            {PanelSheet::Media, "Elegir… (Sin imagen)", "media-choose"},
            {PanelSheet::Pairs, "Bea", "pairs-row"},
            {PanelSheet::Pairs, "Cancelar", "pairs-cancel"},
            {PanelSheet::Lineup, "Jugadores", "lineup-row"},
            {PanelSheet::Lineup, "Quitar de la alineación (A)", "lineup-remove"},
            {PanelSheet::SetCorrection, "Cancelar", "set-correction-cancel"},
            {PanelSheet::QuickMatch, "Cancelar", "quick-match-cancel"},
        };
        for (const auto &[sheet, control, name] : pictures) {
            paneltest::clearStoredFiles();
            PanelSheets panel;
            QDialog *dialog = panel.open(sheet);
            QVERIFY(dialog);
            if (sheet == PanelSheet::Lineup)
                paneltest::tapPlayers(qobject_cast<PlayerDatabaseSelectionView *>(dialog),
                                      {u"Ana Rivas"_s});
            QWidget *target = findControl(dialog, QString::fromUtf8(control));
            QVERIFY2(target, control);
            target->setFocus(Qt::TabFocusReason);
            if (auto *list = qobject_cast<QAbstractItemView *>(target))
                list->selectionModel()->setCurrentIndex(list->model()->index(2, 0),
                                                        QItemSelectionModel::NoUpdate);
            dialog->setAttribute(Qt::WA_KeyboardFocusChange);
            QCoreApplication::processEvents();
            const QImage shot = dialog->grab().toImage();
            QVERIFY(!velmora::test::saveArtifact(
                         shot, QStringLiteral("%1-%2").arg(QString::fromLatin1(name), tag))
                         .isEmpty());
            QVERIFY2(drawsItsFocus(target), control);
        }
    }

private:
    // Every pop-up of this program as a screen reader reads it over the accessibility bus, from
    // a client of its own; the program keeps answering the bus while it reads.
    static QList<QJsonObject> readPopUpsOverTheBus(QStringList &problems)
    {
        return readOverTheBus({}, problems);
    }

    // What the reader prints of this program, one object a line; `what` names what it reads when
    // not the pop-ups ("alerts").
    static QList<QJsonObject> readOverTheBus(const QString &what, QStringList &problems)
    {
        QProcess reader;
        reader.setProgram(u"/usr/bin/python3"_s);
        QStringList arguments {QStringLiteral(VELMORA_ATSPI_READER),
                               QString::number(QCoreApplication::applicationPid())};
        if (!what.isEmpty())
            arguments.append(what);
        reader.setArguments(arguments);
        reader.start();
        if (!QTest::qWaitFor([&reader] { return reader.state() == QProcess::NotRunning; }, 90000)) {
            reader.kill();
            reader.waitForFinished();
            problems.append(u"the reader did not finish"_s);
            return {};
        }
        if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
            problems.append(u"the reader failed: "_s
                            + QString::fromUtf8(reader.readAllStandardError()));
            return {};
        }
        QList<QJsonObject> read;
        for (const QByteArray &line : reader.readAllStandardOutput().split('\n')) {
            if (!line.trimmed().isEmpty())
                read.append(QJsonDocument::fromJson(line).object());
        }
        return read;
    }

    // Tab round the window and back (see tabGoesRoundInReadingOrder).
    static void goRound(QDialog *dialog)
    {
        QList<QWidget *> stops;
        QWidget *start = QApplication::focusWidget();
        QVERIFY(start && dialog->isAncestorOf(start));
        QStringList problems;
        for (int step = 0; step < 150; ++step) {
            typeKey(dialog, Qt::Key_Tab);
            QWidget *focus = QApplication::focusWidget();
            QVERIFY2(focus && focus->window() == dialog,
                     qPrintable(u"the focus left the window after "_s + describe(stops)));
            stops.append(focus);
            const QString name = accessibleNameOf(focus);
            const bool container = qobject_cast<QAbstractScrollArea *>(focus)
                && !qobject_cast<QAbstractItemView *>(focus);
            if (container || name.isEmpty())
                problems.append(u"a stop with nothing to operate: "_s
                                + QString::fromLatin1(focus->metaObject()->className()));
            else if (findControl(dialog, name) != focus)
                problems.append(u"the name is not its own: "_s + name);
            if (!drawsItsFocus(focus))
                problems.append(u"no visible focus: "_s + name);
            else if (!inSight(focus))
                problems.append(u"scrolled out of sight: "_s + name);
            // A button is pressed by a screen reader; one that stays on or off is toggled.
            if (auto *button = qobject_cast<QAbstractButton *>(focus)) {
                QAccessibleInterface *face = QAccessible::queryAccessibleInterface(button);
                QAccessibleActionInterface *actions = face ? face->actionInterface() : nullptr;
                const QString wanted = button->isCheckable()
                    ? QAccessibleActionInterface::toggleAction()
                    : QAccessibleActionInterface::pressAction();
                if (!actions || !actions->actionNames().contains(wanted))
                    problems.append(u"no "_s + wanted + u" for a screen reader: "_s + name);
            }
            if (focus == start)
                break;
        }
        if (stops.last() != start)
            problems.append(u"Tab never came back: "_s + describe(stops));

        // In reading order: once round, the order is the reading order turned at one place.
        int turns = 0;
        for (qsizetype i = 0; i < stops.size(); ++i) {
            if (!readsBefore(stops.at(i), stops.at((i + 1) % stops.size())))
                ++turns;
        }
        if (stops.size() > 1 && turns != 1)
            problems.append(u"not in reading order: "_s + describe(stops));

        // The window starts at its first control in that order.
        const auto firstRead = std::min_element(stops.cbegin(), stops.cend(), readsBefore);
        if (*firstRead != start) {
            problems.append(u"the window starts on "_s + accessibleNameOf(start) + u", not on "_s
                            + accessibleNameOf(*firstRead));
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n"_s)));

        // Backwards, each control comes into sight too (from "Listo" to the end of a long page).
        QList<QWidget *> back;
        for (int step = 0; step < 150; ++step) {
            typeKey(dialog, Qt::Key_Backtab, Qt::ShiftModifier);
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            back.append(focus);
            QVERIFY2(inSight(focus),
                     qPrintable(u"scrolled out of sight: "_s + accessibleNameOf(focus)));
            if (focus == start)
                break;
        }
        QVERIFY2(back.last() == start,
                 qPrintable(u"Shift+Tab never came back: "_s + describe(back)));
        std::reverse(back.begin(), back.end() - 1);
        QCOMPARE(describe(back), describe(stops));
    }
};

VELMORA_TEST_MAIN(TestWindowsKeyboard)
#include "tst_windowskeyboard.moc"
