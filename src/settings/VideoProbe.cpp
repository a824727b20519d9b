#include "settings/VideoProbe.h"

#include "projector/ImageDecoding.h"

#include <QFileInfo>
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
    if (m_player) {
        m_player->disconnect(this);
        m_player.reset();
    }
    m_path = path;
    m_answered = false;
    ++m_question;
    // The player opens the file on this thread: a pipe would hold it, and the overlay and the
    // phones with it, until a writer came; a device may never end. Only a regular file is tried.
    // A picture under a video's name would open (the backend decodes pictures too, whole) and
    // then show black on the projector: it is no video, and never handed to a player.
    if (!QFileInfo(path).isFile() || holdsPicture(path)) {
        answer(false);
        return;
    }
    m_player = std::make_unique<QMediaPlayer>();
    connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) {
                // Sound alone opens too, and shows black: a video has a picture.
                if (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia)
                    answer(m_player->hasVideo());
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
    if (m_path.isEmpty() || m_answered)
        return;
    m_answered = true;
    m_deadline->stop();
    // The player is let go after its own signal has returned, and says nothing more.
    if (m_player) {
        m_player->disconnect(this);
        m_player.release()->deleteLater();
    }
    // Answered on a later turn, so a caller never sees the answer from inside probe(); a newer
    // question asked meanwhile drops this answer.
    QMetaObject::invokeMethod(
        this,
        [this, question = m_question, playable] {
            if (question != m_question)
                return;
            const QString path = m_path;
            m_path.clear();
            Q_EMIT finished(path, playable);
        },
        Qt::QueuedConnection);
}
