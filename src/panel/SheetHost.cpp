#include "panel/SheetHost.h"

#include "app/ModalBlock.h"
#include "panel/FocusRing.h"
#include "panel/SheetScreenFit.h"
#include "panel/WaitingQuestionNotice.h"
#include "panel/WindowKeyboard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QTimer>
#include <QVariant>
#include <QWindow>

#include <utility>

namespace {

// Set on every sheet a host opens: true on a question of the flow (WhenBusy::Wait), false on a
// window the operator opened. Another host on the same window reads it to know where a question
// waiting for that window may be announced.
constexpr char isQuestionProperty[] = "velmoraSheetIsQuestion";

// Whether the focus in `window` last moved by keyboard (Qt forgets it on a click there).
bool workedByKeyboard(const QWidget *window)
{
    return window && window->testAttribute(Qt::WA_KeyboardFocusChange);
}

} // namespace

SheetHost::SheetHost(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    // Qt tells every widget of a window when a modal window comes over it or goes.
    m_window->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &SheetHost::focusWindowChanged);
}

SheetHost::~SheetHost()
{
    // The sheet closing below frees the window: nothing is to open now.
    m_window->removeEventFilter(this);
    disconnect(qGuiApp, nullptr, this, nullptr);
    // A notice on another host's window goes with this host; one on its own sheet goes with it.
    if (m_notice && m_notice->parentWidget() != m_current.data())
        m_notice->withdraw();
    if (m_current) {
        m_current->removeEventFilter(this);
        m_current->disconnect(this);
        delete m_current.data();
    }
}

void SheetHost::addSheet(const QString &name, std::function<bool()> isRequested,
                         std::function<void()> clear, Factory factory)
{
    m_sheets.append({name, std::move(isRequested), std::move(clear), std::move(factory)});
    refresh();
}

void SheetHost::setWhenBusy(const QStringList &names, WhenBusy whenBusy)
{
    for (Sheet &sheet : m_sheets) {
        if (names.contains(sheet.name))
            sheet.whenBusy = whenBusy;
    }
    refresh();
}

void SheetHost::setTitle(const QString &name, std::function<QString()> title)
{
    m_titles.insert(name, std::move(title));
}

void SheetHost::refresh()
{
    // A flag written while the host reacts (a sheet's callback, a clear) is read on the next
    // round of the same call instead of nesting.
    if (m_syncing) {
        m_syncAgain = true;
        return;
    }
    m_syncing = true;
    do {
        m_syncAgain = false;
        sync();
    } while (m_syncAgain);
    m_syncing = false;
    announceWaitingQuestions();
    // The keyboard stays with the scoreboard after a sheet answered there: asked for at once,
    // while the answer is the operator's last input, rather than left to the desktop, which may
    // hand it to another program used before the sheet. The answer's own work may raise the next
    // flag after this round (one change signal each), so the word holds until the event loop
    // turns: a sheet asked for by the answer opens in front too.
    if (m_answeredHere && !m_keepingTheKeyboard) {
        m_keepingTheKeyboard = true;
        QTimer::singleShot(0, this, [this] {
            m_keepingTheKeyboard = false;
            // The sheet was closed from a window of its own that still stood over this one as it
            // closed (its warning, answered by a click or a key): the sheet that waited opens once
            // that window has gone, as the answer's follow-up.
            if (m_answerStillGoing)
                return;
            m_answeredHere = false;
            keepTheKeyboardHere();
        });
    }
}

void SheetHost::sync()
{
    if (m_currentIndex >= 0 && !m_sheets.at(m_currentIndex).isRequested())
        closeCurrent();
    for (int i = 0; i < m_sheets.size(); ++i) {
        const bool requested = m_sheets.at(i).isRequested();
        const bool waiting = m_waiting.contains(i);
        if (requested && !waiting && i != m_currentIndex)
            m_waiting.append(i);
        else if (!requested && waiting)
            m_waiting.removeOne(i);
    }
    if (!isBusy())
        openNext();
    if (isBusy())
        dropRequestsThatCannotWait();
}

bool SheetHost::isBusy() const
{
    return m_currentIndex >= 0 || isBlockedByModal(m_window);
}

void SheetHost::dropRequestsThatCannotWait()
{
    // A window the operator asked for while another sheet stands over this one is not kept for
    // later: it would open long after the click or key, over whatever is then on screen.
    for (qsizetype i = m_waiting.size() - 1; i >= 0; --i) {
        const Sheet &sheet = m_sheets.at(m_waiting.at(i));
        if (sheet.whenBusy != WhenBusy::Drop)
            continue;
        m_waiting.removeAt(i);
        sheet.clear();
    }
}

void SheetHost::openNext()
{
    if (m_waiting.isEmpty())
        return;
    const int index = m_waiting.takeFirst();
    const Sheet &sheet = m_sheets.at(index);
    QDialog *dialog = sheet.factory(m_window);
    if (!dialog) {
        // Nothing to show: the request is answered as if the sheet had been closed.
        sheet.clear();
        m_syncAgain = true;
        return;
    }
    m_currentIndex = index;
    m_current = dialog;
    m_currentObject = dialog;
    dialog->setProperty(isQuestionProperty, sheet.whenBusy == WhenBusy::Wait);
    // It shows inside its screen, and stays there as a notice makes room at its top.
    SheetScreenFit::of(dialog);
    dialog->installEventFilter(this);
    connect(dialog, &QDialog::finished, this, [this, index] { closedFromInside(index); });
    // Every sheet keeps the windows' keyboard habits: Return presses the focused button, Esc and
    // Ctrl+W close, the focus shows. Closed with the keyboard, it leaves it where the operator
    // was.
    WindowKeyboard::install(dialog);
    WindowKeyboard::returnFocusWhenClosed(dialog);
    // Asked for from the keyboard (the window, or the question in front that led here, is being
    // worked with the keys), it shows its focus on the control it opens on, before any Tab.
    if (workedByKeyboard(m_window->window()) || workedByKeyboard(QApplication::activeWindow()))
        showFocusRingsFromTheStart(dialog);
    // The program was in front and no window of it is active now: another program is in front
    // and keeps the keyboard. (A window just shown, not yet activated, is not behind anything.)
    // A window the operator asked for (a click, a key of ours) was asked for with the program in
    // front, even while the desktop has not told it so yet: it opens in front, with the keys.
    QWidget *window = m_window->window();
    // A sheet that follows the answer to another, given at the scoreboard, opens in front: the
    // answered sheet has just gone, so no window of the program is active for a moment, yet the
    // operator is here.
    m_currentHasKeyboard = QApplication::activeWindow() != nullptr || m_answeredHere;
    m_programWasInFront = m_programWasInFront || QApplication::activeWindow();
    m_behindAnotherProgram = sheet.whenBusy == WhenBusy::Wait && m_programWasInFront
        && window->isVisible() && !QApplication::activeWindow() && !m_answeredHere;
    if (m_behindAnotherProgram) {
        dialog->setAttribute(Qt::WA_ShowWithoutActivating);
        dialog->setWindowModality(Qt::NonModal);
        dialog->show();
        QApplication::alert(window);
    } else {
        dialog->setWindowModality(Qt::WindowModal);
        dialog->open();
    }
    Q_EMIT sheetOpened(sheet.name, dialog);
}

void SheetHost::bringToFront()
{
    m_behindAnotherProgram = false;
    QDialog *dialog = m_current;
    // Modality takes effect as a window is shown: shown again, it blocks the window behind it.
    dialog->hide();
    dialog->setAttribute(Qt::WA_ShowWithoutActivating, false);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
    // The operator came to the program: the sheet takes the keyboard it had (a click on it hands
    // the keyboard to the sheet, which gives it up as it is hidden and shown again).
    dialog->activateWindow();
    // Hidden while it had the keyboard, it is no longer Qt's active window: given the keyboard
    // again, it becomes that too.
    WindowKeyboard::becomeActiveWhenFocused(dialog);
}

void SheetHost::closeCurrent()
{
    const QString name = currentName();
    QDialog *dialog = m_current;
    m_current = nullptr;
    m_currentObject = nullptr;
    m_currentIndex = -1;
    // Closed while the program had the keyboard (answered by a key or a click on it, or its flag
    // fell meanwhile): the operator is at the scoreboard. Read from the last word of the window
    // system, not from Qt's active window, which the sheet's hiding may already have cleared.
    m_answeredHere = m_answeredHere
        || (dialog && !m_behindAnotherProgram
            && (m_currentHasKeyboard || QApplication::activeWindow() == dialog));
    m_currentHasKeyboard = false;
    m_behindAnotherProgram = false;
    if (dialog) {
        dialog->removeEventFilter(this);
        dialog->disconnect(this);
        // Hiding (not done()) emits none of the dialog's result signals: no action of the sheet
        // runs when it closes from outside.
        dialog->hide();
        dialog->deleteLater();
        // Qt forgets the focus of a window it destroys without a word: if the window system had
        // already given the keyboard back to the window under the sheet, that window is Qt's
        // active one again (else keys would reach none of its controls).
        QWidget *window = m_window->window();
        connect(dialog, &QObject::destroyed, window, [window] {
            QTimer::singleShot(
                0, window, [window] { WindowKeyboard::becomeActiveIfItHasTheKeyboard(window); });
        });
    }
    Q_EMIT sheetClosed(name);
}

void SheetHost::announceWaitingQuestions()
{
    QStringList titles;
    for (const int index : std::as_const(m_waiting)) {
        const Sheet &sheet = m_sheets.at(index);
        if (sheet.whenBusy != WhenBusy::Wait)
            continue;
        const auto title = m_titles.constFind(sheet.name);
        titles.append(title != m_titles.cend() && *title ? (*title)() : QString());
    }
    QDialog *standing = titles.isEmpty() ? nullptr : windowStandingOver();
    if (m_notice && m_notice->parentWidget() != standing) {
        // No question waits any more, and the window stays: it gets its room back. A window that
        // has closed takes its notice with it.
        if (m_notice->parentWidget()->isVisible())
            m_notice->withdraw();
        m_notice = nullptr;
    }
    if (!standing)
        return;
    if (!m_notice) {
        m_notice = new WaitingQuestionNotice(standing);
        // With another program in front, the window asks for attention, as a question that opens
        // there does.
        if (!QApplication::activeWindow())
            QApplication::alert(m_window->window());
    }
    m_notice->setTitles(titles);
}

QDialog *SheetHost::windowStandingOver() const
{
    if (m_currentIndex >= 0) {
        const bool askedFor = m_sheets.at(m_currentIndex).whenBusy == WhenBusy::Drop;
        return askedFor && m_current && m_current->isVisible() ? m_current.data() : nullptr;
    }
    QWidget *window = m_window->window();
    for (QWidget *top : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QDialog *>(top);
        if (!dialog || !dialog->isVisible() || dialog->windowModality() != Qt::WindowModal
            || !dialog->parentWidget() || dialog->parentWidget()->window() != window)
            continue;
        const QVariant question = dialog->property(isQuestionProperty);
        if (question.isValid() && !question.toBool())
            return dialog;
    }
    return nullptr;
}

void SheetHost::closedFromInside(int sheetIndex)
{
    if (sheetIndex != m_currentIndex)
        return;
    const Sheet &sheet = m_sheets.at(sheetIndex);
    // The window freed by the closing sheet is read again once its flag has fallen, not in
    // between (where the flag still up would bring the same sheet back).
    const bool wasSyncing = std::exchange(m_syncing, true);
    closeCurrent();
    // Closed from inside a window of its own (a warning calling accept() on the sheet in the
    // middle of its click), the window stays blocked by that one until it has finished: the
    // answer given here holds until then, though the event loop turns meanwhile.
    m_answerStillGoing = m_answeredHere && isBlockedByModal(m_window);
    if (sheet.isRequested())
        sheet.clear();
    m_syncing = wasSyncing;
    // An owner that keeps its flag up gets the sheet again, built afresh.
    if (wasSyncing)
        m_syncAgain = true;
    else
        refresh();
}

void SheetHost::keepTheKeyboardHere()
{
    QWidget *window = m_window->window();
    QWidget *front = m_current ? static_cast<QWidget *>(m_current) : window;
    if (m_behindAnotherProgram || (!m_current && QApplication::activeModalWidget()))
        return;
    if (!front->isVisible() || !window->isVisible())
        return;
    front->activateWindow();
    WindowKeyboard::becomeActiveWhenFocused(front);
}

void SheetHost::focusWindowChanged(QWindow *focus)
{
    if (focus)
        m_programWasInFront = true;
    // The keyboard went to another program only if the sheet was still on screen as the
    // program lost it (its own hiding drops Qt's focus too).
    if (m_current && (focus || m_current->isVisible()))
        m_currentHasKeyboard = focus != nullptr;
    QWidget *window = m_window->window();
    if (!focus) {
        // Qt drops the focus of a sheet's window that went while the window system had already
        // given the keyboard to the window under it: it goes on to that window.
        if (!m_current)
            QTimer::singleShot(
                0, window, [window] { WindowKeyboard::becomeActiveIfItHasTheKeyboard(window); });
        return;
    }
    // The keyboard went to a sheet of this window that has closed meanwhile (its activation was
    // on its way as it closed): it would go nowhere. It goes on to the window, or to the sheet in
    // front of it.
    if (!focus->isVisible() && window->isVisible() && isSheetOf(focus, window)) {
        QTimer::singleShot(0, window, [this, window] {
            QWindow *now = QGuiApplication::focusWindow();
            if (now && !now->isVisible() && isSheetOf(now, window))
                giveKeyboardToTheFront();
        });
        return;
    }
    if (!m_current)
        return;
    const bool toTheWindow = focus == window->windowHandle();
    const bool toTheSheet = focus == m_current->windowHandle();
    // However the operator comes to a sheet that waited behind another program (a click on it,
    // Alt+Tab to it or to the window), it stands in front of the window as its modal sheet.
    if (m_behindAnotherProgram && (toTheWindow || toTheSheet)) {
        bringToFront();
        return;
    }
    if (!toTheWindow)
        return;
    giveKeyboardToTheFront();
}

bool SheetHost::isSheetOf(QWindow *candidate, QWidget *window)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() != candidate)
            continue;
        for (QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
            if (up == window)
                return true;
        }
    }
    return false;
}

void SheetHost::giveKeyboardToTheFront()
{
    QWidget *window = m_window->window();
    if (!m_current) {
        if (window->isVisible() && !QApplication::activeModalWidget()) {
            window->activateWindow();
            WindowKeyboard::becomeActiveWhenFocused(window);
        }
        return;
    }
    // The window itself got the keyboard while its sheet blocks it (the desktop framing the
    // window after the sheet came up, a click on it): keys typed there would go nowhere. The
    // keyboard goes on to the sheet, or to the window that stands over the sheet in turn.
    QWidget *front = m_current;
    if (QWidget *modal = QApplication::activeModalWidget()) {
        for (QWidget *owner = modal; owner; owner = owner->parentWidget()) {
            if (owner == m_current) {
                front = modal;
                break;
            }
        }
    }
    if (!front->isVisible())
        return;
    front->raise();
    front->activateWindow();
}

bool SheetHost::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::WindowUnblocked) {
        // A question waiting for another host's sheet (or any modal window) on the same window
        // opens as it goes: once Qt has told every window, not here, in the middle of its walk
        // over its list of windows, which a sheet's new window would change under it.
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_answerStillGoing = false;
                refresh();
            },
            Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }
    if (watched == m_window && event->type() == QEvent::LanguageChange) {
        // The waiting questions' titles in the new language.
        announceWaitingQuestions();
        return QObject::eventFilter(watched, event);
    }
    if (m_currentIndex < 0 || !m_currentObject || watched != m_currentObject.data())
        return QObject::eventFilter(watched, event);
    const bool escape = event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
        && static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier;
    const bool closeButton = event->type() == QEvent::Close;
    if (!escape && !closeButton)
        return QObject::eventFilter(watched, event);
    event->ignore();
    // The sheet closes when its flag falls (refresh follows the owner's change signal, or the
    // call below for a flag without one).
    m_sheets.at(m_currentIndex).clear();
    refresh();
    return true;
}

QString SheetHost::currentName() const
{
    return m_currentIndex >= 0 ? m_sheets.at(m_currentIndex).name : QString();
}

QStringList SheetHost::waitingNames() const
{
    QStringList names;
    for (const int index : m_waiting)
        names.append(m_sheets.at(index).name);
    return names;
}
