#pragma once

#include "sheet/MatchSheetData.h"

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

// The sheet's page: one landscape page in points. The page, its preview and every PDF use it.
inline constexpr QSizeF matchSheetPageSize(1123, 794);

// The official sheet of one team encounter as one landscape page. It is drawn with a QPainter in
// page points, so the same drawing serves the PDF, the preview and printing. The page always uses
// its own light colours, whatever the desktop's appearance.
struct MatchSheetDocument
{
    MatchSheetData data;
    QColor ink {0x15, 0x17, 0x1C};
    QColor line {0xC9, 0xCC, 0xD3};
    QColor soft {0xF3, 0xF4, 0xF6};
    QColor muted {0x5B, 0x61, 0x6E};
    qreal colLetter = 46;
    qreal colName = 280;
    qreal colSet = 58;
    qreal colSum = 62;
    // Language of the printed month name: the interface language ("es", "en", "fr" or "de").
    QString languageCode = QStringLiteral("en");

    // Where the blocks of the page lie, in page points.
    struct Layout
    {
        QRectF header;
        QRectF infoBox;
        QRectF staffGrid;
        QRectF resultTable;
        QRectF footer;
        // Match rows close up from their usual height so that a seventh row (the doubles
        // decider) still leaves the footer with its signature boxes on the page.
        qreal matchRowHeight = 36;
        // Below 1 only when even close rows cannot keep the blocks on the page; the whole
        // content is then drawn smaller from the top-left margin (the rectangles above are
        // before that scaling).
        qreal contentScale = 1;
    };
    Layout layout() const;

    // Draws the page in page points, from (0, 0) to matchSheetPageSize. The caller maps the page
    // onto its device (a PDF page of that size, or a scaled preview).
    void paint(QPainter &painter) const;

    static constexpr qreal margin = 28;
    static constexpr qreal headerRowHeight = 30;
    static constexpr qreal usualMatchRowHeight = 36;
};
