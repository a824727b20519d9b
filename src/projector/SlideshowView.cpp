/*
 * Shows a folder's images one after another with a cross-fade, driven by two pending calls on the
 * clock: one for the next slide, one for the next frame of a fade. SlideshowState decides which
 * name is current; this widget schedules, remembers the name fading out and paints both. A null
 * fading name means no fade is running. New files or shuffling go through reset, which acts on a
 * visible view; showEvent draws a fresh order for one that was hidden.
 */
#include "projector/SlideshowView.h"

#include "projector/ImageCache.h"
#include "projector/MediaPainting.h"
#include "projector/ProjectorAnimation.h"

#include <QPainter>

namespace {

constexpr std::chrono::milliseconds fadeFrameInterval {16};

} // namespace

SlideshowView::SlideshowView(ModelClock &clock, const QString &folder, QWidget *parent)
    : QWidget(parent)
    , m_clock(clock)
    , m_folder(folder)
{
    // Qt leaves the old pixels in place, so paintEvent fills the whole area with black first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Slides are decoded off this thread; the frame after one arrives shows it.
    connect(&sharedImageCache(), &ImageCache::imageReady, this, [this](const QString &ready) {
        if (ready == pathOf(m_state.currentName())
            || (!m_fadingName.isNull() && ready == pathOf(m_fadingName)))
            update();
    });
}

SlideshowView::~SlideshowView()
{
    // The pending calls capture this view, so they are dropped before its members go.
    m_nextTick.reset();
    m_nextFadeFrame.reset();
}

void SlideshowView::setFiles(const QStringList &files)
{
    if (m_state.files() == files)
        return;
    m_state.setFiles(files);
    reset();
}

void SlideshowView::setSeconds(int64_t seconds)
{
    if (m_seconds == seconds)
        return;
    m_seconds = seconds;
    // The slide on show gets the new period from now; the order stays.
    m_nextTick.reset();
    scheduleTick();
}

void SlideshowView::setShuffle(bool shuffle)
{
    if (m_state.shuffle() == shuffle)
        return;
    m_state.setShuffle(shuffle);
    reset();
}

void SlideshowView::setAnimated(bool animated)
{
    if (m_state.animated() == animated)
        return;
    m_state.setAnimated(animated);
    m_nextTick.reset();
    scheduleTick();
}

void SlideshowView::setRandomSource(SlideshowState::RandomSource random)
{
    // The settings are carried over but the order isn't, so there is no current slide until the
    // next reset.
    SlideshowState state(std::move(random));
    state.setFiles(m_state.files());
    state.setShuffle(m_state.shuffle());
    state.setAnimated(m_state.animated());
    m_state = std::move(state);
}

double SlideshowView::fadeProgress() const
{
    if (m_fadingName.isNull())
        return 1;
    const double elapsed = std::chrono::duration<double>(m_clock.now() - m_fadeStart).count();
    return easeInOut(elapsed / std::chrono::duration<double>(fadeDuration).count());
}

void SlideshowView::reset()
{
    if (!isVisible())
        return;
    const QString before = m_state.currentName();
    m_state.reset();
    // No fade at the first order, which has nothing to fade from, nor when the new order starts
    // with the slide already on show.
    if (m_state.currentName() != before && !before.isEmpty())
        startFade(before);
    m_nextTick.reset();
    scheduleTick();
    update();
}

void SlideshowView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A show on screen again starts from a fresh order, at once.
    m_fadingName = QString();
    m_nextFadeFrame.reset();
    m_state.reset();
    m_nextTick.reset();
    scheduleTick();
}

void SlideshowView::hideEvent(QHideEvent *event)
{
    m_nextTick.reset();
    m_nextFadeFrame.reset();
    m_fadingName = QString();
    QWidget::hideEvent(event);
}

void SlideshowView::scheduleTick()
{
    // A tick already pending is kept, so a caller who wants a new period must drop it first.
    if (m_nextTick || !isVisible() || !m_state.animated())
        return;
    m_nextTick = m_clock.callAt(m_clock.now() + period(), [this] { tick(); });
}

void SlideshowView::tick()
{
    m_nextTick.reset();
    const QString before = m_state.currentName();
    // One name listed twice in a row moves on without a fade.
    if (m_state.tick() && m_state.currentName() != before)
        startFade(before);
    update();
    scheduleTick();
}

void SlideshowView::startFade(const QString &from)
{
    m_fadingName = from;
    m_fadeStart = m_clock.now();
    m_nextFadeFrame.reset();
    m_nextFadeFrame = m_clock.callAt(m_fadeStart + fadeFrameInterval, [this] { fadeFrame(); });
}

void SlideshowView::fadeFrame()
{
    m_nextFadeFrame.reset();
    // Clearing the name ends the fade, and the update below then draws the current slide at full
    // strength.
    if (m_clock.now() - m_fadeStart >= fadeDuration)
        m_fadingName = QString();
    else
        m_nextFadeFrame = m_clock.callAt(m_clock.now() + fadeFrameInterval, [this] { fadeFrame(); });
    update();
}

QString SlideshowView::pathOf(const QString &name) const
{
    return m_folder + u'/' + name;
}

void SlideshowView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF area(rect());
    painter.fillRect(area, Qt::black);
    const QString current = m_state.currentName();
    // Before its first order the show is black.
    const double shown = fadeProgress();
    // At a progress of 0.25 the old slide is drawn with 0.75 and the new one over it with 0.25.
    if (!m_fadingName.isNull() && shown < 1) {
        MediaPainting::paintStillImage(painter, area, pathOf(m_fadingName), {}, sharedImageCache(),
                                       1 - shown);
    }
    if (!current.isEmpty()) {
        MediaPainting::paintStillImage(painter, area, pathOf(current), {}, sharedImageCache(),
                                       m_fadingName.isNull() ? 1 : shown);
    }
}
