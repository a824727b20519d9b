/*
 * Builds the settings dialog and keeps the sidebar row, the visible page and m_page in step. A
 * page's position in allSettingsPages is also its sidebar row and its index in the stack, so all
 * three must keep one order. A pick in the sidebar goes to selectPage(), which stores the raw
 * value and then calls showPage(); the constructor calls showPage() directly. Texts and colours
 * come from retranslate() and restyleSidebar(), which run at the end of construction and again on
 * a language or palette change.
 */
#include "settings/OverlaySettingsView.h"

#include "app/AppRelaunch.h"
#include "app/HelpTip.h"
#include "app/ScoreboardModel.h"
#include "app/Symbols.h"
#include "app/UserDefaults.h"
#include "app/ViewPainting.h"
#include "panel/WindowKeyboard.h"
#include "settings/GeneralScoreboardPage.h"
#include "settings/GeneralSettingsPage.h"
#include "settings/ObsOverlayPage.h"
#include "settings/PresentationPage.h"
#include "settings/ProjectorSettingsPage.h"
#include "settings/SettingsStyle.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const QString pageKey = QStringLiteral("settings.page");
constexpr int pageInset = 24;

// Makes a one-pixel separator, fixed only across its thin side so that the layout stretches it
// along the other. A plain frame is drawn in its foreground colour, so the Mid role makes it
// follow the palette.
QFrame *line(QWidget *parent, QFrame::Shape shape)
{
    auto *frame = new QFrame(parent);
    frame->setFrameShape(shape);
    frame->setFrameShadow(QFrame::Plain);
    frame->setForegroundRole(QPalette::Mid);
    if (shape == QFrame::VLine)
        frame->setFixedWidth(1);
    else
        frame->setFixedHeight(1);
    return frame;
}

// A page in its own scroll area, inset on every side and held to the leading edge.
QScrollArea *scrolling(QWidget *page, QWidget *parent)
{
    auto *area = new QScrollArea(parent);
    // Tab goes from control to control and scrolls each into view; the area is no stop itself.
    area->setFocusPolicy(Qt::NoFocus);
    area->setFrameShape(QFrame::NoFrame);
    // The content takes the width of the viewport. With the horizontal bar switched off, a page
    // that needs more width than that is cut off, not scrolled.
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *content = new QWidget(area);
    content->setAutoFillBackground(false);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(pageInset, pageInset, pageInset, pageInset);
    column->setSpacing(24);
    // The pages are built without a parent; from here on the content widget owns the page, and is
    // itself owned by the scroll area.
    page->setParent(content);
    column->addWidget(page);
    area->setWidget(content);
    area->viewport()->setAutoFillBackground(false);
    return area;
}

} // namespace

OverlaySettingsView::OverlaySettingsView(ScoreboardModel &model,
                                         std::shared_ptr<FileChooser> chooser,
                                         std::function<void()> relaunch, QWidget *parent)
    : QDialog(parent)
    , m_model(model)
    , m_page(pageFromStored(UserDefaults::standard().value(pageKey)))
    , m_sidebar(new QListWidget(this))
    , m_pages(new QStackedWidget(this))
    , m_general(nullptr)
    , m_obs(nullptr)
    , m_presentation(nullptr)
    , m_projector(nullptr)
    , m_generalScoreboard(nullptr)
    , m_footerNote(settingsstyle::note(this, 11, false))
    , m_done(new QPushButton(this))
{
    // One chooser is shared by the presentation and projector pages, which is why it is passed to
    // both as a copy of the shared pointer.
    if (!chooser)
        chooser = std::make_shared<DialogFileChooser>();
    // An empty std::function throws when called, so the default is put in before the general page
    // receives it.
    if (!relaunch)
        relaunch = relaunchApp;
    setFixedSize(windowSize);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    m_sidebar->setFixedWidth(sidebarWidth);
    m_sidebar->setFrameShape(QFrame::NoFrame);
    m_sidebar->setIconSize(QSize(16, 16));
    m_sidebar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_sidebar->setSelectionMode(QAbstractItemView::SingleSelection);
    // Constructing an item with the list as its parent appends it, so the rows come out in array
    // order. They stay blank until retranslate() and restyleSidebar() fill in the text and icon by
    // row number.
    for (const Page page : allSettingsPages) {
        auto *item = new QListWidgetItem(m_sidebar);
        item->setData(Qt::UserRole, rawValue(page));
        item->setSizeHint(QSize(sidebarWidth - 16, 30));
    }
    row->addWidget(m_sidebar);
    row->addWidget(line(this, QFrame::VLine));

    auto *detail = new QVBoxLayout;
    detail->setContentsMargins(0, 0, 0, 0);
    detail->setSpacing(0);
    m_general = new GeneralSettingsPage(std::move(relaunch), columnSpacing(Page::General));
    m_obs = new ObsOverlayPage(model, columnSpacing(Page::Obs));
    m_presentation = new PresentationPage(model, chooser, columnSpacing(Page::Presentation));
    m_projector = new ProjectorSettingsPage(model, chooser, columnSpacing(Page::Projector));
    m_generalScoreboard = new GeneralScoreboardPage(model, columnSpacing(Page::GeneralScoreboard));
    // This order must match allSettingsPages, because showPage() uses one index for both the
    // sidebar and the stack. The casts give the braced list a single element type.
    for (QWidget *page :
         {static_cast<QWidget *>(m_general), static_cast<QWidget *>(m_obs),
          static_cast<QWidget *>(m_presentation), static_cast<QWidget *>(m_projector),
          static_cast<QWidget *>(m_generalScoreboard)})
        m_pages->addWidget(scrolling(page, m_pages));
    detail->addWidget(m_pages, 1);
    detail->addWidget(line(this, QFrame::HLine));

    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(14, 14, 14, 14);
    footer->addWidget(m_footerNote);
    footer->addStretch(1);
    m_done->setDefault(true);
    settingsstyle::styleButton(m_done, settingsstyle::ButtonRole::Prominent);
    footer->addWidget(m_done);
    detail->addLayout(footer);
    row->addLayout(detail, 1);

    // Opening shows the stored page and writes nothing: an unknown stored text stays as it is
    // until the operator picks a page.
    showPage(m_page);
    connect(m_sidebar, &QListWidget::currentRowChanged, this, [this](int picked) {
        // The row is -1 when the list has no current item; converted to an unsigned index, that
        // would make at() throw.
        if (picked >= 0 && picked < int(allSettingsPages.size()))
            selectPage(allSettingsPages.at(std::size_t(picked)));
    });
    connect(m_done, &QPushButton::clicked, this, &QDialog::accept);

    retranslate();
    restyleSidebar();
    // Opens on the sidebar, the first thing it reads: Tab then goes through the page to "Listo".
    WindowKeyboard::install(this);
}

OverlaySettingsView::~OverlaySettingsView() = default;

// A page that is not in the array gives an index past the last one, for which the stack has no
// widget, so the result is null.
QScrollArea *OverlaySettingsView::pageArea(Page page) const
{
    const auto found = std::find(allSettingsPages.begin(), allSettingsPages.end(), page);
    return qobject_cast<QScrollArea *>(m_pages->widget(int(found - allSettingsPages.begin())));
}

// Serves both a sidebar pick and a call from outside. Only this path writes the store, so code
// that must show a page without storing it has to use showPage().
void OverlaySettingsView::selectPage(Page page)
{
    UserDefaults::standard().setValue(pageKey, rawValue(page));
    showPage(page);
}

void OverlaySettingsView::showPage(Page page)
{
    m_page = page;
    const auto found = std::find(allSettingsPages.begin(), allSettingsPages.end(), page);
    const int row = int(found - allSettingsPages.begin());
    // Without the blocker, a selectPage() call from code would move the row, the row change would
    // call selectPage() again, and the page would be stored twice.
    const QSignalBlocker blocker(m_sidebar);
    m_sidebar->setCurrentRow(row);
    m_pages->setCurrentIndex(row);
}

// Derives the sidebar's colours from the dialog's palette. They are written into the style sheet
// as fixed text and into the icons as a tint, so neither follows a palette change until this runs
// again.
void OverlaySettingsView::restyleSidebar()
{
    const QPalette colors = palette();
    const QColor window = colors.color(QPalette::Window);
    // Lightness runs from 0 to 255, so the middle decides: a dark window gets a lighter sidebar
    // and a stronger selection tint, a light window a slightly darker sidebar and a weaker one.
    const bool dark = window.lightness() < 128;
    const QColor text = colors.color(QPalette::WindowText);
    const QColor sidebar = dark ? window.lighter(118) : window.darker(104);
    QColor selected = text;
    selected.setAlphaF(dark ? 0.14f : 0.09f);
    // Hover uses the text colour at an alpha of 12 out of 255, about 0.05, which keeps it fainter
    // than the selection at 0.09 or 0.14.
    m_sidebar->setStyleSheet(
        QStringLiteral("QListWidget { background: %1; border: none; padding: 12px 8px;"
                       " outline: none; }"
                       "QListWidget::item { color: %2; border-radius: 6px; padding-left: 6px; }"
                       "QListWidget::item:selected { background: %3; color: %2; }"
                       "QListWidget::item:hover:!selected { background: %4; }")
            .arg(cssColor(sidebar), cssColor(text), cssColor(selected),
                 cssColor(QColor(text.red(), text.green(), text.blue(), 12))));
    const QColor accent = colors.color(QPalette::Highlight);
    for (int row = 0; row < m_sidebar->count(); ++row) {
        const Page page = allSettingsPages.at(std::size_t(row));
        m_sidebar->item(row)->setIcon(Symbols::icon(symbolName(page), accent));
    }
    QFont font = m_sidebar->font();
    font.setPixelSize(13);
    m_sidebar->setFont(font);
}

void OverlaySettingsView::retranslate()
{
    setWindowTitle(tr("Ajustes"));
    m_sidebar->setAccessibleName(tr("Ajustes"));
    for (int row = 0; row < m_sidebar->count(); ++row)
        m_sidebar->item(row)->setText(title(allSettingsPages.at(std::size_t(row))));
    m_footerNote->setText(tr("Los cambios se ven al momento en OBS y en la pantalla."));
    m_done->setText(tr("Listo"));
    m_done->setAccessibleName(m_done->text());
    HelpTip::attach(m_done, tr("Cerrar esta ventana"));
}

void OverlaySettingsView::showEvent(QShowEvent *event)
{
    // A show event also arrives when the window system restores a minimised window, so the logos
    // are read again then too.
    m_model.reloadLogos();
    QDialog::showEvent(event);
}

void OverlaySettingsView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    } else if (event->type() == QEvent::PaletteChange) {
        // The shared styling is renewed for the whole dialog first, then the sidebar, which has
        // its own style sheet.
        settingsstyle::restyle(this);
        restyleSidebar();
    }
    QDialog::changeEvent(event);
}
