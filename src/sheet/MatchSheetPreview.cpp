#include "sheet/MatchSheetPreview.h"

#include "app/ViewPainting.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal margin = 20;
constexpr qreal shadowRadius = 10;
constexpr QPointF shadowOffset(0, 4);
constexpr double shadowOpacity = 0.18;
// Room around the page for the blurred edge and its offset.
constexpr int shadowPadding = 30;
constexpr double tintOpacity = 0.05;
// 72 dots per inch.
constexpr int pageDotsPerMeter = 2835;

} // namespace

MatchSheetPreview::MatchSheetPreview(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void MatchSheetPreview::setDocument(const MatchSheetDocument &document)
{
    m_document = document;
    m_pageImageValid = false;
    update();
}

qreal MatchSheetPreview::scaleFor(const QSizeF &area)
{
    const qreal scale = std::min((area.width() - 2 * margin) / matchSheetPageSize.width(),
                                 (area.height() - 2 * margin) / matchSheetPageSize.height());
    return std::max<qreal>(scale, 0);
}

QRectF MatchSheetPreview::pageRect() const
{
    const QSizeF page = matchSheetPageSize * pageScale();
    return QRectF(QPointF((width() - page.width()) / 2, (height() - page.height()) / 2), page);
}

const QImage &MatchSheetPreview::pageImage(const QSize &pixelSize, qreal devicePixelRatio)
{
    if (m_pageImageValid && m_pageImage.size() == pixelSize
        && m_pageImage.devicePixelRatio() == devicePixelRatio) {
        return m_pageImage;
    }
    m_pageImage = QImage(pixelSize, QImage::Format_ARGB32_Premultiplied);
    m_pageImage.setDevicePixelRatio(devicePixelRatio);
    // The page's own resolution, one dot per point, as in the PDF: Qt applies a font's absolute
    // letter spacing in whole multiples of the device's resolution over the screen's, so the
    // same page drawn on a device of another resolution would set some texts wider.
    m_pageImage.setDotsPerMeterX(pageDotsPerMeter);
    m_pageImage.setDotsPerMeterY(pageDotsPerMeter);
    m_pageImage.fill(Qt::white);
    QPainter painter(&m_pageImage);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QSizeF logical = QSizeF(pixelSize) / devicePixelRatio;
    painter.scale(logical.width() / matchSheetPageSize.width(),
                  logical.height() / matchSheetPageSize.height());
    m_document.paint(painter);
    m_pageImageValid = true;
    return m_pageImage;
}

const QImage &MatchSheetPreview::shadowImage(const QSize &pageSize)
{
    // Blurred once per page size: edits of the header data redraw only the page.
    if (m_shadowImage.size() == pageSize + QSize(2 * shadowPadding, 2 * shadowPadding))
        return m_shadowImage;
    m_shadowImage = QImage(pageSize + QSize(2 * shadowPadding, 2 * shadowPadding),
                           QImage::Format_ARGB32_Premultiplied);
    m_shadowImage.fill(Qt::transparent);
    QPainter painter(&m_shadowImage);
    QPainterPath shape;
    shape.addRect(QRectF(QPointF(shadowPadding, shadowPadding), QSizeF(pageSize)));
    drawShadow(painter, shape, QColor::fromRgbF(0, 0, 0, shadowOpacity), shadowRadius,
               shadowOffset);
    return m_shadowImage;
}

void MatchSheetPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor window = palette().color(QPalette::Window);
    QColor tint = palette().color(QPalette::WindowText);
    tint.setAlphaF(tintOpacity);
    painter.fillRect(rect(), window);
    painter.fillRect(rect(), tint);

    const QRectF page = pageRect();
    if (page.width() < 1 || page.height() < 1)
        return;
    // Whole pixels, so the page image lands without resampling.
    const QRect target(QPoint(std::lround(page.left()), std::lround(page.top())),
                       QSize(std::lround(page.width()), std::lround(page.height())));
    painter.drawImage(target.topLeft() - QPoint(shadowPadding, shadowPadding),
                      shadowImage(target.size()));
    const qreal ratio = devicePixelRatioF();
    painter.drawImage(target, pageImage(target.size() * ratio, ratio));
}
