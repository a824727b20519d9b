/*
 * Works out what the import preview shows and carries out a synchronous import. The marks from
 * newMarks are the input of counts, so the table and its totals rest on a single comparison with
 * the store.
 */
#include "players/PlayerImportRules.h"

#include "players/PlayerManagerRules.h"

#include <QCoreApplication>

namespace PlayerImportRules {

namespace {

constexpr qsizetype listedSkippedRows = 8;

} // namespace

QList<bool> newMarks(const PlayerStore &store, const QList<PlayerProfile> &imported)
{
    QList<bool> marks;
    marks.reserve(imported.size());
    // The store answers with one entry per imported player in the same order, and an empty entry
    // means no match, hence a new player.
    for (const std::optional<qsizetype> &match : store.indexesOfMatches(imported))
        marks.append(!match.has_value());
    return marks;
}

Counts counts(const QList<bool> &newMarks, qsizetype skipped)
{
    Counts result;
    result.read = newMarks.size();
    // Skipped rows are outside the total: ten marks with four true and two skipped rows give 10
    // read, 4 added, 6 existing and 2 skipped.
    result.added = newMarks.count(true);
    result.existing = result.read - result.added;
    result.skipped = skipped;
    return result;
}

ClubCell clubCell(const QString &club, const QString &clubForAll)
{
    if (!club.isEmpty())
        return {club, false};
    if (!clubForAll.isEmpty())
        return {clubForAll, true};
    return {QStringLiteral("—"), true};
}

QString skippedText(const QList<PlayerCSV::SkippedRow> &skipped)
{
    QStringList entries;
    // first() must not be asked for more entries than the list has, hence the minimum.
    for (const PlayerCSV::SkippedRow &row :
         skipped.first(std::min(skipped.size(), listedSkippedRows)))
        entries.append(QCoreApplication::translate("PlayerImportView", "línea %1 (%2)")
                           .arg(row.line)
                           .arg(row.reason));
    QString text = entries.join(QStringLiteral(", "));
    if (skipped.size() > listedSkippedRows)
        text += u'…';
    return QCoreApplication::translate("PlayerImportView", "Filas saltadas: ") + text;
}

std::variant<PlayerStore::MergeSummary, QString> importPlayers(PlayerStore &store,
                                                               const QList<PlayerProfile> &players,
                                                               bool keepDisplayNames,
                                                               const QString &clubForAll)
{
    // Filled in by the lambda below, so it is returned just when no error came back.
    PlayerStore::MergeSummary summary;
    const std::optional<QString> error = PlayerManagerRules::changeKeptOnlyIfSaved(
        store, [&] { summary = store.merge(players, keepDisplayNames, clubForAll); });
    if (error)
        return *error;
    return summary;
}

} // namespace PlayerImportRules
