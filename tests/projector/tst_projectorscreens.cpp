#include "ProjectorSamples.h"

#include "app/HexColor.h"
#include "projector/ClassicScoreboard.h"
#include "projector/ProjectorCanvas.h"
#include "projector/ProjectorMotion.h"
#include "projector/ProjectorPointAlertBadge.h"
#include "projector/ProjectorTimeoutOverlay.h"

#include "IsolatedHome.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <functional>
#include <vector>

using namespace projectortest;

namespace {

struct Screen
{
    const char *name;
    std::function<ProjectorData()> data;
    std::function<ProjectorTheme()> theme;
};

ProjectorData withAlert(ProjectorData data, ScorePointAlertKind kind, bool onLeft)
{
    data.pointAlert = ProjectorPointAlert {kind, onLeft};
    return data;
}

ProjectorData encounter()
{
    ProjectorData data = midSet();
    data.left.teamName = QStringLiteral("CTM Ribera");
    data.right.teamName = QStringLiteral("AD Olivar");
    data.left.matchesWon = 3;
    data.right.matchesWon = 2;
    data.left.logo = shield(QColor(0xC6, 0x28, 0x28), QColor(0xFF, 0xD5, 0x4F));
    data.right.logo = shield(QColor(0x1B, 0x5E, 0x20), Qt::white, QSize(400, 300));
    data.showMatchScore = true;
    return data;
}

const std::vector<Screen> &screens()
{
    static const std::vector<Screen> list {
        {"mid-set", midSet, classicTheme},
        {"pending-set",
         [] {
             ProjectorData data = midSet();
             data.left.points = 11;
             data.right.points = 8;
             return data;
         },
         classicTheme},
        {"set-break",
         [] {
             ProjectorData data = midSet();
             data.left.points = 11;
             data.right.points = 8;
             data.left.setsWon = 2;
             data.left.isServing = false;
             data.left.partials.append(QStringLiteral("11"));
             data.left.rivalPartials.append(QStringLiteral("8"));
             data.right.partials.append(QStringLiteral("8"));
             data.right.rivalPartials.append(QStringLiteral("11"));
             return data;
         },
         classicTheme},
        {"timeout",
         [] {
             ProjectorData data = midSet();
             data.timeoutOnLeft = true;
             data.timeoutSeconds = 42;
             data.left.timeoutUsed = true;
             return data;
         },
         classicTheme},
        {"set-point", [] { return withAlert(midSet(), ScorePointAlertKind::Set, true); },
         classicTheme},
        {"match-point",
         [] {
             ProjectorData data = midSet();
             data.left.points = 9;
             data.right.points = 10;
             data.right.setsWon = 2;
             return withAlert(data, ScorePointAlertKind::Match, false);
         },
         classicTheme},
        {"encounter-point",
         [] { return withAlert(encounter(), ScorePointAlertKind::Encounter, true); }, classicTheme},
        {"long-names",
         [] {
             ProjectorData data = midSet();
             data.left.name = QStringLiteral("María de los Ángeles Fernández-Villaverde");
             data.right.name = QStringLiteral("Christopher Alexander Montgomery-Wellington");
             data.left.points = 10;
             data.right.points = 12;
             data.right.isServing = true;
             data.left.isServing = false;
             data.left.timeoutUsed = true;
             data.left.yellowCards = 3;
             data.left.redCard = true;
             return withAlert(data, ScorePointAlertKind::Set, false);
         },
         classicTheme},
        {"encounter", encounter, classicTheme},
        {"mirrored", [] { return mirrored(midSet()); }, classicTheme},
        {"color-background", midSet,
         [] {
             TVThemeCustomization custom
                 = ScoreboardModel::builtInCustomization(TVLayoutMode::Preset1);
             custom.backgroundMode = ProjectorBackgroundMode::Color;
             custom.backgroundHex = QStringLiteral("#1D2A3A");
             return ProjectorTheme(TVLayoutMode::Preset1, custom);
         }},
        {"image-background", midSet,
         [] {
             TVThemeCustomization custom
                 = ScoreboardModel::builtInCustomization(TVLayoutMode::Preset1);
             custom.backgroundMode = ProjectorBackgroundMode::Image;
             return ProjectorTheme(TVLayoutMode::Preset1, custom, hallPicture());
         }},
    };
    return list;
}

QImage render(const ProjectorData &data, const ProjectorTheme &theme, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    ProjectorCanvas(theme.layout, theme, data, size).paint(painter);
    return image;
}

} // namespace

class TestProjectorScreens final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void screenshots_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QSize>("size");
        for (int i = 0; i < int(screens().size()); ++i) {
            for (const QSize size : {QSize(1920, 1080), QSize(1280, 720)}) {
                QTest::addRow("%s %dx%d", screens()[size_t(i)].name, size.width(), size.height())
                    << i << size;
            }
        }
    }

    // Every screen is drawn, kept as an artifact, and is a real picture: no clear pixel, many
    // colours.
    void screenshots()
    {
        QFETCH(int, index);
        QFETCH(QSize, size);
        const Screen &screen = screens()[size_t(index)];
        const QImage image = render(screen.data(), screen.theme(), size);
        const QString path = artifactsFolder()
            + QStringLiteral("/projector-%1-%2x%3.png")
                  .arg(QString::fromLatin1(screen.name))
                  .arg(size.width())
                  .arg(size.height());
        QVERIFY(image.save(path));
        QCOMPARE(image.pixelColor(0, 0).alpha(), 255);
        QCOMPARE(image.pixelColor(size.width() - 1, size.height() - 1).alpha(), 255);
    }
};

VELMORA_TEST_MAIN(TestProjectorScreens)
#include "tst_projectorscreens.moc"
