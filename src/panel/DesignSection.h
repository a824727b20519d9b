#pragma once

#include "app/ModelClock.h"
#include "app/ScreenMetrics.h"
#include "panel/ScoreboardPreviews.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class OverlayModeControlView;
class PanelFlow;
class PreviewCard;
class QHBoxLayout;
class QVBoxLayout;
class QVariantAnimation;
class ScreenOutputControlView;

// The panel's design section: the two output cards (the live-stream overlay and the scoreboard
// window) side by side, and below them, while the flow's previews are on, the three preview
// cards of the scoreboard window's screens. The miniatures exist only while the previews show;
// they come in from the top with a fade of 0.25 s and leave the same way.
class DesignSection final : public QWidget
{
    Q_OBJECT

public:
    // The output row is never wider than this, and stands centred.
    static constexpr int outputRowMaximumWidth = 1160;
    static constexpr int fadeMilliseconds = 250;

    // `togglePreviews` is the scoreboard card's "Mostrar miniaturas"; without `animate` the
    // preview row comes and goes at once.
    DesignSection(PanelFlow &flow, ModelClock &clock, std::function<void()> togglePreviews,
                  bool animate, QWidget *parent = nullptr);
    ~DesignSection() override;

    void setMetrics(const ScreenMetrics &metrics);

    QWidget *outputRow() const { return m_outputRow; }
    OverlayModeControlView *overlayCard() const { return m_overlayCard; }
    ScreenOutputControlView *screenCard() const { return m_screenCard; }
    // The preview row, its miniatures and its cards; none while the previews are hidden.
    QWidget *previewRow() const { return m_previewRow; }
    ScoreboardPreviews *previews() const { return m_previews; }
    QList<PreviewCard *> previewCards() const;

private:
    void previewsToggled();
    void buildPreviewRow();
    void removePreviewRow();
    QSize miniatureSize() const;

    PanelFlow &m_flow;
    ModelClock &m_clock;
    bool m_animate;
    ScreenMetrics m_metrics;
    QVBoxLayout *m_column;
    QWidget *m_outputRow;
    OverlayModeControlView *m_overlayCard;
    ScreenOutputControlView *m_screenCard;
    QPointer<QWidget> m_previewRow;
    QPointer<ScoreboardPreviews> m_previews;
    // A row on its way out, fading.
    QPointer<QWidget> m_leavingRow;
};
