/*
 * Lays out the main window's top bar and ties it to the flow. Clicks go straight to the flow, and
 * the bar changes its own title and buttons when the flow or the scoreboard model signals a
 * change. retranslate() sets the fixed texts and button widths, then calls updateState(), which
 * reads the title, the subtitle and which buttons apply. The constructor ends with retranslate(),
 * so both have run once before the bar is used.
 */
#include "panel/PanelToolbar.h"

#include "app/HelpTip.h"
#include "app/ScoreboardModel.h"
#include "flow/PanelFlow.h"
#include "panel/PanelButton.h"
#include "panel/PanelFont.h"
#include "panel/PanelLabel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int barHeight = 48;

// Sets what the bar's buttons have in common. The width is left to retranslate(), since it depends
// on the translated text.
PanelButton *toolbarButton(const QString &symbol, QWidget *parent)
{
    auto *button = new PanelButton(parent);
    PanelButton::Look look;
    look.fill = PanelPalette::buttonBackground;
    look.ink = PanelPalette::text;
    look.radius = 7;
    look.font = panelFont(12, QFont::Medium);
    button->setLook(look);
    button->setSymbol(symbol);
    button->setFixedHeight(30);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

} // namespace

PanelToolbar::PanelToolbar(PanelFlow &flow, QWidget *parent)
    : PanelSurface(PanelPalette::cardBackground, Qt::BottomEdge, parent)
    , m_flow(flow)
    , m_home(toolbarButton(QStringLiteral("chevron.left"), this))
    , m_title(new PanelLabel(PanelPalette::text, this))
    , m_subtitle(new PanelLabel(PanelPalette::secondaryText, this))
    , m_phone(toolbarButton(QStringLiteral("qrcode"), this))
    , m_players(toolbarButton(QStringLiteral("person.2"), this))
    , m_sheet(toolbarButton(QStringLiteral("doc.text"), this))
    , m_settings(toolbarButton(QStringLiteral("gearshape"), this))
{
    setObjectName(QStringLiteral("panelToolbar"));
    setFixedHeight(barHeight);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(8);
    row->addWidget(m_home);

    auto *titles = new QVBoxLayout;
    titles->setSpacing(0);
    titles->setContentsMargins(4, 0, 0, 0);
    m_title->setFont(panelFont(13, QFont::DemiBold));
    m_subtitle->setFont(panelFont(11, QFont::Medium));
    // Equal stretches above and below centre the two lines in the bar; with the subtitle hidden,
    // the title alone is centred.
    titles->addStretch(1);
    titles->addWidget(m_title);
    titles->addWidget(m_subtitle);
    titles->addStretch(1);
    // The titles take the spare width, which pushes the action buttons to the right edge.
    row->addLayout(titles, 1);
    // The order of actionButtons() is also the order on screen.
    for (PanelButton *button : actionButtons())
        row->addWidget(button);

    connect(m_home, &PanelButton::clicked, &m_flow, &PanelFlow::goHome);
    connect(m_phone, &PanelButton::clicked, this, [this] { m_flow.setShowRemoteQR(true); });
    connect(m_players, &PanelButton::clicked, &m_flow, &PanelFlow::openPlayerManager);
    connect(m_sheet, &PanelButton::clicked, this, [this] {
        // The date is set before the sheet is shown, so the sheet opens with the moment of the
        // click.
        m_flow.setActaDate(QDateTime::currentDateTime());
        m_flow.setShowMatchSheet(true);
    });
    connect(m_settings, &PanelButton::clicked, this,
            [this] { m_flow.setShowOverlaySettings(true); });

    for (auto signal : {&PanelFlow::showControlPanelChanged, &PanelFlow::appModeChanged})
        connect(&m_flow, signal, this, &PanelToolbar::updateState);
    ScoreboardModel &model = m_flow.model();
    // Names, team names and matches won can all appear in the title or subtitle, so a change in
    // one of them reads both again.
    for (auto signal :
         {&ScoreboardModel::nameLeftChanged, &ScoreboardModel::nameRightChanged,
          &ScoreboardModel::teamNameLeftChanged, &ScoreboardModel::teamNameRightChanged,
          &ScoreboardModel::matchesWonLeftChanged, &ScoreboardModel::matchesWonRightChanged})
        connect(&model, signal, this, &PanelToolbar::updateState);
    retranslate();
}

QList<PanelButton *> PanelToolbar::actionButtons() const
{
    return {m_phone, m_players, m_sheet, m_settings};
}

void PanelToolbar::retranslate()
{
    const auto set = [](PanelButton *button, const QString &title, const QString &help) {
        button->setLine(title);
        button->setAccessibleName(title);
        HelpTip::attach(button, help);
        // The size policy is fixed, so the width is measured again after setLine(); otherwise a
        // longer text in another language would keep the old width.
        button->setFixedWidth(button->sizeHint().width());
    };
    set(m_home, tr("Inicio"), tr("Guarda la sesión y vuelve a la pantalla de inicio (Ctrl+[)"));
    set(m_phone, tr("Conectar móvil"), tr("QR para llevar el marcador desde el móvil o la tablet"));
    set(m_players, tr("Jugadores"), tr("Base de datos de jugadores (Ctrl+J)"));
    set(m_sheet, tr("Acta"), tr("Acta del encuentro: completar, PDF, enviar e imprimir (Ctrl+P)"));
    set(m_settings, tr("Ajustes"), tr("Ajustes del overlay de OBS y del proyector (Ctrl+,)"));
    // The title and subtitle are fetched again too, in case the flow words them in the program's
    // language.
    updateState();
}

void PanelToolbar::updateState()
{
    const bool panel = m_flow.showControlPanel();
    m_home->setVisible(panel);
    // The sheet needs both conditions: it is hidden away from the control panel, and also on the
    // panel during a quick match.
    m_sheet->setVisible(panel && m_flow.appMode() != PanelFlow::AppMode::QuickMatch);
    m_title->setText(m_flow.windowTitle());
    const QString subtitle = m_flow.windowSubtitle();
    m_subtitle->setText(subtitle);
    // A hidden label takes no room in the layout, whereas an empty one would still keep a line
    // under the title.
    m_subtitle->setVisible(!subtitle.isEmpty());
}

void PanelToolbar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    PanelSurface::changeEvent(event);
}
