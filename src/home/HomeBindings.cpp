/*
 * Ties the home screen's widgets to the match flow. What the user does goes through a callback
 * into the flow, and the flow's change signals bring the new state back to the sheets and the
 * output card. The callbacks hold a plain pointer to the flow, so the flow must outlive the
 * widgets made here. The two dialog factories are handed to the sheet host by addHomeSheets(),
 * which builds a dialog through them when it needs one.
 */
#include "home/HomeBindings.h"

#include "app/ScoreboardModel.h"
#include "engine/ScoreEngine.h"
#include "flow/PanelFlow.h"
#include "home/EditSetSheet.h"
#include "home/MainDashboardView.h"
#include "home/ScreenOutputControlView.h"
#include "panel/SheetHost.h"

#include <QMessageBox>
#include <QPushButton>

MainDashboardView *makeHomeScreen(PanelFlow &flow, const HomeScreenHooks &hooks, QWidget *parent)
{
    PanelFlow *target = &flow;
    MainDashboardView::Callbacks callbacks;
    // The hook is copied into the callbacks, so the caller may pass a temporary, as the usage with
    // {} does.
    callbacks.onOpenScoreboard = hooks.openScoreboard
        ? hooks.openScoreboard
        : std::function<void()>([target] { target->setIsScoreboardScreenVisible(true); });
    callbacks.onOpenControlPanel = [target] { target->openControlPanel(); };
    callbacks.onOpenPlayerManager = [target] { target->openPlayerManager(); };
    callbacks.onStartQuickMatch = [target](const QuickMatchConfiguration &configuration) {
        target->startQuickMatchFromHome(configuration);
    };
    callbacks.onStartTeamMatch = [target] { target->requestStart(PanelFlow::AppMode::TeamMatch); };
    callbacks.onRecoverSession = [target] { target->resumeSavedSession(); };
    callbacks.onOpenLogoManager = [target] { target->openLogoManager(); };
    callbacks.onOpenConnections = [target] { target->setShowConnections(true); };
    callbacks.onOpenOverlaySettings = [target] { target->setShowOverlaySettings(true); };
    return new MainDashboardView(std::move(callbacks), parent);
}

QDialog *makeSetCorrectionSheet(PanelFlow &flow, QWidget *window)
{
    const std::optional<SetEditTarget> editing = flow.editingSet();
    if (!editing)
        return nullptr;
    // Copied by value into the callbacks below, so the sheet keeps checking and saving the set it
    // was opened for, even if the flow's target changes meanwhile.
    const int64_t index = editing->index;
    const ScoreSessionState &session = flow.engine().state();
    const QList<ScoreSetScore> &history = session.currentMatch.setHistory;
    // Checked before at(), which requires a valid index: with three sets played, 0 to 2 pass and 3
    // gives no sheet.
    if (index < 0 || index >= history.size())
        return nullptr;
    const ScoreSetScore &set = history.at(index);
    PanelFlow *target = &flow;
    // The title counts from 1, so index 0 is shown as set 1. The old scores are passed by value,
    // so the sheet does not depend on the history list after this call.
    return new EditSetSheet(
        index + 1, flow.model().nameLeft(), flow.model().nameRight(), set.left, set.right,
        session.pointsToWinSet,
        [target, index](int64_t left, int64_t right) {
            // Only asks for the engine's verdict while the user types; the score is committed by
            // the next callback, on saving.
            return target->engine().checkSetEdit(index, left, right);
        },
        [target, index](int64_t left, int64_t right) {
            // The commit names its set by index, and closing the request afterwards is what leads
            // the sheet host to close the sheet.
            target->commitSetEdit(index, left, right);
            target->closeSetEdit();
        },
        [target] { target->closeSetEdit(); }, window);
}

QDialog *makeSavedSessionAlert(PanelFlow &flow, QWidget *window)
{
    auto *alert = new QMessageBox(window);
    alert->setObjectName(QStringLiteral("discardSavedSessionAlert"));
    alert->setIcon(QMessageBox::Warning);
    alert->setWindowTitle(flow.discardSavedSessionTitle());
    alert->setText(flow.discardSavedSessionTitle());
    alert->setInformativeText(flow.discardSavedSessionMessage());
    for (const DialogButton &button : flow.discardSavedSessionButtons()) {
        // A role that is neither cancel nor destructive becomes an accept button.
        const QMessageBox::ButtonRole role = button.role == DialogButtonRole::Cancel
            ? QMessageBox::RejectRole
            : button.role == DialogButtonRole::Destructive ? QMessageBox::DestructiveRole
                                                           : QMessageBox::AcceptRole;
        QPushButton *added = alert->addButton(button.title, role);
        // Escape belongs to the cancel button and Return to the other one. Should the flow give
        // several others, the last one added is the default.
        if (role == QMessageBox::RejectRole)
            alert->setEscapeButton(added);
        else
            alert->setDefaultButton(added);
    }
    PanelFlow *target = &flow;
    // Answered as the button is clicked, before the box hides itself: the flow lowers its flag
    // and the sheet host closes the box.
    QObject::connect(alert, &QMessageBox::buttonClicked, target,
                     [target, alert](QAbstractButton *button) {
                         // Only the destructive button discards the saved session; any other
                         // answer, Escape included, leaves through the cancel path.
                         if (alert->buttonRole(button) == QMessageBox::DestructiveRole)
                             target->confirmDiscardSavedSession();
                         else
                             target->cancelDiscardSavedSession();
                     });
    return alert;
}

void addHomeSheets(SheetHost &sheets, PanelFlow &flow)
{
    PanelFlow *target = &flow;
    // The builder runs later and reads the flow at that moment, so the sheet shows the scores and
    // names as they are when it opens.
    sheets.addSheet(
        QStringLiteral("setCorrection"), target, &PanelFlow::editingSet,
        &PanelFlow::editingSetChanged, [target] { target->closeSetEdit(); },
        [target](QWidget *window) { return makeSetCorrectionSheet(*target, window); });
    sheets.addSheet(
        QStringLiteral("discardSavedSession"), target, &PanelFlow::showDiscardSavedSessionAlert,
        &PanelFlow::showDiscardSavedSessionAlertChanged,
        [target] { target->cancelDiscardSavedSession(); },
        [target](QWidget *window) { return makeSavedSessionAlert(*target, window); });
    // The name must match the one registered above. The saved-session question is left at the
    // host's default.
    sheets.setWhenBusy({QStringLiteral("setCorrection")}, SheetHost::WhenBusy::Drop);
}

ScreenOutputControlView *makeScreenOutputCard(PanelFlow &flow, std::function<void()> togglePreviews,
                                              QWidget *parent)
{
    PanelFlow *target = &flow;
    auto *card = new ScreenOutputControlView(
        flow.model(), [target] { target->onToggleScreenCommand(); }, std::move(togglePreviews),
        parent);
    // The signal below reports only later changes, so the present state has to be set by hand
    // once.
    card->setScreenVisible(flow.isScoreboardScreenVisible());
    // The card is the connection's context, so the connection ends with the card and the flow
    // cannot call into a deleted one.
    QObject::connect(target, &PanelFlow::isScoreboardScreenVisibleChanged, card, [target, card] {
        card->setScreenVisible(target->isScoreboardScreenVisible());
    });
    return card;
}
