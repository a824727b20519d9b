#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

class QMediaPlayer;
class QTimer;

// Finds out, without blocking, whether a video file plays here: a file is only taken as the
// projector's video once a player has opened it, so a broken file or one without a decoder never
// puts black on the live screen. One question at a time; a new one replaces the one running.
class VideoProbe : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts checking `path`; finished() answers later, on the GUI thread, never from inside.
    virtual void probe(const QString &path) = 0;
    virtual bool isProbing() const = 0;

Q_SIGNALS:
    void finished(const QString &path, bool playable);
};

// The real check: a QMediaPlayer without any output opens the file; it plays once the player
// has loaded it, not when the player finds it invalid, reports an error, or says nothing within
// the deadline.
class MediaPlayerProbe final : public VideoProbe
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds defaultDeadline {8000};

    explicit MediaPlayerProbe(QObject *parent = nullptr,
                              std::chrono::milliseconds deadline = defaultDeadline);
    ~MediaPlayerProbe() override;

    void probe(const QString &path) override;
    bool isProbing() const override { return !m_path.isEmpty(); }

private:
    void answer(bool playable);

    std::unique_ptr<QMediaPlayer> m_player;
    QTimer *m_deadline;
    QString m_path;
};
