#include "settings/DesignPreview.h"

#include <QEasingCurve>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

DesignPreview::DesignPreview(Painter paint, double outlineWidth, QWidget *parent)
    : QWidget(parent)
    , m_paint(std::move(paint))
    , m_outlineWidth(outlineWidth)
    , m_fade(new QVariantAnimation(this))
{
    setFixedSize(previewSize);
    m_fade->setStartValue(0.0);
    m_fade->setEndValue(1.0);
    m_fade->setDuration(fadeMilliseconds);
    m_fade->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_fade, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    connect(m_fade, &QVariantAnimation::finished, this, [this] {
        m_previous = QImage();
        update();
    });
}

void DesignPreview::crossFade()
{
    if (m_shown.isNull())
        return;
    m_previous = m_shown;
    m_fade->stop();
    m_fade->start();
}

bool DesignPreview::isFading() const
{
    return m_fade->state() == QAbstractAnimation::Running;
}

QImage DesignPreview::render(qreal pixelRatio) const
{
    QImage image(previewSize * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintFramed(painter);
    return image;
}

void DesignPreview::paintFramed(QPainter &painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(QPointF(0, 0), QSizeF(previewSize));
    QPainterPath rounded;
    rounded.addRoundedRect(frame, cornerRadius, cornerRadius);
    painter.save();
    painter.setClipPath(rounded);
    m_paint(painter, frame.size());
    painter.restore();
    QColor outline = palette().color(QPalette::WindowText);
    outline.setAlphaF(0.15f);
    painter.setPen(QPen(outline, m_outlineWidth));
    painter.setBrush(Qt::NoBrush);
    const double inset = m_outlineWidth / 2;
    painter.drawRoundedRect(frame.adjusted(inset, inset, -inset, -inset), cornerRadius - inset,
                            cornerRadius - inset);
}

void DesignPreview::paintEvent(QPaintEvent *)
{
    m_shown = render(devicePixelRatioF());
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), m_shown);
    if (!m_previous.isNull()) {
        painter.setOpacity(1.0 - m_fade->currentValue().toDouble());
        painter.drawImage(QPointF(0, 0), m_previous);
    }
}
