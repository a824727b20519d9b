#pragma once

#include "sheet/MatchSheetDocument.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

// The page as it will print, scaled to fit the widget with a margin of 20 on every side (larger
// than its own size on a large window), centred, with a soft shadow, on a faint tint of the text
// colour. The page keeps its own light colours in either appearance.
class MatchSheetPreview final : public QWidget
{
    Q_OBJECT

public:
    explicit MatchSheetPreview(QWidget *parent = nullptr);

    void setDocument(const MatchSheetDocument &document);
    const MatchSheetDocument &document() const { return m_document; }

    // min((W - 40) / 1123, (H - 40) / 794) of an area W × H.
    static qreal scaleFor(const QSizeF &area);
    qreal pageScale() const { return scaleFor(size()); }
    // Where the page lies in the widget.
    QRectF pageRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QImage &pageImage(const QSize &pixelSize, qreal devicePixelRatio);
    const QImage &shadowImage(const QSize &pageSize);

    MatchSheetDocument m_document;
    // The drawn page, kept while the page and its size stay the same.
    QImage m_pageImage;
    bool m_pageImageValid = false;
    QImage m_shadowImage;
};
