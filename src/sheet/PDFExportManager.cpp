/*
 * Names match sheets and writes them as one-page PDFs. saveMatchSheet() finds the folder and
 * builds the name, and writeMatchSheetPdf() then hands a drawing callback to the atomic writer;
 * matchSheetPdf() runs the same drawing into memory. Failure comes back as an empty path, empty
 * bytes or false.
 */
#include "sheet/PDFExportManager.h"

#include "engine/AtomicFile.h"
#include "sheet/MatchSheetDocument.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>

namespace {

void setError(QString *errorString, const QString &message)
{
    if (errorString)
        *errorString = message;
}

// Slashes, colons and backslashes would break the name or split it into folders: "C.T.T.
// Norte/Sur" becomes "C.T.T._Norte-Sur". The fallback serves the empty name alone.
QString fileNamePart(const QString &teamName, const QString &fallback)
{
    if (teamName.isEmpty())
        return fallback;
    QString part = teamName;
    part.replace(QLatin1Char(' '), QLatin1Char('_'));
    for (const QChar separator : {QLatin1Char('/'), QLatin1Char(':'), QLatin1Char('\\')})
        part.replace(separator, QLatin1Char('-'));
    return part;
}

} // namespace

QString matchSheetFileName(const QDateTime &date, const QString &abcTeamName,
                           const QString &xyzTeamName)
{
    // "Norte" against an empty name on 13 March 2025 gives 2025-03-13_Norte_vs_Equipo_XYZ.pdf. The
    // day is the local one, and the same day and teams give the same name again.
    return date.toLocalTime().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('_')
        + fileNamePart(abcTeamName, QStringLiteral("Equipo_ABC")) + QStringLiteral("_vs_")
        + fileNamePart(xyzTeamName, QStringLiteral("Equipo_XYZ")) + QStringLiteral(".pdf");
}

QString PDFExportManager::matchSheetFolderPath()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        return {};
    return documents + QStringLiteral("/Velmora/Actas");
}

QString PDFExportManager::matchSheetFolder()
{
    const QString folder = matchSheetFolderPath();
    if (folder.isEmpty())
        return {};
    // mkpath() creates the missing parent folders too.
    if (!QFileInfo::exists(folder))
        QDir().mkpath(folder);
    return folder;
}

namespace {

// Draws the page as a one-page PDF into `device`; false when the painter could not run.
bool paintMatchSheetPdf(const MatchSheetDocument &document, QIODevice &device)
{
    QPdfWriter writer(&device);
    // One unit per point, so the document paints without scaling.
    writer.setResolution(72);
    // The page size is already wider than high; Landscape would swap its sides.
    writer.setPageLayout(QPageLayout(
        QPageSize(matchSheetPageSize, QPageSize::Point, QString(), QPageSize::ExactMatch),
        QPageLayout::Portrait, QMarginsF()));
    writer.setCreator(QStringLiteral("Velmora"));
    writer.setTitle(QCoreApplication::translate("MatchSheetDocument", "ACTA DEL ENCUENTRO"));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    document.paint(painter);
    // Ending the painter completes the PDF, so its result decides, and it must come before the
    // bytes are used.
    return painter.end();
}

} // namespace

QByteArray PDFExportManager::matchSheetPdf(const MatchSheetDocument &document)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!paintMatchSheetPdf(document, buffer))
        return {};
    return buffer.data();
}

bool PDFExportManager::writeMatchSheetPdf(const MatchSheetDocument &document,
                                          const QString &filePath, QString *errorString)
{
    // Drawn straight into the file; a page that cannot be drawn or a disk that refuses the bytes
    // leaves an earlier sheet of the same name as it was.
    const auto failure = AtomicFile::write(
        filePath, [&document](QIODevice &device) { return paintMatchSheetPdf(document, device); });
    if (failure) {
        setError(errorString, failure->reason);
        return false;
    }
    return true;
}

QString PDFExportManager::saveMatchSheet(const MatchSheetDocument &document, QString *errorString)
{
    const QString folder = matchSheetFolder();
    if (folder.isEmpty()) {
        setError(errorString, QStringLiteral("no Documents folder"));
        return {};
    }
    const MatchSheetData &data = document.data;
    // The name takes the sheet's own printedDate().
    const QString filePath = QDir(folder).filePath(
        matchSheetFileName(data.printedDate(), data.abcTeamName, data.xyzTeamName));
    if (!writeMatchSheetPdf(document, filePath, errorString))
        return {};
    return filePath;
}
