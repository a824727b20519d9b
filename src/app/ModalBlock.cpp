#include "app/ModalBlock.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace {

bool leadsTo(const QWindow *window, const QWindow *ancestor)
{
    for (const QWindow *parent = window->transientParent(); parent;
         parent = parent->transientParent()) {
        if (parent == ancestor)
            return true;
    }
    return false;
}

} // namespace

bool isBlockedByModal(const QWidget *widget)
{
    const QWindow *window = widget->window()->windowHandle();
    if (!window)
        return false;
    // The windows' own visibility: a window being hidden is no longer visible while Qt tells the
    // others that it has gone.
    for (const QWindow *modal : QGuiApplication::topLevelWindows()) {
        if (modal == window || !modal->isVisible() || modal->modality() == Qt::NonModal)
            continue;
        if (modal->modality() == Qt::WindowModal ? leadsTo(modal, window) : !leadsTo(window, modal))
            return true;
    }
    return false;
}
