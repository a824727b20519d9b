/*
 * Hands mail, file display and printing to other programs or to Qt, and returns without waiting
 * for the outcome. Mail starts xdg-email as a process whose exit, or failure to start, becomes the
 * answer. Showing a file calls the file manager over D-Bus and falls back to opening the folder.
 * The process and the D-Bus watcher have no parent, so each deletes itself from its own signal
 * handler.
 */
#include "sheet/SystemSheetDesktop.h"

#include "sheet/MatchSheetMail.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace {

// Running out of time counts as an error of the call, so a silent file manager leads to the folder
// being opened after five seconds.
constexpr int fileManagerTimeoutMs = 5000;

bool breaksAttachmentList(const QString &path)
{
    return path.contains(QLatin1Char('\'')) || path.contains(QLatin1Char(','));
}

} // namespace

QStringList SystemSheetDesktop::mailArguments(const MatchSheetMail &mail, const QString &attachment)
{
    // Qt hands every argument over in UTF-8; without --utf8, xdg-email would convert it from the
    // locale's character set and garble accents under a non-UTF-8 locale.
    QStringList arguments {QStringLiteral("--utf8"),
                           QStringLiteral("--subject"),
                           mail.subject,
                           QStringLiteral("--body"),
                           mail.body,
                           QStringLiteral("--attach"),
                           attachment};
    // Recipients go last, as plain arguments after the options.
    arguments += mail.recipients;
    return arguments;
}

QString SystemSheetDesktop::mailAttachment(const QString &path)
{
    if (!breaksAttachmentList(path))
        return path;
    // Kept until the program ends: the mail program reads the file when the message is sent.
    static QTemporaryDir copies;
    // The temporary folder's own path may hold a quote or comma too, in which case a copy would
    // gain nothing.
    if (!copies.isValid() || breaksAttachmentList(copies.path()))
        return path;
    QString name = QFileInfo(path).fileName();
    // For example, "Acta, O'Neill.pdf" is copied as "Acta- O-Neill.pdf".
    name.replace(QLatin1Char('\''), QLatin1Char('-'));
    name.replace(QLatin1Char(','), QLatin1Char('-'));
    const QString copy = copies.filePath(name);
    // QFile::copy() refuses to overwrite, so a copy left by an earlier call must go first.
    QFile::remove(copy);
    if (!QFile::copy(path, copy))
        return path;
    return copy;
}

void SystemSheetDesktop::composeMail(const MatchSheetMail &mail, const QString &attachment,
                                     QObject *context, std::function<void(bool opened)> finished)
{
    QPointer<QObject> guard(context);
    // Shared, since both process handlers need the same callback. The guard is tested when the
    // answer arrives, because the process can outlive the context.
    auto report = std::make_shared<std::function<void(bool)>>(
        [guard, finished = std::move(finished)](bool opened) {
            if (guard)
                finished(opened);
        });
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (program.isEmpty()) {
        // Queued, so that the callback runs after composeMail() has returned, as callers may
        // expect of an answer that comes later.
        QMetaObject::invokeMethod(
            context, [report] { (*report)(false); }, Qt::QueuedConnection);
        return;
    }
    // No parent: a QProcess destroyed while its program runs kills it, and this one may be the
    // mail program itself, open until the user sends. It deletes itself when the program ends.
    auto *process = new QProcess;
    process->setProgram(program);
    process->setArguments(mailArguments(mail, mailAttachment(attachment)));
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A crash also ends here and reports false; only a normal exit with code 0 counts as opened.
    QObject::connect(process, &QProcess::finished, process,
                     [process, report](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         (*report)(status == QProcess::NormalExit && exitCode == 0);
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, report](QProcess::ProcessError error) {
                         // Other errors, such as a crash, are left to finished(), which does not
                         // follow a failed start. This way the callback runs once and not twice.
                         if (error != QProcess::FailedToStart)
                             return;
                         process->deleteLater();
                         (*report)(false);
                     });
    // Started only after both connections are made, since a failed start may be signalled at once.
    process->start();
}

void SystemSheetDesktop::revealFile(const QString &path)
{
    // Worked out now and captured by value, so the fallback still has it when the reply comes.
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(path).absolutePath());
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        QDesktopServices::openUrl(folder);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // ShowItems takes URIs, not paths, hence the percent-encoding: "Club A.pdf" is sent as
    // "Club%20A.pdf".
    call << QStringList {QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)} << QString();
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, fileManagerTimeoutMs), nullptr);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [watcher, folder] {
        if (watcher->isError())
            QDesktopServices::openUrl(folder);
        watcher->deleteLater();
    });
}

void SystemSheetDesktop::choosePrinter(QPrinter *printer, QWidget *parent,
                                       std::function<void()> accepted)
{
    // The dialog keeps the pointer to the printer and writes the user's choices into it, so the
    // printer must outlive the dialog.
    auto *dialog = new QPrintDialog(printer, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    // With parent as the context, the connection goes when parent is destroyed and the callback
    // can no longer run.
    QObject::connect(dialog, &QDialog::accepted, parent, std::move(accepted));
    dialog->open();
}
