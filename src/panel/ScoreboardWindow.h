#pragma once

#include "app/ModelClock.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class PanelFlow;
class QMenu;
class QScreen;
class ScoreEngine;
class ScoreboardModel;
class ScoreboardSwitcherView;

// The scoreboard window for a projector or a hall TV, titled "Marcador", 1280 × 720 when it
// opens. Its right-click menu puts it full screen on any connected screen; F11 toggles full
// screen where it is and Esc leaves it. Its close button only hides it and says so. It never
// keeps the program running.
class ScoreboardWindow final : public QWidget
{
    Q_OBJECT

public:
    ScoreboardWindow(PanelFlow &flow, ScoreboardModel &model, ScoreEngine &engine,
                     ModelClock *clock = nullptr, QWidget *parent = nullptr);

    ScoreboardSwitcherView &switcher() const { return *m_switcher; }

    // The right-click menu: "Pantalla completa en …" for each connected screen.
    QMenu *createScreenMenu(QWidget *parent);
    static QString fullScreenActionText(const QScreen *screen);
    // The desktop's name of the screen where it tells the screens apart, else its number and
    // size: "Pantalla 2 (1920 × 1080)".
    static QString screenLabel(const QScreen *screen);

    void showFullScreenOn(QScreen *screen);
    void toggleFullScreen();
    void leaveFullScreen();

Q_SIGNALS:
    // The close button hid the window.
    void closedByUser();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void screenRemoved(QScreen *screen);
    void coverScreenWithoutWindowManager(QScreen *screen);
    void showNormalAgain();

    ScoreboardSwitcherView *m_switcher;
    QPointer<QScreen> m_fullScreenOn;
    // The window's own place while it covers a screen that no window manager looks after.
    std::optional<QRect> m_uncoveredGeometry;
};
