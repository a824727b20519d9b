/*
 * Renders the design into an image at each paint, hands that image to the cross-fade, draws it and
 * lets the fade paint the outgoing picture over it. crossFade() must be called before the changed
 * design is painted, because the fade starts from the last image handed over.
 */
#include "settings/DesignPreview.h"

#include "settings/CrossFade.h"

#include <QPainter>
#include <QPainterPath>

DesignPreview::DesignPreview(Painter paint, double outlineWidth, QWidget *parent)
    : QWidget(parent)
    , m_paint(std::move(paint))
    , m_outlineWidth(outlineWidth)
    , m_fade(new CrossFade(this, fadeMilliseconds))
{
    setFixedSize(previewSize);
}

void DesignPreview::crossFade()
{
    m_fade->start();
}

bool DesignPreview::isFading() const
{
    return m_fade->isRunning();
}

QImage DesignPreview::render(qreal pixelRatio) const
{
    // The image is sized in device pixels, 1144 × 642 at ratio 2, while the ratio set on it lets
    // the painting go on in 572 × 321 coordinates.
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
    const QImage shown = render(devicePixelRatioF());
    // The image is remembered without the outgoing picture on it, so CrossFade can do the mixing
    // itself when a fade is interrupted.
    m_fade->remember(shown);
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), shown);
    m_fade->paintOutgoing(painter);
}
