/*
 * Keeps the two output cards for its whole life and builds or removes the preview row as the
 * flow's showPreviews switch changes. The switch lives in the flow: the card only calls the toggle
 * it was given, and the row follows the flow's signal. A row on its way out moves from
 * m_previewRow to m_leavingRow, so the section already counts as having none while the old one
 * fades. The row, its miniatures and the leaving row are held in QPointers, which turn null when
 * the objects are deleted.
 */
#include "panel/DesignSection.h"

#include "flow/PanelFlow.h"
#include "home/HomeBindings.h"
#include "home/OverlayModeControlView.h"
#include "home/ScreenOutputControlView.h"
#include "panel/PreviewCard.h"
#include "panel/ScoreboardPreviews.h"
#include "panel/SlideFadeEffect.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>

namespace {

// How far the preview row travels down as it comes in.
constexpr double slideDistance = 12;

// Plays the row's entrance (to 1) or exit (to 0); `done` runs at the end.
void animate(QWidget *row, double from, double to, std::function<void()> done)
{
    // The row owns the effect and the animation, so deleting it halfway takes both along and
    // `done` does not run.
    auto *effect = new SlideFadeEffect(slideDistance, row);
    effect->setProgress(from);
    row->setGraphicsEffect(effect);
    auto *animation = new QVariantAnimation(row);
    animation->setDuration(DesignSection::fadeMilliseconds);
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    animation->setStartValue(from);
    animation->setEndValue(to);
    // The effect is the receiver, so this connection ends with it and no value reaches an effect
    // that the row has already replaced or dropped.
    QObject::connect(animation, &QVariantAnimation::valueChanged, effect,
                     [effect](const QVariant &value) { effect->setProgress(value.toDouble()); });
    QObject::connect(animation, &QVariantAnimation::finished, row, std::move(done));
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

// Until setMetrics is called the miniatures are sized for a height of 1000. Both cards are
// children of m_outputRow, so it must stay declared before them in the class.
DesignSection::DesignSection(PanelFlow &flow, ModelClock &clock,
                             std::function<void()> togglePreviews, bool animate, QWidget *parent)
    : QWidget(parent)
    , m_flow(flow)
    , m_clock(clock)
    , m_animate(animate)
    , m_metrics(ScreenMetrics::forHeight(1000))
    , m_column(new QVBoxLayout(this))
    , m_outputRow(new QWidget(this))
    , m_overlayCard(new OverlayModeControlView(flow.model(), m_outputRow))
    , m_screenCard(makeScreenOutputCard(flow, std::move(togglePreviews), m_outputRow))
{
    setObjectName(QStringLiteral("designSection"));
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(14);

    m_outputRow->setObjectName(QStringLiteral("outputRow"));
    m_outputRow->setMaximumWidth(outputRowMaximumWidth);
    m_outputRow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *outputs = new QHBoxLayout(m_outputRow);
    outputs->setContentsMargins(0, 0, 0, 0);
    outputs->setSpacing(18);
    outputs->addWidget(m_overlayCard, 1);
    outputs->addWidget(m_screenCard, 1);
    // The row has the only stretch factor and grows first, up to its maximum. In a section 1400
    // wide it takes 1160 and the remaining 240 go to the spacers, 120 on each side.
    auto *centred = new QHBoxLayout;
    centred->setContentsMargins(0, 0, 0, 0);
    centred->addStretch(0);
    centred->addWidget(m_outputRow, 1);
    centred->addStretch(0);
    m_column->addLayout(centred);

    // The signal reports later changes only, so the state at the start is read here, and again
    // below for the row.
    m_screenCard->setShowPreviews(m_flow.showPreviews());
    connect(&m_flow, &PanelFlow::showPreviewsChanged, this, &DesignSection::previewsToggled);
    if (m_flow.showPreviews())
        buildPreviewRow();
}

DesignSection::~DesignSection() = default;

// The metrics are kept even while no previews exist; the next row is built from them.
void DesignSection::setMetrics(const ScreenMetrics &metrics)
{
    m_metrics = metrics;
    if (m_previews)
        m_previews->setSize(miniatureSize(), devicePixelRatioF());
}

QSize DesignSection::miniatureSize() const
{
    return {int(std::lround(m_metrics.previewWidth)), int(std::lround(m_metrics.previewHeight))};
}

QList<PreviewCard *> DesignSection::previewCards() const
{
    return m_previewRow ? m_previewRow->findChildren<PreviewCard *>() : QList<PreviewCard *>();
}

// The row's presence is checked as well as the switch, so a repeated signal with the same value
// neither builds a second row nor removes one twice.
void DesignSection::previewsToggled()
{
    const bool show = m_flow.showPreviews();
    m_screenCard->setShowPreviews(show);
    if (show && !m_previewRow)
        buildPreviewRow();
    else if (!show && m_previewRow)
        removePreviewRow();
}

void DesignSection::buildPreviewRow()
{
    // A row still fading out goes at once.
    delete m_leavingRow;
    m_previewRow = new QWidget(this);
    m_previewRow->setObjectName(QStringLiteral("previewRow"));
    // Made before the cards, since each is handed a reference to it.
    m_previews = new ScoreboardPreviews(m_flow, m_clock, miniatureSize(), devicePixelRatioF(),
                                        m_previewRow);
    auto *cards = new QHBoxLayout(m_previewRow);
    cards->setContentsMargins(0, 0, 0, 0);
    cards->setSpacing(10);
    for (ScoreboardPreviews::Screen screen : ScoreboardPreviews::screens)
        cards->addWidget(new PreviewCard(m_flow, screen, *m_previews, m_previewRow), 1);
    m_column->addWidget(m_previewRow);
    if (m_animate) {
        // The callback holds this row itself, because m_previewRow may be null or point to another
        // row by the time the fade ends.
        QWidget *row = m_previewRow;
        animate(row, 0, 1, [row] { row->setGraphicsEffect(nullptr); });
    }
}

void DesignSection::removePreviewRow()
{
    // The miniatures stop at once; the row itself may still fade out.
    delete m_previews;
    QWidget *row = m_previewRow;
    m_previewRow = nullptr;
    if (!m_animate) {
        delete row;
        return;
    }
    // The row stays in the column while it fades and keeps its place until it is deleted.
    m_leavingRow = row;
    row->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The callback runs from a signal of an animation that the row owns, so deleting the row on
    // the spot would destroy the animation while it is still emitting.
    animate(row, 1, 0, [row] { row->deleteLater(); });
}
