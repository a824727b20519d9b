#include "app/ChooserDialog.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

ChooserDialog::ChooserDialog(QWidget *parent, const QString &caption)
    : QFileDialog(parent, caption)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

void ChooserDialog::accept()
{
    // The desktop's own chooser (a portal's) asks its questions itself, and this dialog is then
    // kept off the screen: only Qt's widgets, where the operator types a name, need asking here.
    if (testAttribute(Qt::WA_DontShowOnScreen)) {
        QFileDialog::accept();
        return;
    }
    const QStringList files = selectedFiles();
    if (acceptMode() == AcceptOpen && (fileMode() == ExistingFile || fileMode() == ExistingFiles)) {
        for (const QString &file : files) {
            // A link whose target is gone names no file either.
            if (!QFileInfo::exists(file)) {
                ask(tr("No se encuentra «%1». Comprueba que el nombre está bien escrito.")
                        .arg(QFileInfo(file).fileName()),
                    false);
                return;
            }
        }
    } else if (acceptMode() == AcceptSave && fileMode() == AnyFile && !files.isEmpty()
               && !testOption(DontConfirmOverwrite)) {
        const QFileInfo target(files.first());
        if (target.exists() && !target.isDir()) {
            ask(tr("«%1» ya existe. ¿Quieres reemplazarlo?").arg(target.fileName()), true);
            return;
        }
    }
    QFileDialog::accept();
}

void ChooserDialog::ask(const QString &text, bool replace)
{
    if (m_question)
        m_question->close();
    auto *box
        = new QMessageBox(QMessageBox::Warning, windowTitle(), text, QMessageBox::NoButton, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    if (replace) {
        QPushButton *yes = box->addButton(tr("Reemplazar"), QMessageBox::DestructiveRole);
        QPushButton *no = box->addButton(tr("Cancelar"), QMessageBox::RejectRole);
        // Return never replaces a file: the default is to keep it.
        box->setDefaultButton(no);
        box->setEscapeButton(no);
        connect(yes, &QPushButton::clicked, this, [this] {
            setOption(DontConfirmOverwrite, true);
            QFileDialog::accept();
            setOption(DontConfirmOverwrite, false);
        });
    } else {
        box->addButton(tr("Aceptar"), QMessageBox::AcceptRole);
    }
    m_question = box;
    box->open();
}
