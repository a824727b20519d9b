/*
 * Keeps one screen on show that matches the flow's choice and fades the former one out above it.
 * The flow's signals lead to showChosenScreen(), which compares identities, builds the new screen
 * and hands the old one to fadeStep(), which books itself on the clock until the fade is over. The
 * screens are built anew at every switch, and their object names serve as the identity compared
 * next time.
 */
#include "panel/ScoreboardSwitcherView.h"

#include "app/ScoreboardModel.h"
#include "app/SystemClock.h"
#include "projector/MediaFullScreenView.h"
#include "projector/ProjectorAnimation.h"
#include "projector/ScoreboardWindowView.h"
#include "projector/SimpleScoreboardView.h"
#include "projector/SwappedScoreboardWindowView.h"

#include <QGraphicsOpacityEffect>
#include <QPalette>

namespace {

constexpr std::chrono::milliseconds frameInterval {16};

} // namespace

ScoreboardSwitcherView::ScoreboardSwitcherView(PanelFlow &flow, ScoreboardModel &model,
                                               ScoreEngine &engine, ModelClock *clock,
                                               QWidget *parent)
    : QWidget(parent)
    , m_flow(flow)
    , m_model(model)
    , m_engine(engine)
    , m_ownedClock(clock ? nullptr : std::make_unique<SystemClock>())
    , m_clock(clock ? clock : m_ownedClock.get())
{
    setObjectName(QStringLiteral("scoreboardSwitcher"));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    connect(&m_flow, &PanelFlow::selectedScoreboardChanged, this,
            [this] { showChosenScreen(false); });
    connect(&m_flow, &PanelFlow::selectedFullViewTypeChanged, this,
            [this] { showChosenScreen(false); });
    // A new picture leaves the identity at "media", so the switch has to be forced or
    // showChosenScreen() would return early.
    connect(&m_model, &ScoreboardModel::selectedImagePathChanged, this, [this] {
        if (m_flow.selectedScoreboard() == PanelFlow::ScoreboardType::Image)
            showChosenScreen(true);
    });
    showChosenScreen(false);
}

ScoreboardSwitcherView::~ScoreboardSwitcherView()
{
    // Left to the QWidget destructor, the child screens would go only after the members,
    // m_ownedClock among them.
    m_nextFadeStep.reset();
    // The screens run on the clock, which may be this switcher's own.
    delete m_outgoing;
    delete m_current;
}

// The orientation counts for the full screen alone: changing it while "simple" is on show yields
// the same identity, and nothing is rebuilt.
QString ScoreboardSwitcherView::identity(PanelFlow::ScoreboardType screen,
                                         PanelFlow::FullScoreboardViewType orientation)
{
    switch (screen) {
    case PanelFlow::ScoreboardType::Full:
        return orientation == PanelFlow::FullScoreboardViewType::Swapped
            ? QStringLiteral("full-swapped")
            : QStringLiteral("full-standard");
    case PanelFlow::ScoreboardType::Simple:
        return QStringLiteral("simple");
    case PanelFlow::ScoreboardType::Image:
        break;
    }
    return QStringLiteral("media");
}

QWidget *ScoreboardSwitcherView::makeScreen(const QString &id)
{
    QWidget *screen = nullptr;
    if (id == QLatin1String("full-standard"))
        screen = new ScoreboardWindowView(m_model, m_engine, m_clock, this);
    else if (id == QLatin1String("full-swapped"))
        screen = new SwappedScoreboardWindowView(m_model, m_engine, m_clock, this);
    else if (id == QLatin1String("simple"))
        screen = new SimpleScoreboardView(m_model, this);
    else
        screen = new MediaFullScreenView(m_model, false, this);
    screen->setObjectName(id);
    // No layout manages the screens, so they get their size here and again in resizeEvent().
    screen->setGeometry(rect());
    return screen;
}

void ScoreboardSwitcherView::showChosenScreen(bool always)
{
    const QString id = identity(m_flow.selectedScoreboard(), m_flow.selectedFullViewType());
    if (!always && m_current && m_current->objectName() == id)
        return;
    // A change during a fade: the screen fading out goes at once, the one on show fades out.
    delete m_outgoing;
    // The effect belonged to the screen just deleted. The QPointer clears itself, but this plain
    // pointer does not.
    m_fade = nullptr;
    m_outgoing = m_current;
    m_current = makeScreen(id);
    // A child added to a parent already visible stays hidden until it is shown.
    m_current->show();
    if (!m_outgoing) {
        m_nextFadeStep.reset();
        return;
    }
    m_fade = new QGraphicsOpacityEffect(m_outgoing);
    m_fade->setOpacity(1);
    m_outgoing->setGraphicsEffect(m_fade);
    // The fading screen lies on top, so clicks must pass through it to the new one.
    m_outgoing->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_outgoing->raise();
    m_fadeStart = m_clock->now();
    m_nextFadeStep.reset();
    m_nextFadeStep = m_clock->callAt(m_fadeStart + frameInterval, [this] { fadeStep(); });
}

double ScoreboardSwitcherView::outgoingOpacity() const
{
    return m_fade ? m_fade->opacity() : 0;
}

// Progress comes from the clock, not from a count of steps, so late steps do not lengthen the
// fade: 400 ms after the start, easeInOut() gets 400 / 800 = 0.5, however many steps ran before.
void ScoreboardSwitcherView::fadeStep()
{
    m_nextFadeStep.reset();
    if (!m_outgoing)
        return;
    const double elapsed = std::chrono::duration<double>(m_clock->now() - m_fadeStart).count();
    const double total = std::chrono::duration<double>(crossFadeDuration).count();
    if (elapsed >= total) {
        // Deleting the screen deletes its effect too, and outgoingOpacity() then gives 0.
        delete m_outgoing;
        m_fade = nullptr;
        return;
    }
    m_fade->setOpacity(1 - easeInOut(elapsed / total));
    m_nextFadeStep = m_clock->callAt(m_clock->now() + frameInterval, [this] { fadeStep(); });
}

void ScoreboardSwitcherView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_current)
        m_current->setGeometry(rect());
    if (m_outgoing)
        m_outgoing->setGeometry(rect());
}
