/*
 * Paints one image file over the whole widget. Each paint asks the shared cache for the picture; a
 * change of path or text, or the cache's word that this path is ready, schedules the next paint.
 */
#include "projector/StillImageView.h"

#include "projector/ImageCache.h"

#include <QPainter>

StillImageView::StillImageView(const QString &path, const QString &emptyText, QWidget *parent)
    : QWidget(parent)
    , m_path(path)
    , m_emptyText(emptyText)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The picture is decoded off this thread; the frame after it arrives shows it.
    connect(&sharedImageCache(), &ImageCache::imageReady, this, [this](const QString &ready) {
        // The cache is shared, so it also announces pictures that other views asked for; those
        // need no repaint here.
        if (ready == m_path)
            update();
    });
}

void StillImageView::setPath(const QString &path)
{
    if (m_path == path)
        return;
    m_path = path;
    update();
}

void StillImageView::setEmptyText(const QString &text)
{
    if (m_emptyText == text)
        return;
    m_emptyText = text;
    update();
}

void StillImageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_shown = MediaPainting::paintStillImage(painter, QRectF(rect()), m_path, m_emptyText,
                                             sharedImageCache());
}
