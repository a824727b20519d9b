#pragma once

#include <QMainWindow>

class ContentView;
class GlobalShortcutManager;
class ScoreboardModel;

// The program's one main window. Its content, the control panel, runs the match flow over the
// shared model; the connections window it opens shows the program's global keys.
class MainWindow final : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(ScoreboardModel &model, GlobalShortcutManager *shortcuts = nullptr,
                        QWidget *parent = nullptr);

    ScoreboardModel &model() const { return m_model; }
    ContentView &contentView() const { return *m_contentView; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    ScoreboardModel &m_model;
    ContentView *m_contentView;
};
