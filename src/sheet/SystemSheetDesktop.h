#pragma once

#include "sheet/SheetDesktop.h"

#include <QStringList>

// The desktop of a Linux session:
//   - mail through xdg-email (xdg-utils), started with an argument list (no shell) and never
//     waited for. A program that cannot start, or exits with an error (3: no mail program
//     configured), counts as no mail program. The process is left running when the window
//     closes: it may be the mail program itself, waiting for the user to send;
//   - reveal through the file manager's D-Bus interface (org.freedesktop.FileManager1), else by
//     opening the folder;
//   - printing through Qt's print dialog.
class SystemSheetDesktop : public SheetDesktop
{
public:
    void composeMail(const MatchSheetMail &mail, const QString &attachment, QObject *context,
                     std::function<void(bool opened)> finished) override;
    void revealFile(const QString &path) override;
    void choosePrinter(QPrinter *printer, QWidget *parent, std::function<void()> accepted) override;

    // The arguments given to xdg-email.
    static QStringList mailArguments(const MatchSheetMail &mail, const QString &attachment);

    // The file to attach: `path` itself, or, when its path holds a quote or a comma (which
    // xdg-email passes unescaped inside the quoted attachment list of some mail programs), a
    // copy with those characters made "-" in a private temporary folder kept for the whole run.
    static QString mailAttachment(const QString &path);
};
