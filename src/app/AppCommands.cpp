/*
 * Builds three menus in a menu bar and keeps their titles in step with the model, the language and
 * the keyboard layout. The constructor creates each item under a fixed object name, and
 * refreshTitles and setMainWindowBlocked look it up again by that name through action().
 * Triggering an item posts a notification to the command centre, calls a toggle that changes the
 * shared model, opens a window through the callback, or quits. Titles stay empty until
 * refreshTitles runs, so the constructor calls it last; after that it follows model signals, the
 * opening of the match menu and the language events caught by the event filter.
 */
#include "app/AppCommands.h"

#include "app/AppQuit.h"
#include "app/CommandCenter.h"
#include "app/GlobalShortcutManager.h"
#include "app/MenuKeys.h"
#include "app/ModalBlock.h"
#include "app/ScoreboardModel.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>

#include <utility>

namespace {

// The scoring items of the "Partido" menu: no key equivalent of their own (the keys work from
// anywhere), the key's label in the title instead.
struct ScoringItem
{
    // Both the object name of the action and the text scoringTitle compares, so a rename has to be
    // made in both places.
    const char *name;
    CommandNotification notification;
    // Goes to keyDisplayCharacter together with usLetter, and the answer becomes the label in the
    // title.
    int virtualKeyCode;
    const char *usLetter;
};

// The order here is the order in the menu. The constructor puts a separator before ChangeService,
// so the four point items have to stay ahead of it.
constexpr ScoringItem scoringItems[] = {
    {"addPointLeft", CommandNotification::AddPointLeft, 12, "Q"},
    {"subtractPointLeft", CommandNotification::SubtractPointLeft, 13, "W"},
    {"addPointRight", CommandNotification::AddPointRight, 0, "A"},
    {"subtractPointRight", CommandNotification::SubtractPointRight, 1, "S"},
    {"changeService", CommandNotification::ChangeService, 6, "Z"},
    {"changeViews", CommandNotification::ChangeViews, 7, "X"},
    {"timeoutPlayer1", CommandNotification::TimeoutPlayer1, 17, "T"},
    {"timeoutPlayer2", CommandNotification::TimeoutPlayer2, 5, "G"},
};

// The items that act on the main window: each has a button there too, which a question or a
// sheet over the window blocks.
constexpr const char *mainWindowItems[]
    = {"openSettings", "goHome", "openPlayers", "openActa", "openConnections"};

// Each title is a whole literal inside tr(), because Qt's lupdate collects literals and cannot
// follow text put together at run time. With "changeService" and the label "Z" the result is
// "Cambiar saque  (Z)".
QString scoringTitle(const QString &name, const QString &label)
{
    if (name == QLatin1String("addPointLeft"))
        return AppCommands::tr("Punto para la izquierda  (%1)").arg(label);
    if (name == QLatin1String("subtractPointLeft"))
        return AppCommands::tr("Quitar punto a la izquierda  (%1)").arg(label);
    if (name == QLatin1String("addPointRight"))
        return AppCommands::tr("Punto para la derecha  (%1)").arg(label);
    if (name == QLatin1String("subtractPointRight"))
        return AppCommands::tr("Quitar punto a la derecha  (%1)").arg(label);
    if (name == QLatin1String("changeService"))
        return AppCommands::tr("Cambiar saque  (%1)").arg(label);
    if (name == QLatin1String("changeViews"))
        return AppCommands::tr("Intercambiar lados  (%1)").arg(label);
    if (name == QLatin1String("timeoutPlayer1"))
        return AppCommands::tr("Tiempo muerto izquierda  (%1)").arg(label);
    // Reached by timeoutPlayer2 and by any name not tested above, so a new scoring item needs its
    // own branch or it shows this title.
    return AppCommands::tr("Tiempo muerto derecha  (%1)").arg(label);
}

} // namespace

// The menu bar is the parent and deletes this object with itself. The model is held by reference
// and has to outlive both. The order of the calls below is the order in which the items appear.
AppCommands::AppCommands(ScoreboardModel &model, OpenWindow openWindow, QMenuBar *menuBar)
    : QObject(menuBar)
    , m_model(model)
    , m_openWindow(std::move(openWindow))
    , m_menuBar(menuBar)
    , m_fileMenu(menuBar->addMenu(QString()))
    , m_matchMenu(menuBar->addMenu(QString()))
    , m_helpMenu(menuBar->addMenu(QString()))
{
    m_fileMenu->setObjectName(QStringLiteral("fileMenu"));
    m_matchMenu->setObjectName(QStringLiteral("matchMenu"));
    m_helpMenu->setObjectName(QStringLiteral("helpMenu"));

    QAction *settings
        = addPosting(m_fileMenu, QStringLiteral("openSettings"), CommandNotification::OpenSettings);
    settings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    settings->setMenuRole(QAction::PreferencesRole);
    m_fileMenu->addSeparator();
    addPosting(m_fileMenu, QStringLiteral("goHome"), CommandNotification::GoHome)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_BracketLeft));
    m_fileMenu->addSeparator();
    addPosting(m_fileMenu, QStringLiteral("openPlayers"), CommandNotification::OpenPlayers)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    addPosting(m_fileMenu, QStringLiteral("openActa"), CommandNotification::OpenActa)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    addPosting(m_fileMenu, QStringLiteral("openConnections"), CommandNotification::OpenConnections)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    m_fileMenu->addSeparator();
    QAction *quit = addItem(m_fileMenu, QStringLiteral("quit"));
    // Ctrl+Q itself rather than the platform theme's Quit binding, which some themes leave empty.
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setMenuRole(QAction::QuitRole);
    // Queued, so quitApp runs from the event loop once the menu or key handling that triggered the
    // item has returned.
    connect(quit, &QAction::triggered, qApp, &quitApp, Qt::QueuedConnection);

    for (const ScoringItem &item : scoringItems) {
        if (item.notification == CommandNotification::ChangeService)
            m_matchMenu->addSeparator();
        addPosting(m_matchMenu, QString::fromLatin1(item.name), item.notification);
    }
    m_matchMenu->addSeparator();
    QAction *partialSets = addItem(m_matchMenu, QStringLiteral("togglePartialSets"));
    partialSets->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(partialSets, &QAction::triggered, this, &AppCommands::togglePartialSets);
    QAction *matchScreen = addItem(m_matchMenu, QStringLiteral("toggleMatchScreen"));
    matchScreen->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I));
    connect(matchScreen, &QAction::triggered, this, &AppCommands::toggleMatchScreen);
    m_matchMenu->addSeparator();
    addPosting(m_matchMenu, QStringLiteral("toggleScreen"), CommandNotification::ToggleScreen)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    QAction *overlay = addItem(m_matchMenu, QStringLiteral("toggleOverlayOutput"));
    overlay->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    connect(overlay, &QAction::triggered, this, &AppCommands::toggleOverlayOutput);

    QAction *shortcuts = addItem(m_helpMenu, QStringLiteral("keyboardShortcuts"));
    shortcuts->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Slash));
    connect(shortcuts, &QAction::triggered, this, [this] {
        // Calling an empty std::function throws, so without a callback the item simply does
        // nothing.
        if (m_openWindow)
            m_openWindow(QStringLiteral("shortcuts"));
    });

    // The titles of the toggles name what the next click will do. They are refreshed from the
    // model's signals, so a change made elsewhere than in these menus reaches them too.
    connect(&m_model, &ScoreboardModel::showPartialSetsChanged, this, &AppCommands::refreshTitles);
    connect(&m_model, &ScoreboardModel::intermedioModeChanged, this, &AppCommands::refreshTitles);
    connect(&m_model, &ScoreboardModel::overlayEnabledChanged, this, &AppCommands::refreshTitles);
    // The key labels follow the layout in use whenever the menu opens.
    connect(m_matchMenu, &QMenu::aboutToShow, this, &AppCommands::refreshTitles);
    // This object is not a widget, so it learns of language changes and modal windows from the
    // events sent to the menu bar.
    m_menuBar->installEventFilter(this);
    // The keys of the items, Ctrl+Q among them, from whichever window of the program is in
    // front.
    new MenuKeys(m_menuBar);
    refreshTitles();
}

// The action belongs to its menu and the menu to the menu bar, which is what lets action() find it
// by name. It has no text yet: a new item also needs a line in refreshTitles.
QAction *AppCommands::addItem(QMenu *menu, const QString &name)
{
    auto *item = new QAction(menu);
    item->setObjectName(name);
    menu->addAction(item);
    return item;
}

// The lambda holds its own copy of the notification, and with this object as context the
// connection ends when the object goes.
QAction *AppCommands::addPosting(QMenu *menu, const QString &name, CommandNotification notification)
{
    QAction *item = addItem(menu, name);
    connect(item, &QAction::triggered, this,
            [notification] { CommandCenter::defaultCenter().post(notification); });
    return item;
}

// Searches the menu bar's descendants at every depth and gives null for a name that none carries.
// The methods of this class use the result without a check, so each name they pass must have been
// created in the constructor, and names must stay unique.
QAction *AppCommands::action(const QString &name) const
{
    return m_menuBar->findChild<QAction *>(name);
}

// Rewrites every title whatever has changed, so model, layout and language share one path and
// repeated calls do no harm. All the items must exist before the first call.
void AppCommands::refreshTitles()
{
    m_fileMenu->setTitle(tr("Archivo"));
    m_matchMenu->setTitle(tr("Partido"));
    m_helpMenu->setTitle(tr("Ayuda"));

    action(QStringLiteral("openSettings"))->setText(tr("Ajustes…"));
    action(QStringLiteral("goHome"))->setText(tr("Volver al inicio"));
    action(QStringLiteral("openPlayers"))->setText(tr("Base de datos de jugadores"));
    action(QStringLiteral("openActa"))->setText(tr("Acta del encuentro"));
    action(QStringLiteral("openConnections"))->setText(tr("Conexiones y OBS"));
    action(QStringLiteral("quit"))->setText(tr("Salir"));

    for (const ScoringItem &item : scoringItems) {
        const QString name = QString::fromLatin1(item.name);
        // Asked for again on each refresh, since the character on a key depends on the layout;
        // changeService, for instance, passes 6 and "Z".
        const QString label
            = keyDisplayCharacter(item.virtualKeyCode, QString::fromLatin1(item.usLetter));
        action(name)->setText(scoringTitle(name, label));
    }

    action(QStringLiteral("togglePartialSets"))
        ->setText(m_model.showPartialSets() ? tr("Ocultar tanteos de los sets")
                                            : tr("Mostrar tanteos de los sets"));
    action(QStringLiteral("toggleMatchScreen"))
        ->setText(m_model.isShowingResult() ? tr("Ocultar pantalla de partido")
                                            : tr("Mostrar pantalla de partido"));
    action(QStringLiteral("toggleScreen"))->setText(tr("Mostrar u ocultar marcador en pantalla"));
    action(QStringLiteral("toggleOverlayOutput"))
        ->setText(m_model.overlayEnabled() ? tr("Desactivar salida OBS")
                                           : tr("Activar salida OBS"));
    action(QStringLiteral("keyboardShortcuts"))->setText(tr("Atajos de teclado"));
}

// Leaves the title alone: refreshTitles is connected to showPartialSetsChanged for that.
void AppCommands::togglePartialSets()
{
    // The model keeps the setting: the change is written to the settings store at once.
    m_model.setShowPartialSets(!m_model.showPartialSets());
}

void AppCommands::toggleMatchScreen()
{
    // This test comes first, so a result on show is hidden whatever the kind of encounter. Only
    // with none on show does the kind matter: a team encounter adds 15.0 and the Encounter mode to
    // the call, otherwise both are left empty.
    if (m_model.isShowingResult()) {
        m_model.hideIntermedio();
    } else if (m_model.isTeamEncounter()) {
        m_model.showIntermedio(IntermedioMode::Match, 15.0, IntermedioMode::Encounter, 0);
    } else {
        m_model.showIntermedio(IntermedioMode::Match, std::nullopt, std::nullopt, 0);
    }
}

void AppCommands::toggleOverlayOutput()
{
    // Worked out once, before the setter changes what overlayEnabled() returns, because the test
    // further down needs the new state.
    const bool enabled = !m_model.overlayEnabled();
    m_model.setOverlayEnabled(enabled);
    // Only the mode: pending timed steps of an interlude stay planned.
    if (!enabled)
        m_model.setIntermedioMode(IntermedioMode::Hidden);
}

// A disabled action does not trigger, so the menu entry and its shortcut go quiet together. The
// state is set outright rather than flipped, so the same event arriving twice changes nothing.
void AppCommands::setMainWindowBlocked(bool blocked)
{
    for (const char *name : mainWindowItems)
        action(QString::fromLatin1(name))->setEnabled(!blocked);
}

// Only watches: the result comes from the base class, which filters nothing out, so the menu bar
// still handles each of these events itself.
bool AppCommands::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_menuBar) {
        switch (event->type()) {
        case QEvent::LanguageChange:
            refreshTitles();
            break;
        // The menu bar's window, told by Qt as a modal window comes over it or goes.
        case QEvent::WindowBlocked:
        case QEvent::WindowUnblocked:
            // Asks for the present state instead of reading it off the event type, so one call
            // serves both events.
            setMainWindowBlocked(isBlockedByModal(m_menuBar));
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
