#pragma once

#include "app/CommandCenter.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class ScoreboardModel;

// The program's menus. Most items only post a command notification for the control panel;
// the scoring items post the same names as the global keys. A few change the shared model
// directly, and one opens the shortcuts window. Titles follow the model, the keyboard layout and
// the language. Key equivalents use Ctrl and work from every window of the program (MenuKeys),
// while the items stand in the menu bar alone.
//
// The items that act on the main window itself (going home, opening one of its sheets) are
// disabled while a question or a sheet stands over it, as every control in it is then: they
// would act under the question, unseen, or open their sheet behind it later. The others (the
// shortcuts window, the scoreboard window, what the projector and the overlay show, Salir) act
// from anywhere.
class AppCommands final : public QObject
{
    Q_OBJECT

public:
    using OpenWindow = std::function<void(const QString &identifier)>;

    AppCommands(ScoreboardModel &model, OpenWindow openWindow, QMenuBar *menuBar);

    // Computes every title again (texts, model state, key labels of the layout in use).
    void refreshTitles();

    void togglePartialSets();
    void toggleMatchScreen();
    void toggleOverlayOutput();

    // The items by name, for the windows that show them.
    QAction *action(const QString &name) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *addPosting(QMenu *menu, const QString &name, CommandNotification notification);
    QAction *addItem(QMenu *menu, const QString &name);
    void setMainWindowBlocked(bool blocked);

    ScoreboardModel &m_model;
    OpenWindow m_openWindow;
    QMenuBar *m_menuBar;
    QMenu *m_fileMenu;
    QMenu *m_matchMenu;
    QMenu *m_helpMenu;
};
