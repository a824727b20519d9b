/*
 * Lays out the home screen and turns clicks and keys into the owner's callbacks. The constructor
 * builds cards, tiles and footer without texts, wires them, and finishes with retranslate(), which
 * fills in the words and runs again on a language change. The quick-match set-up follows one flag:
 * setShowQuickMatchSetup() changes it and signals, and the sheet host registered on that signal
 * shows or removes the sheet. Card shadows are painted here, behind the child widgets, from the
 * hover progress that the cards report.
 */
#include "home/MainDashboardView.h"

#include "app/KeyCap.h"
#include "app/SectionHeader.h"
#include "app/ViewPainting.h"
#include "home/HomePalette.h"
#include "home/HomeStyle.h"
#include "home/QuickMatchSettings.h"
#include "home/QuickMatchSetupView.h"
#include "home/StartCard.h"
#include "home/ToolTile.h"
#include "panel/SheetHost.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Positions in m_cards, used with at(): the order here must match the order in which the
// constructor fills the list, or clicks and texts land on the wrong card.
enum Card { QuickMatchCard, TeamMatchCard, ResumeCard };
// Positions in m_tiles, under the same rule as the cards.
enum Tile { ScoreboardTile, PlayersTile, ShieldsTile, ConnectionsTile, DesignTile };

const QString shiftKey = QStringLiteral("⇧");

// The card's shadow, from barely there at rest to lifted when hovered.
struct CardShadow
{
    double opacity;
    double radius;
    double offset;
};

// Blends linearly between the rest and hovered values, with hover from 0 to 1. Halfway, at 0.5,
// the opacity is 0.07, the radius 7.5 and the offset 2.5.
CardShadow shadowAt(double hover)
{
    const auto between
        = [hover](double rest, double hovered) { return rest + hover * (hovered - rest); };
    return {between(0.04, 0.10), between(3, 12), between(1, 4)};
}

} // namespace

MainDashboardView::MainDashboardView(Callbacks callbacks, QWidget *parent)
    : QWidget(parent)
    , m_callbacks(std::move(callbacks))
    , m_sheets(new SheetHost(this))
    , m_title(new QLabel(this))
    , m_subtitle(new QLabel(this))
    , m_toolsHeader(new SectionHeader(QString(), this))
    , m_footerText(new QLabel(this))
    , m_footerCtrl(new KeyCap(QString(), this))
{
    setObjectName(QStringLiteral("mainDashboard"));
    // The cards at rest stand 14 apart, flush with the texts above and 28 from the parts around
    // them; their widgets reach past that on every side by the room a hovered card grows into,
    // which the screen's margins and spacings give back to every other part.
    constexpr int room = StartCard::growthRoom;

    QFont titleFont = sizedFont(m_title->font(), 26, QFont::Bold);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.3);
    m_title->setFont(titleFont);
    m_subtitle->setFont(sizedFont(m_subtitle->font(), 13));
    m_subtitle->setForegroundRole(QPalette::PlaceholderText);
    m_subtitle->setWordWrap(true);

    auto *header = new QVBoxLayout;
    header->setContentsMargins(room, 0, room, 0);
    header->setSpacing(6);
    header->addWidget(m_title);
    header->addWidget(m_subtitle);

    // Filled in the order of the Card values. The texts are missing until retranslate() sets them.
    m_cards = {
        new StartCard(QStringLiteral("bolt.fill"), HomePalette::orange, this),
        new StartCard(QStringLiteral("person.3.fill"), HomePalette::blue, this),
        new StartCard(QStringLiteral("arrow.counterclockwise"), HomePalette::green, this),
    };
    auto *cards = new QHBoxLayout;
    // Two neighbouring cards each keep an inner margin of room, so the visible gap is room + (14 -
    // 2 * room) + room = 14.
    cards->setSpacing(14 - 2 * room);
    for (StartCard *card : std::as_const(m_cards)) {
        cards->addWidget(card, 1);
        // Each step of a card's hover fade repaints that card and its shadow, not the screen:
        // a window opened over the pointer fades the card under it out and back in.
        connect(card, &StartCard::hoverProgressChanged, this,
                [this, card] { update(shadowReach(card)); });
    }
    // The quick match opens its set-up sheet first; the other two cards go straight to the owner.
    connect(m_cards.at(QuickMatchCard), &StartCard::clicked, this,
            [this] { setShowQuickMatchSetup(true); });
    connect(m_cards.at(TeamMatchCard), &StartCard::clicked, this,
            [this] { call(m_callbacks.onStartTeamMatch); });
    connect(m_cards.at(ResumeCard), &StartCard::clicked, this,
            [this] { call(m_callbacks.onRecoverSession); });

    // These sequences are fixed and not translated. The key caps and tips that show them are
    // written separately in retranslate(), so a changed key has to be changed there too.
    const QList<std::pair<const char *, Card>> cardKeys {
        {"Ctrl+N", QuickMatchCard}, {"Ctrl+Shift+N", TeamMatchCard}, {"Ctrl+R", ResumeCard}};
    for (const auto &[keys, card] : cardKeys) {
        auto *shortcut = new QShortcut(QKeySequence(QString::fromLatin1(keys)), this);
        // The key works wherever the focus is in this window, not just inside this screen.
        shortcut->setContext(Qt::WindowShortcut);
        StartCard *target = m_cards.at(card);
        // Going through click() keeps one path for key and mouse: the clicked connections above do
        // the work for both.
        connect(shortcut, &QShortcut::activated, target, &StartCard::click);
    }

    m_tiles = {
        new ToolTile(QStringLiteral("play.rectangle"), this),
        new ToolTile(QStringLiteral("person.2"), this),
        new ToolTile(QStringLiteral("shield.lefthalf.filled"), this),
        new ToolTile(QStringLiteral("antenna.radiowaves.left.and.right"), this),
        new ToolTile(QStringLiteral("paintpalette"), this),
    };
    auto *tiles = new QHBoxLayout;
    tiles->setSpacing(10);
    for (ToolTile *tile : std::as_const(m_tiles))
        tiles->addWidget(tile, 1);
    // Pairs a tile with a pointer to the callback member it runs, so one loop can wire them all.
    const QList<std::pair<Tile, std::function<void()> Callbacks::*>> tileActions {
        {ScoreboardTile, &Callbacks::onOpenScoreboard},
        {PlayersTile, &Callbacks::onOpenPlayerManager},
        {ShieldsTile, &Callbacks::onOpenLogoManager},
        {ConnectionsTile, &Callbacks::onOpenConnections},
        {DesignTile, &Callbacks::onOpenOverlaySettings},
    };
    for (const auto &[tile, action] : tileActions) {
        // The member is looked up in m_callbacks at the click, through call(), so a tile whose
        // callback is empty does nothing.
        connect(m_tiles.at(tile), &ToolTile::clicked, this,
                [this, action] { call(m_callbacks.*action); });
    }

    auto *tools = new QVBoxLayout;
    tools->setContentsMargins(room, 0, room, room);
    tools->setSpacing(10);
    tools->addWidget(m_toolsHeader);
    tools->addLayout(tiles);

    m_footerText->setFont(sizedFont(m_footerText->font(), 11));
    m_footerText->setForegroundRole(QPalette::PlaceholderText);
    auto *footer = new QHBoxLayout;
    // The side margins of room line the footer up with the header and the tools, which are inset
    // by the same amount.
    footer->setContentsMargins(room, room, room, 0);
    footer->setSpacing(4);
    footer->addStretch(1);
    footer->addWidget(m_footerText);
    footer->addWidget(m_footerCtrl);
    // Not kept in a field, since its text is the same in every language; the Ctrl cap beside it is
    // kept for retranslate().
    footer->addWidget(new KeyCap(QStringLiteral("/"), this));
    footer->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    // The parts inside add room back at the sides, so texts and resting cards start (24 - room) +
    // room = 24 from the edge.
    layout->setContentsMargins(24 - room, 24, 24 - room, 24);
    // Above and below the cards, their own inner margin completes the distance: (28 - room) + room
    // = 28.
    layout->setSpacing(28 - room);
    layout->addLayout(header);
    layout->addLayout(cards);
    layout->addLayout(tools);
    layout->addStretch(1);
    layout->addLayout(footer);

    // The host reads the flag through the getter, follows it through the signal and can lower it
    // through the setter, so a sheet closed by the user leaves the flag in step.
    m_sheets->addSheet(
        QStringLiteral("quickMatchSetup"), this, &MainDashboardView::showQuickMatchSetup,
        &MainDashboardView::showQuickMatchSetupChanged, &MainDashboardView::setShowQuickMatchSetup,
        [this](QWidget *window) -> QDialog * {
            const auto start = [this](bool isDoubles, int64_t pointsToWin, int64_t bestOfSets) {
                // The sheet goes first, so whatever the start opens finds it gone.
                setShowQuickMatchSetup(false);
                // Tested here because call() takes callbacks without arguments, and running an
                // empty std::function throws.
                if (m_callbacks.onStartQuickMatch)
                    m_callbacks.onStartQuickMatch({isDoubles, pointsToWin, bestOfSets});
            };
            // The view takes three actions: start with the default settings, start with the chosen
            // ones, and cancel. Both starts share the lambda above, so both lower the flag before
            // the match begins.
            return new QuickMatchSetupView(
                [start] {
                    start(QuickMatchSettings::defaultIsDoubles,
                          QuickMatchSettings::defaultPointsToWin,
                          QuickMatchSettings::defaultBestOfSets);
                },
                start, [this] { setShowQuickMatchSetup(false); }, window);
        });
    // Opened from its card or its key: it does not open later, after a sheet of the panel's.
    m_sheets->setWhenBusy({QStringLiteral("quickMatchSetup")}, SheetHost::WhenBusy::Drop);

    // Has to come after both lists are filled, because it reaches into them by position.
    retranslate();
}

MainDashboardView::~MainDashboardView() = default;

// The one place where the flag changes. An unchanged value returns without a signal, so repeated
// calls, such as hiding the screen just after a start has closed the sheet, have no effect.
void MainDashboardView::setShowQuickMatchSetup(bool show)
{
    if (m_showQuickMatchSetup == show)
        return;
    m_showQuickMatchSetup = show;
    Q_EMIT showQuickMatchSetupChanged();
}

QWidget *MainDashboardView::quickMatchSetupSheet() const
{
    return m_sheets->currentSheet();
}

// An empty callback is skipped; invoking it would throw std::bad_function_call.
void MainDashboardView::call(const std::function<void()> &callback) const
{
    if (callback)
        callback();
}

// The area does not depend on the current hover progress, so a repaint during a fade-out also
// wipes the wider shadow left by the previous step.
QRect MainDashboardView::shadowReach(const StartCard *card) const
{
    // The card's shape stays inside its widget; the blur and the offset are widest hovered.
    const double scale = std::max(devicePixelRatioF(), 1.0);
    QRectF reach = card->geometry();
    for (const double hover : {0.0, 1.0}) {
        const CardShadow shadow = shadowAt(hover);
        // The leading :: picks the free function, which this method's own name would otherwise
        // hide.
        reach |= ::shadowReach(card->geometry(), scale, shadow.radius, QPointF(0, shadow.offset));
    }
    // Rounds outwards to whole pixels, so a partly covered edge pixel is still repainted.
    return reach.toAlignedRect();
}

void MainDashboardView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    // The cards' shadows spill past their edges, so the screen behind them draws them.
    for (const StartCard *card : std::as_const(m_cards)) {
        // A fade step asks for one card's area, so cards whose shadow lies outside it are not
        // drawn again.
        if (!event->region().intersects(shadowReach(card)))
            continue;
        const CardShadow shadow = shadowAt(card->hoverProgress());
        // The shape comes in the card's own coordinates and is moved to where the card stands on
        // this screen.
        const QPainterPath shape = card->cardShape().translated(card->mapTo(this, QPoint(0, 0)));
        drawShadow(painter, shape, QColor::fromRgbF(0, 0, 0, static_cast<float>(shadow.opacity)),
                   shadow.radius, QPointF(0, shadow.offset));
    }
}

// Sets every text that depends on the language, so it can be run any number of times. Ctrl is
// translated once and shared by the caps of the cards, the tiles and the footer.
void MainDashboardView::retranslate()
{
    m_title->setText(tr("¿Qué vas a jugar hoy?"));
    m_subtitle->setText(tr("Elige cómo empezar. El marcador, OBS y el móvil se conectan solos."));
    const QString ctrl = tr("Ctrl");
    m_cards.at(QuickMatchCard)
        ->setTexts(tr("Partido rápido"), tr("Individual o dobles, un partido suelto"),
                   {ctrl, QStringLiteral("N")},
                   tr("Empieza un partido suelto, individual o de dobles (Ctrl+N)"));
    m_cards.at(TeamMatchCard)
        ->setTexts(tr("Encuentro completo"), tr("Por equipos: 6 partidos, acta y dobles"),
                   {ctrl, shiftKey, QStringLiteral("N")},
                   tr("Empieza un encuentro por equipos de 6 partidos (Ctrl+Mayús+N)"));
    m_cards.at(ResumeCard)
        ->setTexts(tr("Seguir donde lo dejé"), tr("Recupera el último encuentro guardado"),
                   {ctrl, QStringLiteral("R")},
                   tr("Continúa el encuentro que quedó guardado la última vez (Ctrl+R)"));

    m_toolsHeader->setTitle(tr("Herramientas"));
    m_tiles.at(ScoreboardTile)
        ->setTexts(tr("Marcador en pantalla"), {ctrl, shiftKey, QStringLiteral("M")},
                   tr("Abre la ventana del marcador en el proyector o la tele"));
    m_tiles.at(PlayersTile)
        ->setTexts(tr("Jugadores"), {ctrl, QStringLiteral("J")},
                   tr("Base de datos de jugadores: categorías, estatus e importación desde "
                      "Excel"));
    // The empty list means no key caps on this tile.
    m_tiles.at(ShieldsTile)
        ->setTexts(tr("Escudos"), {}, tr("Cargar los escudos de los dos equipos"));
    m_tiles.at(ConnectionsTile)
        ->setTexts(tr("Conexiones y OBS"), {ctrl, QStringLiteral("K")},
                   tr("Enlaces para OBS, código del mando y QR del móvil"));
    m_tiles.at(DesignTile)
        ->setTexts(tr("Diseño y colores"), {ctrl, QStringLiteral(",")},
                   tr("Modelos y colores del overlay de OBS y del marcador del proyector"));

    m_footerText->setText(tr("Todos los atajos:"));
    m_footerCtrl->setKey(ctrl);
}

void MainDashboardView::hideEvent(QHideEvent *event)
{
    // A minimised window keeps its sheet; a screen taken away does not.
    if (!event->spontaneous())
        setShowQuickMatchSetup(false);
    QWidget::hideEvent(event);
}

void MainDashboardView::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
