/*
 * Draws a club's crest at a given centre and works out the letters shown when the club has no
 * logo. paint() hands an existing logo to the shared logo tile; otherwise it fills a plate and
 * writes crestInitials() of the team on it. Each call draws from the constructor's values alone,
 * so nothing has to be prepared first.
 */
#include "projector/GeneralCrest.h"

#include "projector/ProjectorFonts.h"
#include "projector/ProjectorLogoTile.h"
#include "projector/ProjectorPainting.h"
#include "projector/ProjectorPalette.h"

#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QTextBoundaryFinder>

namespace {

// The word's graphemes, as a reader counts its letters (an "ñ" written as n and a combining
// tilde is one).
QStringList graphemes(const QString &word)
{
    QStringList parts;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
    qsizetype start = 0;
    // The end of the word is a boundary too, so the last grapheme is appended before the finder
    // returns -1.
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        parts.append(word.mid(start, end - start));
        start = end;
    }
    return parts;
}

bool counts(const QString &word)
{
    // "CD Sol de Oro" keeps CD, Sol and Oro. A digit also passes, as upper-casing leaves it
    // unchanged, while "de" fails both tests.
    return graphemes(word).size() > 2 || word == word.toUpper();
}

} // namespace

QString crestInitials(const QString &name)
{
    const QStringList words = name.split(u' ', Qt::SkipEmptyParts);
    QStringList chosen;
    for (const QString &word : words) {
        if (counts(word))
            chosen.append(word);
    }
    // "de la" has no word that counts, so both are used and give DL.
    if (chosen.isEmpty())
        chosen = words;
    QString initials;
    for (qsizetype i = 0; i < std::min<qsizetype>(chosen.size(), 2); ++i)
        initials += graphemes(chosen.at(i)).value(0);
    return initials.toUpper();
}

GeneralCrest::GeneralCrest(const QImage &logo, const QString &team, double size,
                           const QColor &plate, const QColor &ink)
    : m_logo(logo)
    , m_team(team)
    , m_size(size)
    , m_plate(plate)
    , m_ink(ink)
{ }

void GeneralCrest::paint(QPainter &painter, QPointF centre) const
{
    if (m_size <= 0)
        return;
    if (!m_logo.isNull()) {
        ProjectorLogoTile(m_logo, m_size, m_plate).paint(painter, centre);
        return;
    }
    const double s = m_size;
    const QRectF square(centre.x() - s / 2, centre.y() - s / 2, s, s);
    QPainterPath plate;
    plate.addRoundedRect(square, 0.2 * s, 0.2 * s);
    painter.fillPath(plate, ProjectorPalette::withOpacity(m_plate, 0.95));
    ProjectorPainting::drawTextCentered(
        painter, crestInitials(m_team),
        {ProjectorFonts::condensedFont(0.38 * s, FontWeight::Heavy), m_ink, std::nullopt, 0},
        centre);
}
