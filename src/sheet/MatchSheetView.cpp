/*
 * Shows one encounter's sheet as a live page and lets the operator complete, save, mail, print or
 * close it. The encounter, the stored header data and the player list are held apart, and
 * sheetData() joins them whenever a page is needed, so preview, PDF, mail and print draw on the
 * same state. Changes to any of the three end in updatePage(), which rebuilds the document and the
 * missing-data row. savePDF() sets the flag that closeAction() reads; the close button, Escape and
 * the title bar lead there, and finish() is what ends the dialog.
 */
#include "sheet/MatchSheetView.h"

#include "app/AppLanguage.h"
#include "app/HelpTip.h"
#include "app/Symbols.h"
#include "app/ViewPainting.h"
#include "panel/WindowKeyboard.h"
#include "players/PlayerStore.h"
#include "sheet/MatchSheetMail.h"
#include "sheet/MatchSheetPreview.h"
#include "sheet/PDFExportManager.h"
#include "sheet/SheetDesktop.h"
#include "sheet/SheetDivider.h"
#include "sheet/SheetStyle.h"
#include "sheet/SystemSheetDesktop.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

Q_LOGGING_CATEGORY(lcMatchSheetView, "velmora.sheet")

namespace {

constexpr int bannerIconSize = 16;
// Dots per inch. At 72, one device unit equals one point, the unit the page is laid out in.
constexpr int pageResolution = 72;
constexpr qreal bannerRadius = 8;
constexpr double bannerOpacity = 0.12;

// The rounded orange tint behind the missing-data row.
class BannerBox final : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    // Fills just the rounded shape, so the parent's background shows at the corners and through
    // the tint. The colour is read from the palette at every paint, so a theme change needs no
    // refresh here.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = sheetstyle::warningOrange(palette());
        fill.setAlphaF(bannerOpacity);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), bannerRadius, bannerRadius);
        painter.fillPath(shape, fill);
    }
};

} // namespace

// The order matters: the encounter is filled in first, then the widgets are built, and then
// retranslate(), restyle() and updatePage() run, which use the labels, buttons and preview without
// a null check. A null `desktop` is replaced in the initialiser list, so later code can use
// m_desktop unchecked.
MatchSheetView::MatchSheetView(const QString &abcTeamName, const QString &xyzTeamName,
                               const QStringList &abcPlayers, const QStringList &xyzPlayers,
                               const QList<MatchRecord> &matchRecords,
                               const QDateTime &generatedDate, bool defaultLocalIsABC,
                               PlayerStore &playerStore, std::unique_ptr<SheetDesktop> desktop,
                               QWidget *parent)
    : QDialog(parent)
    , m_playerStore(playerStore)
    , m_desktop(desktop ? std::move(desktop) : std::make_unique<SystemSheetDesktop>())
    , m_info(MatchSheetInfo::load())
{
    m_encounter.abcTeamName = abcTeamName;
    m_encounter.xyzTeamName = xyzTeamName;
    m_encounter.abcPlayers = abcPlayers;
    m_encounter.xyzPlayers = xyzPlayers;
    m_encounter.records = matchRecords;
    // Stands in for the file name and the mail text when the header data holds no date.
    // setEncounter() leaves it alone.
    m_encounter.date = generatedDate;
    m_encounter.defaultLocalIsABC = defaultLocalIsABC;

    setMinimumSize(smallestSize);
    resize(preferredSize);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildHeader());
    layout->addWidget(buildBanner());
    layout->addWidget(new SheetDivider(this));
    m_preview = new MatchSheetPreview(this);
    layout->addWidget(m_preview, 1);

    // sheetData() reads the players anew, so a redraw is enough to pick up a change. The store is
    // held by reference; naming this window as receiver ends the connection when the window is
    // destroyed.
    connect(&m_playerStore, &PlayerStore::playersChanged, this, &MatchSheetView::updatePage);

    retranslate();
    // Ends in updateStatus(), which gives the status line its first text; retranslate() does not
    // set that line.
    restyle();
    updatePage();
    WindowKeyboard::install(this);
}

// Defined here because the header just forward-declares SheetDesktop and QPrinter, and the
// unique_ptr members need the complete types to delete them.
MatchSheetView::~MatchSheetView() = default;

// Builds the labels and buttons without their titles. retranslate() fills those in, so a language
// change reuses the same widgets and connections.
QWidget *MatchSheetView::buildHeader()
{
    auto *header = new QWidget(this);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(20, 14, 20, 14);
    row->setSpacing(10);

    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    m_title = new QLabel(header);
    m_title->setFont(sheetstyle::titleFont(font()));
    m_status = new QLabel(header);
    m_status->setFont(sheetstyle::captionFont(font()));
    // Team and file names are shown literally; with automatic detection, a name containing <b>
    // could be rendered as rich text.
    m_status->setTextFormat(Qt::PlainText);
    // Long team names or file names give way to the buttons: the line is cut in the middle.
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The label's width is settled by the layout and changes with the window, so its Resize events
    // make eventFilter() cut the text again.
    m_status->installEventFilter(this);
    titles->addWidget(m_title);
    titles->addWidget(m_status);
    row->addLayout(titles, 1);

    const auto addButton = [header, row](sheetstyle::ButtonKind kind, const QString &symbol) {
        auto *button = new QPushButton(header);
        // Push buttons in a dialog are auto-default otherwise, and Enter could then set off a save
        // or a print.
        button->setAutoDefault(false);
        button->setIconSize(QSize(16, 16));
        sheetstyle::styleButton(button, kind, symbol);
        row->addWidget(button);
        return button;
    };
    m_completeButton
        = addButton(sheetstyle::ButtonKind::Standard, QStringLiteral("square.and.pencil"));
    m_saveButton = addButton(sheetstyle::ButtonKind::Prominent, QStringLiteral("arrow.down.doc"));
    m_sendButton = addButton(sheetstyle::ButtonKind::Standard, QStringLiteral("envelope"));
    m_printButton = addButton(sheetstyle::ButtonKind::Standard, QStringLiteral("printer"));
    m_closeButton = addButton(sheetstyle::ButtonKind::Standard, QString());

    connect(m_completeButton, &QPushButton::clicked, this, &MatchSheetView::openForm);
    connect(m_saveButton, &QPushButton::clicked, this, [this] { savePDF(); });
    connect(m_sendButton, &QPushButton::clicked, this, &MatchSheetView::sendByMail);
    connect(m_printButton, &QPushButton::clicked, this, &MatchSheetView::printSheet);
    connect(m_closeButton, &QPushButton::clicked, this, &MatchSheetView::closeAction);
    return header;
}

// The outer widget carries the margins and is the one updateBanner() hides, so the row's spacing
// disappears with it. The tint is painted on the inner box.
QWidget *MatchSheetView::buildBanner()
{
    m_banner = new QWidget(this);
    auto *outer = new QHBoxLayout(m_banner);
    outer->setContentsMargins(20, 0, 20, 12);
    auto *box = new BannerBox(m_banner);
    outer->addWidget(box);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(10);
    m_bannerIcon = new QLabel(box);
    m_bannerIcon->setFixedSize(bannerIconSize, bannerIconSize);
    m_bannerText = new QLabel(box);
    m_bannerText->setFont(sheetstyle::captionFont(font(), true));
    m_bannerText->setTextFormat(Qt::PlainText);
    m_bannerButton = new QPushButton(box);
    m_bannerButton->setAutoDefault(false);
    sheetstyle::styleButton(m_bannerButton, sheetstyle::ButtonKind::Link);
    row->addWidget(m_bannerIcon);
    row->addWidget(m_bannerText);
    row->addStretch(1);
    row->addWidget(m_bannerButton);
    connect(m_bannerButton, &QPushButton::clicked, this, &MatchSheetView::openForm);
    return m_banner;
}

// Starts from a copy of the encounter and lays the window's header data and the store's current
// players over it. The caller gets a snapshot that later edits do not alter.
MatchSheetData MatchSheetView::sheetData() const
{
    MatchSheetData sheet = m_encounter;
    sheet.info = m_info;
    sheet.directory = m_playerStore.players();
    return sheet;
}

// Asks for the interface language at every call, so updatePage() alone is enough to redraw the
// page after a language change.
MatchSheetDocument MatchSheetView::document() const
{
    MatchSheetDocument document;
    document.data = sheetData();
    document.languageCode = effectiveLanguageCode();
    return document;
}

// A date in the header data wins over the encounter's: with 13 March 2025 in the header and 14
// March in the encounter, the name starts with 2025-03-13.
QString MatchSheetView::fileName() const
{
    return matchSheetFileName(m_info.date.value_or(m_encounter.date), m_encounter.abcTeamName,
                              m_encounter.xyzTeamName);
}

// Chooses the date as fileName() does, so the mail's text and the print job's name agree on the
// day.
QString MatchSheetView::dateText() const
{
    return matchSheetDateText(m_info.date.value_or(m_encounter.date), effectiveLanguageCode());
}

std::optional<QString> MatchSheetView::savePDF()
{
    QString error;
    const QString path = PDFExportManager::saveMatchSheet(document(), &error);
    // A failed save clears the flag even if an earlier one succeeded, so closing asks again.
    m_hasSavedPDF = !path.isEmpty();
    if (path.isEmpty()) {
        qCWarning(lcMatchSheetView).noquote() << "❌ Error guardando acta automática:" << error;
        setSavedMessage(tr("No se ha podido guardar el acta"));
        return std::nullopt;
    }
    setSavedMessage(tr("Guardada en Actas: %1").arg(QFileInfo(path).fileName()));
    return path;
}

// Saves first because the message needs a file to attach; without one the desktop is not called.
void MatchSheetView::sendByMail()
{
    const std::optional<QString> path = savePDF();
    if (!path) {
        // Replaces the message savePDF() has just set, so a failed send emits savedMessageChanged
        // twice.
        setSavedMessage(tr("No se ha podido crear el PDF del acta"));
        return;
    }
    const MatchSheetMail mail = MatchSheetMail::compose(sheetData(), dateText());
    // The callback holds its own copy of the path, because the local one is gone when this method
    // returns, however late the desktop answers.
    m_desktop->composeMail(mail, *path, this, [this, saved = *path](bool opened) {
        if (opened)
            return;
        // The PDF was written before the mail program was tried, so hasSavedPDF() stays true on
        // this branch.
        m_desktop->revealFile(saved);
        setSavedMessage(tr("No hay app de correo configurada: el PDF está en Actas"));
    });
}

void MatchSheetView::printSheet()
{
    // Created at the first print and kept, so later prints start from the same printer object.
    // Orientation and job name are set again at every call, since the teams or the date may have
    // changed.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_printer->setPageOrientation(QPageLayout::Landscape);
    // The whole file name, extension included: the desktop's print dialog takes what follows the
    // last dot for an extension and drops it, which would cut a dotted team name ("C.T.T.").
    m_printer->setDocName(fileName());
    // printOn() builds the document when the choice is made, so a change that arrives in the
    // meantime is printed too.
    m_desktop->choosePrinter(m_printer.get(), this, [this] { printOn(*m_printer); });
}

// Draws the page as large as the paper allows, centred. The resolution has to be set before
// begin() to take effect on every platform, and before the area is measured, which is then in
// points.
void MatchSheetView::printOn(QPrinter &printer) const
{
    // One unit per point, the resolution the page is laid out and saved at: Qt applies absolute
    // letter spacing in whole multiples of the device's resolution over the screen's, so at a
    // printer's 1200 dpi the spaced titles would spread far wider than in the PDF.
    printer.setResolution(pageResolution);
    QPainter painter;
    if (!painter.begin(&printer)) {
        qCWarning(lcMatchSheetView) << "❌ Error imprimiendo el acta";
        return;
    }
    // The printable area of the paper, in device pixels from its top-left corner.
    const QSizeF area(painter.device()->width(), painter.device()->height());
    // The smaller ratio keeps the whole page on the paper. For an 800 × 595 area and a 1123 × 794
    // page the ratios are 0.712 and 0.749; 0.712 wins, the page becomes about 566 high, and some
    // 14.7 units stay free above and below.
    const qreal scale = std::min(area.width() / matchSheetPageSize.width(),
                                 area.height() / matchSheetPageSize.height());
    // Comes before scale(), so the offsets count in device units; after it they would shrink by
    // the same factor.
    painter.translate((area.width() - matchSheetPageSize.width() * scale) / 2,
                      (area.height() - matchSheetPageSize.height() * scale) / 2);
    painter.scale(scale, scale);
    document().paint(painter);
    // Finishing the job can fail as well, after the page was drawn without an error.
    if (!painter.end())
        qCWarning(lcMatchSheetView) << "❌ Error imprimiendo el acta";
}

// Looks at the flag alone: changing the page after a save does not clear it, a failed save does.
void MatchSheetView::closeAction()
{
    if (m_hasSavedPDF)
        finish();
    else
        openCloseWarning();
}

// Does not block: open() returns at once and the answer arrives through buttonClicked. The guard
// keeps a second Escape or close from stacking another question on the first.
void MatchSheetView::openCloseWarning()
{
    if (m_closeWarning)
        return;
    auto *box = new QMessageBox(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setIcon(QMessageBox::Warning);
    box->setWindowTitle(tr("No se ha guardado el acta"));
    box->setText(tr("No se ha guardado el acta"));
    box->setInformativeText(tr("¿Quieres guardar el acta antes de cerrar la ventana?"));
    QPushButton *save = box->addButton(tr("Guardar"), QMessageBox::AcceptRole);
    QPushButton *discard = box->addButton(tr("Salir sin guardar"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box->addButton(tr("Cancelar"), QMessageBox::RejectRole);
    box->setDefaultButton(save);
    // Escape inside the question counts as "Cancelar", which matches neither branch of the handler
    // below, so the sheet stays open.
    box->setEscapeButton(cancel);
    connect(box, &QMessageBox::buttonClicked, this, [this, save, discard](QAbstractButton *button) {
        // A failed save keeps the window open: its status line tells why, and closing now would
        // leave the operator believing the sheet was saved.
        if (button == save && savePDF())
            finish();
        else if (button == discard)
            finish();
    });
    // Cleared here and not left to the QPointer: the box is deleted some time after it closes, and
    // until then showCloseWarning() would report true and the guard would refuse a new question.
    connect(box, &QDialog::finished, this, [this] { m_closeWarning = nullptr; });
    m_closeWarning = box;
    WindowKeyboard::returnFocusWhenClosed(box);
    box->open();
}

// The flag goes first: a close event raised while accept() runs then passes eventFilter() instead
// of being ignored and sent back to closeAction().
void MatchSheetView::finish()
{
    m_closing = true;
    QDialog::accept();
}

// Leaves out the base implementation, which would hide the window as rejected without asking about
// the unsaved sheet.
void MatchSheetView::reject()
{
    closeAction();
}

// The form starts from the header data and players of this moment. Its changes come back through
// infoChanged and not through the dialog's result, so setInfo() applies them while the form is
// still open.
void MatchSheetView::openForm()
{
    if (m_form)
        return;
    auto *form = new MatchSheetInfoForm(m_info, m_encounter.abcTeamName, m_encounter.xyzTeamName,
                                        m_encounter.defaultLocalIsABC, m_encounter.date,
                                        m_playerStore.players(), this);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setWindowModality(Qt::WindowModal);
    connect(form, &MatchSheetInfoForm::infoChanged, this, &MatchSheetView::setInfo);
    connect(form, &QDialog::finished, this, [this] { m_form = nullptr; });
    m_form = form;
    WindowKeyboard::returnFocusWhenClosed(form);
    form->open();
}

// Equal data returns early, which spares a write, a redraw and a signal. Otherwise the data is
// stored and the page redrawn before infoChanged goes out, so a listener finds the new page in
// place.
void MatchSheetView::setInfo(const MatchSheetInfo &info)
{
    if (info == m_info)
        return;
    m_info = info;
    m_info.save();
    updatePage();
    Q_EMIT infoChanged();
}

// Once set, a message stays until the next one replaces it; the line does not go back to the team
// names.
void MatchSheetView::setSavedMessage(const QString &message)
{
    m_savedMessage = message;
    updateStatus();
    Q_EMIT savedMessageChanged();
}

void MatchSheetView::setEncounter(const MatchSheetData &encounter)
{
    // Laid out again at every call (records have no equality to skip one by): the panel calls
    // only when its encounter changed.
    m_encounter.abcTeamName = encounter.abcTeamName;
    m_encounter.xyzTeamName = encounter.xyzTeamName;
    m_encounter.abcPlayers = encounter.abcPlayers;
    m_encounter.xyzPlayers = encounter.xyzPlayers;
    m_encounter.records = encounter.records;
    m_encounter.defaultLocalIsABC = encounter.defaultLocalIsABC;
    m_encounter.countedMatches = encounter.countedMatches;
    m_encounter.endedInDraw = encounter.endedInDraw;
    m_encounter.heldWinner = encounter.heldWinner;
    updatePage();
    // The line may be showing the team names, which can change here. The three setters below do
    // not touch them and skip this step.
    updateStatus();
}

// No count and a count of 0–0 are different values, so going from one to the other redraws the
// page; repeating the same value does not.
void MatchSheetView::setCountedMatches(const std::optional<std::pair<int, int>> &counted)
{
    if (m_encounter.countedMatches == counted)
        return;
    m_encounter.countedMatches = counted;
    updatePage();
}

void MatchSheetView::setEndedInDraw(bool drawn)
{
    if (m_encounter.endedInDraw == drawn)
        return;
    m_encounter.endedInDraw = drawn;
    updatePage();
}

void MatchSheetView::setHeldWinner(MatchSheetData::HeldWinner winner)
{
    if (m_encounter.heldWinner == winner)
        return;
    m_encounter.heldWinner = winner;
    updatePage();
}

void MatchSheetView::updatePage()
{
    m_preview->setDocument(document());
    updateBanner();
}

// If the list holds "Ciudad" and "Sala", the row reads "Falta: Ciudad, Sala"; an empty list hides
// it.
void MatchSheetView::updateBanner()
{
    const QStringList missing = m_info.missingFields();
    m_banner->setVisible(!missing.isEmpty());
    m_bannerText->setText(tr("Falta: %1").arg(missing.join(QStringLiteral(", "))));
    m_bannerText->setAccessibleName(m_bannerText->text());
}

void MatchSheetView::updateStatus()
{
    QPalette statusPalette = m_status->palette();
    QString text;
    if (m_savedMessage) {
        text = *m_savedMessage;
        statusPalette.setColor(QPalette::WindowText, sheetstyle::statusGreen(palette()));
    } else {
        text = m_encounter.abcTeamName + QStringLiteral(" vs ") + m_encounter.xyzTeamName;
        // Derived from the window's palette, not the label's: the label's text colour was replaced
        // by the previous call, and deriving from it would fade the text further every time.
        statusPalette.setColor(QPalette::WindowText,
                               secondaryTextColor(palette().color(QPalette::WindowText)));
    }
    m_status->setPalette(statusPalette);
    m_status->setAccessibleName(text);
    m_status->setToolTip(text);
    // The uncut text is kept apart from the label, which receives the shortened one, so widening
    // the window can bring cut letters back.
    m_statusText = text;
    elideStatus();
}

void MatchSheetView::retranslate()
{
    setWindowTitle(tr("Acta del encuentro"));
    m_title->setText(tr("Acta del encuentro"));
    using sheetstyle::setButtonTitle;
    setButtonTitle(m_completeButton, tr("Completar datos"));
    HelpTip::attach(m_completeButton,
                    tr("Ciudad, sala, competición, delegados, entrenadores, "
                       "reservas, árbitros y protesta"));
    setButtonTitle(m_saveButton, tr("Guardar PDF"));
    HelpTip::attach(m_saveButton, tr("Guardar el acta en PDF en Documentos › Velmora › Actas"));
    setButtonTitle(m_sendButton, tr("Enviar"));
    HelpTip::attach(m_sendButton, tr("Guardar el PDF y abrir un correo nuevo con el acta adjunta"));
    setButtonTitle(m_printButton, tr("Imprimir"));
    HelpTip::attach(m_printButton, tr("Abrir el acta en PDF para imprimirla"));
    setButtonTitle(m_closeButton, tr("Cerrar"));
    HelpTip::attach(m_closeButton, tr("Cerrar el acta (avisa si aún no la has guardado)"));
    setButtonTitle(m_bannerButton, tr("Completar ahora"));
    // The page and the missing-data text depend on the language as well, and this call rebuilds
    // both.
    updatePage();
}

void MatchSheetView::restyle()
{
    sheetstyle::restyleButtons(this);
    // The icon is a finished image with its colour and pixel ratio drawn in, so a new palette
    // needs a new one.
    m_bannerIcon->setPixmap(QPixmap::fromImage(Symbols::image(
        QStringLiteral("exclamationmark.circle.fill"), QSize(bannerIconSize, bannerIconSize),
        sheetstyle::warningOrange(palette()), devicePixelRatioF())));
    updateStatus();
}

// Installing the same filter again moves it to the front instead of adding it twice, so showing
// the window repeatedly does no harm.
void MatchSheetView::showEvent(QShowEvent *event)
{
    // A filter installed last sees events first: "Cerrar" must decide before anyone watching
    // this window from outside (the main window's sheet host) closes it on Escape or the title
    // bar.
    installEventFilter(this);
    QDialog::showEvent(event);
}

void MatchSheetView::elideStatus()
{
    m_status->setText(m_status->fontMetrics().elidedText(m_statusText, Qt::ElideMiddle,
                                                         std::max(0, m_status->width())));
}

// Serves two objects: the status label, for its resizes, and the window itself, for Escape and
// close. Once m_closing is set, the window's events go to the base class untouched, so finish() is
// not held up.
bool MatchSheetView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_status && event->type() == QEvent::Resize)
        elideStatus();
    if (watched != this || m_closing)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Escape with a modifier such as Shift is left to the base class.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            closeAction();
            return true;
        }
    } else if (event->type() == QEvent::Close) {
        // A close event starts out accepted, so returning true alone would still let the window
        // close. Ignoring it leaves the decision to closeAction().
        event->ignore();
        closeAction();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void MatchSheetView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::PaletteChange)
        restyle();
    QDialog::changeEvent(event);
}
