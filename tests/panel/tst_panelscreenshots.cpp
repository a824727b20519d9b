#include "PanelFixture.h"

#include "engine/FileWriteMonitor.h"
#include "panel/DesignSection.h"
#include "panel/PanelPalette.h"
#include "panel/PanelRows.h"
#include "panel/PlayerPanel.h"
#include "panel/PreviewCard.h"
#include "panel/ServiceRow.h"

#include "IsolatedHome.h"

using namespace paneltest;
using velmora::test::saveArtifact;

namespace {

enum class Scene { QuickSingles, QuickDoubles, Encounter };

// A scene as the operator has it mid-match.
void play(PanelFixture &fx, Scene scene)
{
    PanelFlow &flow = fx.flow();
    ScoreboardModel &model = fx.m();
    switch (scene) {
    case Scene::QuickSingles:
        flow.startQuickMatchFromHome({false, 11, 5});
        fx.settle();
        model.setNameLeft(QStringLiteral("Ana García"));
        model.setNameRight(QStringLiteral("Beatriz Ruiz-Villalobos"));
        flow.startQuickMatchFromPanel();
        for (int i = 0; i < 11; ++i)
            flow.addPointFromPanel(ScoreSide::Left);
        flow.confirmSetFinished();
        for (int i = 0; i < 6; ++i)
            flow.addPointFromPanel(ScoreSide::Right);
        flow.addPointFromPanel(ScoreSide::Left);
        flow.addYellowCard(ScoreSide::Right);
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
        flow.requestStart(PanelFlow::AppMode::TeamMatch);
        fx.settle();
        model.setTeamNameLeft(QStringLiteral("CTM Norte"));
        model.setTeamNameRight(QStringLiteral("Club Tenis de Mesa Sur"));
        flow.setLeftPlayerNames(
            {QStringLiteral("Ana"), QStringLiteral("Bea"), QStringLiteral("Carla")});
        flow.setRightPlayerNames(
            {QStringLiteral("Xenia"), QStringLiteral("Yoli"), QStringLiteral("Zoe")});
        flow.startWarmUp();
        flow.endWarmUp();
        flow.chooseFirstServer(ScoreSide::Left);
        for (int i = 0; i < 11; ++i)
            flow.addPointFromPanel(ScoreSide::Left);
        flow.confirmSetFinished();
        flow.endSetBreak();
        for (int i = 0; i < 3; ++i)
            flow.addPointFromPanel(ScoreSide::Right);
        model.setMatchesWonLeft(2);
        model.setMatchesWonRight(1);
        break;
    }
    fx.settle();
}

QColor colorAt(const QImage &image, QWidget *widget, QWidget *root, QPoint offset = {8, 4})
{
    const QPoint at = widget->mapTo(root, QPoint(0, 0)) + offset;
    return image.pixelColor(at * image.devicePixelRatio());
}

} // namespace

Q_DECLARE_METATYPE(Scene)
Q_DECLARE_METATYPE(AppAppearance)

class TestPanelScreenshots final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { clearStoredFiles(); }
    void cleanup() { applyAppearance(AppAppearance::System); }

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
        applyAppearance(appearance);
        PanelFixture fx(visible);
        play(fx, scene);
        if (swapped)
            fx.flow().swapSides();
        if (saveError) {
            Q_EMIT FileWriteMonitor::instance().writeFailed(
                {DataFolder::sessionFileURL(),
                 QStringLiteral("No queda espacio en el dispositivo")});
        }
        fx.settle();

        const QImage shot = fx.grab();
        QVERIFY(!saveArtifact(shot, QString::fromLatin1(QTest::currentDataTag())).isEmpty());

        // Fitted: at most 920 wide and 96 % of the visible height; the rows fit unless the
        // screen is too short for them.
        const QSize size = fx.v().frameGeometry().size();
        QCOMPARE(size.width(), std::min(920, int(0.96 * visible.width())));
        QVERIFY(size.height() <= int(0.96 * visible.height()) + 1);
        PanelRows &rows = fx.v().panelRows();
        if (rows.contentHeight() + 100 < 0.96 * visible.height())
            QVERIFY(std::abs(fx.v().panelContainer()->viewport()->height() - rows.contentHeight())
                    <= 2);

        // Not blank, in the chosen appearance, local column left (right when swapped).
        const bool dark = appearance == AppAppearance::Dark;
        const QColor background = colorAt(shot, rows.serviceRow(), &fx.v());
        QCOMPARE(background.lightness() < 128, dark);
        const int localX = rows.localPanel()->mapTo(&fx.v(), QPoint(0, 0)).x();
        const int visitorX = rows.visitorPanel()->mapTo(&fx.v(), QPoint(0, 0)).x();
        QCOMPARE(localX < visitorX, !fx.flow().isSwapped());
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
        const int heightBefore = fx.v().window()->height();
        fx.v().togglePreviewsAnimated();
        fx.settle();
        const QString tag = QString::fromLatin1(QTest::currentDataTag());

        DesignSection &section = fx.v().designSection();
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
            QCOMPARE(row.pixelColor(corner * row.devicePixelRatio()), QColor(Qt::black));
        }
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

        for (int i = 0; i < 11; ++i)
            flow.addPointFromPanel(ScoreSide::Right);
        shoot(QStringLiteral("alert-set-finished"));
        flow.cancelSetFinished();
        flow.takeTimeout(ScoreSide::Right);
        fx.advance(12s);
        shoot(QStringLiteral("timeout-popup"));
        flow.cancelTimeout();
        flow.askResetEncounter();
        shoot(QStringLiteral("alert-new-encounter"));
        flow.setShowResetPlayersAlert(false);
        flow.setShowFirstServicePopup(true);
        shoot(QStringLiteral("first-service"));
        flow.setShowFirstServicePopup(false);
        flow.setShowTeamEncounterFinishedAlert(true);
        shoot(QStringLiteral("encounter-finished"));
        flow.acceptEncounterFinished();
        flow.requestStart(PanelFlow::AppMode::TeamMatch);
        shoot(QStringLiteral("alert-saved-session"));
        flow.cancelDiscardSavedSession();
    }
};

VELMORA_TEST_MAIN(TestPanelScreenshots)
#include "tst_panelscreenshots.moc"
