#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>

class QPainter;

// The initials a crest shows for a club without a shield: the first letter (a whole grapheme)
// of each of the first two words that count, upper-cased. Words are split at spaces only; a
// word of one or two letters counts only when it is written in capitals (CD, FC, 3, not de or
// la); when no word counts, every word does. Blank names give "".
QString crestInitials(const QString &name);

// A club's crest, `size` square: its shield on a plate (the projector's logo tile), or without
// one the club's initials in `ink` on a rounded plate that casts no shadow.
class GeneralCrest final
{
public:
    GeneralCrest(const QImage &logo, const QString &team, double size, const QColor &plate,
                 const QColor &ink);

    void paint(QPainter &painter, QPointF centre) const;

private:
    QImage m_logo;
    QString m_team;
    double m_size;
    QColor m_plate;
    QColor m_ink;
};
