/*
 * Paints the panel's background colour over the whole parent, at an opacity that drops from 1 to 0
 * as the cover leaves. setCovering switches the state, the fade's signals lower the opacity and
 * hide the widget at the end, and a filter on the parent keeps the cover at its size.
 */
#include "panel/SettleCover.h"

#include "panel/PanelPalette.h"

#include <QEvent>
#include <QPainter>
#include <QVariantAnimation>

SettleCover::SettleCover(bool animate, QWidget *parent)
    : QWidget(parent)
    , m_animate(animate)
    , m_fade(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("settleCover"));
    // It only hides the refit; the controls under it keep working.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_fade->setDuration(150);
    m_fade->setEasingCurve(QEasingCurve::OutCubic);
    m_fade->setStartValue(1.0);
    m_fade->setEndValue(0.0);
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_opacity = value.toDouble();
        update();
    });
    connect(m_fade, &QVariantAnimation::finished, this, [this] {
        // A cover put back meanwhile must stay on screen.
        if (!m_covering)
            hide();
    });
    parent->installEventFilter(this);
    setGeometry(parent->rect());
    hide();
}

void SettleCover::setCovering(bool covering)
{
    // Repeating false during a fade neither restarts it nor cuts it short.
    if (m_covering == covering)
        return;
    m_covering = covering;
    if (covering) {
        // Stopped first, or a running fade would go on lowering the opacity set next.
        m_fade->stop();
        m_opacity = 1;
        setGeometry(parentWidget()->rect());
        raise();
        show();
        update();
        return;
    }
    if (m_animate) {
        m_fade->start();
    } else {
        m_opacity = 0;
        hide();
    }
}

bool SettleCover::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void SettleCover::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setOpacity(m_opacity);
    painter.fillRect(rect(), PanelPalette::resolveColor(PanelPalette::background, this));
}
