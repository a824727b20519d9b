/*
 * Builds one name filter from the MIME types of the wanted kind, then opens a window-modal dialog
 * and returns at once. The picked paths reach the caller later, through the dialog's filesSelected
 * signal.
 */
#include "settings/FileChooser.h"

#include "app/ChooserDialog.h"
#include "app/ChooserFolder.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QImageReader>
#include <QMimeDatabase>

namespace {

// Asks Qt which image formats its installed plugins read, so the filter follows them; sorting
// keeps the order of the patterns steady.
QStringList imageMimeTypes()
{
    QStringList types;
    for (const QByteArray &type : QImageReader::supportedMimeTypes())
        types.append(QString::fromLatin1(type));
    types.sort();
    return types;
}

const QStringList videoMimeTypes {
    QStringLiteral("video/mp4"),        QStringLiteral("video/quicktime"),
    QStringLiteral("video/x-m4v"),      QStringLiteral("video/webm"),
    QStringLiteral("video/x-matroska"), QStringLiteral("video/mpeg"),
    QStringLiteral("video/x-msvideo"),
};

// One filter that takes every pattern of the kind, so nothing the program reads is hidden.
QString nameFilter(bool images)
{
    // Turns each MIME type into its file patterns, giving a text such as "Imágenes (*.png *.gif)".
    // A type the MIME database does not know has no patterns and adds nothing.
    const QMimeDatabase database;
    QStringList patterns;
    for (const QString &name : images ? imageMimeTypes() : videoMimeTypes) {
        for (const QString &pattern : database.mimeTypeForName(name).globPatterns()) {
            // Types can share a pattern, which is listed once.
            if (!patterns.contains(pattern))
                patterns.append(pattern);
        }
    }
    const QString title = images ? QCoreApplication::translate("FileChooser", "Imágenes")
                                 : QCoreApplication::translate("FileChooser", "Vídeos");
    return title + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

} // namespace

void DialogFileChooser::choose(QWidget *parent, Kind kind, bool several,
                               std::function<void(const QStringList &paths)> chosen)
{
    auto *dialog = new ChooserDialog(parent);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(several ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    const bool images = kind == Kind::Images;
    dialog->setDirectory(
        chooserFolder(images ? QStandardPaths::PicturesLocation : QStandardPaths::MoviesLocation));
    dialog->setNameFilter(nameFilter(images));
    // The callback is moved into a connection owned by the dialog, so it lives until the dialog is
    // destroyed. Cancelling does not emit filesSelected, and an empty list is stopped here.
    QObject::connect(dialog, &QFileDialog::filesSelected, dialog,
                     [chosen = std::move(chosen)](const QStringList &paths) {
                         if (!paths.isEmpty())
                             chosen(paths);
                     });
    dialog->open();
}
