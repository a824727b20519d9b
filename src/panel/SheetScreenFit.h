#pragma once

#include <QElapsedTimer>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QSize>

class QDialog;

// Keeps a window opened over the main window (a form, a list, the settings) inside the visible
// area of its screen, by the rule of fitSheetToScreen: as it shows, and as a notice at its top
// asks for room or gives it back. The window grows for the notice where the screen has the room
// and moves up where it would reach past the bottom edge; where the screen lacks the room, the
// notice takes it inside the window. Once the notice goes, the window has its own size again, and
// its place too unless the operator moved it meanwhile. A window that sets itself a least size
// (for its look on a usual screen) larger than a small screen has the room for is given less,
// never below what its layout needs.
//
// A window the window manager holds at a size (maximised, full screen, minimised) is left as it
// is: the notice takes its room inside. Given back its own size by the window manager, it is
// fitted again, so a notice that came or went meanwhile is accounted for.
class SheetScreenFit final : public QObject
{
    Q_OBJECT

public:
    // The fit of `sheet`, made on first use; it lives as long as the window.
    static SheetScreenFit *of(QDialog *sheet);

    // The room a notice takes at the window's top now (0: none): the window's content moves down
    // by as much, and the window is fitted anew.
    void setNoticeHeight(int height);

    // Fits the window to its screen now.
    void fit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit SheetScreenFit(QDialog *sheet);

    bool isHeldByTheWindowManager() const;
    // A window of no fixed size took a size of the operator's (dragged at its edge).
    bool isResizedByTheOperator() const;
    // A shown window took another size itself (for a page of another height): not the fit's.
    bool isResizedByItself() const;
    // The window's title bar and borders; before the window manager has framed the window, those
    // of the window it stands over (`estimated` tells).
    QMargins decorations(bool *estimated) const;
    // The window's own size, and where the operator (or the program) put its frame.
    QSize ownSize() const;
    QPoint ownPlace() const;
    void fitOnce(QSize own);
    // A window of no fixed size whose own least size is larger than `size` (the size the fit gives
    // it, on a screen too small for that least size) takes `size` for its least size meanwhile:
    // its own again once the fit gives it the room.
    void giveWayToScreen(QSize size);

    QDialog *m_sheet;
    int m_noticeHeight = 0;
    // The window's own size (invalid until first fitted), and the size the fit last gave it.
    QSize m_own;
    QSize m_fitted;
    // The window's own least size while it gives way to a small screen (invalid otherwise).
    QSize m_ownMinimum;
    // Since the last fit or the window manager's release: sizes that come meanwhile are answers to
    // requests, not the operator's.
    QElapsedTimer m_sinceFit;
    // Where the fit last put the window's frame, and how far that is from where it was before:
    // left there, the window goes back by as much once it needs no more room.
    QPoint m_placedAt;
    QPoint m_shift;
    bool m_fitting = false;
    bool m_fitAgain = false;
    // Fitted as it shows, before the dialog places itself.
    bool m_showing = false;
    // The last fit went by the decorations of the window under this one: fitted again once the
    // window manager has framed this one.
    bool m_decorationsEstimated = false;
    // Given back its own size by the window manager: the size it had as it was released, until
    // the window manager's own size for it comes.
    bool m_awaitingRestore = false;
    QSize m_heldSize;
};
