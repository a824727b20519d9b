/*
 * Puts the operator's panel into prepared match states, photographs it and its windows, and checks
 * sizes, colours and single pixels of the pictures. The tests choose an appearance first, then
 * build a PanelFixture and drive its flow and model, in most cases through play(), and let it
 * settle before grabbing. The pictures go through saveArtifact, so a person can look at them as
 * well. The appearance and the stored files outlive a fixture, so init() and cleanup() reset them
 * around each data row. Grabs are in device pixels while widget positions are not, so points are
 * multiplied by the picture's device pixel ratio before a pixel is read.
 */
#include "PanelFixture.h"

#include "engine/FileWriteMonitor.h"
#include "panel/DesignSection.h"
#include "panel/EncounterFinishedPopup.h"
#include "panel/PanelLabel.h"
#include "panel/PanelPalette.h"
#include "panel/PanelRows.h"
#include "panel/PanelToolbar.h"
#include "panel/PlayerPanel.h"
#include "panel/PreviewCard.h"
#include "panel/ServiceRow.h"

#include "IsolatedHome.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>

using namespace paneltest;
using velmora::test::saveArtifact;

namespace {

// The states play() can build. Home leaves the flow untouched, so the window stays on its first
// screen.
enum class Scene { Home, QuickSingles, QuickDoubles, Encounter };

// A scene as the operator has it mid-match.
void play(PanelFixture &fx, Scene scene)
{
    PanelFlow &flow = fx.flow();
    ScoreboardModel &model = fx.m();
    switch (scene) {
    case Scene::Home:
        break;
    case Scene::QuickSingles:
        // The names are set between the start from the home screen and the start from the panel,
        // and points are added after both. The last two numbers match the play elsewhere: eleven
        // points close a set, and with a 3 in the last place two won sets end the match.
        flow.startQuickMatchFromHome({false, 11, 5});
        fx.settle();
        model.setNameLeft(QStringLiteral("Ana García"));
        model.setNameRight(QStringLiteral("Beatriz Ruiz-Villalobos"));
        flow.startQuickMatchFromPanel();
        // Eleven points in a row make the first set 11–0, which then waits for
        // confirmSetFinished() before the next points count towards the second set.
        for (int i = 0; i < 11; ++i)
            flow.addPointFromPanel(ScoreSide::Left);
        flow.confirmSetFinished();
        // Six points for the right and one for the left leave the second set unfinished, so the
        // panel shows a won set and a running score together.
        for (int i = 0; i < 6; ++i)
            flow.addPointFromPanel(ScoreSide::Right);
        flow.addPointFromPanel(ScoreSide::Left);
        flow.addYellowCard(ScoreSide::Right);
        // Cancelling closes the timeout window again, so it does not stand over the panel when a
        // test takes its picture. The left side has then already called one, which is why the
        // timeout test uses the right side.
        flow.takeTimeout(ScoreSide::Left);
        flow.cancelTimeout();
        break;
    case Scene::QuickDoubles:
        flow.startQuickMatchFromHome({true, 11, 3});
        fx.settle();
        model.setDoublesNameLeft1(QStringLiteral("Ana García"));
        model.setDoublesNameLeft2(QStringLiteral("Luis Pérez"));
        model.setDoublesNameRight1(QStringLiteral("Beatriz Ruiz"));
        model.setDoublesNameRight2(QStringLiteral("Marta Gil"));
        flow.startQuickMatchFromPanel();
        for (int i = 0; i < 4; ++i)
            flow.addPointFromPanel(ScoreSide::Right);
        break;
    case Scene::Encounter:
        // This starts without a question because nothing is in progress yet. Over a match under
        // way the same call asks first, which dialogs() relies on at its end.
        flow.requestStart(PanelFlow::AppMode::TeamMatch);
        fx.settle();
        model.setTeamNameLeft(QStringLiteral("CTM Norte"));
        model.setTeamNameRight(QStringLiteral("Club Tenis de Mesa Sur"));
        flow.setLeftPlayerNames(
            {QStringLiteral("Ana"), QStringLiteral("Bea"), QStringLiteral("Carla")});
        flow.setRightPlayerNames(
            {QStringLiteral("Xenia"), QStringLiteral("Yoli"), QStringLiteral("Zoe")});
        // An encounter has more steps than a quick match before the first point: the warm-up is
        // started and ended, then the first server is chosen.
        flow.startWarmUp();
        flow.endWarmUp();
        flow.chooseFirstServer(ScoreSide::Left);
        for (int i = 0; i < 11; ++i)
            flow.addPointFromPanel(ScoreSide::Left);
        flow.confirmSetFinished();
        // Here the break after the set is ended by hand before the right side's three points of
        // the next set.
        flow.endSetBreak();
        for (int i = 0; i < 3; ++i)
            flow.addPointFromPanel(ScoreSide::Right);
        // The matches won are written straight into the model, which gives a 2–1 encounter without
        // playing three matches to the end.
        model.setMatchesWonLeft(2);
        model.setMatchesWonRight(1);
        break;
    }
    // liveAppearanceSwitch() grabs a fresh window straight after play(), so the scene has to be
    // settled before this returns.
    fx.settle();
}

// Reads the colour a little inside a widget's top left corner. The image must be a grab of root,
// because the position is mapped into root's coordinates. For a widget at (100, 50) and a ratio of
// 2, the default offset gives (108, 54) and the pixel read is (216, 108).
QColor colorAt(const QImage &image, QWidget *widget, QWidget *root, QPoint offset = {8, 4})
{
    const QPoint at = widget->mapTo(root, QPoint(0, 0)) + offset;
    return image.pixelColor(at * image.devicePixelRatio());
}

} // namespace

// The test columns carry these types inside a QVariant, which needs them declared as metatypes.
// The macro specialises a global template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Scene)
Q_DECLARE_METATYPE(AppAppearance)

class TestPanelScreenshots final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each data row, not once per test function, so a session saved by
    // one row cannot turn up in the next.
    void init() { clearStoredFiles(); }
    // This runs after a failed row too, so a forced light or dark appearance does not leak into
    // the next test.
    void cleanup() { applyAppearance(AppAppearance::System); }

    // Three scenes, two appearances and three screens give 18 rows; three more cover swapped sides
    // and the save error, 21 in all.
    void panelFitsEachScreen_data()
    {
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<AppAppearance>("appearance");
        QTest::addColumn<QSize>("visible");
        QTest::addColumn<bool>("swapped");
        QTest::addColumn<bool>("saveError");

        const QList<QSize> screens {{1200, 860}, {1920, 1055}, {2560, 1400}};
        const QList<std::pair<Scene, const char *>> scenes {{Scene::QuickSingles, "quick-singles"},
                                                            {Scene::QuickDoubles, "quick-doubles"},
                                                            {Scene::Encounter, "encounter"}};
        for (const auto &[scene, name] : scenes) {
            for (const AppAppearance appearance : {AppAppearance::Light, AppAppearance::Dark}) {
                for (const QSize &screen : screens) {
                    // The tag is also the name of the saved picture, for example
                    // quick-singles-dark-1200x860, so two rows with the same tag would share one
                    // name.
                    const QByteArray tag = QByteArray(name) + '-'
                        + (appearance == AppAppearance::Dark ? "dark" : "light") + '-'
                        + QByteArray::number(screen.width()) + 'x'
                        + QByteArray::number(screen.height());
                    QTest::newRow(tag.constData())
                        << scene << appearance << screen << false << false;
                }
            }
        }
        QTest::newRow("encounter-light-swapped-1920x1055")
            << Scene::Encounter << AppAppearance::Light << QSize(1920, 1055) << true << false;
        QTest::newRow("quick-singles-light-save-error-1920x1055")
            << Scene::QuickSingles << AppAppearance::Light << QSize(1920, 1055) << false << true;
        QTest::newRow("quick-singles-dark-save-error-1920x1055")
            << Scene::QuickSingles << AppAppearance::Dark << QSize(1920, 1055) << false << true;
    }

    void panelFitsEachScreen()
    {
        QFETCH(Scene, scene);
        QFETCH(AppAppearance, appearance);
        QFETCH(QSize, visible);
        QFETCH(bool, swapped);
        QFETCH(bool, saveError);
        // The appearance is set before the fixture exists, so the window is built in it. Switching
        // under an open window is tested separately in liveAppearanceSwitch().
        applyAppearance(appearance);
        PanelFixture fx(visible);
        play(fx, scene);
        if (swapped)
            fx.flow().swapSides();
        if (saveError) {
            // The failure is announced through the shared monitor, with no real write failing. The
            // panel must keep to the same size limits while it reports the error.
            Q_EMIT FileWriteMonitor::instance().writeFailed(
                {DataFolder::sessionFileURL(),
                 QStringLiteral("No queda espacio en el dispositivo")});
        }
        fx.settle();

        const QImage shot = fx.grab();
        // An empty result means the picture was not saved and fails the row. Saving comes before
        // the measurements, so a row that fails them still leaves its picture behind.
        QVERIFY(!saveArtifact(shot, QString::fromLatin1(QTest::currentDataTag())).isEmpty());

        // Fitted: at most 920 wide and 96 % of the visible height; the rows fit unless the
        // screen is too short for them.
        const QSize size = fx.v().frameGeometry().size();
        // On all three screens the limit of 920 decides: even 96 % of 1200 is 1152. For the
        // height, 860 gives 825.6, cut to 825, and the check below allows one pixel more.
        QCOMPARE(size.width(), std::min(920, int(0.96 * visible.width())));
        QVERIFY(size.height() <= int(0.96 * visible.height()) + 1);
        PanelRows &rows = fx.v().panelRows();
        if (rows.contentHeight() + 100 < 0.96 * visible.height())
            QVERIFY(std::abs(fx.v().panelContainer()->viewport()->height() - rows.contentHeight())
                    <= 2);

        // Not blank, in the chosen appearance, local column left (right when swapped).
        const bool dark = appearance == AppAppearance::Dark;
        // The sample lies in the service row, near its corner. Lightness runs from 0 to 255, so
        // 128 splits dark grounds from light ones without tying the test to an exact colour.
        const QColor background = colorAt(shot, rows.serviceRow(), &fx.v());
        QCOMPARE(background.lightness() < 128, dark);
        const int localX = rows.localPanel()->mapTo(&fx.v(), QPoint(0, 0)).x();
        const int visitorX = rows.visitorPanel()->mapTo(&fx.v(), QPoint(0, 0)).x();
        QCOMPARE(localX < visitorX, !fx.flow().isSwapped());
        // Looking at each seventh pixel in both directions reads about one in 49, which is enough
        // here: a blank window would yield a single colour, a drawn one well over twenty.
        QSet<QRgb> colors;
        for (int y = 0; y < shot.height(); y += 7)
            for (int x = 0; x < shot.width(); x += 7)
                colors.insert(shot.pixel(x, y));
        QVERIFY(colors.size() > 20);
    }

    // The design row with the previews on, in both appearances, and the whole panel around it.
    // The miniatures show their screens (the match on its design's dark ground), the chosen
    // card is tinted, and the window has grown to hold the row.
    void designRow_data()
    {
        QTest::addColumn<AppAppearance>("appearance");
        QTest::newRow("light") << AppAppearance::Light;
        QTest::newRow("dark") << AppAppearance::Dark;
    }

    void designRow()
    {
        QFETCH(AppAppearance, appearance);
        applyAppearance(appearance);
        PanelFixture fx;
        play(fx, Scene::QuickSingles);
        // The height has to be read before the previews are switched on, as the growth is measured
        // against it.
        const int heightBefore = fx.v().window()->height();
        fx.v().togglePreviewsAnimated();
        fx.settle();
        const QString tag = QString::fromLatin1(QTest::currentDataTag());

        DesignSection &section = fx.v().designSection();
        // The preview row is null while the previews are hidden, so this check also guards the
        // uses of the pointer further down.
        QVERIFY(section.previewRow());
        const QImage row = section.grab().toImage();
        QVERIFY(!saveArtifact(row, QStringLiteral("design-row-") + tag).isEmpty());
        const QImage panel = fx.grab();
        QVERIFY(!saveArtifact(panel, QStringLiteral("panel-with-previews-") + tag).isEmpty());

        // The window has grown by the row, and the whole panel is in view.
        QVERIFY(fx.v().window()->height() >= heightBefore + section.previewRow()->height());
        PanelRows &rows = fx.v().panelRows();
        QVERIFY(std::abs(fx.v().panelContainer()->viewport()->height() - rows.contentHeight())
                <= 2);
        // Positions are mapped to the section rather than the window, because the pixels are read
        // from the grab of the section alone.
        for (PreviewCard *card : section.previewCards()) {
            PreviewThumbnail *thumbnail = card->thumbnail();
            const QPoint centre = thumbnail->mapTo(&section, thumbnail->rect().center());
            const QColor middle = row.pixelColor(centre * row.devicePixelRatio());
            if (card->screen() == PanelFlow::ScoreboardType::Full)
                QVERIFY(card->isSelected());
            // The match and the encounter count are drawn, not black.
            if (card->screen() != PanelFlow::ScoreboardType::Image)
                QVERIFY(middle != QColor(Qt::black));
            // The miniature's box is black around the picture.
            const QPoint corner = thumbnail->mapTo(&section, QPoint(4, thumbnail->height() / 2));
            // The point lies 4 pixels in from the miniature's left edge and halfway down, beside
            // the picture and not on it.
            QCOMPARE(row.pixelColor(corner * row.devicePixelRatio()), QColor(Qt::black));
        }
    }

    // A change of appearance while the window is open recolours every text at once: after
    // light -> dark -> light (and the other way) the window looks as a window opened afresh in
    // that appearance, toolbar title included.
    void liveAppearanceSwitch_data()
    {
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<AppAppearance>("first");
        QTest::addColumn<AppAppearance>("second");
        const QList<std::pair<Scene, const char *>> scenes {{Scene::Home, "home"},
                                                            {Scene::QuickSingles, "quick-singles"},
                                                            {Scene::Encounter, "encounter"}};
        for (const auto &[scene, name] : scenes) {
            // Each row names two appearances but makes two switches: the test starts in the first,
            // goes to the second and comes back to the first.
            QTest::addRow("%s-light-dark-light", name)
                << scene << AppAppearance::Light << AppAppearance::Dark;
            QTest::addRow("%s-dark-light-dark", name)
                << scene << AppAppearance::Dark << AppAppearance::Light;
        }
    }

    void liveAppearanceSwitch()
    {
        QFETCH(Scene, scene);
        QFETCH(AppAppearance, first);
        QFETCH(AppAppearance, second);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        const auto name = [](AppAppearance appearance) {
            return appearance == AppAppearance::Dark ? QStringLiteral("dark")
                                                     : QStringLiteral("light");
        };
        // Whatever is not Dark counts as Light here, so the lambda suits these rows, which use
        // Light and Dark and never System.
        const auto appearanceOf = [](AppAppearance appearance) {
            return appearance == AppAppearance::Dark ? PanelAppearance::Dark
                                                     : PanelAppearance::Light;
        };
        // Every panel label in the colour of its role for the appearance.
        const auto checkLabels = [&](QWidget *root, AppAppearance appearance) {
            // An empty list fails, since a loop over no labels would pass without having checked a
            // colour.
            const QList<PanelLabel *> labels = root->findChildren<PanelLabel *>();
            QVERIFY(!labels.isEmpty());
            for (PanelLabel *label : labels) {
                const QColor expected
                    = PanelPalette::resolveColor(label->ink(), appearanceOf(appearance));
                QVERIFY2(label->palette().color(QPalette::WindowText) == expected,
                         qPrintable(label->text() + QStringLiteral(" in ") + name(appearance)));
            }
        };

        // Slot 0 holds the picture after the switch to the second appearance, slot 1 the one after
        // the return to the first. For light-dark-light these are dark and then light.
        QImage switched[2];
        {
            // The inner block ends the life of the switched window before the fresh ones are
            // built; its pictures live on in the array outside.
            applyAppearance(first);
            PanelFixture fx;
            play(fx, scene);
            for (const AppAppearance appearance : {second, first}) {
                applyAppearance(appearance);
                fx.settle();
                checkLabels(&fx.v(), appearance);
                // A QVERIFY that fails inside the lambda returns from the lambda alone, so the
                // failure has to be looked up here to stop the test.
                if (QTest::currentTestFailed())
                    return;
                const QImage shot = fx.grab();
                switched[appearance == second ? 0 : 1] = shot;
                QVERIFY(!saveArtifact(shot,
                                      QStringLiteral("live-") + tag + QLatin1Char('-')
                                          + name(appearance))
                             .isEmpty());
                QVERIFY(!saveArtifact(fx.v().toolbar().grab().toImage(),
                                      QStringLiteral("live-toolbar-") + tag + QLatin1Char('-')
                                          + name(appearance))
                             .isEmpty());
            }
        }
        for (const AppAppearance appearance : {second, first}) {
            // The window before this one played a scene and may have stored it. init() does not
            // run between these rounds, so the files are cleared here to let the fresh window
            // begin from nothing.
            clearStoredFiles();
            applyAppearance(appearance);
            PanelFixture fresh;
            play(fresh, scene);
            checkLabels(&fresh.v(), appearance);
            const QImage shot = fresh.grab();
            const QImage &live = switched[appearance == second ? 0 : 1];
            // The sizes must agree before the loop, which uses the fresh picture's coordinates to
            // read the live one.
            QCOMPARE(live.size(), shot.size());
            int differing = 0;
            for (int y = 0; y < shot.height(); ++y) {
                for (int x = 0; x < shot.width(); ++x)
                    differing += live.pixel(x, y) != shot.pixel(x, y);
            }
            // Not one pixel may differ, so the scenes have to draw the same way each time they are
            // played. A label or icon left in the old colours shows up here even if it is no
            // PanelLabel.
            QVERIFY2(differing == 0,
                     qPrintable(QStringLiteral("%1 pixels differ from a fresh %2 window")
                                    .arg(differing)
                                    .arg(name(appearance))));
        }
    }

    // The winner's popup with a club name that wraps onto two lines and a tall shield: the
    // shield keeps its whole 120-point frame and every item shows in full.
    void encounterFinishedWithALongName_data()
    {
        QTest::addColumn<AppAppearance>("appearance");
        QTest::addColumn<QString>("teamName");
        const QString longName
            = QStringLiteral("Club Deportivo de Tenis de Mesa Villanueva de la Cañada");
        QTest::newRow("light-long") << AppAppearance::Light << longName;
        QTest::newRow("dark-long") << AppAppearance::Dark << longName;
        QTest::newRow("light-three-lines")
            << AppAppearance::Light
            << QStringLiteral("Agrupación Deportiva Tenis de Mesa Ciudad de Alcalá de Henares "
                              "Sección Veteranos");
        QTest::newRow("light-short") << AppAppearance::Light << QStringLiteral("CTM Norte");
    }

    void encounterFinishedWithALongName()
    {
        QFETCH(AppAppearance, appearance);
        QFETCH(QString, teamName);
        applyAppearance(appearance);
        // A shield taller than wide, so it fills the frame's height.
        const QString logos = QDir(DataFolder::appDataFolder()).filePath(QStringLiteral("logos"));
        // QImage::save does not create folders, so the path has to exist first.
        QVERIFY(QDir().mkpath(logos));
        QImage shield(100, 120, QImage::Format_ARGB32);
        // QColor built from a plain RGB number is opaque, so the fill is solid although the format
        // has an alpha channel. The same colour is looked for in the popup at the end.
        shield.fill(QColor(0x1565C0));
        QVERIFY(shield.save(QDir(logos).filePath(QStringLiteral("leftTeamLogo.png"))));
        // The guard runs on each way out, including the early return of a failed check, so the
        // shield does not stay behind for other tests.
        const auto removeShield = qScopeGuard(
            [logos] { QFile::remove(QDir(logos).filePath(QStringLiteral("leftTeamLogo.png"))); });

        PanelFixture fx;
        fx.m().reloadLogos();
        // Read back off the GUI thread.
        QTRY_VERIFY(!fx.m().leftLogo().isNull());
        fx.m().setTeamNameLeft(teamName);
        PanelFlow &flow = fx.flow();
        flow.startQuickMatchFromHome({false, 11, 3});
        fx.settle();
        fx.m().setNameLeft(QStringLiteral("Ana"));
        fx.m().setNameRight(QStringLiteral("Bea"));
        flow.startQuickMatchFromPanel();
        // Two sets of eleven points each win the match for the left side, which leaves a winner
        // for the popup to name.
        for (int set = 0; set < 2; ++set) {
            for (int i = 0; i < 11; ++i)
                flow.addPointFromPanel(ScoreSide::Left);
            flow.confirmSetFinished();
        }
        fx.settle();
        // The winner's name is the team's and not the player's "Ana", so the long club name really
        // is what the popup has to lay out.
        QCOMPARE(flow.encounterWinnerName(), teamName);

        // The popup is a local variable with a parent. Being declared after the fixture, it is
        // destroyed first and has left its parent by the time the window goes.
        EncounterFinishedPopup popup(flow, &fx.v());
        popup.show();
        // Layout is complete once the window is exposed; measuring earlier could read sizes that
        // are not final.
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        const QImage image = popup.grab().toImage();
        QVERIFY(!saveArtifact(image,
                              QStringLiteral("encounter-finished-")
                                  + QString::fromLatin1(QTest::currentDataTag()))
                     .isEmpty());

        QVERIFY(popup.width() >= 560);
        QVERIFY(popup.height() >= 460);
        QLabel *emblem = nullptr;
        // The shield is recognised as the label that holds a pixmap. Should several hold one, the
        // last found is used.
        for (QLabel *label : popup.findChildren<QLabel *>()) {
            if (!label->pixmap().isNull())
                emblem = label;
        }
        QVERIFY(emblem);
        // On a screen with a ratio of 2 the pixmap itself is 240 pixels high, so its size is taken
        // in device independent units before it is compared with 120.
        const QSizeF shown = emblem->pixmap().deviceIndependentSize();
        QCOMPARE(qRound(shown.height()), 120);
        QVERIFY2(emblem->height() >= 120, qPrintable(QString::number(emblem->height())));
        // Nothing is squeezed below what it needs, nor pushed out of the popup.
        for (QWidget *item : popup.findChildren<QWidget *>()) {
            if (!item->isVisible())
                continue;
            QVERIFY(popup.rect().contains(item->geometry()));
            // heightForWidth() gives a usable height for wrapped labels only; for others it
            // returns -1, which would make the comparison meaningless.
            if (auto *label = qobject_cast<QLabel *>(item); label && label->wordWrap())
                QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                         qPrintable(label->text()));
        }
        // The shield's colour is there, whole: its top and bottom rows are drawn.
        const QPoint top = emblem->mapTo(&popup, emblem->rect().center())
            - QPoint(0, int(shown.height() / 2) - 2);
        // With a height of 120 the upper point is 58 above the centre and this one 116 below it,
        // so both lie two pixels inside the shield's edges. A shield cut off at either end would
        // show another colour there.
        const QPoint bottom = top + QPoint(0, int(shown.height()) - 4);
        QCOMPARE(image.pixelColor(top * image.devicePixelRatio()), QColor(0x1565C0));
        QCOMPARE(image.pixelColor(bottom * image.devicePixelRatio()), QColor(0x1565C0));
    }

    // The timeout's advertising switch cannot be used without slides, and it shows: its title is
    // dimmer against its fill than when it can be used.
    void timeoutAdsSwitchLooksDisabledWithoutSlides_data()
    {
        QTest::addColumn<AppAppearance>("appearance");
        QTest::newRow("light") << AppAppearance::Light;
        QTest::newRow("dark") << AppAppearance::Dark;
    }

    void timeoutAdsSwitchLooksDisabledWithoutSlides()
    {
        QFETCH(AppAppearance, appearance);
        applyAppearance(appearance);
        PanelFixture fx;
        play(fx, Scene::QuickSingles);
        // The list is emptied before the timeout is called, so the popup opens with the switch
        // already disabled.
        fx.m().setSlideFiles({});
        fx.flow().takeTimeout(ScoreSide::Right);
        fx.settle(100ms);
        QCOMPARE(fx.dialogName(), QStringLiteral("timeout"));
        // Without a matching button the lambda returns a null pointer and an empty picture, which
        // the checks after each call turn into a plain failure instead of a crash.
        const auto shoot = [&fx] {
            auto *button
                = velmora::test::findControl<QPushButton>(fx.dialog(), QStringLiteral("Publi"));
            return std::make_pair(button, button ? button->grab().toImage() : QImage());
        };
        // How far the title stands out from the fill in the middle of the button.
        const auto contrast = [](const QImage &image) {
            // The fill is read 3 pixels from the left edge at mid height. The title is sought in
            // the middle half of the width, so an 80 pixel button is scanned from column 20 to 59,
            // and the largest difference in lightness counts.
            const int middle = image.height() / 2;
            const QColor fill = image.pixelColor(3, middle);
            int most = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = image.width() / 4; x < image.width() * 3 / 4; ++x)
                    most = std::max(
                        most, std::abs(image.pixelColor(x, y).lightness() - fill.lightness()));
            }
            return most;
        };
        const QString tag = QString::fromLatin1(QTest::currentDataTag());

        const auto [disabled, withoutSlides] = shoot();
        QVERIFY(disabled);
        QVERIFY(!disabled->isEnabled());
        QVERIFY(
            !saveArtifact(withoutSlides, QStringLiteral("timeout-ads-disabled-") + tag).isEmpty());
        QVERIFY(!saveArtifact(fx.dialog()->grab().toImage(),
                              QStringLiteral("timeout-popup-without-slides-") + tag)
                     .isEmpty());

        // The test creates no such picture: a list that is not empty is enough to enable the
        // switch. The popup stays open and has to follow the change by itself.
        fx.m().setSlideFiles({QStringLiteral("a.png")});
        fx.settle(100ms);
        const auto [enabled, withSlides] = shoot();
        QVERIFY(enabled && enabled->isEnabled());
        QVERIFY(!saveArtifact(withSlides, QStringLiteral("timeout-ads-enabled-") + tag).isEmpty());
        // The margin is 40 steps of lightness out of 255: if the disabled title stands out by 60,
        // the enabled one must exceed 100.
        QVERIFY2(contrast(withoutSlides) + 40 < contrast(withSlides),
                 qPrintable(QStringLiteral("%1 without slides, %2 with")
                                .arg(contrast(withoutSlides))
                                .arg(contrast(withSlides))));
        fx.m().setSlideFiles({});
    }

    // The questions as the operator meets them: each drawn on the panel's card, with its texts
    // and its answers.
    void dialogs_data()
    {
        QTest::addColumn<AppAppearance>("appearance");
        QTest::newRow("light") << AppAppearance::Light;
        QTest::newRow("dark") << AppAppearance::Dark;
    }

    void dialogs()
    {
        QFETCH(AppAppearance, appearance);
        applyAppearance(appearance);
        PanelFixture fx;
        play(fx, Scene::Encounter);
        PanelFlow &flow = fx.flow();
        const QString suffix = QLatin1Char('-') + QString::fromLatin1(QTest::currentDataTag());
        // Photographs whichever question is in front, and fails under the given name if there is
        // none. The pixel at (2, 2) must have the card's colour, resolved for the dialog itself. A
        // failed check leaves just this lambda; the test goes on to the next question and still
        // counts as failed.
        const auto shoot = [&](const QString &name) {
            fx.settle(100ms);
            QDialog *dialog = fx.dialog();
            QVERIFY2(dialog, qPrintable(name));
            const QImage image = dialog->grab().toImage();
            QVERIFY(!image.isNull());
            const QColor card = PanelPalette::resolveColor(PanelPalette::cardBackground, dialog);
            QCOMPARE(image.pixelColor(QPoint(2, 2) * image.devicePixelRatio()), card);
            QVERIFY(!saveArtifact(image, name + suffix).isEmpty());
        };

        // The scene has already given the right side three points in this set, so the eighth of
        // these takes it to 11–0 and raises the question.
        for (int i = 0; i < 11; ++i)
            flow.addPointFromPanel(ScoreSide::Right);
        shoot(QStringLiteral("alert-set-finished"));
        // One window shows at a time and later questions wait behind it, so each is closed before
        // the next is raised. Otherwise the next picture would show the old one.
        flow.cancelSetFinished();
        flow.takeTimeout(ScoreSide::Right);
        // Moving the time on by twelve seconds shows the timeout under way and not at its first
        // moment.
        fx.advance(12s);
        shoot(QStringLiteral("timeout-popup"));
        flow.cancelTimeout();
        flow.askResetEncounter();
        shoot(QStringLiteral("alert-new-encounter"));
        flow.setShowResetPlayersAlert(false);
        // The flags of this question and of the finished encounter are set by hand, as the play so
        // far would not raise either at this point.
        flow.setShowFirstServicePopup(true);
        shoot(QStringLiteral("first-service"));
        flow.setShowFirstServicePopup(false);
        flow.setShowTeamEncounterFinishedAlert(true);
        shoot(QStringLiteral("encounter-finished"));
        flow.acceptEncounterFinished();
        // With an encounter already played, this request brings up the question about the saved
        // session instead of starting; cancelling it ends the series.
        flow.requestStart(PanelFlow::AppMode::TeamMatch);
        shoot(QStringLiteral("alert-saved-session"));
        flow.cancelDiscardSavedSession();
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after it
// for its meta-object code to be built.
VELMORA_TEST_MAIN(TestPanelScreenshots)
#include "tst_panelscreenshots.moc"
