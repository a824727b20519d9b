/*
 * Builds the page in the constructor and from then on keeps it in step with the model. A control
 * writes to ScoreboardModel through a setter, and the model's change signals bring readModel()
 * back to copy the stored state into the controls and repaint the preview. Colours and background
 * are read and written for the design that is current at that moment. Picking a picture starts an
 * import that ends later in a callback. retranslate() sets the fixed texts and then calls
 * readModel() for those that depend on the design.
 */
#include "settings/ProjectorSettingsPage.h"

#include "app/HelpTip.h"
#include "app/HexColor.h"
#include "app/ScoreboardModel.h"
#include "projector/ProjectorCanvas.h"
#include "projector/ProjectorTheme.h"
#include "settings/ColorWell.h"
#include "settings/DesignPreview.h"
#include "settings/OverlaySettingsRules.h"
#include "settings/SegmentedChoice.h"
#include "settings/SettingsStyle.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Where each well sits: the background's under "Fondo", the six others in the colour grid.
enum WellIndex {
    // These values index m_wells, so their order must match the array's initialiser in the
    // constructor. A mismatch would put one colour's label beside another colour's field.
    BackgroundWell,
    NameWell,
    PointsWell,
    SetsWell,
    MatchWell,
    AccentWell,
    Accent2Well
};

// A 13 px label still without text: retranslate() and readModel() fill it in. Plain text keeps
// characters such as < from being taken as markup.
QLabel *wellLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    QFont font = label->font();
    font.setPixelSize(13);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The layout comes back without a parent. The caller must add it to another layout, which then
// owns it and gives its widgets their parent.
QVBoxLayout *group(int spacing)
{
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

} // namespace

// Creates the widgets, lays them out, connects them, and fills in texts and state last. A null
// `chooser` is replaced by a DialogFileChooser, so chooseImage() can use m_chooser without a test.
// The model is kept as a reference and must stay alive as long as the page uses it.
ProjectorSettingsPage::ProjectorSettingsPage(ScoreboardModel &model,
                                             std::shared_ptr<FileChooser> chooser, int spacing,
                                             QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_chooser(chooser ? std::move(chooser) : std::make_shared<DialogFileChooser>())
    , m_title(settingsstyle::pageTitle(this))
    , m_design(new SegmentedChoice(this))
    , m_preview(new DesignPreview(
          [this](QPainter &painter, QSizeF size) {
              // Runs when the preview draws and reads the model then, so an update() of the
              // preview is enough to show a changed setting; nothing has to be passed to it.
              const TVLayoutMode layout = m_model.tvLayoutMode();
              ProjectorCanvas(layout, ProjectorTheme::forModel(m_model),
                              projectorPreviewData(m_model), size)
                  .paint(painter);
          },
          1.0, this))
    , m_showHeading(settingsstyle::heading(this))
    , m_showLogos(new QCheckBox(this))
    , m_showMatchScore(new QCheckBox(this))
    , m_showPartials(new QCheckBox(this))
    , m_colorsHeading(settingsstyle::heading(this))
    , m_wells {Well {&TVThemeCustomization::backgroundHex, nullptr, nullptr},
               Well {&TVThemeCustomization::nameHex, nullptr, nullptr},
               Well {&TVThemeCustomization::pointsHex, nullptr, nullptr},
               Well {&TVThemeCustomization::setsHex, nullptr, nullptr},
               Well {&TVThemeCustomization::matchHex, nullptr, nullptr},
               Well {&TVThemeCustomization::accentHex, nullptr, nullptr},
               Well {&TVThemeCustomization::accent2Hex, nullptr, nullptr}}
    , m_backgroundHeading(settingsstyle::heading(this))
    , m_background(new SegmentedChoice(this))
    , m_backgroundDetail(new QStackedWidget(this))
    , m_originalCaption(settingsstyle::note(this, 11))
    , m_chooseImage(new QPushButton(this))
    , m_imageCaption(settingsstyle::note(this, 11, false))
    , m_reset(new QPushButton(this))
{
    // The array's initialiser gives just the fields. The widgets are made here, before the layout
    // and the connections below use the pointers.
    for (Well &well : m_wells) {
        well.label = wellLabel(this);
        well.well = new ColorWell(this);
        well.label->setBuddy(well.well);
    }

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    column->addWidget(m_title);

    // The raw value is what activated() hands back, and tvLayoutModeFromRaw() turns it into the
    // mode again.
    for (const TVLayoutMode design : allTVLayoutModes)
        m_design->addSegment(rawValue(design), designName(design));
    column->addWidget(m_design);
    column->addWidget(m_preview, 0, Qt::AlignHCenter);

    auto *shown = group(10);
    shown->addWidget(m_showHeading);
    for (QCheckBox *toggle : {m_showLogos, m_showMatchScore, m_showPartials})
        shown->addWidget(toggle, 0, Qt::AlignLeft);
    column->addLayout(shown);
    column->addWidget(settingsstyle::divider(this));

    auto *colours = group(10);
    colours->addWidget(m_colorsHeading);
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    // One pair per row, left well and right well. BackgroundWell is missing because it goes under
    // the background choice further down.
    constexpr int gridWells[3][2] {
        {NameWell, PointsWell}, {SetsWell, MatchWell}, {AccentWell, Accent2Well}};
    for (int row = 0; row < 3; ++row) {
        for (int side = 0; side < 2; ++side) {
            // The left well takes columns 0 and 1 for label and well, the right one 3 and 4: side
            // 1 gives 1 * 3 = 3 and 3 + 1 = 4. Column 2 stays free as the gap.
            const Well &well = m_wells.at(std::size_t(gridWells[row][side]));
            grid->addWidget(well.label, row, side * 3);
            grid->addWidget(well.well, row, side * 3 + 1);
        }
    }
    // 24 between the two columns of wells.
    grid->setColumnMinimumWidth(2, 24 - grid->horizontalSpacing());
    // Column 5 holds no widget. It takes the spare width, so the wells stay together at the left.
    grid->setColumnStretch(5, 1);
    colours->addLayout(grid);
    column->addLayout(colours);
    column->addWidget(settingsstyle::divider(this));

    auto *background = group(10);
    background->addWidget(m_backgroundHeading);
    // The titles are empty for now; retranslate() finds these segments by the same raw values and
    // names them.
    m_background->addSegment(rawValue(ProjectorBackgroundMode::Original), QString());
    m_background->addSegment(rawValue(ProjectorBackgroundMode::Color), QString());
    m_background->addSegment(rawValue(ProjectorBackgroundMode::Image), QString());
    m_background->setMaximumWidth(340);
    background->addWidget(m_background, 0, Qt::AlignLeft);

    // The pages are added in the order original, colour, image. readModel() selects them by the
    // indexes 0, 1 and 2, so a page added or moved here needs the same change there.
    m_backgroundDetail->addWidget(m_originalCaption);
    auto *colourRow = new QWidget(m_backgroundDetail);
    auto *colourLayout = new QHBoxLayout(colourRow);
    colourLayout->setContentsMargins(0, 0, 0, 0);
    colourLayout->setSpacing(10);
    // This label and its well were made as children of the page. Under colourRow they show and
    // hide with that page of the stack.
    m_wells[BackgroundWell].label->setParent(colourRow);
    m_wells[BackgroundWell].well->setParent(colourRow);
    colourLayout->addWidget(m_wells[BackgroundWell].label);
    colourLayout->addWidget(m_wells[BackgroundWell].well);
    colourLayout->addStretch(1);
    m_backgroundDetail->addWidget(colourRow);
    auto *imageRow = new QWidget(m_backgroundDetail);
    auto *imageLayout = new QHBoxLayout(imageRow);
    imageLayout->setContentsMargins(0, 0, 0, 0);
    imageLayout->setSpacing(10);
    // Inside a dialog an auto-default button can be pressed by Enter, which would open the file
    // chooser from another control.
    m_chooseImage->setAutoDefault(false);
    m_chooseImage->setParent(imageRow);
    m_imageCaption->setParent(imageRow);
    imageLayout->addWidget(m_chooseImage);
    imageLayout->addWidget(m_imageCaption);
    imageLayout->addStretch(1);
    m_backgroundDetail->addWidget(imageRow);
    // The height is not left to the layout: readModel() fixes it to that of the page on show.
    m_backgroundDetail->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    background->addWidget(m_backgroundDetail);
    column->addLayout(background);

    auto *resetRow = new QHBoxLayout;
    resetRow->addStretch(1);
    m_reset->setAutoDefault(false);
    resetRow->addWidget(m_reset);
    column->addLayout(resetRow);
    column->addStretch(1);

    // A raw value that names no design gives an empty optional, and the model is left as it is.
    connect(m_design, &SegmentedChoice::activated, this, [this](const QString &value) {
        if (const auto design = tvLayoutModeFromRaw(value))
            m_model.setTvLayoutMode(*design);
    });
    // Checked by a click, the keyboard or a screen reader's Toggle; readModel() checks them as
    // stored, which the model's setters take as no change.
    connect(m_showLogos, &QCheckBox::toggled, &m_model, &ScoreboardModel::setTvShowLogos);
    connect(m_showMatchScore, &QCheckBox::toggled, &m_model, &ScoreboardModel::setTvShowMatchScore);
    connect(m_showPartials, &QCheckBox::toggled, &m_model, &ScoreboardModel::setShowPartialSets);
    // The member pointer is copied into the lambda, since `well` ends with the loop. The design is
    // looked up when the colour is edited, so one connection per well serves whichever design is
    // current.
    for (const Well &well : m_wells) {
        const auto field = well.field;
        connect(well.well, &ColorWell::edited, this, [this, field](const QColor &color) {
            m_model.setThemeColor(m_model.tvLayoutMode(), field, color);
        });
    }
    // As with the colours, the mode goes to the design that is current when the segment is chosen.
    connect(m_background, &SegmentedChoice::activated, this, [this](const QString &value) {
        if (const auto mode = projectorBackgroundModeFromRaw(value))
            m_model.setThemeBackgroundMode(m_model.tvLayoutMode(), *mode);
    });
    connect(m_chooseImage, &QPushButton::clicked, this, &ProjectorSettingsPage::chooseImage);
    connect(m_reset, &QPushButton::clicked, this,
            [this] { m_model.resetThemeCustomization(m_model.tvLayoutMode()); });

    // A change of design fades the preview, unlike the other changes. The fade is started before
    // readModel() asks for the repaint.
    connect(&m_model, &ScoreboardModel::tvLayoutModeChanged, this, [this] {
        m_preview->crossFade();
        readModel();
    });
    // These signals share one slot because readModel() refreshes the whole page. The two logo
    // signals have no control here: they matter for the preview, which readModel() repaints at its
    // end.
    for (const auto signal :
         {&ScoreboardModel::tvShowLogosChanged, &ScoreboardModel::tvShowMatchScoreChanged,
          &ScoreboardModel::showPartialSetsChanged, &ScoreboardModel::tvCustomizationsChanged,
          &ScoreboardModel::tvBackgroundImagesChanged, &ScoreboardModel::leftLogoChanged,
          &ScoreboardModel::rightLogoChanged})
        connect(&m_model, signal, this, &ProjectorSettingsPage::readModel);

    // Must come after the widgets and layouts are in place, since it writes to them. It also gives
    // the controls their first values, through readModel().
    retranslate();
}

// Finds the well by the customization member it edits: &TVThemeCustomization::setsHex gives the
// well at SetsWell. A field without a well gives null, so callers have to be ready for that.
ColorWell *ProjectorSettingsPage::colorWell(QString TVThemeCustomization::*field) const
{
    for (const Well &well : m_wells) {
        if (well.field == field)
            return well.well;
    }
    return nullptr;
}

// The same search as colorWell(), with the same null result. For the two accents the label's text
// changes with the design.
QLabel *ProjectorSettingsPage::colorLabel(QString TVThemeCustomization::*field) const
{
    for (const Well &well : m_wells) {
        if (well.field == field)
            return well.label;
    }
    return nullptr;
}

// The choice arrives in a callback. An empty list changes nothing, and of several paths the first
// one is taken.
void ProjectorSettingsPage::chooseImage()
{
    m_chooser->choose(this, FileChooser::Kind::Images, false, [this](const QStringList &paths) {
        if (!paths.isEmpty())
            importBackground(paths.first());
    });
}

// The target design is read when the import starts and passed along, so switching designs while
// the picture loads does not redirect it.
void ProjectorSettingsPage::importBackground(const QString &path)
{
    // Read, decoded and copied off the GUI thread; the design switches to it when it is stored.
    ++m_backgroundImports;
    m_model.importBackgroundImageInBackground(
        path, m_model.tvLayoutMode(), this, [this](ImageDecodeError error) {
            // A count and not a flag, because imports can overlap: with two running, the first to
            // end leaves 1 and isImportingBackground() still says true. It was raised before the
            // call, so the two stay balanced however soon the callback comes.
            --m_backgroundImports;
            if (error == ImageDecodeError::None)
                return;
            // A second failure replaces the alert of the first, so they do not pile up. The alert
            // deletes itself when closed; m_alert is a QPointer and is null by then.
            if (m_alert)
                m_alert->close();
            // TooLarge has its own message; the other errors share the one about a file that
            // cannot be opened as a picture.
            m_alert = settingsstyle::openFailureAlert(
                this, tr("No se ha podido cargar el fondo"),
                error == ImageDecodeError::TooLarge
                    ? tr("La imagen es demasiado grande para abrirla.")
                    : tr("El archivo no es una imagen que se pueda abrir."));
        });
}

// Copies the model into the controls and can be called at any time after construction.
// SegmentedChoice::setValue() sends no activated(), so showing the stored design or background
// mode does not write it back.
void ProjectorSettingsPage::readModel()
{
    const TVLayoutMode design = m_model.tvLayoutMode();
    const TVThemeCustomization customization = m_model.themeCustomization(design);
    const QString name = designName(design);

    m_design->setValue(rawValue(design));
    m_showLogos->setChecked(m_model.tvShowLogos());
    m_showMatchScore->setChecked(m_model.tvShowMatchScore());
    m_showPartials->setChecked(m_model.showPartialSets());

    m_colorsHeading->setText(tr("Colores de %1").arg(name));
    // What the accents colour depends on the design, so their labels are set here and not in
    // retranslate(). This must come before the loop below, which hands each label's text to its
    // well.
    m_wells[AccentWell].label->setText(accentColorLabel(design));
    m_wells[Accent2Well].label->setText(accent2ColorLabel(design));
    for (const Well &well : m_wells) {
        well.well->setColor(colorFromHex(customization.*(well.field)));
        well.well->setLabel(well.label->text());
    }

    m_background->setValue(rawValue(customization.backgroundMode));
    m_originalCaption->setText(tr("El fondo propio del diseño %1.").arg(name));
    // Picks the stack page that goes with the mode: the caption for 0, the colour well for 1, the
    // picture row for 2.
    switch (customization.backgroundMode) {
    case ProjectorBackgroundMode::Original:
        m_backgroundDetail->setCurrentIndex(0);
        break;
    case ProjectorBackgroundMode::Color:
        m_backgroundDetail->setCurrentIndex(1);
        break;
    case ProjectorBackgroundMode::Image:
        m_backgroundDetail->setCurrentIndex(2);
        // Image mode can be stored without a picture to show; the caption then says that the
        // original background is seen.
        m_imageCaption->setText(!m_model.backgroundImage(design).isNull()
                                    ? tr("Imagen cargada")
                                    : tr("Sin imagen: se ve el fondo original"));
        break;
    }
    // A stacked widget asks for the room of its largest page. Fixing it to the current page's
    // height avoids an empty strip, and this has to follow both the page change and the new
    // caption texts.
    m_backgroundDetail->setFixedHeight(m_backgroundDetail->currentWidget()->sizeHint().height());

    // The button is enabled just when canResetDesign() says so for this design, and its tip names
    // the design. Both change with it, so both are set here.
    m_reset->setEnabled(canResetDesign(m_model, design));
    HelpTip::attach(m_reset, tr("Deja los colores y el fondo de %1 como venían").arg(name));
    m_preview->update();
}

// Sets the texts that do not depend on the design. Runs once from the constructor and again on
// each change of language.
void ProjectorSettingsPage::retranslate()
{
    m_title->setText(tr("Marcador del proyector o la tele"));
    m_design->setLabel(tr("Diseño"));
    HelpTip::attach(m_design, tr("Elige el diseño que se ve en el proyector o la tele"));

    m_showHeading->setText(tr("Qué se enseña"));
    m_showLogos->setText(tr("Escudos de los equipos"));
    HelpTip::attach(m_showLogos, tr("Los escudos se cargan en Logos"));
    m_showMatchScore->setText(tr("Partidos ganados por cada equipo"));
    HelpTip::attach(m_showMatchScore, tr("Solo aparecen en los encuentros por equipos"));
    m_showPartials->setText(tr("Tanteos de los sets ya jugados"));
    HelpTip::attach(m_showPartials, tr("Es lo mismo que el botón Mostrar sets del panel"));
    // The accessible names are copies of the texts, so they have to be set again after the texts
    // change.
    for (QCheckBox *toggle : {m_showLogos, m_showMatchScore, m_showPartials})
        toggle->setAccessibleName(toggle->text());

    // The two accent labels are missing here because readModel(), called at the end, sets them
    // from the design.
    m_wells[NameWell].label->setText(tr("Nombres"));
    m_wells[PointsWell].label->setText(tr("Puntos"));
    m_wells[SetsWell].label->setText(tr("Sets ganados"));
    m_wells[MatchWell].label->setText(tr("Partidos ganados"));
    m_wells[BackgroundWell].label->setText(tr("Color de fondo"));

    m_backgroundHeading->setText(tr("Fondo"));
    m_background->setLabel(tr("Fondo"));
    m_background->setSegmentTitle(rawValue(ProjectorBackgroundMode::Original), tr("Original"));
    m_background->setSegmentTitle(rawValue(ProjectorBackgroundMode::Color), tr("Color"));
    m_background->setSegmentTitle(rawValue(ProjectorBackgroundMode::Image), tr("Imagen"));
    m_chooseImage->setText(tr("Elegir imagen…"));
    m_chooseImage->setAccessibleName(m_chooseImage->text());
    HelpTip::attach(m_chooseImage,
                    tr("Elegir la imagen de fondo de este diseño (mejor 1920 × 1080)"));
    m_reset->setText(tr("Volver al diseño original"));
    m_reset->setAccessibleName(m_reset->text());
    // Last on purpose: it copies the label texts just set into the wells, translates the texts
    // that name the design, and measures the detail row with its new texts.
    readModel();
}

// The base class gets the event too, whatever its type.
void ProjectorSettingsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
