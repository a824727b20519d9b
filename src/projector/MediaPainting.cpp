/*
 * Draws the media screen's contents into any painter and area: messages, still images, video
 * frames and the video's card. Each function first covers the area with black, at the opacity
 * asked for where it takes one, then centres its content. For a still image, paintStillImage()
 * asks the cache for the picture at the area's pixel size and passes it to paintFitted(), which
 * draws it directly when the size matches and otherwise scales it into a kept picture. Video
 * frames bypass both.
 */
#include "projector/MediaPainting.h"

#include "app/Symbols.h"
#include "projector/FitText.h"
#include "projector/ImageCache.h"
#include "projector/MediaContent.h"
#include "projector/ProjectorFonts.h"
#include "projector/ProjectorPainting.h"
#include "projector/ProjectorPalette.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double textSize = 34;
constexpr double symbolSize = 120;
constexpr double cardSpacing = 8;

QRectF fittedRect(const QRectF &area, QSizeF picture)
{
    // Enlarges as well as shrinks: a 100 × 50 picture in a 400 × 400 area becomes 400 × 200, with
    // 100 left free above and below.
    const QSizeF fitted = picture.scaled(area.size(), Qt::KeepAspectRatio);
    return {area.center().x() - fitted.width() / 2, area.center().y() - fitted.height() / 2,
            fitted.width(), fitted.height()};
}

void fillBlack(QPainter &painter, const QRectF &area, double opacity)
{
    painter.fillRect(area, ProjectorPalette::withOpacity(Qt::black, opacity));
}

} // namespace

namespace MediaPainting {

void paintMessage(QPainter &painter, const QRectF &area, const QString &text, double opacity)
{
    // Done before the early return, so an empty text still blacks out the area.
    fillBlack(painter, area, opacity);
    if (text.isEmpty() || area.isEmpty())
        return;
    const FittedText fitted
        = fitText(text, ProjectorFonts::systemFont(textSize, FontWeight::Regular),
                  0.9 * area.width(), 0.3, 3);
    drawFittedText(painter, fitted, ProjectorPalette::withOpacity(Qt::white, 0.7), area.center(),
                   std::nullopt, opacity);
}

void paintFitted(QPainter &painter, const QRectF &area, const QImage &image, double opacity)
{
    if (image.isNull() || area.isEmpty()) {
        fillBlack(painter, area, opacity);
        return;
    }
    // A picture decoded at the size it shows at (the image cache's way) is drawn as it is: a
    // picture of the whole screen made around it would cost the GUI thread a screen's worth of
    // memory to take and fill, for nothing.
    const QRectF fitted = fittedRect(area, image.size());
    // Compared in device pixels: a 1920 × 1080 image in a 960 × 540 area matches at a scale of 2.
    // A partly transparent picture takes the other way, where ground and image fade as one; drawn
    // separately, the black would show through the image.
    if (opacity >= 1
        && image.size() == (fitted.size() * ProjectorPainting::imageScale(painter)).toSize()) {
        painter.save();
        painter.setClipRect(area, Qt::IntersectClip);
        painter.fillRect(area, Qt::black);
        painter.drawImage(fitted, image);
        painter.restore();
        return;
    }
    // QImage's cache key changes when its pixels do, so an altered image is not mistaken for the
    // one drawn before.
    ProjectorPainting::drawPicture(
        painter, QStringLiteral("media|") + QString::number(image.cacheKey()), area,
        [&](QPainter &p) {
            p.fillRect(area, Qt::black);
            const QRectF target = fittedRect(area, image.size());
            // Taken from the painter given here, which need not have the scale of the outer one.
            const double scale = ProjectorPainting::imageScale(p);
            const QSize pixels = (target.size() * scale).toSize();
            // A very thin picture can round away to nothing: 4000 × 1 in a 400 × 400 area would be
            // 0.1 high, so only the black remains.
            if (pixels.isEmpty())
                return;
            // Scaled down by averaging, so fine lines survive.
            QImage scaled = image.size() == pixels
                ? image
                : image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            // When no scaling was needed this still shares its pixels with the caller's image; Qt
            // detaches the copy on the change, so the caller's keeps its own ratio.
            scaled.setDevicePixelRatio(scale);
            p.drawImage(target, scaled);
        },
        opacity, true);
}

void paintFrame(QPainter &painter, const QRectF &area, const QImage &frame)
{
    // The bars beside the frame need this too, since the video view has Qt leave its background
    // uncleared.
    painter.fillRect(area, Qt::black);
    if (frame.isNull() || area.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(fittedRect(area, frame.size()), frame);
    painter.restore();
}

StillImage paintStillImage(QPainter &painter, const QRectF &area, const QString &path,
                           const QString &emptyText, ImageCache &cache, double opacity)
{
    if (path.isEmpty()) {
        paintMessage(painter, area, emptyText, opacity);
        return StillImage::Empty;
    }
    const double scale = ProjectorPainting::imageScale(painter);
    // Rounded up so that a fractional area is not asked for a pixel short: 100.5 wide at a scale
    // of 1.5 is 150.75, so 151.
    const QSize display(int(std::ceil(area.width() * scale)),
                        int(std::ceil(area.height() * scale)));
    const ImageCache::Lookup found = cache.request(path, display);
    switch (found.state) {
    case ImageCache::State::Pending:
        painter.fillRect(area, ProjectorPalette::withOpacity(Qt::black, opacity));
        return StillImage::Pending;
    case ImageCache::State::Failed:
        paintMessage(painter, area, MediaTexts::imageNotLoaded(), opacity);
        return StillImage::Failed;
    case ImageCache::State::Ready:
        break;
    }
    paintFitted(painter, area, found.image, opacity);
    return StillImage::Shown;
}

void paintVideoCard(QPainter &painter, const QRectF &area, const QString &fileName)
{
    fillBlack(painter, area, 1);
    // An empty area would make the scale below zero, and a font cannot have a point size of zero.
    if (area.isEmpty())
        return;
    const QFont nameFont = ProjectorFonts::systemFont(textSize, FontWeight::Regular);
    const double nameHeight = ProjectorPainting::textSize(fileName, nameFont).height();
    const QSizeF symbol(1.25 * symbolSize, symbolSize);
    // Measured at full size, then scaled as a whole. With a name 40 high the card is 168: an area
    // of 320 × 180 gives min(1, 0.857, 1.707), so 0.857, and a full screen stays at 1. The name's
    // width plays no part; fitText() is given that limit separately.
    const double cardHeight = symbol.height() + cardSpacing + nameHeight;
    // The card keeps its proportions in a thumbnail smaller than itself.
    const double scale
        = std::min({1.0, 0.8 * area.height() / cardHeight, 0.8 * area.width() / symbol.width()});
    const double top = area.center().y() - scale * cardHeight / 2;
    const QRectF symbolBox(area.center().x() - scale * symbol.width() / 2, top,
                           scale * symbol.width(), scale * symbol.height());
    Symbols::paint(painter, QStringLiteral("play.rectangle.fill"), symbolBox,
                   ProjectorPalette::withOpacity(Qt::white, 0.75));
    QFont scaledFont = nameFont;
    scaledFont.setPointSizeF(textSize * scale);
    const FittedText name = fitText(fileName, scaledFont, 0.9 * area.width(), 1);
    // The text is placed by its centre, hence half its own height below the gap under the symbol.
    drawFittedText(painter, name, ProjectorPalette::withOpacity(Qt::white, 0.6),
                   QPointF(area.center().x(),
                           symbolBox.bottom() + scale * cardSpacing + name.size.height() / 2));
}

} // namespace MediaPainting
