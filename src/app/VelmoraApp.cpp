#include "app/VelmoraApp.h"

#include "app/AppAppearance.h"
#include "app/AppCommands.h"
#include "app/AppLanguage.h"
#include "app/GlobalShortcutManager.h"
#include "app/KeyboardShortcutsView.h"
#include "app/MainWindow.h"
#include "app/ScoreboardModel.h"
#include "app/UserDefaults.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QStyleFactory>

VelmoraApp::VelmoraApp(QObject *parent)
    : QObject(parent)
{
    // The language is chosen once per run, before the first text is made.
    installTranslators();
    m_shortcutManager = new GlobalShortcutManager(this);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    applyStoredAppearance();
    // "showHelpTooltips" needs no registration: HelpTip reads a missing key as on.
    m_shortcutManager->startEventTap();
}

VelmoraApp::~VelmoraApp()
{
    delete m_shortcutsWindow;
    m_mainWindow.reset();
    m_model.reset();
    QCoreApplication::removeTranslator(&m_qtTranslator);
    QCoreApplication::removeTranslator(&m_translator);
}

void VelmoraApp::installTranslators()
{
    const QStringList localizations
        = matchLocalizations(preferredLanguages(UserDefaults::standard()));
    setLaunchLocalizations(localizations);
    const QString language = localizations.first();
    // Spanish is the language of the source texts.
    if (language != QLatin1String("es")
        && m_translator.load(QStringLiteral(":/i18n/velmora_") + language)) {
        QCoreApplication::installTranslator(&m_translator);
    }
    if (m_qtTranslator.load(QStringLiteral("qtbase_") + language,
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&m_qtTranslator);
    }
}

ScoreboardModel &VelmoraApp::model()
{
    if (!m_model)
        m_model = std::make_unique<ScoreboardModel>();
    return *m_model;
}

void VelmoraApp::showMainWindow()
{
    if (!m_mainWindow) {
        m_mainWindow = std::make_unique<MainWindow>(model(), m_shortcutManager);
        m_commands = new AppCommands(
            model(), [this](const QString &identifier) { openWindow(identifier); },
            m_mainWindow->menuBar());
    }
    m_mainWindow->show();
    m_mainWindow->raise();
    m_mainWindow->activateWindow();
}

void VelmoraApp::openWindow(const QString &identifier)
{
    if (identifier != QLatin1String("shortcuts"))
        return;
    if (!m_shortcutsWindow) {
        // Built afresh at each opening, so the key labels are those of the layout in use.
        m_shortcutsWindow = new KeyboardShortcutsView;
        m_shortcutsWindow->setObjectName(identifier);
        m_shortcutsWindow->setAttribute(Qt::WA_DeleteOnClose);
        // Closing the main window ends the program even while this one is open.
        m_shortcutsWindow->setAttribute(Qt::WA_QuitOnClose, false);
    }
    m_shortcutsWindow->show();
    m_shortcutsWindow->raise();
    m_shortcutsWindow->activateWindow();
}

void VelmoraApp::applyStoredAppearance()
{
    applyAppearance(storedAppAppearance(UserDefaults::standard()));
}
