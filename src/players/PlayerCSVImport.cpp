/*
 * Carries a file from bytes to players. importBytes checks the size, decodeText finds the
 * encoding, and parse splits the text into rows, looks for the title row and builds a profile from
 * the rows below it. The ColumnMap made from the title row then tells cellValue where to look in
 * the others. An unreadable file, a missing name column or a passed limit ends the import, whereas
 * a row without a name is just reported. Splitting and delimiter counting go by whole characters,
 * not UTF-16 units.
 */
#include "players/PlayerCSV.h"

#include "players/EightBitText.h"
#include "players/PlayerText.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QStringDecoder>

#include <algorithm>
#include <limits>

namespace PlayerCSV {

namespace {

// How many rows from the top may hold the titles: spreadsheets often carry a banner above them.
constexpr qsizetype headerSearchRows = 10;

constexpr QChar byteOrderMark(0xFEFF);

// Gives nothing on the first invalid sequence instead of text with replacement characters. Being
// stateless, the decoder also counts a sequence cut off at the end as an error.
std::optional<QString> decodeStrictly(QStringConverter::Encoding encoding, const QByteArray &bytes)
{
    // The mark is kept here and dropped once by the caller, whatever the encoding.
    QStringDecoder decoder(
        encoding, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    // The conversion runs when the result is assigned to the QString, so hasError means something
    // only after this line.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// The mark is a hint, not proof: the same two bytes are letters in Windows-1252, so decodeText
// goes on to the other encodings when UTF-16 fails.
std::optional<QStringConverter::Encoding> utf16FromMark(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return QStringConverter::Utf16LE;
    if (bytes.startsWith("\xFE\xFF"))
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

// A break is whitespace that does not count as a blank. The tab is ruled out by name because it
// may be the delimiter and has to stay within the line.
bool isLineBreak(QChar c)
{
    return c != u'\t' && PlayerText::isWhitespaceOrNewline(c) && !PlayerText::isBlank(c);
}

const QHash<QString, Column> &aliasTable()
{
    static const QHash<QString, Column> table = [] {
        QHash<QString, Column> result;
        for (Column column : allColumns) {
            for (const QString &alias : headerAliases(column)) {
                // An alias listed under two columns belongs to the one that comes first in
                // allColumns.
                if (!result.contains(alias))
                    result.insert(alias, column);
            }
        }
        return result;
    }();
    return table;
}

ColumnMap headerMap(const QStringList &row)
{
    const QHash<QString, Column> &aliases = aliasTable();
    ColumnMap map;
    for (qsizetype i = 0; i < row.size(); ++i) {
        const auto it = aliases.constFind(normalizedKey(row[i]));
        // When two cells name the same column the leftmost wins: "NOMBRE;NAME" puts Name at 0 and
        // ignores the second cell.
        if (it != aliases.constEnd() && !map.contains(*it))
            map.insert(*it, i);
    }
    return map;
}

bool isBlankRow(const QStringList &row)
{
    return std::all_of(row.cbegin(), row.cend(),
                       [](const QString &cell) { return PlayerText::isBlankOnly(cell); });
}

} // namespace

std::optional<qsizetype> ColumnMap::position(Column column) const
{
    // The enum value is the index, so the array needs a place for each Column. A negative position
    // means that no cell names the column.
    const qsizetype position = m_positions[static_cast<size_t>(column)];
    if (position < 0)
        return std::nullopt;
    return position;
}

void ColumnMap::insert(Column column, qsizetype position)
{
    m_positions[static_cast<size_t>(column)] = position;
}

QString message(ImportError error)
{
    switch (error) {
    case ImportError::Unreadable:
        return QCoreApplication::translate(
            "PlayerCSV",
            "No se ha podido leer el archivo. Guárdalo desde Excel como \"CSV UTF-8\" o \"CSV "
            "(delimitado por comas)\".");
    case ImportError::NoNameColumn:
        return QCoreApplication::translate(
            "PlayerCSV",
            "No se encuentra la columna del nombre. La primera fila tiene que llevar los títulos "
            "(por ejemplo LIC., NOMBRE, CATEGORÍA, ESTATUS).");
    case ImportError::TooLarge:
        return QCoreApplication::translate(
                   "PlayerCSV",
                   "El archivo es demasiado grande para importarlo. Como máximo: %1 MB, %2 filas "
                   "y %3 columnas por fila.")
            .arg(largestFileBytes / (1024 * 1024))
            .arg(QLocale().toString(qlonglong(mostRows)))
            .arg(mostColumns);
    }
    return {};
}

std::variant<ImportResult, ImportError> importBytes(const QByteArray &bytes)
{
    // Checked before decoding, so an oversized file costs no conversion.
    if (bytes.size() > largestFileBytes)
        return ImportError::TooLarge;
    const std::optional<QString> text = decodeText(bytes);
    if (!text)
        return ImportError::Unreadable;
    // No progress function is passed, so nothing but the limits can stop the split.
    return parse(*text);
}

std::optional<QString> decodeText(const QByteArray &bytes)
{
    std::optional<QString> text;
    // Spreadsheets save "Unicode text" as UTF-16 with its mark; read as 8-bit text it would only
    // give a file of NULs and stray letters. NUL in the decoded text means it was not UTF-16.
    if (const auto utf16 = utf16FromMark(bytes)) {
        text = decodeStrictly(*utf16, bytes);
        if (text && text->contains(QChar(u'\0')))
            text.reset();
    }
    if (!text) {
        // No text file in an 8-bit encoding holds NUL: such bytes are a workbook, an image or
        // UTF-16 without its mark, and would otherwise always "decode" as Mac OS Roman.
        if (bytes.contains('\0'))
            return std::nullopt;
        // UTF-8 is tried before the 8-bit encodings because its rules reject most text written in
        // them: an "é" stored as the single byte E9 before a plain letter is not valid UTF-8.
        text = decodeStrictly(QStringConverter::Utf8, bytes);
    }
    // A byte without a character here passes the file on to the next encoding: 0x90 means nothing
    // in Windows-1252 but is "ê" in Mac OS Roman.
    if (!text)
        text = EightBitText::fromWindows1252(bytes);
    if (!text)
        text = EightBitText::fromMacRoman(bytes);
    if (!text)
        text = EightBitText::fromLatin1(bytes);
    if (!text)
        return std::nullopt;
    // Left in, the mark would become part of the first title cell.
    if (text->startsWith(byteOrderMark))
        text->remove(0, 1);
    return text;
}

std::variant<ImportResult, ImportError> parse(const QString &text, const Progress &progress)
{
    // The header may sit below a few rows of other text, and blank rows are no rows: a little
    // room above the limit on players.
    const std::optional<QList<QStringList>> split = splitRowsWithin(
        text, detectDelimiter(text), mostRows + headerSearchRows, mostColumns, progress);
    // A read stopped by `progress` ends here as well, so a caller that stops one has to remember
    // it did and not take the result for a file that is too large.
    if (!split)
        return ImportError::TooLarge;
    const QList<QStringList> &rows = *split;

    qsizetype headerIndex = -1;
    ColumnMap map;
    const qsizetype searched = std::min(headerSearchRows, rows.size());
    for (qsizetype r = 0; r < searched; ++r) {
        // Overwritten for each row tried; leaving the loop at the title row keeps that row's map
        // for the code below.
        map = headerMap(rows[r]);
        if (map.contains(Column::Name)) {
            headerIndex = r;
            break;
        }
    }
    if (headerIndex < 0)
        return ImportError::NoNameColumn;

    ImportResult result;
    // Reported in the order of allColumns, whatever the order in the file.
    for (Column column : allColumns) {
        if (map.contains(column))
            result.recognizedColumns.append(columnTitle(column));
    }

    for (qsizetype r = headerIndex + 1; r < rows.size(); ++r) {
        const QStringList &row = rows[r];
        // A row such as ";;;" gets through the splitter, which drops just those with a single
        // empty field. It is passed over here without a report, but it still counts in the line
        // numbers.
        if (isBlankRow(row))
            continue;
        const QString name = cellValue(Column::Name, map, row);
        if (name.isEmpty()) {
            result.skipped.append({r + 1, QCoreApplication::translate("PlayerCSV", "sin nombre")});
            continue;
        }
        const QString categoryCell = cellValue(Column::Category, map, row);
        const QString statusCell = cellValue(Column::Status, map, row);

        PlayerProfile player;
        player.fullName = normalizeFullName(name);
        player.displayName = cellValue(Column::DisplayName, map, row);
        // Needs the full name already normalised: "GARCÍA LÓPEZ, ANA" became "Ana García López"
        // and gives "A. García".
        if (player.displayName.isEmpty())
            player.displayName = shortDisplayName(player.fullName);
        player.license = cellValue(Column::License, map, row);
        // The gender's own column comes first, then the category code, then the status, and Male
        // when none tells. With an empty gender cell, "V40-F" gives Female before the status is
        // looked at. A gender cell that is not recognised is treated like an empty one.
        std::optional<Gender> gender = parseGender(cellValue(Column::Gender, map, row));
        if (!gender)
            gender = genderFromCode(categoryCell);
        if (!gender)
            gender = genderFromCode(statusCell);
        player.gender = gender.value_or(Gender::Male);
        player.category = parseCategory(categoryCell);
        player.status = parseStatus(statusCell);
        player.club = cellValue(Column::Club, map, row);
        result.players.append(player);
    }
    return result;
}

QChar detectDelimiter(const QString &text)
{
    qsizetype begin = 0;
    // Line breaks at the top are skipped so that the count is taken from a line with content.
    while (begin < text.size() && isLineBreak(text[begin]))
        ++begin;
    qsizetype end = begin;
    while (end < text.size() && !isLineBreak(text[end]))
        ++end;
    const QString firstLine = text.sliced(begin, end - begin);

    // Counted per character, so a delimiter carrying a combining mark does not count.
    qsizetype semicolons = 0;
    qsizetype commas = 0;
    qsizetype tabs = 0;
    PlayerText::CharacterCursor cursor(firstLine);
    for (qsizetype i = 0; i < firstLine.size();) {
        const qsizetype length = cursor.lengthAt(i);
        if (length == 1) {
            const QChar c = firstLine[i];
            semicolons += c == u';';
            commas += c == u',';
            tabs += c == u'\t';
        }
        i += length;
    }

    QChar best = u';';
    qsizetype bestCount = semicolons;
    // Strictly greater, so ties go to the earlier delimiter: "a;b,c" has one of each and keeps
    // ";", as does a line with none of the three.
    if (commas > bestCount) {
        best = u',';
        bestCount = commas;
    }
    if (tabs > bestCount)
        best = u'\t';
    return best;
}

QList<QStringList> splitRows(const QString &text, QChar delimiter)
{
    // Dereferenced without a test because neither reason to give nothing can arise: no list
    // reaches these limits, and there is no progress function.
    return *splitRowsWithin(text, delimiter, std::numeric_limits<qsizetype>::max(),
                            std::numeric_limits<qsizetype>::max());
}

std::optional<QList<QStringList>> splitRowsWithin(const QString &text, QChar delimiter,
                                                  qsizetype rowLimit, qsizetype columnLimit,
                                                  const Progress &progress)
{
    // How often a long walk tells how far it is.
    constexpr qsizetype progressStep = 64 * 1024;
    // The extra line break closes the last row.
    const QString walked = text + u'\n';
    // The cursor gives the length of the character at a position, so "\r\n" can be met as one
    // break and a delimiter with a combining mark stays ordinary text.
    PlayerText::CharacterCursor cursor(walked);

    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool inQuotes = false;

    const qsizetype size = walked.size();
    qsizetype i = 0;
    qsizetype nextReport = progressStep;
    while (i < size) {
        // The first call comes after 64 * 1024 units, so a shorter text is split without one, and
        // the value passed stays below 1.
        if (progress && i >= nextReport) {
            nextReport = i + progressStep;
            if (!progress(double(i) / double(size)))
                return std::nullopt;
        }
        const qsizetype length = cursor.lengthAt(i);
        const QStringView character = QStringView(walked).sliced(i, length);
        const bool isQuote = character == u"\"";
        if (inQuotes) {
            if (isQuote) {
                // Something can be read after a quote even at the end of the text, thanks to the
                // added line break. Two quotes in a row stand for one and the field stays open:
                // "a""b" gives a"b.
                const qsizetype nextLength = cursor.lengthAt(i + length);
                if (nextLength == 1 && walked[i + length] == u'"') {
                    field.append(u'"');
                    i += length + nextLength;
                    continue;
                }
                inQuotes = false;
            } else {
                field.append(character);
            }
        } else if (isQuote) {
            // A quote opens a quoted part anywhere in a field, not just at its start: a"b;c" gives
            // ab;c as one field.
            inQuotes = true;
        } else if (length == 1 && character[0] == delimiter) {
            row.append(field);
            field.clear();
            // Another field is sure to follow a delimiter, so a row with exactly `columnLimit`
            // fields passes and the delimiter after the last of them stops the split.
            if (row.size() >= columnLimit)
                return std::nullopt;
        } else if (character == u"\n" || character == u"\r" || character == u"\r\n") {
            row.append(field);
            field.clear();
            // One empty field means a blank line, which is no row. This also swallows the added
            // break when the text already ends with one. A line holding just a delimiter has two
            // fields and is kept.
            if (row.size() != 1 || !row.first().isEmpty()) {
                if (rows.size() >= rowLimit)
                    return std::nullopt;
                rows.append(row);
            }
            row.clear();
        } else {
            field.append(character);
        }
        i += length;
    }
    // Ending inside quotes leaves the last row unfinished; it is dropped.
    return rows;
}

QString cellValue(Column column, const ColumnMap &map, const QStringList &row)
{
    const std::optional<qsizetype> position = map.position(column);
    // Rows may be shorter than the title row, so the position is checked against each row before
    // it is used.
    if (!position || *position >= row.size())
        return {};
    return PlayerText::trimmedWhitespace(row[*position]);
}

QString columnTitle(Column column)
{
    switch (column) {
    case Column::License:
        return QCoreApplication::translate("PlayerCSV", "Licencia");
    case Column::Name:
        return QCoreApplication::translate("PlayerCSV", "Nombre");
    case Column::DisplayName:
        return QCoreApplication::translate("PlayerCSV", "Marcador");
    case Column::Category:
        return QCoreApplication::translate("PlayerCSV", "Categoría");
    case Column::Gender:
        return QCoreApplication::translate("PlayerCSV", "Sexo");
    case Column::Status:
        return QCoreApplication::translate("PlayerCSV", "Estatus");
    case Column::Club:
        return QCoreApplication::translate("PlayerCSV", "Club");
    }
    return {};
}

const QStringList &headerAliases(Column column)
{
    // The lists stand in the order of Column, whose value is the index. An alias not written as
    // normalizedKey gives it would never match, hence "VOLLSTANDIGER NAME" without its umlaut.
    static const std::array<QStringList, allColumns.size()> aliases {
        QStringList {"LIC", "LICENCIA", "N LICENCIA", "NUM LICENCIA", "LICENSE", "LICENSE NO",
                     "LICENCE", "N LICENCE", "NUMERO DE LICENCE", "LIZENZ", "SPIELERPASS",
                     "SPIELERPASS NR", "PASSNUMMER"},
        QStringList {"NOMBRE", "NOMBRE COMPLETO", "JUGADOR", "JUGADORA", "APELLIDOS Y NOMBRE",
                     "NAME", "FULL NAME", "PLAYER", "NOM", "NOM COMPLET", "JOUEUR", "JOUEUSE",
                     "VOLLSTANDIGER NAME", "SPIELER", "SPIELERIN"},
        QStringList {"MARCADOR", "NOMBRE MARCADOR", "NOMBRE EN EL MARCADOR", "ALIAS", "SCOREBOARD",
                     "SCOREBOARD NAME", "DISPLAY NAME", "TABLEAU", "NOM TABLEAU", "NOM AFFICHE",
                     "ANZEIGE", "ANZEIGENAME", "NAME AUF DER ANZEIGE"},
        QStringList {"CATEGORIA", "CAT", "CATEGORY", "AGE GROUP", "CATEGORIE", "KATEGORIE",
                     "ALTERSKLASSE"},
        QStringList {"SEXO", "GENERO", "GENDER", "SEX", "SEXE", "GESCHLECHT"},
        QStringList {"ESTATUS", "STATUS", "DIVISION", "STATUT"},
        QStringList {"CLUB", "EQUIPO", "ENTIDAD", "TEAM", "EQUIPE", "VEREIN"},
    };
    return aliases[static_cast<size_t>(column)];
}

} // namespace PlayerCSV
