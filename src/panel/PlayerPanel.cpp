/*
 * Builds one player's column and keeps it in step with three sources: the flow for mode, lineup
 * and selection, the scoreboard model for names and cards, and the score engine for points and
 * sets. Edits and clicks go to the flow or the model, and the update methods redraw the column
 * when change signals come back. The column's side picks the left or right member of each pair.
 * The second name field comes and goes with doubles through showSecondName, stepSecondName and
 * endSecondName, which share the effect and its starting progress.
 */
#include "panel/PlayerPanel.h"

#include "app/HelpTip.h"
#include "app/ScoreboardModel.h"
#include "engine/ScoreEngine.h"
#include "flow/PanelFlow.h"
#include "panel/CardsRow.h"
#include "panel/PanelBadge.h"
#include "panel/PanelButton.h"
#include "panel/PanelField.h"
#include "panel/PanelFont.h"
#include "panel/PanelLabel.h"
#include "panel/SetScoreRow.h"
#include "panel/SlideFadeEffect.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int sideMargin = 12;
constexpr int lineupSlots = 3;
constexpr int nameSpacing = 8;

// Sets of a best-of format: 1, 3, 5 or 7 boxes.
int boxesOf(ScoreMatchFormat format)
{
    return int(rawValue(format));
}

// Wraps a child in a holder that carries the margins, since a box layout has no margins for a
// single item. The layout makes the holder the child's parent, which is how members created
// without a parent get an owner.
QWidget *padded(QWidget *child, int left, int top, int right, int bottom, QWidget *parent)
{
    auto *holder = new QWidget(parent);
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(left, top, right, bottom);
    layout->setSpacing(0);
    layout->addWidget(child);
    return holder;
}

PanelButton::Look cardLook(PanelColor fill, PanelColor ink)
{
    PanelButton::Look look;
    look.fill = fill;
    look.ink = ink;
    look.radius = 7;
    look.font = PanelPalette::labelFont();
    return look;
}

} // namespace

// Many members are created without a parent and get one when their layout is attached to a widget.
// The flow, its model and the clock are used for as long as the panel lives, so they must outlive
// it.
PlayerPanel::PlayerPanel(PanelFlow &flow, ScoreSide side, ModelClock &clock, bool animate,
                         QWidget *parent)
    // The local column keeps its trailing hairline wherever a change of ends puts it.
    : PanelSurface(PanelPalette::cardBackground,
                   side == ScoreSide::Left ? Qt::Edges(Qt::RightEdge) : Qt::Edges(), parent)
    , m_flow(flow)
    , m_model(flow.model())
    , m_side(side)
    , m_metrics(ScreenMetrics::forHeight(1000))
    , m_title(new PanelLabel(PanelPalette::secondaryText))
    , m_lineupBlock(new QWidget)
    , m_databaseButton(new PanelButton)
    , m_cards(new CardsRow)
    , m_firstName(new PanelField)
    , m_secondName(new PanelField)
    , m_points(new PanelBadge)
    , m_sets(new SetScoreRow(isLeft()))
    , m_plusOne(new PanelButton)
    , m_minusOne(new PanelButton)
    , m_timeout(new PanelButton)
    , m_yellowCard(new PanelButton)
    , m_redCard(new PanelButton)
    , m_secondNameMotion(
          clock, animate, doublesNamesDuration,
          [this](double progress) { stepSecondName(progress); }, [this] { endSecondName(); })
{
    setObjectName(isLeft() ? QStringLiteral("localPlayerPanel")
                           : QStringLiteral("visitorPlayerPanel"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // 1. Header: the side's accent bar and the title in capitals.
    auto *header = new QWidget(this);
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(sideMargin, 8, sideMargin, 6);
    headerRow->setSpacing(7);
    auto *bar = new PanelBadge(header);
    // A radius of 1.5 is half the bar's width of 3, which rounds its ends fully.
    bar->setLook(sideColor(), sideColor(), 1.5, PanelPalette::labelFont());
    bar->setFixedSize(3, 14);
    QFont titleFont = panelFont(11, QFont::DemiBold);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    m_title->setFont(titleFont);
    headerRow->addWidget(bar);
    headerRow->addWidget(m_title, 1);
    column->addWidget(header);

    // 2. Lineup block (team modes): the database button and the three lineup rows.
    auto *lineup = new QVBoxLayout(m_lineupBlock);
    lineup->setContentsMargins(sideMargin, 0, sideMargin, 0);
    lineup->setSpacing(0);
    PanelButton::Look databaseLook;
    databaseLook.fill = PanelPalette::buttonBackground;
    databaseLook.ink = PanelPalette::secondaryText;
    databaseLook.border = PanelPalette::border;
    databaseLook.radius = 6;
    m_databaseButton->setLook(databaseLook);
    m_databaseButton->setSymbol(QStringLiteral("person.2"));
    m_databaseButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *databaseRow = new QHBoxLayout;
    databaseRow->setContentsMargins(0, 0, 0, 8);
    databaseRow->addWidget(m_databaseButton);
    databaseRow->addStretch(1);
    // Until this call databaseRow belongs to no widget, so the button in it has no parent; adding
    // the row to the block's layout gives it one.
    lineup->addLayout(databaseRow);
    connect(m_databaseButton, &PanelButton::clicked, this, [this] {
        // The flow names lineup sides with its own enum, while points and cards use ScoreSide, so
        // the side is translated here.
        m_flow.chooseLineupSide(isLeft() ? PanelFlow::Side::Left : PanelFlow::Side::Right);
    });
    for (int slot = 0; slot < lineupSlots; ++slot) {
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 4);
        row->setSpacing(8);
        auto *field = new PanelField(m_lineupBlock);
        // Starts from the field's current look so that only the font changes. updateSelection does
        // the same later and so keeps this font.
        PanelField::Look look = field->look();
        look.font = panelFont(12, QFont::Medium);
        field->setLook(look);
        auto *letter = new PanelButton(m_lineupBlock);
        letter->setFixedSize(24, 24);
        row->addWidget(field, 1);
        row->addWidget(letter);
        lineup->addLayout(row);
        // The lists are indexed by slot, so the fields and letters have to be appended in slot
        // order.
        m_lineupFields.append(field);
        m_letterButtons.append(letter);
        // The slot is captured by value, because each row's handlers outlive the loop variable.
        connect(field, &PanelField::textEdited, this, [this, slot](const QString &text) {
            m_flow.setLineupName(isLeft() ? PanelFlow::Side::Left : PanelFlow::Side::Right, slot,
                                 text);
        });
        // The click only tells the flow. The highlight moves when the selected index changes and
        // updateSelection runs, so a selection made elsewhere shows in the same way.
        connect(letter, &PanelButton::clicked, this, [this, slot] {
            if (isLeft())
                m_flow.selectLocalLineupPlayer(slot);
            else
                m_flow.selectVisitorLineupPlayer(slot);
        });
    }
    column->addWidget(m_lineupBlock);

    // 3. Divider.
    auto *divider = new PanelSurface(PanelPalette::hairline, {}, this);
    // The hairline colour serves as the fill of a surface one pixel high, so the divider follows
    // the appearance like the other surfaces.
    divider->setFixedHeight(1);
    column->addWidget(padded(divider, sideMargin, 10, sideMargin, 10, this));

    // 4. Cards and timeout marks.
    column->addWidget(padded(m_cards, sideMargin, 0, sideMargin, 6, this));

    // 5. The names on the scoreboard.
    auto *names = new QWidget(this);
    auto *nameColumn = new QVBoxLayout(names);
    nameColumn->setContentsMargins(sideMargin, 0, sideMargin, 8);
    nameColumn->setSpacing(nameSpacing);
    // Both name fields share one look, so the second one lines up with the first when it slides
    // out from under it.
    for (PanelField *field : {m_firstName, m_secondName}) {
        PanelField::Look look = field->look();
        look.font = panelFont(16, QFont::DemiBold);
        look.fill = PanelPalette::fieldBackground;
        look.border = edgeColor();
        look.borderWidth = 1;
        look.radius = 8;
        look.verticalInset = 8;
        look.horizontalInset = 10;
        look.alignment = Qt::AlignCenter;
        field->setLook(look);
        nameColumn->addWidget(field);
    }
    // Hidden from the start because showSecondName touches the visibility only when the wanted
    // state changes.
    m_secondName->hide();
    connect(m_firstName, &PanelField::textEdited, this, [this](const QString &text) {
        // Asked at each edit rather than once, because the same field holds the singles name or
        // the first doubles name. The choice has to match the one in updateNames, or the typed
        // text would be stored under a name that is not shown.
        if (m_model.isDoublesMatch())
            isLeft() ? m_model.setDoublesNameLeft1(text) : m_model.setDoublesNameRight1(text);
        else
            isLeft() ? m_model.setNameLeft(text) : m_model.setNameRight(text);
    });
    // The second field exists for doubles alone, so no check of the match kind is needed.
    connect(m_secondName, &PanelField::textEdited, this, [this](const QString &text) {
        isLeft() ? m_model.setDoublesNameLeft2(text) : m_model.setDoublesNameRight2(text);
    });
    column->addWidget(names);

    // 6. Points. The figure changes at every point without moving anything around it.
    m_points->setReservedText(QStringLiteral("88"));
    // The badge takes the column's full width, and its height comes from applyMetrics.
    m_points->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    column->addWidget(padded(m_points, 0, 0, 0, 6, this));

    // 7. Sets.
    connect(m_sets, &SetScoreRow::setCorrectionRequested, &m_flow, &PanelFlow::openSetCorrection);
    column->addWidget(padded(m_sets, 0, 0, 0, 10, this));

    // 8. +1 and -1.
    auto *points = new QWidget(this);
    auto *pointRow = new QHBoxLayout(points);
    pointRow->setContentsMargins(sideMargin, 0, sideMargin, 8);
    pointRow->setSpacing(8);
    PanelButton::Look plusLook;
    plusLook.fill = sideColor();
    plusLook.ink = PanelPalette::primaryButtonText;
    plusLook.radius = 10;
    plusLook.font = panelFont(19, QFont::Bold);
    m_plusOne->setLook(plusLook);
    m_plusOne->setLine(QStringLiteral("+1"));
    // Copied from the plus button so that radius and font stay equal; just the fill and ink
    // differ.
    PanelButton::Look minusLook = plusLook;
    minusLook.fill = PanelPalette::buttonBackground;
    minusLook.ink = PanelPalette::text;
    m_minusOne->setLook(minusLook);
    m_minusOne->setLine(QStringLiteral("-1"));
    pointRow->addWidget(m_plusOne, 1);
    pointRow->addWidget(m_minusOne, 1);
    connect(m_plusOne, &PanelButton::clicked, this, [this] { m_flow.addPointFromPanel(m_side); });
    connect(m_minusOne, &PanelButton::clicked, this,
            [this] { m_flow.subtractPointFromPanel(m_side); });
    column->addWidget(points);

    // 9. Timeout and cards.
    auto *cards = new QWidget(this);
    auto *cardRow = new QHBoxLayout(cards);
    cardRow->setContentsMargins(sideMargin, 0, sideMargin, 10);
    cardRow->setSpacing(6);
    m_yellowCard->setLook(cardLook(PanelPalette::yellowCardFill, PanelPalette::yellowCardText));
    m_redCard->setLook(cardLook(PanelPalette::redCardFill, PanelPalette::redCardText));
    // Equal stretch gives the three buttons the same share of the row, however long their texts
    // are in the current language.
    for (PanelButton *button : {m_timeout, m_yellowCard, m_redCard})
        cardRow->addWidget(button, 1);
    connect(m_timeout, &PanelButton::clicked, this, [this] { m_flow.takeTimeout(m_side); });
    connect(m_yellowCard, &PanelButton::clicked, this, [this] { m_flow.addYellowCard(m_side); });
    connect(m_redCard, &PanelButton::clicked, this, [this] { m_flow.setRedCard(m_side); });
    column->addWidget(cards);
    // When the main row is taller than this column, the spare height stays at the bottom and the
    // parts above keep their places.
    column->addStretch(1);

    // What the panel shows follows the flow, the model and the engine.
    connect(&m_flow, &PanelFlow::appModeChanged, this, [this] {
        // The mode decides more than the lineup block: the title, the accessible names and the
        // first field's placeholder have team wording too, so the texts are set again.
        updateMode();
        retranslate();
    });
    connect(&m_flow,
            isLeft() ? &PanelFlow::leftPlayerNamesChanged : &PanelFlow::rightPlayerNamesChanged,
            this, &PlayerPanel::updateLineup);
    connect(&m_flow,
            isLeft() ? &PanelFlow::selectedLeftPlayerIndexChanged
                     : &PanelFlow::selectedRightPlayerIndexChanged,
            this, &PlayerPanel::updateSelection);
    // updateButtons asks the flow again, so +1 is enabled again when the set has been dealt with.
    connect(&m_flow, &PanelFlow::isSetProcessingChanged, this, &PlayerPanel::updateButtons);
    // The letters are part of the placeholders and the letter buttons, which retranslate fills in.
    connect(&m_model, &ScoreboardModel::leftLettersSetChanged, this, &PlayerPanel::retranslate);
    connect(&m_model, &ScoreboardModel::isDoublesMatchChanged, this, [this] {
        updateNames();
        retranslate();
    });
    using ModelSignal = void (ScoreboardModel::*)();
    // Singles and doubles names are watched together, so the handler need not be reconnected when
    // the match kind changes; updateNames picks the ones to show.
    const QList<ModelSignal> nameSignals = isLeft()
        ? QList<ModelSignal> {&ScoreboardModel::nameLeftChanged,
                              &ScoreboardModel::doublesNameLeft1Changed,
                              &ScoreboardModel::doublesNameLeft2Changed}
        : QList<ModelSignal> {&ScoreboardModel::nameRightChanged,
                              &ScoreboardModel::doublesNameRight1Changed,
                              &ScoreboardModel::doublesNameRight2Changed};
    for (const ModelSignal signal : nameSignals)
        connect(&m_model, signal, this, &PlayerPanel::updateNames);
    const QList<ModelSignal> cardSignals = isLeft()
        ? QList<ModelSignal> {&ScoreboardModel::timeoutLeftActiveChanged,
                              &ScoreboardModel::yellowCardsLeftChanged,
                              &ScoreboardModel::redCardLeftChanged}
        : QList<ModelSignal> {&ScoreboardModel::timeoutRightActiveChanged,
                              &ScoreboardModel::yellowCardsRightChanged,
                              &ScoreboardModel::redCardRightChanged};
    for (const ModelSignal signal : cardSignals)
        connect(&m_model, signal, this, [this] {
            updateCards();
            // A change in timeouts or cards may alter whether a timeout can be taken, so the
            // button is checked along with the marks.
            updateButtons();
        });
    connect(&m_flow.engine(), &ScoreEngine::stateChanged, this, &PlayerPanel::updateScore);

    // Called directly, since setMetrics would return early for the metrics the panel already
    // holds. The calls below fill in the current state, because the connections above react to
    // later changes alone.
    applyMetrics();
    retranslate();
    updateMode();
    updateLineup();
    updateSelection();
    updateNames();
    updateCards();
    updateScore();
    updateButtons();
}

// The side's full colour, for the accent bar, the points, the +1 button and a chosen letter. The
// soft and edge variants below are the same hue at lower opacity.
PanelColor PlayerPanel::sideColor() const
{
    return isLeft() ? PanelPalette::blue : PanelPalette::red;
}

PanelColor PlayerPanel::softColor() const
{
    return isLeft() ? PanelPalette::blueSoft : PanelPalette::redSoft;
}

PanelColor PlayerPanel::edgeColor() const
{
    return isLeft() ? PanelPalette::blueEdge : PanelPalette::redEdge;
}

QString PlayerPanel::title() const
{
    const bool team = m_flow.isTeamEncounterMode();
    if (isLeft())
        return team ? tr("Jugadores locales") : tr("Jugador local");
    return team ? tr("Jugadores visitantes") : tr("Jugador visitante");
}

void PlayerPanel::setMetrics(const ScreenMetrics &metrics)
{
    // Equal metrics are dropped here, which spares the fonts and fixed heights from being set
    // again and the layout from being redone.
    if (m_metrics == metrics)
        return;
    m_metrics = metrics;
    applyMetrics();
}

// Applies the sizes that depend on the screen height. It does not compare with the old values, so
// the constructor can use it for the first set.
void PlayerPanel::applyMetrics()
{
    const QFont pointsFont = panelFont(m_metrics.pointsFont, QFont::Medium);
    // The fill has an opacity of 0, so the figure stands directly on the panel's background.
    m_points->setLook(PanelColor::fixed(0, 0), sideColor(), 0, pointsFont);
    // The height follows the font alone, so it stays the same whatever figure is shown.
    m_points->setFixedHeight(QFontMetrics(pointsFont).height());
    // Fractions are cut off, not rounded: 46.8 becomes 46.
    m_plusOne->setFixedHeight(int(m_metrics.pointButtonHeight));
    m_minusOne->setFixedHeight(int(m_metrics.pointButtonHeight));
    for (PanelButton *button : {m_timeout, m_yellowCard, m_redCard})
        button->setFixedHeight(int(m_metrics.cardButtonHeight));
    // The height of the set boxes is not kept by this method's other calls but handed over with
    // the score, so the score has to be sent again.
    updateScore();
}

// Sets the texts that depend on language, mode or team letters. It can run again at any time,
// because it reads its inputs afresh and replaces what was there.
void PlayerPanel::retranslate()
{
    const QString text = title();
    // Capitals are for the eye; the accessible name below keeps the normal spelling.
    m_title->setText(text.toUpper());
    setAccessibleName(text);

    m_databaseButton->setLine(tr("Base de datos"));
    // Both panels have one: the name says whose lineup it fills, as the sets' boxes do.
    m_databaseButton->setAccessibleName(QStringLiteral("%1 (%2)").arg(tr("Base de datos"), text));
    // The set boxes get the same owner text, so it changes with the mode as the title does.
    m_sets->setOwnerName(text);
    HelpTip::attach(m_databaseButton,
                    isLeft() ? tr("Elegir los jugadores locales desde la base de datos")
                             : tr("Elegir los jugadores visitantes desde la base de datos"));
    // value() returns an empty string for a slot the list does not reach, so a short list leaves a
    // blank letter instead of reading past its end.
    const QStringList letters = isLeft() ? m_flow.leftTeamLetters() : m_flow.rightTeamLetters();
    for (int slot = 0; slot < lineupSlots; ++slot) {
        m_lineupFields.at(slot)->setPlaceholder(tr("Jugador %1").arg(letters.value(slot)));
        m_letterButtons.at(slot)->setLine(letters.value(slot));
        m_letterButtons.at(slot)->setAccessibleName(letters.value(slot));
    }

    const bool team = m_flow.isTeamEncounterMode();
    if (team)
        m_firstName->setPlaceholder(isLeft() ? tr("Nombre izquierda") : tr("Nombre derecha"));
    else
        m_firstName->setPlaceholder(isLeft() ? tr("Jugador 1") : tr("Jugador 2"));
    // In individual play the numbers alternate between the sides: the left pair is 1 and 3, the
    // right pair 2 and 4.
    m_secondName->setPlaceholder(isLeft() ? tr("Jugador 3") : tr("Jugador 4"));

    // The point, timeout and card buttons too: each name says whose they are.
    const auto ownName
        = [&text](const QString &line) { return QStringLiteral("%1 (%2)").arg(line, text); };
    // The visible line is the same on both panels, so the accessible name adds the owner, for
    // example "+1 (Jugador local)" in Spanish.
    m_plusOne->setAccessibleName(ownName(QStringLiteral("+1")));
    HelpTip::attach(m_plusOne, tr("Suma un punto a este jugador"));
    m_minusOne->setAccessibleName(ownName(QStringLiteral("-1")));
    HelpTip::attach(m_minusOne, tr("Quita un punto a este jugador"));
    m_timeout->setLine(tr("Timeout"));
    m_timeout->setAccessibleName(ownName(tr("Timeout")));
    HelpTip::attach(m_timeout, tr("Pide el tiempo muerto de este jugador (uno por partido)"));
    m_yellowCard->setLine(tr("Amarilla"));
    m_yellowCard->setAccessibleName(ownName(tr("Amarilla")));
    HelpTip::attach(m_yellowCard, tr("Muestra tarjeta amarilla a este jugador"));
    m_redCard->setLine(tr("Roja"));
    m_redCard->setAccessibleName(ownName(tr("Roja")));
    HelpTip::attach(m_redCard, tr("Muestra tarjeta roja a este jugador"));
}

void PlayerPanel::updateMode()
{
    m_lineupBlock->setVisible(m_flow.isTeamEncounterMode());
}

// A name missing from the list shows as an empty field, because value() returns an empty string
// beyond the end.
void PlayerPanel::updateLineup()
{
    const QStringList &names = isLeft() ? m_flow.leftPlayerNames() : m_flow.rightPlayerNames();
    for (int slot = 0; slot < lineupSlots; ++slot)
        m_lineupFields.at(slot)->showText(names.value(slot));
}

void PlayerPanel::updateSelection()
{
    const std::optional<int64_t> selected
        = isLeft() ? m_flow.selectedLeftPlayerIndex() : m_flow.selectedRightPlayerIndex();
    for (int slot = 0; slot < lineupSlots; ++slot) {
        // An empty optional equals no slot, so without a selection all three rows get the plain
        // look. A stored index of 3 or more has the same result.
        const bool chosen = selected == slot;
        PanelField *field = m_lineupFields.at(slot);
        // The field's own look is modified, which keeps its font; the letter button's look is
        // built from scratch, so its radius and font have to be given again.
        PanelField::Look fieldLook = field->look();
        fieldLook.border = chosen ? edgeColor() : PanelPalette::hairline;
        fieldLook.borderWidth = chosen ? 1 : 0.5;
        field->setLook(fieldLook);

        PanelButton::Look look;
        look.fill = chosen ? softColor() : PanelPalette::buttonBackground;
        look.ink = chosen ? sideColor() : PanelPalette::tertiaryText;
        look.border = chosen ? edgeColor() : PanelPalette::hairline;
        look.borderWidth = chosen ? 1 : 0.5;
        // Half of the button's 24 pixels, which makes it a circle.
        look.radius = 12;
        look.font = panelFont(10, QFont::DemiBold);
        m_letterButtons.at(slot)->setLook(look);
    }
}

// Picks the names for the current match kind and then shows or hides the second field. It runs for
// name changes and for a change of match kind, and showSecondName ignores the calls that do not
// alter the kind.
void PlayerPanel::updateNames()
{
    const bool doubles = m_model.isDoublesMatch();
    if (isLeft()) {
        m_firstName->showText(doubles ? m_model.doublesNameLeft1() : m_model.nameLeft());
        // Set in singles as well, so the field still has its text while it slides away after a
        // change from doubles.
        m_secondName->showText(m_model.doublesNameLeft2());
    } else {
        m_firstName->showText(doubles ? m_model.doublesNameRight1() : m_model.nameRight());
        m_secondName->showText(m_model.doublesNameRight2());
    }
    // Last, so the texts are in place before the field starts to appear.
    showSecondName(doubles);
}

// Brings the second field in or out. With animation, the effect moves it between progress 0, up at
// the first field, and 1, at rest in its own place; a change of direction on the way continues
// from where it stands.
void PlayerPanel::showSecondName(bool show)
{
    if (show == m_showsSecondName)
        return;
    // Stored before the motion is touched, because stepSecondName takes its target from it and
    // endSecondName its final visibility, and both can run inside finish() or start().
    m_showsSecondName = show;
    // Nobody would see a slide on a hidden panel. finish() completes a motion still under way,
    // removing its effect; when none is running it does nothing, so the visibility is set here
    // too.
    if (!m_secondNameMotion.animates() || !isVisible()) {
        m_secondNameMotion.finish();
        m_secondName->setVisible(show);
        return;
    }
    // Left over from a running motion, the effect is reused with its progress. A new one starts at
    // the end the field is leaving, and gets that progress before it is installed, so the field is
    // not painted in the wrong place first.
    if (!m_secondNameEffect) {
        m_secondNameEffect = new SlideFadeEffect(0, m_secondName);
        m_secondNameEffect->setProgress(show ? 0 : 1);
        m_secondName->setGraphicsEffect(m_secondNameEffect);
    }
    // It slides down from where the first field stands, and back up there on its way out.
    m_secondNameEffect->setDistance(m_firstName->height() + nameSpacing);
    // Say the field is 0.4 of the way in when doubles is switched off: the way out then runs from
    // 0.4 to 0, and at half the motion the effect stands at 0.2.
    m_secondNameFrom = m_secondNameEffect->progress();
    // The field takes its place at once when it comes, and gives it back when it has gone: the
    // rows change height once, not at every frame, and the window is fitted once. On its way out
    // it takes no clicks.
    m_secondName->setAttribute(Qt::WA_TransparentForMouseEvents, !show);
    m_secondName->show();
    // start() steps to 0 at once, so the starting progress has to be stored before it. A restart
    // drops the earlier run without calling endSecondName, which is why the effect is still there
    // for the new direction.
    m_secondNameMotion.start();
}

// Maps the motion's 0 to 1 onto the stretch from the stored progress to the target. At 0 it gives
// the stored progress, so the field does not jump when the direction changes.
void PlayerPanel::stepSecondName(double progress)
{
    if (m_secondNameEffect) {
        const double target = m_showsSecondName ? 1 : 0;
        m_secondNameEffect->setProgress(m_secondNameFrom + (target - m_secondNameFrom) * progress);
    }
}

// Runs after the final step in either direction. Coming in, the field stays in its place without
// an effect; going out, it is hidden and its room returns to the column.
void PlayerPanel::endSecondName()
{
    m_secondName->setGraphicsEffect(nullptr);
    // Removing the effect from the widget deletes it, so the pointer must be cleared; the next
    // showSecondName then creates a new one.
    m_secondNameEffect = nullptr;
    // A field on its way out ignores the mouse. That has to be undone here, or it would still
    // ignore clicks when it comes back without animation.
    m_secondName->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    m_secondName->setVisible(m_showsSecondName);
}

void PlayerPanel::updateCards()
{
    if (isLeft())
        m_cards->setState(m_model.timeoutLeftActive(), m_model.yellowCardsLeft(),
                          m_model.redCardLeft());
    else
        m_cards->setState(m_model.timeoutRightActive(), m_model.yellowCardsRight(),
                          m_model.redCardRight());
}

// Runs at each change of the engine's state and takes the whole state anew, so an undone point or
// a reset needs no path of its own.
void PlayerPanel::updateScore()
{
    const ScoreSessionState &state = m_flow.engine().state();
    const ScoreSingleMatchState &match = state.currentMatch;
    m_points->setText(QString::number(isLeft() ? match.pointsLeft : match.pointsRight));
    // Both panels get the full set history and the format's number of boxes, but each its own
    // count of sets won. The cell height goes along, which is why applyMetrics calls this method.
    m_sets->setScore(boxesOf(state.matchFormat), match.setHistory,
                     isLeft() ? match.setsLeft : match.setsRight, int(m_metrics.setCellHeight));
}

void PlayerPanel::updateButtons()
{
    // Only +1 is blocked while a set is being processed; -1 and the card buttons are left as they
    // are.
    m_plusOne->setEnabled(!m_flow.isSetProcessing());
    const bool canTake = m_flow.canTakeTimeout(m_side);
    m_timeout->setEnabled(canTake);
    // The look is replaced together with the enabled state, so a timeout that cannot be taken is
    // also shown in muted colours.
    m_timeout->setLook(canTake
                           ? cardLook(PanelPalette::timeoutFill, PanelPalette::timeoutText)
                           : cardLook(PanelPalette::buttonBackground, PanelPalette::tertiaryText));
}

void PlayerPanel::changeEvent(QEvent *event)
{
    // The texts set in code do not follow a new language by themselves. The base class still gets
    // the event afterwards, like the other changes.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    PanelSurface::changeEvent(event);
}
