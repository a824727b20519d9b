#pragma once

#include "engine/ScoreSessionState.h"

#include <QList>
#include <QWidget>

class PanelBadge;
class PanelButton;
class QHBoxLayout;

// One side's sets: a box per set the match format can take (the finished ones show the side's
// points and open their correction when clicked, the others a middle dot), then the sets won.
class SetScoreRow final : public QWidget
{
    Q_OBJECT

public:
    explicit SetScoreRow(bool leftSide, QWidget *parent = nullptr);

    // The format's best-of count (1, 3, 5 or 7), the finished sets, oldest first, the sets won and
    // the box height.
    void setScore(int boxes, const QList<ScoreSetScore> &history, int64_t setsWon, int cellHeight);
    // The finished-set boxes, as buttons, in set order.
    QList<PanelButton *> finishedSetButtons() const { return m_finished; }
    // Whose sets these are (the player panel's title): each box's name says it, so the two rows'
    // "Set 1" read apart.
    void setOwnerName(const QString &name);

Q_SIGNALS:
    void setCorrectionRequested(int64_t setIndex);

protected:
    void changeEvent(QEvent *event) override;

private:
    void rebuild();

    QString boxName(int index) const;

    bool m_leftSide;
    QString m_ownerName;
    int m_boxes = 0;
    QList<ScoreSetScore> m_history;
    int64_t m_setsWon = -1;
    int m_cellHeight = 0;
    QHBoxLayout *m_boxLayout;
    PanelBadge *m_setsWonBox;
    QList<QWidget *> m_boxWidgets;
    QList<PanelButton *> m_finished;
};
