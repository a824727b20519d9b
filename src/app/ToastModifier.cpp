/*
 * Shows a text in a capsule that rises from the bottom edge of the host widget and sinks back
 * again. setMessage drives it: a text restarts the entrance and the hide timer, while none cancels
 * the timer and runs the animation back to zero. The timer ends by setting none, so both ways of
 * hiding share one path. The animation writes m_progress, from which painting takes the capsule's
 * position and opacity.
 */
#include "app/ToastModifier.h"

#include "app/Symbols.h"
#include "app/ViewPainting.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <utility>

namespace {

constexpr int horizontalPadding = 14;
constexpr int verticalPadding = 9;
constexpr int bottomGap = 18;
constexpr int symbolSpacing = 6;

// Used for both measuring and painting; a different font in one of them would make the text miss
// the capsule's size.
QFont toastFont(const QFont &base)
{
    QFont font = base;
    font.setPixelSize(12);
    font.setWeight(QFont::Medium);
    return font;
}

} // namespace

// The host must not be null, since its rectangle is read and the event filter installed on it
// right here. Without a timer passed in, the widget makes its own.
ToastModifier::ToastModifier(QWidget *host, const QString &systemImage,
                             std::unique_ptr<OneShotTimer> hideTimer)
    : QWidget(host)
    , m_systemImage(systemImage)
    , m_hideTimer(hideTimer ? std::move(hideTimer) : std::make_unique<QtOneShotTimer>())
    , m_animation(new QVariantAnimation(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(host->rect());
    // Child widgets do not follow their parent's size by themselves; the filter copies each resize
    // of the host.
    host->installEventFilter(this);
    hide();

    m_animation->setDuration(350);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_progress = value.toDouble();
        update();
    });
    // This also fires at the end of the entrance, so the message is checked: the text is cleared
    // and the widget hidden only after the way out.
    connect(m_animation, &QVariantAnimation::finished, this, [this] {
        if (!m_message && m_progress <= 0) {
            m_shownText.clear();
            hide();
        }
    });
}

ToastModifier::~ToastModifier() = default;

void ToastModifier::setMessage(const std::optional<QString> &message)
{
    if (m_message == message)
        return;
    m_message = message;
    m_animation->stop();
    if (m_message) {
        // A new text is a new capsule: it comes in afresh and gets its own full time.
        m_shownText = *m_message;
        m_progress = 0;
        m_animation->setStartValue(0.0);
        m_animation->setEndValue(1.0);
        setGeometry(parentWidget()->rect());
        show();
        raise();
        m_animation->start();
        scheduleHide();
    } else {
        m_hideTimer->cancel();
        // Leaves from where it stands: a capsule dismissed at 0.6 on its way in runs from 0.6 to
        // 0, without a jump.
        m_animation->setStartValue(m_progress);
        m_animation->setEndValue(0.0);
        m_animation->start();
    }
    // Emitted last, so a slot that reads the message or sets another finds the new state complete.
    Q_EMIT messageChanged(m_message);
}

void ToastModifier::scheduleHide()
{
    m_hideTimer->cancel();
    m_hideTimer->start(hideDelay, [this] { setMessage(std::nullopt); });
}

// With a symbol, a text 100 wide and 15 high gives 100 + 15 + 6 + 28 = 149 by 15 + 18 = 33.
QSize ToastModifier::capsuleSize(const QString &text) const
{
    const QFontMetrics metrics(toastFont(font()));
    int contentWidth = metrics.horizontalAdvance(text);
    if (Symbols::has(m_systemImage))
        contentWidth += metrics.height() + symbolSpacing;
    return {contentWidth + 2 * horizontalPadding, metrics.height() + 2 * verticalPadding};
}

QRect ToastModifier::capsuleRectFor(const QString &text, double progress) const
{
    const QSize size = capsuleSize(text);
    // In a widget 300 high, a capsule of 33 rests at 300 - 18 - 33 = 249. At progress 0 the shift
    // of 51 puts its top at 300, just out of sight.
    const int restingTop = height() - bottomGap - size.height();
    // It comes up from below the bottom edge.
    const int top = restingTop + static_cast<int>((1.0 - progress) * (size.height() + bottomGap));
    return {(width() - size.width()) / 2, top, size.width(), size.height()};
}

QRect ToastModifier::capsuleRect() const
{
    if (!isVisible() || m_shownText.isEmpty() || m_progress <= 0)
        return {};
    return capsuleRectFor(m_shownText, m_progress);
}

bool ToastModifier::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void ToastModifier::paintEvent(QPaintEvent *)
{
    if (m_shownText.isEmpty() || m_progress <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(std::clamp(m_progress, 0.0, 1.0));

    const QRectF capsule = capsuleRectFor(m_shownText, m_progress);
    const double radius = capsule.height() / 2.0;
    QPainterPath shape;
    shape.addRoundedRect(capsule, radius, radius);

    drawShadow(painter, shape, QColor(0, 0, 0, 38), 10, QPointF(0, 4));

    QColor material = palette().color(QPalette::Window);
    material.setAlphaF(0.92f);
    painter.fillPath(shape, material);

    const QColor ink = palette().color(QPalette::WindowText);
    QColor border = ink;
    border.setAlphaF(0.10f);
    QPainterPath inner;
    // Inset by half the pen's width, so the whole stroke falls inside the capsule.
    inner.addRoundedRect(capsule.adjusted(0.25, 0.25, -0.25, -0.25), radius - 0.25, radius - 0.25);
    painter.setPen(QPen(border, 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(inner);

    const QFont font = toastFont(this->font());
    painter.setFont(font);
    const QFontMetrics metrics(font);
    QRectF content = capsule.adjusted(horizontalPadding, verticalPadding, -horizontalPadding,
                                      -verticalPadding);
    if (Symbols::has(m_systemImage)) {
        const double side = metrics.height() * 0.9;
        const QRectF box(content.left(), content.center().y() - side / 2, side, side);
        Symbols::paint(painter, m_systemImage, box, ink);
        // Moves by the full line height, not the symbol's 0.9 of it, to match the width that
        // capsuleSize reserved.
        content.setLeft(content.left() + metrics.height() + symbolSpacing);
    }
    painter.setPen(ink);
    painter.drawText(content, Qt::AlignLeft | Qt::AlignVCenter, m_shownText);
}
