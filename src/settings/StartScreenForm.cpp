/*
 * Edits the presentation screen's settings under a live preview. Typed text, the style, the accent
 * and the logo switch go straight to the model's setters, and its change signals bring readModel()
 * back to refresh the form. The preview listens to the model by itself, except for the event logo,
 * which the form hands to it. That logo has its own path: m_logo holds the picture, showLogo()
 * passes it to the drop zone and the preview, and loading, importing and removing it end there.
 */
#include "settings/StartScreenForm.h"

#include "app/HelpTip.h"
#include "app/ScoreboardModel.h"
#include "app/SectionHeader.h"
#include "settings/ColorWell.h"
#include "settings/CrossFade.h"
#include "settings/LogoDropZone.h"
#include "settings/LogoFiles.h"
#include "settings/SegmentedChoice.h"
#include "settings/SettingsStyle.h"
#include "settings/StartScreenPreview.h"
#include "settings/TeamCodeText.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Shows the model's text without moving the cursor of the field being typed in.
void showText(QLineEdit *field, const QString &text)
{
    // setText() puts the cursor at the end. Text just typed comes back from the model through
    // readModel(), and without this test an edit in the middle of a word would throw the cursor
    // out of place.
    if (field->text() != text)
        field->setText(text);
}

} // namespace

// Keeps no copy of the settings: paintEvent() reads them from the model, so a plain update() is
// enough after a change. The event logo is the exception and comes through setEventLogo().
StartScreenPreviewView::StartScreenPreviewView(ScoreboardModel &model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_fade(new CrossFade(this, fadeMilliseconds))
{
    setFixedSize(formSize);
    // Before the repaint below: the fade starts from the style last drawn.
    connect(&m_model, &ScoreboardModel::startScreenStyleChanged, m_fade, &CrossFade::start);
    // Every setting the screen reads redraws it.
    for (const auto signal :
         {&ScoreboardModel::startScreenStyleChanged, &ScoreboardModel::startScreenTitleChanged,
          &ScoreboardModel::startScreenSubtitleChanged, &ScoreboardModel::startScreenTimeChanged,
          &ScoreboardModel::startScreenPhaseChanged, &ScoreboardModel::startScreenAccentChanged,
          &ScoreboardModel::teamNameLeftChanged, &ScoreboardModel::teamNameRightChanged,
          &ScoreboardModel::nameLeftChanged, &ScoreboardModel::nameRightChanged,
          &ScoreboardModel::leftLogoChanged, &ScoreboardModel::rightLogoChanged})
        connect(&m_model, signal, this, qOverload<>(&QWidget::update));
}

// A null image means no logo, which is what the form passes while the logo is switched off.
void StartScreenPreviewView::setEventLogo(const QImage &logo)
{
    m_eventLogo = logo;
    update();
}

// Draws the screen into a picture of its own. `size` is in logical pixels: 300 × 200 at a ratio of
// 2 gives an image of 600 × 400 that is still painted in 300 × 200 coordinates.
QImage StartScreenPreviewView::render(QSize size, qreal pixelRatio) const
{
    QImage image(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    // A new QImage holds undefined pixels, so it is cleared before painting; what the screen does
    // not cover stays transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QColor outline = palette().color(QPalette::WindowText);
    outline.setAlphaF(0.15f);
    paintStartScreen(painter, StartScreenContent::fromModel(m_model, m_eventLogo), size, outline);
    return image;
}

bool StartScreenPreviewView::isFading() const
{
    return m_fade->isRunning();
}

// Goes through an image because the fade needs the picture as well as the widget. The new picture
// is drawn first and the outgoing one over it.
void StartScreenPreviewView::paintEvent(QPaintEvent *)
{
    const QImage shown = render(size(), devicePixelRatioF());
    // Hands over what is being drawn, so that the next change of style has a picture to fade from.
    m_fade->remember(shown);
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), shown);
    m_fade->paintOutgoing(painter);
}

// Creates the widgets, lays them out from top to bottom, connects them, and then fills them in.
// The file chooser goes to the drop zone; the form itself just receives the path that was chosen.
StartScreenForm::StartScreenForm(ScoreboardModel &model, std::shared_ptr<FileChooser> chooser,
                                 QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_style(new SegmentedChoice(this))
    , m_preview(new StartScreenPreviewView(model, this))
    , m_textsHeader(new SectionHeader(QString(), this))
    , m_titleLabel(new QLabel(this))
    , m_title(new QLineEdit(this))
    , m_subtitleLabel(new QLabel(this))
    , m_subtitle(new QLineEdit(this))
    , m_timeLabel(new QLabel(this))
    , m_time(new QLineEdit(this))
    , m_phaseLabel(new QLabel(this))
    , m_phase(new QLineEdit(this))
    , m_textsNote(settingsstyle::note(this, 11))
    , m_logoHeader(new SectionHeader(QString(), this))
    , m_zone(new LogoDropZone(chooser, this))
    , m_showLogo(new QCheckBox(this))
    , m_logoNote(settingsstyle::note(this, 11))
    , m_colorHeader(new SectionHeader(QString(), this))
    , m_accentLabel(new QLabel(this))
    , m_accent(new ColorWell(this))
    , m_codesLabel(new QLabel(this))
    , m_leftCode(new QLineEdit(this))
    , m_rightCode(new QLineEdit(this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(18);

    // These values are what the model stores as the style, and retranslate() finds the segments by
    // them to set their titles. They are not texts to translate.
    m_style->addSegment(QStringLiteral("ettu"), QString());
    m_style->addSegment(QStringLiteral("clasica"), QString());
    column->addWidget(m_style);
    column->addWidget(m_preview, 0, Qt::AlignHCenter);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(8);
    texts->addWidget(m_textsHeader);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    // The order here is the order of the rows, and also the order in which the labels and fields
    // are paired.
    const std::array<std::pair<QLabel *, QLineEdit *>, 4> rows {
        std::pair {m_titleLabel, m_title}, std::pair {m_subtitleLabel, m_subtitle},
        std::pair {m_timeLabel, m_time}, std::pair {m_phaseLabel, m_phase}};
    for (int row = 0; row < int(rows.size()); ++row) {
        rows[row].first->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rows[row].first->setBuddy(rows[row].second);
        grid->addWidget(rows[row].first, row, 0);
        grid->addWidget(rows[row].second, row, 1);
    }
    // The fields take the spare width; the label column stays as wide as its longest label.
    grid->setColumnStretch(1, 1);
    texts->addLayout(grid);
    texts->addWidget(m_textsNote);
    column->addLayout(texts);

    auto *logo = new QVBoxLayout;
    logo->setSpacing(8);
    logo->addWidget(m_logoHeader);
    auto *logoRow = new QHBoxLayout;
    logoRow->setSpacing(14);
    m_zone->setFixedWidth(190);
    m_zone->setZoneHeight(110);
    // Aligned to the top, so the zone keeps its place when the note beside it wraps onto more
    // lines.
    logoRow->addWidget(m_zone, 0, Qt::AlignTop);
    auto *logoSide = new QVBoxLayout;
    logoSide->setSpacing(8);
    logoSide->addWidget(m_showLogo, 0, Qt::AlignLeft);
    logoSide->addWidget(m_logoNote);
    logoSide->addStretch(1);
    logoRow->addLayout(logoSide, 1);
    logo->addLayout(logoRow);
    column->addLayout(logo);

    auto *colour = new QVBoxLayout;
    colour->setSpacing(8);
    colour->addWidget(m_colorHeader);
    auto *accentRow = new QHBoxLayout;
    accentRow->setSpacing(12);
    accentRow->addWidget(m_accentLabel);
    accentRow->addWidget(m_accent);
    accentRow->addStretch(1);
    colour->addLayout(accentRow);
    auto *codes = new QHBoxLayout;
    codes->setSpacing(12);
    codes->addWidget(m_codesLabel);
    // The two code fields share one label, so retranslate() gives each an accessible name of its
    // own.
    for (QLineEdit *field : {m_leftCode, m_rightCode}) {
        field->setFixedWidth(70);
        codes->addWidget(field);
    }
    codes->addStretch(1);
    colour->addLayout(codes);
    column->addLayout(colour);
    column->addStretch(1);

    connect(m_style, &SegmentedChoice::activated, &m_model, &ScoreboardModel::setStartScreenStyle);
    // textEdited() is sent for the user's typing and not for setText(). readModel() can therefore
    // fill the fields without the text going back to the model.
    connect(m_title, &QLineEdit::textEdited, &m_model, &ScoreboardModel::setStartScreenTitle);
    connect(m_subtitle, &QLineEdit::textEdited, &m_model, &ScoreboardModel::setStartScreenSubtitle);
    connect(m_time, &QLineEdit::textEdited, &m_model, &ScoreboardModel::setStartScreenTime);
    connect(m_phase, &QLineEdit::textEdited, &m_model, &ScoreboardModel::setStartScreenPhase);
    // Unlike textEdited(), toggled() is also sent when readModel() sets the box. What then goes
    // back is the value just read from the model.
    connect(m_showLogo, &QCheckBox::toggled, &m_model, &ScoreboardModel::setStartScreenShowLogo);
    connect(m_accent, &ColorWell::edited, &m_model, &ScoreboardModel::setStartScreenAccent);
    connect(m_leftCode, &QLineEdit::textEdited, &m_model, &ScoreboardModel::setTeamCodeLeft);
    connect(m_rightCode, &QLineEdit::textEdited, &m_model, &ScoreboardModel::setTeamCodeRight);
    // The zone reports what the user wants and the form does it, since the form holds the model
    // and the logo on show.
    connect(m_zone, &LogoDropZone::fileChosen, this, &StartScreenForm::importEventLogo);
    connect(m_zone, &LogoDropZone::removeRequested, this, &StartScreenForm::removeEventLogo);
    // The team names have no field here, but the placeholders of the two codes are derived from
    // them. The event logo is left out because it has a connection of its own below.
    for (const auto signal :
         {&ScoreboardModel::startScreenStyleChanged, &ScoreboardModel::startScreenTitleChanged,
          &ScoreboardModel::startScreenSubtitleChanged, &ScoreboardModel::startScreenTimeChanged,
          &ScoreboardModel::startScreenPhaseChanged, &ScoreboardModel::startScreenAccentChanged,
          &ScoreboardModel::startScreenShowLogoChanged, &ScoreboardModel::teamCodeLeftChanged,
          &ScoreboardModel::teamCodeRightChanged, &ScoreboardModel::teamNameLeftChanged,
          &ScoreboardModel::teamNameRightChanged})
        connect(&m_model, signal, this, &StartScreenForm::readModel);

    // The event logo comes from the model, which decodes its file off the GUI thread.
    connect(&m_model, &ScoreboardModel::eventLogoChanged, this, [this] {
        m_logo = m_model.eventLogo();
        showLogo();
    });
    // retranslate() shows the form before a logo has been read; readLogo() then brings it. Both
    // write to the widgets, so they come after the layout.
    retranslate();
    readLogo();
}

StartScreenForm::~StartScreenForm() = default;

// Copies the settings into the form. It does not fetch the logo again and uses the m_logo already
// held, so it stays cheap enough to run at each key typed.
void StartScreenForm::readModel()
{
    m_style->setValue(m_model.startScreenStyle());
    showText(m_title, m_model.startScreenTitle());
    showText(m_subtitle, m_model.startScreenSubtitle());
    showText(m_time, m_model.startScreenTime());
    showText(m_phase, m_model.startScreenPhase());
    m_showLogo->setChecked(m_model.startScreenShowLogo());
    m_accent->setColor(m_model.startScreenAccent());
    // A code that is not set leaves its field empty, and the placeholder set below shows the one
    // derived from the team's name.
    showText(m_leftCode, m_model.teamCodeLeft());
    showText(m_rightCode, m_model.teamCodeRight());
    // The code a name gives, shown as it is (not translated).
    m_leftCode->setPlaceholderText(derivedTeamCode(m_model.teamNameLeft()));
    m_rightCode->setPlaceholderText(derivedTeamCode(m_model.teamNameRight()));
    // The switch may have changed, and it decides whether the preview gets the logo.
    showLogo();
}

// Asks for a reload and shows what the model has at this point. A picture that is decoded later
// arrives through eventLogoChanged.
void StartScreenForm::readLogo()
{
    m_model.reloadLogos();
    m_logo = m_model.eventLogo();
    showLogo();
}

// The zone shows the logo even when it is switched off, so it can still be seen, replaced or
// removed. The preview then gets a null image and draws the screen without it.
void StartScreenForm::showLogo()
{
    m_zone->setImage(m_logo);
    m_preview->setEventLogo(m_model.startScreenShowLogo() ? m_logo : QImage());
}

// Returns before the import is done; the callback finishes the work. A failed import leaves the
// logo on show as it was.
void StartScreenForm::importEventLogo(const QString &path)
{
    ++m_imports;
    importLogoInBackground(path, LogoSlot::EventLogo, m_model, this,
                           [this](const LogoImportResult &result) {
                               // Raised before the import starts and lowered on success and
                               // failure alike, so overlapping imports are counted one by one.
                               --m_imports;
                               if (!result.ok()) {
                                   // An alert still open from an earlier failure is closed first,
                                   // so that one remains.
                                   if (m_alert)
                                       m_alert->close();
                                   // The message comes from the result. Its error is read just
                                   // here, where ok() is false.
                                   m_alert = settingsstyle::openFailureAlert(
                                       this, tr("No se ha podido cargar el logo"), *result.error);
                                   return;
                               }
                               // Shows the picture the import has already decoded, without reading
                               // the file again.
                               m_logo = result.image;
                               showLogo();
                           });
}

// The call needs its leading :: because this method hides the free function of the same name. That
// one removes the logo from the model; the lines after it clear the form's copy and the two views.
void StartScreenForm::removeEventLogo()
{
    ::removeEventLogo(m_model);
    m_logo = QImage();
    showLogo();
}

// Sets the texts at construction and on a change of language. What the user has typed is not
// touched: the fields get new names, placeholders and tips.
void StartScreenForm::retranslate()
{
    m_style->setLabel(tr("Diseño"));
    m_style->setSegmentTitle(QStringLiteral("ettu"), tr("Torneo"));
    m_style->setSegmentTitle(QStringLiteral("clasica"), tr("Clásica"));
    HelpTip::attach(m_style,
                    tr("Torneo: cartel del evento arriba y rótulo del partido abajo. "
                       "Clásica: tarjeta con los dos escudos"));
    m_textsHeader->setTitle(tr("Textos"));
    // The visible label doubles as the field's accessible name, so both are set from one string
    // and cannot differ.
    const auto field = [](QLabel *label, QLineEdit *edit, const QString &name,
                          const QString &placeholder, const QString &help) {
        label->setText(name);
        edit->setAccessibleName(name);
        edit->setPlaceholderText(placeholder);
        HelpTip::attach(edit, help);
    };
    field(m_titleLabel, m_title, tr("Evento"), tr("TORNEO DE PRIMAVERA"),
          tr("Nombre del evento o de la competición, en la banda de color"));
    field(m_subtitleLabel, m_subtitle, tr("Fecha y lugar"), tr("19 DE OCTUBRE, PABELLÓN MUNICIPAL"),
          tr("Debajo del nombre del evento"));
    field(m_timeLabel, m_time, tr("Hora"), tr("13:00 · vacío: VS"),
          tr("Entre los dos equipos. Si lo dejas vacío pone VS"));
    field(m_phaseLabel, m_phase, tr("Competición y ronda"),
          tr("SUPERDIVISIÓN MASCULINA, JORNADA 5"), tr("Franja blanca de debajo de los equipos"));
    m_textsNote->setText(tr("Los equipos salen de los nombres del partido. Si no hay equipos, "
                            "salen los jugadores."));
    m_logoHeader->setTitle(tr("Logo del evento"));
    m_zone->setTitle(tr("Logo del evento"));
    m_showLogo->setText(tr("Enseñarlo en el cartel"));
    m_showLogo->setAccessibleName(m_showLogo->text());
    HelpTip::attach(m_showLogo, tr("Quita el logo del cartel sin borrarlo"));
    m_logoNote->setText(tr("También sale a la izquierda del marcador Torneo durante el partido. "
                           "Mejor PNG con fondo transparente o blanco."));
    m_colorHeader->setTitle(tr("Color y códigos"));
    m_accentLabel->setText(tr("Color del cartel y del rótulo"));
    // Copied from the label, so it has to follow the line that sets the label's text.
    m_accent->setLabel(m_accentLabel->text());
    HelpTip::attach(m_accent, tr("Color de la banda del evento y de la barra de los equipos"));
    m_codesLabel->setText(tr("Códigos del marcador Torneo"));
    // The same sentence is both tip and accessible name: the one label beside the two fields does
    // not tell the home team from the visitors.
    const QString leftHelp
        = tr("Código de tres letras del equipo local (ROU). Vacío: sale del nombre");
    const QString rightHelp
        = tr("Código de tres letras del equipo visitante (GER). Vacío: sale del nombre");
    m_leftCode->setAccessibleName(leftHelp);
    HelpTip::attach(m_leftCode, leftHelp);
    m_rightCode->setAccessibleName(rightHelp);
    HelpTip::attach(m_rightCode, rightHelp);
    // Ends with the stored values, as the constructor relies on this call to fill the form for the
    // first time.
    readModel();
}

// Reads the logo again whenever the form is shown, so a logo changed while it was hidden is picked
// up.
void StartScreenForm::showEvent(QShowEvent *event)
{
    readLogo();
    QWidget::showEvent(event);
}

// A new palette needs the notes coloured again, since they carry colours worked out from the old
// one. The texts are redone just for a change of language.
void StartScreenForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::PaletteChange)
        settingsstyle::restyle(this);
    QWidget::changeEvent(event);
}
