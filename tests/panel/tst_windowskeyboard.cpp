// The program's other windows from the keyboard and a screen reader: the player database with its
// form and import preview, the match sheet with its header form, the settings on every page, the
// shields and the connections on every page.

#include "app/AppAppearance.h"
#include "app/ToastModifier.h"
#include "app/UserDefaults.h"
#include "panel/SheetHost.h"
#include "players/PlayerFormView.h"
#include "players/PlayerImportView.h"
#include "players/PlayerManagerView.h"
#include "server/ui/HelpOBSView.h"
#include "settings/GeneralSettingsPage.h"
#include "settings/LogoManagerView.h"
#include "settings/OverlaySettingsView.h"
#include "sheet/MatchSheetInfoForm.h"
#include "sheet/MatchSheetView.h"
#include "sheet/SheetDesktop.h"

#include "ConnectionsWidgetTesting.h"
#include "FakeServerClock.h"
#include "IsolatedHome.h"
#include "PlayerWindowTesting.h"
#include "SettingsTesting.h"
#include "WidgetTesting.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableView>
#include <QWheelEvent>
#include <QtTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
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
                options.addresses = [] {
                    return QList<RedLocal::Direccion> {{u"Wi-Fi"_s, u"192.168.1.20"_s}};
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
                return front && front != main && !qobject_cast<QMessageBox *>(front);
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

} // namespace

Q_DECLARE_METATYPE(Win)
Q_DECLARE_METATYPE(AppAppearance)

class TestWindowsKeyboard final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { playertest::useAppearance(AppAppearance::Light); }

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
        if (turns != 1)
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
};

VELMORA_TEST_MAIN(TestWindowsKeyboard)
#include "tst_windowskeyboard.moc"
