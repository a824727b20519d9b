#pragma once

#include "projector/DesignPainting.h"
#include "projector/FitText.h"
#include "projector/GeneralMotion.h"
#include "projector/GeneralScoreData.h"
#include "projector/ProjectorPainting.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <QString>

#include <functional>
#include <optional>

class QPainter;

// What the five team-encounter designs share besides the crest, the grid and the counts.
namespace GeneralDesignKit {

// The side labels of the designs that name the sides.
QString homeLabel();
QString awayLabel();

// A club name as the designs show it: upper-cased, fitted to `width` on up to `maxLines`
// lines, shrinking to half its size before it is cut short.
FittedText clubName(const QString &team, const QFont &font, double width, int maxLines = 1);

// Where a design puts one club: its crest, and its name fitted to the room it has.
struct ClubPlacement
{
    QPointF crestCentre;
    FittedText name;
    QPointF nameCentre;
};

// The crest with the name `gap` to its right, the pair centred on `centre`.
ClubPlacement crestBesideName(QPointF centre, double crestSize, double gap, const FittedText &name);
// The crest with the name `gap` below it, the pair centred on `centre`.
ClubPlacement crestOverName(QPointF centre, double crestSize, double gap, const FittedText &name);

// How a design draws its clubs: the crests' plate and ink, the names' colour and shadow.
struct ClubStyle
{
    double crestSize = 0;
    QColor plate;
    QColor ink;
    QColor name;
    std::optional<ShadowStyle> nameShadow;
};

// Both clubs of `data` where they are placed: the left one at `left`, the right at `right`.
void drawClubs(QPainter &painter, const GeneralScoreData &data, const ClubPlacement &left,
               const ClubPlacement &right, const ClubStyle &style);

// Draws each count centred in its part (the left count in `left`), cut to it: a rolling digit
// does not leave its box.
void drawCountsIn(QPainter &painter, const GeneralMotion &motion, const TextStyle &style,
                  const QRectF &left, const QRectF &right);

// The parts of a design that change while `motion` plays: the left count's part while the
// left count rolls, the right one's while it rolls.
QRegion rollingParts(const GeneralMotion &motion, const QRectF &left, const QRectF &right);

// Where a count drawn in `font` around `centre` changes while it rolls, its glow or shadow
// (`reach`) included; empty when it stands still.
QRect rollingRect(const NumberTransition &number, const QFont &font, QPointF centre, double reach);

// A key that tells one picture of a design's still parts from another: the design, the canvas
// size, and every text, shield and number the parts show.
QString stillKey(const char *design, const QStringList &texts, const QImage &leftLogo,
                 const QImage &rightLogo);

// Draws the still parts of a design (`draw`, covering the whole canvas) once per key and keeps
// them, so a frame copies one picture and draws only the counts over it.
void drawStill(QPainter &painter, const QString &key, QSizeF size,
               const std::function<void(QPainter &)> &draw);

// The rectangle of `size` around `centre`.
using DesignPainting::centred;

} // namespace GeneralDesignKit
