#include "PanelFixture.h"

#include "app/CommandCenter.h"
#include "app/DropHighlight.h"
#include "home/EditSetSheet.h"
#include "panel/DesignSection.h"
#include "panel/EditCapsuleButton.h"
#include "panel/FlowAlert.h"
#include "panel/PanelButton.h"
#include "panel/PanelToolbar.h"
#include "panel/PreviewCard.h"
#include "panel/ScoreboardPreviews.h"
#include "panel/ScoreboardWindowController.h"
#include "players/DoublesPairSelectorView.h"
#include "players/PlayerManagerView.h"
#include "projector/ImageCache.h"
#include "settings/MediaLibraryView.h"
#include "settings/OverlaySettingsView.h"
#include "sheet/MatchSheetView.h"

#include "IsolatedHome.h"
#include "LineupTesting.h"

#include <QAction>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>

using namespace paneltest;
using velmora::test::findAction;
using velmora::test::findControl;

namespace {

using Mode = PanelFlow::AppMode;
using Side = PanelFlow::Side;
using Screen = PanelFlow::ScoreboardType;
constexpr ScoreSide L = ScoreSide::Left;
constexpr ScoreSide R = ScoreSide::Right;

enum class Start { Home, Quick, Team };

void start(PanelFixture &fx, Start where)
{
    if (where == Start::Quick)
        fx.flow().startQuickMatchFromHome({});
    else if (where == Start::Team)
        fx.flow().requestStart(Mode::TeamMatch);
    fx.settle();
}

// The slot letters a lineup picker shows, in order.
QString slotLetters(QWidget *picker)
{
    QString letters;
    for (const QChar letter : QStringLiteral("ABCXYZ")) {
        for (QWidget *widget : picker->findChildren<QWidget *>()) {
            if (widget->accessibleName() == letter && !qobject_cast<QAbstractButton *>(widget))
                letters += letter;
        }
    }
    return letters;
}

// Triggers a door of the main window: a control pressed by name (within the home screen, the
// toolbar or the whole window; "name@group" names a group), or a command posted on the
// program's notice board.
bool open(PanelFixture &fx, const QString &door)
{
    if (door.startsWith(QLatin1String("VLM.command."))) {
        const bool posted = CommandCenter::defaultCenter().post(door);
        QCoreApplication::processEvents();
        return posted;
    }
    QWidget *root = &fx.v();
    QString name = door;
    if (name.startsWith(QLatin1String("home:"))) {
        root = fx.v().homeScreen();
        name = name.mid(5);
    } else if (name.startsWith(QLatin1String("toolbar:"))) {
        root = &fx.v().toolbar();
        name = name.mid(8);
    }
    const QStringList parts = name.split(QLatin1Char('@'));
    const bool pressed = velmora::test::press(root, parts.first(), parts.value(1));
    QCoreApplication::processEvents();
    return pressed;
}

} // namespace

Q_DECLARE_METATYPE(Start)
Q_DECLARE_METATYPE(Side)
Q_DECLARE_METATYPE(LettersSet)

// The main window with every window behind its doors: each door opens the real window as a
// window-modal sheet, one at a time, and what a window hands back reaches the flow.
class TestPanelWindows final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { clearStoredFiles(); }

    // The toolbar, the home screen's tiles, the player panels, the bottom bar and the menu's
    // commands open their windows; Escape (or the window's own close) closes them again.
    void doorsOpenTheirWindows_data()
    {
        QTest::addColumn<Start>("where");
        QTest::addColumn<QString>("door");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("window");

        QTest::newRow("home tile, players") << Start::Home << "home:Jugadores"
                                            << "playerManager"
                                            << "PlayerManagerView";
        QTest::newRow("home tile, shields") << Start::Home << "home:Escudos"
                                            << "logoManager"
                                            << "LogoManagerView";
        QTest::newRow("home tile, connections") << Start::Home << "home:Conexiones y OBS"
                                                << "connections"
                                                << "HelpOBSView";
        QTest::newRow("home tile, design") << Start::Home << "home:Diseño y colores"
                                           << "overlaySettings"
                                           << "OverlaySettingsView";
        QTest::newRow("toolbar, phone") << Start::Quick << "toolbar:Conectar móvil"
                                        << "remoteQR"
                                        << "MobileConnectionView";
        QTest::newRow("toolbar, settings") << Start::Quick << "toolbar:Ajustes"
                                           << "overlaySettings"
                                           << "OverlaySettingsView";
        QTest::newRow("toolbar, match sheet") << Start::Team << "toolbar:Acta"
                                              << "matchSheet"
                                              << "MatchSheetView";
        QTest::newRow("bottom bar, shields") << Start::Quick << "Escudos Equipos"
                                             << "logoManager"
                                             << "LogoManagerView";
        QTest::newRow("local lineup")
            << Start::Team << "Base de datos (Jugadores locales)@Jugadores locales"
            << "lineupPicker"
            << "PlayerDatabaseSelectionView";
        QTest::newRow("visitor lineup")
            << Start::Team << "Base de datos (Jugadores visitantes)@Jugadores visitantes"
            << "lineupPicker"
            << "PlayerDatabaseSelectionView";
        QTest::newRow("menu, connections") << Start::Team << "VLM.command.openConnections"
                                           << "connections"
                                           << "HelpOBSView";
        QTest::newRow("menu, players") << Start::Home << "VLM.command.openPlayers"
                                       << "playerManager"
                                       << "PlayerManagerView";
        QTest::newRow("menu, match sheet") << Start::Team << "VLM.command.openActa"
                                           << "matchSheet"
                                           << "MatchSheetView";
    }

    void doorsOpenTheirWindows()
    {
        QFETCH(Start, where);
        QFETCH(QString, door);
        QFETCH(QString, sheet);
        QFETCH(QString, window);
        PanelFixture fx;
        start(fx, where);

        QVERIFY(open(fx, door));
        QCOMPARE(fx.dialogName(), sheet);
        QDialog *shown = fx.dialog();
        QCOMPARE(QString::fromLatin1(shown->metaObject()->className()), window);
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->windowModality(), Qt::WindowModal);
        VELMORA_VERIFY_CONTROLS_NAMED(shown);

        // The match sheet asks before it closes unsaved; its own tests answer that.
        if (window == QLatin1String("MatchSheetView"))
            return;
        QVERIFY(fx.key(Qt::Key_Escape));
        fx.settle(100ms);
        QCOMPARE(fx.dialog(), nullptr);
        QCOMPARE(fx.sheets().waitingNames(), QStringList());
    }

    // A window asked for while another shows does not open later, when that one closes: the
    // operator asks again once the window is free. A question due meanwhile (a timeout called
    // from a phone) waits for the window in front and then opens.
    void aSecondWindowDoesNotWaitForTheFirst()
    {
        PanelFixture fx;
        start(fx, Start::Team);
        QVERIFY(open(fx, QStringLiteral("toolbar:Conectar móvil")));
        CommandCenter::defaultCenter().post(CommandNotification::OpenPlayers);
        fx.flow().dispatchRemoteCommand(QStringLiteral("timeoutLeft"));
        QCoreApplication::processEvents();
        QCOMPARE(fx.dialogName(), QStringLiteral("remoteQR"));
        QVERIFY(!fx.flow().showPlayerManager());
        QCOMPARE(fx.sheets().waitingNames(), QStringList {QStringLiteral("timeout")});
        QVERIFY(fx.key(Qt::Key_Escape));
        fx.settle(100ms);
        QCOMPARE(fx.dialogName(), QStringLiteral("timeout"));
        fx.flow().cancelTimeout();
        fx.settle(100ms);
        QCOMPARE(fx.dialog(), nullptr);

        CommandCenter::defaultCenter().post(CommandNotification::OpenPlayers);
        QCoreApplication::processEvents();
        QCOMPARE(fx.dialogName(), QStringLiteral("playerManager"));
        QVERIFY(qobject_cast<PlayerManagerView *>(fx.dialog()));
    }

    // The home screen's callbacks through the main window: the scoreboard tile opens the window
    // (and the panel's flag follows it), the cards start or resume, a start over a match in
    // progress asks first.
    void homeCallbacks_data()
    {
        QTest::addColumn<bool>("progress");
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<bool>("panel");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("screenShown");

        const QString none;
        QTest::newRow("scoreboard tile") << false << QStringList {"Marcador en pantalla"} << false
                                         << Mode::TeamMatch << none << true;
        QTest::newRow("team card") << false << QStringList {"Encuentro completo"} << true
                                   << Mode::TeamMatch << none << false;
        QTest::newRow("quick card, set-up, start")
            << false << QStringList {"Partido rápido", "Empezar"} << true << Mode::QuickMatch
            << none << false;
        QTest::newRow("quick card, set-up, cancelled")
            << false << QStringList {"Partido rápido", "Cancelar"} << false << Mode::TeamMatch
            << none << false;
        // Nothing saved to resume: the panel opens on the encounter as it is.
        QTest::newRow("resume card") << false << QStringList {"Seguir donde lo dejé"} << true
                                     << Mode::TeamMatch << none << false;
        QTest::newRow("team card over a match in progress")
            << true << QStringList {"Encuentro completo"} << false << Mode::QuickMatch
            << "discardSavedSession" << false;
        QTest::newRow("team card over a match in progress, kept")
            << true << QStringList {"Encuentro completo", "Cancelar"} << false << Mode::QuickMatch
            << none << false;
        QTest::newRow("team card over a match in progress, discarded")
            << true << QStringList {"Encuentro completo", "Eliminar y continuar"} << true
            << Mode::TeamMatch << none << false;
    }

    void homeCallbacks()
    {
        QFETCH(bool, progress);
        QFETCH(QStringList, presses);
        QFETCH(bool, panel);
        QFETCH(Mode, mode);
        QFETCH(QString, question);
        QFETCH(bool, screenShown);
        PanelFixture fx;
        if (progress) {
            start(fx, Start::Quick);
            fx.m().setNameLeft(QStringLiteral("Ana"));
            fx.m().setNameRight(QStringLiteral("Bea"));
            fx.flow().startQuickMatchFromPanel();
            fx.flow().addPointFromPanel(L);
            fx.flow().goHome();
            fx.settle();
        }
        const ScoreSessionState before = fx.engine().state();

        for (const QString &name : presses)
            QVERIFY2(open(fx, name), qPrintable(name));
        fx.settle();
        QCOMPARE(fx.flow().showControlPanel(), panel);
        QCOMPARE(fx.v().panelContainer()->isVisible(), panel);
        QCOMPARE(fx.v().homeScreen()->isVisible(), !panel);
        QCOMPARE(fx.flow().appMode(), mode);
        QCOMPARE(fx.dialogName(), question);
        QCOMPARE(fx.flow().isScoreboardScreenVisible(), screenShown);
        QCOMPARE(fx.v().scoreboardWindows().scoreboardWindow() != nullptr, screenShown);
        // Resuming, and a start the operator held back, leave the engine as it was.
        if (presses.first() == QLatin1String("Seguir donde lo dejé") || (progress && !panel))
            QCOMPARE(fx.engine().state(), before);
    }

    // The lineup picker of a side shows the letters that side plays with; the three players
    // chosen become that side's lineup by their scoreboard names, in tap order, and the picker
    // closes. Cancelling changes nothing.
    void lineupPicker_data()
    {
        QTest::addColumn<Side>("side");
        QTest::addColumn<LettersSet>("letters");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("shown");

        QTest::newRow("local side playing ABC") << Side::Left << LettersSet::Abc << true << "ABC";
        QTest::newRow("local side playing XYZ") << Side::Left << LettersSet::Xyz << true << "XYZ";
        QTest::newRow("visiting side, local ABC")
            << Side::Right << LettersSet::Abc << true << "XYZ";
        QTest::newRow("visiting side, local XYZ")
            << Side::Right << LettersSet::Xyz << true << "ABC";
        QTest::newRow("cancelled") << Side::Right << LettersSet::Abc << false << "XYZ";
    }

    void lineupPicker()
    {
        QFETCH(Side, side);
        QFETCH(LettersSet, letters);
        QFETCH(bool, confirm);
        QFETCH(QString, shown);
        PanelFixture fx;
        start(fx, Start::Team);
        storeClubPlayers(fx.flow().playerStore());
        fx.m().setLeftLettersSet(letters);
        const QStringList leftBefore = fx.flow().leftPlayerNames();
        const QStringList rightBefore = fx.flow().rightPlayerNames();

        const QString panel = side == Side::Left ? QStringLiteral("Jugadores locales")
                                                 : QStringLiteral("Jugadores visitantes");
        QVERIFY(fx.press(QStringLiteral("Base de datos (%1)").arg(panel), panel));
        auto *picker = qobject_cast<PlayerDatabaseSelectionView *>(fx.dialog());
        QVERIFY(picker);
        QCOMPARE(slotLetters(picker), shown);
        tapPlayers(picker,
                   {QStringLiteral("Zoe Vidal"), QStringLiteral("Ana Rivas"),
                    QStringLiteral("Yoli Sanz")});
        QVERIFY(fx.press(confirm ? QStringLiteral("Confirmar alineación")
                                 : QStringLiteral("Cancelar")));
        fx.settle(100ms);

        QCOMPARE(fx.dialog(), nullptr);
        QCOMPARE(fx.flow().selectingSide(), std::nullopt);
        const QStringList chosen {QStringLiteral("Z. Vidal"), QStringLiteral("A. Rivas"),
                                  QStringLiteral("Y. Sanz")};
        QCOMPARE(fx.flow().leftPlayerNames(), confirm && side == Side::Left ? chosen : leftBefore);
        QCOMPARE(fx.flow().rightPlayerNames(),
                 confirm && side == Side::Right ? chosen : rightBefore);
    }

    // The set correction opens on the stored score of the set, saves through the flow (the
    // engine and the panel show the new score) and closes.
    void setCorrectionSaves()
    {
        PanelFixture fx;
        start(fx, Start::Quick);
        fx.m().setNameLeft(QStringLiteral("Ana"));
        fx.m().setNameRight(QStringLiteral("Bea"));
        fx.flow().startQuickMatchFromPanel();
        for (int i = 0; i < 4; ++i)
            fx.flow().addPointFromPanel(R);
        for (int i = 0; i < 11; ++i)
            fx.flow().addPointFromPanel(L);
        fx.flow().confirmSetFinished();
        fx.settle();

        QVERIFY(fx.press(QStringLiteral("Set 1 (Jugador local)"), QStringLiteral("Jugador local")));
        auto *correction = qobject_cast<EditSetSheet *>(fx.dialog());
        QVERIFY(correction);
        QVERIFY(fx.type(QStringLiteral("Puntos de Bea"), QStringLiteral("9")));
        QVERIFY(fx.press(QStringLiteral("Guardar")));
        fx.settle(100ms);

        QCOMPARE(fx.dialog(), nullptr);
        QCOMPARE(fx.flow().editingSet(), std::nullopt);
        QCOMPARE(fx.match().setHistory.first(), (ScoreSetScore {11, 9}));
        QCOMPARE(fx.match().setsLeft, 1);
    }

    // The match sheet gets the ABC side as the ABC side, wherever it sits on the panel.
    void matchSheetArguments_data()
    {
        QTest::addColumn<LettersSet>("letters");
        QTest::newRow("home side plays ABC") << LettersSet::Abc;
        QTest::newRow("home side plays XYZ") << LettersSet::Xyz;
    }

    void matchSheetArguments()
    {
        QFETCH(LettersSet, letters);
        PanelFixture fx;
        start(fx, Start::Team);
        fx.m().setTeamNameLeft(QStringLiteral("Club Norte"));
        fx.m().setTeamNameRight(QStringLiteral("Club Sur"));
        const QStringList local {QStringLiteral("Ana"), QStringLiteral("Bea"),
                                 QStringLiteral("Carla")};
        const QStringList visitor {QStringLiteral("Xenia"), QStringLiteral("Yoli"),
                                   QStringLiteral("Zoe")};
        fx.flow().setLeftPlayerNames(local);
        fx.flow().setRightPlayerNames(visitor);
        fx.m().setLeftLettersSet(letters);

        QVERIFY(open(fx, QStringLiteral("toolbar:Acta")));
        auto *sheet = qobject_cast<MatchSheetView *>(fx.dialog());
        QVERIFY(sheet);
        const MatchSheetData data = sheet->sheetData();
        const bool abc = letters == LettersSet::Abc;
        QCOMPARE(data.abcTeamName, abc ? QStringLiteral("Club Norte") : QStringLiteral("Club Sur"));
        QCOMPARE(data.xyzTeamName, abc ? QStringLiteral("Club Sur") : QStringLiteral("Club Norte"));
        QCOMPARE(data.abcPlayers, abc ? local : visitor);
        QCOMPARE(data.xyzPlayers, abc ? visitor : local);
        QCOMPARE(data.defaultLocalIsABC, abc);
        QCOMPARE(data.records.size(), 6);
    }

    // After 3–3, "Jugar dobles" opens the pair selector with both lineups. Confirmed pairs start
    // the doubles decider and lead to the first-service question; cancelled, the selector only
    // closes and the 3–3 question keeps its flag.
    void doublesPairs_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("confirmed") << true;
        QTest::newRow("cancelled") << false;
    }

    void doublesPairs()
    {
        QFETCH(bool, confirm);
        PanelFixture fx;
        start(fx, Start::Team);
        fx.flow().setLeftPlayerNames(
            {QStringLiteral("Ana"), QStringLiteral("Bea"), QStringLiteral("Carla")});
        fx.flow().setRightPlayerNames(
            {QStringLiteral("Xenia"), QStringLiteral("Yoli"), QStringLiteral("Zoe")});
        fx.m().setShowDoublesDeciderPopup(true);
        fx.settle(100ms);
        QCOMPARE(fx.dialogName(), QStringLiteral("doublesDecider"));
        QVERIFY(fx.press(QStringLiteral("Jugar dobles")));
        fx.settle(100ms);
        auto *selector = qobject_cast<DoublesPairSelectorView *>(fx.dialog());
        QVERIFY(selector);
        const bool deciderAsked = fx.m().showDoublesDeciderPopup();

        if (confirm) {
            for (const auto &[side, rows] :
                 {std::pair {QStringLiteral("Equipo local"), QList {0, 2}},
                  std::pair {QStringLiteral("Equipo visitante"), QList {1, 2}}}) {
                QWidget *box = findControl(selector, side);
                QVERIFY(box);
                const QList<QPushButton *> buttons = box->findChildren<QPushButton *>();
                for (int row : rows)
                    QTest::mouseClick(buttons.at(row), Qt::LeftButton);
            }
            QVERIFY(fx.press(QStringLiteral("Continuar")));
        } else {
            QVERIFY(fx.press(QStringLiteral("Cancelar")));
        }
        fx.settle(100ms);

        QVERIFY(!fx.m().showDoublesPairSelector());
        QCOMPARE(fx.m().isDoublesMatch(), confirm);
        if (confirm) {
            QCOMPARE(fx.dialogName(), QStringLiteral("firstService"));
            QCOMPARE(fx.m().doublesNameLeft1(), QStringLiteral("Ana"));
            QCOMPARE(fx.m().doublesNameLeft2(), QStringLiteral("Carla"));
            QCOMPARE(fx.m().doublesNameRight1(), QStringLiteral("Yoli"));
            QCOMPARE(fx.m().doublesNameRight2(), QStringLiteral("Zoe"));
        } else {
            QCOMPARE(fx.m().showDoublesDeciderPopup(), deciderAsked);
        }
    }

    // --- The design section ----------------------------------------------------------------

    // Hidden previews build nothing; shown, the three cards and their miniatures come; hidden
    // again, they go.
    void miniaturesExistOnlyWhileShown()
    {
        PanelFixture fx;
        start(fx, Start::Quick);
        DesignSection &section = fx.v().designSection();
        QCOMPARE(section.previewRow(), nullptr);
        QVERIFY(fx.v().findChildren<ScoreboardPreviews *>().isEmpty());
        QVERIFY(fx.v().findChildren<PreviewCard *>().isEmpty());

        QVERIFY(fx.press(QStringLiteral("Mostrar miniaturas")));
        fx.settle();
        QVERIFY(fx.flow().showPreviews());
        QCOMPARE(fx.v().findChildren<ScoreboardPreviews *>().size(), 1);
        QCOMPARE(section.previewCards().size(), 3);
        VELMORA_VERIFY_CONTROLS_NAMED(&section);

        QVERIFY(fx.press(QStringLiteral("Ocultar miniaturas")));
        fx.settle();
        QVERIFY(!fx.flow().showPreviews());
        QVERIFY(fx.v().findChildren<ScoreboardPreviews *>().isEmpty());
        QVERIFY(fx.v().findChildren<PreviewCard *>().isEmpty());
    }

    // Fifty changes of the model within 100 ms draw the miniatures once, 100 ms after the first.
    void manyChangesOneRepaint()
    {
        PanelFixture fx;
        start(fx, Start::Quick);
        fx.v().togglePreviewsAnimated();
        fx.settle();
        ScoreboardPreviews *previews = fx.v().designSection().previews();
        QVERIFY(previews);
        const int before = previews->renderCount();

        for (int i = 0; i < 50; ++i) {
            fx.m().setTeamNameLeft(QStringLiteral("Club ") + QString::number(i));
            if (i % 10 == 9)
                fx.advance(19ms);
        }
        QCOMPARE(previews->renderCount(), before);
        fx.advance(100ms);
        // The three screens are drawn on the turns that follow the wait.
        QTRY_VERIFY(!previews->refreshPending());
        QCOMPARE(previews->renderCount(), before + 1);
        fx.advance(500ms);
        QCoreApplication::processEvents();
        QCOMPARE(previews->renderCount(), before + 1);
    }

    // "Mostrar miniaturas" (and every change after it) draws the three screens one per turn of
    // the event loop, in the order of the cards: each may be drawn for the first time, making
    // its pictures and digits, and the server that shares the GUI thread answers between them.
    // Until its screen is drawn a card shows a black miniature of the size it will have.
    void miniaturesDrawnOnePerTurn()
    {
        PanelFixture fx;
        start(fx, Start::Team);
        fx.v().togglePreviewsAnimated();
        ScoreboardPreviews *previews = fx.v().designSection().previews();
        QVERIFY(previews);
        QCOMPARE(previews->renderCount(), 0);
        QList<QImage> waiting;
        for (Screen screen : ScoreboardPreviews::screens) {
            waiting.append(previews->image(screen));
            QCOMPARE(waiting.last().deviceIndependentSize(), QSizeF(previews->size()));
            QCOMPARE(waiting.last().pixelColor(waiting.last().rect().center()), QColor(Qt::black));
        }

        QList<Screen> drawn;
        connect(previews, &ScoreboardPreviews::rendered, this,
                [&drawn](Screen screen) { drawn.append(screen); });
        for (int turn = 0; turn < 20 && drawn.size() < 3; ++turn) {
            const qsizetype before = drawn.size();
            QCoreApplication::sendPostedEvents();
            QVERIFY2(drawn.size() <= before + 1, qPrintable(QString::number(drawn.size())));
        }
        const QList<Screen> cardOrder(ScoreboardPreviews::screens.begin(),
                                      ScoreboardPreviews::screens.end());
        QCOMPARE(drawn, cardOrder);
        QCOMPARE(previews->renderCount(), 1);
        QVERIFY(!previews->refreshPending());
        QVERIFY(previews->image(Screen::Simple) != waiting.first());
        QVERIFY(previews->image(Screen::Full) != waiting.at(1));
    }

    // The image cache tells of every picture it reads: a slide's thumbnail read for the
    // Multimedia window draws no miniature (fifty of them used to draw the three screens again
    // and again while the list was scrolled), and the media miniature's own picture draws that
    // miniature alone.
    void aPictureReadDrawsOnlyTheMiniatureThatShowsIt()
    {
        PanelFixture fx;
        start(fx, Start::Quick);
        const QString folder = ScoreboardModel::slidesFolderURL() + u'/';
        QStringList slides;
        for (const QColor colour : {QColor(Qt::red), QColor(Qt::blue)}) {
            QImage picture(64, 48, QImage::Format_RGB32);
            picture.fill(colour);
            slides.append(colour.name().mid(1) + QStringLiteral(".png"));
            QVERIFY(picture.save(folder + slides.last()));
        }
        sharedImageCache().clear();
        fx.m().setSlideFiles(slides);
        fx.m().setMediaMode(MediaMode::Pase);
        fx.v().togglePreviewsAnimated();
        fx.settle();
        ScoreboardPreviews *previews = fx.v().designSection().previews();
        QVERIFY(previews);
        const auto settled = [&] {
            if (!QTest::qWaitFor([] { return sharedImageCache().pendingCount() == 0; }))
                return false;
            fx.settle(300ms);
            return !previews->refreshPending();
        };
        // The first slide on the media miniature.
        QVERIFY(settled());
        QList<Screen> drawn;
        connect(previews, &ScoreboardPreviews::rendered, this,
                [&drawn](Screen screen) { drawn.append(screen); });

        // The second slide, as the list's thumbnail asks for it.
        QCOMPARE(sharedImageCache().request(folder + slides.last(), QSize(1 << 20, 88)).state,
                 ImageCache::State::Pending);
        QVERIFY(settled());
        QCOMPARE(drawn, QList<Screen> {});

        // The first slide, which the media miniature shows, read again.
        sharedImageCache().clear();
        previews->render();
        const QImage waiting = previews->image(Screen::Image);
        const int renders = previews->renderCount();
        drawn.clear();
        QVERIFY(settled());
        QCOMPARE(drawn, QList<Screen> {Screen::Image});
        QCOMPARE(previews->renderCount(), renders);
        const QImage shown = previews->image(Screen::Image);
        QCOMPARE(shown.pixelColor(shown.rect().center()), QColor(Qt::red));
        QCOMPARE(waiting.pixelColor(waiting.rect().center()), QColor(Qt::black));
    }

    // A card, or its miniature, puts its screen on the scoreboard window.
    void cardsChooseTheScreen_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<bool>("onTheMiniature");
        QTest::addColumn<Screen>("screen");
        QTest::newRow("General, its title") << "General" << false << Screen::Simple;
        QTest::newRow("Partido, its miniature") << "Partido" << true << Screen::Full;
        QTest::newRow("Multimedia, its miniature") << "Multimedia" << true << Screen::Image;
    }

    void cardsChooseTheScreen()
    {
        QFETCH(QString, card);
        QFETCH(bool, onTheMiniature);
        QFETCH(Screen, screen);
        PanelFixture fx;
        start(fx, Start::Team);
        fx.flow().selectScoreboard(screen == Screen::Full ? Screen::Image : Screen::Full);
        fx.v().togglePreviewsAnimated();
        fx.settle();

        if (onTheMiniature) {
            QVERIFY(fx.press(QStringLiteral("Elegir el diseño \"") + card
                             + QStringLiteral("\" para la ventana del marcador")));
        } else {
            auto *target = findControl<PreviewCard>(&fx.v(), card);
            QVERIFY(target);
            QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(12, 12));
        }
        QCOMPARE(fx.flow().selectedScoreboard(), screen);
        for (PreviewCard *each : fx.v().designSection().previewCards())
            QCOMPARE(each->isSelected(), each->screen() == screen);
    }

    // "Digital" in the Partido menu sets the match design, marks it and keeps it for the next
    // run; the General menu sets the encounter design.
    void designMenus()
    {
        PanelFixture fx;
        start(fx, Start::Team);
        fx.v().togglePreviewsAnimated();
        fx.settle();

        QAction *digital = findAction(&fx.v(), QStringLiteral("Digital"));
        QVERIFY(digital);
        digital->trigger();
        QCOMPARE(fx.m().tvLayoutMode(), TVLayoutMode::Preset2);
        QVERIFY(digital->isChecked());
        QVERIFY(!findAction(&fx.v(), QStringLiteral("Classic"))->isChecked());
        QAction *stadium = findAction(&fx.v(), QStringLiteral("Estadio"));
        QVERIFY(stadium);
        stadium->trigger();
        QCOMPARE(fx.m().generalLayoutMode(), GeneralLayoutMode::Stadium);

        // The next run reads them back.
        UserDefaults stored(fx.defaults.filePath());
        const ScoreboardModel again(stored, &fx.clock);
        QCOMPARE(again.tvLayoutMode(), TVLayoutMode::Preset2);
        QCOMPARE(again.generalLayoutMode(), GeneralLayoutMode::Stadium);
    }

    // "Colores y fondo…" opens the design window on the projector's page, wherever it was left;
    // "Editar" on the Multimedia card opens the media library.
    void designWindows()
    {
        PanelFixture fx;
        start(fx, Start::Quick);
        fx.v().togglePreviewsAnimated();
        fx.settle();
        UserDefaults::standard().setValue(QLatin1String(PanelFlow::settingsPageKey),
                                          QStringLiteral("General"));

        QAction *colours = findAction(&fx.v(), QStringLiteral("Colores y fondo…"));
        QVERIFY(colours);
        colours->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(UserDefaults::standard().stringValue(QLatin1String(PanelFlow::settingsPageKey)),
                 QStringLiteral("Proyector o tele"));
        QCOMPARE(fx.dialogName(), QStringLiteral("overlaySettings"));
        auto *settings = qobject_cast<OverlaySettingsView *>(fx.dialog());
        QVERIFY(settings);
        QCOMPARE(settings->currentPage(), SettingsPage::Projector);
        QVERIFY(fx.key(Qt::Key_Escape));
        fx.settle(100ms);

        QVERIFY(fx.press(QStringLiteral("Editar (Multimedia)"), QStringLiteral("Multimedia")));
        QCOMPARE(fx.dialogName(), QStringLiteral("mediaLibrary"));
        QVERIFY(qobject_cast<MediaLibraryView *>(fx.dialog()));
    }

    // A file dragged over the Multimedia card lights it; dropped, it becomes the still image and
    // the media screen goes on the window. The other cards neither light up nor take it.
    void dropOnTheCards_data()
    {
        QTest::addColumn<Screen>("card");
        QTest::newRow("Multimedia") << Screen::Image;
        QTest::newRow("General") << Screen::Simple;
        QTest::newRow("Partido") << Screen::Full;
    }

    void dropOnTheCards()
    {
        QFETCH(Screen, card);
        PanelFixture fx;
        start(fx, Start::Quick);
        fx.v().togglePreviewsAnimated();
        fx.settle();
        QTemporaryDir files;
        const QString image = files.filePath(QStringLiteral("cartel.png"));
        QImage poster(64, 36, QImage::Format_RGB32);
        poster.fill(QColor(0x20, 0xA0, 0x60));
        QVERIFY(poster.save(image));
        PreviewCard *target = nullptr;
        for (PreviewCard *each : fx.v().designSection().previewCards()) {
            if (each->screen() == card)
                target = each;
        }
        QVERIFY(target);
        const Screen before = fx.flow().selectedScoreboard();

        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(image)});
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(target, &enter);
        QCOMPARE(fx.flow().imageDropTargeted(), card == Screen::Image);
        QCOMPARE(target->dropHighlight()->isTargeted(), card == Screen::Image);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(target, &drop);

        QVERIFY(!fx.flow().imageDropTargeted());
        QCOMPARE(drop.isAccepted(), card == Screen::Image);
        QCOMPARE(fx.m().selectedImagePath(), card == Screen::Image ? image : QString());
        QCOMPARE(fx.flow().selectedScoreboard(), card == Screen::Image ? Screen::Image : before);

        // The media miniature shows the poster once it is decoded (off the GUI thread) and the
        // miniatures are drawn again.
        fx.settle(ScoreboardPreviews::refreshInterval * 2);
        QTRY_COMPARE(sharedImageCache().pendingCount(), 0);
        fx.settle(ScoreboardPreviews::refreshInterval * 2);
        const QImage miniature = fx.v().designSection().previews()->image(Screen::Image);
        const QColor middle = miniature.pixelColor(miniature.rect().center());
        QCOMPARE(middle == poster.pixelColor(0, 0), card == Screen::Image);
    }
};

VELMORA_TEST_MAIN(TestPanelWindows)
#include "tst_panelwindows.moc"
