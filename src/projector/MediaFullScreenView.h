#pragma once

#include "projector/MediaContent.h"
#include "projector/SlideshowState.h"

#include <QPointer>
#include <QWidget>

class LoopingVideoView;
class ScoreboardModel;
class SlideshowView;
class StillImageView;

// The media screen: black, and over it what the model's media settings choose (a still image,
// a slideshow, a looping video, or a text saying what to choose). It follows those settings
// alone, so a point scored repaints nothing here. In the panel's preview (`isPreview`) the
// slideshow stands still and the video is a card with its file's name.
class MediaFullScreenView final : public QWidget
{
    Q_OBJECT

public:
    // The model must outlive the view. The slideshow ticks on the model's clock.
    MediaFullScreenView(ScoreboardModel &model, bool isPreview, QWidget *parent = nullptr);

    bool isPreview() const { return m_isPreview; }
    const MediaContent &content() const { return m_content; }
    // The child showing the content, if the content has one.
    QWidget *contentWidget() const { return m_child; }

    // The shuffle's dice of the slideshows this screen makes (tests).
    void setSlideRandomSource(SlideshowState::RandomSource random);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void refresh();

    ScoreboardModel &m_model;
    bool m_isPreview;
    MediaContent m_content;
    QPointer<QWidget> m_child;
    SlideshowState::RandomSource m_random;
};
