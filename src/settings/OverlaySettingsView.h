#pragma once

#include "settings/FileChooser.h"
#include "settings/OverlaySettingsRules.h"

#include <QDialog>

#include <functional>
#include <memory>

class GeneralScoreboardPage;
class GeneralSettingsPage;
class ObsOverlayPage;
class PresentationPage;
class ProjectorSettingsPage;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class ScoreboardModel;

// The settings window ("Ajustes"): a sidebar of five pages, the chosen page scrolling in a fixed
// 830 × 590 frame, and a footer whose "Listo" (also Return) only closes. There is nothing to
// apply or cancel: every control writes the model or the settings store the moment it changes.
//
// The window opens on the page stored under "settings.page" in the program's settings store (a
// caller may store one before opening), and each page picked is stored at once. Each time it
// shows, it reads the shields and the event logo again.
class OverlaySettingsView final : public QDialog
{
    Q_OBJECT

public:
    using Page = SettingsPage;

    static constexpr QSize windowSize {830, 590};
    static constexpr int sidebarWidth = 190;

    // `chooser` opens the picture pickers (the desktop's by default); `relaunch` restarts the
    // program after a change of language (relaunchApp() by default).
    explicit OverlaySettingsView(ScoreboardModel &model, std::shared_ptr<FileChooser> chooser = {},
                                 std::function<void()> relaunch = {}, QWidget *parent = nullptr);
    ~OverlaySettingsView() override;

    Page currentPage() const { return m_page; }
    // Shows the page and stores it, as a click on its sidebar row does.
    void selectPage(Page page);

    QListWidget *sidebar() const { return m_sidebar; }
    QScrollArea *pageArea(Page page) const;
    GeneralSettingsPage *generalPage() const { return m_general; }
    ObsOverlayPage *obsPage() const { return m_obs; }
    PresentationPage *presentationPage() const { return m_presentation; }
    ProjectorSettingsPage *projectorPage() const { return m_projector; }
    GeneralScoreboardPage *generalScoreboardPage() const { return m_generalScoreboard; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showPage(Page page);
    void restyleSidebar();
    void retranslate();

    ScoreboardModel &m_model;
    Page m_page;
    QListWidget *m_sidebar;
    QStackedWidget *m_pages;
    GeneralSettingsPage *m_general;
    ObsOverlayPage *m_obs;
    PresentationPage *m_presentation;
    ProjectorSettingsPage *m_projector;
    GeneralScoreboardPage *m_generalScoreboard;
    QLabel *m_footerNote;
    QPushButton *m_done;
};
