#pragma once

#include <QAudioOutput>
#include <QFileSystemWatcher>
#include <QImage>
#include <QMediaPlayer>
#include <QPointer>
#include <QString>
#include <QVideoSink>
#include <QWidget>

#include <chrono>

class QVideoFrame;

// One video file playing in an endless loop on the media screen, scaled to fit on black. The
// frames are painted by this widget (not a native video window), so the screen can be grabbed
// and cross-faded like any other. A missing file shows black, and so does a file that fails
// while playing or is removed: the player is torn down and the failure logged, and the path is
// not tried again until it changes.
class LoopingVideoView final : public QWidget
{
    Q_OBJECT

public:
    // How long a paused player is kept before it is deleted.
    static constexpr std::chrono::milliseconds releaseDelay {100};

    explicit LoopingVideoView(QWidget *parent = nullptr);
    ~LoopingVideoView() override;

    // Plays `path`, muted or not. The same path again changes only the sound: the video goes
    // on where it is.
    void load(const QString &path, bool muted);
    // Stops the video and lets the player go; the screen turns black.
    void teardown();

    const QString &loadedPath() const { return m_loadedPath; }
    // The playing player, if any.
    QMediaPlayer *player() const { return m_player; }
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
    void fail(const QString &reason);
    void takeFrame(const QVideoFrame &frame);

    QString m_loadedPath;
    QPointer<QMediaPlayer> m_player;
    QPointer<QAudioOutput> m_audio;
    QPointer<QVideoSink> m_sink;
    QPointer<QFileSystemWatcher> m_watcher;
    QImage m_frame;
    QString m_failure;
};
