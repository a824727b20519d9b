/*
 * Lays out a row of equally wide buttons and connects each click straight to a slot of PanelFlow,
 * so the bar holds no match state of its own. The titles of the two toggles depend on that state:
 * updateToggles() reads them again whenever the model reports a change. retranslate() sets the
 * texts of the other buttons and finishes with updateToggles(), so one call refreshes the whole
 * bar. It runs at the end of construction, on a change of app mode and on a change of language.
 */
#include "panel/BottomBar.h"

#include "app/ScoreboardModel.h"
#include "flow/PanelFlow.h"
#include "panel/DarkSportButton.h"

#include <QEvent>
#include <QHBoxLayout>

namespace {

// Each name is an index into m_buttons as well as the place in the row from left to right. A new
// entry also needs a higher buttonCount, a connection and its texts; without the higher count its
// index would lie past the end of the list.
enum Button { ResetScore, ResetSets, ClearCards, MatchInterlude, PartialSets, Shields, Remote };
constexpr int buttonCount = 7;

} // namespace

// The flow is kept by reference and has to outlive the bar.
BottomBar::BottomBar(PanelFlow &flow, QWidget *parent)
    : PanelSurface(PanelPalette::cardBackground, {}, parent)
    , m_flow(flow)
{
    setObjectName(QStringLiteral("bottomBar"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(14, 8, 14, 8);
    row->setSpacing(8);
    for (int i = 0; i < buttonCount; ++i) {
        // Created without a title; retranslate() fills in the texts once all the buttons exist.
        auto *button = new DarkSportButton(QString(), PanelPalette::buttonBackground,
                                           PanelPalette::text, 50, this);
        // The same stretch for each button shares the width equally.
        row->addWidget(button, 1);
        m_buttons.append(button);
    }
    connect(m_buttons[ResetScore], &DarkSportButton::clicked, &m_flow, &PanelFlow::askResetScore);
    connect(m_buttons[ResetSets], &DarkSportButton::clicked, &m_flow, &PanelFlow::askResetSets);
    connect(m_buttons[ClearCards], &DarkSportButton::clicked, &m_flow, &PanelFlow::askClearCards);
    connect(m_buttons[MatchInterlude], &DarkSportButton::clicked, &m_flow,
            &PanelFlow::toggleMatchInterlude);
    connect(m_buttons[PartialSets], &DarkSportButton::clicked, &m_flow,
            &PanelFlow::togglePartialSets);
    connect(m_buttons[Shields], &DarkSportButton::clicked, &m_flow, &PanelFlow::openLogoManager);
    connect(m_buttons[Remote], &DarkSportButton::clicked, &m_flow, &PanelFlow::openRemoteInBrowser);

    // The toggles follow the model's signals, not their own clicks, so a change made elsewhere
    // updates the titles too.
    ScoreboardModel &model = m_flow.model();
    connect(&model, &ScoreboardModel::intermedioModeChanged, this, &BottomBar::updateToggles);
    connect(&model, &ScoreboardModel::showPartialSetsChanged, this, &BottomBar::updateToggles);
    // Reads again what the flow supplies: the help of the remote button and the titles of the
    // toggles.
    connect(&m_flow, &PanelFlow::appModeChanged, this, &BottomBar::retranslate);
    retranslate();
}

void BottomBar::setMetrics(const ScreenMetrics &metrics)
{
    // The height is cut to a whole number, so 50.9 becomes 50. std::as_const keeps the loop from
    // detaching the shared list.
    for (DarkSportButton *button : std::as_const(m_buttons))
        button->setButtonHeight(int(metrics.bottomButtonHeight));
}

void BottomBar::retranslate()
{
    const auto set
        = [this](int index, const QString &title, const QString &subtitle, const QString &help) {
              m_buttons[index]->setTitle(title);
              m_buttons[index]->setSubtitle(subtitle);
              m_buttons[index]->setHelp(help);
          };
    set(ResetScore, tr("Resetear"), tr("Marcador"), tr("Pone los puntos del set actual a cero"));
    set(ResetSets, tr("Resetear"), tr("Sets"),
        tr("Borra los sets ganados y empieza el partido de nuevo"));
    set(ClearCards, tr("Borrar"), tr("Tarjetas"),
        tr("Quita las tarjetas amarillas y rojas de los dos jugadores"));
    set(Shields, tr("Escudos"), tr("Equipos"),
        tr("Cargar los escudos de los dos equipos (también arrastrándolos)"));
    set(Remote, tr("Mando"), tr("En el navegador"), m_flow.remoteInBrowserHelp());
    // The two toggles are absent from the calls above and get their texts here.
    updateToggles();
}

// Also sets the subtitles and help, which do not depend on the state, because a language change
// reaches the toggles only through here.
void BottomBar::updateToggles()
{
    // Both help texts of each toggle show in its tooltip: the button's own and the wider one.
    m_buttons[MatchInterlude]->setTitle(m_flow.matchInterludeToggleTitle());
    m_buttons[MatchInterlude]->setSubtitle(tr("Partido"));
    // The two sentences are translated separately and joined afterwards, so each stays an entry of
    // its own for the translators.
    m_buttons[MatchInterlude]->setHelp(tr("Muestra u oculta la pantalla de intermedio de partido")
                                       + QLatin1Char('\n')
                                       + tr("Mostrar u ocultar intermedio de partido"));
    m_buttons[PartialSets]->setTitle(m_flow.partialSetsToggleTitle());
    m_buttons[PartialSets]->setSubtitle(tr("Sets"));
    m_buttons[PartialSets]->setHelp(tr("Muestra u oculta los parciales de cada set en el marcador")
                                    + QLatin1Char('\n') + tr("Mostrar u ocultar sets en pantalla"));
}

void BottomBar::changeEvent(QEvent *event)
{
    // Texts already handed to the buttons do not change with the language, so they have to be set
    // again. The event still goes on to the base class, whatever its type.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    PanelSurface::changeEvent(event);
}
