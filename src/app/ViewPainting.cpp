#include "app/ViewPainting.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One pass of a running-sum box blur over the alpha of each row (or column).
void boxBlurAlpha(QImage &image, int radius, bool horizontal)
{
    const int width = image.width();
    const int height = image.height();
    const int lines = horizontal ? height : width;
    const int length = horizontal ? width : height;
    std::vector<int> alpha(static_cast<size_t>(length));
    const int window = 2 * radius + 1;
    for (int line = 0; line < lines; ++line) {
        const auto pixel = [&](int i) -> QRgb * {
            const int x = horizontal ? i : line;
            const int y = horizontal ? line : i;
            return reinterpret_cast<QRgb *>(image.scanLine(y)) + x;
        };
        for (int i = 0; i < length; ++i)
            alpha[static_cast<size_t>(i)] = qAlpha(*pixel(i));
        int sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += alpha[static_cast<size_t>(std::clamp(i, 0, length - 1))];
        for (int i = 0; i < length; ++i) {
            *pixel(i) = qRgba(0, 0, 0, sum / window);
            sum += alpha[static_cast<size_t>(std::min(i + radius + 1, length - 1))];
            sum -= alpha[static_cast<size_t>(std::max(i - radius, 0))];
        }
    }
}

} // namespace

void drawShadow(QPainter &painter, const QPainterPath &shape, const QColor &color,
                double blurRadius, QPointF offset)
{
    const int margin = static_cast<int>(std::ceil(blurRadius * 2));
    const QRectF bounds = shape.boundingRect();
    if (bounds.isEmpty())
        return;
    QImage mask(bounds.toAlignedRect().size() + QSize(2 * margin, 2 * margin),
                QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter maskPainter(&mask);
        maskPainter.setRenderHint(QPainter::Antialiasing);
        maskPainter.translate(margin - bounds.left(), margin - bounds.top());
        maskPainter.fillPath(shape, Qt::black);
    }
    // Three box passes come close to a Gaussian of the same radius.
    const int passRadius = std::max(1, static_cast<int>(std::lround(blurRadius / 3.0)));
    for (int pass = 0; pass < 3; ++pass) {
        boxBlurAlpha(mask, passRadius, true);
        boxBlurAlpha(mask, passRadius, false);
    }
    {
        QPainter tint(&mask);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(mask.rect(), color);
    }
    painter.drawImage(bounds.topLeft() + offset - QPointF(margin, margin), mask);
}

QColor secondaryTextColor(const QColor &primary)
{
    QColor color = primary;
    color.setAlphaF(0.55f);
    return color;
}
