#pragma once

#include <QAudioOutput>
#include <QFileSystemWatcher>
#include <QImage>
#include <QMediaPlayer>
#include <QPointer>
#include <QString>
#include <QVideoFrame>
#include <QVideoSink>
#include <QWidget>

#include <chrono>

// One video file playing in an endless loop on the media screen, scaled to fit on black. The
// frames are painted by this widget (not a native video window), so the screen can be grabbed
// and cross-faded like any other. A missing file shows black, and so does a file that fails
// while playing or is removed: the player is torn down and the failure logged, and the path is
// not tried again until it changes.
//
// The sound needs an audio device, which the hall's computer may lack (no sound server, no
// card): started muted, the player has no audio output at all, so the picture never waits on
// one. Once the sound has been on, a failure while the audio output is attached takes the sound
// away, not the picture: the video starts again without it, and the sound is not tried again
// until the path changes.
class LoopingVideoView final : public QWidget
{
    Q_OBJECT

public:
    // How long a paused player is kept before it is deleted.
    static constexpr std::chrono::milliseconds releaseDelay {100};

    explicit LoopingVideoView(QWidget *parent = nullptr);
    ~LoopingVideoView() override;

    // Starts the media backend on a worker thread, once per run: its first player otherwise
    // loads it on the GUI thread (the codec plugins, a second or more on a first run), and the
    // server that shares that thread stops answering meanwhile. Called early by the panel.
    static void prepareBackend();

    // Plays `path`, muted or not. The same path again changes only the sound: the video goes
    // on where it is.
    void load(const QString &path, bool muted);
    // Stops the video and lets the player go; the screen turns black.
    void teardown();

    const QString &loadedPath() const { return m_loadedPath; }
    // The playing player, if any.
    QMediaPlayer *player() const { return m_player; }
    // Whether no sound plays: muted, or the audio device failed.
    bool isMuted() const;
    // The last frame received (null when black).
    const QImage &frame() const { return m_frame; }
    // Why the last video stopped, if it failed.
    const QString &failure() const { return m_failure; }

signals:
    // A frame arrived or the screen turned black.
    void frameChanged();
    // The playing video failed and was torn down.
    void failed(const QString &reason);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Builds and starts the player of the loaded path.
    void start();
    // Lets the player go, keeping the last frame on screen.
    void release();
    // Attaches an audio output when the sound is first wanted (and has not failed), and mutes
    // or unmutes it after that.
    void followSound();
    void playerFailed(const QString &reason);
    void fail(const QString &reason);
    void takeFrame(const QVideoFrame &frame);
    // Converts the newest frame not shown yet, on a worker thread, scaled to the view.
    void convertNextFrame();
    void frameConverted(const QImage &image, quint64 generation);

    QString m_loadedPath;
    QPointer<QMediaPlayer> m_player;
    QPointer<QAudioOutput> m_audio;
    QPointer<QVideoSink> m_sink;
    QPointer<QFileSystemWatcher> m_watcher;
    QImage m_frame;
    // A frame is made a picture off the GUI thread (a picture opened as a video is a frame of
    // tens of megapixels), one at a time; frames that come meanwhile replace each other, so
    // the newest is shown next. A teardown starts a new generation: older pictures are dropped.
    QVideoFrame m_nextFrame;
    bool m_converting = false;
    quint64 m_generation = 0;
    QString m_failure;
    bool m_muted = true;
    bool m_soundFailed = false;
};
