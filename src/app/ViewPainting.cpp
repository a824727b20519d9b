#include "app/ViewPainting.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <list>
#include <vector>

namespace {

// Wider blurs than this many device pixels are made at half resolution.
constexpr double halfResolutionBlur = 6;
constexpr int dotsPerMeterAt72Dpi = 2835;

// One running-sum box pass over every row (or column) of an alpha plane; the edges repeat.
void boxPass(std::vector<quint8> &alpha, int width, int height, int radius, bool rows)
{
    const int lines = rows ? height : width;
    const int length = rows ? width : height;
    const size_t stride = rows ? 1 : size_t(width);
    const int window = 2 * radius + 1;
    std::vector<int> line(static_cast<size_t>(length));
    for (int l = 0; l < lines; ++l) {
        quint8 *start = alpha.data() + (rows ? size_t(l) * size_t(width) : size_t(l));
        for (int i = 0; i < length; ++i)
            line[size_t(i)] = start[size_t(i) * stride];
        int sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += line[size_t(std::clamp(i, 0, length - 1))];
        for (int i = 0; i < length; ++i) {
            start[size_t(i) * stride] = quint8(sum / window);
            sum += line[size_t(std::min(i + radius + 1, length - 1))];
            sum -= line[size_t(std::max(i - radius, 0))];
        }
    }
}

// The pixels a blur is made at, and the room it leaves around the silhouette, in those pixels.
struct BlurGrid
{
    double resolution;
    int margin;
};

BlurGrid blurGrid(double scale, double blurRadius)
{
    const double resolution = blurRadius * scale > halfResolutionBlur ? scale / 2 : scale;
    return {resolution, int(std::ceil(2 * blurRadius * resolution)) + 1};
}

// The last shadows a thread's views drew, newest first: a screen of cards or a panel of buttons
// repaints the same shadows around the one that changes, and equal inputs give the very same
// picture.
struct KeptShadow
{
    QPainterPath shape;
    double scale;
    QRgba64 color;
    double blurRadius;
    BlurredShadow shadow;
};

constexpr qsizetype keptShadowBytes = 8 * 1024 * 1024;

const BlurredShadow &keptShadow(const QPainterPath &shape, double scale, const QColor &color,
                                double blurRadius)
{
    thread_local std::list<KeptShadow> kept;
    const QRgba64 rgba = color.rgba64();
    const auto found = std::find_if(kept.begin(), kept.end(), [&](const KeptShadow &shadow) {
        return shadow.scale == scale && shadow.color == rgba && shadow.blurRadius == blurRadius
            && shadow.shape == shape;
    });
    if (found != kept.end()) {
        kept.splice(kept.begin(), kept, found);
        return kept.front().shadow;
    }
    kept.push_front({shape, scale, rgba, blurRadius,
                     blurredShadow(shape.boundingRect(), scale, color, blurRadius,
                                   [&](QPainter &mask) { mask.fillPath(shape, Qt::black); })});
    qsizetype bytes = 0;
    for (auto shadow = kept.begin(); shadow != kept.end(); ++shadow) {
        bytes += shadow->shadow.image.sizeInBytes();
        if (bytes > keptShadowBytes && shadow != kept.begin()) {
            kept.erase(shadow, kept.end());
            break;
        }
    }
    return kept.front().shadow;
}

} // namespace

BlurredShadow blurredShadow(const QRectF &bounds, double scale, const QColor &color,
                            double blurRadius, const std::function<void(QPainter &)> &drawMask)
{
    const auto [resolution, margin] = blurGrid(scale, blurRadius);
    const int width = int(std::ceil(bounds.width() * resolution)) + 2 * margin;
    const int height = int(std::ceil(bounds.height() * resolution)) + 2 * margin;
    if (bounds.isEmpty() || width <= 0 || height <= 0)
        return {};

    QImage mask(width, height, QImage::Format_ARGB32_Premultiplied);
    mask.setDotsPerMeterX(dotsPerMeterAt72Dpi);
    mask.setDotsPerMeterY(dotsPerMeterAt72Dpi);
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.translate(margin, margin);
        painter.scale(resolution, resolution);
        painter.translate(-bounds.topLeft());
        drawMask(painter);
    }
    std::vector<quint8> alpha(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        for (int x = 0; x < width; ++x)
            alpha[size_t(y) * size_t(width) + size_t(x)] = quint8(qAlpha(row[x]));
    }
    // Three box passes come close to a Gaussian of the same radius.
    const int passRadius = std::max(1, int(std::lround(blurRadius * resolution / 3.0)));
    if (blurRadius > 0) {
        for (int pass = 0; pass < 3; ++pass) {
            boxPass(alpha, width, height, passRadius, true);
            boxPass(alpha, width, height, passRadius, false);
        }
    }
    // Premultiplied tint: each channel times the blurred coverage, in integers.
    const QRgb tint = color.toRgb().rgba();
    const int opacity = qAlpha(tint);
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(mask.scanLine(y));
        const quint8 *coverage = alpha.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) {
            const int a = (coverage[x] * opacity + 127) / 255;
            row[x] = qRgba((qRed(tint) * a + 127) / 255, (qGreen(tint) * a + 127) / 255,
                           (qBlue(tint) * a + 127) / 255, a);
        }
    }
    mask.setDevicePixelRatio(resolution);
    return {mask, bounds.topLeft() - QPointF(margin, margin) / resolution};
}

void drawShadow(QPainter &painter, const QPainterPath &shape, const QColor &color,
                double blurRadius, QPointF offset)
{
    const QRectF bounds = shape.boundingRect();
    if (bounds.isEmpty())
        return;
    const QPaintDevice *device = painter.device();
    const double scale = device ? std::max(device->devicePixelRatio(), 1.0) : 1.0;
    const BlurredShadow &shadow = keptShadow(shape, scale, color, blurRadius);
    if (shadow.image.isNull())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(shadow.origin + offset, shadow.image.deviceIndependentSize()),
                      shadow.image);
    painter.restore();
}

QRectF shadowReach(const QRectF &bounds, double scale, double blurRadius, QPointF offset)
{
    const auto [resolution, margin] = blurGrid(scale, blurRadius);
    // The image is whole pixels of its grid (one more at most) and is drawn smoothly at a
    // fractional place (one logical pixel more on every side).
    const double around = margin / resolution + 1;
    const double rounding = 1 / resolution;
    return bounds.adjusted(-around, -around, around + rounding, around + rounding)
        .translated(offset);
}

QColor secondaryTextColor(const QColor &primary)
{
    QColor color = primary;
    color.setAlphaF(0.55f);
    return color;
}

QString cssColor(const QColor &color, double alpha)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alphaF() * alpha, 0, 'f', 3);
}
