#pragma once

#include "app/ModelClock.h"
#include "projector/SlideshowState.h"

#include <QString>
#include <QWidget>

#include <chrono>
#include <memory>

// The media screen's slideshow: the slides of `folder` one after another, each for its
// period, cross-fading over 0.8 s. The show starts from the first name of a fresh order each
// time it comes on screen and whenever its files or its shuffle change (a change of period
// alone does not start it again). It ticks on the given clock only while it is on screen; a
// preview's slideshow stands still on its first name.
class SlideshowView final : public QWidget
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds fadeDuration {800};

    // The clock must outlive the view.
    SlideshowView(ModelClock &clock, const QString &folder, QWidget *parent = nullptr);
    ~SlideshowView() override;

    void setFiles(const QStringList &files);
    void setSeconds(int64_t seconds);
    void setShuffle(bool shuffle);
    void setAnimated(bool animated);
    // The shuffle's dice (tests); takes effect at the next reset.
    void setRandomSource(SlideshowState::RandomSource random);

    const SlideshowState &state() const { return m_state; }
    std::chrono::milliseconds period() const { return SlideshowState::period(m_seconds); }
    // The slide fading out, if a fade runs, and how far the fade is (0 to 1).
    const QString &fadingName() const { return m_fadingName; }
    double fadeProgress() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void reset();
    void scheduleTick();
    void tick();
    void startFade(const QString &from);
    void fadeFrame();
    QString pathOf(const QString &name) const;

    ModelClock &m_clock;
    QString m_folder;
    SlideshowState m_state;
    int64_t m_seconds = 2;
    std::unique_ptr<ModelClock::Call> m_nextTick;
    QString m_fadingName;
    ModelClock::Time m_fadeStart {0};
    std::unique_ptr<ModelClock::Call> m_nextFadeFrame;
};
