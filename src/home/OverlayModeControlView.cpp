#include "home/OverlayModeControlView.h"

#include "app/HelpTip.h"
#include "app/ScoreboardModel.h"
#include "app/SectionHeader.h"
#include "home/HomePalette.h"
#include "home/OutputStatusLine.h"
#include "home/OverlayOutputSwitches.h"
#include "home/ProminentButton.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr QSize editorSize {540, 640};
constexpr int editorPadding = 20;

// Hides itself when the user clicks elsewhere or presses Escape, as a popover does; the owner
// hears of it through `closed`.
class EditorPopover final : public QFrame
{
public:
    std::function<void()> closed;

    explicit EditorPopover(QWidget *parent)
        : QFrame(parent, Qt::Popup)
    {
        setFrameShape(QFrame::StyledPanel);
        setAttribute(Qt::WA_DeleteOnClose);
    }

protected:
    void hideEvent(QHideEvent *event) override
    {
        QFrame::hideEvent(event);
        if (closed)
            closed();
    }
};

} // namespace

OverlayModeControlView::OverlayModeControlView(ScoreboardModel &model, QWidget *parent)
    : OutputCardFrame(parent)
    , m_model(model)
    , m_outputButton(new ProminentButton(QString(), HomePalette::redFill, this))
    , m_presentationButton(new ProminentButton(QString(), HomePalette::blueFill, this))
    , m_adsButton(new ProminentButton(QString(), HomePalette::blueFill, this))
    , m_eventName(new QLineEdit(this))
    , m_editButton(new QPushButton(this))
    , m_status(new OutputStatusLine(QString(), false, this))
{
    setObjectName(QStringLiteral("overlayOutputCard"));
    auto *switches = new QHBoxLayout;
    switches->setSpacing(12);
    for (ProminentButton *button : {m_outputButton, m_presentationButton, m_adsButton}) {
        // Reached with Tab; a click leaves the focus (and Space and Return) where it was.
        button->setFocusPolicy(Qt::TabFocus);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        button->setButtonHeight(switchHeight);
        switches->addWidget(button, 1);
    }
    column()->addLayout(switches);

    auto *eventRow = new QHBoxLayout;
    eventRow->setSpacing(8);
    eventRow->addWidget(m_eventName, 1);
    eventRow->addWidget(m_editButton);
    m_editButton->setAutoDefault(false);
    m_editButton->setEnabled(false);
    column()->addLayout(eventRow);
    column()->addStretch(1);
    column()->addWidget(m_status);

    connect(m_outputButton, &QPushButton::clicked, this,
            [this] { OverlayOutputSwitches::toggleOverlay(m_model); });
    connect(m_presentationButton, &QPushButton::clicked, this,
            [this] { OverlayOutputSwitches::togglePresentation(m_model); });
    connect(m_adsButton, &QPushButton::clicked, this, [this] { m_model.toggleAds(); });
    connect(m_eventName, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_model.setStartScreenTitle(text); });
    connect(m_editButton, &QPushButton::clicked, this, [this] { setShowStartScreenEditor(true); });

    for (const auto signal :
         {&ScoreboardModel::overlayEnabledChanged, &ScoreboardModel::showStartScreenChanged,
          &ScoreboardModel::intermedioModeChanged, &ScoreboardModel::adPanelVisibleChanged,
          &ScoreboardModel::slideFilesChanged, &ScoreboardModel::startScreenTitleChanged})
        connect(&m_model, signal, this, &OverlayModeControlView::refresh);

    retranslate();
}

void OverlayModeControlView::setStartScreenEditorFactory(EditorFactory factory)
{
    m_editorFactory = std::move(factory);
    m_editButton->setEnabled(static_cast<bool>(m_editorFactory));
}

void OverlayModeControlView::setShowStartScreenEditor(bool show)
{
    if (show && !m_editorFactory)
        return;
    if (m_showStartScreenEditor == show)
        return;
    m_showStartScreenEditor = show;
    if (show)
        openEditor();
    else
        closeEditor();
    Q_EMIT showStartScreenEditorChanged();
}

void OverlayModeControlView::openEditor()
{
    auto *popover = new EditorPopover(this);
    auto *scroll = new QScrollArea(popover);
    scroll->setFixedSize(editorSize);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *content = new QWidget;
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(editorPadding, editorPadding, editorPadding, editorPadding);
    contentLayout->addWidget(m_editorFactory(content));
    scroll->setWidget(content);
    auto *layout = new QVBoxLayout(popover);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    popover->adjustSize();
    // Above "Editar…", pointing down at it, as far as the screen allows.
    const QPoint anchor = m_editButton->mapToGlobal(QPoint(m_editButton->width() / 2, 0));
    popover->move(anchor.x() - popover->width() / 2, std::max(0, anchor.y() - popover->height()));
    popover->closed = [this] { setShowStartScreenEditor(false); };
    m_editor = popover;
    popover->show();
}

void OverlayModeControlView::closeEditor()
{
    QFrame *editor = m_editor;
    m_editor = nullptr;
    if (editor && editor->isVisible())
        editor->close();
}

void OverlayModeControlView::refresh()
{
    const bool output = m_model.overlayEnabled();
    m_outputButton->setText(output ? tr("Desactivar salida OBS") : tr("Activar salida OBS"));
    m_outputButton->setTint(output ? HomePalette::greenFill : HomePalette::redFill);

    const bool presentation = m_model.showStartScreen();
    m_presentationButton->setText(presentation ? tr("Cerrar presentación")
                                               : tr("Pantalla de presentación"));
    m_presentationButton->setTint(presentation ? HomePalette::greenFill : HomePalette::blueFill);

    const bool ads = m_model.adPanelVisible();
    m_adsButton->setText(ads ? tr("Quitar publi") : tr("Publi"));
    m_adsButton->setTint(ads ? HomePalette::greenFill : HomePalette::blueFill);
    m_adsButton->setEnabled(OverlayOutputSwitches::advertisingEnabled(m_model));
    HelpTip::attach(m_adsButton, OverlayOutputSwitches::advertisingTip(m_model));

    if (m_eventName->text() != m_model.startScreenTitle())
        m_eventName->setText(m_model.startScreenTitle());

    m_status->setStatus(output ? tr("Salida OBS activa") : tr("Salida OBS desactivada"), output);
}

void OverlayModeControlView::retranslate()
{
    header()->setTitle(tr("SALIDA OBS / OVERLAY"));
    HelpTip::attach(m_outputButton, tr("Activa o corta lo que se envía al overlay de OBS"));
    HelpTip::attach(m_presentationButton,
                    tr("Muestra en OBS la pantalla de presentación (se edita con Editar…)"));
    m_eventName->setPlaceholderText(tr("Nombre del evento"));
    m_eventName->setAccessibleName(tr("Nombre del evento"));
    HelpTip::attach(m_eventName, tr("Nombre del evento en la pantalla de presentación"));
    m_editButton->setText(tr("Editar…"));
    HelpTip::attach(m_editButton,
                    tr("Logo, fecha y lugar, hora, ronda, color y diseño de la presentación"));
    refresh();
}

void OverlayModeControlView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    OutputCardFrame::changeEvent(event);
}
