#pragma once

#include "projector/GeneralDesignKit.h"
#include "projector/GeneralMotion.h"
#include "projector/GeneralScoreData.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QRegion>
#include <QSizeF>

class QPainter;

// Where the LED design puts its pieces: every length a fraction of the canvas width W or
// height H.
struct GeneralLEDLayout
{
    QSizeF size;
    double spacing = 0; // between the items of the row
    double crestSize = 0;
    double columnWidth = 0;
    double countFontSize = 0;
    double glowRadius = 0;
    GeneralDesignKit::ClubPlacement left;
    GeneralDesignKit::ClubPlacement right;
    QPointF leftCountCentre;
    QPointF rightCountCentre;
    QRectF dash;
};

// The team-encounter count as a red LED board over a picture of a hall: crest and name of each
// club at the ends of one row, the two counts in seven-segment digits with a red glow between
// them, a bar for the dash.
class GeneralLEDScoreboard final
{
public:
    GeneralLEDScoreboard(const GeneralScoreData &data, QSizeF size);

    static QColor ledRed(); // #FF3B30
    // The hall picture behind the board, of our own making.
    static QImage backgroundPicture();
    // Decodes that picture on a worker thread, once per run: the design's first frame (in the
    // scoreboard window or a miniature) would otherwise decode the full-HD JPEG on the GUI
    // thread, which the server shares. Called early by the panel.
    static void prepareBackgroundPicture();

    const GeneralLEDLayout &layout() const { return m_layout; }
    void paint(QPainter &painter, const GeneralMotion &motion) const;
    QRegion movingRegion(const GeneralMotion &motion) const;

private:
    void paintStill(QPainter &painter) const;

    GeneralScoreData m_data;
    GeneralLEDLayout m_layout;
};
