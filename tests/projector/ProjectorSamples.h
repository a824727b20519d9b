/*
 * Makes the pictures, match data and theme that projector tests feed to the code under test, and
 * measures colours in the images that come back. Everything is an inline free function without
 * shared state, so a call's result depends only on its arguments. The two colour comparisons at
 * the end work per channel on red, green and blue and leave alpha out.
 */
#pragma once

#include "app/ScoreboardModel.h"
#include "projector/ProjectorData.h"
#include "projector/ProjectorTheme.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtTest>

#include <utility>

namespace projectortest {

// A club shield: a pointed crest in two colours with a band across.
inline QImage shield(const QColor &field, const QColor &band, QSize size = QSize(320, 380))
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    QPainterPath crest;
    crest.moveTo(0.06 * w, 0.04 * h);
    crest.lineTo(0.94 * w, 0.04 * h);
    crest.lineTo(0.94 * w, 0.5 * h);
    crest.quadTo(0.94 * w, 0.86 * h, 0.5 * w, 0.97 * h);
    crest.quadTo(0.06 * w, 0.86 * h, 0.06 * w, 0.5 * h);
    crest.closeSubpath();
    painter.fillPath(crest, field);
    // The clip keeps the band inside the crest. It has to be lifted before the outline is stroked,
    // since the pen straddles the path and its outer half would be cut away.
    painter.setClipPath(crest);
    painter.fillRect(QRectF(0, 0.38 * h, w, 0.2 * h), band);
    painter.setClipping(false);
    painter.strokePath(crest, QPen(Qt::white, 0.035 * w));
    return image;
}

// A photograph-like picture for the "image" background.
inline QImage hallPicture()
{
    QImage image(1600, 1000, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 1000);
    sky.setColorAt(0, QColor(0x2B, 0x1F, 0x4A));
    sky.setColorAt(1, QColor(0xC2, 0x5B, 0x2E));
    painter.fillRect(image.rect(), sky);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        // Alpha steps through 40, 55 and 70, and the heights through 180, 220, 260 and 300, so
        // neighbouring circles differ.
        painter.setBrush(QColor(255, 230, 180, 40 + 15 * (i % 3)));
        painter.drawEllipse(QPointF(120 + 170 * i, 180 + 40 * (i % 4)), 60, 60);
    }
    painter.fillRect(QRect(0, 760, 1600, 240), QColor(0x3A, 0x2A, 0x1E));
    return image;
}

// Mid-set 7–5, sets 1–1, the left side serving, a yellow card on the right, the two sets'
// scores shown.
inline ProjectorData midSet()
{
    ProjectorData data;
    data.left.name = QStringLiteral("Lucía Fernández");
    data.right.name = QStringLiteral("Marta Gómez");
    data.left.points = 7;
    data.right.points = 5;
    data.left.setsWon = 1;
    data.right.setsWon = 1;
    data.left.partials = {QStringLiteral("11"), QStringLiteral("8")};
    data.left.rivalPartials = {QStringLiteral("9"), QStringLiteral("11")};
    // One side's partials are the rival's on the other side: 11–9 and 8–11 on the left read 9–11
    // and 11–8 on the right.
    data.right.partials = data.left.rivalPartials;
    data.right.rivalPartials = data.left.partials;
    data.left.isServing = true;
    data.right.yellowCards = 1;
    data.showPartials = true;
    data.showLogos = true;
    data.showMatchScore = false;
    return data;
}

// The same picture seen from the other end.
inline ProjectorData mirrored(ProjectorData data)
{
    std::swap(data.left, data.right);
    // Both optionals refer to a side, so they flip together with the swap; an unset one stays
    // unset.
    if (data.timeoutOnLeft)
        data.timeoutOnLeft = !*data.timeoutOnLeft;
    if (data.pointAlert)
        data.pointAlert->onLeft = !data.pointAlert->onLeft;
    return data;
}

inline ProjectorTheme classicTheme()
{
    return ProjectorTheme(TVLayoutMode::Preset1,
                          ScoreboardModel::builtInCustomization(TVLayoutMode::Preset1));
}

// Share of the region's pixels within `tolerance` of `color` on each channel.
inline double share(const QImage &image, const QRect &region, const QColor &color,
                    int tolerance = 24)
{
    // Clipping keeps the pixel reads inside the image. The share is then of the clipped area, and
    // a region wholly outside gives 0 instead of a division by zero.
    const QRect area = region.intersected(image.rect());
    if (area.isEmpty())
        return 0;
    qint64 hits = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - color.red()) <= tolerance
                && std::abs(pixel.green() - color.green()) <= tolerance
                && std::abs(pixel.blue() - color.blue()) <= tolerance) {
                ++hits;
            }
        }
    }
    return double(hits) / double(area.width() * area.height());
}

inline bool near(const QColor &a, const QColor &b, int tolerance = 6)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace projectortest
