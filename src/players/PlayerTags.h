#pragma once

#include "players/PlayerProfile.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

// The small coloured capsules that show a player's gender, age category and division in list
// rows. Painted by the lists' delegates; a tag is a plain value made for the palette in use.
struct PlayerTag
{
    QString text;
    QColor textColor;
    QColor fill;
    QFont font;

    static PlayerTag gender(Gender gender, const QPalette &palette);
    static PlayerTag category(PlayerCategory category, const QPalette &palette);
    static PlayerTag status(PlayerStatus status, const QPalette &palette);

    // The tag on a selected row: a white capsule, the text darkened to read on it.
    PlayerTag onSelection() const;

    QSize size() const;
    // Draws the capsule at its own size, its left edge at `left`, centred on the height of `row`.
    // Each look of a tag is drawn once and kept (lists repaint the same few tags all the time).
    void paint(QPainter &painter, double left, const QRectF &row) const;

private:
    QString cacheKey() const;
};
