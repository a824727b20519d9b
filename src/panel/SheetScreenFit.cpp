#include "panel/SheetScreenFit.h"

#include "panel/WindowFit.h"

#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <algorithm>

namespace {

// How long a window released by the window manager (restored from maximised) waits at most for
// the window manager's size for it: the request to restore it and the size it comes back at reach
// the program one after the other, in either order.
constexpr int restoreWaitMs = 500;

} // namespace

SheetScreenFit::SheetScreenFit(QDialog *sheet)
    : QObject(sheet)
    , m_sheet(sheet)
{
    setObjectName(QStringLiteral("sheetScreenFit"));
    sheet->installEventFilter(this);
}

SheetScreenFit *SheetScreenFit::of(QDialog *sheet)
{
    if (auto *fit = sheet->findChild<SheetScreenFit *>(QStringLiteral("sheetScreenFit"),
                                                       Qt::FindDirectChildrenOnly))
        return fit;
    return new SheetScreenFit(sheet);
}

void SheetScreenFit::setNoticeHeight(int height)
{
    const int delta = height - m_noticeHeight;
    if (delta == 0)
        return;
    // Read before the layout takes the room in, which may already resize the window to its new
    // least size.
    const QSize own = ownSize();
    m_noticeHeight = height;
    // A size the window takes from its new least size is none of its own.
    const bool nested = m_fitting;
    m_fitting = true;
    if (QLayout *layout = m_sheet->layout()) {
        QMargins margins = layout->contentsMargins();
        margins.setTop(margins.top() + delta);
        layout->setContentsMargins(margins);
        // Now, so the window's least size takes the room in or gives it back before the window is
        // resized.
        layout->activate();
    }
    m_fitting = nested;
    if (m_fitting || m_awaitingRestore || isHeldByTheWindowManager()) {
        fit();
        return;
    }
    m_fitting = true;
    m_fitAgain = false;
    fitOnce(own);
    m_fitting = false;
    // The notice wrapped anew at the window's new width.
    if (m_fitAgain)
        fit();
}

bool SheetScreenFit::isResizedByTheOperator() const
{
    // The window manager's answers to the fit's requests (and the size it gives back a window it
    // releases, held to the window's least size) come within moments.
    constexpr qint64 answersWithinMs = 1000;
    if (!m_own.isValid() || m_fitting || m_awaitingRestore || isHeldByTheWindowManager()
        || !m_sheet->isVisible() || m_sheet->size() == m_fitted
        || m_sheet->minimumSize() == m_sheet->maximumSize()
        || (m_sinceFit.isValid() && m_sinceFit.elapsed() <= answersWithinMs))
        return false;
    // A window the window manager maximises takes the screen's size before it is told so.
    bool estimated = false;
    const QScreen *screen = m_sheet->screen();
    const QSize room
        = screen ? screen->availableGeometry().size().shrunkBy(decorations(&estimated)) : QSize();
    return !room.isValid() || m_sheet->width() < room.width() || m_sheet->height() < room.height();
}

bool SheetScreenFit::isResizedByItself() const
{
    return m_own.isValid() && !m_fitting && !m_awaitingRestore && !isHeldByTheWindowManager()
        && m_sheet->isVisible() && m_sheet->size() != m_fitted;
}

bool SheetScreenFit::isHeldByTheWindowManager() const
{
    const Qt::WindowStates held = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;
    if (!(m_sheet->windowState() & held))
        return false;
    // A window of fixed size keeps it whatever state it was asked for.
    return m_sheet->minimumSize() != m_sheet->maximumSize();
}

QMargins SheetScreenFit::decorations(bool *estimated) const
{
    const auto marginsOf = [](const QWidget *window) {
        const QWindow *handle = window ? window->windowHandle() : nullptr;
        return handle ? handle->frameMargins() : QMargins();
    };
    const QMargins own = marginsOf(m_sheet);
    *estimated = own.isNull() && m_sheet->parentWidget();
    return *estimated ? marginsOf(m_sheet->parentWidget()->window()) : own;
}

QSize SheetScreenFit::ownSize() const
{
    if (!m_own.isValid())
        return m_sheet->size();
    // A window of fixed size that took another one itself (a sheet rebuilt in another language)
    // has that for its own, less what the fit gave it.
    QSize own = m_own;
    const QSize given = m_fitted - m_own;
    if (m_sheet->minimumWidth() == m_sheet->maximumWidth() && m_sheet->width() != m_fitted.width())
        own.setWidth(m_sheet->width() - given.width());
    if (m_sheet->minimumHeight() == m_sheet->maximumHeight()
        && m_sheet->height() != m_fitted.height())
        own.setHeight(m_sheet->height() - given.height());
    return own;
}

QPoint SheetScreenFit::ownPlace() const
{
    // Back where the fit found it, unless it was moved since.
    return m_sheet->pos() == m_placedAt ? m_placedAt + m_shift : m_sheet->pos();
}

void SheetScreenFit::fit()
{
    // A change asked for while fitting (the notice wraps anew at the new width) is taken on the
    // next round.
    if (m_fitting) {
        m_fitAgain = true;
        return;
    }
    if (m_awaitingRestore || isHeldByTheWindowManager())
        return;
    m_fitting = true;
    int rounds = 0;
    do {
        m_fitAgain = false;
        fitOnce(ownSize());
    } while (m_fitAgain && ++rounds < 3);
    m_fitting = false;
}

void SheetScreenFit::fitOnce(QSize own)
{
    QScreen *screen = m_sheet->screen();
    if (!m_sheet->isWindow() || !screen || isHeldByTheWindowManager())
        return;
    const QMargins decorations = this->decorations(&m_decorationsEstimated);
    const QPoint at = ownPlace();
    SheetFitRequest request;
    request.visibleFrame = screen->availableGeometry();
    request.decorations = decorations.toMarginsF();
    request.ownSize = own;
    request.frame = QRectF(at, own.grownBy(decorations));
    request.noticeHeight = m_noticeHeight;
    QSize least = own + QSize(0, m_noticeHeight);
    if (QLayout *layout = m_sheet->layout()) {
        layout->activate();
        least = least.boundedTo(layout->totalMinimumSize());
    }
    request.minimumSize = least;
    const QRect frame = fitSheetToScreen(request).toRect();
    const QSize size = frame.size().shrunkBy(decorations);

    m_own = own;
    m_fitted = size;
    m_sinceFit.start();
    const bool fixedWidth = m_sheet->minimumWidth() == m_sheet->maximumWidth();
    const bool fixedHeight = m_sheet->minimumHeight() == m_sheet->maximumHeight();
    if (fixedWidth)
        m_sheet->setFixedWidth(size.width());
    if (fixedHeight)
        m_sheet->setFixedHeight(size.height());
    if (!fixedWidth && !fixedHeight)
        giveWayToScreen(size);
    if ((!fixedWidth || !fixedHeight) && m_sheet->size() != size)
        m_sheet->resize(size);
    // A dialog shown for the first time is placed by its own rule (over the window under it, inside
    // the screen) once it has its size.
    const bool placedByItself = m_showing && !m_sheet->testAttribute(Qt::WA_Moved);
    if (placedByItself) {
        m_placedAt = m_sheet->pos();
        m_shift = QPoint();
        return;
    }
    if (m_sheet->pos() != frame.topLeft())
        m_sheet->move(frame.topLeft());
    m_placedAt = frame.topLeft();
    m_shift = at - m_placedAt;
}

void SheetScreenFit::giveWayToScreen(QSize size)
{
    // The size given is never below what the window's layout needs: the part of its content that
    // can give room (a page drawn smaller) gives it.
    const QSize own = m_ownMinimum.isValid() ? m_ownMinimum : m_sheet->minimumSize();
    const QSize least = own.boundedTo(size);
    m_ownMinimum = least == own ? QSize() : own;
    if (m_sheet->minimumSize() != least)
        m_sheet->setMinimumSize(least);
}

bool SheetScreenFit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_sheet)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Show:
        // Before the window is mapped: it shows inside the screen from the start.
        m_showing = true;
        fit();
        m_showing = false;
        break;
    case QEvent::Move:
    case QEvent::Resize:
        // The operator's size comes through the window manager; a size the program gave the
        // window (a page of another height) comes straight.
        if (event->type() == QEvent::Resize && event->spontaneous() && isResizedByTheOperator()) {
            // Its new own size, with the room the fit gave it.
            m_own += m_sheet->size() - m_fitted;
            m_fitted = m_sheet->size();
        } else if (event->type() == QEvent::Resize && isResizedByItself()) {
            // Its new own size is the one it took, less the notice's room its content was measured
            // with: fitted to the screen again, as it would be had it opened at that size.
            const bool fixedWidth = m_sheet->minimumWidth() == m_sheet->maximumWidth();
            const bool fixedHeight = m_sheet->minimumHeight() == m_sheet->maximumHeight();
            if (!fixedWidth)
                m_own.setWidth(m_sheet->width());
            if (!fixedHeight)
                m_own.setHeight(std::max(0, m_sheet->height() - m_noticeHeight));
            QTimer::singleShot(0, this, &SheetScreenFit::fit);
        }
        if (m_awaitingRestore && m_sheet->size() != m_heldSize) {
            // The window manager's size for the released window has come (with its place).
            m_awaitingRestore = false;
            QTimer::singleShot(0, this, &SheetScreenFit::fit);
        } else if (m_decorationsEstimated && !m_fitting && m_sheet->isVisible()) {
            // Framed now: its own title bar and borders may differ from the estimate.
            bool estimated = true;
            decorations(&estimated);
            if (!estimated)
                QTimer::singleShot(0, this, &SheetScreenFit::fit);
        }
        break;
    case QEvent::WindowStateChange: {
        const auto *change = static_cast<QWindowStateChangeEvent *>(event);
        const Qt::WindowStates held
            = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;
        if ((change->oldState() & held) && !isHeldByTheWindowManager()
            && m_sheet->minimumSize() != m_sheet->maximumSize()) {
            // Its own size comes from the window manager (the size the window had as it was
            // maximised, the room a notice had then included): fitted once it has come.
            m_awaitingRestore = true;
            m_heldSize = m_sheet->size();
            m_sinceFit.start();
            QTimer::singleShot(restoreWaitMs, this, [this] {
                if (!m_awaitingRestore)
                    return;
                m_awaitingRestore = false;
                fit();
            });
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
