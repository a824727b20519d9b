#include "app/AppAppearance.h"
#include "app/ManualClock.h"
#include "app/ScoreboardModel.h"
#include "app/UserDefaults.h"
#include "engine/ScoreEngine.h"
#include "flow/PanelFlow.h"
#include "projector/ScoreboardWindowView.h"
#include "projector/SwappedScoreboardWindowView.h"

#include "IsolatedHome.h"
#include "ManualFrames.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <functional>
#include <memory>

using namespace std::chrono_literals;

namespace {

// The panel's flow over a model on a hand-moved clock, and a scoreboard view on screen.
struct Scene
{
    Scene()
        : defaults(dir.filePath(QStringLiteral("settings.json")))
        , model(defaults, &clock)
        , flow(model, &clock)
        , view(model, flow.engine(), &clock)
    {
        flow.setServerPort(0);
        flow.engine().apply(ScoreAction::startMatch(ScoreSide::Left));
        flow.writeEnginePlayerNames(QStringLiteral("Lucía Fernández"),
                                    QStringLiteral("Marta Gómez"));
        view.resize(640, 360);
        view.show();
    }

    // Lets every frame that is due be drawn, `duration` long in steps of a frame.
    void run(std::chrono::milliseconds duration) { velmora::test::runFrames(clock, duration); }

    QTemporaryDir dir;
    ManualClock clock;
    UserDefaults defaults;
    ScoreboardModel model;
    PanelFlow flow;
    ScoreboardWindowView view;
};

using Action = std::function<void(Scene &)>;
using Check = std::function<bool(const ProjectorData &)>;

} // namespace

Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Check)

class TestProjectorView final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneTurn_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<Check>("check");
        QTest::newRow("point") << Action([](Scene &s) {
            s.flow.engine().apply(ScoreAction::addPoint(ScoreSide::Right));
        }) << Check([](const ProjectorData &d) { return d.right.points == 1; });
        QTest::newRow("yellow card")
            << Action([](Scene &s) { s.flow.addYellowCard(ScoreSide::Left); })
            << Check([](const ProjectorData &d) { return d.left.yellowCards == 1; });
        QTest::newRow("set scores shown")
            << Action([](Scene &s) { s.model.setShowPartialSets(!s.model.showPartialSets()); })
            << Check([](const ProjectorData &d) { return d.showPartials; });
        QTest::newRow("service changed")
            << Action([](Scene &s) { s.flow.changeServiceAction(); })
            << Check([](const ProjectorData &d) { return d.right.isServing && !d.left.isServing; });
        QTest::newRow("timeout") << Action([](Scene &s) { s.flow.requestTimeout(2); })
                                 << Check([](const ProjectorData &d) {
                                        return d.timeoutOnLeft == std::optional<bool>(false);
                                    });
    }

    // A change made through the panel's flow is on the projector after one turn of the event
    // loop, drawn once however many of the model's fields it touched.
    void oneTurn()
    {
        QFETCH(Action, action);
        QFETCH(Check, check);
        Scene scene;
        if (scene.model.showPartialSets())
            scene.model.setShowPartialSets(false);
        QVERIFY(QTest::qWaitForWindowExposed(&scene.view));
        scene.run(2s);
        const int painted = scene.view.paintCount();
        QVERIFY(painted > 0);
        QVERIFY(!check(scene.view.paintedData()));

        action(scene);
        QCoreApplication::processEvents();
        QVERIFY(check(scene.view.paintedData()));
        QCOMPARE(scene.view.paintCount(), painted + 1);
    }

    // While nothing moves nothing is drawn; a point animates for a moment and then stops
    // asking for frames.
    void idleDrawsNothing()
    {
        Scene scene;
        QVERIFY(QTest::qWaitForWindowExposed(&scene.view));
        scene.run(1s);
        int painted = scene.view.paintCount();
        scene.run(10s);
        QCOMPARE(scene.view.paintCount(), painted);
        QCOMPARE(scene.clock.pendingCount(), 0);

        scene.flow.engine().apply(ScoreAction::addPoint(ScoreSide::Left));
        scene.run(1s);
        QVERIFY(scene.view.paintCount() > painted + 10);
        painted = scene.view.paintCount();
        scene.run(10s);
        QCOMPARE(scene.view.paintCount(), painted);
    }

    // The projector's colours are its own: the program's light and dark appearances give the
    // very same pixels, though they do change the program's other windows.
    void appearanceDoesNotReachTheProjector()
    {
        Scene scene;
        QLabel label(QStringLiteral("Panel"));
        label.resize(120, 40);
        QVERIFY(QTest::qWaitForWindowExposed(&scene.view));
        scene.run(1s);

        applyAppearance(AppAppearance::Light);
        QCoreApplication::processEvents();
        const QImage light = scene.view.grab().toImage();
        const QImage lightLabel = label.grab().toImage();
        applyAppearance(AppAppearance::Dark);
        QCoreApplication::processEvents();
        const QImage dark = scene.view.grab().toImage();
        const QImage darkLabel = label.grab().toImage();
        applyAppearance(AppAppearance::System);

        QVERIFY(lightLabel != darkLabel);
        QCOMPARE(light.size(), QSize(640, 360));
        QVERIFY(light == dark);
    }

    // The mirrored view draws the same match from the other end.
    void swappedView()
    {
        Scene scene;
        SwappedScoreboardWindowView swapped(scene.model, scene.flow.engine(), &scene.clock);
        swapped.resize(640, 360);
        swapped.show();
        QVERIFY(QTest::qWaitForWindowExposed(&swapped));
        scene.flow.engine().apply(ScoreAction::addPoint(ScoreSide::Left));
        QCoreApplication::processEvents();
        QCOMPARE(swapped.paintedData().right.points, 1);
        QCOMPARE(swapped.paintedData().right.name, QStringLiteral("Lucía Fernández"));
        QCOMPARE(scene.view.paintedData().left, swapped.paintedData().right);
    }
};

VELMORA_TEST_MAIN(TestProjectorView)
#include "tst_projectorview.moc"
