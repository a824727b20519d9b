/*
 * Paints the card from two values: m_selected, which sets the title's weight and colour at once,
 * and the animated emphasis, running from 0 to 1, from which the border's width and colour are
 * worked out. A press checks the button and emits toggled(); the owner answers with setSelected(),
 * which brings the checked state, m_selected and the animation into line without emitting again.
 * The card's size is fixed from its title, so retranslate() has to run whenever the title changes.
 */
#include "settings/AppearanceCard.h"

#include "app/Symbols.h"
#include "app/ViewPainting.h"
#include "panel/FocusRing.h"

#include <QEasingCurve>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>
#include <QVariantAnimation>

#include <algorithm>

namespace {

// The two looks the swatches show: the program's light and dark window colours.
const QColor lightLook(0xF5, 0xF5, 0xF7);
const QColor darkLook(0x1C, 0x1C, 0x1E);

constexpr double swatchRadius = 8;
// Room around the swatch for the focus ring, clear of the chosen card's border.
constexpr int ringRoom = 4;
constexpr int titleGap = 8;
constexpr int symbolSide = 20;

QString symbolOf(AppAppearance appearance)
{
    switch (appearance) {
    case AppAppearance::System:
        return QStringLiteral("circle.lefthalf.filled");
    case AppAppearance::Light:
        return QStringLiteral("sun.max");
    case AppAppearance::Dark:
        return QStringLiteral("moon");
    }
    // The switch has no default label, so a compiler can warn about an unhandled appearance; a
    // value outside the enum ends here and gives no symbol name.
    return {};
}

QColor symbolColorOf(AppAppearance appearance)
{
    switch (appearance) {
    case AppAppearance::System:
        // The symbol straddles the seam between the light and the dark half, so it takes a mid
        // grey that shows on both.
        return QColor(0x8E, 0x8E, 0x93);
    case AppAppearance::Light:
        return Qt::black;
    case AppAppearance::Dark:
        return Qt::white;
    }
    return Qt::gray;
}

// Blends each channel in a straight line, alpha included: an alpha of 0.15 going to 1 is 0.575 at
// amount 0.5. The amount must stay within 0 to 1, which holds here because the OutQuad curve does
// not overshoot.
QColor mixed(const QColor &from, const QColor &to, double amount)
{
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * amount,
                            from.greenF() + (to.greenF() - from.greenF()) * amount,
                            from.blueF() + (to.blueF() - from.blueF()) * amount,
                            from.alphaF() + (to.alphaF() - from.alphaF()) * amount);
}

QFont titleFont(const QFont &base, bool semibold)
{
    QFont font = base;
    font.setPixelSize(12);
    font.setWeight(semibold ? QFont::DemiBold : QFont::Normal);
    return font;
}

} // namespace

AppearanceCard::AppearanceCard(AppAppearance appearance, QWidget *parent)
    : QAbstractButton(parent)
    , m_appearance(appearance)
    , m_emphasis(new QVariantAnimation(this))
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setCheckable(true);
    paintsOwnFocusRing(this);
    m_emphasis->setDuration(150);
    m_emphasis->setEasingCurve(QEasingCurve::OutQuad);
    m_emphasis->setStartValue(0.0);
    // Both ends are 0 at first, so currentValue() already gives a valid 0 when the card is painted
    // before its first selection.
    m_emphasis->setEndValue(0.0);
    connect(m_emphasis, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    retranslate();
}

void AppearanceCard::setSelected(bool selected)
{
    {
        // Without the blocker, setChecked() would emit toggled() and the owner would take its own
        // update for a new choice.
        const QSignalBlocker blocker(this);
        setChecked(selected);
    }
    // The checked state is set before this return on purpose: a Toggle that unchecked the chosen
    // card leaves m_selected true, and only the setChecked() above puts the check back.
    if (m_selected == selected)
        return;
    m_selected = selected;
    // Read before the animation is changed, so a reversal starts from what is on screen:
    // deselected at 0.6, the border eases from 0.6 to 0 instead of jumping to 1 first.
    const double now = m_emphasis->currentValue().toDouble();
    m_emphasis->stop();
    m_emphasis->setStartValue(now);
    m_emphasis->setEndValue(selected ? 1.0 : 0.0);
    // A hidden card jumps to the end value, so it has no leftover change to play when it is shown.
    if (isVisible())
        m_emphasis->start();
    else
        m_emphasis->setCurrentTime(m_emphasis->duration());
    update();
}

// QAbstractButton calls this for a press, where its own version would flip the state. Pressing the
// chosen card therefore emits no toggled().
void AppearanceCard::nextCheckState()
{
    // A chosen card stays chosen: another card is chosen instead.
    if (!isChecked())
        setChecked(true);
}

void AppearanceCard::retranslate()
{
    setText(title(m_appearance));
    setAccessibleName(text());
    // Comes after setText(), because sizeHint() measures the current text.
    setFixedSize(sizeHint());
    update();
}

QSize AppearanceCard::sizeHint() const
{
    // Measured in semibold even when the card is not chosen, so choosing it neither cuts the title
    // off nor shifts the layout.
    const QFontMetrics metrics(titleFont(font(), true));
    const int titleWidth = metrics.horizontalAdvance(text()) + 4;
    // The width is at least 110 + 2 * 4 = 118, which keeps room for the focus ring beside the
    // swatch under a short title.
    return {std::max(swatchSize.width() + 2 * ringRoom, titleWidth),
            ringRoom + swatchSize.height() + titleGap + metrics.height()};
}

void AppearanceCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double emphasis = m_emphasis->currentValue().toDouble();

    // The swatch is centred over a title that may be wider than it.
    const QRectF swatch(QPointF((width() - swatchSize.width()) / 2.0, ringRoom),
                        QSizeF(swatchSize));
    QPainterPath shape;
    shape.addRoundedRect(swatch, swatchRadius, swatchRadius);
    painter.save();
    // The clip rounds the corners of the plain rectangles filled below; it stays on through the
    // symbol and the border.
    painter.setClipPath(shape);
    switch (m_appearance) {
    case AppAppearance::System: {
        const double half = swatch.width() / 2;
        painter.fillRect(QRectF(swatch.left(), swatch.top(), half, swatch.height()), lightLook);
        painter.fillRect(QRectF(swatch.left() + half, swatch.top(), half, swatch.height()),
                         darkLook);
        break;
    }
    case AppAppearance::Light:
        painter.fillRect(swatch, lightLook);
        break;
    case AppAppearance::Dark:
        painter.fillRect(swatch, darkLook);
        break;
    }
    const QRectF symbol(swatch.center() - QPointF(symbolSide / 2.0, symbolSide / 2.0),
                        QSizeF(symbolSide, symbolSide));
    Symbols::paint(painter, symbolOf(m_appearance), symbol, symbolColorOf(m_appearance));

    // The border lies inside the rounded edge: thin and faint, or thick in the accent colour.
    QColor faint = palette().color(QPalette::WindowText);
    faint.setAlphaF(0.15f);
    const QColor accent = palette().color(QPalette::Highlight);
    // Goes from 0.5 at rest through 1.75 half-way to 3 when chosen.
    const double borderWidth = 0.5 + (3.0 - 0.5) * emphasis;
    painter.setPen(QPen(mixed(faint, accent, emphasis), borderWidth));
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so moving the path in by half the width puts the stroke's
    // outer edge on the swatch's edge. At width 3 the inset is 1.5 and the radius 8 - 1.5 = 6.5,
    // which keeps the curves concentric.
    const double inset = borderWidth / 2;
    painter.drawRoundedRect(swatch.adjusted(inset, inset, -inset, -inset), swatchRadius - inset,
                            swatchRadius - inset);
    // Drops the clip, which would otherwise cut away the focus ring and the title.
    painter.restore();

    // The ring goes around the swatch, outside the chosen card's accent border, so the two read
    // apart.
    paintFocusRingIfShown(painter, this, swatch.adjusted(-ringRoom, -ringRoom, ringRoom, ringRoom),
                          swatchRadius + ringRoom);

    const QColor primary = palette().color(QPalette::WindowText);
    painter.setPen(m_selected ? primary : secondaryTextColor(primary));
    painter.setFont(titleFont(font(), m_selected));
    // The swatch ends at 4 + 68 = 72, so the title starts at 80 and takes the height that is left.
    const QRectF titleBox(0, swatch.bottom() + titleGap, width(),
                          height() - swatch.bottom() - titleGap);
    painter.drawText(titleBox, Qt::AlignHCenter | Qt::AlignTop, text());
}
