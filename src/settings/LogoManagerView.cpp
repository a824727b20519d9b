/*
 * Lets the user set or remove the two team shields in a dialog with one drop zone for each. The
 * zones report files and removal requests; the dialog passes them to the logo file functions,
 * which change the file and the model. It keeps its own copies of both shields, and refreshZones()
 * pushes these and the team names into the zones after each change, whether it began here or in
 * the model. Success ends in a toast, a failed import in an alert.
 */
#include "settings/LogoManagerView.h"

#include "app/HelpTip.h"
#include "app/ScoreboardModel.h"
#include "app/ToastModifier.h"
#include "panel/WindowKeyboard.h"
#include "settings/LogoDropZone.h"
#include "settings/LogoFiles.h"
#include "settings/SettingsStyle.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The model is held by reference and must outlive the dialog. Both zones share the given chooser;
// if it is null, each makes its own.
LogoManagerView::LogoManagerView(ScoreboardModel &model, std::shared_ptr<FileChooser> chooser,
                                 QWidget *parent)
    : QDialog(parent)
    , m_model(model)
    , m_title(new QLabel(this))
    , m_subtitle(settingsstyle::note(this, 12))
    , m_leftZone(new LogoDropZone(chooser, this))
    , m_rightZone(new LogoDropZone(chooser, this))
    , m_hint(settingsstyle::note(this, 11))
    , m_done(new QPushButton(this))
    , m_toast(nullptr)
{
    setFixedWidth(windowWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QVBoxLayout;
    header->setContentsMargins(20, 20, 20, 16);
    header->setSpacing(3);
    m_title->setFont(settingsstyle::titleFont(font()));
    header->addWidget(m_title);
    header->addWidget(m_subtitle);
    column->addLayout(header);

    auto *zones = new QHBoxLayout;
    zones->setContentsMargins(20, 0, 20, 0);
    zones->setSpacing(16);
    // Equal stretch splits what the margins and gap leave: a window 556 wide gives each zone (556
    // - 40 - 16) / 2 = 250.
    zones->addWidget(m_leftZone, 1);
    zones->addWidget(m_rightZone, 1);
    column->addLayout(zones);

    m_hint->setAlignment(Qt::AlignHCenter);
    auto *hintBox = new QVBoxLayout;
    hintBox->setContentsMargins(20, 12, 20, 16);
    hintBox->addWidget(m_hint);
    column->addLayout(hintBox);

    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    column->addWidget(line);
    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(14, 14, 14, 14);
    footer->addStretch(1);
    // Enter closes the dialog, since the zones' own buttons are not auto-default.
    m_done->setDefault(true);
    settingsstyle::styleButton(m_done, settingsstyle::ButtonRole::Prominent);
    footer->addWidget(m_done);
    column->addLayout(footer);
    m_toast = new ToastModifier(this, QStringLiteral("checkmark.circle.fill"));

    connect(m_leftZone, &LogoDropZone::fileChosen, this,
            [this](const QString &path) { importShield(path, true); });
    connect(m_rightZone, &LogoDropZone::fileChosen, this,
            [this](const QString &path) { importShield(path, false); });
    connect(m_leftZone, &LogoDropZone::removeRequested, this, [this] { removeShield(true); });
    connect(m_rightZone, &LogoDropZone::removeRequested, this, [this] { removeShield(false); });
    connect(&m_model, &ScoreboardModel::teamNameLeftChanged, this, &LogoManagerView::refreshZones);
    connect(&m_model, &ScoreboardModel::teamNameRightChanged, this, &LogoManagerView::refreshZones);
    // The shields come from the model, which decodes their files off the GUI thread.
    connect(&m_model, &ScoreboardModel::leftLogoChanged, this, [this] {
        m_leftLogo = m_model.leftLogo();
        refreshZones();
    });
    connect(&m_model, &ScoreboardModel::rightLogoChanged, this, [this] {
        m_rightLogo = m_model.rightLogo();
        refreshZones();
    });
    connect(m_done, &QPushButton::clicked, this, &QDialog::accept);

    // The texts go in first, with both shields still null; readFiles() then fills in the pictures.
    retranslate();
    readFiles();
    WindowKeyboard::install(this);
}

LogoManagerView::~LogoManagerView() = default;

std::optional<QString> LogoManagerView::toast() const
{
    return m_toast->message();
}

// Returns at once, and the outcome arrives later on the GUI thread. Passing this as the context
// means the callback is skipped if the dialog is destroyed first, so its captured pointer is not
// used after that.
void LogoManagerView::importShield(const QString &path, bool left)
{
    ++m_imports;
    importLogoInBackground(path, left ? LogoSlot::LeftShield : LogoSlot::RightShield, m_model, this,
                           [this, left](const LogoImportResult &result) {
                               // Counted down before the outcome is looked at, so failures leave
                               // the count right too: two quick picks take it to 2, then back to 1
                               // and 0.
                               --m_imports;
                               if (!result.ok()) {
                                   // A newer failure replaces the alert of an earlier one, so they
                                   // do not pile up. The shield shown stays, as a failed import
                                   // leaves the earlier file in place.
                                   if (m_alert)
                                       m_alert->close();
                                   m_alert = settingsstyle::openFailureAlert(
                                       this, tr("No se ha podido cargar el escudo"), *result.error);
                                   return;
                               }
                               (left ? m_leftLogo : m_rightLogo) = result.image;
                               // The model already has the new logo when this callback runs, so
                               // the zone and the model show the same picture.
                               refreshZones();
                               m_toast->setMessage(left ? tr("Escudo local cargado")
                                                        : tr("Escudo visitante cargado"));
                           });
}

// This member hides the free function of the same name, hence the :: in the call. The local copy
// is cleared here so the zone empties without waiting for the model's signal.
void LogoManagerView::removeShield(bool left)
{
    ::removeShield(left, m_model);
    (left ? m_leftLogo : m_rightLogo) = QImage();
    refreshZones();
    m_toast->setMessage(tr("Escudo quitado"));
}

// Shows what the model holds right after the reload; a logo that it finishes decoding later comes
// in through the change signals.
void LogoManagerView::readFiles()
{
    m_model.reloadLogos();
    m_leftLogo = m_model.leftLogo();
    m_rightLogo = m_model.rightLogo();
    refreshZones();
}

void LogoManagerView::refreshZones()
{
    const QString left = m_model.teamNameLeft();
    const QString right = m_model.teamNameRight();
    // Titles go before images because setImage() uses the title for the tile's accessible name.
    // Setting an unchanged image again starts no fade.
    m_leftZone->setTitle(left.isEmpty() ? tr("Equipo local") : left);
    m_rightZone->setTitle(right.isEmpty() ? tr("Equipo visitante") : right);
    m_leftZone->setImage(m_leftLogo);
    m_rightZone->setImage(m_rightLogo);
}

void LogoManagerView::retranslate()
{
    setWindowTitle(tr("Escudos"));
    m_title->setText(tr("Escudos"));
    m_subtitle->setText(tr("Arrastra la imagen de cada escudo desde el gestor de archivos o "
                           "pulsa Elegir."));
    m_hint->setText(tr("PNG con fondo transparente queda mejor. Se ve en el proyector, en OBS y "
                       "en el acta."));
    m_done->setText(tr("Listo"));
    m_done->setAccessibleName(m_done->text());
    HelpTip::attach(m_done, tr("Cerrar esta ventana"));
    // The fallback team names are translated too, so the titles are set again. The zones' own
    // texts are handled by their changeEvent().
    refreshZones();
}

void LogoManagerView::showEvent(QShowEvent *event)
{
    // Read again at each showing, to pick up logos changed while the dialog was hidden. The tiles
    // are not yet drawn at that point, so the pictures appear without a fade.
    readFiles();
    QDialog::showEvent(event);
}

void LogoManagerView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::PaletteChange)
        settingsstyle::restyle(this);
    QDialog::changeEvent(event);
}
