#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

struct MatchSheetDocument;

// Where match sheets are saved and how they become PDF files.
class PDFExportManager final
{
public:
    PDFExportManager() = delete;

    // Documents/Velmora/Actas, created with its missing parents when nothing stands there yet. A
    // folder that cannot be created is left to the write that follows, which reports it. Empty
    // when the system names no Documents folder.
    static QString matchSheetFolder();
    // The same place, without creating anything.
    static QString matchSheetFolderPath();

    // The page as a one-page PDF of matchSheetPageSize, its text kept as text. Empty when the
    // PDF could not be produced.
    static QByteArray matchSheetPdf(const MatchSheetDocument &document);

    // Writes the page to `filePath` atomically: the file is either the whole new PDF or left as
    // it was. False, with the reason in `errorString`, when anything fails.
    static bool writeMatchSheetPdf(const MatchSheetDocument &document, const QString &filePath,
                                   QString *errorString = nullptr);

    // Writes the page into matchSheetFolder() under matchSheetFileName() of the sheet's date and
    // team names, replacing a sheet of the same name. The path written, or empty on failure with
    // the reason in `errorString`.
    static QString saveMatchSheet(const MatchSheetDocument &document,
                                  QString *errorString = nullptr);
};

// "2025-03-13_Club A_vs_Club B.pdf" with blanks as "_": the date in local time, then both team
// names with spaces made "_" and "/", ":" and "\" made "-". An empty name becomes "Equipo_ABC" or
// "Equipo_XYZ".
QString matchSheetFileName(const QDateTime &date, const QString &abcTeamName,
                           const QString &xyzTeamName);
