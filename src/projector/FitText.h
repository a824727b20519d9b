#pragma once

#include "projector/ProjectorPainting.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

class QPainter;

// Text that must keep to a width: drawn at full size when it fits, else shrunk as far as the
// minimum scale allows, and past that cut short with an ellipsis on its last line.
struct FittedText
{
    enum class Fit { Full, Shrunk, Cut };

    // The lines to draw, in the font to draw them with.
    QStringList lines;
    QFont font;
    double scale = 1;
    Fit fit = Fit::Full;
    // The widest line's advance, and the lines' height together.
    QSizeF size;
};

// Fits `text` into `maxWidth` on at most `maxLines` lines (words wrap at spaces). `tracking`
// (space after each character) shrinks with the text.
FittedText fitText(const QString &text, const QFont &font, double maxWidth, double minScale,
                   int maxLines = 1, double tracking = 0);

// Draws the fitted lines, each centred on `centre`'s x, the block centred on its y.
void drawFittedText(QPainter &painter, const FittedText &text, const QColor &color, QPointF centre,
                    const std::optional<ShadowStyle> &shadow = std::nullopt, double opacity = 1);
