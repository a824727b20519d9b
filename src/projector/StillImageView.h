#pragma once

#include "projector/MediaPainting.h"

#include <QString>
#include <QWidget>

// One image file on the media screen: scaled to fit, whole, on black; `emptyText` while no
// file is chosen, "No se pudo cargar la imagen" when the file does not load. Pictures come from
// the process's image cache, decoded at the size they show on a worker thread (black until the
// picture is ready); a file that failed is not read again until it changes.
class StillImageView final : public QWidget
{
    Q_OBJECT

public:
    StillImageView(const QString &path, const QString &emptyText, QWidget *parent = nullptr);

    const QString &path() const { return m_path; }
    void setPath(const QString &path);
    void setEmptyText(const QString &text);

    // What the last frame showed.
    MediaPainting::StillImage shown() const { return m_shown; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_path;
    QString m_emptyText;
    MediaPainting::StillImage m_shown = MediaPainting::StillImage::Empty;
};
