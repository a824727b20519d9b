/*
 * Builds two mirrored columns, one for each side, and keeps them in step with the scoreboard
 * model. Name edits go to the model and button clicks to the flow; neither writes the count box
 * itself, which is refilled from the model when a change signal runs updateValues. The columns
 * must exist before the metrics, texts and values are applied, since those steps reach through the
 * column pointers.
 */
#include "panel/TeamRow.h"

#include "app/CommandCenter.h"
#include "app/HelpTip.h"
#include "app/ScoreboardModel.h"
#include "flow/PanelFlow.h"
#include "panel/PanelBadge.h"
#include "panel/PanelButton.h"
#include "panel/PanelField.h"
#include "panel/PanelFont.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// A floor and not a fixed width, so a longer number can still widen the box.
constexpr int countBoxMinimumWidth = 80;

} // namespace

TeamRow::TeamRow(PanelFlow &flow, QWidget *parent)
    : PanelSurface(PanelPalette::cardBackground, Qt::BottomEdge, parent)
    , m_flow(flow)
    , m_model(flow.model())
    , m_metrics(ScreenMetrics::forHeight(1000))
{
    setObjectName(QStringLiteral("teamRow"));
    auto *row = new QHBoxLayout(this);
    row->setSpacing(12);
    // makeColumn reads m_metrics for the count's font, so the initial metrics for a height of 1000
    // have to be set before this.
    m_left = makeColumn(ScoreSide::Left);
    m_right = makeColumn(ScoreSide::Right);
    // Equal stretch gives both columns the same share of the width, whatever the length of the
    // names.
    row->addWidget(m_left.column, 1, Qt::AlignTop);
    row->addWidget(m_right.column, 1, Qt::AlignTop);

    // The four signals share one signature, which the braced list needs. One slot serves them all
    // because it reads every value afresh.
    for (auto signal :
         {&ScoreboardModel::teamNameLeftChanged, &ScoreboardModel::teamNameRightChanged,
          &ScoreboardModel::matchesWonLeftChanged, &ScoreboardModel::matchesWonRightChanged})
        connect(&m_model, signal, this, &TeamRow::updateValues);
    connect(&m_flow, &PanelFlow::matchesWonEditableChanged, this, &TeamRow::updateValues);

    // The global matches-won keys act through the row, and only while it is on screen.
    connect(&CommandCenter::defaultCenter(), &CommandCenter::posted, this,
            [this](CommandNotification notification) {
                // The command is not looked at here: the flow gets the raw value of each one
                // posted while the row is visible.
                if (isVisible())
                    m_flow.handleMatchesWonCommand(rawValue(notification));
            });

    setMetrics(m_metrics);
    retranslate();
    updateValues();
}

// Creates one side's controls and wires them to that side. The pointers are returned by value,
// while the widgets belong to the column widget, itself a child of the row. Texts are left to
// retranslate.
TeamRow::Column TeamRow::makeColumn(ScoreSide side)
{
    const bool left = side == ScoreSide::Left;
    const PanelColor color = left ? PanelPalette::blue : PanelPalette::red;
    Column column;
    column.column = new QWidget(this);
    auto *stack = new QVBoxLayout(column.column);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(6);

    column.name = new PanelField(column.column);
    // Starts from the field's current look, so whatever is not set below keeps its value.
    PanelField::Look look = column.name->look();
    look.font = panelFont(13, QFont::DemiBold);
    look.border = PanelPalette::border;
    look.borderWidth = 1;
    look.radius = 8;
    look.verticalInset = 7;
    look.horizontalInset = 10;
    look.alignment = Qt::AlignCenter;
    column.name->setLook(look);
    // `left` is captured by value, as the lambda outlives this call.
    connect(column.name, &PanelField::textEdited, this, [this, left](const QString &text) {
        left ? m_model.setTeamNameLeft(text) : m_model.setTeamNameRight(text);
    });
    stack->addWidget(column.name);

    auto *card = new QHBoxLayout;
    card->setSpacing(10);
    // This stretch and the one after the plus button keep the three controls centred in the
    // column.
    card->addStretch(1);
    PanelButton::Look buttonLook;
    buttonLook.fill = PanelPalette::buttonBackground;
    buttonLook.ink = PanelPalette::text;
    buttonLook.radius = 8;
    column.minus = new PanelButton(column.column);
    column.minus->setLook(buttonLook);
    column.plus = new PanelButton(column.column);
    column.plus->setLook(buttonLook);
    column.count = new PanelBadge(column.column);
    // setMetrics sets this whole look again when the font changes, so a new colour or radius has
    // to be written in both places.
    column.count->setLook(PanelPalette::buttonBackground, color, 10,
                          panelFont(m_metrics.matchScoreFont, QFont::Medium),
                          PanelPalette::hairline);
    column.count->setMinimumWidth(countBoxMinimumWidth);
    card->addWidget(column.minus);
    card->addWidget(column.count);
    card->addWidget(column.plus);
    card->addStretch(1);
    stack->addLayout(card);

    connect(column.minus, &PanelButton::clicked, this,
            [this, side] { m_flow.decrementMatchesWon(side); });
    connect(column.plus, &PanelButton::clicked, this,
            [this, side] { m_flow.incrementMatchesWon(side); });
    return column;
}

PanelField *TeamRow::nameField(ScoreSide side) const
{
    return side == ScoreSide::Left ? m_left.name : m_right.name;
}

PanelBadge *TeamRow::countBox(ScoreSide side) const
{
    return side == ScoreSide::Left ? m_left.count : m_right.count;
}

// Applies the sizes of a screen preset; the constructor calls it once and it can be called again
// at any time after.
void TeamRow::setMetrics(const ScreenMetrics &metrics)
{
    m_metrics = metrics;
    // The cast drops a fraction: 14.5 would give 14 pixels.
    const int padding = int(metrics.sectionPadding);
    layout()->setContentsMargins(padding, padding, padding, padding);
    for (Column *column : {&m_left, &m_right}) {
        const bool left = column == &m_left;
        const QFont font = panelFont(metrics.matchScoreFont, QFont::Medium);
        column->count->setLook(PanelPalette::buttonBackground,
                               left ? PanelPalette::blue : PanelPalette::red, 10, font,
                               PanelPalette::hairline);
        // The box follows its font. A font 40 pixels high gives a box of 52 with buttons capped at
        // 30; one 16 high gives 28 for all three.
        const int height = QFontMetrics(font).height() + 12;
        column->count->setFixedHeight(height);
        column->minus->setFixedHeight(std::min(height, 30));
        column->plus->setFixedHeight(std::min(height, 30));
    }
}

// Sets every translated text again, so it serves both the first fill and a later change of
// language.
void TeamRow::retranslate()
{
    for (Column *column : {&m_left, &m_right}) {
        const bool left = column == &m_left;
        const QString team = left ? tr("Equipo local") : tr("Equipo visitante");
        // Both columns hold the same controls: each name says whose team they are.
        const auto ownName
            = [&team](const QString &line) { return QStringLiteral("%1 (%2)").arg(line, team); };
        column->column->setAccessibleName(team);
        column->name->setPlaceholder(tr("Nombre equipo"));
        // Gives "Nombre equipo (Equipo local)" on the left. Both parts are put in by one arg call,
        // so a percent sign in one is not taken for a placeholder.
        column->name->setAccessibleName(ownName(tr("Nombre equipo")));
        column->minus->setLine(tr("- Partido"));
        column->minus->setAccessibleName(ownName(tr("- Partido")));
        HelpTip::attach(column->minus, tr("Quita un partido ganado a este equipo"));
        column->plus->setLine(tr("+ Partido"));
        column->plus->setAccessibleName(ownName(tr("+ Partido")));
        HelpTip::attach(column->plus, tr("Suma un partido ganado a este equipo"));
    }
}

void TeamRow::updateValues()
{
    m_left.name->showText(m_model.teamNameLeft());
    m_right.name->showText(m_model.teamNameRight());
    m_left.count->setText(QString::number(m_model.matchesWonLeft()));
    m_right.count->setText(QString::number(m_model.matchesWonRight()));
    // Disabled, not hidden, while the count stands on a decided encounter: a screen reader reads
    // the buttons as unavailable.
    const bool editable = m_flow.matchesWonEditable();
    for (Column *column : {&m_left, &m_right}) {
        for (PanelButton *button : {column->minus, column->plus}) {
            // Only the ink changes; fill and radius stay as makeColumn set them. The dimmed ink is
            // set along with the disabled state because the button draws just the look it is
            // given.
            PanelButton::Look look = button->look();
            look.ink = editable ? PanelPalette::text : PanelPalette::tertiaryText;
            button->setLook(look);
            button->setEnabled(editable);
        }
    }
}

void TeamRow::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed. The values need no refresh,
    // as they hold no translated text.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    PanelSurface::changeEvent(event);
}
