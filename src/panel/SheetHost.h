#pragma once

#include "panel/WaitingQuestionNotice.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <type_traits>
#include <utility>

class QWidget;
class QWindow;

// Shows the main window's sheets one at a time, each as a window-modal dialog over the window
// (QDialog::open(), never exec()). Every sheet is tied to a "requested" flag held by its owner
// (the flow or the model):
//   - the flag rising asks for the sheet. While another sheet stands over the window (one of
//     this host's, or of another host on the same window), a question of the flow waits its turn
//     (in the order the flags rose) and opens when the window is free; a window the operator
//     asked for (WhenBusy::Drop) does not open later: its flag falls at once;
//   - the sheet is built by its factory at each opening (fresh state) and destroyed after it
//     closes;
//   - Escape and the title bar's close button do not close the sheet themselves: they lower its
//     flag, and the falling flag closes it. A sheet that calls accept()/reject() on itself gets
//     its flag lowered after it has closed. Either way the owner's flag never stays up behind a
//     closed sheet;
//   - the flag falling from elsewhere (a phone, a menu command, the sheet's own callback) closes
//     the sheet without emitting accepted/rejected/finished, so no action of the sheet runs;
//   - a sheet that closes with the keyboard gives it back to the control of the window that had
//     it when the sheet opened (WindowKeyboard::returnFocusWhenClosed);
//   - a question asked while another program is in front (a global key, a phone) shows without
//     taking the keyboard from that program, and the window asks for attention. The desktop would
//     give the keyboard to a modal window as it maps it, so that sheet stays modeless until the
//     operator comes to it (the window or the sheet itself gets the keyboard); then it stands in
//     front of the window as its modal sheet, with the keys. A window the operator asks for
//     always opens in front, and so does a question that waited for a sheet answered at the
//     scoreboard, also when a window of that sheet's own (its warning) closed it in its click;
//   - the keyboard given to a sheet that has closed meanwhile goes on to the window;
//   - the window blocked under its sheet never keeps the keyboard: given to it (by the desktop
//     as it maps or frames the window, by a click), the keyboard goes on to the sheet;
//   - a question waiting for a window the operator opened (one of this host's WhenBusy::Drop
//     sheets, or another host's window standing over the same window) is announced on that
//     window, by its title (setTitle), with a WaitingQuestionNotice that goes once no question
//     waits; the window itself stays as it is, with whatever the operator typed in it. (A question
//     waiting for another question says nothing: it opens as that one is answered.)
//   - every sheet shows inside the visible area of its screen, and stays there as a notice makes
//     room at its top (SheetScreenFit).
//
// Registering a sheet is one call, with the flag's getter, its change signal and its setter:
//
//   m_sheets->addSheet(QStringLiteral("playerManager"), m_flow, &PanelFlow::showPlayerManager,
//                      &PanelFlow::showPlayerManagerChanged, &PanelFlow::setShowPlayerManager,
//                      [this](QWidget *window) { return new PlayerManagerView(m_store, window); });
//
// Any getter whose value tests true while the sheet is wanted works (a bool, an optional side
// or set index); the setter is called with an empty value ({}: false, nullopt) to lower it. In
// place of a setter a callable can lower the flag (`[flow] { flow->closeSetEdit(); }`).
class SheetHost final : public QObject
{
    Q_OBJECT

public:
    // Builds the sheet's dialog with the window as its parent.
    using Factory = std::function<QDialog *(QWidget *window)>;

    // What a request does while another sheet stands over the window.
    enum class WhenBusy {
        // A question of the flow, due whatever the operator does: it opens when the window is
        // free.
        Wait,
        // A window the operator asked for: nothing opens later because of a click or a key
        // given earlier; its flag falls.
        Drop,
    };

    explicit SheetHost(QWidget *window);
    ~SheetHost() override;

    // The plain form: how to read the flag, how to lower it, how to build the sheet. Call
    // refresh() after the flag changes.
    void addSheet(const QString &name, std::function<bool()> isRequested,
                  std::function<void()> clear, Factory factory);

    // The flag on a QObject with a change signal, followed from now on.
    template<typename Owner, typename Getter, typename Signal, typename Clear>
    void addSheet(const QString &name, Owner *owner, Getter getter, Signal changed, Clear clear,
                  Factory factory)
    {
        std::function<void()> lower;
        if constexpr (std::is_member_function_pointer_v<Clear>)
            lower = [owner, clear] { lowerWithSetter(owner, clear); };
        else
            lower = std::move(clear);
        addSheet(
            name, [owner, getter] { return static_cast<bool>(std::invoke(getter, owner)); },
            std::move(lower), std::move(factory));
        connect(owner, changed, this, [this] { refresh(); });
    }

    // What the sheets so named do when asked for while the window is busy; Wait unless set.
    void setWhenBusy(const QStringList &names, WhenBusy whenBusy);

    // The title a question so named is announced by while it waits (read each time it is
    // announced, so it follows the state and the language).
    void setTitle(const QString &name, std::function<QString()> title);

    // Reads every flag again: closes a sheet whose flag fell, queues new requests (or drops
    // them), opens the next sheet when the window is free.
    void refresh();

    // The sheet on screen, or none.
    QString currentName() const;
    QDialog *currentSheet() const { return m_current; }
    // The sheet on screen was opened behind another program and waits for the window.
    bool isWaitingBehindAnotherProgram() const { return m_behindAnotherProgram; }
    // Requests waiting for the current sheet to close, in the order they came.
    QStringList waitingNames() const;
    // The notice of the questions waiting, on the window that stands over this one; none when no
    // question waits for a window the operator opened.
    WaitingQuestionNotice *waitingNotice() const { return m_notice; }

Q_SIGNALS:
    void sheetOpened(const QString &name, QDialog *sheet);
    void sheetClosed(const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Sheet
    {
        QString name;
        std::function<bool()> isRequested;
        std::function<void()> clear;
        Factory factory;
        WhenBusy whenBusy = WhenBusy::Wait;
    };

    template<typename Owner, typename Class, typename Value>
    static void lowerWithSetter(Owner *owner, void (Class::*setter)(Value))
    {
        (owner->*setter)(std::decay_t<Value> {});
    }

    void sync();
    bool isBusy() const;
    void dropRequestsThatCannotWait();
    void openNext();
    void bringToFront();
    void closeCurrent();
    void closedFromInside(int sheetIndex);
    void focusWindowChanged(QWindow *focus);
    // The keyboard to the sheet in front of the window (or the window over that sheet), or to
    // the window when no sheet stands over it.
    void giveKeyboardToTheFront();
    // After a sheet answered at the scoreboard: the keyboard to the sheet that follows, or to
    // the window.
    void keepTheKeyboardHere();
    static bool isSheetOf(QWindow *candidate, QWidget *window);
    // Shows, updates or withdraws the notice of the questions waiting.
    void announceWaitingQuestions();
    // The window the operator opened that stands over this one: the current sheet, or a sheet of
    // another host; none when a question stands there, or no sheet.
    QDialog *windowStandingOver() const;

    QWidget *m_window;
    QList<Sheet> m_sheets;
    QHash<QString, std::function<QString()>> m_titles;
    QPointer<WaitingQuestionNotice> m_notice;
    QList<int> m_waiting;
    int m_currentIndex = -1;
    QPointer<QDialog> m_current;
    // The same sheet as a plain QObject, for the event filter: events still arrive while the
    // dialog is being destroyed, when it is no longer a QDialog and m_current may not be read.
    QPointer<QObject> m_currentObject;
    bool m_syncing = false;
    bool m_syncAgain = false;
    bool m_behindAnotherProgram = false;
    bool m_programWasInFront = false;
    // The sheet that has just closed was answered from the scoreboard itself (it held the
    // keyboard as its answer came): the operator is here, whatever the desktop says meanwhile.
    bool m_answeredHere = false;
    bool m_keepingTheKeyboard = false;
    // The sheet answered here closed while a window of its own still blocked the window: the
    // answer holds until the window is free again.
    bool m_answerStillGoing = false;
    // The program had the keyboard at the last word of the window system about it, while the
    // current sheet stood.
    bool m_currentHasKeyboard = false;
};
