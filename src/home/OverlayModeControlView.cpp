#include "home/OverlayModeControlView.h"

#include "app/HelpTip.h"
#include "app/ScoreboardModel.h"
#include "app/SectionHeader.h"
#include "home/HomePalette.h"
#include "home/OutputStatusLine.h"
#include "home/OverlayOutputSwitches.h"
#include "home/ProminentButton.h"

#include "panel/SheetHost.h"

#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr QSize editorSize {540, 640};
// The least height of the form's frame: on a screen too short for the whole frame (a small
// laptop's, with a notice at the window's top), the form scrolls in a shorter one.
constexpr int editorLeastHeight = 200;
constexpr int editorPadding = 20;

// The form's frame: 540 x 640 wherever the screen has the room, shorter where it has not, so
// "Listo" under it stays on the screen.
class EditorScrollArea final : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override { return editorSize; }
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

void OverlayModeControlView::presentEditorOn(SheetHost &sheets)
{
    sheets.addSheet(QStringLiteral("startScreenEditor"), this,
                    &OverlayModeControlView::showStartScreenEditor,
                    &OverlayModeControlView::showStartScreenEditorChanged,
                    &OverlayModeControlView::setShowStartScreenEditor,
                    [this](QWidget *window) { return makeEditor(window); });
    // Asked for with a click or a key: it does not open later over whatever is then on screen.
    sheets.setWhenBusy({QStringLiteral("startScreenEditor")}, SheetHost::WhenBusy::Drop);
}

void OverlayModeControlView::setShowStartScreenEditor(bool show)
{
    if (show && !m_editorFactory)
        return;
    if (m_showStartScreenEditor == show)
        return;
    m_showStartScreenEditor = show;
    Q_EMIT showStartScreenEditorChanged();
}

QDialog *OverlayModeControlView::makeEditor(QWidget *window)
{
    if (!m_editorFactory)
        return nullptr;
    auto *sheet = new QDialog(window);
    sheet->setWindowTitle(tr("Pantalla de presentación"));
    sheet->setAccessibleName(sheet->windowTitle());
    auto *scroll = new EditorScrollArea(sheet);
    scroll->setFixedWidth(editorSize.width());
    scroll->setMinimumHeight(editorLeastHeight);
    scroll->setMaximumHeight(editorSize.height());
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Not a stop of its own for Tab: the form's controls are, and it scrolls to the focused one.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto *content = new QWidget;
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(editorPadding, editorPadding, editorPadding, editorPadding);
    contentLayout->addWidget(m_editorFactory(content));
    scroll->setWidget(content);
    // Every change is written as it is made: "Listo" only closes.
    auto *done = new QPushButton(tr("Listo"), sheet);
    done->setDefault(true);
    connect(done, &QPushButton::clicked, sheet, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(editorPadding, 0, editorPadding, 0);
    buttons->addStretch(1);
    buttons->addWidget(done);
    auto *layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->setSpacing(12);
    layout->addWidget(scroll);
    layout->addLayout(buttons);
    // Its own size is the one its frame asks for, not bounded to two thirds of the screen as a
    // window's first size is: on a screen too short for it, the sheet's fit makes it shorter.
    sheet->ensurePolished();
    sheet->resize(sheet->sizeHint());
    m_editor = sheet;
    return sheet;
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
