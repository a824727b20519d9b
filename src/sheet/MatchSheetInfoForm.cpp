/*
 * Runs a form whose rows are described by two tables, text rows and person rows, that tie each
 * field to its place in one MatchSheetInfo record. The constructor fills the tables first, the
 * build and make methods then create the widgets and store their pointers in the table entries,
 * and retranslate(), restyle() and fill() finally walk the tables to set texts, colours and
 * values. User input takes the opposite path: a widget signal calls edit(), which changes m_info
 * and emits infoChanged. Position in the tables carries meaning, so their order, the layout code
 * and the accessible names must change together.
 */
#include "sheet/MatchSheetInfoForm.h"

#include "app/AppLanguage.h"
#include "app/HelpTip.h"
#include "app/SectionHeader.h"
#include "app/Symbols.h"
#include "panel/WindowKeyboard.h"
#include "sheet/SheetCard.h"
#include "sheet/SheetDivider.h"
#include "sheet/SheetPlayerMenu.h"
#include "sheet/SheetStyle.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Must equal the literal context in the QT_TRANSLATE_NOOP marks below, and the class name that
// tr() uses, or the lookups return the Spanish source text.
const char *const context = "MatchSheetInfoForm";

constexpr int labelWidth = 150;
constexpr int licenseWidth = 80;
constexpr int rowHeight = 44;
constexpr int rowPadding = 6;

// Looks a marked key up at run time, so the tables can hold plain source strings and still follow
// a change of language.
QString translated(const char *key)
{
    return QCoreApplication::translate(context, key);
}

// The picker shows days, hours and minutes: a picked date carries no seconds.
QDateTime toMinute(const QDateTime &dateTime)
{
    // 19:30:42 becomes 19:30:00. Two values within the same minute therefore compare equal in
    // edit() and announce nothing.
    const QTime time = dateTime.time();
    return QDateTime(dateTime.date(), QTime(time.hour(), time.minute()), dateTime.timeSpec());
}

// Returns the row and hands its layout back through the second argument. The strut sets the least
// height of the content: 44 - 2 * 6 = 32, which with the padding above and below makes a row of
// 44.
QWidget *makeRowWidget(QWidget *parent, QHBoxLayout **layout)
{
    auto *row = new QWidget(parent);
    // Rows keep their height: the sections scroll instead of squeezing them.
    row->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    *layout = new QHBoxLayout(row);
    (*layout)->setContentsMargins(SheetCard::rowInset, rowPadding, SheetCard::rowInset, rowPadding);
    (*layout)->addStrut(rowHeight - 2 * rowPadding);
    (*layout)->setSpacing(8);
    return row;
}

// A fixed width lines the fields of different rows up in a column. Width 0 leaves the label at its
// natural size, as the season row needs to fit three labels on one line.
QLabel *makeRowLabel(QWidget *parent, int width = labelWidth)
{
    auto *label = new QLabel(parent);
    if (width > 0)
        label->setFixedWidth(width);
    return label;
}

} // namespace

// The order of the steps matters. The tables must be complete before the builders run, since these
// write widget pointers into the entries, and retranslate(), restyle() and fill() use those
// pointers without checking them, apart from the optional player menu.
MatchSheetInfoForm::MatchSheetInfoForm(const MatchSheetInfo &info, const QString &abcTeamName,
                                       const QString &xyzTeamName, bool defaultLocalIsABC,
                                       const QDateTime &fallbackDate,
                                       const QList<PlayerProfile> &players, QWidget *parent)
    : QDialog(parent)
    , m_info(info)
    , m_abcTeamName(abcTeamName)
    , m_xyzTeamName(xyzTeamName)
    , m_defaultLocalIsABC(defaultLocalIsABC)
    , m_fallbackDate(fallbackDate)
    , m_players(players)
{
    setFixedSize(fixedSize);
    setModal(true);

    // Texts, labels and placeholders as keys: retranslate() looks them up.
    m_textRows = {
        {&MatchSheetInfo::city, QT_TRANSLATE_NOOP("MatchSheetInfoForm", "Ciudad"),
         QT_TRANSLATE_NOOP("MatchSheetInfoForm", "Tu ciudad")},
        {&MatchSheetInfo::venue, QT_TRANSLATE_NOOP("MatchSheetInfoForm", "Local de juego"),
         QT_TRANSLATE_NOOP("MatchSheetInfoForm", "Pabellón Municipal")},
        {&MatchSheetInfo::competition, QT_TRANSLATE_NOOP("MatchSheetInfoForm", "Competición"),
         QT_TRANSLATE_NOOP("MatchSheetInfoForm", "Superdivisión Femenina")},
        {&MatchSheetInfo::group, QT_TRANSLATE_NOOP("MatchSheetInfoForm", "Grupo"), nullptr},
        {&MatchSheetInfo::round, QT_TRANSLATE_NOOP("MatchSheetInfoForm", "Jornada"), nullptr},
        {&MatchSheetInfo::season, QT_TRANSLATE_NOOP("MatchSheetInfoForm", "Temporada"), nullptr},
        {&MatchSheetInfo::protestedBy,
         QT_TRANSLATE_NOOP("MatchSheetInfoForm", "Acta protestada por"),
         QT_TRANSLATE_NOOP("MatchSheetInfoForm", "Vacío si no hay protesta")},
        {&MatchSheetInfo::emailRecipients, QT_TRANSLATE_NOOP("MatchSheetInfoForm", "Enviar a"),
         QT_TRANSLATE_NOOP("MatchSheetInfoForm", "federacion@ejemplo.es, club@ejemplo.es")},
    };
    // Adds the four rows of one team. Each accessor takes the record as an argument rather than
    // holding a reference to m_info, because edit() applies changes to a copy and fill() reads the
    // original.
    const auto staffRows = [this](SheetTeamStaff MatchSheetInfo::*staff) {
        m_personRows.append(
            {[staff](MatchSheetInfo &i) -> SheetPerson & { return (i.*staff).delegate; },
             QT_TRANSLATE_NOOP("MatchSheetInfoForm", "Delegado")});
        m_personRows.append(
            {[staff](MatchSheetInfo &i) -> SheetPerson & { return (i.*staff).coach; },
             QT_TRANSLATE_NOOP("MatchSheetInfoForm", "Entrenador")});
        m_personRows.append(
            {[staff](MatchSheetInfo &i) -> SheetPerson & { return (i.*staff).reserve1; },
             QT_TRANSLATE_NOOP("MatchSheetInfoForm", "Reserva 1")});
        m_personRows.append(
            {[staff](MatchSheetInfo &i) -> SheetPerson & { return (i.*staff).reserve2; },
             QT_TRANSLATE_NOOP("MatchSheetInfoForm", "Reserva 2")});
    };
    // ABC takes person rows 0 to 3 and XYZ rows 4 to 7. buildSections() and retranslate() work out
    // the team from these positions.
    staffRows(&MatchSheetInfo::abcStaff);
    staffRows(&MatchSheetInfo::xyzStaff);
    // The referees follow at 8 and 9. From index 8 on, retranslate() names a row without a team.
    m_personRows.append({[](MatchSheetInfo &i) -> SheetPerson & { return i.referee; },
                         QT_TRANSLATE_NOOP("MatchSheetInfoForm", "Árbitro principal")});
    m_personRows.append({[](MatchSheetInfo &i) -> SheetPerson & { return i.assistantReferee; },
                         QT_TRANSLATE_NOOP("MatchSheetInfoForm", "Árbitro asistente")});

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildHeader();
    // buildHeader() keeps only the labels, so the header widget is reached as the parent of the
    // title.
    layout->addWidget(m_title->parentWidget());

    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content takes the width of the viewport. With the horizontal bar switched off, anything
    // wider could not be scrolled to.
    scroll->setWidgetResizable(true);
    scroll->setBackgroundRole(QPalette::Window);
    // Tab goes from field to field and scrolls them into view; the area is no stop of its own.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(buildSections());
    layout->addWidget(scroll, 1);

    buildBottomBar();
    layout->addWidget(new SheetDivider(this));
    // As with the header, the bar itself is not stored and is found as the parent of its button.
    layout->addWidget(m_done->parentWidget());

    // The date format is set here, before fill() puts the value in, so the first date shown
    // already goes through the final format.
    retranslate();
    restyle();
    fill();
    WindowKeyboard::install(this);
}

MatchSheetInfoForm::~MatchSheetInfoForm() = default;

// The labels stay empty here; retranslate() gives them their text, both at the start and after a
// change of language.
void MatchSheetInfoForm::buildHeader()
{
    auto *header = new QWidget(this);
    auto *layout = new QVBoxLayout(header);
    layout->setContentsMargins(20, 20, 20, 8);
    layout->setSpacing(3);
    m_title = new QLabel(header);
    m_title->setFont(sheetstyle::titleFont(font()));
    m_subtitle = new QLabel(header);
    m_subtitle->setFont(sheetstyle::captionFont(font()));
    m_subtitle->setForegroundRole(QPalette::PlaceholderText);
    m_subtitle->setWordWrap(true);
    layout->addWidget(m_title);
    layout->addWidget(m_subtitle);
}

// Wraps a card, and a footer if there is one, under a header. Content and footer may come without
// a parent: the box takes them over, and the box gets its own parent when the caller adds it to a
// layout. A null title marks a staff section.
QWidget *MatchSheetInfoForm::makeSection(const char *title, QWidget *content, QLabel *footer)
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto *header = new SectionHeader(QString(), box);
    header->setContentsMargins(SheetCard::rowInset, 0, 0, 0);
    layout->addWidget(header);
    content->setParent(box);
    layout->addWidget(content);
    if (footer) {
        footer->setParent(box);
        footer->setContentsMargins(SheetCard::rowInset, 0, SheetCard::rowInset, 0);
        layout->addWidget(footer);
    }
    // The order of these entries counts: retranslate() gives the first section without a title to
    // ABC and the next to XYZ.
    m_sections.append({box, header, title});
    return box;
}

// Stores the new label and field in the given table entry, so `row` must be the element of
// m_textRows itself and not a copy; otherwise fill() would meet a null field.
QWidget *MatchSheetInfoForm::makeTextRow(TextRow &row, QWidget *parent)
{
    QHBoxLayout *layout = nullptr;
    QWidget *widget = makeRowWidget(parent, &layout);
    row.labelWidget = makeRowLabel(widget);
    row.edit = new QLineEdit(widget);
    row.labelWidget->setBuddy(row.edit);
    layout->addWidget(row.labelWidget);
    layout->addWidget(row.edit, 1);
    // The handler captures the member pointer by value, so it does not depend on where the table
    // keeps the row.
    QString MatchSheetInfo::*field = row.field;
    // textEdited comes from the user's typing and not from setText(), so values written by fill()
    // do not come back as edits.
    connect(row.edit, &QLineEdit::textEdited, this, [this, field](const QString &text) {
        edit([&](MatchSheetInfo &i) { i.*field = text; });
    });
    return widget;
}

// Puts three text rows on one line instead of one each. They are still entries of m_textRows, so
// fill() and retranslate() treat them like the others.
QWidget *MatchSheetInfoForm::makeSeasonRow(QWidget *parent)
{
    QHBoxLayout *layout = nullptr;
    QWidget *widget = makeRowWidget(parent, &layout);
    layout->setSpacing(8);
    // The numbers are positions in m_textRows: 3 is the group, 4 the round and 5 the season. Their
    // placeholders are the same in each language, so the table holds null for them and
    // retranslate() leaves these texts alone.
    const QList<std::pair<qsizetype, QString>> parts
        = {{3, QStringLiteral("0")}, {4, QStringLiteral("1")}, {5, QStringLiteral("2025/2026")}};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        TextRow &row = m_textRows[parts.at(i).first];
        row.labelWidget = makeRowLabel(widget, 0);
        row.edit = new QLineEdit(widget);
        row.edit->setPlaceholderText(parts.at(i).second);
        row.labelWidget->setBuddy(row.edit);
        if (i > 0)
            layout->addSpacing(8);
        layout->addWidget(row.labelWidget);
        // Group and round stretch by 2 and the season by 3, so the longer season text gets about
        // three sevenths of the width left for the fields.
        layout->addWidget(row.edit, i == 2 ? 3 : 2);
        QString MatchSheetInfo::*field = row.field;
        connect(row.edit, &QLineEdit::textEdited, this, [this, field](const QString &text) {
            edit([&](MatchSheetInfo &info) { info.*field = text; });
        });
    }
    return widget;
}

QWidget *MatchSheetInfoForm::makeHomeRow(QWidget *parent)
{
    QHBoxLayout *layout = nullptr;
    QWidget *widget = makeRowWidget(parent, &layout);
    layout->setContentsMargins(SheetCard::rowInset, 10, SheetCard::rowInset, 10);
    m_homeLabel = makeRowLabel(widget);
    m_homeLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *options = new QVBoxLayout;
    options->setSpacing(8);
    m_homeABC = new QRadioButton(widget);
    m_homeXYZ = new QRadioButton(widget);
    // The group makes the two options exclusive: checking one unchecks the other.
    m_homeGroup = new QButtonGroup(widget);
    m_homeGroup->addButton(m_homeABC);
    m_homeGroup->addButton(m_homeXYZ);
    options->addWidget(m_homeABC, 0, Qt::AlignLeft);
    options->addWidget(m_homeXYZ, 0, Qt::AlignLeft);
    layout->addWidget(m_homeLabel);
    layout->addLayout(options, 1);
    // Only the user's choice writes (fill() checks the option shown with its signals blocked):
    // a click, also on the option already shown for the default, or the arrow keys or a screen
    // reader's Toggle checking one.
    for (QRadioButton *option : {m_homeABC, m_homeXYZ}) {
        const bool abc = option == m_homeABC;
        // A click that changes the option runs this twice, once for toggled and once for clicked.
        // The second call finds the record already equal in edit() and announces nothing.
        const auto choose
            = [this, abc] { edit([abc](MatchSheetInfo &info) { info.localIsABC = abc; }); };
        connect(option, &QRadioButton::clicked, this, choose);
        // The option that loses its check also emits toggled. Without the test on `checked` it
        // would write its own team over the one just chosen.
        connect(option, &QRadioButton::toggled, this, [choose](bool checked) {
            if (checked)
                choose();
        });
    }
    return widget;
}

QWidget *MatchSheetInfoForm::makeDateRow(QWidget *parent)
{
    QHBoxLayout *layout = nullptr;
    QWidget *widget = makeRowWidget(parent, &layout);
    m_dateLabel = makeRowLabel(widget);
    m_date = new QDateTimeEdit(widget);
    m_date->setCalendarPopup(true);
    m_dateLabel->setBuddy(m_date);
    layout->addWidget(m_dateLabel);
    layout->addWidget(m_date);
    layout->addStretch(1);
    // Unlike textEdited, this signal also follows changes made by code. Code that sets the value
    // or format of m_date must block its signals, as fill() and retranslate() do, or an unset date
    // would become set.
    connect(m_date, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime &dateTime) {
        edit([&](MatchSheetInfo &info) { info.date = toMinute(dateTime); });
    });
    return widget;
}

// Builds one submenu per club with an entry per player. The entries are fixed when the form is
// built, which is enough because m_players is const.
QToolButton *MatchSheetInfoForm::makePlayerMenu(PersonRow &row, QWidget *parent)
{
    // A plain button that opens the menu when pressed (a click, Space, Return or a screen
    // reader's Press), under itself.
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIconSize(QSize(20, 20));
    button->setFocusPolicy(Qt::TabFocus);
    // The menu is a child of the button and goes away with it.
    auto *menu = new QMenu(button);
    connect(button, &QToolButton::clicked, menu,
            [button, menu] { menu->popup(button->mapToGlobal(QPoint(0, button->height()))); });
    const auto person = row.person;
    for (const SheetPlayerMenuClub &club : sheetPlayerMenuClubs(m_players)) {
        // Players without a club share a translated title. Those menus are remembered so that
        // retranslate() can rename them; the other titles are club names and stay as they are.
        QMenu *clubMenu = menu->addMenu(club.club.isEmpty() ? tr("Sin club") : club.club);
        if (club.club.isEmpty())
            m_noClubMenus.append(clubMenu);
        for (const PlayerProfile &player : club.players) {
            QAction *entry = clubMenu->addAction(sheetPlayerMenuTitle(player));
            // Name and licence are picked together and replace the whole person, so a player with
            // an empty licence also empties the licence that was shown.
            const SheetPerson picked {player.fullName, player.license};
            connect(entry, &QAction::triggered, this, [this, person, picked] {
                edit([&](MatchSheetInfo &info) { person(info) = picked; });
                // The change came from the menu and not from the fields, so they still show the
                // old person until they are filled again.
                fill();
            });
        }
    }
    return button;
}

QWidget *MatchSheetInfoForm::makePersonRow(PersonRow &row, QWidget *parent)
{
    QHBoxLayout *layout = nullptr;
    QWidget *widget = makeRowWidget(parent, &layout);
    row.labelWidget = makeRowLabel(widget);
    row.name = new QLineEdit(widget);
    row.labelWidget->setBuddy(row.name);
    row.license = new QLineEdit(widget);
    row.license->setFixedWidth(licenseWidth);
    layout->addWidget(row.labelWidget);
    layout->addWidget(row.name, 1);
    layout->addWidget(row.license);
    // Without players row.menu stays null, which is why retranslate() and restyle() test it before
    // use.
    if (!m_players.isEmpty()) {
        row.menu = makePlayerMenu(row, widget);
        layout->addWidget(row.menu);
    }
    // Copied into both handlers below. Typing changes just the name or just the licence and leaves
    // the other as it was, unlike a pick from the menu.
    const auto person = row.person;
    connect(row.name, &QLineEdit::textEdited, this, [this, person](const QString &text) {
        edit([&](MatchSheetInfo &info) { person(info).name = text; });
    });
    connect(row.license, &QLineEdit::textEdited, this, [this, person](const QString &text) {
        edit([&](MatchSheetInfo &info) { person(info).license = text; });
    });
    return widget;
}

// Creates the sections from top to bottom and hands out the table rows by index. A row added to a
// table has to be placed here too, or its widget pointers stay null and fill() fails on them.
QWidget *MatchSheetInfoForm::buildSections()
{
    auto *content = new QWidget;
    content->setBackgroundRole(QPalette::Window);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(20, 12, 20, 16);
    layout->setSpacing(20);

    auto *match = new SheetCard;
    // Text rows 0 to 2 are the city, the venue and the competition. Rows 3 to 5 go into the season
    // row, 6 into the protest and 7 into the mail section.
    for (qsizetype i = 0; i < 3; ++i)
        match->addRow(makeTextRow(m_textRows[i], match));
    match->addRow(makeSeasonRow(match));
    match->addRow(makeDateRow(match));
    layout->addWidget(makeSection(QT_TRANSLATE_NOOP("MatchSheetInfoForm", "Partido"), match));

    auto *teams = new SheetCard;
    teams->addRow(makeHomeRow(teams));
    layout->addWidget(makeSection(QT_TRANSLATE_NOOP("MatchSheetInfoForm", "Equipos"), teams));

    // Staff headers are built from the team names, not translated.
    for (const int team : {0, 1}) {
        auto *staff = new SheetCard;
        // Each team owns four consecutive person rows. For team 1 and i = 2 the index is 1 * 4 + 2
        // = 6, the first reserve of XYZ.
        for (int i = 0; i < 4; ++i)
            staff->addRow(makePersonRow(m_personRows[team * 4 + i], staff));
        layout->addWidget(makeSection(nullptr, staff));
    }

    auto *referees = new SheetCard;
    referees->addRow(makePersonRow(m_personRows[8], referees));
    referees->addRow(makePersonRow(m_personRows[9], referees));
    layout->addWidget(makeSection(QT_TRANSLATE_NOOP("MatchSheetInfoForm", "Árbitros"), referees));

    auto *protest = new SheetCard;
    protest->addRow(makeTextRow(m_textRows[6], protest));
    layout->addWidget(makeSection(QT_TRANSLATE_NOOP("MatchSheetInfoForm", "Protesta"), protest));

    auto *mail = new SheetCard;
    mail->addRow(makeTextRow(m_textRows[7], mail));
    m_mailFooter = new QLabel;
    m_mailFooter->setFont(sheetstyle::captionFont(font()));
    m_mailFooter->setForegroundRole(QPalette::PlaceholderText);
    m_mailFooter->setWordWrap(true);
    layout->addWidget(makeSection(QT_TRANSLATE_NOOP("MatchSheetInfoForm", "Envío por correo"), mail,
                                  m_mailFooter));
    // Takes up any spare height, so the sections stay together at the top.
    layout->addStretch(1);
    return content;
}

void MatchSheetInfoForm::buildBottomBar()
{
    auto *bar = new QWidget(this);
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(16, 16, 16, 16);
    m_clear = new QPushButton(bar);
    // Push buttons in a dialog are auto-default. Left on, this one would become the default button
    // when it gets the focus, and Return would clear the data.
    m_clear->setAutoDefault(false);
    m_done = new QPushButton(bar);
    m_done->setDefault(true);
    layout->addWidget(m_clear);
    layout->addStretch(1);
    layout->addWidget(m_done);
    sheetstyle::styleButton(m_clear, sheetstyle::ButtonKind::Standard);
    sheetstyle::styleButton(m_done, sheetstyle::ButtonKind::Prominent);
    // All the clearing happens in one edit(), so listeners get a single infoChanged, or none if
    // there was nothing to clear. fill() then brings the fields into line with the record.
    connect(m_clear, &QPushButton::clicked, this, [this] {
        edit([](MatchSheetInfo &info) { info.clearMatchData(); });
        fill();
    });
    // Nothing is left to store at this point, since each edit has already been announced.
    connect(m_done, &QPushButton::clicked, this, &QDialog::accept);
}

// The single way for user input to reach the record. The change runs on a copy, which is then
// compared with m_info, so choosing the value already stored emits nothing.
void MatchSheetInfoForm::edit(const std::function<void(MatchSheetInfo &)> &change)
{
    MatchSheetInfo changed = m_info;
    change(changed);
    if (changed == m_info)
        return;
    // Stored before the signal goes out, so a listener that calls info() already sees the new
    // record.
    m_info = changed;
    Q_EMIT infoChanged(m_info);
}

// Call it after a change that did not come from the fields themselves, such as a menu pick or the
// clear button.
void MatchSheetInfoForm::fill()
{
    // A field that already shows the text is skipped, because setText() would move its cursor to
    // the end and drop its undo history.
    const auto setText = [](QLineEdit *edit, const QString &text) {
        if (edit->text() == text)
            return;
        const QSignalBlocker blocker(edit);
        edit->setText(text);
    };
    for (const TextRow &row : std::as_const(m_textRows))
        setText(row.edit, m_info.*row.field);
    for (const PersonRow &row : std::as_const(m_personRows)) {
        // The accessor wants a record it could change, so fill() cannot be const although it only
        // reads here.
        const SheetPerson &person = row.person(m_info);
        setText(row.name, person.name);
        setText(row.license, person.license);
    }
    // An unset home team shows the default without storing it: with no value and a default of
    // false, XYZ is checked and the record stays unset.
    const bool homeIsABC = m_info.localIsABC.value_or(m_defaultLocalIsABC);
    {
        // Both are blocked, because checking one option also changes the other.
        const QSignalBlocker blockABC(m_homeABC);
        const QSignalBlocker blockXYZ(m_homeXYZ);
        (homeIsABC ? m_homeABC : m_homeXYZ)->setChecked(true);
    }
    // Without the blocker, showing the fallback date would run the handler from makeDateRow() and
    // write that date into the record.
    const QSignalBlocker blocker(m_date);
    m_date->setDateTime(m_info.date.value_or(m_fallbackDate));
}

// The suffix tells the options apart even when both teams have the same name. An empty ABC name
// gives "Equipo ABC (ABC)".
QString MatchSheetInfoForm::homeOptionText(bool abc) const
{
    const QString &name = abc ? m_abcTeamName : m_xyzTeamName;
    const QString shown = !name.isEmpty() ? name : abc ? tr("Equipo ABC") : tr("Equipo XYZ");
    return shown + (abc ? QStringLiteral(" (ABC)") : QStringLiteral(" (XYZ)"));
}

QString MatchSheetInfoForm::staffTitle(bool abc) const
{
    return abc ? QStringLiteral("ABC · ") + m_abcTeamName
               : QStringLiteral("XYZ · ") + m_xyzTeamName;
}

// Sets the texts again from their keys and leaves the record alone. It needs all the widgets in
// place, so it must not run before the sections and the bottom bar are built.
void MatchSheetInfoForm::retranslate()
{
    setWindowTitle(tr("Datos del acta"));
    m_title->setText(tr("Datos del acta"));
    m_subtitle->setText(
        tr("Se guardan: lo que se repite ya vendrá puesto en el próximo encuentro."));
    // Counts only the sections without a title, since the increment runs just for those: 0 gives
    // the ABC title and 1 the XYZ title.
    int staffIndex = 0;
    for (const Section &section : std::as_const(m_sections)) {
        const QString title
            = section.title ? translated(section.title) : staffTitle(staffIndex++ == 0);
        section.header->setTitle(title);
        // Tests and screen readers find repeated rows by their section.
        section.box->setAccessibleName(title);
    }
    for (const TextRow &row : std::as_const(m_textRows)) {
        const QString label = translated(row.label);
        row.labelWidget->setText(label);
        row.edit->setAccessibleName(label);
        // A null placeholder means there is nothing to translate, and the example text set by
        // makeSeasonRow() stays.
        if (row.placeholder)
            row.edit->setPlaceholderText(translated(row.placeholder));
    }
    const QString namePlaceholder = tr("APELLIDOS, NOMBRE");
    const QString licenseLabel = tr("Lic.");
    const QString pick = tr("Elegir de la base de datos");
    const QString pickHelp = tr("Elegir de la base de datos (pone el nombre y la licencia)");
    // The index decides the team. Row 5 is the coach of XYZ and is named "Entrenador del equipo
    // XYZ", with "Lic. (Entrenador del equipo XYZ)" for its licence; rows 8 and 9 use the role
    // alone.
    for (qsizetype i = 0; i < m_personRows.size(); ++i) {
        const PersonRow &row = m_personRows.at(i);
        const QString role = translated(row.role);
        // Both teams have a delegate, a coach and two reserves: each row is named with its team,
        // so a screen reader (and a test) tells the two apart without the section around it.
        const QString person = i < 8
            ? tr("%1 del equipo %2")
                  .arg(role, i < 4 ? QStringLiteral("ABC") : QStringLiteral("XYZ"))
            : role;
        row.labelWidget->setText(role);
        row.name->setAccessibleName(person);
        row.name->setPlaceholderText(namePlaceholder);
        row.license->setAccessibleName(QStringLiteral("%1 (%2)").arg(licenseLabel, person));
        row.license->setPlaceholderText(licenseLabel);
        if (row.menu) {
            // Icon only: named by what it does and for whom, whether help tips show or not.
            row.menu->setAccessibleName(QStringLiteral("%1 (%2)").arg(pick, person));
            row.menu->setAccessibleDescription(pickHelp);
            HelpTip::attach(row.menu, pickHelp);
        }
    }
    m_homeLabel->setText(tr("Equipo local"));
    m_homeABC->setText(homeOptionText(true));
    m_homeXYZ->setText(homeOptionText(false));
    m_dateLabel->setText(tr("Fecha y hora"));
    m_date->setAccessibleName(tr("Fecha y hora"));
    {
        // A new format may round the shown value: that is no edit of the user's. The date reads
        // in the program's language, as the sheet's own dates do, not in the computer's.
        const QSignalBlocker blocker(m_date);
        const QLocale language(effectiveLanguageCode());
        m_date->setLocale(language);
        // The language supplies only the order and separators of the date. The time is added in a
        // fixed 24-hour form.
        m_date->setDisplayFormat(language.dateFormat(QLocale::ShortFormat)
                                 + QStringLiteral("  HH:mm"));
    }
    for (QMenu *menu : std::as_const(m_noClubMenus))
        menu->setTitle(tr("Sin club"));
    m_mailFooter->setText(
        tr("Se guardan para los próximos encuentros. Separa las direcciones con comas."));
    sheetstyle::setButtonTitle(m_clear, tr("Vaciar datos de este partido"));
    // This text spells out the effect of clearMatchData(), so the two have to be changed together.
    HelpTip::attach(m_clear,
                    tr("Borra jornada, fecha, árbitros, reservas y protesta; deja ciudad, "
                       "sala, competición, delegados y entrenadores"));
    sheetstyle::setButtonTitle(m_done, tr("Listo"));
    HelpTip::attach(m_done, tr("Volver al acta"));
}

// Qt sends LanguageChange when a translator is installed or removed, and PaletteChange when the
// colours change. The base class gets the event in either case.
void MatchSheetInfoForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::PaletteChange)
        restyle();
    QDialog::changeEvent(event);
}

void MatchSheetInfoForm::restyle()
{
    sheetstyle::restyleButtons(this);
    // The icon is made with the highlight colour of the moment, so it has to be built again when
    // the palette changes. One icon serves all the rows.
    const QIcon pick = Symbols::icon(QStringLiteral("person.crop.circle.badge.checkmark"),
                                     palette().color(QPalette::Highlight));
    for (const PersonRow &row : std::as_const(m_personRows)) {
        if (row.menu)
            row.menu->setIcon(pick);
    }
}
