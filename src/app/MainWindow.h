#pragma once

#include <QMainWindow>

class QLabel;
class ScoreboardModel;

// The program's one main window. It holds the shared model for the control panel that fills it;
// until that panel is built it says so, and nothing more.
class MainWindow final : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(ScoreboardModel &model, QWidget *parent = nullptr);

    ScoreboardModel &model() const { return m_model; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    ScoreboardModel &m_model;
    QLabel *m_placeholder;
};
