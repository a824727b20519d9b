#pragma once

#include "app/ModelClock.h"
#include "flow/PanelFlow.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <chrono>
#include <memory>

class QGraphicsOpacityEffect;
class ScoreEngine;
class ScoreboardModel;

// The scoreboard window's content: exactly one screen, chosen by the panel's selected screen
// and orientation, and a cross-fade of 0.8 s whenever the choice changes (the outgoing screen
// stays above the incoming one, fading out). A new media image cross-fades the same way.
class ScoreboardSwitcherView final : public QWidget
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds crossFadeDuration {800};

    // Without a clock the switcher and its screens run their own. Everything given must outlive
    // the switcher.
    ScoreboardSwitcherView(PanelFlow &flow, ScoreboardModel &model, ScoreEngine &engine,
                           ModelClock *clock = nullptr, QWidget *parent = nullptr);
    ~ScoreboardSwitcherView() override;

    // "full-standard", "full-swapped", "simple" or "media".
    static QString identity(PanelFlow::ScoreboardType screen,
                            PanelFlow::FullScoreboardViewType orientation);

    // The screen shown (its object name is its identity), and the one fading out, if any.
    QWidget *currentScreen() const { return m_current; }
    QWidget *outgoingScreen() const { return m_outgoing; }
    // The outgoing screen's opacity: 1 when the fade starts, 0 when it ends.
    double outgoingOpacity() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *makeScreen(const QString &identity);
    void showChosenScreen(bool always);
    void fadeStep();

    PanelFlow &m_flow;
    ScoreboardModel &m_model;
    ScoreEngine &m_engine;
    std::unique_ptr<ModelClock> m_ownedClock;
    ModelClock *m_clock;
    QPointer<QWidget> m_current;
    QPointer<QWidget> m_outgoing;
    QGraphicsOpacityEffect *m_fade = nullptr;
    ModelClock::Time m_fadeStart {0};
    std::unique_ptr<ModelClock::Call> m_nextFadeStep;
};
