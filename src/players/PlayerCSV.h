#pragma once

#include "players/PlayerProfile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <variant>

class QTranslator;

// Reading and writing players as CSV, the way spreadsheet programs save and open it. Stateless:
// bytes in, players and a report out; players in, bytes out.
namespace PlayerCSV {

enum class Column { License, Name, DisplayName, Category, Gender, Status, Club };

inline constexpr std::array<Column, 7> allColumns {
    Column::License, Column::Name,   Column::DisplayName, Column::Category,
    Column::Gender,  Column::Status, Column::Club};

// Which cell of the title row names each column; a column is named by at most one cell.
class ColumnMap final
{
public:
    bool contains(Column column) const { return position(column).has_value(); }
    std::optional<qsizetype> position(Column column) const;
    void insert(Column column, qsizetype position);
    bool operator==(const ColumnMap &) const = default;

private:
    std::array<qsizetype, allColumns.size()> m_positions {-1, -1, -1, -1, -1, -1, -1};
};

struct SkippedRow
{
    qsizetype line = 0; // 1-based among the non-blank lines of the file
    QString reason;

    bool operator==(const SkippedRow &) const = default;
};

struct ImportResult
{
    QList<PlayerProfile> players;
    QList<SkippedRow> skipped;
    QStringList recognizedColumns;
};

// What the reader takes at most. A player list of a club or a federation's region is far below
// these; beyond them a file would take the reader seconds and hundreds of megabytes, and the
// database file it made would slow every start of the program.
inline constexpr qint64 largestFileBytes = 5 * 1024 * 1024;
inline constexpr qsizetype mostRows = 20'000;
inline constexpr qsizetype mostColumns = 200;

// TooLarge: beyond largestFileBytes, mostRows rows or mostColumns fields in a row.
enum class ImportError { Unreadable, NoNameColumn, TooLarge };

// The text the user is shown for an import that failed; TooLarge states the limits.
QString message(ImportError error);

// How far a long read has come, from 0 to 1; false stops it (the import is abandoned).
using Progress = std::function<bool(double)>;

// The whole import of a file's bytes: decodeText, then parse.
std::variant<ImportResult, ImportError> importBytes(const QByteArray &bytes);

// Text of the file, or nothing when the bytes are not text in any encoding spreadsheet programs
// write: UTF-8 (with or without byte-order mark), Windows-1252, Mac OS Roman, ISO Latin-1, and
// UTF-16 that starts with its byte-order mark. Bytes holding NUL are never read as 8-bit text.
std::optional<QString> decodeText(const QByteArray &bytes);

// TooLarge as soon as the rows or a row's fields go past the limits, before the rest is split.
std::variant<ImportResult, ImportError> parse(const QString &text, const Progress &progress = {});

// ";", "," or tab: the most frequent in the first non-empty line, ties to the earlier of those.
QChar detectDelimiter(const QString &text);

// Quoted fields may hold delimiters, line breaks and doubled quotes. Blank lines are no rows.
QList<QStringList> splitRows(const QString &text, QChar delimiter);
// The same, stopping with nothing past `rowLimit` rows or `columnLimit` fields in one row, or
// when `progress` says to stop.
std::optional<QList<QStringList>> splitRowsWithin(const QString &text, QChar delimiter,
                                                  qsizetype rowLimit, qsizetype columnLimit,
                                                  const Progress &progress = {});

// The trimmed cell of `column` in `row`, "" when the column is absent or the row too short.
QString cellValue(Column column, const ColumnMap &map, const QStringList &row);

QString columnTitle(Column column);

// Header texts that name each column, as normalizedKey gives them.
const QStringList &headerAliases(Column column);

// --- Cell rules ------------------------------------------------------------------------------

// Surname particles that stay in small letters inside a name.
const QStringList &particles();

// Accents and case folded, upper case, full stops and ordinal and degree signs removed, ends
// trimmed: "Nº. Licencia" gives "N LICENCIA".
QString normalizedKey(const QString &text);

// "GARCÍA DE LA TORRE, ANA" gives "Ana García de la Torre".
QString normalizeFullName(const QString &name);
QString capitalizeWord(qsizetype position, const QString &word);

// Initial, full stop, space and the first surname: "Ana García López" gives "A. García".
QString shortDisplayName(const QString &fullName);

std::optional<Gender> parseGender(const QString &cell);
// The gender a category or division code implies ("V40-F", "DHM"), if any.
std::optional<Gender> genderFromCode(const QString &cell);
PlayerCategory parseCategory(const QString &cell);
PlayerStatus parseStatus(const QString &cell);

// As parseCategory, with the category titles of the given catalogues instead of the
// application's own Spanish, English, French and German ones.
PlayerCategory parseCategory(const QString &cell, const QList<const QTranslator *> &localisations);

// The application's catalogues whose category titles the reader recognises, in the order
// Spanish, English, French, German; those not shipped are left out.
QList<const QTranslator *> bundledLocalisations();

// --- Writing ---------------------------------------------------------------------------------

QStringList exportHeaders();
QString genderLetter(Gender gender);
QString quoteField(const QString &field);

// UTF-8 with byte-order mark, ";" between fields, CR LF after every line, the titles first.
QByteArray csvText(const QList<PlayerProfile> &players);

// The same format with one sample player, to show the expected columns.
QByteArray templateText();

} // namespace PlayerCSV
