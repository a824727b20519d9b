/*
 * Keeps one PanelButton for each control the flow shows, stacked from the top. The flow's change
 * signal runs redraw(), which makes new buttons only when the sequence of kinds differs and
 * otherwise updates the present ones in place. A click goes back to the flow as the control's
 * kind; the column changes no state of a control itself. After a redraw, m_buttons and m_kinds
 * match the flow's list position by position.
 */
#include "panel/MatchControlColumn.h"

#include "app/HelpTip.h"
#include "flow/PanelFlow.h"
#include "panel/PanelButton.h"
#include "panel/PanelFont.h"

#include <QEvent>
#include <QVBoxLayout>

namespace {

using Kind = MatchControl::Kind;

int heightOf(Kind kind)
{
    switch (kind) {
    case Kind::LetterSwitch:
    case Kind::InsertPlayers:
        return 42;
    case Kind::QuickStart:
    case Kind::NewEncounter:
        return 36;
    case Kind::ChangeService:
    case Kind::ChangeSides:
    case Kind::BeginSet:
        return 40;
    case Kind::WarmUpOrStart:
        return 56;
    }
    // Reached only by a kind without a case above, which then gets a height of 40.
    return 40;
}

// The colours that show the control's state.
PanelButton::Look lookOf(const MatchControl &control)
{
    // Each case overrides only what differs from these shared values; a border left unset means no
    // outline.
    PanelButton::Look look;
    look.radius = 10;
    look.font = PanelPalette::buttonFont();
    const PanelColor idleFill = PanelPalette::buttonBackground;
    const PanelColor idleInk = PanelPalette::tertiaryText;
    switch (control.kind) {
    case Kind::LetterSwitch:
        look.fill = idleFill;
        look.ink = control.enabled ? PanelPalette::text : idleInk;
        break;
    case Kind::InsertPlayers:
        look.font = PanelPalette::labelFont();
        look.fill = control.enabled ? PanelPalette::primaryButton : idleFill;
        look.ink = control.enabled ? PanelPalette::primaryButtonText : idleInk;
        break;
    case Kind::QuickStart:
        // The highlight alone picks both colours here: a control that is enabled but not
        // highlighted still gets the idle ink.
        look.fill = control.highlighted ? PanelPalette::primaryButton : idleFill;
        look.ink = control.highlighted ? PanelPalette::primaryButtonText : idleInk;
        if (control.bordered)
            look.border = PanelPalette::border;
        break;
    case Kind::NewEncounter:
        look.font = PanelPalette::labelFont();
        look.fill = PanelPalette::redSoft;
        look.ink = PanelPalette::red;
        break;
    case Kind::ChangeService:
        look.font = panelFont(13, QFont::Normal);
        look.fill = idleFill;
        look.ink = PanelPalette::secondaryText;
        look.border = PanelPalette::border;
        break;
    case Kind::ChangeSides:
        look.fill = idleFill;
        look.ink = PanelPalette::text;
        break;
    case Kind::BeginSet:
        look.fill = control.highlighted ? PanelPalette::primaryButton : idleFill;
        look.ink = control.highlighted ? PanelPalette::primaryButtonText : idleInk;
        break;
    case Kind::WarmUpOrStart:
        look.fill = control.highlighted ? PanelPalette::primaryButton : idleFill;
        // Highlight wins over enabled, so there are three inks: highlighted, enabled but plain,
        // and idle.
        look.ink = control.highlighted ? PanelPalette::primaryButtonText
            : control.enabled          ? PanelPalette::text
                                       : idleInk;
        break;
    }
    return look;
}

} // namespace

MatchControlColumn::MatchControlColumn(PanelFlow &flow, QWidget *parent)
    : PanelSurface(PanelPalette::background, Qt::LeftEdge | Qt::RightEdge, parent)
    , m_flow(flow)
    , m_stack(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("matchControls"));
    setFixedWidth(columnWidth);
    m_stack->setContentsMargins(0, 14, 0, 14);
    m_stack->setSpacing(10);
    // Top alignment keeps the fixed-height buttons together instead of spreading spare height
    // between them. The 148 wide buttons are centred in the 172 wide column, 12 free on each side.
    m_stack->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    connect(&m_flow, &PanelFlow::encounterControlSectionChanged, this, &MatchControlColumn::redraw);
    // The signal tells only of later changes, so the list as it stands now is drawn here.
    redraw();
}

void MatchControlColumn::redraw()
{
    ++m_redraws;
    const QList<MatchControl> &controls = m_flow.shownEncounterControls();
    QList<Kind> kinds;
    for (const MatchControl &control : controls)
        kinds.append(control.kind);
    // The order counts too: the same kinds in another order also make new buttons. A change of
    // text, colour or enabled state leaves the kinds equal and skips this block, so the widgets
    // keep their focus and pressed state.
    if (kinds != m_kinds) {
        // Another set of rows (the mode changed): the buttons are made anew, the old ones go on
        // the next turn in case one of them is the sender of the click that led here.
        for (PanelButton *button : std::as_const(m_buttons)) {
            // deleteLater() leaves the button alive until control returns to the event loop.
            // Hiding it takes it out of sight and out of the layout's reckoning at once, so old
            // and new rows never share the column.
            button->hide();
            button->deleteLater();
        }
        m_buttons.clear();
        for (const MatchControl &control : controls) {
            auto *button = new PanelButton(this);
            button->setFixedSize(buttonWidth, heightOf(control.kind));
            // The lambda holds a copy of the kind, because the reference to the control is good
            // only within this loop.
            const Kind kind = control.kind;
            connect(button, &PanelButton::clicked, this,
                    [this, kind] { m_flow.activateControl(kind); });
            m_stack->addWidget(button, 0, Qt::AlignHCenter);
            m_buttons.append(button);
        }
        m_kinds = kinds;
    }
    // Indexing m_buttons by the control's position relies on the block above: equal kinds mean
    // equal length, and unequal ones have just been rebuilt.
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const MatchControl &control = controls.at(i);
        PanelButton *button = m_buttons.at(i);
        button->setLines(control.lines);
        button->setDetailLine(control.clockLine);
        button->setSymbol(control.symbol);
        button->setLook(lookOf(control));
        button->setEnabled(control.enabled);
        button->setAccessibleName(control.name);
        HelpTip::attach(button, control.helpText);
    }
}

void MatchControlColumn::changeEvent(QEvent *event)
{
    // The texts belong to the flow's controls, so the flow is asked to renew them. Nothing is
    // redrawn here directly; that is left to encounterControlSectionChanged.
    if (event->type() == QEvent::LanguageChange)
        m_flow.refreshEncounterControls();
    PanelSurface::changeEvent(event);
}
