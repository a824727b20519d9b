/*
 * Builds a clickable card out of child widgets and paints the background, edge and focus ring
 * beneath them. One hover progress from 0 to 1 drives the look: cardShape() turns it into growth,
 * and paintEvent() into the colour and width of the edge. The layout is inset by the padding plus
 * the growth room and does not depend on the progress, so the contents stay put while the card
 * grows. setTexts() may be called repeatedly, for instance after a language change.
 */
#include "home/StartCard.h"

#include "app/HelpTip.h"
#include "app/KeyCap.h"
#include "home/HomeStyle.h"
#include "home/HoverFade.h"
#include "home/IconBadge.h"
#include "panel/FocusRing.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int padding = 16;
constexpr int badgeSide = 38;
constexpr int minimumSpacerHeight = 18;
constexpr int subtitleLines = 2;
// Hovered, the card grows by a hundredth about its centre, into the widget's growth room.
constexpr double hoverScale = 1.01;

// Blends each channel linearly, alpha included: progress 0 gives the first colour, 1 the second,
// and halfway between alphas 0.2 and 0.7 lies 0.45.
QColor mix(const QColor &from, const QColor &to, double progress)
{
    const auto blend
        = [progress](float a, float b) { return a + static_cast<float>(progress) * (b - a); };
    QColor color;
    color.setRgbF(blend(from.redF(), to.redF()), blend(from.greenF(), to.greenF()),
                  blend(from.blueF(), to.blueF()), blend(from.alphaF(), to.alphaF()));
    return color;
}

// The card takes the clicks on its texts.
QLabel *makeLabel(int pixelSize, QFont::Weight weight, QWidget *parent)
{
    QLabel *label = makeSizedLabel(pixelSize, weight, parent);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

StartCard::StartCard(const QString &symbol, PanelColor tint, QWidget *parent)
    : QAbstractButton(parent)
    , m_tint(tint)
    , m_badge(new IconBadge(symbol, tint, badgeSide, 9, 20, this))
    , m_title(makeLabel(15, QFont::DemiBold, this))
    , m_subtitle(makeLabel(12, QFont::Normal, this))
    , m_keyRow(new QHBoxLayout)
    , m_hover(new HoverFade(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    // Set before the layout is installed: the layout only sets a minimum of its own on a widget
    // that has none.
    setMinimumHeight(minimumCardHeight + 2 * growthRoom);
    // Focus comes by Tab only, so a click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    paintsOwnFocusRing(this);

    m_title->setWordWrap(true);
    m_subtitle->setForegroundRole(QPalette::PlaceholderText);
    m_subtitle->setWordWrap(true);
    m_subtitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Measured from the label's font, so the font has to be set before this line. Text beyond two
    // lines is cut off.
    m_subtitle->setMaximumHeight(subtitleLines * m_subtitle->fontMetrics().lineSpacing());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(padding + growthRoom, padding + growthRoom, padding + growthRoom,
                               padding + growthRoom);
    layout->setSpacing(0);
    layout->addWidget(m_badge, 0, Qt::AlignLeft);
    layout->addSpacing(minimumSpacerHeight);
    // Takes the spare height of a tall card, which keeps the badge at the top and the texts at the
    // bottom. The fixed spacing before it is the least gap between them.
    layout->addStretch(1);
    layout->addWidget(m_title);
    layout->addSpacing(2);
    layout->addWidget(m_subtitle);
    layout->addSpacing(12);
    m_keyRow->setContentsMargins(0, 0, 0, 0);
    m_keyRow->setSpacing(3);
    // Pushes the caps to the left. setTexts() counts on this stretch being the last item of the
    // row.
    m_keyRow->addStretch(1);
    layout->addLayout(m_keyRow);

    connect(m_hover, &HoverFade::progressChanged, this, &StartCard::hoverProgressChanged);
}

void StartCard::setTexts(const QString &title, const QString &subtitle, const QStringList &keys,
                         const QString &help)
{
    // paintEvent() never draws the button's own text; the title label is what shows.
    setText(title);
    setAccessibleName(title);
    setAccessibleDescription(subtitle);
    m_title->setText(title);
    m_subtitle->setText(subtitle);
    HelpTip::attach(this, help);
    // The caps are rebuilt only when the keys differ, so a change of texts alone keeps the
    // existing widgets.
    if (keys != m_keys) {
        m_keys = keys;
        // Stops at one item to spare the trailing stretch. takeAt() hands over the layout item but
        // does not delete its widget, so both are deleted here.
        while (m_keyRow->count() > 1) {
            QLayoutItem *item = m_keyRow->takeAt(0);
            delete item->widget();
            delete item;
        }
        for (qsizetype i = 0; i < keys.size(); ++i) {
            auto *cap = new KeyCap(keys.at(i), this);
            cap->setAttribute(Qt::WA_TransparentForMouseEvents);
            // Inserting at the key's own index keeps the order and leaves the stretch last: two
            // keys give cap, cap, stretch.
            m_keyRow->insertWidget(static_cast<int>(i), cap);
        }
    }
}

QString StartCard::title() const
{
    return m_title->text();
}

QString StartCard::subtitle() const
{
    return m_subtitle->text();
}

QRectF StartCard::restingRect() const
{
    return QRectF(rect()).adjusted(growthRoom, growthRoom, -growthRoom, -growthRoom);
}

QPainterPath StartCard::cardShape() const
{
    const QRectF rest = restingRect();
    // Half of the growth goes to each side. Fully hovered this is 0.005, so a card 300 wide gains
    // 1.5 on the left and 1.5 on the right.
    const double grow = (hoverScale - 1.0) / 2.0 * hoverProgress();
    // Capped at the growth room, beyond which the widget would cut the card off. The cap is
    // reached at a width of 800, where 0.005 gives exactly 4.
    const double dx = std::min<double>(growthRoom, rest.width() * grow);
    const double dy = std::min<double>(growthRoom, rest.height() * grow);
    const QRectF frame = rest.adjusted(-dx, -dy, dx, dy);
    QPainterPath shape;
    shape.addRoundedRect(frame, cornerRadius, cornerRadius);
    return shape;
}

QSize StartCard::sizeHint() const
{
    // The height follows the layout but never falls below the resting card plus its room, 176 + 8
    // = 184.
    return {240 + 2 * growthRoom,
            std::max(minimumCardHeight + 2 * growthRoom, layout()->sizeHint().height())};
}

QSize StartCard::minimumSizeHint() const
{
    return {160 + 2 * growthRoom,
            std::max(minimumCardHeight + 2 * growthRoom, layout()->minimumSize().height())};
}

void StartCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Dims what this painter draws from here on, the edge and focus ring included. The child
    // widgets paint themselves and are not dimmed.
    if (isDown())
        painter.setOpacity(0.85);
    const QPainterPath shape = cardShape();
    painter.fillPath(shape, palette().color(QPalette::Base));

    const QColor rest = PanelPalette::resolveColor(PanelPalette::hairline, this);
    QColor hovered = PanelPalette::resolveColor(m_tint, this);
    hovered.setAlphaF(0.7f);
    // From 0.5 at rest to 1.5 fully hovered; halfway it is 1.
    const double lineWidth = 0.5 + hoverProgress() * (1.5 - 0.5);
    const QColor edge = mix(rest, hovered, hoverProgress());
    strokeInside(painter, shape.boundingRect(), cornerRadius, edge, lineWidth);
    paintFocusRingIfShown(painter, this, shape.boundingRect(), cornerRadius);
}

void StartCard::keyPressEvent(QKeyEvent *event)
{
    // A key that clickOnReturn() does not take goes on to the base class, which handles Space
    // among others.
    if (!clickOnReturn(this, event))
        QAbstractButton::keyPressEvent(event);
}

bool StartCard::isHovering() const
{
    return m_hover->isHovering();
}

double StartCard::hoverProgress() const
{
    return m_hover->progress();
}
