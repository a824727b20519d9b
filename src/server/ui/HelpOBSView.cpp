/*
 * Runs the connections window: a sidebar of sections on the left, one scrolling page on the right
 * and a footer with the closing button. The constructor fills in the missing options, restores the
 * last section and builds the frame; the first page waits for the show event, which reads the
 * network addresses first. A change of section goes through setSection to showPage, which builds a
 * fresh page from current data and throws the old one away. The diagnosis object outlives the
 * pages and reaches its two rows through m_serverRow and m_networkRow, which are null while
 * another page is shown.
 */
#include "server/ui/HelpOBSView.h"

#include "app/CardFrame.h"
#include "app/HelpTip.h"
#include "app/KeyCap.h"
#include "app/OneShotTimer.h"
#include "app/Symbols.h"
#include "app/ToastModifier.h"
#include "app/UserDefaults.h"
#include "panel/DarkSportButton.h"
#include "panel/WindowKeyboard.h"
#include "server/MobileAddress.h"
#include "server/RemoteAccessCode.h"
#include "server/ServerClock.h"
#include "server/ui/ConnectionsBlocks.h"
#include "server/ui/MobileConnectionView.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QClipboard>
#include <QDesktopServices>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QShowEvent>
#include <QUrl>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {

constexpr int sidebarWidth = 190;
constexpr int fadeMs = 150;

using ConnectionsGuide::Section;
using ConnectionsGuide::StatusLevel;

// What the global keys can do now: the line of the keyboard page and of the diagnosis. Linux asks
// no permission for them; what matters is whether this session lets the program take them and
// whether another program holds some.
struct KeysNotice
{
    bool active = false;
    QString text;
    // True when another program holds combinations, since asking again may then succeed. The
    // keyboard page shows its retry button by this.
    bool canRetry = false;
};

// PartlyHeldElsewhere counts as not active although some keys may work, so both pages show it as a
// warning. NotStarted and Unavailable leave the switch and share the last text, which is also what
// a status without a case would get.
KeysNotice keysNotice(GlobalShortcutManager::Status status)
{
    switch (status) {
    case GlobalShortcutManager::Status::Active:
        return {true,
                HelpOBSView::tr("Teclas globales activas: funcionan aunque la app esté detrás."),
                false};
    case GlobalShortcutManager::Status::PartlyHeldElsewhere:
    case GlobalShortcutManager::Status::HeldElsewhere:
        return {false, HelpOBSView::tr("Otro programa usa algunas de estas combinaciones."), true};
    case GlobalShortcutManager::Status::NotStarted:
    case GlobalShortcutManager::Status::Unavailable:
        break;
    }
    return {false,
            HelpOBSView::tr("Teclas globales no disponibles en esta sesión: solo funcionan con "
                            "la app delante."),
            false};
}

// Turns the guide's level into the row's own enum. Checking leaves the switch, so a level without
// a case would show the ring and not a false result.
StatusRow::Level rowLevel(StatusLevel level)
{
    switch (level) {
    case StatusLevel::Ok:
        return StatusRow::Level::Ok;
    case StatusLevel::Warning:
        return StatusRow::Level::Warning;
    case StatusLevel::Checking:
        break;
    }
    return StatusRow::Level::Checking;
}

// A row of the sidebar: the page's symbol and title; the chosen one on the accent colour. The
// chosen row is the sidebar's one stop for Tab, and the arrows choose the row above or below.
class SidebarButton final : public PaintedButton
{
public:
    // A new row is unchecked and so starts outside the Tab order. The toggled handler moves the
    // Tab stop with the choice: the row that becomes checked gains TabFocus and the one the group
    // unchecks loses it.
    SidebarButton(Section section, QWidget *parent)
        : PaintedButton(parent)
        , m_section(section)
    {
        setCheckable(true);
        setAutoExclusive(true);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
        setFixedHeight(30);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(this, &QAbstractButton::toggled, this,
                [this](bool chosen) { setFocusPolicy(chosen ? Qt::TabFocus : Qt::NoFocus); });
        retranslate();
    }

    Section section() const { return m_section; }

    // Called again on a change of language. The object name is built from the section's raw value
    // and not from its title, so it stays the same while the text changes.
    void retranslate()
    {
        setText(ConnectionsGuide::title(m_section));
        setObjectName(QStringLiteral("sidebar") + ConnectionsGuide::rawValue(m_section));
    }

protected:
    // Up and Left step by -1, Down and Right by +1. Other keys, and arrows with a modifier, go to
    // the base class, which keeps the usual button keys such as Space working.
    void keyPressEvent(QKeyEvent *event) override
    {
        const int step = event->key() == Qt::Key_Up || event->key() == Qt::Key_Left ? -1
            : event->key() == Qt::Key_Down || event->key() == Qt::Key_Right         ? 1
                                                                                    : 0;
        if (step == 0 || event->modifiers() != Qt::NoModifier) {
            PaintedButton::keyPressEvent(event);
            return;
        }
        // Children come in the order they were created, which is the order of the rows on screen.
        // This class declares no Q_OBJECT, so the search matches by PaintedButton: the sidebar
        // must hold no other kind of painted button as a direct child.
        const QList<SidebarButton *> rows
            = parentWidget()->findChildren<SidebarButton *>(Qt::FindDirectChildrenOnly);
        const qsizetype next = rows.indexOf(this) + step;
        // The choice stops at both ends and does not wrap: Up on the first row gives 0 - 1 = -1,
        // and nothing changes. The key is still accepted below, so it does not travel on to the
        // parent.
        if (next >= 0 && next < rows.size()) {
            SidebarButton *row = rows.at(next);
            // Checking the row emits toggled, which makes it a Tab stop and runs setSection
            // through the handler from buildFrame. The new page is therefore already in place when
            // the focus moves.
            row->setChecked(true);
            // The arrows are keys too: the ring follows the row they chose.
            window()->setAttribute(Qt::WA_KeyboardFocusChange);
            row->setFocus(Qt::TabFocusReason);
        }
        event->accept();
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // One pixel is left free above and below, so the 30 px row paints a 28 px box and
        // neighbouring boxes stand 4 px apart with the layout's spacing of 2.
        const QRectF box = QRectF(rect()).adjusted(0, 1, 0, -1);
        QPainterPath shape;
        shape.addRoundedRect(box, 6, 6);
        QColor ink = ConnectionsStyle::primary(this);
        QColor symbol = ConnectionsStyle::accent(this);
        if (isChecked()) {
            painter.fillPath(shape, ConnectionsStyle::accent(this));
            ink = Qt::white;
            symbol = Qt::white;
        } else if (underMouse() || isDown()) {
            painter.fillPath(shape, ConnectionsStyle::withAlpha(ink, 0.07f));
        }
        // The symbol is centred in height: (30 - 16) / 2 = 7 px from the top. It ends at x = 26,
        // and the text starts 8 px after it, at 34.
        const QRectF icon(10, (height() - 16) / 2.0, 16, 16);
        Symbols::paint(painter, ConnectionsGuide::symbolName(m_section), icon, symbol);
        painter.setPen(ink);
        painter.setFont(
            ConnectionsStyle::font(this, 13, isChecked() ? QFont::Medium : QFont::Normal));
        painter.drawText(rect().adjusted(34, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft, text());
        paintFocusRing(painter, box, 6);
    }

private:
    Section m_section;
};

// One of the two remote tiles of the phone page: a large QR symbol over the remote's title.
class RemoteTile final : public PaintedButton
{
public:
    // The title is set as the button's text, which paintEvent measures and draws and which
    // assistive tools read as the button's name. The remote's page is not kept here: mobilePage
    // binds it to the click.
    RemoteTile(const ConnectionsGuide::Remote &remote, QWidget *parent)
        : PaintedButton(parent)
        , m_symbol(remote.symbol)
    {
        setText(remote.buttonTitle);
        setObjectName(QStringLiteral("remoteTile"));
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        setAttribute(Qt::WA_Hover);
        setMinimumHeight(96);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        HelpTip::attach(this, HelpOBSView::tr("Abre el QR con el enlace y el código de acceso"));
    }

    // The vertical policy is Fixed, so the tile's height comes from this hint; keep its 96 in step
    // with the minimum height. The width is a starting point that the row of tiles stretches.
    QSize sizeHint() const override { return {200, 96}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        CardFrame::paint(painter, QRectF(rect()), 10, palette());
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 10, 10);
        const QColor primary = ConnectionsStyle::primary(this);
        // A pressed tile is normally under the mouse too, so the press is tested first; otherwise
        // the weaker hover shade would hide it. The shade goes over the card and under the symbols
        // and text.
        if (isDown())
            painter.fillPath(shape, ConnectionsStyle::withAlpha(primary, 0.08f));
        else if (underMouse())
            painter.fillPath(shape, ConnectionsStyle::withAlpha(primary, 0.04f));
        paintFocusRing(painter, QRectF(rect()), 10);

        const QFont titleFont = ConnectionsStyle::font(this, 13, QFont::DemiBold);
        const QFontMetrics metrics(titleFont);
        // Symbol, gap and text line are centred as one block. With a text height of 16 the stack
        // is 52, so in a 96 px tile the symbol starts at 22 and the title line at 22 + 36 = 58.
        const int stack = 28 + 8 + metrics.height();
        const double top = (height() - stack) / 2.0;
        const QRectF qr(width() / 2.0 - 14, top, 28, 28);
        Symbols::paint(painter, QStringLiteral("qrcode"), qr, ConnectionsStyle::accent(this));

        const int textWidth = metrics.horizontalAdvance(text());
        // The small symbol, a 6 px gap and the title are centred together. In a 200 px tile with a
        // title 100 px wide the line takes 120, so the symbol starts at 40 and the text at 60.
        const double lineWidth = 14 + 6 + textWidth;
        const double left = (width() - lineWidth) / 2.0;
        const double lineTop = top + 36;
        Symbols::paint(painter, m_symbol,
                       QRectF(left, lineTop + (metrics.height() - 14) / 2.0, 14, 14), primary);
        painter.setPen(primary);
        painter.setFont(titleFont);
        painter.drawText(QRectF(left + 20, lineTop, textWidth + 2, metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, text());
    }

private:
    QString m_symbol;
};

// A line between the frame's parts.
class FrameLine final : public QWidget
{
public:
    // The orientation is that of the line itself: a horizontal one is fixed at 1 px high, a
    // vertical one at 1 px wide. The other dimension is left to the layout.
    FrameLine(Qt::Orientation orientation, QWidget *parent)
        : QWidget(parent)
    {
        if (orientation == Qt::Horizontal)
            setFixedHeight(1);
        else
            setFixedWidth(1);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(),
                                ConnectionsStyle::withAlpha(ConnectionsStyle::primary(this), 0.1f));
    }
};

// The sidebar's ground: a shade apart from the page, in either appearance.
class SidebarPanel final : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(
            rect(), ConnectionsStyle::withAlpha(ConnectionsStyle::primary(this), 0.04f));
    }
};

// Both functions hold the manager by reference, so it must outlive the window. The options not set
// here are completed by the constructor that receives them.
HelpOBSView::Options programOptions(GlobalShortcutManager &keys)
{
    HelpOBSView::Options options;
    options.keysStatus = [&keys] { return keys.status(); };
    options.retryKeys = [&keys] { keys.startEventTap(); };
    return options;
}

// The column of a page's blocks, 18 px apart.
QVBoxLayout *blockColumn(QWidget *content)
{
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(18);
    return layout;
}

QLabel *pageTitle(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("pageTitle"));
    label->setFont(ConnectionsStyle::font(parent, 20, QFont::Bold));
    return label;
}

} // namespace

HelpOBSView::HelpOBSView(GlobalShortcutManager &keys, QWidget *parent)
    : HelpOBSView(programOptions(keys), parent)
{ }

// Puts the program's own service in place of each function or pointer that was left empty, so the
// rest of the class calls them without checking. Without a key manager the status reads as
// Unavailable and a retry does nothing. This has to come before the diagnosis and the toast, which
// take their port check, clock and timer from the options.
HelpOBSView::HelpOBSView(Options options, QWidget *parent)
    : QDialog(parent)
    , m_options(std::move(options))
{
    if (!m_options.addresses)
        m_options.addresses = [] { return RedLocal::listLocalAddresses(); };
    if (!m_options.portStatus)
        m_options.portStatus = [](quint16 port) { return LocalCommandServer::portStatus(port); };
    if (!m_options.keysStatus)
        m_options.keysStatus = [] { return KeysStatus::Unavailable; };
    if (!m_options.retryKeys)
        m_options.retryKeys = [] {};
    if (!m_options.clock)
        m_options.clock = &ServerClock::system();
    if (!m_options.toastTimers)
        m_options.toastTimers = [] { return std::make_unique<QtOneShotTimer>(); };
    if (!m_options.defaults)
        m_options.defaults = &UserDefaults::standard();
    // Read once and kept for the life of the window, so the code shown on the phone page is the
    // same one that goes into the QR links.
    m_accessCode
        = m_options.accessCode.isEmpty() ? RemoteAccessCode::shared().code() : m_options.accessCode;
    const QString stored
        = m_options.defaults->stringValue(QLatin1String(ConnectionsGuide::pageSettingKey))
              .value_or(QString());
    // A stored name that matches no section opens the OBS page. The value must be known before
    // buildFrame, which checks the sidebar row that belongs to it.
    m_section = ConnectionsGuide::sectionFromRawValue(stored).value_or(Section::Obs);

    m_diagnosis
        = new ConnectionDiagnosis(m_options.port, m_options.portStatus, *m_options.clock, this);
    connect(m_diagnosis, &ConnectionDiagnosis::serverLineChanged, this,
            &HelpOBSView::showServerLine);
    connect(m_diagnosis, &ConnectionDiagnosis::addressesChanged, this,
            &HelpOBSView::showNetworkLine);

    setObjectName(QStringLiteral("helpOBSView"));
    setWindowModality(Qt::WindowModal);
    setFixedSize(windowWidth, windowHeight);
    // retranslateFrame needs the sidebar buttons and the footer made by buildFrame, so this order
    // matters. No page exists yet when the constructor ends: showEvent builds the first one.
    buildFrame();
    m_toast
        = new ToastModifier(this, QStringLiteral("checkmark.circle.fill"), m_options.toastTimers());
    retranslateFrame();
    WindowKeyboard::install(this);
}

HelpOBSView::~HelpOBSView() = default;

void HelpOBSView::setSection(Section section)
{
    // Stored before the early return, so the choice is saved even when the section is already the
    // one shown.
    m_options.defaults->setValue(QLatin1String(ConnectionsGuide::pageSettingKey),
                                 ConnectionsGuide::rawValue(section));
    // Before the first show there is no page, so the same section still goes on to build one.
    if (m_section == section && m_pageArea->widget())
        return;
    // Set before the sidebar is touched. Checking a button emits toggled, whose handler calls
    // setSection when its section differs from m_section; with the new value already here that
    // call does not happen, and the page is built once.
    m_section = section;
    for (QAbstractButton *button : m_sidebarButtons->buttons()) {
        if (static_cast<SidebarButton *>(button)->section() == section)
            button->setChecked(true);
    }
    showPage(PageChange::Fade);
}

// Does nothing without a known local address or while a QR sheet is there, so a second click opens
// no second sheet. The target records which remote the sheet is for.
void HelpOBSView::openRemoteQR(const QString &page)
{
    if (!m_localIP || m_qrSheet)
        return;
    m_mobileQRTarget = ConnectionsGuide::RemoteQRTarget {
        QUuid::createUuid(), ConnectionsGuide::remoteSheetTitle(page), page};
    // The list is read now: the network may have changed since the window was shown.
    const QList<MobileAddress> links
        = remoteAddresses(m_options.addresses(), page, m_accessCode, m_options.port);
    auto *sheet = new MobileConnectionView(
        links, m_mobileQRTarget->title,
        MobileConnectionView::Options {m_accessCode, m_options.toastTimers()}, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once while the sheet stays up, so the target is cleared by the finished
    // signal, which comes whether the sheet was accepted or rejected.
    connect(sheet, &QDialog::finished, this, [this] { m_mobileQRTarget.reset(); });
    m_qrSheet = sheet;
    WindowKeyboard::returnFocusWhenClosed(sheet);
    sheet->open();
}

void HelpOBSView::copyAddress(const QString &address)
{
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(address);
    m_toast->setMessage(tr("Dirección copiada"));
}

void HelpOBSView::openOBSPage()
{
    // Strict parsing leaves the address uncorrected: a malformed one gives an invalid URL, and
    // then nothing is opened.
    const QUrl url(ConnectionsGuide::obsAddress(m_options.port), QUrl::StrictMode);
    if (url.isValid())
        QDesktopServices::openUrl(url);
}

// True during a fade alone: a page changed at once never starts the animation.
bool HelpOBSView::isSwitchingPage() const
{
    return m_fade->state() == QAbstractAnimation::Running;
}

// A spontaneous show comes from the window system, as when a minimised window is restored, and
// keeps the page that was there. When the program shows the window, the addresses are read before
// the page, which is built from them. Qt already counts the window as visible here, so showPage
// can start the diagnosis.
void HelpOBSView::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    refreshLocalIP();
    showPage(PageChange::AtOnce);
}

void HelpOBSView::hideEvent(QHideEvent *event)
{
    m_diagnosis->stopWatching();
    QDialog::hideEvent(event);
}

// The pages take their texts when they are built, so a new language means building the current one
// again. Before the first show there is none, and retranslating the frame is enough.
void HelpOBSView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateFrame();
        if (m_pageArea->widget())
            showPage(PageChange::AtOnce);
    }
    QDialog::changeEvent(event);
}

void HelpOBSView::buildFrame()
{
    auto *frame = new QHBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);

    m_sidebar = new SidebarPanel(this);
    m_sidebar->setObjectName(QStringLiteral("sidebar"));
    m_sidebar->setFixedWidth(sidebarWidth);
    auto *rows = new QVBoxLayout(m_sidebar);
    rows->setContentsMargins(10, 12, 10, 12);
    rows->setSpacing(2);
    m_sidebarButtons = new QButtonGroup(this);
    m_sidebarButtons->setExclusive(true);
    for (const Section section : ConnectionsGuide::allSections) {
        auto *button = new SidebarButton(section, m_sidebar);
        // The row is checked before its handler below is connected, so building the frame asks for
        // no page. This first check is also what gives the sidebar its Tab stop.
        button->setChecked(section == m_section);
        m_sidebarButtons->addButton(button);
        rows->addWidget(button);
        // Chosen by a click, the arrow keys or a screen reader's Toggle alike.
        connect(button, &QAbstractButton::toggled, this, [this, section](bool chosen) {
            // The comparison ends the loop between button and section: when setSection itself
            // checks a row, m_section already has that value and the handler stays quiet.
            if (chosen && section != m_section)
                setSection(section);
        });
    }
    rows->addStretch(1);
    frame->addWidget(m_sidebar);
    frame->addWidget(new FrameLine(Qt::Vertical, this));

    auto *detail = new QVBoxLayout;
    detail->setContentsMargins(0, 0, 0, 0);
    detail->setSpacing(0);
    m_pageArea = new QScrollArea(this);
    m_pageArea->setObjectName(QStringLiteral("pageArea"));
    // Tab goes from control to control of the page and scrolls each into view; the area is no
    // stop of its own.
    m_pageArea->setFocusPolicy(Qt::NoFocus);
    m_pageArea->setFrameShape(QFrame::NoFrame);
    // The page takes the width of the viewport, so long texts wrap and grow downwards. The
    // horizontal bar is off, which means a block wider than the area would be cut.
    m_pageArea->setWidgetResizable(true);
    m_pageArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pageArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pageArea->setBackgroundRole(QPalette::Window);
    m_pageArea->viewport()->setBackgroundRole(QPalette::Window);
    detail->addWidget(m_pageArea, 1);
    detail->addWidget(new FrameLine(Qt::Horizontal, this));

    m_footer = new QHBoxLayout;
    m_footer->setContentsMargins(14, 14, 14, 14);
    // The stretch comes first and pushes the button to the right edge. The button itself is added
    // by retranslateFrame.
    m_footer->addStretch(1);
    detail->addLayout(m_footer);
    frame->addLayout(detail, 1);

    // One animation serves every page change. It carries just the opacity from 0 to 1; showPage
    // connects it anew to the page that is coming in.
    m_fade = new QVariantAnimation(this);
    m_fade->setDuration(fadeMs);
    m_fade->setEasingCurve(QEasingCurve::OutCubic);
    m_fade->setStartValue(0.0);
    m_fade->setEndValue(1.0);
}

void HelpOBSView::retranslateFrame()
{
    setWindowTitle(tr("Conexiones y OBS"));
    for (QAbstractButton *button : m_sidebarButtons->buttons())
        static_cast<SidebarButton *>(button)->retranslate();

    // The button is sized to its title, so a new language gets a new button.
    delete m_doneButton;
    // Deleting the old button took it out of the footer and ended its connection, so the new one
    // is connected and added from scratch. The focus order is then set again, because a new widget
    // joins the end of the Tab chain.
    DarkSportButton *done = ConnectionsStyle::doneButton(this);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    m_footer->addWidget(done);
    m_doneButton = done;
    WindowKeyboard::followReadingOrder(this);
}

void HelpOBSView::refreshLocalIP()
{
    m_addresses = m_options.addresses();
    // The first address stands for this computer on the phone page and in the network line; the
    // diagnosis checks the whole list. An empty list gives no value, which is how the pages know
    // that there is no network.
    m_localIP = m_addresses.isEmpty() ? std::nullopt : std::optional(m_addresses.first().ip);
}

// Replaces the page with a new one for m_section, even if the section has not changed: the retry
// button and a change of language rely on that. The caller sets m_section first.
void HelpOBSView::showPage(PageChange change)
{
    // The old page's rows are about to go, and the diagnosis may still emit its signals. With the
    // pointers cleared, showServerLine and showNetworkLine return early until diagnosisPage sets
    // them again.
    m_serverRow = nullptr;
    m_networkRow = nullptr;
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("page"));
    page->setBackgroundRole(QPalette::Window);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(18);
    layout->addWidget(pageTitle(ConnectionsGuide::title(m_section), page));
    // Each section must have a case that sets this, since it is used without a check after the
    // switch. A new section needs its case here.
    QWidget *content = nullptr;
    switch (m_section) {
    case Section::Obs:
        content = obsPage(page);
        break;
    case Section::Mobile:
        content = mobilePage(page);
        break;
    case Section::StreamDeck:
        content = streamDeckPage(page);
        break;
    case Section::Keyboard:
        content = keyboardPage(page);
        break;
    case Section::Diagnosis:
        content = diagnosisPage(page);
        break;
    }
    content->setObjectName(QStringLiteral("pageContent"));
    layout->addWidget(content);
    layout->addStretch(1);

    // The fade's handlers hold pointers to the previous page and its effect. They are dropped
    // before that page goes, so a later start cannot reach deleted objects. stop() does not emit
    // finished.
    m_fade->stop();
    m_fade->disconnect(this);
    // A button of the old page may be what asked for the new one: it goes once its click is over.
    if (QWidget *old = m_pageArea->takeWidget()) {
        // takeWidget hands the page over together with its ownership, so it has to be deleted
        // here.
        old->hide();
        old->deleteLater();
    }
    m_pageArea->setWidget(page);
    if (change == PageChange::Fade && isVisible()) {
        // The effect starts at 0 so that the page does not flash at full strength before the first
        // step. Removing it at the end deletes it and lets the page paint directly again; the last
        // valueChanged comes before finished, so the captured pointer is not used afterwards.
        auto *effect = new QGraphicsOpacityEffect(page);
        effect->setOpacity(0.0);
        page->setGraphicsEffect(effect);
        connect(m_fade, &QVariantAnimation::valueChanged, this,
                [effect](const QVariant &value) { effect->setOpacity(value.toDouble()); });
        connect(m_fade, &QVariantAnimation::finished, this,
                [page] { page->setGraphicsEffect(nullptr); });
        m_fade->start();
    }
    // The new page's controls come between the sidebar and "Listo".
    WindowKeyboard::followReadingOrder(this);
    // Comes after the page is in place, because it fills the rows that diagnosisPage has just
    // made. On other pages the same call stops the watch.
    followDiagnosis();
}

// Keeps the server watch tied to the visible diagnosis page. Being called at the end of each
// showPage, it both starts the watch on arrival and ends it on leaving.
void HelpOBSView::followDiagnosis()
{
    if (m_section != Section::Diagnosis || !isVisible()) {
        m_diagnosis->stopWatching();
        return;
    }
    m_diagnosis->watchServer();
    QStringList ips;
    for (const RedLocal::Direccion &address : std::as_const(m_addresses))
        ips.append(address.ip);
    m_diagnosis->checkAddresses(ips);
    // Shows what the diagnosis holds at this moment; later results arrive through its two signals.
    showServerLine();
    showNetworkLine();
}

// Takes pairs of title and address, in the order they are shown. The badge setting applies to the
// whole card, and each row's copy button leads to copyAddress.
QWidget *HelpOBSView::addressCard(const QList<std::pair<QString, QString>> &rows, bool recommended,
                                  QWidget *parent)
{
    auto *card = new CardFrame(parent);
    for (const auto &[title, address] : rows) {
        auto *row = new AddressRow(title, recommended, address, card);
        connect(row, &AddressRow::copyRequested, this, &HelpOBSView::copyAddress);
        card->addRow(row);
    }
    return card;
}

// The address depends on the port alone, so this page is the same with or without a network.
QWidget *HelpOBSView::obsPage(QWidget *parent)
{
    auto *content = new QWidget(parent);
    QVBoxLayout *layout = blockColumn(content);
    layout->addWidget(addressCard(
        {{tr("Página para OBS"), ConnectionsGuide::obsAddress(m_options.port)}}, true, content));
    layout->addWidget(new NumberedSteps(
        {tr("En OBS, añade una fuente Navegador en una sola escena."),
         tr("Pega la dirección de arriba y pon 1920 × 1080."),
         tr("Listo: la página cambia sola entre marcador, fin de set, fin de partido, tiempo "
            "muerto y presentación.")},
        content));
    layout->addWidget(ConnectionsStyle::noteLabel(
        tr("Con la salida OBS desactivada en el panel no se ve nada. Estas direcciones no "
           "necesitan código."),
        content));
    return content;
}

QWidget *HelpOBSView::mobilePage(QWidget *parent)
{
    auto *content = new QWidget(parent);
    QVBoxLayout *layout = blockColumn(content);
    // Without an address the page is just this warning. The return also protects the code below,
    // which reads *m_localIP without another check.
    if (!m_localIP) {
        layout->addWidget(new NoticeBanner(
            NoticeBanner::Kind::Warning,
            tr("No se detecta la red WiFi de este ordenador. Conéctalo a la WiFi del pabellón "
               "para usar el móvil."),
            12, content));
        return content;
    }

    auto *tiles = new QHBoxLayout;
    tiles->setSpacing(12);
    for (const ConnectionsGuide::Remote &remote : ConnectionsGuide::remotes()) {
        auto *tile = new RemoteTile(remote, content);
        // The click comes after the loop has ended, so the handler keeps its own copy of the page
        // and not the loop's reference.
        const QString page = remote.page;
        connect(tile, &QAbstractButton::clicked, this, [this, page] { openRemoteQR(page); });
        tiles->addWidget(tile, 1);
    }
    layout->addLayout(tiles);
    layout->addWidget(
        new NumberedSteps({tr("El móvil tiene que estar en la misma WiFi que este ordenador."),
                           tr("Elige el mando y escanea el QR con la cámara."),
                           tr("El enlace ya lleva el código: no hay que escribir nada.")},
                          content));
    auto *card = new CardFrame(content);
    card->addRow(new InfoRow(tr("Dirección del ordenador"), *m_localIP, false, card));
    auto *code = new InfoRow(tr("Código de acceso"), m_accessCode, true, card);
    code->setObjectName(QStringLiteral("accessCodeRow"));
    card->addRow(code);
    layout->addWidget(card);
    layout->addWidget(ConnectionsStyle::noteLabel(
        tr("El código cambia cada vez que abres la app: así nadie más de la WiFi puede tocar el "
           "marcador."),
        content));
    return content;
}

QWidget *HelpOBSView::streamDeckPage(QWidget *parent)
{
    auto *content = new QWidget(parent);
    QVBoxLayout *layout = blockColumn(content);
    layout->addWidget(ConnectionsStyle::wrappingLabel(
        tr("En el Stream Deck, usa la acción «Sitio web» con «Solicitud GET en segundo plano» y "
           "pega cada dirección. Desde este ordenador no hace falta código."),
        13, content));
    QList<std::pair<QString, QString>> rows;
    for (const ConnectionsGuide::StreamDeckRow &row : ConnectionsGuide::streamDeckRows())
        rows.append({row.label, ConnectionsGuide::commandAddress(row.path, m_options.port)});
    QWidget *card = addressCard(rows, false, content);
    card->setObjectName(QStringLiteral("streamDeckCard"));
    layout->addWidget(card);
    return content;
}

QWidget *HelpOBSView::keyboardPage(QWidget *parent)
{
    auto *content = new QWidget(parent);
    QVBoxLayout *layout = blockColumn(content);

    // The status is read once, while the page is built, and no signal refreshes it. It changes on
    // screen when the page is built again.
    const KeysNotice notice = keysNotice(m_options.keysStatus());
    auto *state = new QVBoxLayout;
    state->setSpacing(10);
    state->addWidget(
        new NoticeBanner(notice.active ? NoticeBanner::Kind::Granted : NoticeBanner::Kind::Warning,
                         notice.text, 12, content));
    if (notice.canRetry) {
        DarkSportButton *retry = ConnectionsStyle::textButton(
            tr("Volver a intentar"), false,
            tr("Pide otra vez las combinaciones, por si el otro programa ya las soltó"), content);
        // The request goes first, so that the rebuilt page reads the status it leaves behind: if
        // the keys are then active, the green notice appears and this button is gone. The button
        // sits on the page being replaced, which is deleted later and so survives its own click.
        connect(retry, &QPushButton::clicked, this, [this] {
            m_options.retryKeys();
            showPage(PageChange::AtOnce);
        });
        state->addWidget(retry, 0, Qt::AlignLeft);
    }
    layout->addLayout(state);

    auto *card = new CardFrame(content);
    card->setObjectName(QStringLiteral("shortcutCard"));
    for (const ConnectionsGuide::KeyboardRow &key : ConnectionsGuide::keyboardRows()) {
        auto *row = new QWidget(card);
        row->setObjectName(QStringLiteral("shortcutRow"));
        // The row is a plain widget with no text of its own, so it is given the shortcut's label
        // as its accessible name.
        row->setAccessibleName(key.label);
        row->setFixedHeight(34);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(12, 0, 12, 0);
        auto *label = new QLabel(key.label, row);
        label->setFont(ConnectionsStyle::font(row, 13));
        line->addWidget(label);
        line->addStretch(1);
        line->addWidget(new KeyCap(keyDisplayCharacter(key.virtualKeyCode, key.fallback), row), 0,
                        Qt::AlignVCenter);
        card->addRow(row);
    }
    layout->addWidget(card);

    auto *hint = new QHBoxLayout;
    hint->setSpacing(4);
    auto *hintText = new QLabel(tr("Todos los atajos de la app:"), content);
    hintText->setObjectName(QStringLiteral("allShortcutsHint"));
    hintText->setFont(ConnectionsStyle::font(content, 12));
    hintText->setForegroundRole(QPalette::PlaceholderText);
    hint->addWidget(hintText);
    hint->addWidget(new KeyCap(tr("Ctrl"), content), 0, Qt::AlignVCenter);
    hint->addWidget(new KeyCap(QStringLiteral("/"), content), 0, Qt::AlignVCenter);
    hint->addStretch(1);
    layout->addLayout(hint);
    return content;
}

QWidget *HelpOBSView::diagnosisPage(QWidget *parent)
{
    auto *content = new QWidget(parent);
    QVBoxLayout *layout = blockColumn(content);

    auto *card = new CardFrame(content);
    card->setObjectName(QStringLiteral("statusCard"));
    // These two rows are kept in members because results can arrive while the page is open. The
    // keys row stays local: its state is set once below and lasts until the page is built again.
    m_serverRow = new StatusRow(tr("Servidor de la app"), card);
    m_networkRow = new StatusRow(tr("Red WiFi"), card);
    auto *keysRow = new StatusRow(tr("Teclas con la app detrás"), card);
    const KeysNotice keys = keysNotice(m_options.keysStatus());
    keysRow->setStatus(keys.active ? StatusRow::Level::Ok : StatusRow::Level::Warning, keys.text);
    card->addRow(m_serverRow);
    card->addRow(m_networkRow);
    card->addRow(keysRow);
    // Fills both rows with the results known so far, before the page goes on screen and
    // followDiagnosis asks for new ones.
    showServerLine();
    showNetworkLine();
    layout->addWidget(card);

    layout->addWidget(new NumberedSteps(
        {tr("Si OBS no enseña nada: comprueba que la fuente Navegador apunta a /obs y que la "
            "salida OBS está activada."),
         tr("Si el móvil no conecta: misma WiFi que este ordenador y vuelve a escanear el QR (el "
            "código cambia al abrir la app)."),
         tr("Si las teclas no responden: mira la página Teclado; si otro programa usa las "
            "combinaciones, ciérralo y pulsa «Volver a intentar».")},
        content));

    DarkSportButton *open = ConnectionsStyle::textButton(
        tr("Abrir la página de OBS en el navegador"), false,
        tr("Para comprobar que la página se ve bien antes de ir a OBS"), content);
    connect(open, &QPushButton::clicked, this, &HelpOBSView::openOBSPage);
    layout->addWidget(open, 0, Qt::AlignLeft);
    return content;
}

// Connected to the diagnosis for the life of the window, so it can be called while another page is
// shown; without a row there is nothing to update.
void HelpOBSView::showServerLine()
{
    if (!m_serverRow)
        return;
    const ConnectionsGuide::StatusLine line = m_diagnosis->serverLine();
    m_serverRow->setStatus(rowLevel(line.level), line.detail);
}

// The diagnosis supplies the server line ready made, but this one is put together here: the local
// address from the last show, the address found unreachable and the port. It must therefore run
// again when either address changes.
void HelpOBSView::showNetworkLine()
{
    if (!m_networkRow)
        return;
    const ConnectionsGuide::StatusLine line = ConnectionsGuide::networkLine(
        m_localIP, m_diagnosis->unreachableAddress(), m_options.port);
    m_networkRow->setStatus(rowLevel(line.level), line.detail);
}
