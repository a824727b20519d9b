#include "app/AppLanguage.h"
#include "app/MainWindow.h"
#include "app/ModalBlock.h"
#include "app/UserDefaults.h"
#include "app/VelmoraApp.h"
#include "flow/PanelFlow.h"
#include "home/OverlayModeControlView.h"
#include "panel/ContentView.h"
#include "panel/DesignSection.h"
#include "panel/SheetHost.h"
#include "panel/WaitingQuestionNotice.h"
#include "settings/MediaLibraryView.h"
#include "sheet/MatchSheetView.h"

#include "../flow/FlowFixture.h"
#include "IsolatedHome.h"
#include "Openbox.h"
#include "WidgetTesting.h"
#include "X11TestClient.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QWindow>
#include <QtTest>

#include <memory>

using velmora::test::shownRect;
using velmora::test::accessibleNameOf;

// The windows of the panel a question may wait behind, opened as their toolbar buttons, menu
// commands and the live-stream card's "Editar…" open them.
enum class Sheet { Settings, Connections, QR, Players, StartScreen, MatchSheet, SlidesMedia };
Q_DECLARE_METATYPE(Sheet)

// Where the window stands as the question comes, and what the operator does with it.
enum class Placement {
    // Moved down against the bottom edge of the screen.
    BottomEdge,
    // Opened where the program puts it, on a screen shorter than the usual one (1366 x 768,
    // 1024 x 600).
    SmallScreen,
    // Maximised before the question comes, restored with the notice on it.
    MaximisedBefore,
    // Maximised with the notice on it, restored after the question went.
    MaximisedAfter,
};
Q_DECLARE_METATYPE(Placement)

// How the operator closes the Acta while a question waits behind it.
enum class ActaClosing {
    // "Cerrar", then "Guardar" in the warning that the sheet is not saved.
    CloseThenSave,
    // "Cerrar", then Return in the warning: "Guardar" is its default.
    CloseThenReturn,
    // The title bar's close, then "Guardar" in the warning.
    TitleBarThenSave,
    // "Cerrar", then "Salir sin guardar" in the warning.
    CloseThenDiscard,
    // "Guardar PDF", then "Cerrar": no warning.
    SaveThenClose,
};
Q_DECLARE_METATYPE(ActaClosing)

namespace {

std::unique_ptr<velmora::test::Openbox> openbox;

// The usual screen: the small screens' rows run on X servers of their own size (runs of their
// own of this test).
const QSize usualScreen(1280, 1024);

ContentView *shownPanel(VelmoraApp &app)
{
    app.showMainWindow();
    QWidget *window = app.mainWindow();
    return QTest::qWaitForWindowExposed(window) ? window->findChild<ContentView *>() : nullptr;
}

// A quick match under way, and `sheet` opened over the panel.
QDialog *openOverAMatch(ContentView *content, Sheet sheet)
{
    PanelFlow &flow = content->flow();
    flow.startQuickMatchFromHome({false, 11, 5});
    if (!QTest::qWaitFor([&] { return flow.showControlPanel(); }))
        return nullptr;
    flow.model().setNameLeft(QStringLiteral("Ana"));
    flow.model().setNameRight(QStringLiteral("Bea"));
    flow.startQuickMatchFromPanel();
    switch (sheet) {
    case Sheet::Settings:
        flow.setShowOverlaySettings(true);
        break;
    case Sheet::Connections:
        flow.setShowConnections(true);
        break;
    case Sheet::QR:
        flow.setShowRemoteQR(true);
        break;
    case Sheet::Players:
        flow.setShowPlayerManager(true);
        break;
    case Sheet::StartScreen:
        content->designSection().overlayCard()->setShowStartScreenEditor(true);
        break;
    case Sheet::MatchSheet:
        flow.setShowMatchSheet(true);
        break;
    case Sheet::SlidesMedia:
        // Multimedia on its slide show, its tallest page.
        flow.model().setMediaMode(MediaMode::Pase);
        flow.setShowMediaLibrary(true);
        break;
    }
    QDialog *window = content->sheets().currentSheet();
    if (!window || !QTest::qWaitForWindowExposed(window))
        return nullptr;
    // Framed and placed by the window manager.
    QTest::qWait(300);
    return window;
}

bool scrollsInside(QWidget *widget, QWidget *window)
{
    for (QWidget *up = widget->parentWidget(); up && up != window; up = up->parentWidget()) {
        if (qobject_cast<QAbstractScrollArea *>(up))
            return true;
    }
    return false;
}

// The controls of `window` that are not wholly on `area` of the screen, or that its notice
// covers. A control in a scrolled list counts by the part of it in sight.
QStringList controlsOutOfReach(QDialog *window, const QRect &area)
{
    QStringList out;
    if (!area.contains(window->frameGeometry()))
        out.append(QStringLiteral("the window's frame"));
    const QWidget *notice = window->findChild<WaitingQuestionNotice *>();
    const QRect band = notice && notice->isVisible() ? notice->geometry() : QRect();
    const QPoint origin = window->mapToGlobal(QPoint(0, 0));
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->isVisibleTo(window) || control == notice
            || (control->focusPolicy() == Qt::NoFocus && !qobject_cast<QAbstractButton *>(control)))
            continue;
        const bool scrolled = scrollsInside(control, window);
        const QRect shown = shownRect(control, window);
        if (shown.isEmpty() && scrolled)
            continue;
        const QRect whole(control->mapTo(window, QPoint(0, 0)), control->size());
        const QRect rect = scrolled ? shown : whole;
        const QString name = accessibleNameOf(control);
        if (!window->rect().contains(rect) || !area.contains(rect.translated(origin)))
            out.append(name + QStringLiteral(" off the screen"));
        else if (band.intersects(rect))
            out.append(name + QStringLiteral(" under the notice"));
    }
    return out;
}

// Shown on the X server (mapped and viewable), as the operator sees it, not as Qt believes.
bool viewableOnServer(const QWidget *window)
{
    const QWindow *handle = window ? window->windowHandle() : nullptr;
    if (!handle)
        return false;
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const auto id = xcb_window_t(handle->winId());
    velmora::test::Reply<xcb_get_window_attributes_reply_t> attributes {
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id),
                                        nullptr)};
    const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    xcb_disconnect(connection);
    return viewable;
}

// The window that holds the keyboard, as the X server has it, is this widget's window.
bool hasServerKeyboard(const QWidget *widget)
{
    return widget && widget->windowHandle()
        && velmora::test::inputFocus() == widget->windowHandle()->winId();
}

// A click of the pointer on `button`, as the operator's.
bool clickOnScreen(QAbstractButton *button)
{
    const QPoint point = button->mapToGlobal(button->rect().center());
    return velmora::test::run(QStringLiteral("xdotool"),
                              {QStringLiteral("mousemove"), QString::number(point.x()),
                               QString::number(point.y()), QStringLiteral("click"),
                               QStringLiteral("1")});
}

QAbstractButton *buttonNamed(QWidget *window, const QString &name)
{
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && accessibleNameOf(button) == name)
            return button;
    }
    return nullptr;
}

// The window's state and frame, for a failure's message.
QString describe(QDialog *window)
{
    const QRect frame = window->frameGeometry();
    return QStringLiteral("frame %1,%2 %3x%4, state %5")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(int(window->windowState()));
}

void maximise(QDialog *window)
{
    window->showMaximized();
    // However the window manager takes it (a window of fixed size keeps its size).
    QTest::qWait(500);
}

void restore(QDialog *window)
{
    window->showNormal();
    QTest::qWait(500);
}

} // namespace

// A question that waits behind a window the operator opened shows a notice at the window's top
// (WaitingQuestionNotice). Against the bottom edge of the screen, on a small screen, maximised
// and restored: every control of the window stays on the screen's visible area, none under the
// notice, and the window has its own size again once the notice goes (and its place, where it
// was moved for the notice). The question that waited opens in sight, with the keyboard, as the
// window closes. Under a real desktop window manager (openbox), which frames, places, maximises
// and restores the windows, and hands the keyboard on as windows go.
class TestSheetsOnScreen final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(openbox && openbox->isRunning());
    }

    void init()
    {
        flowtest::clearStoredFiles();
        applyLanguage(UserDefaults::standard(), AppLanguage::Es);
    }

    void aWindowWithTheNoticeStaysOnTheScreen_data()
    {
        QTest::addColumn<Sheet>("sheet");
        QTest::addColumn<Placement>("placement");
        const QSize screen = QGuiApplication::primaryScreen()->size();
        const QByteArray screenName
            = QByteArray::number(screen.width()) + " x " + QByteArray::number(screen.height());
        const QList<std::pair<QByteArray, Placement>> placements = screen != usualScreen
            ? QList<std::pair<QByteArray, Placement>> {{screenName, Placement::SmallScreen}}
            : QList<std::pair<QByteArray, Placement>> {
                {"at the bottom edge", Placement::BottomEdge},
                {"maximised before, restored", Placement::MaximisedBefore},
                {"maximised after, restored", Placement::MaximisedAfter},
            };
        const QList<std::pair<const char *, Sheet>> sheets {
            {"Ajustes", Sheet::Settings},
            {"Conexiones y OBS", Sheet::Connections},
            {"Conectar móvil", Sheet::QR},
            {"Jugadores", Sheet::Players},
            // A window of no fixed size, which the window manager maximises; its form scrolls.
            {"Pantalla de presentación", Sheet::StartScreen},
            // A window of no fixed size whose page preview takes the room there is.
            {"Acta", Sheet::MatchSheet},
            {"Multimedia, pase de diapositivas", Sheet::SlidesMedia},
        };
        for (const auto &[sheetName, sheet] : sheets) {
            for (const auto &[placementName, placement] : placements)
                QTest::addRow("%s, %s", sheetName, placementName.constData()) << sheet << placement;
        }
    }

    void aWindowWithTheNoticeStaysOnTheScreen()
    {
        QFETCH(Sheet, sheet);
        QFETCH(Placement, placement);
        VelmoraApp app;
        ContentView *content = shownPanel(app);
        QVERIFY(content);
        PanelFlow &flow = content->flow();
        QPointer<QDialog> window = openOverAMatch(content, sheet);
        QVERIFY(window);
        const QRect area = window->screen()->availableGeometry();
        QVERIFY2(controlsOutOfReach(window, area).isEmpty(),
                 qPrintable(QStringLiteral("as it opened: ")
                            + controlsOutOfReach(window, area).join(u", ")));

        if (placement == Placement::BottomEdge) {
            const QRect frame = window->frameGeometry();
            window->move(frame.left(), area.bottom() + 1 - frame.height());
            QTRY_COMPARE(window->frameGeometry().bottom(), area.bottom());
        }
        const QSize ownSize = window->size();
        const QPoint ownPlace = window->pos();
        if (placement == Placement::MaximisedBefore)
            maximise(window);

        // A phone calls a timeout: its question waits behind the window, which says so.
        flow.dispatchRemoteCommand(QStringLiteral("timeoutLeft"));
        QPointer<WaitingQuestionNotice> notice;
        QTRY_VERIFY((notice = window->findChild<WaitingQuestionNotice *>()) && notice->isVisible());
        if (placement == Placement::MaximisedBefore)
            restore(window);
        if (placement != Placement::MaximisedAfter) {
            QTest::qWait(300);
            const QStringList out = controlsOutOfReach(window, area);
            QVERIFY2(out.isEmpty(), qPrintable(describe(window) + u": " + out.join(u", ")));
        }

        // The phone ends the timeout: the notice goes, the window is as it was.
        if (placement == Placement::MaximisedAfter)
            maximise(window);
        flow.dispatchRemoteCommand(QStringLiteral("cancelTimeout"));
        QTRY_VERIFY(!notice || !notice->isVisible());
        if (placement == Placement::MaximisedAfter)
            restore(window);
        QTRY_COMPARE(window->size(), ownSize);
        if (placement == Placement::BottomEdge)
            QTRY_COMPARE(window->pos(), ownPlace);
        const QStringList out = controlsOutOfReach(window, area);
        QVERIFY2(out.isEmpty(), qPrintable(describe(window) + u": " + out.join(u", ")));
    }

    // Where the screen has the room, the windows that give room on a small screen look as they
    // always have: the Acta at its size, never smaller than its least size; the presentation
    // form in its frame of 540 x 640; Multimedia with its slide list 190 high.
    void aWindowKeepsItsSizeWhereTheScreenHasTheRoom_data()
    {
        QTest::addColumn<Sheet>("sheet");
        QTest::newRow("Pantalla de presentación") << Sheet::StartScreen;
        QTest::newRow("Acta") << Sheet::MatchSheet;
        QTest::newRow("Multimedia, pase de diapositivas") << Sheet::SlidesMedia;
    }

    void aWindowKeepsItsSizeWhereTheScreenHasTheRoom()
    {
        if (QGuiApplication::primaryScreen()->size() != usualScreen)
            QSKIP("The small screens have not the room");
        QFETCH(Sheet, sheet);
        VelmoraApp app;
        ContentView *content = shownPanel(app);
        QVERIFY(content);
        QPointer<QDialog> window = openOverAMatch(content, sheet);
        QVERIFY(window);
        if (auto *acta = qobject_cast<MatchSheetView *>(window.data())) {
            QCOMPARE(acta->size(), MatchSheetView::preferredSize);
            QCOMPARE(acta->minimumSize(), MatchSheetView::smallestSize);
        } else if (qobject_cast<MediaLibraryView *>(window.data())) {
            QCOMPARE(window->findChild<QListWidget *>()->height(), 190);
        } else {
            QCOMPARE(window->findChild<QScrollArea *>()->size(), QSize(540, 640));
        }
    }

    // The question that waited behind the Acta opens, in sight and with the keyboard, however the
    // operator closes the Acta; answered, it leaves the panel free.
    void aQuestionWaitingBehindTheActaShowsAsItCloses_data()
    {
        QTest::addColumn<ActaClosing>("closing");
        QTest::newRow("Cerrar, Guardar") << ActaClosing::CloseThenSave;
        QTest::newRow("Cerrar, Return") << ActaClosing::CloseThenReturn;
        QTest::newRow("title bar's close, Guardar") << ActaClosing::TitleBarThenSave;
        QTest::newRow("Cerrar, Salir sin guardar") << ActaClosing::CloseThenDiscard;
        QTest::newRow("Guardar PDF, Cerrar") << ActaClosing::SaveThenClose;
    }

    void aQuestionWaitingBehindTheActaShowsAsItCloses()
    {
        if (QGuiApplication::primaryScreen()->size() != usualScreen)
            QSKIP("Once is enough");
        QFETCH(ActaClosing, closing);
        VelmoraApp app;
        ContentView *content = shownPanel(app);
        QVERIFY(content);
        PanelFlow &flow = content->flow();
        QPointer<MatchSheetView> acta
            = qobject_cast<MatchSheetView *>(openOverAMatch(content, Sheet::MatchSheet));
        QVERIFY(acta);
        QTRY_VERIFY(hasServerKeyboard(acta));
        flow.dispatchRemoteCommand(QStringLiteral("timeoutLeft"));
        QTRY_VERIFY(acta->findChild<WaitingQuestionNotice *>());
        QCOMPARE(content->sheets().waitingNames(), QStringList {QStringLiteral("timeout")});

        // Answered at the scoreboard, the Acta hands the panel to the question in front, as the
        // operator's own: not as one that came while another program was in front, which waits
        // modeless until the operator comes to the panel.
        bool openedBehind = false;
        connect(&content->sheets(), &SheetHost::sheetOpened, this, [&](const QString &name) {
            if (name == QStringLiteral("timeout"))
                openedBehind = content->sheets().isWaitingBehindAnotherProgram();
        });

        if (closing == ActaClosing::SaveThenClose) {
            QVERIFY(clickOnScreen(buttonNamed(acta, QStringLiteral("Guardar PDF"))));
            QTRY_VERIFY(acta->hasSavedPDF());
            QVERIFY(clickOnScreen(buttonNamed(acta, QStringLiteral("Cerrar"))));
        } else {
            if (closing == ActaClosing::TitleBarThenSave)
                acta->windowHandle()->close();
            else
                QVERIFY(clickOnScreen(buttonNamed(acta, QStringLiteral("Cerrar"))));
            QTRY_VERIFY(acta->closeWarning());
            QPointer<QMessageBox> warning = acta->closeWarning();
            QTRY_VERIFY(viewableOnServer(warning));
            QTest::qWait(300);
            const QString answer = closing == ActaClosing::CloseThenDiscard
                ? QStringLiteral("Salir sin guardar")
                : QStringLiteral("Guardar");
            if (closing == ActaClosing::CloseThenReturn) {
                QTRY_VERIFY(hasServerKeyboard(warning));
                QVERIFY(velmora::test::type(QStringLiteral("Return")));
            } else {
                QVERIFY(clickOnScreen(buttonNamed(warning, answer)));
            }
        }

        QTRY_VERIFY(!acta);
        QCOMPARE(flowtest::savedSheets().size(), closing == ActaClosing::CloseThenDiscard ? 0 : 1);
        QTRY_COMPARE(content->sheets().currentName(), QStringLiteral("timeout"));
        QPointer<QDialog> question = content->sheets().currentSheet();
        QVERIFY2(!openedBehind, "the question opened as if another program were in front");
        QCOMPARE(question->windowModality(), Qt::WindowModal);
        QTRY_VERIFY2(viewableOnServer(question), "the question is not in sight");
        QTRY_VERIFY2(hasServerKeyboard(question), "the question has not the keyboard");

        // Escape answers it ("Cancelar tiempo muerto"): the panel takes clicks and keys again.
        QVERIFY(velmora::test::type(QStringLiteral("Escape")));
        QTRY_VERIFY(!question);
        QWidget *window = app.mainWindow();
        QVERIFY(!isBlockedByModal(window));
        QTRY_VERIFY(hasServerKeyboard(window));
    }
};

int main(int argc, char *argv[])
{
    velmora::test::IsolatedHome isolatedHome;
    openbox = std::make_unique<velmora::test::Openbox>();
    int result = 0;
    {
        QApplication application(argc, argv);
        TestSheetsOnScreen test;
        QTEST_SET_MAIN_SOURCE_PATH
        result = QTest::qExec(&test, argc, argv);
    }
    openbox.reset();
    return result;
}

#include "tst_sheetsonscreen.moc"
