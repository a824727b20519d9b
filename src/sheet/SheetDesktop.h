#pragma once

#include <QString>

#include <functional>

struct MatchSheetMail;
class QObject;
class QPrinter;
class QWidget;

// What the match sheet window asks of the desktop: a new message in the mail program, a file
// shown in the file manager, a printer chosen by the user. One small interface so tests can stand
// in for the desktop. Nothing here blocks: answers come later through the callbacks, on the GUI
// thread, and never once `context` (or `parent`) is gone.
class SheetDesktop
{
public:
    virtual ~SheetDesktop() = default;

    // Opens a new message with the mail's recipients, subject and body and `attachment` attached.
    // `finished` tells whether a mail program took it.
    virtual void composeMail(const MatchSheetMail &mail, const QString &attachment,
                             QObject *context, std::function<void(bool opened)> finished)
        = 0;

    // Shows the file selected in the file manager, or at least its folder.
    virtual void revealFile(const QString &path) = 0;

    // Lets the user set up `printer` in a window-modal print dialog over `parent`; `accepted`
    // runs when they confirm, with `printer` ready to paint on.
    virtual void choosePrinter(QPrinter *printer, QWidget *parent, std::function<void()> accepted)
        = 0;
};
