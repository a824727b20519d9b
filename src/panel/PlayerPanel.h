#pragma once

#include "app/ScreenMetrics.h"
#include "engine/ScoreTypes.h"
#include "panel/PanelSurface.h"
#include "panel/PanelTransition.h"

#include <QList>

#include <chrono>

class CardsRow;
class ModelClock;
class PanelBadge;
class PanelButton;
class PanelField;
class PanelFlow;
class PanelLabel;
class QVBoxLayout;
class QWidget;
class ScoreboardModel;
class SetScoreRow;
class SlideFadeEffect;

// The operator's station for one side of the table: who plays (the lineup of an encounter with
// its database button, and the names on the scoreboard), the side's cards and timeout, its points
// and sets, the +1 and -1 buttons and the timeout and card buttons. The local panel acts on the
// engine's left side in blue, the visitor panel on the right side in red, wherever the panel
// stands after a change of ends. Its accessible name is its title, so its repeated controls are
// told apart by the panel they are in. When the match turns to doubles (or back) the second name
// field comes out from under the first with a fade (or goes back under it), ease in and out.
class PlayerPanel final : public PanelSurface
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds doublesNamesDuration {200};

    // Its animations run on `clock`; without `animate` they show at once.
    PlayerPanel(PanelFlow &flow, ScoreSide side, ModelClock &clock, bool animate,
                QWidget *parent = nullptr);

    ScoreSide side() const { return m_side; }
    QString title() const;
    void setMetrics(const ScreenMetrics &metrics);

    // The lineup rows' fields and letter buttons, slot 0 to 2.
    QList<PanelField *> lineupFields() const { return m_lineupFields; }
    QList<PanelButton *> letterButtons() const { return m_letterButtons; }
    // The scoreboard name fields: the name (or the first partner) and the second partner.
    PanelField *firstNameField() const { return m_firstName; }
    PanelField *secondNameField() const { return m_secondName; }
    PanelBadge *pointsLabel() const { return m_points; }
    SetScoreRow *setScoreRow() const { return m_sets; }

protected:
    void changeEvent(QEvent *event) override;

private:
    bool isLeft() const { return m_side == ScoreSide::Left; }
    PanelColor sideColor() const;
    PanelColor softColor() const;
    PanelColor edgeColor() const;

    void retranslate();
    void updateMode();
    void updateLineup();
    void updateSelection();
    void updateNames();
    void showSecondName(bool show);
    void stepSecondName(double progress);
    void endSecondName();
    void updateCards();
    void updateScore();
    void updateButtons();
    void applyMetrics();

    PanelFlow &m_flow;
    ScoreboardModel &m_model;
    ScoreSide m_side;
    ScreenMetrics m_metrics;

    PanelLabel *m_title;
    QWidget *m_lineupBlock;
    PanelButton *m_databaseButton;
    QList<PanelField *> m_lineupFields;
    QList<PanelButton *> m_letterButtons;
    CardsRow *m_cards;
    PanelField *m_firstName;
    PanelField *m_secondName;
    PanelBadge *m_points;
    SetScoreRow *m_sets;
    PanelButton *m_plusOne;
    PanelButton *m_minusOne;
    PanelButton *m_timeout;
    PanelButton *m_yellowCard;
    PanelButton *m_redCard;

    // The second name field's entrance or exit, from where its look stands.
    bool m_showsSecondName = false;
    SlideFadeEffect *m_secondNameEffect = nullptr;
    double m_secondNameFrom = 0;
    PanelTransition m_secondNameMotion;
};
