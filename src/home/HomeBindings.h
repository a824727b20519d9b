#pragma once

#include <functional>

class MainDashboardView;
class PanelFlow;
class QDialog;
class QWidget;
class ScreenOutputControlView;
class SheetHost;

// The home screen's pieces put on the match flow, so the main window's content adds each with
// one call:
//
//   stack->addWidget(makeHomeScreen(*m_flow, {}, stack));
//   addHomeSheets(*m_sheets, *m_flow);
//   auto *screenCard = makeScreenOutputCard(*m_flow, [this] { togglePreviewsAnimated(); }, row);
//
// The home screen's tiles raise the flow's window flags (players, shields, connections, design);
// the scoreboard tile calls the hook below.
struct HomeScreenHooks
{
    // Opens the scoreboard window or brings it forward. Without one, the tile raises the flow's
    // flag for the window, which the window follows.
    std::function<void()> openScoreboard;
};

// The home screen with its six callbacks on the flow: the cards start a quick match in the
// chosen format, start a team encounter (both through the saved-session question when the engine
// shows progress) or resume the saved encounter.
MainDashboardView *makeHomeScreen(PanelFlow &flow, const HomeScreenHooks &hooks,
                                  QWidget *parent = nullptr);

// The set correction sheet for the flow's target. None when there is no target or its set is no
// longer in the engine's history: the sheet host then lowers the target at once.
QDialog *makeSetCorrectionSheet(PanelFlow &flow, QWidget *window);

// The question "Hay una sesión guardada" with the flow's texts and answers.
QDialog *makeSavedSessionAlert(PanelFlow &flow, QWidget *window);

// Registers the set correction ("setCorrection", on `editingSet`) and the saved-session
// question ("discardSavedSession", on `showDiscardSavedSessionAlert`) with the window's sheets.
// Escape or the close button cancels either.
void addHomeSheets(SheetHost &sheets, PanelFlow &flow);

// The scoreboard window's card on the flow: it shows the flow's flag for the window, and its
// button toggles the window as the menu command does. The panel sets the previews flag
// (setShowPreviews) and gives the previews toggle.
ScreenOutputControlView *makeScreenOutputCard(PanelFlow &flow, std::function<void()> togglePreviews,
                                              QWidget *parent = nullptr);
