/*
 * Keeps one child widget in step with the model's media settings, and paints by itself the
 * contents that need no child. The constructor, the model's signals and a language change all lead
 * to refresh(), which works out the wanted content, replaces the child if the kind differs, then
 * hands it the current settings. Since refresh() may run when nothing relevant changed, the
 * child's setters are called again with the same values.
 */
#include "projector/MediaFullScreenView.h"

#include "app/ScoreboardModel.h"
#include "projector/LoopingVideoView.h"
#include "projector/MediaPainting.h"
#include "projector/SlideshowView.h"
#include "projector/StillImageView.h"

#include <QEvent>
#include <QPainter>

#include <array>

MediaFullScreenView::MediaFullScreenView(ScoreboardModel &model, bool isPreview, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_isPreview(isPreview)
{
    // Qt no longer clears the background, so paintEvent() must cover the whole widget in every
    // branch.
    setAttribute(Qt::WA_OpaquePaintEvent);
    using Signal = void (ScoreboardModel::*)();
    static constexpr std::array<Signal, 7> inputs {
        &ScoreboardModel::mediaModeChanged,    &ScoreboardModel::selectedImagePathChanged,
        &ScoreboardModel::slideFilesChanged,   &ScoreboardModel::slideSecondsChanged,
        &ScoreboardModel::slideShuffleChanged, &ScoreboardModel::videoPathChanged,
        &ScoreboardModel::videoSoundChanged,
    };
    for (const Signal signal : inputs)
        connect(&m_model, signal, this, [this] { refresh(); });
    refresh();
}

void MediaFullScreenView::setSlideRandomSource(SlideshowState::RandomSource random)
{
    // Kept as well as passed on, because a later change of kind makes a new slideshow, which
    // refresh() gives the same source.
    m_random = std::move(random);
    if (auto *slideshow = qobject_cast<SlideshowView *>(m_child.data()))
        slideshow->setRandomSource(m_random);
}

void MediaFullScreenView::refresh()
{
    using Kind = MediaContent::Kind;
    const MediaContent next = mediaContent(m_model.mediaMode(), m_model.selectedImagePath(),
                                           m_model.slideFiles(), m_model.videoPath(), m_isPreview);
    // Content of another kind replaces the child; the same kind is updated in place, so a
    // playing video or a running show goes on.
    if (next.kind != m_content.kind || !m_child) {
        // The old child goes before the new one is made, so a video and its successor never exist
        // side by side. Deleting a null pointer does nothing.
        delete m_child;
        QWidget *child = nullptr;
        switch (next.kind) {
        case Kind::StillImage:
            child = new StillImageView(next.path, next.text, this);
            break;
        case Kind::Slideshow: {
            auto *slideshow
                = new SlideshowView(m_model.clock(), ScoreboardModel::slidesFolderURL(), this);
            // Set before the files are handed over below, so the first order can already use it.
            if (m_random)
                slideshow->setRandomSource(m_random);
            child = slideshow;
            break;
        }
        case Kind::Video: {
            // Connected before load() is called below: load() can emit failed() before it returns,
            // as it does for a picture named as a video, and the model would miss it.
            auto *video = new LoopingVideoView(this);
            // The Multimedia sheet tells the operator; the hall only sees black.
            connect(video, &LoopingVideoView::failed, this,
                    [this, video] { m_model.setFailedVideoPath(video->loadedPath()); });
            child = video;
            break;
        }
        case Kind::VideoCard:
        case Kind::Message:
            break;
        }
        // Stays null for a card or a message. Later refreshes of those kinds come through here
        // again, with nothing to delete or place.
        m_child = child;
        if (m_child) {
            // No layout manages the child, and a child added to a parent already on screen stays
            // hidden until it is shown.
            m_child->setGeometry(rect());
            m_child->show();
        }
    }
    m_content = next;
    if (auto *still = qobject_cast<StillImageView *>(m_child.data())) {
        still->setPath(next.path);
        still->setEmptyText(next.text);
    } else if (auto *slideshow = qobject_cast<SlideshowView *>(m_child.data())) {
        slideshow->setAnimated(!m_isPreview);
        slideshow->setSeconds(m_model.slideSeconds());
        slideshow->setShuffle(m_model.slideShuffle());
        slideshow->setFiles(m_model.slideFiles());
    } else if (auto *video = qobject_cast<LoopingVideoView *>(m_child.data())) {
        // Also reached when only the sound setting changed. The view compares the path with the
        // loaded one, so the running video is not restarted.
        video->load(next.path, !m_model.videoSound());
    }
    // A new message or card name has no child to repaint it, so this widget must.
    update();
}

void MediaFullScreenView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF area(rect());
    switch (m_content.kind) {
    case MediaContent::Kind::VideoCard:
        MediaPainting::paintVideoCard(painter, area, m_content.text);
        return;
    case MediaContent::Kind::Message:
        MediaPainting::paintMessage(painter, area, m_content.text);
        return;
    case MediaContent::Kind::StillImage:
    case MediaContent::Kind::Slideshow:
    case MediaContent::Kind::Video:
        break;
    }
    // The ground behind the child, seen wherever the child does not cover it.
    painter.fillRect(area, Qt::black);
}

void MediaFullScreenView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_child)
        m_child->setGeometry(rect());
}

void MediaFullScreenView::changeEvent(QEvent *event)
{
    // The placeholder texts follow the language.
    if (event->type() == QEvent::LanguageChange)
        refresh();
    QWidget::changeEvent(event);
}
