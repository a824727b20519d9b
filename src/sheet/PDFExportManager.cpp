#include "sheet/PDFExportManager.h"

#include "sheet/MatchSheetDocument.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

void setError(QString *errorString, const QString &message)
{
    if (errorString)
        *errorString = message;
}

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
    return date.toLocalTime().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('_')
        + fileNamePart(abcTeamName, QStringLiteral("Equipo_ABC")) + QStringLiteral("_vs_")
        + fileNamePart(xyzTeamName, QStringLiteral("Equipo_XYZ")) + QStringLiteral(".pdf");
}

QString PDFExportManager::matchSheetFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        return {};
    const QString folder = documents + QStringLiteral("/Velmora/Actas");
    if (!QFileInfo::exists(folder))
        QDir().mkpath(folder);
    return folder;
}

QByteArray PDFExportManager::matchSheetPdf(const MatchSheetDocument &document)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(72);
        writer.setPageLayout(QPageLayout(
            QPageSize(matchSheetPageSize, QPageSize::Point, QString(), QPageSize::ExactMatch),
            QPageLayout::Portrait, QMarginsF()));
        writer.setCreator(QStringLiteral("Velmora"));
        writer.setTitle(QCoreApplication::translate("MatchSheetDocument", "ACTA DEL ENCUENTRO"));
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        document.paint(painter);
        if (!painter.end())
            return {};
    }
    return buffer.data();
}

bool PDFExportManager::writeMatchSheetPdf(const MatchSheetDocument &document,
                                          const QString &filePath, QString *errorString)
{
    const QByteArray pdf = matchSheetPdf(document);
    if (pdf.isEmpty()) {
        setError(errorString, QStringLiteral("the PDF could not be produced"));
        return false;
    }
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        setError(errorString, file.errorString());
        return false;
    }
    if (file.write(pdf) != pdf.size()) {
        setError(errorString, file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        setError(errorString, file.errorString());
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
    const QString filePath = QDir(folder).filePath(
        matchSheetFileName(data.printedDate(), data.abcTeamName, data.xyzTeamName));
    if (!writeMatchSheetPdf(document, filePath, errorString))
        return {};
    return filePath;
}
