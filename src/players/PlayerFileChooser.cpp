/*
 * Puts QFileDialog behind both chooser calls. Each of them gets its dialog from makeDialog(), sets
 * mode and name filter, and shows it with open(), which does not wait for an answer. The path
 * arrives later through fileSelected.
 */
#include "players/PlayerFileChooser.h"

#include "app/ChooserDialog.h"
#include "app/ChooserFolder.h"

#include <QFileDialog>

namespace {

QFileDialog *makeDialog(QWidget *window, const QString &caption, PlayerFileChooser::Chosen chosen)
{
    auto *dialog = new ChooserDialog(window, caption);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setDirectory(chooserFolder(QStandardPaths::DocumentsLocation));
    // The dialog is the context object too, so the callback held by this connection goes when the
    // dialog does.
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                     [chosen = std::move(chosen)](const QString &path) {
                         if (!path.isEmpty())
                             chosen(path);
                     });
    return dialog;
}

} // namespace

void QtFileChooser::chooseFileToOpen(QWidget *window, const QString &message,
                                     const QString &nameFilter, Chosen chosen)
{
    QFileDialog *dialog = makeDialog(window, message, std::move(chosen));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilter(nameFilter);
    dialog->open();
}

void QtFileChooser::chooseFileToSave(QWidget *window, const QString &suggestedName,
                                     const QString &suffix, Chosen chosen)
{
    QFileDialog *dialog = makeDialog(window, QString(), std::move(chosen));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile lets the operator name a file that does not exist yet; ExistingFile would refuse it.
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(suffix);
    // The suffix "csv" gives "CSV (*.csv)".
    dialog->setNameFilter(QStringLiteral("CSV (*.%1)").arg(suffix));
    dialog->selectFile(suggestedName);
    dialog->open();
}
