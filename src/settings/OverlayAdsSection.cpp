/*
 * Binds the advertising controls to the model in both directions. A user's edit goes from the
 * control's signal to a model setter, and the model's change signals lead to readModel(), which
 * refreshes the whole section, so a change made elsewhere shows here as well. The constructor lays
 * the controls out with blank texts; retranslate() then writes the texts and readModel() the
 * values, and a language change runs retranslate() alone. The corner menu's rows are tied by
 * position to one list of stored values.
 */
#include "settings/OverlayAdsSection.h"

#include "app/HelpTip.h"
#include "app/NamedComboBox.h"
#include "app/ScoreboardModel.h"
#include "app/SectionHeader.h"
#include "settings/PercentSlider.h"
#include "settings/SegmentedChoice.h"
#include "settings/SettingsStyle.h"
#include "settings/Stepper.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// The stored corner names, in the order of the menu's rows: a row number is an index into this
// list, both when a pick is written and when the model is read. retranslate() titles rows 0 to 2
// in the same order, so a change here needs the matching change there.
const QStringList cornerValues {QStringLiteral("arribaIzq"), QStringLiteral("arribaDer"),
                                QStringLiteral("abajoDer")};

} // namespace

// The size slider covers 50 to 180 in steps of 5, so the value 100 sits at position (100 - 50) / 5
// = 10 out of 26; the backdrop covers 0 to 100 in 20 steps.
OverlayAdsSection::OverlayAdsSection(ScoreboardModel &model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_header(new SectionHeader(QString(), this))
    , m_mode(new SegmentedChoice(this))
    , m_delay(new Stepper(this))
    , m_cornerLabel(new QLabel(this))
    , m_corner(new NamedComboBox(this))
    , m_sizeLabel(new QLabel(this))
    , m_size(new PercentSlider(50, 180, 5, this))
    , m_backdropLabel(new QLabel(this))
    , m_backdrop(new PercentSlider(0, 100, 5, this))
    , m_note(settingsstyle::note(this, 11))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(m_header);

    m_mode->addSegment(QStringLiteral("manual"), QString());
    m_mode->addSegment(QStringLiteral("auto"), QString());
    m_mode->setFixedWidth(300);
    column->addWidget(m_mode);

    m_delay->setRange(2, 60);
    column->addWidget(m_delay);

    auto *cornerRow = new QHBoxLayout;
    cornerRow->setSpacing(12);
    cornerRow->addWidget(m_cornerLabel);
    // The label is the pop-up's; a screen reader reads it before the pop-up.
    m_cornerLabel->setBuddy(m_corner);
    // The rows must exist before retranslate() runs, because setItemText() does nothing for a row
    // that is not there.
    for (int i = 0; i < cornerValues.size(); ++i)
        m_corner->addItem(QString(), cornerValues.at(i));
    m_corner->setFixedWidth(180);
    cornerRow->addWidget(m_corner);
    cornerRow->addStretch(1);
    column->addLayout(cornerRow);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    grid->addWidget(m_sizeLabel, 0, 0);
    grid->addWidget(m_size, 0, 1);
    grid->addWidget(m_backdropLabel, 1, 0);
    grid->addWidget(m_backdrop, 1, 1);
    grid->setColumnStretch(2, 1);
    column->addLayout(grid);
    column->addWidget(m_note);

    connect(m_mode, &SegmentedChoice::activated, &m_model, &ScoreboardModel::setAdsMode);
    connect(m_delay, &Stepper::edited, &m_model, &ScoreboardModel::setSlidesAfterSeconds);
    // activated comes from a pick by the user and not from setCurrentIndex(), so readModel() can
    // move the menu without writing back to the model.
    connect(m_corner, &QComboBox::activated, this,
            [this](int index) { m_model.setAdCorner(cornerValues.value(index)); });
    connect(m_size, &PercentSlider::edited, &m_model, &ScoreboardModel::setAdCornerPercent);
    connect(m_backdrop, &PercentSlider::edited, &m_model, &ScoreboardModel::setAdBackgroundPercent);
    // The braced list compiles only while these signals share one signature, since its entries
    // must have the same member pointer type.
    for (const auto signal :
         {&ScoreboardModel::adsModeChanged, &ScoreboardModel::slidesAfterSecondsChanged,
          &ScoreboardModel::adCornerChanged, &ScoreboardModel::adCornerPercentChanged,
          &ScoreboardModel::adBackgroundPercentChanged})
        connect(&m_model, signal, this, &OverlayAdsSection::readModel);

    retranslate();
    readModel();
}

void OverlayAdsSection::readModel()
{
    m_mode->setValue(m_model.adsMode());
    m_delay->setVisible(m_model.adsMode() == QLatin1String("auto"));
    m_delay->setValue(m_model.slidesAfterSeconds());
    // A corner text that is not in the list gives -1, which leaves the menu with nothing selected;
    // the model keeps its text.
    m_corner->setCurrentIndex(int(cornerValues.indexOf(m_model.adCorner())));
    m_size->setValue(int(m_model.adCornerPercent()));
    m_backdrop->setValue(int(m_model.adBackgroundPercent()));
}

void OverlayAdsSection::retranslate()
{
    m_header->setTitle(tr("Publicidad en OBS"));
    m_mode->setLabel(tr("Publicidad en OBS"));
    m_mode->setSegmentTitle(QStringLiteral("manual"), tr("Manual"));
    m_mode->setSegmentTitle(QStringLiteral("auto"), tr("Automática"));
    HelpTip::attach(m_mode,
                    tr("Manual: sale con el botón Publi del panel. Automática: sale sola en el fin "
                       "de set, el fin de partido, el tiempo muerto y el calentamiento. Lo que "
                       "dejes con el botón Publi (puesta o quitada) se mantiene en todas las "
                       "pantallas hasta que lo cambies"));
    // The %1 is left unfilled on purpose: the stepper is given a format, not a finished text.
    m_delay->setLabelFormat(tr("Aparece a los %1 segundos"));
    HelpTip::attach(m_delay, tr("Lo que tarda en entrar la publi desde que sale la pantalla"));
    m_cornerLabel->setText(tr("Durante el juego, en la esquina"));
    m_corner->setAccessibleName(tr("Esquina"));
    m_corner->setItemText(0, tr("Arriba izquierda"));
    m_corner->setItemText(1, tr("Arriba derecha"));
    m_corner->setItemText(2, tr("Abajo derecha"));
    HelpTip::attach(m_corner,
                    tr("Dónde va el cuadro pequeño mientras se juega. Abajo a la "
                       "izquierda no se puede: ahí está el marcador"));
    m_sizeLabel->setText(tr("Tamaño del cuadro"));
    // The slider's accessible name is read back from the visible label, so the label has to get
    // its new text first.
    m_size->setLabel(m_sizeLabel->text());
    HelpTip::attach(m_size->slider(),
                    tr("Tamaño del cuadro pequeño de la esquina durante el "
                       "juego. El tamaño de siempre es 100"));
    m_backdropLabel->setText(tr("Opacidad del fondo"));
    m_backdrop->setLabel(m_backdropLabel->text());
    HelpTip::attach(m_backdrop->slider(),
                    tr("Cuánto se ve el fondo oscuro detrás de las imágenes de la publi. A cero "
                       "no hay fondo; súbela si usas PNG transparentes u otras imágenes que se "
                       "pierden en el directo"));
    m_note->setText(tr("La publi sale siempre arriba: en el fin de set, el fin de partido y el "
                       "tiempo muerto, con el cartel de los datos justo debajo; en el "
                       "calentamiento, encima de los jugadores; y durante el juego, en un cuadro "
                       "pequeño en la esquina que elijas."));
}

void OverlayAdsSection::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
