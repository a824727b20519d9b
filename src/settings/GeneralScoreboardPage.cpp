/*
 * Ties the design choice and the preview to the model, which alone holds the current design. A
 * picked segment only writes to the model; the model's change signal then starts the fade and
 * reads the value back into the choice, so a change made elsewhere takes the same path. The page
 * keeps a reference to the model, which must outlive it.
 */
#include "settings/GeneralScoreboardPage.h"

#include "app/HelpTip.h"
#include "app/ScoreboardModel.h"
#include "projector/GeneralCanvas.h"
#include "projector/GeneralScoreData.h"
#include "settings/DesignPreview.h"
#include "settings/SegmentedChoice.h"
#include "settings/SettingsStyle.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

GeneralScoreboardPage::GeneralScoreboardPage(ScoreboardModel &model, int spacing, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_title(settingsstyle::pageTitle(this))
    , m_note(settingsstyle::note(this, 12))
    , m_design(new SegmentedChoice(this))
    , m_preview(new DesignPreview(
          [this](QPainter &painter, QSizeF size) {
              // Built anew from the model at each repaint, so the preview keeps no copy of names,
              // logos or counts and a plain update() is enough to refresh it.
              GeneralCanvas(m_model.generalLayoutMode(), GeneralScoreData::fromModel(m_model),
                            size)
                  .paint(painter);
          },
          0.5, this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    column->addWidget(m_title);
    column->addWidget(m_note);
    // Segments are keyed by the design's raw value, not by its title, so retranslate() can find
    // them again and rename them.
    for (const GeneralLayoutMode design : allGeneralLayoutModes)
        m_design->addSegment(rawValue(design), title(design));
    column->addWidget(m_design);
    column->addWidget(m_preview, 0, Qt::AlignHCenter);
    column->addStretch(1);

    connect(m_design, &SegmentedChoice::activated, this, [this](const QString &value) {
        // A value that names no design is ignored and the model stays as it was.
        if (const auto design = generalLayoutModeFromRaw(value))
            m_model.setGeneralLayoutMode(*design);
    });
    connect(&m_model, &ScoreboardModel::generalLayoutModeChanged, this, [this] {
        // Called before the repaint, while the last remembered picture still shows the old design.
        m_preview->crossFade();
        readModel();
    });
    // These change the content and not the design, so they repaint without a fade. The loop's list
    // needs signals of one and the same member function type.
    for (const auto signal :
         {&ScoreboardModel::teamNameLeftChanged, &ScoreboardModel::teamNameRightChanged,
          &ScoreboardModel::matchesWonLeftChanged, &ScoreboardModel::matchesWonRightChanged,
          &ScoreboardModel::leftLogoChanged, &ScoreboardModel::rightLogoChanged})
        connect(&m_model, signal, m_preview, qOverload<>(&QWidget::update));

    // Fills in the texts left empty so far and, through readModel(), marks the current design.
    retranslate();
}

void GeneralScoreboardPage::readModel()
{
    m_design->setValue(rawValue(m_model.generalLayoutMode()));
    m_preview->update();
}

void GeneralScoreboardPage::retranslate()
{
    m_title->setText(tr("Marcador General"));
    m_note->setText(tr("El resultado del encuentro por equipos, para la pantalla del pabellón "
                       "entre partidos."));
    m_design->setLabel(tr("Diseño"));
    for (const GeneralLayoutMode design : allGeneralLayoutModes)
        m_design->setSegmentTitle(rawValue(design), title(design));
    HelpTip::attach(m_design, tr("Diseño del marcador General"));
    readModel();
}

void GeneralScoreboardPage::changeEvent(QEvent *event)
{
    // Texts set with tr() do not change by themselves, so they are set again when Qt announces a
    // new language.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
