#pragma once

#include <QWidget>

class DesignPreview;
class QLabel;
class ScoreboardModel;
class SegmentedChoice;

// The settings window's "Marcador General" page: the design of the team encounter's scoreboard
// (the match count shown in the hall between matches), with a live preview of the running
// encounter's teams, shields and count.
class GeneralScoreboardPage final : public QWidget
{
    Q_OBJECT

public:
    GeneralScoreboardPage(ScoreboardModel &model, int spacing, QWidget *parent = nullptr);

    SegmentedChoice *designChoice() const { return m_design; }
    DesignPreview *preview() const { return m_preview; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void readModel();
    void retranslate();

    ScoreboardModel &m_model;
    QLabel *m_title;
    QLabel *m_note;
    SegmentedChoice *m_design;
    DesignPreview *m_preview;
};
