#include "ProjectorSamples.h"

#include "app/ManualClock.h"
#include "app/ScoreboardModel.h"
#include "app/UserDefaults.h"
#include "projector/LoopingVideoView.h"
#include "projector/MediaFullScreenView.h"

#include "ImageSamples.h"
#include "IsolatedHome.h"
#include "WidgetTesting.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFile>
#include <QMediaDevices>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace projectortest;

namespace {

// The player works in real time: long enough for a second of video to play through twice.
constexpr int playbackTimeout = 8000;

QImage grabbed(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void show(QWidget &widget, QSize size)
{
    widget.resize(size);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
}

bool allBlack(const QImage &image)
{
    return share(image, image.rect(), Qt::black, 0) == 1.0;
}

// Runs the deletions the player's teardown left for the event loop.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

const QRegularExpression stoppedMessage(QStringLiteral("^Video stopped"));
const QRegularExpression silencedMessage(QStringLiteral("^Video sound failed"));

// What the player reports when its audio sink cannot reach a sound server.
void failTheSound(QMediaPlayer *player)
{
    Q_EMIT player->errorOccurred(QMediaPlayer::ResourceError,
                                 QStringLiteral("Failed to connect: Connection refused"));
}

} // namespace

class TestLoopingVideo final : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QString m_clip;

    // A copy of the project's one-second clip, which a test may remove.
    QString clipCopy(const QString &name)
    {
        const QString path = m_folder.filePath(name);
        QFile::remove(path);
        if (!QFile::copy(m_clip, path))
            qFatal("cannot copy the clip");
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_clip = QStringLiteral(VELMORA_LOOP_CLIP);
        QVERIFY(QFile::exists(m_clip));
        QMediaPlayer probe;
        if (!probe.isAvailable())
            QSKIP("No Qt Multimedia backend here (the GStreamer plugins are missing): the video "
                  "cannot be played.");
    }

    // The clip plays scaled to fit on black, past its end and round again; the same path
    // again goes on where it is, and the sound switches on and off on the running video.
    void playsAndLoops()
    {
        LoopingVideoView view;
        show(view, QSize(1920, 1080));
        const QString clip = clipCopy(QStringLiteral("loop.avi"));
        view.load(clip, true);
        QMediaPlayer *player = view.player();
        QVERIFY(player);
        QCOMPARE(player->loops(), int(QMediaPlayer::Infinite));
        QVERIFY(view.isMuted());
        QTRY_VERIFY_WITH_TIMEOUT(!view.frame().isNull(), playbackTimeout);

        // A 4:3 picture in a 16:9 screen: black bars at the sides, the bars' colours between.
        const QImage frame = grabbed(view);
        velmora::test::saveArtifact(frame, QStringLiteral("media-video-frame-1920x1080"));
        QVERIFY(allBlack(frame.copy(0, 0, 230, 1080)));
        QVERIFY(allBlack(frame.copy(1690, 0, 230, 1080)));
        QVERIFY(share(frame, QRect(300, 100, 1320, 600), Qt::black, 30) < 0.5);
        view.resize(1280, 720);
        QCoreApplication::processEvents();
        const QImage smaller = grabbed(view);
        velmora::test::saveArtifact(smaller, QStringLiteral("media-video-frame-1280x720"));
        QVERIFY(allBlack(smaller.copy(0, 0, 150, 720)));
        QVERIFY(allBlack(smaller.copy(1130, 0, 150, 720)));

        // Round again: the position falls back after being near the end.
        qint64 furthest = 0;
        bool looped = false;
        connect(player, &QMediaPlayer::positionChanged, this, [&](qint64 position) {
            if (position + 300 < furthest && furthest > 600)
                looped = true;
            furthest = std::max(furthest, position);
        });
        QTRY_VERIFY_WITH_TIMEOUT(looped, playbackTimeout);
        QCOMPARE(player->playbackState(), QMediaPlayer::PlayingState);

        const qint64 before = player->position();
        view.load(clip, false);
        QCOMPARE(view.player(), player);
        QVERIFY(!view.isMuted());
        QVERIFY(player->position() >= before);
        view.load(clip, true);
        QCOMPARE(view.player(), player);
        QVERIFY(view.isMuted());
    }

    // The hall's computer may have no sound at all: the tests run with no sound server to reach
    // (PULSE_SERVER names none, ALSA has no device). The clip has a sound track; muted, as the
    // video plays by default, it needs no audio device and builds no audio output.
    void playsMutedWithoutAnySoundDevice()
    {
        QVERIFY2(QMediaDevices::audioOutputs().isEmpty(),
                 "this test expects no reachable sound device");
        LoopingVideoView view;
        show(view, QSize(320, 180));
        QSignalSpy failed(&view, &LoopingVideoView::failed);
        view.load(clipCopy(QStringLiteral("muted.avi")), true);
        QMediaPlayer *player = view.player();
        QVERIFY(player);
        QVERIFY(!player->audioOutput());
        QVERIFY(view.isMuted());
        QTRY_VERIFY_WITH_TIMEOUT(!view.frame().isNull(), playbackTimeout);
        QCOMPARE(player->audioTracks().size(), 1);
        // Frames keep coming: the picture does not stop on the sound track.
        int frames = 0;
        connect(&view, &LoopingVideoView::frameChanged, this, [&frames] { ++frames; });
        QTRY_VERIFY_WITH_TIMEOUT(frames >= 12, playbackTimeout);
        QCOMPARE(view.player(), player);
        QCOMPARE(player->playbackState(), QMediaPlayer::PlayingState);
        QCOMPARE(failed.size(), 0);
        QVERIFY(view.failure().isEmpty());
    }

    // With the sound on, an audio device that fails takes the sound away, not the picture: the
    // video plays on silently, and the sound is not tried again until another video is chosen.
    void aFailingSoundDeviceLeavesThePicture()
    {
        LoopingVideoView view;
        show(view, QSize(320, 180));
        QSignalSpy failed(&view, &LoopingVideoView::failed);
        const QString clip = clipCopy(QStringLiteral("loud.avi"));
        view.load(clip, false);
        QPointer<QMediaPlayer> player = view.player();
        QVERIFY(player);
        QVERIFY(player->audioOutput());
        QVERIFY(!view.isMuted());
        QTRY_VERIFY_WITH_TIMEOUT(!view.frame().isNull(), playbackTimeout);

        QTest::ignoreMessage(QtWarningMsg, silencedMessage);
        failTheSound(player);
        QMediaPlayer *silent = view.player();
        QVERIFY(silent);
        QVERIFY(silent != player);
        QVERIFY(!silent->audioOutput());
        QVERIFY(view.isMuted());
        QCOMPARE(view.loadedPath(), clip);
        int frames = 0;
        connect(&view, &LoopingVideoView::frameChanged, this, [&frames] { ++frames; });
        QTRY_VERIFY_WITH_TIMEOUT(frames >= 12 && !view.frame().isNull(), playbackTimeout);
        QCOMPARE(failed.size(), 0);
        QVERIFY(view.failure().isEmpty());
        QTRY_VERIFY(!player);

        // Turning the sound off and on again keeps the same silent video.
        view.load(clip, true);
        view.load(clip, false);
        QCOMPARE(view.player(), silent);
        QVERIFY(!silent->audioOutput());

        // Another video tries the sound again.
        view.load(clipCopy(QStringLiteral("next.avi")), false);
        QVERIFY(view.player());
        QVERIFY(view.player()->audioOutput());
        QTRY_VERIFY_WITH_TIMEOUT(!view.frame().isNull(), playbackTimeout);
    }

    // A path with no file behind it stays black and is not tried again until it changes.
    void missingVideo()
    {
        LoopingVideoView view;
        show(view, QSize(320, 180));
        const QString path = m_folder.filePath(QStringLiteral("later.avi"));
        view.load(path, true);
        QVERIFY(!view.player());
        QCOMPARE(view.loadedPath(), path);
        QVERIFY(allBlack(grabbed(view)));
        QVERIFY(QFile::copy(m_clip, path));
        view.load(path, true);
        QVERIFY(!view.player());
        view.load({}, true);
        view.load(path, true);
        QVERIFY(view.player());
        // (A pipeline stopped before its first frame holds the thread longer.)
        QTRY_VERIFY_WITH_TIMEOUT(!view.frame().isNull(), playbackTimeout);
    }

    void failuresTurnBlack_data()
    {
        QTest::addColumn<bool>("removeWhilePlaying");
        QTest::addColumn<bool>("muted");
        QTest::newRow("random bytes") << false << true;
        QTest::newRow("random bytes, with sound") << false << false;
        QTest::newRow("file removed while playing") << true << true;
    }

    // A video that fails, or whose file goes while it plays, leaves no frozen frame: the
    // player is torn down, the screen is black and the failure is logged.
    void failuresTurnBlack()
    {
        QFETCH(bool, removeWhilePlaying);
        QFETCH(bool, muted);
        LoopingVideoView view;
        show(view, QSize(320, 180));
        QSignalSpy failed(&view, &LoopingVideoView::failed);
        QString path;
        if (removeWhilePlaying) {
            path = clipCopy(QStringLiteral("doomed.avi"));
        } else {
            path = m_folder.filePath(QStringLiteral("noise.mp4"));
            QByteArray noise(64 * 1024, Qt::Uninitialized);
            QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(noise.data()),
                                          noise.size() / 4);
            QVERIFY(velmora::test::writeBytes(path, noise));
        }
        // With the sound on, the file is tried once more without it before it counts as failed.
        if (!muted)
            QTest::ignoreMessage(QtWarningMsg, silencedMessage);
        QTest::ignoreMessage(QtWarningMsg, stoppedMessage);
        view.load(path, muted);
        QPointer<QMediaPlayer> player = view.player();
        QVERIFY(player);
        if (removeWhilePlaying) {
            QTRY_VERIFY_WITH_TIMEOUT(!view.frame().isNull(), playbackTimeout);
            QVERIFY(QFile::remove(path));
        }
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, playbackTimeout);
        QVERIFY(!view.player());
        QVERIFY(view.frame().isNull());
        QVERIFY(allBlack(grabbed(view)));
        QTRY_VERIFY(!player);
        // Remembered: the same path is not tried again.
        view.load(path, muted);
        QVERIFY(!view.player());
    }

    // A video the media screen fails to play is told to the model, for the Multimedia sheet to
    // say; a video that plays is not.
    void theMediaScreenTellsAVideoItCannotPlay()
    {
        QTemporaryDir dir;
        ManualClock clock;
        UserDefaults defaults(dir.filePath(QStringLiteral("settings.json")));
        ScoreboardModel model(defaults, &clock);
        model.setMediaMode(MediaMode::Video);
        model.setVideoPath(clipCopy(QStringLiteral("plays.avi")));
        MediaFullScreenView screen(model, false);
        show(screen, QSize(320, 180));
        auto *video = qobject_cast<LoopingVideoView *>(screen.contentWidget());
        QVERIFY(video);
        QTRY_VERIFY_WITH_TIMEOUT(!video->frame().isNull(), playbackTimeout);
        QVERIFY(model.failedVideoPath().isEmpty());

        const QString noise = m_folder.filePath(QStringLiteral("noise-on-screen.mp4"));
        QByteArray bytes(64 * 1024, Qt::Uninitialized);
        QRandomGenerator(11).fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
        QVERIFY(velmora::test::writeBytes(noise, bytes));
        QTest::ignoreMessage(QtWarningMsg, stoppedMessage);
        model.setVideoPath(noise);
        QTRY_COMPARE_WITH_TIMEOUT(model.failedVideoPath(), noise, playbackTimeout);

        // Sound alone plays, and shows black; a picture is refused before it is opened.
        const QString sound = m_folder.filePath(QStringLiteral("sound-on-screen.mp4"));
        QVERIFY(velmora::test::writeBytes(sound, velmora::test::silentWav()));
        QTest::ignoreMessage(QtWarningMsg, stoppedMessage);
        model.setVideoPath(sound);
        QTRY_COMPARE_WITH_TIMEOUT(model.failedVideoPath(), sound, playbackTimeout);
        const QString picture = m_folder.filePath(QStringLiteral("picture-on-screen.mp4"));
        QVERIFY(velmora::test::writeBytes(
            picture, velmora::test::encoded(velmora::test::filled(64, 48, Qt::red), "png")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Video refused")));
        model.setVideoPath(picture);
        QTRY_COMPARE_WITH_TIMEOUT(model.failedVideoPath(), picture, playbackTimeout);
        QVERIFY(!video->player());
        QVERIFY(video->frame().isNull());
    }

    // Leaving the media screen, or choosing another kind of content, stops the video.
    void leavingTheScreenStopsIt()
    {
        QTemporaryDir dir;
        ManualClock clock;
        UserDefaults defaults(dir.filePath(QStringLiteral("settings.json")));
        ScoreboardModel model(defaults, &clock);
        model.setMediaMode(MediaMode::Video);
        model.setVideoPath(clipCopy(QStringLiteral("screen.avi")));
        model.setVideoSound(false);
        auto screen = std::make_unique<MediaFullScreenView>(model, false);
        show(*screen, QSize(320, 180));
        auto *video = qobject_cast<LoopingVideoView *>(screen->contentWidget());
        QVERIFY(video);
        QPointer<QMediaPlayer> player = video->player();
        QVERIFY(player);
        QVERIFY(video->isMuted());
        QTRY_VERIFY_WITH_TIMEOUT(!video->frame().isNull(), playbackTimeout);
        model.setVideoSound(true);
        QCOMPARE(video->player(), player.data());
        QVERIFY(!video->isMuted());

        model.setMediaMode(MediaMode::Imagen);
        settle();
        // Silent at once; the paused player goes a moment later.
        QVERIFY(!player || player->playbackState() != QMediaPlayer::PlayingState);
        QTRY_VERIFY(!player);

        model.setMediaMode(MediaMode::Video);
        video = qobject_cast<LoopingVideoView *>(screen->contentWidget());
        QVERIFY(video);
        player = video->player();
        QVERIFY(player);
        QTRY_VERIFY_WITH_TIMEOUT(!video->frame().isNull(), playbackTimeout);
        screen.reset();
        settle();
        QVERIFY(!player || player->playbackState() != QMediaPlayer::PlayingState);
        QTRY_VERIFY(!player);
    }
};

VELMORA_TEST_MAIN(TestLoopingVideo)
#include "tst_loopingvideo.moc"
