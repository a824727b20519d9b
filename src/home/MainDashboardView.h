#pragma once

#include "flow/QuickMatchConfiguration.h"

#include <QList>
#include <QWidget>

#include <functional>

class KeyCap;
class QLabel;
class SectionHeader;
class SheetHost;
class StartCard;
class ToolTile;

// The screen the main window shows when the program opens and whenever the operator goes back
// home: a header, three start cards (quick match, team encounter, resume), five tool tiles and
// a footer with the key that lists every shortcut. It holds no match logic: starting, resuming
// and opening the tools are handed to the owner through callbacks. The one sheet of its own is
// the quick-match set-up, shown over the window while showQuickMatchSetup() is true; "Empezar"
// lowers the flag (closing the sheet) before the quick-match callback runs.
//
// Ctrl+N, Ctrl+Shift+N and Ctrl+R act exactly like clicking the three cards, and only while this
// screen is on display. When the screen gives way to the panel (a start from a phone, say), the
// set-up sheet goes with it. The key caps on the tiles and in the footer only show the menu
// commands that reach the same places.
class MainDashboardView final : public QWidget
{
    Q_OBJECT

public:
    struct Callbacks
    {
        // Open the scoreboard window, or bring it forward.
        std::function<void()> onOpenScoreboard;
        // Accepted for the owner's use; nothing on this screen calls it.
        std::function<void()> onOpenControlPanel;
        std::function<void()> onOpenPlayerManager;
        std::function<void(const QuickMatchConfiguration &)> onStartQuickMatch;
        std::function<void()> onStartTeamMatch;
        std::function<void()> onRecoverSession;
        // The tools whose windows the main window shows as sheets.
        std::function<void()> onOpenLogoManager;
        std::function<void()> onOpenConnections;
        std::function<void()> onOpenOverlaySettings;
    };

    explicit MainDashboardView(Callbacks callbacks, QWidget *parent = nullptr);
    ~MainDashboardView() override;

    bool showQuickMatchSetup() const { return m_showQuickMatchSetup; }
    void setShowQuickMatchSetup(bool show);

    // The three cards and the five tiles, left to right.
    QList<StartCard *> startCards() const { return m_cards; }
    QList<ToolTile *> toolTiles() const { return m_tiles; }
    // The set-up sheet while it shows.
    QWidget *quickMatchSetupSheet() const;

Q_SIGNALS:
    void showQuickMatchSetupChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void retranslate();
    // What a card's shadow can cover, hovered or not.
    QRect shadowReach(const StartCard *card) const;
    void call(const std::function<void()> &callback) const;

    Callbacks m_callbacks;
    bool m_showQuickMatchSetup = false;
    SheetHost *m_sheets;

    QLabel *m_title;
    QLabel *m_subtitle;
    SectionHeader *m_toolsHeader;
    QLabel *m_footerText;
    KeyCap *m_footerCtrl;
    QList<StartCard *> m_cards;
    QList<ToolTile *> m_tiles;
};
