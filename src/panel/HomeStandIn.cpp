/*
 * Shows a title, a subtitle and three large buttons, each of which calls the flow directly. The
 * buttons are made in the initializer list without text; retranslate() fills every caption, at the
 * end of construction and again when the language changes, so the texts live in one place. The
 * screen stores no reference to the flow as a member, only the connections made in the
 * constructor.
 */
#include "panel/HomeStandIn.h"

#include "flow/PanelFlow.h"
#include "panel/PanelButton.h"
#include "panel/PanelFont.h"
#include "panel/PanelLabel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The primary look differs in fill, ink and a missing border; size and font are shared, so the
// cards line up.
PanelButton *startButton(const QString &symbol, bool primary, QWidget *parent)
{
    auto *button = new PanelButton(parent);
    PanelButton::Look look;
    look.fill = primary ? PanelPalette::primaryButton : PanelPalette::buttonBackground;
    look.ink = primary ? PanelPalette::primaryButtonText : PanelPalette::text;
    // Naming the optional type gives both branches one common type, which nullopt and a bare
    // colour do not have.
    look.border = primary ? std::nullopt : std::optional<PanelColor>(PanelPalette::border);
    look.radius = 12;
    look.font = panelFont(15, QFont::DemiBold);
    button->setLook(look);
    button->setSymbol(symbol);
    button->setSymbolPlacement(PanelButton::SymbolPlacement::Above);
    button->setSymbolSize(28);
    button->setFixedSize(220, 120);
    return button;
}

} // namespace

HomeStandIn::HomeStandIn(PanelFlow &flow, QWidget *parent)
    : PanelSurface(PanelPalette::background, {}, parent)
    , m_title(new PanelLabel(PanelPalette::text, this))
    , m_subtitle(new PanelLabel(PanelPalette::secondaryText, this))
    , m_quick(startButton(QStringLiteral("bolt.fill"), true, this))
    , m_team(startButton(QStringLiteral("person.3.fill"), false, this))
    , m_resume(startButton(QStringLiteral("arrow.counterclockwise"), false, this))
{
    setObjectName(QStringLiteral("homeScreen"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(40, 40, 40, 40);
    column->setSpacing(8);
    column->addStretch(1);
    m_title->setFont(panelFont(28, QFont::Bold));
    m_subtitle->setFont(panelFont(14, QFont::Normal));
    m_title->setAlignment(Qt::AlignCenter);
    m_subtitle->setAlignment(Qt::AlignCenter);
    column->addWidget(m_title);
    column->addWidget(m_subtitle);
    column->addSpacing(28);
    auto *cards = new QHBoxLayout;
    cards->setSpacing(16);
    cards->addStretch(1);
    for (PanelButton *button : {m_quick, m_team, m_resume})
        cards->addWidget(button);
    cards->addStretch(1);
    column->addLayout(cards);
    // Spare height is split one to two: of 300 pixels, 100 go above and 200 below, so the group
    // sits above the middle.
    column->addStretch(2);

    // The flow is also the context object, so the connection ends when it is destroyed and the
    // captured reference is not used after that. Each click passes a freshly default-made
    // configuration.
    connect(m_quick, &PanelButton::clicked, &flow,
            [&flow] { flow.startQuickMatchFromHome(QuickMatchConfiguration {}); });
    connect(m_team, &PanelButton::clicked, &flow,
            [&flow] { flow.requestStart(PanelFlow::AppMode::TeamMatch); });
    connect(m_resume, &PanelButton::clicked, &flow, &PanelFlow::resumeSavedSession);
    retranslate();
}

void HomeStandIn::retranslate()
{
    // Set without tr(), so it stays the same in every language.
    m_title->setText(QStringLiteral("Velmora"));
    m_subtitle->setText(tr("Marcador de tenis de mesa"));
    const auto set = [](PanelButton *button, const QString &text) {
        button->setLine(text);
        button->setAccessibleName(text);
    };
    set(m_quick, tr("Partido rápido"));
    set(m_team, tr("Encuentro completo"));
    set(m_resume, tr("Seguir donde lo dejé"));
}

void HomeStandIn::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    PanelSurface::changeEvent(event);
}
