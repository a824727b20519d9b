#include "settings/VideoProbe.h"

#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

MediaPlayerProbe::MediaPlayerProbe(QObject *parent, std::chrono::milliseconds deadline)
    : VideoProbe(parent)
    , m_deadline(new QTimer(this))
{
    m_deadline->setSingleShot(true);
    m_deadline->setInterval(deadline);
    connect(m_deadline, &QTimer::timeout, this, [this] { answer(false); });
}

MediaPlayerProbe::~MediaPlayerProbe() = default;

void MediaPlayerProbe::probe(const QString &path)
{
    // A fresh player per question: an answer about an earlier file can never arrive late.
    if (m_player)
        m_player->disconnect(this);
    m_player = std::make_unique<QMediaPlayer>();
    m_path = path;
    connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) {
                if (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia)
                    answer(true);
                else if (status == QMediaPlayer::InvalidMedia)
                    answer(false);
            });
    connect(m_player.get(), &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error) {
        if (error != QMediaPlayer::NoError)
            answer(false);
    });
    m_deadline->start();
    m_player->setSource(QUrl::fromLocalFile(path));
}

void MediaPlayerProbe::answer(bool playable)
{
    if (m_path.isEmpty())
        return;
    const QString path = m_path;
    m_path.clear();
    m_deadline->stop();
    // The player is let go after its own signal has returned, and says nothing more.
    if (m_player) {
        m_player->disconnect(this);
        m_player.release()->deleteLater();
    }
    // Answered on a later turn, so a caller never sees the answer from inside probe().
    QMetaObject::invokeMethod(
        this, [this, path, playable] { Q_EMIT finished(path, playable); }, Qt::QueuedConnection);
}
