/*
 * Turns typing and choices into a new PlayerFilter and shows that value back in the controls. The
 * handlers pass a changed copy of m_filter, or an empty filter to clear it, to edit(), which
 * stores it through setFilter() and then announces it. A call to setFilter() from outside updates
 * the controls without the signal. The menus are rebuilt when the players, a choice or the
 * language change, while refreshControls() follows each accepted change.
 */
#include "players/PlayerFilterBar.h"

#include "app/HelpTip.h"
#include "players/FilterMenuButton.h"
#include "players/PlayerViewStyle.h"
#include "players/SegmentedControl.h"
#include "players/SheetButton.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace PlayerFilterBarRules;

namespace {

// The rounded, lightly tinted box of the search field.
class SearchBox final : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 8, 8);
        painter.fillPath(shape,
                         PlayerViewStyle::withAlpha(PlayerViewStyle::primary(palette()), 0.06));
    }
};

// An entry of a menu: checked when it is the current choice. Entries set their value; choosing
// the current one again keeps it.
QAction *addEntry(QMenu *menu, const QString &text, bool current, bool enabled,
                  std::function<void()> choose)
{
    QAction *action = menu->addAction(text);
    action->setCheckable(true);
    action->setChecked(current);
    action->setEnabled(enabled);
    QObject::connect(action, &QAction::triggered, menu, [choose = std::move(choose)] { choose(); });
    return action;
}

} // namespace

PlayerFilterBar::PlayerFilterBar(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);

    auto *searchBox = new SearchBox(this);
    auto *searchRow = new QHBoxLayout(searchBox);
    // The field fills the box's height, so its focus ring stands clear of the text.
    searchRow->setContentsMargins(10, 4, 6, 4);
    searchRow->setSpacing(6);
    searchRow->addWidget(new SymbolLabel(QStringLiteral("magnifyingglass"), 14, searchBox));
    m_search = new QLineEdit(searchBox);
    m_search->setFrame(false);
    m_search->setFont(PlayerViewStyle::font(13));
    m_search->setMinimumHeight(26);
    m_search->setTextMargins(4, 0, 4, 0);
    m_search->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_search->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    // Files dropped on the window are imported, never typed into the search.
    m_search->setAcceptDrops(false);
    searchRow->addWidget(m_search, 1);
    m_clearSearch = new SheetButton(SheetButton::Kind::Symbol, QString(), searchBox);
    m_clearSearch->setSymbol(QStringLiteral("xmark.circle.fill"), 14);
    searchRow->addWidget(m_clearSearch);
    layout->addWidget(searchBox);

    auto *selectors = new QHBoxLayout;
    selectors->setSpacing(10);
    m_gender = new SegmentedControl(this);
    m_gender->setFixedWidth(260);
    selectors->addWidget(m_gender);
    m_category = new FilterMenuButton(QStringLiteral("person.2"), this);
    m_status = new FilterMenuButton(QStringLiteral("trophy"), this);
    m_club = new FilterMenuButton(QStringLiteral("shield"), this);
    selectors->addWidget(m_category);
    selectors->addWidget(m_status);
    selectors->addWidget(m_club);
    selectors->addStretch(1);
    m_clearFilters = new SheetButton(SheetButton::Kind::Link, QString(), this);
    m_clearFilters->setFont(PlayerViewStyle::font(12, QFont::Medium));
    selectors->addWidget(m_clearFilters);
    layout->addLayout(selectors);

    // textEdited reports only the operator's typing. The setText() in refreshControls() does not
    // raise it, so showing a filter never comes back as an edit.
    connect(m_search, &QLineEdit::textEdited, this, [this](const QString &text) {
        PlayerFilter changed = m_filter;
        changed.text = text;
        edit(changed);
    });
    connect(m_clearSearch, &QPushButton::clicked, this, [this] {
        PlayerFilter changed = m_filter;
        changed.text.clear();
        edit(changed);
        // By now edit() has hidden the clear button, as the text is empty; the focus goes to the
        // field so typing can go on.
        m_search->setFocus();
    });
    // Segment 0 stands for no condition, so the genders sit one place further on: index 2 picks
    // allGenders[1]. refreshControls() goes the other way with the enum value plus one, so the
    // Gender values must run from 0 in the order of allGenders.
    connect(m_gender, &SegmentedControl::activated, this, [this](int index) {
        PlayerFilter changed = m_filter;
        changed.gender
            = index == 0 ? std::nullopt : std::optional<Gender>(allGenders[size_t(index - 1)]);
        edit(changed);
    });
    // Resets the search text along with the four choices.
    connect(m_clearFilters, &QPushButton::clicked, this, [this] { edit(PlayerFilter {}); });

    // Needs all the controls to exist, since it fills the menus and refreshes everything. Until
    // setPlayers() is called the counts are zero, so the category and status entries start
    // disabled except for the first of each menu, and the club menu is off.
    retranslate();
}

void PlayerFilterBar::setPlayers(const QList<PlayerProfile> &players, const QStringList &clubs)
{
    m_players = players;
    m_clubs = clubs;
    // Taken before rebuildMenus(), which reads the counts. The filter itself stays as it is: a
    // chosen club that is missing from the new list still applies, with no entry checked for it.
    m_counts = MenuCounts::of(players);
    rebuildMenus();
    refreshControls();
}

void PlayerFilterBar::setFilter(const PlayerFilter &filter)
{
    // Also ends the round trip when the owner answers filterChanged() by passing the same value
    // back.
    if (filter == m_filter)
        return;
    // The search text is left out because no menu entry depends on it, so typing does not rebuild
    // the menus.
    const bool choicesChanged = filter.gender != m_filter.gender
        || filter.category != m_filter.category || filter.status != m_filter.status
        || filter.club != m_filter.club;
    // Stored before the two calls below, which both read m_filter.
    m_filter = filter;
    if (choicesChanged)
        rebuildMenus();
    refreshControls();
}

void PlayerFilterBar::edit(const PlayerFilter &filter)
{
    if (filter == m_filter)
        return;
    setFilter(filter);
    // Sent last, so a listener finds the controls already showing the new value.
    Q_EMIT filterChanged(m_filter);
}

void PlayerFilterBar::refreshControls()
{
    // setText() moves the cursor to the end and drops the undo history. Skipping it for equal text
    // keeps the cursor in place while the operator types in the middle of a word.
    if (m_search->text() != m_filter.text)
        m_search->setText(m_filter.text);
    m_clearSearch->setVisible(showsClearSearch(m_filter));
    m_gender->setCurrentIndex(m_filter.gender ? int(*m_filter.gender) + 1 : 0);

    m_category->setText(categoryLabel(m_filter));
    m_category->setActive(m_filter.category.has_value());
    m_status->setText(statusLabel(m_filter));
    m_status->setActive(m_filter.status.has_value());
    m_club->setText(clubLabel(m_filter));
    m_club->setActive(m_filter.club.has_value());
    // With no clubs stored the menu is disabled, and the help tip attached next explains how to
    // get some.
    m_club->setEnabled(!m_clubs.isEmpty());
    HelpTip::attach(m_club, clubMenuHelp(!m_clubs.isEmpty()));
    // The accessible name stays that of the menu, so the current choice is given as the
    // description.
    for (FilterMenuButton *menu : {m_category, m_status, m_club}) {
        if (menu->accessibleDescription() != menu->text())
            menu->setAccessibleDescription(menu->text());
    }
    m_clearFilters->setVisible(m_filter.isActive());
}

void PlayerFilterBar::rebuildMenus()
{
    // Wraps a change to one field as the action of an entry. The filter is copied when the entry
    // is chosen, not when the menu is built; otherwise text typed since the last rebuild would be
    // lost.
    const auto choose = [this](auto apply) {
        return [this, apply] {
            PlayerFilter changed = m_filter;
            apply(changed);
            edit(changed);
        };
    };

    QMenu *categories = m_category->menu();
    categories->clear();
    addEntry(categories, tr("Todas las categorías"), !m_filter.category, true,
             choose([](PlayerFilter &f) { f.category.reset(); }));
    categories->addSeparator();
    for (const PlayerCategory category : allPlayerCategories) {
        // The count covers all stored players. A category without players stays listed but
        // disabled, and is still checked if it is the current condition.
        const qsizetype count = m_counts.count(category);
        addEntry(categories, categoryEntryText(category, count), m_filter.category == category,
                 count > 0, choose([category](PlayerFilter &f) { f.category = category; }));
    }

    QMenu *statuses = m_status->menu();
    statuses->clear();
    addEntry(statuses, tr("Todos los estatus"), !m_filter.status, true,
             choose([](PlayerFilter &f) { f.status.reset(); }));
    statuses->addSeparator();
    for (const PlayerStatus status : allPlayerStatuses) {
        const qsizetype count = m_counts.count(status);
        addEntry(statuses, statusEntryText(status, count), m_filter.status == status, count > 0,
                 choose([status](PlayerFilter &f) { f.status = status; }));
    }

    QMenu *clubs = m_club->menu();
    clubs->clear();
    addEntry(clubs, tr("Todos los clubes"), !m_filter.club, true,
             choose([](PlayerFilter &f) { f.club.reset(); }));
    if (!m_clubs.isEmpty())
        clubs->addSeparator();
    for (const QString &club : std::as_const(m_clubs)) {
        // Club names are shown as stored; "&" must not turn into a mnemonic.
        QString text = club;
        text.replace(u'&', QStringLiteral("&&"));
        // The filter gets the name as stored, without the doubling: "A&B" is added to the menu as
        // "A&&B" but set as "A&B". The lambda holds its own copy, because the entry outlives this
        // loop.
        addEntry(clubs, text, m_filter.club == club, true,
                 choose([club](PlayerFilter &f) { f.club = club; }));
    }
}

void PlayerFilterBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void PlayerFilterBar::retranslate()
{
    const QString searchText = tr("Buscar por nombre, licencia o club");
    m_search->setPlaceholderText(searchText);
    m_search->setAccessibleName(searchText);
    m_clearSearch->setAccessibleName(tr("Borrar la búsqueda"));
    HelpTip::attach(m_clearSearch, tr("Borrar la búsqueda"));
    // The entry for all comes first, which is what makes segment 0 mean no gender condition.
    QStringList genders {tr("Todos")};
    for (const Gender gender : allGenders)
        genders.append(title(gender));
    m_gender->setItems(genders);
    m_gender->setAccessibleName(tr("Sexo"));
    HelpTip::attach(m_gender, tr("Ver solo jugadores masculinos o femeninos"));
    m_category->setAccessibleName(tr("Categoría"));
    HelpTip::attach(m_category, tr("Filtrar por categoría de edad"));
    m_status->setAccessibleName(tr("Estatus"));
    HelpTip::attach(m_status, tr("Filtrar por la división en la que juega"));
    m_club->setAccessibleName(tr("Club"));
    m_clearFilters->setText(tr("Quitar filtros"));
    HelpTip::attach(m_clearFilters, tr("Ver otra vez todos los jugadores"));
    // Entry texts are translated when the menus are built, so a language change has to build them
    // again. The refresh after it renews the labels and selects the current segment.
    rebuildMenus();
    refreshControls();
}
