/*
 * Keeps the chosen lineup positions as two sets, one per side, which toggle() alone changes. Names
 * come in at the end, when chosenNames() looks the positions up.
 */
#include "players/DoublesPairSelection.h"

#include "players/PlayerText.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

constexpr qsizetype pairSize = 2;

} // namespace

DoublesPairSelection::DoublesPairSelection(const QStringList &homePlayers,
                                           const QStringList &visitorPlayers)
    : m_home(homePlayers)
    , m_visitor(visitorPlayers)
{ }

const QStringList &DoublesPairSelection::players(Side side) const
{
    return side == Side::Home ? m_home : m_visitor;
}

QSet<qsizetype> &DoublesPairSelection::chosen(Side side)
{
    return side == Side::Home ? m_chosenHome : m_chosenVisitor;
}

const QSet<qsizetype> &DoublesPairSelection::chosen(Side side) const
{
    return side == Side::Home ? m_chosenHome : m_chosenVisitor;
}

bool DoublesPairSelection::isChosen(Side side, qsizetype position) const
{
    return chosen(side).contains(position);
}

void DoublesPairSelection::toggle(Side side, qsizetype position)
{
    // Keeps every stored position valid for the unchecked at() in chosenNames().
    if (position < 0 || position >= players(side).size())
        return;
    QSet<qsizetype> &set = chosen(side);
    // Freeing comes before the size test, so a full side can still give up a row: from {0, 2},
    // toggling 2 leaves {0}.
    if (set.remove(position))
        return;
    if (set.size() < pairSize)
        set.insert(position);
}

bool DoublesPairSelection::canContinue() const
{
    return m_chosenHome.size() == pairSize && m_chosenVisitor.size() == pairSize;
}

QStringList DoublesPairSelection::chosenNames(Side side) const
{
    QList<qsizetype> positions = chosen(side).values();
    // A QSet has no fixed order; sorting makes rows chosen as 3, then 0 come out as 0, 3.
    std::sort(positions.begin(), positions.end());
    QStringList names;
    for (const qsizetype position : positions)
        names.append(players(side).at(position));
    return names;
}

std::pair<QStringList, QStringList> DoublesPairSelection::confirm() const
{
    return {chosenNames(Side::Home), chosenNames(Side::Visitor)};
}

QString DoublesPairSelection::shownName(const QString &entry, qsizetype position)
{
    const QString trimmed = PlayerText::trimmedWhitespace(entry);
    if (!trimmed.isEmpty())
        return trimmed;
    // Uses the view's translation context, though the text is made here.
    return QCoreApplication::translate("DoublesPairSelectorView", "Jugador %1").arg(position + 1);
}
