#pragma once

#include "app/KeyboardShortcutsView.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTranslator>

#include <memory>

class AppCommands;
class GlobalShortcutManager;
class MainWindow;
class ScoreboardModel;

// The application: for the whole run it owns the one shared model, the global keys, the main
// window with its menus and the shortcuts window. There is one main window: a second one would
// run a second engine and server on the same files and port.
class VelmoraApp final : public QObject
{
    Q_OBJECT

public:
    // Start-up, before any window exists: the language of this run, the global key manager,
    // the stored appearance and the global keys.
    explicit VelmoraApp(QObject *parent = nullptr);
    ~VelmoraApp() override;

    // Shows the main window, building the model, the window and its menus the first time.
    void showMainWindow();

    // The shared model, created on first use and kept for the rest of the run.
    ScoreboardModel &model();
    GlobalShortcutManager &shortcutManager() const { return *m_shortcutManager; }
    MainWindow *mainWindow() const { return m_mainWindow.get(); }
    AppCommands *commands() const { return m_commands; }

    // Opens the window with that identifier ("shortcuts"), or brings it to the front.
    void openWindow(const QString &identifier);
    KeyboardShortcutsView *shortcutsWindow() const { return m_shortcutsWindow; }

    // Applies the appearance the settings store holds now.
    static void applyStoredAppearance();

private:
    void installTranslators();

    QTranslator m_translator;
    QTranslator m_qtTranslator;
    GlobalShortcutManager *m_shortcutManager;
    std::unique_ptr<ScoreboardModel> m_model;
    std::unique_ptr<MainWindow> m_mainWindow;
    AppCommands *m_commands = nullptr;
    QPointer<KeyboardShortcutsView> m_shortcutsWindow;
};
