/*
 * Paints a fixed set of team logos, an event logo and two slides, and stores them as PNG files.
 * Each public function creates its folder, paints one picture at a time and hands it to the shared
 * save step. The first failure stops the rest, and files already written stay.
 */
#include "HostMedia.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>

namespace {

// QSaveFile replaces the target only on commit, which is reached only after a successful encode,
// so a failure leaves an existing file as it was.
bool savePng(const QImage &image, const QString &path)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}

// A shield with vertical stripes and a white rim, on a transparent square.
QImage shield(const QColor &primary, const QColor &secondary)
{
    QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so the area outside the shield must be cleared first.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.moveTo(28, 20);
    outline.lineTo(228, 20);
    outline.lineTo(228, 130);
    outline.quadTo(228, 210, 128, 244);
    outline.quadTo(28, 210, 28, 130);
    outline.closeSubpath();
    painter.setClipPath(outline);
    // Six stripes of 34 reach from 28 to 232, just past the right edge at 228; the clip trims the
    // excess.
    for (int i = 0; i < 6; ++i)
        painter.fillRect(28 + i * 34, 0, 34, 256, i % 2 ? secondary : primary);
    // The 12-wide pen is centred on the outline, so clipping would cut away the outer 6 pixels of
    // the rim.
    painter.setClipping(false);
    painter.setPen(QPen(Qt::white, 12));
    painter.drawPath(outline);
    return image;
}

QImage eventLogo()
{
    QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 14));
    painter.setBrush(QColor(0x1B, 0xA3, 0xC1));
    // Radius 112 plus half the pen, 7, gives 119, which stays inside the 128 available.
    painter.drawEllipse(QPointF(128, 128), 112, 112);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x0B, 0x25, 0x45));
    painter.drawRect(112, 48, 32, 160);
    painter.drawRect(48, 112, 160, 32);
    return image;
}

QImage slide(const QColor &from, const QColor &to)
{
    QImage image(1280, 720, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 1280, 720);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::NoPen);
    // Slightly transparent, so the gradient tints the card.
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawRoundedRect(QRectF(200, 200, 880, 320), 40, 40);
    painter.setBrush(from);
    painter.drawEllipse(QPointF(400, 360), 100, 100);
    painter.drawRoundedRect(QRectF(560, 300, 400, 40), 20, 20);
    painter.setBrush(to);
    painter.drawRoundedRect(QRectF(560, 380, 280, 40), 20, 20);
    return image;
}

} // namespace

namespace HostMedia {

bool writeLogos(const QString &logosFolder)
{
    // The result is not needed: without the folder, opening the first file fails and the function
    // returns false.
    QDir().mkpath(logosFolder);
    const QDir folder(logosFolder);
    return savePng(shield(QColor(0xD7, 0x26, 0x3D), QColor(0xFA, 0xCC, 0x15)),
                   folder.filePath(QStringLiteral("leftTeamLogo.png")))
        && savePng(shield(QColor(0x1B, 0x6C, 0xF2), QColor(0xF0, 0xF0, 0xF0)),
                   folder.filePath(QStringLiteral("rightTeamLogo.png")))
        && savePng(eventLogo(), folder.filePath(QStringLiteral("eventLogo.png")));
}

// Returns the paths in slide order, or an empty list if either slide fails, even when the first
// was written.
QStringList writeSlides(const QString &folder)
{
    QDir().mkpath(folder);
    const QDir dir(folder);
    QStringList paths {dir.filePath(QStringLiteral("promo-1.png")),
                       dir.filePath(QStringLiteral("promo-2.png"))};
    if (!savePng(slide(QColor(0x1B, 0xA3, 0xC1), QColor(0x0B, 0x25, 0x45)), paths[0])
        || !savePng(slide(QColor(0xD7, 0x26, 0x3D), QColor(0x3A, 0x0A, 0x12)), paths[1]))
        return {};
    return paths;
}

} // namespace HostMedia
