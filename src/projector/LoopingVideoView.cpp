#include "projector/LoopingVideoView.h"

#include "engine/SerialPool.h"
#include "projector/ImageDecoding.h"
#include "projector/MediaPainting.h"

#include <QAudioOutput>
#include <QCameraDevice>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPainter>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

Q_LOGGING_CATEGORY(lcVideo, "velmora.projector.video", QtInfoMsg)

namespace {

// One thread for the frames, so that a video costs at most one core's share of conversions.
QThreadPool &frameConverter()
{
    static QThreadPool *const pool = makeSerialPool();
    return *pool;
}

} // namespace

void LoopingVideoView::prepareBackend()
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    // Asking for the cameras loads the backend, as the first player would.
    QThreadPool::globalInstance()->start([] { QMediaDevices::videoInputs(); });
}

LoopingVideoView::LoopingVideoView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

LoopingVideoView::~LoopingVideoView()
{
    teardown();
}

bool LoopingVideoView::isMuted() const
{
    return !m_audio || m_audio->isMuted();
}

void LoopingVideoView::load(const QString &path, bool muted)
{
    m_muted = muted;
    if (path == m_loadedPath) {
        // The sound follows at once, on the running video.
        followSound();
        return;
    }
    m_loadedPath = path;
    m_failure.clear();
    m_soundFailed = false;
    teardown();
    // A missing file stays black, and is not tried again until the path changes.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    // A picture (a wrong pick, or a broken one) is no video: the media backend would decode it
    // whole, gigabytes for a large one, and show it black or not at all. It is refused unopened
    // and told as a failure.
    if (holdsPicture(path)) {
        m_failure = QStringLiteral("a picture, not a video");
        qCWarning(lcVideo).noquote() << "Video refused:" << path << '-' << m_failure;
        emit failed(m_failure);
        return;
    }
    start();
}

void LoopingVideoView::start()
{
    const QString path = m_loadedPath;
    m_player = new QMediaPlayer(this);
    m_sink = new QVideoSink(m_player);
    m_player->setVideoSink(m_sink);
    m_player->setLoops(QMediaPlayer::Infinite);
    connect(m_sink, &QVideoSink::videoFrameChanged, this,
            [this](const QVideoFrame &frame) { takeFrame(frame); });
    connect(m_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString &message) { playerFailed(message); });
    // Sound alone plays, with the sound on, and shows black all the same.
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) {
                if ((status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia)
                    && m_player && !m_player->hasVideo())
                    fail(QStringLiteral("no picture in the file"));
            });
    // A file removed while it plays would go on from the open file: the hall sees it go.
    m_watcher = new QFileSystemWatcher({path}, m_player);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, [this](const QString &changed) {
        if (!QFileInfo::exists(changed))
            fail(QStringLiteral("the file was removed"));
    });
    followSound();
    m_player->setSource(QUrl::fromLocalFile(path));
    m_player->play();
}

void LoopingVideoView::followSound()
{
    if (!m_player)
        return;
    const bool wanted = !m_muted && !m_soundFailed;
    if (m_audio) {
        // Once attached the output stays, muted: letting it go would make this thread wait
        // while the pipeline is rebuilt.
        m_audio->setMuted(!wanted);
    } else if (wanted) {
        m_audio = new QAudioOutput(m_player);
        m_player->setAudioOutput(m_audio);
    }
}

void LoopingVideoView::teardown()
{
    release();
    ++m_generation;
    m_nextFrame = QVideoFrame();
    if (!m_frame.isNull()) {
        m_frame = QImage();
        emit frameChanged();
    }
    update();
}

void LoopingVideoView::release()
{
    if (m_player) {
        QMediaPlayer *player = m_player;
        disconnect(player, nullptr, this, nullptr);
        if (m_sink)
            disconnect(m_sink, nullptr, this, nullptr);
        if (m_watcher)
            disconnect(m_watcher, nullptr, this, nullptr);
        // Stopping or deleting a playing player makes the GUI thread wait (about 0.3 s) for the
        // streaming thread, which is itself waiting to hand this thread its next frame: the
        // overlay and the phones would stall. Paused, the streaming thread settles on its own,
        // and the player is deleted a little later, away from this view (which may be going).
        // That also lets a player reporting its own failure finish its signal first.
        player->pause();
        player->setParent(nullptr);
        QTimer::singleShot(releaseDelay, player, [player] { delete player; });
    }
    m_player = nullptr;
    m_audio = nullptr;
    m_sink = nullptr;
    m_watcher = nullptr;
}

void LoopingVideoView::playerFailed(const QString &reason)
{
    if (!m_player)
        return;
    if (!m_audio) {
        fail(reason);
        return;
    }
    // With its audio output the failure may be the sound device's (no sound server, a card
    // gone); the picture goes on without it, from the last frame shown. A file that fails for
    // itself fails again without sound, and then stops.
    qCWarning(lcVideo).noquote() << "Video sound failed:" << m_loadedPath << '-' << reason
                                 << "- playing on without sound";
    m_soundFailed = true;
    release();
    start();
}

void LoopingVideoView::fail(const QString &reason)
{
    if (!m_player)
        return;
    qCWarning(lcVideo).noquote() << "Video stopped:" << m_loadedPath << '-' << reason;
    m_failure = reason.isEmpty() ? QStringLiteral("playback error") : reason;
    teardown();
    emit failed(m_failure);
}

void LoopingVideoView::takeFrame(const QVideoFrame &frame)
{
    if (!m_player)
        return;
    if (!frame.isValid()) {
        m_nextFrame = QVideoFrame();
        ++m_generation;
        m_frame = QImage();
        emit frameChanged();
        update();
        return;
    }
    m_nextFrame = frame;
    if (!m_converting)
        convertNextFrame();
}

void LoopingVideoView::convertNextFrame()
{
    if (!m_nextFrame.isValid())
        return;
    m_converting = true;
    const QVideoFrame frame = std::exchange(m_nextFrame, QVideoFrame());
    const QSize shown = size() * devicePixelRatioF();
    QPointer<LoopingVideoView> self(this);
    frameConverter().start([self, frame, shown, generation = m_generation] {
        QVideoFrame source = frame;
        QImage image = source.toImage();
        // No larger than the view draws it: a smaller picture is also quicker to paint.
        if (!image.isNull() && shown.isValid() && !shown.isEmpty()
            && (image.width() > shown.width() || image.height() > shown.height()))
            image = image.scaled(shown, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Delivered through the application, which outlives every view.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, image, generation] {
                if (self)
                    self->frameConverted(image, generation);
            },
            Qt::QueuedConnection);
    });
}

void LoopingVideoView::frameConverted(const QImage &image, quint64 generation)
{
    m_converting = false;
    if (generation == m_generation && m_player) {
        m_frame = image;
        emit frameChanged();
        update();
    }
    convertNextFrame();
}

void LoopingVideoView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    MediaPainting::paintFrame(painter, QRectF(rect()), m_frame);
}
