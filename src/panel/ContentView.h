#pragma once

#include <QWidget>

#include <memory>

class PanelFlow;
class QLabel;
class ScoreboardModel;
class ScoreboardWindowController;

// The main window's content. It owns the match flow (engine, player store and local server) for
// the life of the window, so the server, the phones, the overlay and the global keys work from
// the first show. The operator's panel itself is not built yet, and the window says so.
class ContentView final : public QWidget
{
    Q_OBJECT

public:
    explicit ContentView(ScoreboardModel &model, QWidget *parent = nullptr);
    ~ContentView() override;

    PanelFlow &flow() const { return *m_flow; }
    ScoreboardWindowController &scoreboardWindows() const { return *m_scoreboardWindows; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    std::unique_ptr<PanelFlow> m_flow;
    QLabel *m_placeholder;
    ScoreboardWindowController *m_scoreboardWindows;
    bool m_appeared = false;
};
