#include "panel/ContentView.h"

#include "app/GlobalShortcutManager.h"
#include "app/ScoreboardModel.h"
#include "app/SystemClock.h"
#include "app/ToastModifier.h"
#include "engine/ScoreEngine.h"
#include "flow/PanelFlow.h"
#include "home/HomeBindings.h"
#include "home/MainDashboardView.h"
#include "home/OverlayModeControlView.h"
#include "panel/ClockOneShotTimer.h"
#include "panel/DesignSection.h"
#include "panel/EncounterFinishedPopup.h"
#include "panel/FirstServiceSheet.h"
#include "panel/FlowAlert.h"
#include "panel/KeptAsideBanner.h"
#include "panel/KeyStrokes.h"
#include "panel/PanelRows.h"
#include "panel/PanelToolbar.h"
#include "panel/SaveErrorBanner.h"
#include "panel/ScoreboardWindowController.h"
#include "panel/SettleCover.h"
#include "panel/SheetHost.h"
#include "panel/TimeoutPopup.h"
#include "panel/WindowFit.h"
#include "panel/WindowKeyboard.h"
#include "panel/WindowSettle.h"
#include "players/DoublesPairSelectorView.h"
#include "players/PlayerDatabaseSelectionView.h"
#include "players/PlayerFileChooser.h"
#include "players/PlayerManagerView.h"
#include "players/PlayerProfile.h"
#include "projector/GeneralLEDScoreboard.h"
#include "projector/LoopingVideoView.h"
#include "server/ui/HelpOBSView.h"
#include "server/ui/MobileConnectionView.h"
#include "settings/LogoManagerView.h"
#include "settings/MediaLibraryView.h"
#include "settings/OverlaySettingsView.h"
#include "settings/StartScreenForm.h"
#include "settings/VideoProbe.h"
#include "sheet/MatchSheetView.h"
#include "sheet/SheetDesktop.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWindow>

#include <cmath>

namespace {

enum Page { HomePage, PanelPage };

void addLaidOut(QLayout *layout, QList<QWidget *> &widgets)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QWidget *widget = item->widget())
            widgets.append(widget);
        else if (QLayout *inner = item->layout())
            addLaidOut(inner, widgets);
    }
}

bool takesTabFocus(const QWidget *widget)
{
    return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)
        && !widget->focusProxy();
}

// The controls under `widget` that Tab stops at, in the order they read: a widget's children in
// the order of its layout (nested layouts in place), then any others in the order they were
// added. The control with the focus is listed where it stands even when it is going (hidden,
// disabled by its own press), so the focus moves on from there.
void addTabStops(QWidget *widget, const QWidget *current, QList<QWidget *> &stops)
{
    const bool holdsCurrent = current && (widget == current || widget->isAncestorOf(current));
    if ((!widget->isVisible() || !widget->isEnabled()) && !holdsCurrent)
        return;
    if (widget == current || takesTabFocus(widget))
        stops.append(widget);
    QList<QWidget *> children;
    if (QLayout *layout = widget->layout())
        addLaidOut(layout, children);
    for (QObject *object : widget->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (child && !child->isWindow() && !children.contains(child))
            children.append(child);
    }
    for (QWidget *child : std::as_const(children))
        addTabStops(child, current, stops);
}

} // namespace

ContentView::ContentView(ScoreboardModel &model, QWidget *parent)
    : ContentView(model, Options {}, parent)
{ }

ContentView::ContentView(ScoreboardModel &model, Options options, QWidget *parent)
    : QWidget(parent)
    , m_ownedClock(options.clock ? nullptr : std::make_unique<SystemClock>())
    , m_clock(options.clock ? *options.clock : *m_ownedClock)
    , m_options(std::move(options))
    , m_flow(std::make_unique<PanelFlow>(model, &m_clock))
    , m_metrics(ScreenMetrics::forHeight(1000))
    , m_toolbar(new PanelToolbar(*m_flow, this))
    , m_saveError(new SaveErrorBanner(*m_flow, this))
    , m_keptAside(new KeptAsideBanner(*m_flow, this))
    , m_stack(new QStackedWidget(this))
    , m_home(makeHome())
    , m_panelContainer(new QScrollArea(m_stack))
    , m_rows(new PanelRows(
          *m_flow,
          new DesignSection(
              *m_flow, m_clock, [this] { togglePreviewsAnimated(); }, m_options.animate),
          m_clock, m_options.animate))
    , m_toast(new ToastModifier(m_stack, QStringLiteral("hand.tap.fill"),
                                std::make_unique<ClockOneShotTimer>(m_clock)))
    , m_cover(new SettleCover(m_options.animate, this))
    , m_settle(new WindowSettle(
          m_clock, [this](bool force) { fitWindowToContent(force); }, this))
    , m_sheets(new SheetHost(this))
    , m_scoreboardWindows(new ScoreboardWindowController(*m_flow, model, this))
{
    // Loaded while the operator sets up, not when the media screen first plays a video.
    LoopingVideoView::prepareBackend();
    // Decoded now, not in the first frame of the LED encounter count, on the window or a card.
    GeneralLEDScoreboard::prepareBackgroundPicture();
    setObjectName(QStringLiteral("contentView"));
    // A key held down on a control of the panel or of a question presses it once.
    KeyStrokes::install();
    // Return presses the focused button of the panel and the home screen, a plain one as well.
    WindowKeyboard::pressFocusedButtonsOnReturn(this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_toolbar);
    column->addWidget(m_saveError);
    column->addWidget(m_keptAside);
    column->addWidget(m_stack, 1);

    // The panel rows scroll when they are taller than the window may grow.
    m_panelContainer->setObjectName(QStringLiteral("panelContainer"));
    // Not a stop of its own for Tab: its controls are, and it scrolls to the one with the focus.
    m_panelContainer->setFocusPolicy(Qt::NoFocus);
    m_panelContainer->setFrameShape(QFrame::NoFrame);
    m_panelContainer->setWidgetResizable(true);
    m_panelContainer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_panelContainer->setWidget(m_rows);
    m_panelContainer->viewport()->setAutoFillBackground(false);
    m_stack->insertWidget(HomePage, m_home);
    m_stack->insertWidget(PanelPage, m_panelContainer);

    connect(m_flow.get(), &PanelFlow::showControlPanelChanged, this, [this] {
        showScreen();
        m_settle->panelSwitched(m_flow->showControlPanel());
    });
    connect(m_flow.get(), &PanelFlow::windowFitRequested, m_settle,
            &WindowSettle::scheduleWindowSettle);
    // The warning of a failed write takes room above the content: the window grows for it.
    connect(m_flow.get(), &PanelFlow::saveErrorChanged, m_settle,
            &WindowSettle::scheduleWindowSettle);
    connect(m_flow.get(), &PanelFlow::keptAsideFilesChanged, m_settle,
            &WindowSettle::scheduleWindowSettle);
    connect(m_rows, &PanelRows::contentHeightChanged, this, [this](double height) {
        if (m_flow->showControlPanel())
            m_settle->panelHeightChanged(height);
    });
    connect(m_settle, &WindowSettle::windowSettlingChanged, m_cover, &SettleCover::setCovering);

    // The start hint: the toast clears it when it hides, so the next press shows it again.
    connect(m_flow.get(), &PanelFlow::avisoDeEmpezarChanged, this,
            [this] { m_toast->setMessage(m_flow->avisoDeEmpezar()); });
    connect(m_toast, &ToastModifier::messageChanged, this,
            [this](const std::optional<QString> &message) {
                if (!message)
                    m_flow->setAvisoDeEmpezar(std::nullopt);
            });

    for (auto signal : {&PanelFlow::showControlPanelChanged, &PanelFlow::appModeChanged})
        connect(m_flow.get(), signal, this, &ContentView::updateWindowTitle);

    // The overlay card's "Editar…" opens the presentation screen's form as a sheet.
    designSection().overlayCard()->setStartScreenEditorFactory([this](QWidget *popover) {
        return new StartScreenForm(m_flow->model(), m_options.mediaFileChooser, popover);
    });

    registerQuestions();
    registerSheets();
    showScreen();
    updateWindowTitle();
}

ContentView::~ContentView()
{
    // The sheets go first: they may read the flow while they close.
    delete m_sheets;
    if (m_appeared)
        m_flow->handleDisappear();
}

QWidget *ContentView::makeHome()
{
    HomeScreenHooks hooks;
    hooks.openScoreboard = [this] { m_scoreboardWindows->openScoreboardWindow(); };
    return makeHomeScreen(*m_flow, hooks, m_stack);
}

DesignSection &ContentView::designSection() const
{
    return *m_rows->designSection();
}

void ContentView::togglePreviewsAnimated()
{
    m_flow->setShowPreviews(!m_flow->showPreviews());
    m_settle->scheduleWindowSettle();
}

void ContentView::registerQuestions()
{
    PanelFlow *flow = m_flow.get();
    ScoreboardModel *model = &flow->model();
    // One question of the flow: its texts and buttons are read when it opens; a button runs the
    // flow's answer, which lowers the flag and so closes the alert.
    using Texts = std::function<QString()>;
    using Buttons = std::function<QList<DialogButton>()>;
    using Answers = QList<std::function<void()>>;
    const auto alert = [flow](Texts title, Texts message, Buttons buttons, Answers answers) {
        return [flow, title, message, buttons, answers](QWidget *window) -> QDialog * {
            Q_UNUSED(flow)
            return new FlowAlert(
                title(), message(), buttons(),
                [answers](int index) {
                    if (index >= 0 && index < answers.size())
                        answers.at(index)();
                },
                window);
        };
    };

    m_sheets->addSheet(
        QStringLiteral("setFinished"), flow, &PanelFlow::showSetFinishedAlert,
        &PanelFlow::showSetFinishedAlertChanged, [flow] { flow->cancelSetFinished(); },
        alert([flow] { return flow->setFinishedAlertTitle(); },
              [flow] { return flow->setFinishedPopupMessage(); },
              [flow] { return flow->setFinishedPopupButtons(); },
              {[flow] { flow->confirmSetFinished(); }, [flow] { flow->cancelSetFinished(); }}));
    m_sheets->addSheet(
        QStringLiteral("quickMatchEnd"), flow, &PanelFlow::showQuickMatchEndOptions,
        &PanelFlow::showQuickMatchEndOptionsChanged, [flow] { flow->closeQuickMatchEndOptions(); },
        alert([flow] { return flow->quickMatchEndTitle(); },
              [flow] { return flow->quickMatchEndMessage(); },
              [flow] { return flow->quickMatchEndButtons(); },
              {[flow] { flow->playAgainKeepingNames(); }, [flow] { flow->clearQuickMatch(); },
               [flow] { flow->closeQuickMatchEndOptions(); }}));
    m_sheets->addSheet(
        QStringLiteral("doublesDecider"), model, &ScoreboardModel::showDoublesDeciderPopup,
        &ScoreboardModel::showDoublesDeciderPopupChanged, [flow] { flow->closeEncounterAsDraw(); },
        alert([flow] { return flow->doublesDeciderTitle(); },
              [flow] { return flow->doublesDeciderMessage(); },
              [flow] { return flow->doublesDeciderButtons(); },
              {[flow] { flow->playDoublesDecider(); }, [flow] { flow->closeEncounterAsDraw(); }}));
    m_sheets->addSheet(
        QStringLiteral("discardSavedSession"), flow, &PanelFlow::showDiscardSavedSessionAlert,
        &PanelFlow::showDiscardSavedSessionAlertChanged,
        [flow] { flow->cancelDiscardSavedSession(); },
        alert([flow] { return flow->discardSavedSessionTitle(); },
              [flow] { return flow->discardSavedSessionMessage(); },
              [flow] { return flow->discardSavedSessionButtons(); },
              {[flow] { flow->confirmDiscardSavedSession(); },
               [flow] { flow->cancelDiscardSavedSession(); }}));
    m_sheets->addSheet(QStringLiteral("resetPlayers"), flow, &PanelFlow::showResetPlayersAlert,
                       &PanelFlow::showResetPlayersAlertChanged,
                       &PanelFlow::setShowResetPlayersAlert,
                       alert([flow] { return flow->resetPlayersAlertTitle(); },
                             [flow] { return flow->resetPlayersAlertMessage(); },
                             [flow] { return flow->resetPlayersAlertButtons(); },
                             {[flow] { flow->confirmResetByMode(); },
                              [flow] { flow->setShowResetPlayersAlert(false); }}));
    m_sheets->addSheet(QStringLiteral("missingPlayers"), flow, &PanelFlow::showMissingPlayersAlert,
                       &PanelFlow::showMissingPlayersAlertChanged,
                       &PanelFlow::setShowMissingPlayersAlert,
                       alert([flow] { return flow->missingPlayersAlertTitle(); },
                             [flow] { return flow->missingPlayersAlertMessage(); },
                             [flow] { return flow->missingPlayersAlertButtons(); },
                             {[flow] { flow->setShowMissingPlayersAlert(false); }}));
    m_sheets->addSheet(QStringLiteral("resetScore"), flow, &PanelFlow::showResetScoreAlert,
                       &PanelFlow::showResetScoreAlertChanged, &PanelFlow::setShowResetScoreAlert,
                       alert([flow] { return flow->resetScoreAlertTitle(); },
                             [flow] { return flow->resetScoreAlertMessage(); },
                             [flow] { return flow->resetScoreAlertButtons(); },
                             {[flow] { flow->confirmResetScore(); },
                              [flow] { flow->setShowResetScoreAlert(false); }}));
    m_sheets->addSheet(QStringLiteral("resetSets"), flow, &PanelFlow::showResetSetsAlert,
                       &PanelFlow::showResetSetsAlertChanged, &PanelFlow::setShowResetSetsAlert,
                       alert([flow] { return flow->resetSetsAlertTitle(); },
                             [flow] { return flow->resetSetsAlertMessage(); },
                             [flow] { return flow->resetSetsAlertButtons(); },
                             {[flow] { flow->confirmResetSets(); },
                              [flow] { flow->setShowResetSetsAlert(false); }}));
    m_sheets->addSheet(QStringLiteral("clearCards"), flow, &PanelFlow::showClearCardsAlert,
                       &PanelFlow::showClearCardsAlertChanged, &PanelFlow::setShowClearCardsAlert,
                       alert([flow] { return flow->clearCardsAlertTitle(); },
                             [flow] { return flow->clearCardsAlertMessage(); },
                             [flow] { return flow->clearCardsAlertButtons(); },
                             {[flow] { flow->confirmClearCards(); },
                              [flow] { flow->setShowClearCardsAlert(false); }}));

    // The questions that fall due by themselves (a phone, a global key, a countdown) may come while
    // a window the operator opened stands over the panel: they wait for it, announced there by
    // their titles.
    m_sheets->setTitle(QStringLiteral("setFinished"),
                       [flow] { return flow->setFinishedAlertTitle(); });
    m_sheets->setTitle(QStringLiteral("quickMatchEnd"),
                       [flow] { return flow->quickMatchEndTitle(); });
    m_sheets->setTitle(QStringLiteral("doublesDecider"),
                       [flow] { return flow->doublesDeciderTitle(); });
    m_sheets->setTitle(QStringLiteral("firstService"), [] { return FirstServiceSheet::title(); });
    m_sheets->setTitle(QStringLiteral("timeout"), [] { return TimeoutPopup::title(); });
    m_sheets->setTitle(QStringLiteral("encounterFinished"),
                       [] { return EncounterFinishedPopup::title(); });

    m_sheets->addSheet(
        QStringLiteral("firstService"), flow, &PanelFlow::showFirstServicePopup,
        &PanelFlow::showFirstServicePopupChanged, [flow] { flow->cancelFirstService(); },
        [flow](QWidget *window) { return new FirstServiceSheet(*flow, window); });
    // Escape, Ctrl+W and the close button end the timeout as "Cancelar tiempo muerto" does: hidden
    // while it ran on, it could no longer be ended from the panel (its button is taken) and would
    // hold the scoreboard's interlude up to the end of the minute.
    m_sheets->addSheet(
        QStringLiteral("timeout"), flow, &PanelFlow::showTimeoutPopup,
        &PanelFlow::showTimeoutPopupChanged, [flow] { flow->cancelTimeout(); },
        [flow](QWidget *window) { return new TimeoutPopup(*flow, window); });
    m_sheets->addSheet(
        QStringLiteral("encounterFinished"), flow, &PanelFlow::showTeamEncounterFinishedAlert,
        &PanelFlow::showTeamEncounterFinishedAlertChanged,
        [flow] { flow->acceptEncounterFinished(); },
        [flow](QWidget *window) { return new EncounterFinishedPopup(*flow, window); });
}

void ContentView::registerSheets()
{
    PanelFlow *flow = m_flow.get();
    ScoreboardModel *model = &flow->model();
    const Options *options = &m_options;

    m_sheets->addSheet(QStringLiteral("connections"), flow, &PanelFlow::showConnections,
                       &PanelFlow::showConnectionsChanged, &PanelFlow::setShowConnections,
                       [options](QWidget *window) -> QDialog * {
                           if (options->shortcuts)
                               return new HelpOBSView(*options->shortcuts, window);
                           return new HelpOBSView(HelpOBSView::Options {}, window);
                       });
    m_sheets->addSheet(QStringLiteral("overlaySettings"), flow, &PanelFlow::showOverlaySettings,
                       &PanelFlow::showOverlaySettingsChanged, &PanelFlow::setShowOverlaySettings,
                       [model, options](QWidget *window) -> QDialog * {
                           return new OverlaySettingsView(*model, options->mediaFileChooser,
                                                          options->relaunch, window);
                       });
    m_sheets->addSheet(QStringLiteral("playerManager"), flow, &PanelFlow::showPlayerManager,
                       &PanelFlow::showPlayerManagerChanged, &PanelFlow::setShowPlayerManager,
                       [flow, options](QWidget *window) -> QDialog * {
                           return new PlayerManagerView(
                               flow->playerStore(), [flow] { flow->setShowPlayerManager(false); },
                               options->playerFileChooser ? options->playerFileChooser() : nullptr,
                               window);
                       });
    m_sheets->addSheet(
        QStringLiteral("remoteQR"), flow, &PanelFlow::showRemoteQR, &PanelFlow::showRemoteQRChanged,
        &PanelFlow::setShowRemoteQR, [flow](QWidget *window) -> QDialog * {
            auto *sheet = new MobileConnectionView(flow->remoteLinks(flow->appMode()),
                                                   flow->remoteLinksTitle(), window);
            // The link leads to the remote of the mode in play, also when the mode changes while
            // the sheet is open.
            QObject::connect(flow, &PanelFlow::appModeChanged, sheet, [flow, sheet] {
                sheet->setLinks(flow->remoteLinks(flow->appMode()), flow->remoteLinksTitle());
            });
            return sheet;
        });
    m_sheets->addSheet(QStringLiteral("lineupPicker"), flow, &PanelFlow::selectingSide,
                       &PanelFlow::selectingSideChanged, &PanelFlow::setSelectingSide,
                       [flow](QWidget *window) -> QDialog * {
                           const std::optional<PanelFlow::Side> side = flow->selectingSide();
                           if (!side)
                               return nullptr;
                           return new PlayerDatabaseSelectionView(
                               flow->playerStore(), flow->lineupUsesABC(*side),
                               [flow, side = *side](const QList<PlayerProfile> &players) {
                                   flow->applyLineupSelection(players, side);
                               },
                               [flow] { flow->setSelectingSide(std::nullopt); }, window);
                       });
    m_sheets->addSheet(
        QStringLiteral("setCorrection"), flow, &PanelFlow::editingSet,
        &PanelFlow::editingSetChanged, [flow] { flow->closeSetEdit(); },
        [flow](QWidget *window) { return makeSetCorrectionSheet(*flow, window); });
    m_sheets->addSheet(QStringLiteral("matchSheet"), flow, &PanelFlow::showMatchSheet,
                       &PanelFlow::showMatchSheetChanged, &PanelFlow::setShowMatchSheet,
                       [flow](QWidget *window) -> QDialog * {
                           auto *sheet = new MatchSheetView(
                               flow->abcTeamName(), flow->xyzTeamName(), flow->abcPlayerNames(),
                               flow->xyzPlayerNames(), flow->matchRecords(), flow->actaDate(),
                               flow->leftIsABC(), flow->playerStore(), {}, window);
                           // The encounter as the automatic sheet prints it, at every change
                           // while the window is open (a phone may play, decide or take back a
                           // match meanwhile): nothing saved from the window contradicts the
                           // program. The header data typed in the window stays its own.
                           const auto follow
                               = [flow, sheet] { sheet->setEncounter(flow->matchSheetData()); };
                           follow();
                           QObject::connect(flow, &PanelFlow::encounterChanged, sheet, follow);
                           return sheet;
                       });
    m_sheets->addSheet(
        QStringLiteral("doublesPairSelector"), model, &ScoreboardModel::showDoublesPairSelector,
        &ScoreboardModel::showDoublesPairSelectorChanged, [flow] { flow->cancelDoublesPairs(); },
        [flow](QWidget *window) -> QDialog * {
            return new DoublesPairSelectorView(
                flow->leftPlayerNames(), flow->rightPlayerNames(),
                [flow] { flow->cancelDoublesPairs(); },
                [flow](const QStringList &left, const QStringList &right) {
                    flow->confirmDoublesPairs(left, right);
                },
                window);
        });
    m_sheets->addSheet(QStringLiteral("logoManager"), flow, &PanelFlow::showLogoManager,
                       &PanelFlow::showLogoManagerChanged, &PanelFlow::setShowLogoManager,
                       [model, options](QWidget *window) -> QDialog * {
                           return new LogoManagerView(*model, options->mediaFileChooser, window);
                       });
    m_sheets->addSheet(QStringLiteral("mediaLibrary"), flow, &PanelFlow::showMediaLibrary,
                       &PanelFlow::showMediaLibraryChanged, &PanelFlow::setShowMediaLibrary,
                       [model, options](QWidget *window) -> QDialog * {
                           return new MediaLibraryView(
                               *model, options->mediaFileChooser,
                               options->videoProbe ? options->videoProbe() : nullptr, window);
                       });
    designSection().overlayCard()->presentEditorOn(*m_sheets);
    // The windows the operator opens with a click or a menu key: asked for while another sheet
    // stands over the window, they do not open later, over whatever is then on screen.
    m_sheets->setWhenBusy({QStringLiteral("connections"), QStringLiteral("overlaySettings"),
                           QStringLiteral("playerManager"), QStringLiteral("remoteQR"),
                           QStringLiteral("lineupPicker"), QStringLiteral("setCorrection"),
                           QStringLiteral("matchSheet"), QStringLiteral("logoManager"),
                           QStringLiteral("mediaLibrary")},
                          SheetHost::WhenBusy::Drop);
}

void ContentView::showScreen()
{
    m_stack->setCurrentIndex(m_flow->showControlPanel() ? PanelPage : HomePage);
}

void ContentView::updateWindowTitle()
{
    const QString title = m_flow->windowTitle();
    window()->setWindowTitle(title);
    Q_EMIT windowTitleChanged(title);
}

QRect ContentView::visibleFrame() const
{
    if (m_options.visibleFrame)
        return m_options.visibleFrame();
    QScreen *screen = window()->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void ContentView::fitWindowToContent(bool force)
{
    QWidget *host = window();
    const QRect visible = visibleFrame();
    if (visible.isEmpty())
        return;

    WindowFitRequest request;
    request.visibleFrame = visible;
    request.frame = host->frameGeometry();
    // Everything of the frame that is not the area the panel rows are laid out in: the title bar
    // and borders, and the toolbar.
    request.chromeHeight = host->frameGeometry().height() - m_stack->height();
    request.showControlPanel = m_flow->showControlPanel();
    request.panelContentHeight = m_settle->panelContentHeight();
    request.force = force;
    request.showPreviews = m_flow->showPreviews();
    request.quickMatch = m_flow->appMode() == PanelFlow::AppMode::QuickMatch;
    request.isDoublesMatch = m_flow->model().isDoublesMatch();
    const std::optional<WindowFit> fit = computeWindowFit(request);
    if (!fit)
        return;

    if (fit->metrics != m_metrics) {
        m_metrics = fit->metrics;
        m_rows->setMetrics(m_metrics);
    }
    const QSize decorations = host->frameGeometry().size() - host->size();
    const QSize size(int(std::lround(fit->frame.width())) - decorations.width(),
                     int(std::lround(fit->frame.height())) - decorations.height());
    host->setMinimumSize(100, 100);
    host->setMaximumSize(10000, 10000);
    if (host->size() != size)
        host->resize(size);
    // The program sizes the window; the operator cannot drag it larger or smaller.
    host->setFixedSize(size);
}

void ContentView::watchScreens()
{
    // A window moved to another display, or a display changed: fit again on the next turn.
    if (QWindow *handle = window()->windowHandle()) {
        connect(handle, &QWindow::screenChanged, m_settle, &WindowSettle::scheduleWindowSettle,
                Qt::UniqueConnection);
        // The desktop's window manager frames the window only when it puts it on screen: the
        // first fit, made before that, takes the window without its title bar, which would then
        // come on top of the preset height. Fit again once the window is first on screen.
        handle->installEventFilter(this);
    }
    const auto watch = [this](QScreen *screen) {
        connect(screen, &QScreen::availableGeometryChanged, m_settle,
                &WindowSettle::scheduleWindowSettle, Qt::UniqueConnection);
    };
    for (QScreen *screen : QGuiApplication::screens())
        watch(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, watch);
}

bool ContentView::eventFilter(QObject *watched, QEvent *event)
{
    auto *handle = qobject_cast<QWindow *>(watched);
    if (handle && event->type() == QEvent::Expose && handle->isExposed()) {
        handle->removeEventFilter(this);
        m_settle->scheduleWindowSettle();
    }
    return QWidget::eventFilter(watched, event);
}

bool ContentView::focusNextPrevChild(bool next)
{
    QWidget *current = QApplication::focusWidget();
    if (current && !isAncestorOf(current))
        current = nullptr;
    QList<QWidget *> stops;
    addTabStops(this, current, stops);
    const qsizetype count = stops.size();
    const qsizetype at = stops.indexOf(current);
    const qsizetype from = at >= 0 ? at : (next ? -1 : count);
    for (qsizetype step = 1; step <= count; ++step) {
        const qsizetype index = ((next ? from + step : from - step) % count + count) % count;
        QWidget *control = stops.at(index);
        if (control == current || !takesTabFocus(control))
            continue;
        control->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        if (m_panelContainer->isAncestorOf(control))
            m_panelContainer->ensureWidgetVisible(control);
        return true;
    }
    return false;
}

void ContentView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only the first show runs the start-up: showing the window again after it was minimised
    // must not read the encounter snapshot back over a match in play.
    if (m_appeared)
        return;
    m_appeared = true;
    m_flow->handleMainAppear();
    watchScreens();
    updateWindowTitle();
    m_settle->scheduleWindowSettle();
}

void ContentView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        updateWindowTitle();
    QWidget::changeEvent(event);
}
