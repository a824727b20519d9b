#include "FlowFixture.h"
#include "FlowRestart.h"
#include "JsonChecks.h"

#include "FailingFileSystem.h"
#include "IsolatedHome.h"

#include <QJsonObject>

// What waits for the operator when the program stops comes back as it was, killed or quit: a
// warm-up still running, a warm-up ended (early, from a phone or the panel, or by its countdown)
// with its match's first-service question open, and a won score that the session file holds in
// play (an earlier release could store one; a file may be edited by hand), which waits for its
// set's confirmation as if the winning point had just been scored.

using namespace flowtest;

namespace {

constexpr ScoreSide L = ScoreSide::Left;
constexpr ScoreSide R = ScoreSide::Right;

enum class Waiting {
    WarmUpRunning,
    EndedByAPhone,
    EndedOnThePanel,
    CountdownRanOut,
    WonScoreInPlay
};

// What the panel asks and offers, the screen the displays show, and what the phones read.
struct Shown
{
    bool asksFirstServer = false;
    bool asksSetEnd = false;
    QString intermedio;
    QString overlayIntermedio;
    QString phoneIntermedio;
    bool canWarmUp = false;
    QString warmUpControl;
    bool insertPlayersEnabled = false;
    bool phoneCanWarmUp = false;
    bool isWarmingUp = false;
    bool warmUpRunning = false;
    bool setFinished = false;
    // The seconds of a warm-up that no longer counts down; -1 while it runs.
    int64_t stoppedWarmUpSeconds = -1;

    bool operator==(const Shown &) const = default;
};

char *toString(const Shown &s)
{
    return qstrdup(QStringLiteral("asks first server %1, asks set end %2, intermedio %3/%4/%5, "
                                  "canWarmUp %6, control '%7', insert %8, phone canWarmUp %9, "
                                  "isWarmingUp %10, warmUpRunning %11, setFinished %12, "
                                  "stopped warm-up seconds %13")
                       .arg(s.asksFirstServer)
                       .arg(s.asksSetEnd)
                       .arg(s.intermedio, s.overlayIntermedio, s.phoneIntermedio)
                       .arg(s.canWarmUp)
                       .arg(s.warmUpControl)
                       .arg(s.insertPlayersEnabled)
                       .arg(s.phoneCanWarmUp)
                       .arg(s.isWarmingUp)
                       .arg(s.warmUpRunning)
                       .arg(s.setFinished)
                       .arg(s.stoppedWarmUpSeconds)
                       .toUtf8()
                       .constData());
}

Shown shown(Fixture &fx)
{
    const QJsonObject overlay = parsedObject(fx.f().overlayStateJSON());
    const QJsonObject phone = parsedObject(fx.f().remoteStateJSON());
    Shown s;
    s.asksFirstServer = fx.f().showFirstServicePopup();
    s.asksSetEnd = fx.f().showSetFinishedAlert();
    s.intermedio = rawValue(fx.m().intermedioMode());
    s.overlayIntermedio = overlay.value(QStringLiteral("intermedioMode")).toString();
    s.phoneIntermedio = phone.value(QStringLiteral("intermedioMode")).toString();
    s.canWarmUp = fx.f().canWarmUp();
    for (const MatchControl &control : fx.f().encounterControlSection()) {
        if (control.kind == MatchControl::Kind::WarmUpOrStart)
            s.warmUpControl = control.lines.join(u' ') + (control.enabled ? "" : " (disabled)");
        if (control.kind == MatchControl::Kind::InsertPlayers)
            s.insertPlayersEnabled = control.enabled;
    }
    s.phoneCanWarmUp = phone.value(QStringLiteral("canWarmUp")).toBool();
    s.isWarmingUp = phone.value(QStringLiteral("isWarmingUp")).toBool();
    s.warmUpRunning = phone.value(QStringLiteral("warmUpRunning")).toBool();
    s.setFinished = phone.value(QStringLiteral("setFinished")).toBool();
    if (!s.warmUpRunning)
        s.stoppedWarmUpSeconds = phone.value(QStringLiteral("warmUpSeconds")).toInteger();
    return s;
}

// The session file as a release that left a won score in play wrote it: the score stands, no
// set end waits.
void storeWonScoreInPlay()
{
    std::optional<ScoreSessionState> session = storedSession();
    QVERIFY(session);
    session->currentMatch.pendingSetResult.reset();
    session->currentMatch.state = ScoreMatchState::InProgress;
    QFile file(DataFolder::sessionFileURL());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(session->toJsonBytes());
}

} // namespace

Q_DECLARE_METATYPE(Waiting)

class TestPanelFlowRestoredWaits final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { clearStoredFiles(); }

    void whatWaitsComesBack_data()
    {
        QTest::addColumn<Waiting>("waiting");
        QTest::addColumn<StoppedBy>("how");
        const QList<std::pair<const char *, Waiting>> waits {
            {"warm-up running", Waiting::WarmUpRunning},
            {"warm-up ended early from a phone", Waiting::EndedByAPhone},
            {"warm-up ended early on the panel", Waiting::EndedOnThePanel},
            {"warm-up countdown ran out", Waiting::CountdownRanOut},
            {"won score stored in play", Waiting::WonScoreInPlay},
        };
        for (const auto &[tag, waiting] : waits) {
            QTest::addRow("%s, killed", tag) << waiting << StoppedBy::Kill;
            QTest::addRow("%s, quit", tag) << waiting << StoppedBy::Quit;
        }
    }

    // Started again on the same home and resumed with "Seguir donde lo dejé", the panel asks
    // what it asked and offers what it offered, and every display shows the same screen; the
    // answer then goes on as it would have before the stop.
    void whatWaitsComesBack()
    {
        QFETCH(Waiting, waiting);
        QFETCH(StoppedBy, how);
        const velmora::test::UnsyncedDisk disk;
        QTemporaryDir settings;
        auto fx = std::make_unique<Fixture>(settings.path());
        fx->f().handleMainAppear();
        fx->f().setControlPanelShown(true);
        fx->f().setRemoteViewMode(PanelFlow::RemoteViewMode::Normal);
        fx->fillEncounter();

        if (waiting == Waiting::WonScoreInPlay) {
            fx->warmUpAndStart();
            fx->points(R, 9);
            fx->points(L, 11);
        } else {
            send(*fx, QStringLiteral("warmUpOrStart"));
            QCOMPARE(fx->m().intermedioMode(), IntermedioMode::Warmup);
            fx->advance(10s);
            if (waiting == Waiting::EndedByAPhone)
                send(*fx, QStringLiteral("startWarmedMatch"));
            else if (waiting == Waiting::EndedOnThePanel)
                QVERIFY(fx->f().activateControl(MatchControl::Kind::WarmUpOrStart));
            else if (waiting == Waiting::CountdownRanOut)
                fx->advance(110s);
            QCOMPARE(fx->f().showFirstServicePopup(), waiting != Waiting::WarmUpRunning);
        }
        const Shown before = shown(*fx);

        // Stopped and resumed twice: what the first resume brought back is on file again.
        for (int round = 0; round < 2; ++round) {
            const std::chrono::milliseconds stoppedAt = fx->clock.now();
            stop(fx, how, settings.path());
            if (waiting == Waiting::WonScoreInPlay && round == 0)
                storeWonScoreInPlay();
            fx = std::make_unique<Fixture>(settings.path(), stoppedAt + 30s);
            fx->f().handleMainAppear();
            fx->f().resumeSavedSession();
            fx->f().setRemoteViewMode(PanelFlow::RemoteViewMode::Normal);
            QCOMPARE(shown(*fx), before);
        }

        switch (waiting) {
        case Waiting::WarmUpRunning:
            // Its deadline went on while the program was down: 10 s, then twice 30 s, of 120.
            fx->advance(49s);
            QVERIFY(!fx->f().showFirstServicePopup());
            fx->advance(1s);
            QVERIFY(fx->f().showFirstServicePopup());
            break;
        case Waiting::EndedByAPhone:
        case Waiting::EndedOnThePanel:
            // "Cancelar" goes back to the warm-up with the time it had left.
            fx->f().cancelFirstService();
            QCOMPARE(fx->m().warmUpSecondsRemaining(), 110);
            QVERIFY(fx->m().warmUpTimerRunning());
            fx->f().endWarmUp();
            break;
        case Waiting::CountdownRanOut:
        case Waiting::WonScoreInPlay:
            break;
        }
        if (waiting == Waiting::WonScoreInPlay) {
            // No point over a won score; confirmed, the set is recorded as it was won.
            fx->points(L, 1);
            QCOMPARE(fx->match().pointsLeft, 11);
            fx->f().confirmSetFinished();
            QCOMPARE(fx->match().setHistory.size(), 1);
            QCOMPARE(fx->match().setHistory.first().left, 11);
            QCOMPARE(fx->match().setHistory.first().right, 9);
            return;
        }
        fx->f().chooseFirstServer(L);
        QCOMPARE(fx->match().state, ScoreMatchState::InProgress);
        QCOMPARE(fx->m().intermedioMode(), IntermedioMode::Hidden);
        QVERIFY(!fx->f().showFirstServicePopup());
    }

    void aWarmUpResumedAtLaunchAsksOverThePanel_data()
    {
        QTest::addColumn<Waiting>("waiting");
        QTest::addColumn<StoppedBy>("how");
        const QList<std::pair<const char *, Waiting>> waits {
            {"warm-up running, its countdown ends on the home screen", Waiting::WarmUpRunning},
            {"warm-up ended early", Waiting::EndedByAPhone},
            {"warm-up countdown ran out", Waiting::CountdownRanOut},
        };
        for (const auto &[tag, waiting] : waits) {
            QTest::addRow("%s, killed", tag) << waiting << StoppedBy::Kill;
            QTest::addRow("%s, quit", tag) << waiting << StoppedBy::Quit;
        }
    }

    // The program opens on the home screen: a warm-up resumed there, running or ended, asks its
    // match's first server over the panel once "Seguir donde lo dejé" shows it, never over the
    // home screen, where a phone's next point would answer a question nobody sees.
    void aWarmUpResumedAtLaunchAsksOverThePanel()
    {
        QFETCH(Waiting, waiting);
        QFETCH(StoppedBy, how);
        const velmora::test::UnsyncedDisk disk;
        QTemporaryDir settings;
        auto fx = std::make_unique<Fixture>(settings.path());
        fx->f().handleMainAppear();
        fx->f().setControlPanelShown(true);
        fx->fillEncounter();
        send(*fx, QStringLiteral("warmUpOrStart"));
        fx->advance(10s);
        if (waiting == Waiting::EndedByAPhone)
            send(*fx, QStringLiteral("startWarmedMatch"));
        else if (waiting == Waiting::CountdownRanOut)
            fx->advance(110s);

        const std::chrono::milliseconds stoppedAt = fx->clock.now();
        stop(fx, how, settings.path());
        fx = std::make_unique<Fixture>(settings.path(), stoppedAt + 30s);
        fx->f().handleMainAppear();
        QVERIFY(!fx->f().showFirstServicePopup());
        fx->advance(130s);
        QVERIFY(!fx->f().showFirstServicePopup());
        QCOMPARE(fx->m().intermedioMode(), IntermedioMode::Warmup);

        fx->f().resumeSavedSession();
        QVERIFY(fx->f().showFirstServicePopup());
        fx->f().chooseFirstServer(L);
        QCOMPARE(fx->match().state, ScoreMatchState::InProgress);
    }
};

VELMORA_TEST_MAIN(TestPanelFlowRestoredWaits)
#include "tst_panelflowrestoredwaits.moc"
