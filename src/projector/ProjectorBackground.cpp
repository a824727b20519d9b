#include "projector/ProjectorBackground.h"

#include "app/HexColor.h"
#include "projector/DigitalBackdrop.h"
#include "projector/PictureFill.h"
#include "projector/ProjectorPainting.h"
#include "projector/ProjectorPalette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace {

// The Broadcast glows keep this radius whatever the size of the picture.
constexpr double broadcastGlowRadius = 900;

QString colorKey(const QColor &color)
{
    return QString::number(color.rgba64(), 16);
}

// A picture scaled to fill the whole area, keeping its shape and centred, over black.
void paintPicture(QPainter &painter, const QRectF &area, const QImage &image)
{
    const PictureFill::Area fill {area.size(), ProjectorPainting::imageScale(painter)};
    const QSizeF filled = PictureFill::filledSize(image, fill);
    const QRectF placed(area.center() - QPointF(filled.width(), filled.height()) / 2, filled);
    // The operator's picture comes scaled, from the thread that decoded it, to the size it shows
    // at: drawn as it is, it needs no picture of its own made here (a screen's worth of memory
    // to take and fill on the GUI thread, which the server shares).
    if (const QImage scaled = PictureFill::kept(image, fill); !scaled.isNull()) {
        painter.save();
        painter.setClipRect(area, Qt::IntersectClip);
        painter.fillRect(area, Qt::black);
        painter.drawImage(placed, scaled);
        painter.restore();
        return;
    }
    // Scaled here, once per size: a photograph is far larger than the screen.
    ProjectorPainting::drawPicture(
        painter, QStringLiteral("bg-image|") + QString::number(image.cacheKey()), area,
        [&](QPainter &p) {
            p.fillRect(area, Qt::black);
            p.setClipRect(area);
            p.drawImage(placed, PictureFill::scaledToFill(image, fill));
        },
        1, true);
}

} // namespace

ProjectorBackground::ProjectorBackground(TVLayoutMode layout, const ProjectorTheme &theme)
    : m_layout(layout)
    , m_theme(theme)
{ }

ProjectorBackground::Stripe ProjectorBackground::classicStripe(int index, QSizeF size)
{
    return {QPointF((0.05 + 0.19 * index) * size.width(), 0.5 * size.height()),
            QSizeF(0.11 * size.width(), 2 * size.height()), 0.035 + 0.015 * (index % 3)};
}

QString ProjectorBackground::key() const
{
    switch (m_theme.backgroundMode) {
    case ProjectorBackgroundMode::Color:
        return QStringLiteral("color|") + colorKey(m_theme.background);
    case ProjectorBackgroundMode::Image:
        if (!m_theme.backgroundImage.isNull())
            return QStringLiteral("image|") + QString::number(m_theme.backgroundImage.cacheKey());
        break;
    case ProjectorBackgroundMode::Original:
        break;
    }
    return builtInKey();
}

QString ProjectorBackground::builtInKey() const
{
    return QStringLiteral("bg|") + rawValue(m_layout) + u'|' + colorKey(m_theme.background) + u'|'
        + colorKey(m_theme.accent) + u'|' + colorKey(m_theme.accent2);
}

void ProjectorBackground::paint(QPainter &painter, const QRectF &area) const
{
    // Where backgrounds show, so that the operator's next picture is scaled for here ahead of
    // time (the one still being read included).
    PictureFill::noteShownArea({area.size(), ProjectorPainting::imageScale(painter)});
    switch (m_theme.backgroundMode) {
    case ProjectorBackgroundMode::Color:
        painter.fillRect(area, m_theme.background);
        return;
    case ProjectorBackgroundMode::Image:
        if (!m_theme.backgroundImage.isNull()) {
            paintPicture(painter, area, m_theme.backgroundImage);
            return;
        }
        break;
    case ProjectorBackgroundMode::Original:
        break;
    }
    paintBuiltIn(painter, area);
}

void ProjectorBackground::paintBuiltIn(QPainter &painter, const QRectF &area) const
{
    if (m_layout == TVLayoutMode::Preset2) {
        paintPicture(painter, area, digitalBackdrop());
        return;
    }
    ProjectorPainting::drawPicture(
        painter, builtInKey(), area,
        [&](QPainter &p) {
            const double w = area.width();
            const double h = area.height();
            switch (m_layout) {
            case TVLayoutMode::Preset1: {
                QLinearGradient gradient(area.topLeft(), area.bottomRight());
                const char *const stops[] = {"#18C4F5", "#0A7AD9", "#0336A8", "#011C6B"};
                for (int i = 0; i < 4; ++i)
                    gradient.setColorAt(i / 3.0, colorFromHex(QString::fromLatin1(stops[i])));
                p.fillRect(area, gradient);
                p.setClipRect(area);
                for (int i = 0; i < 6; ++i) {
                    const Stripe stripe = classicStripe(i, area.size());
                    p.save();
                    p.translate(area.topLeft() + stripe.centre);
                    p.rotate(28);
                    p.fillRect(QRectF(-stripe.size.width() / 2, -stripe.size.height() / 2,
                                      stripe.size.width(), stripe.size.height()),
                               ProjectorPalette::withOpacity(Qt::white, stripe.opacity));
                    p.restore();
                }
                break;
            }
            case TVLayoutMode::Preset2:
                // Its picture, drawn above.
                break;
            case TVLayoutMode::Preset3: {
                p.fillRect(area, colorFromHex(QStringLiteral("#05060C")));
                const auto glow = [&](QPointF centre, const QColor &color) {
                    QRadialGradient gradient(centre, broadcastGlowRadius);
                    gradient.setColorAt(0, ProjectorPalette::withOpacity(color, 0.28));
                    gradient.setColorAt(1, ProjectorPalette::withOpacity(color, 0));
                    p.fillRect(area, gradient);
                };
                glow(QPointF(area.left(), area.top() + h / 2), m_theme.accent);
                glow(QPointF(area.left() + w, area.top() + h / 2), m_theme.accent2);
                break;
            }
            case TVLayoutMode::Preset4: {
                QLinearGradient gradient(area.topLeft(), area.bottomLeft());
                gradient.setColorAt(0, m_theme.accent2);
                gradient.setColorAt(0.5, m_theme.background);
                gradient.setColorAt(1, m_theme.accent2);
                p.fillRect(area, gradient);
                break;
            }
            }
        },
        1, true);
}
