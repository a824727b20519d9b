/*
 * Lays out and runs the phone sheet from a list of links, a title, an access code and the index of
 * the chosen link. rebuild() deletes and remakes the rows from that state, while showChosenLink()
 * only pushes the current link into the QR tile and the link label. A new choice takes the light
 * path, a language change the full one, and setLinks() decides between them by comparing the old
 * and new addresses. The pointers to the title, tile, picker and link label last only until the
 * next rebuild, and some stay null when the sheet has no such row.
 */
#include "server/ui/MobileConnectionView.h"

#include "app/CardFrame.h"
#include "app/HelpTip.h"
#include "app/NamedComboBox.h"
#include "app/OneShotTimer.h"
#include "app/SectionHeader.h"
#include "app/ToastModifier.h"
#include "panel/DarkSportButton.h"
#include "panel/WindowKeyboard.h"
#include "server/PermisoRedLocal.h"
#include "server/RemoteAccessCode.h"
#include "server/ui/ConnectionsBlocks.h"
#include "server/ui/QrCodeTile.h"

#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// One digit of the access code on its rounded box.
class DigitBox final : public QWidget
{
public:
    DigitBox(QChar digit, QWidget *parent)
        : QWidget(parent)
        , m_digit(digit)
    {
        setObjectName(QStringLiteral("codeDigit"));
        // The digit is painted rather than held in a label, so this name is what a screen reader
        // gets.
        setAccessibleName(QString(digit));
        setFixedSize(26, 32);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 6, 6);
        painter.fillPath(shape,
                         ConnectionsStyle::withAlpha(ConnectionsStyle::primary(this), 0.07f));
        painter.setPen(ConnectionsStyle::primary(this));
        painter.setFont(ConnectionsStyle::monospace(18, QFont::DemiBold));
        painter.drawText(rect(), Qt::AlignCenter, QString(m_digit));
    }

private:
    QChar m_digit;
};

// The link, selectable; a link too long for its line is set smaller rather than cut, down to a
// size still readable.
class LinkLabel final : public QLabel
{
public:
    explicit LinkLabel(QWidget *parent)
        : QLabel(parent)
    {
        setObjectName(QStringLiteral("link"));
        setTextFormat(Qt::PlainText);
        setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Ignoring the text's own width keeps a long link from widening the sheet: the layout
        // decides the width and fit() adapts the font to it.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        setFont(ConnectionsStyle::monospace(largest));
    }

    void setLink(const QString &link)
    {
        setText(link);
        fit();
    }

protected:
    // A link can be set before the layout has given the label its real width, so the size is
    // worked out again at each resize.
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        fit();
    }

private:
    static constexpr int largest = 12;
    static constexpr int smallest = 9;

    // Starts again from the largest size each time, so a shorter link or a wider label gets its
    // bigger text back. In a 400 px label, a link measuring 420 px at size 12 and 385 px at size
    // 11 ends at 11. At the smallest size the loop stops even if the link is still too wide.
    void fit()
    {
        int pixels = largest;
        while (pixels > smallest
               && QFontMetrics(ConnectionsStyle::monospace(pixels)).horizontalAdvance(text())
                   > width())
            --pixels;
        // Comparing first skips a setFont(), and the new layout pass it asks for, on resizes that
        // leave the size as it was.
        if (font().pixelSize() != pixels)
            setFont(ConnectionsStyle::monospace(pixels));
    }
};

// A hairline across the sheet.
class Hairline final : public QWidget
{
public:
    explicit Hairline(QWidget *parent)
        : QWidget(parent)
    {
        setFixedHeight(1);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(),
                                ConnectionsStyle::withAlpha(ConnectionsStyle::primary(this), 0.1f));
    }
};

} // namespace

MobileConnectionView::MobileConnectionView(const QList<MobileAddress> &direcciones,
                                           const QString &title, QWidget *parent)
    : MobileConnectionView(direcciones, title, Options {}, parent)
{ }

// The code is settled once here and reused by each rebuild. Its digits are not taken from the
// links, so the opener must pass links that carry this same code.
MobileConnectionView::MobileConnectionView(const QList<MobileAddress> &direcciones,
                                           const QString &title, Options options, QWidget *parent)
    : QDialog(parent)
    , m_direcciones(direcciones)
    , m_title(title)
    , m_accessCode(options.accessCode.isEmpty() ? RemoteAccessCode::shared().code()
                                                : options.accessCode)
{
    setObjectName(QStringLiteral("mobileConnectionView"));
    setWindowModality(Qt::WindowModal);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // The rows live in a widget of their own, so rebuild() can empty its layout without touching
    // the dialog's outer layout or the toast.
    m_content = new QWidget(this);
    m_contentLayout = new QVBoxLayout(m_content);
    m_contentLayout->setContentsMargins(0, 0, 0, 0);
    m_contentLayout->setSpacing(0);
    outer->addWidget(m_content);
    // Made once, outside the rebuilt content, so copyLink() can use it without a check. The timer
    // is moved out of the options, which is why they are taken by value.
    m_toast = new ToastModifier(this, QStringLiteral("checkmark.circle.fill"),
                                std::move(options.toastTimer));
    rebuild();
    // Return presses the focused button, Esc and Ctrl+W close, the focus shows.
    WindowKeyboard::install(this);
}

MobileConnectionView::~MobileConnectionView() = default;

void MobileConnectionView::setElegida(int index)
{
    if (m_elegida == index)
        return;
    // Stored before the picker moves: setCurrentIndex() signals back into this method, and the
    // equal index ends that second call at the first check. When the picker itself is the source
    // it already stands at the index and is left alone.
    m_elegida = index;
    if (m_picker && m_picker->currentIndex() != index)
        m_picker->setCurrentIndex(index);
    showChosenLink();
}

void MobileConnectionView::setLinks(const QList<MobileAddress> &direcciones, const QString &title)
{
    if (direcciones == m_direcciones && title == m_title)
        return;
    // Only the names and their order are compared, not the links: they are what the picker lists,
    // so equal names mean its entries still hold.
    const auto names = [](const QList<MobileAddress> &links) {
        QStringList list;
        for (const MobileAddress &link : links)
            list.append(link.nombre);
        return list;
    };
    // The same addresses leading to another page keep the sheet as it stands (its controls, the
    // focus, the picker's choice); anything else builds it again.
    const bool sameAddresses
        = ::isLocalOnly(direcciones) == isLocalOnly() && names(direcciones) == names(m_direcciones);
    // The choice is carried over by position and falls back to the first link only when the list
    // becomes too short for it. With three links and index 2 chosen, a new list of two gives 0;
    // index 1 would stay 1.
    const bool choiceOffered = m_elegida >= 0 && m_elegida < m_direcciones.size();
    // From here on isLocalOnly() and m_direcciones describe the new links, so both comparisons
    // with the old ones have to come before this assignment.
    m_direcciones = direcciones;
    m_title = title;
    if (choiceOffered && m_elegida >= m_direcciones.size())
        m_elegida = 0;
    if (sameAddresses && m_titleLabel) {
        // showChosenLink() covers only the link and its code, so the title is set separately on
        // this path.
        m_titleLabel->setText(m_title);
        showChosenLink();
    } else {
        rebuild();
    }
}

QString MobileConnectionView::chosenLink() const
{
    // The leading :: reaches the free function; without it the name would find this method, which
    // takes no arguments.
    return ::chosenLink(m_direcciones, m_elegida);
}

bool MobileConnectionView::isLocalOnly() const
{
    return ::isLocalOnly(m_direcciones);
}

void MobileConnectionView::copyLink()
{
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(chosenLink());
    m_toast->setMessage(tr("Enlace copiado"));
}

void MobileConnectionView::openInBrowser()
{
    // Strict parsing refuses a malformed link instead of repairing it. Validity alone is not
    // enough: a bare "page.html" is a valid relative URL with neither scheme nor host, and the
    // test below drops it without opening anything.
    const QUrl url(chosenLink(), QUrl::StrictMode);
    if (url.isValid() && !url.scheme().isEmpty() && !url.host().isEmpty())
        QDesktopServices::openUrl(url);
}

void MobileConnectionView::changeEvent(QEvent *event)
{
    // The builders read their texts through tr() as they create the widgets, so a new language
    // needs new rows. The links, the choice and the access code are members and survive.
    if (event->type() == QEvent::LanguageChange)
        rebuild();
    QDialog::changeEvent(event);
}

void MobileConnectionView::showEvent(QShowEvent *event)
{
    // Linux has no local-network permission to ask for; the probe answers at once.
    PermisoRedLocal::shared().probeLocalNetwork();
    QDialog::showEvent(event);
}

void MobileConnectionView::rebuild()
{
    setWindowTitle(tr("Conectar móvil"));
    // Cleared before the widgets they point to are deleted. The builders set again only what the
    // sheet gets: with a single address m_picker stays null, and with local-only links m_linkLabel
    // does too.
    m_titleLabel = nullptr;
    m_qrTile = nullptr;
    m_picker = nullptr;
    m_linkLabel = nullptr;
    // takeAt() hands over the layout item, but the item does not own its widget, so both are
    // deleted, the widget first because it is reached through the item. Spacing has no widget, and
    // deleting null does nothing.
    while (QLayoutItem *item = m_contentLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }

    m_contentLayout->addWidget(buildMainRow(m_content));
    const bool linkShown = !isLocalOnly();
    if (linkShown) {
        auto *inset = new QHBoxLayout;
        inset->setContentsMargins(20, 0, 20, 0);
        inset->addWidget(buildLinkBar(m_content));
        // The inset needs a widget around it because the clean-up above deletes widgets: a bare
        // layout would go and leave the link bar behind as a child of m_content.
        auto *holder = new QWidget(m_content);
        holder->setLayout(inset);
        m_contentLayout->addWidget(holder);
        m_contentLayout->addSpacing(16);
    }
    m_contentLayout->addWidget(new Hairline(m_content));
    m_contentLayout->addWidget(buildBottomBar(m_content));
    // Fills the new tile and label, which the builders leave without a link, before the height is
    // measured.
    showChosenLink();
    // Rows made while the sheet is open (a new language, other links) stay hidden until shown,
    // and a layout counts no hidden row: shown now, the height below holds them.
    for (int i = 0; i < m_contentLayout->count(); ++i) {
        if (QWidget *row = m_contentLayout->itemAt(i)->widget())
            row->show();
    }

    setFixedWidth(sheetWidth);
    const QLayout *top = layout();
    // Wrapped texts need a height that depends on the width, so it is asked for at the sheet's
    // fixed width. Setting it anew on each rebuild lets the sheet grow or shrink with its rows.
    const int height = top->hasHeightForWidth() ? top->totalHeightForWidth(sheetWidth)
                                                : top->totalSizeHint().height();
    setFixedHeight(height);
    // Rows made anew keep Tab in reading order.
    WindowKeyboard::followReadingOrder(this);
}

// Puts the QR tile on the left and the texts on the right, setting m_qrTile and m_titleLabel, and
// m_picker when there is a choice. For local-only links it returns early with a warning in place
// of the steps, the picker and the code.
QWidget *MobileConnectionView::buildMainRow(QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("mainRow"));
    auto *layout = new QHBoxLayout(row);
    // The tile leaves room for its shadow around its card: the card itself sits 20 px in.
    layout->setContentsMargins(12, 12, 20, 20);
    layout->setSpacing(16);

    m_qrTile = new QrCodeTile(row);
    m_qrTile->setLocalOnly(isLocalOnly());
    layout->addWidget(m_qrTile, 0, Qt::AlignTop);

    auto *column = new QVBoxLayout;
    // Lines the heading up with the top of the card: 12 px of row margin plus 8 here make 20, the
    // same as the 12 px plus the tile's 8 px shadow margin.
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(14);
    layout->addLayout(column, 1);

    auto *heading = new QVBoxLayout;
    heading->setSpacing(2);
    auto *headline = new QLabel(tr("Conectar móvil"), row);
    headline->setObjectName(QStringLiteral("headline"));
    headline->setFont(ConnectionsStyle::font(row, 17, QFont::Bold));
    heading->addWidget(headline);
    m_titleLabel = new QLabel(m_title, row);
    m_titleLabel->setObjectName(QStringLiteral("remoteTitle"));
    // The title comes from the opener; as plain text, characters that look like markup are shown
    // as they are.
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(ConnectionsStyle::font(row, 12));
    m_titleLabel->setForegroundRole(QPalette::PlaceholderText);
    heading->addWidget(m_titleLabel);
    column->addLayout(heading);

    if (isLocalOnly()) {
        column->addWidget(new NoticeBanner(
            NoticeBanner::Kind::Warning,
            tr("Este ordenador no está conectado a ninguna red: el móvil no podrá abrir el "
               "enlace. Conéctalo a la WiFi del pabellón y vuelve a abrir esta ventana."),
            13, row));
        column->addStretch(1);
        return row;
    }

    column->addWidget(new NumberedSteps({tr("Conecta el móvil a la misma WiFi que este ordenador."),
                                         tr("Abre la cámara y apunta al código."),
                                         tr("Toca el enlace: el mando se abre ya conectado.")},
                                        row));

    // With one address there is nothing to choose, and m_picker stays null, which setElegida()
    // allows for.
    if (m_direcciones.size() >= 2) {
        auto *picker = new QVBoxLayout;
        picker->setSpacing(4);
        auto *header = new SectionHeader(tr("Dirección de este ordenador"), row);
        picker->addWidget(header);
        m_picker = new NamedComboBox(row);
        // A screen reader reads the pop-up's value as its name, and its label's name before it.
        header->setAccessibleName(header->title());
        header->setBuddy(m_picker);
        m_picker->setObjectName(QStringLiteral("addressPicker"));
        m_picker->setAccessibleName(tr("Dirección"));
        m_picker->setMaximumWidth(260);
        for (const MobileAddress &address : std::as_const(m_direcciones))
            m_picker->addItem(address.nombre);
        m_picker->setCurrentIndex(m_elegida);
        HelpTip::attach(m_picker,
                        tr("Si el móvil no se conecta, prueba con la otra: este "
                           "ordenador está en dos redes a la vez"));
        // Connected only once the box is filled and set. Adding the first item moves an empty box
        // to index 0, and a live connection would pass that to setElegida() and lose a kept choice
        // such as 1.
        connect(m_picker, &QComboBox::currentIndexChanged, this,
                [this](int index) { setElegida(index); });
        picker->addWidget(m_picker, 0, Qt::AlignLeft);
        QLabel *hint
            = ConnectionsStyle::noteLabel(tr("Si el móvil no conecta, prueba con la otra."), row);
        hint->setFont(ConnectionsStyle::font(row, 11));
        picker->addWidget(hint);
        column->addLayout(picker);
    }

    auto *code = new QVBoxLayout;
    code->setSpacing(6);
    code->addWidget(new SectionHeader(tr("Código de acceso"), row));
    auto *digits = new QHBoxLayout;
    digits->setSpacing(4);
    // One box per character, whatever the code's length: six characters take 6 × 26 px plus five
    // gaps of 4, or 176 px, and the stretch after them keeps the boxes together at the left.
    for (const QChar digit : std::as_const(m_accessCode))
        digits->addWidget(new DigitBox(digit, row));
    digits->addStretch(1);
    code->addLayout(digits);
    QLabel *caption = ConnectionsStyle::noteLabel(
        tr("Va dentro del enlace. Cambia cada vez que abres la app."), row);
    caption->setFont(ConnectionsStyle::font(row, 11));
    code->addWidget(caption);
    column->addLayout(code);
    column->addStretch(1);
    return row;
}

QWidget *MobileConnectionView::buildLinkBar(QWidget *parent)
{
    auto *bar = new CardFrame(parent, 8);
    bar->setObjectName(QStringLiteral("linkBar"));
    auto *layout = new QHBoxLayout;
    bar->rows()->addLayout(layout);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(8);
    layout->addWidget(new SymbolView(QStringLiteral("link"), 14, SymbolView::Tint::Secondary, bar),
                      0, Qt::AlignVCenter);
    m_linkLabel = new LinkLabel(bar);
    // Takes the width left over by the icon and the button; the label's font then adapts to it.
    layout->addWidget(m_linkLabel, 1);

    DarkSportButton *copy = ConnectionsStyle::textButton(
        tr("Copiar"), false,
        tr("Copiar el enlace con el código para pegarlo en el móvil (Ctrl+Shift+C)"), bar);
    copy->setObjectName(QStringLiteral("copyLink"));
    connect(copy, &QPushButton::clicked, this, &MobileConnectionView::copyLink);
    layout->addWidget(copy, 0, Qt::AlignVCenter);
    // The shortcut lives with the bar: without a link to copy there is none.
    auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), bar);
    connect(shortcut, &QShortcut::activated, this, &MobileConnectionView::copyLink);
    return bar;
}

// Present with local-only links too: this computer can still open those, so the button to try the
// remote here keeps its use.
QWidget *MobileConnectionView::buildBottomBar(QWidget *parent)
{
    auto *bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("bottomBar"));
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(14, 14, 14, 14);
    DarkSportButton *open = ConnectionsStyle::textButton(
        tr("Abrir en este ordenador"), false,
        tr("Abrir el mando en el navegador de este ordenador, para probarlo"), bar);
    connect(open, &QPushButton::clicked, this, &MobileConnectionView::openInBrowser);
    layout->addWidget(open);
    layout->addStretch(1);
    DarkSportButton *done = ConnectionsStyle::doneButton(bar);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(done);
    return bar;
}

void MobileConnectionView::showChosenLink()
{
    const QString link = chosenLink();
    if (m_qrTile)
        m_qrTile->setText(link);
    // The cast holds because buildLinkBar() is the only place that sets m_linkLabel, and it makes
    // a LinkLabel. setLink() is used instead of setText() so that the font is fitted to the new
    // link.
    if (m_linkLabel)
        static_cast<LinkLabel *>(m_linkLabel)->setLink(link);
}
