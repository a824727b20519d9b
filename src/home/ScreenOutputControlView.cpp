/*
 * Shows two flags owned elsewhere and two stored switches on one card. A button click only runs
 * the owner's callback; the card changes its look when the owner answers through
 * setScreenVisible() or setShowPreviews(). The switches do write, to the help setting and to the
 * model. Every path ends in refresh(), which derives the texts, tints, switch positions and status
 * line from the current state, and retranslate() runs it last.
 */
#include "home/ScreenOutputControlView.h"

#include "app/HelpTip.h"
#include "app/ScoreboardModel.h"
#include "app/SectionHeader.h"
#include "home/HomePalette.h"
#include "home/OutputStatusLine.h"
#include "home/ProminentButton.h"
#include "home/SwitchToggle.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

ScreenOutputControlView::ScreenOutputControlView(ScoreboardModel &model,
                                                 std::function<void()> toggleScreen,
                                                 std::function<void()> togglePreviews,
                                                 QWidget *parent)
    : OutputCardFrame(parent)
    , m_model(model)
    , m_toggleScreen(std::move(toggleScreen))
    , m_togglePreviews(std::move(togglePreviews))
    , m_screenButton(new ProminentButton(QString(), HomePalette::blueFill, this))
    , m_previewsButton(new ProminentButton(QString(), HomePalette::blueFill, this))
    , m_helpToggle(new SwitchToggle(QString(), this))
    , m_alertsToggle(new SwitchToggle(QString(), this))
    , m_status(new OutputStatusLine(QString(), false, this))
{
    setObjectName(QStringLiteral("screenOutputCard"));
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    for (ProminentButton *button : {m_screenButton, m_previewsButton}) {
        // Reached with Tab; a click leaves the focus (and Space and Return) where it was.
        button->setFocusPolicy(Qt::TabFocus);
        // Ignored drops the label's width from the layout, so with equal stretch both buttons get
        // half the row each. Changing a label then does not shift them, and one that is too long
        // is left for the button to wrap or shrink.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        button->setButtonHeight(switchHeight);
        buttons->addWidget(button, 1);
    }
    column()->addLayout(buttons);
    column()->addWidget(m_helpToggle);
    column()->addWidget(m_alertsToggle);
    column()->addStretch(1);
    column()->addWidget(m_status);

    // The flag is not flipped here, so the button goes on showing the old state until the owner
    // reports the new one.
    connect(m_screenButton, &QPushButton::clicked, this, [this] {
        if (m_toggleScreen)
            m_toggleScreen();
    });
    connect(m_previewsButton, &QPushButton::clicked, this, [this] {
        if (m_togglePreviews)
            m_togglePreviews();
    });
    // Turned by a click, the keyboard or a screen reader's Toggle; showing the settings turns
    // them to what is stored already.
    connect(m_helpToggle, &SwitchToggle::toggled, this, [](bool on) {
        if (on != HelpTip::isShown())
            HelpTip::setShown(on);
    });
    // The model announces the change, and the connection below brings it back to refresh().
    // Changes made to the model elsewhere arrive by the same way, so the switch follows them too.
    connect(m_alertsToggle, &SwitchToggle::toggled, this,
            [this](bool on) { m_model.setTvShowPointAlerts(on); });
    connect(&m_model, &ScoreboardModel::tvShowPointAlertsChanged, this,
            &ScreenOutputControlView::refresh);

    // Gives the widgets created with empty texts their first content, so it comes after they are
    // all in place.
    retranslate();
}

void ScreenOutputControlView::setScreenVisible(bool visible)
{
    // The constructor has already shown both flags as false, so an equal flag is on display and
    // needs no work.
    if (m_isScreenVisible == visible)
        return;
    m_isScreenVisible = visible;
    refresh();
}

void ScreenOutputControlView::setShowPreviews(bool show)
{
    if (m_showPreviews == show)
        return;
    m_showPreviews = show;
    refresh();
}

void ScreenOutputControlView::refresh()
{
    // Button and status line say different things from one flag: the button names what a click
    // will do, the line what is the case now. With the window shown, they read "Cerrar pantalla"
    // on green and "Salida en pantalla activa".
    m_screenButton->setText(m_isScreenVisible ? tr("Cerrar pantalla") : tr("Mostrar en pantalla"));
    m_screenButton->setTint(m_isScreenVisible ? HomePalette::greenFill : HomePalette::blueFill);
    m_previewsButton->setText(m_showPreviews ? tr("Ocultar miniaturas") : tr("Mostrar miniaturas"));
    m_previewsButton->setTint(m_showPreviews ? HomePalette::greenFill : HomePalette::blueFill);
    // Both positions are read from where they are stored, not from fields of the card.
    m_helpToggle->setChecked(HelpTip::isShown());
    m_alertsToggle->setChecked(m_model.tvShowPointAlerts());
    m_status->setStatus(m_isScreenVisible ? tr("Salida en pantalla activa")
                                          : tr("Salida en pantalla desactivada"),
                        m_isScreenVisible);
}

void ScreenOutputControlView::retranslate()
{
    header()->setTitle(tr("SALIDA EN PANTALLA"));
    HelpTip::attach(m_screenButton,
                    tr("Abre o cierra la ventana del marcador en la pantalla o proyector"));
    HelpTip::attach(m_previewsButton, tr("Muestra u oculta las vistas previas de los marcadores"));
    // The two switches keep their plain help whatever the help setting says: one of them is the
    // way to switch the help back on.
    m_helpToggle->setText(tr("Mostrar ayuda de los botones"));
    m_helpToggle->setToolTip(
        tr("Enseña u oculta el texto que sale al dejar el ratón sobre un botón"));
    m_alertsToggle->setText(tr("Mostrar avisos de punto de set y de partido"));
    m_alertsToggle->setToolTip(
        tr("Enseña u oculta en la pantalla el aviso de punto de set, de partido o de encuentro"));
    // Button and status texts depend on the flags as well as the language, so they are set there
    // and not repeated here.
    refresh();
}

void ScreenOutputControlView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    OutputCardFrame::changeEvent(event);
}
