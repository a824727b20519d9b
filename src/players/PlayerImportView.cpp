/*
 * Previews the rows of a parsed player file and merges them into the store when the operator
 * accepts. The table's model holds the rows, while the marks and the club for all are pushed into
 * it as they change. A change of the store recomputes marks and counts, whereas a change of
 * language just rewrites the texts from the counts already held. Accepting starts a background
 * merge, during which the sheet refuses to be dismissed, and the outcome then goes to the finish
 * callback.
 */
#include "players/PlayerImportView.h"

#include "app/HelpTip.h"
#include "panel/WindowKeyboard.h"
#include "players/PlayerHeaderView.h"
#include "players/PlayerImportRules.h"
#include "players/PlayerItemDelegate.h"
#include "players/PlayerViewStyle.h"
#include "players/SheetButton.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QTableView>
#include <QVBoxLayout>

#include <array>

namespace {

constexpr int importSheetWidth = 980;
constexpr int importSheetHeight = 640;

// A number and what it counts, on a faint capsule.
class CountBadge final : public QWidget
{
public:
    // The tint takes effect only when `tinted` is true; otherwise the number is drawn in the
    // primary colour, whatever tint was given.
    CountBadge(PlayerViewStyle::Tint tint, bool tinted, QWidget *parent)
        : QWidget(parent)
        , m_tint(tint)
        , m_tinted(tinted)
    {
        setObjectName(QStringLiteral("countBadge"));
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    void set(qsizetype number, const QString &label)
    {
        m_number = QString::number(number);
        m_label = label;
        setAccessibleName(m_number + u' ' + m_label);
        // The size policy is fixed, so the layout gives the badge exactly its size hint. Without
        // this call a number growing from 9 to 10 would be drawn in the old width.
        updateGeometry();
        update();
    }

    QSize sizeHint() const override
    {
        const QFontMetrics number(numberFont());
        const QFontMetrics label(PlayerViewStyle::font(12));
        // These gaps are the ones paintEvent draws with: 10 before the number, 5 between number
        // and label, 10 after the label. A number 20 wide and a label 40 wide make a badge 85
        // wide. Change both places together.
        return {10 + number.horizontalAdvance(m_number) + 5 + label.horizontalAdvance(m_label) + 10,
                number.height() + 10};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        using namespace PlayerViewStyle;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPalette &colors = palette();
        QPainterPath capsule;
        // Moved in by half a pixel on each side, so that the antialiased edge of the capsule stays
        // within the widget.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        capsule.addRoundedRect(box, box.height() / 2, box.height() / 2);
        painter.fillPath(capsule, withAlpha(primary(colors), isDark(colors) ? 0.09 : 0.05));
        const QFontMetrics metrics(numberFont());
        const int numberWidth = metrics.horizontalAdvance(m_number);
        painter.setFont(numberFont());
        painter.setPen(m_tinted ? tint(m_tint, colors) : primary(colors));
        painter.drawText(QRectF(10, 0, numberWidth + 1, height()), Qt::AlignVCenter, m_number);
        painter.setFont(PlayerViewStyle::font(12));
        painter.setPen(secondary(colors));
        painter.drawText(QRectF(10 + numberWidth + 5, 0, width(), height()), Qt::AlignVCenter,
                         m_label);
    }

private:
    static QFont numberFont() { return PlayerViewStyle::font(15, QFont::Bold); }

    PlayerViewStyle::Tint m_tint;
    bool m_tinted;
    QString m_number;
    QString m_label;
};

// The imported rows: the mark, the player's fields and the club cell.
enum PreviewColumn {
    Mark,
    Name,
    DisplayName,
    Category,
    Status,
    GenderColumn,
    License,
    Club,
    Count
};

struct PreviewColumnSpec
{
    const char *title;
    int minimumWidth;
    int idealWidth;
};

// Indexed by PreviewColumn, so the entries must keep the order of the enum. An enumerator added
// before Count without an entry here would still compile, but the last column would get a null
// title and zero widths. The titles are only marked for translation here; headerData translates
// them when asked, so they follow the current language.
constexpr std::array<PreviewColumnSpec, Count> previewColumns {{
    // "Actualiza" in the mark's small semibold type needs a little more than 60.
    {"", 60, 76},
    {QT_TRANSLATE_NOOP("PlayerImportView", "Nombre"), 160, 220},
    {QT_TRANSLATE_NOOP("PlayerImportView", "Marcador"), 90, 110},
    {QT_TRANSLATE_NOOP("PlayerImportView", "Categoría"), 90, 110},
    {QT_TRANSLATE_NOOP("PlayerImportView", "Estatus"), 60, 70},
    {QT_TRANSLATE_NOOP("PlayerImportView", "Sexo"), 55, 60},
    {QT_TRANSLATE_NOOP("PlayerImportView", "Licencia"), 60, 70},
    {QT_TRANSLATE_NOOP("PlayerImportView", "Club"), 90, 120},
}};

} // namespace

// Read-only table over the imported players. The list is set at construction and does not change
// afterwards, so no row is ever inserted or removed and dataChanged is enough to announce new
// marks or a new club. The view and the delegate get everything through roles: text, font, tone,
// and the kind and value of a tag.
class PlayerImportView::PreviewModel final : public QAbstractTableModel
{
public:
    PreviewModel(const QList<PlayerProfile> &players, QObject *parent)
        : QAbstractTableModel(parent)
        , m_players(players)
    { }

    // The marks go by row, so they must be in the order of the players. Just the mark column is
    // announced as changed, since no other cell depends on them.
    void setMarks(const QList<bool> &marks)
    {
        m_marks = marks;
        // With no rows the last index would be row -1, which is invalid, so nothing is announced.
        if (!m_players.isEmpty())
            Q_EMIT dataChanged(index(0, Mark), index(rowCount() - 1, Mark));
    }

    // Called for each edit of the club field. Rows that bring their own club keep it; the others
    // show this text at once.
    void setClubForAll(const QString &club)
    {
        m_clubForAll = club;
        if (!m_players.isEmpty())
            Q_EMIT dataChanged(index(0, Club), index(rowCount() - 1, Club));
    }

    void retranslate() { Q_EMIT headerDataChanged(Qt::Horizontal, 0, Count - 1); }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // Cells have no children: a valid parent has to report zero rows, as Qt expects of a flat
        // table.
        return parent.isValid() ? 0 : int(m_players.size());
    }

    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : Count;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
            || section >= Count || section == Mark)
            return {};
        return QCoreApplication::translate("PlayerImportView",
                                           previewColumns[size_t(section)].title);
    }

    // Enabled but neither selectable nor editable, so the rows are there just to be read.
    Qt::ItemFlags flags(const QModelIndex &) const override { return Qt::ItemIsEnabled; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_players.size())
            return {};
        const PlayerProfile &player = m_players.at(index.row());
        using Delegate = PlayerItemDelegate;
        // A tag is only painted: a screen reader reads its text, as in the player window.
        const auto tag = [&](Delegate::Tag kind, int value, const QString &text) -> QVariant {
            if (role == Delegate::TagKindRole)
                return int(kind);
            if (role == Delegate::TagValueRole)
                return value;
            if (role == Qt::AccessibleTextRole)
                return text;
            // The display role ends up here as well, so a tag cell offers no plain text for the
            // delegate to draw.
            return {};
        };
        switch (index.column()) {
        case Mark: {
            // The view is attached to the model before the first marks arrive. Until then, a row
            // without a mark counts as new.
            const bool isNew = m_marks.value(index.row(), true);
            if (role == Qt::DisplayRole)
                return isNew ? QCoreApplication::translate("PlayerImportView", "Nuevo")
                             : QCoreApplication::translate("PlayerImportView", "Actualiza");
            if (role == Delegate::ToneRole)
                return int(isNew ? Delegate::Tone::Green : Delegate::Tone::Blue);
            if (role == Qt::FontRole)
                return PlayerViewStyle::font(10, QFont::DemiBold);
            return {};
        }
        case Name:
            return role == Qt::DisplayRole ? QVariant(player.fullName) : fontFor(role);
        case DisplayName:
            if (role == Qt::FontRole)
                return PlayerViewStyle::font(13, QFont::DemiBold);
            return role == Qt::DisplayRole ? QVariant(player.displayName) : QVariant();
        case Category:
            return tag(Delegate::Tag::Category, int(player.category), ::title(player.category));
        case Status:
            // The full division name is offered as a tool tip only while help tips are shown; the
            // cell itself carries the short label.
            if (role == Qt::ToolTipRole)
                return HelpTip::isShown() ? QVariant(divisionName(player.status)) : QVariant();
            return tag(Delegate::Tag::Status, int(player.status), shortLabel(player.status));
        case GenderColumn:
            return tag(Delegate::Tag::Gender, int(player.gender), ::title(player.gender));
        case License:
            if (role == Delegate::ToneRole)
                return int(Delegate::Tone::Secondary);
            return role == Qt::DisplayRole ? QVariant(player.license) : fontFor(role);
        case Club: {
            // For a row without a club, typing "CTM Villaverde" gives that text in the secondary
            // tone, which tells it from a club read from the file. With nothing typed the cell
            // shows the dash, also secondary.
            const PlayerImportRules::ClubCell cell
                = PlayerImportRules::clubCell(player.club, m_clubForAll);
            if (role == Qt::DisplayRole)
                return cell.text;
            if (role == Delegate::ToneRole)
                return int(cell.secondary ? Delegate::Tone::Secondary : Delegate::Tone::Primary);
            return fontFor(role);
        }
        default:
            return {};
        }
    }

private:
    // The last resort of the plain text columns: the standard font for the font role and an empty
    // value for any role they don't handle themselves.
    static QVariant fontFor(int role)
    {
        return role == Qt::FontRole ? QVariant(PlayerViewStyle::font(13)) : QVariant();
    }

    QList<PlayerProfile> m_players;
    QList<bool> m_marks;
    QString m_clubForAll;
};

PlayerImportView::PlayerImportView(PlayerStore &store, const QString &fileName,
                                   const PlayerCSV::ImportResult &result,
                                   std::function<void(const Outcome &)> onFinish,
                                   std::function<void()> onCancel, QWidget *parent)
    : PlayerSheet(std::move(onCancel), parent)
    , m_store(store)
    , m_fileName(fileName)
    , m_result(result)
    , m_onFinish(std::move(onFinish))
    , m_model(new PreviewModel(result.players, this))
{
    setFixedSize(importSheetWidth, importSheetHeight);
    setObjectName(QStringLiteral("importPreview"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *header = new QWidget(this);
    auto *headerLayout = new QVBoxLayout(header);
    headerLayout->setContentsMargins(18, 18, 18, 12);
    headerLayout->setSpacing(4);
    m_title = new QLabel(header);
    m_title->setFont(PlayerViewStyle::titleFont());
    m_fileLabel = new ToneLabel(ToneLabel::Tone::Secondary, 12, header);
    m_fileLabel->setText(fileName);
    headerLayout->addWidget(m_title);
    headerLayout->addWidget(m_fileLabel);
    layout->addWidget(header);

    auto *badges = new QHBoxLayout;
    badges->setContentsMargins(18, 0, 18, 10);
    badges->setSpacing(10);
    badges->addStretch(1);
    using PlayerViewStyle::Tint;
    // The order is fixed by showCounts, which addresses the badges by position: read, new, already
    // present, skipped. Only the total is left untinted.
    for (const auto &[tint, tinted] :
         {std::pair {Tint::Blue, false}, std::pair {Tint::Green, true},
          std::pair {Tint::Blue, true}, std::pair {Tint::Orange, true}}) {
        auto *badge = new CountBadge(tint, tinted, this);
        badges->addWidget(badge);
        m_badges.append(badge);
    }
    badges->addStretch(1);
    layout->addLayout(badges);

    m_columns = new ToneLabel(ToneLabel::Tone::Secondary, 11, this);
    m_columns->setContentsMargins(18, 0, 18, 10);
    layout->addWidget(m_columns);
    layout->addWidget(new Divider(this));

    m_table = new QTableView(this);
    // retranslate casts the horizontal header back to PlayerHeaderView without a check, so no
    // other kind of header may be set on this table.
    m_table->setHorizontalHeader(new PlayerHeaderView(m_table));
    m_table->setModel(m_model);
    m_table->setItemDelegate(new PlayerItemDelegate(m_table));
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setShowGrid(false);
    m_table->setAlternatingRowColors(true);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(PlayerItemDelegate::rowHeight);
    m_table->horizontalHeader()->setMinimumSectionSize(55);
    // Resize modes for single sections need those sections to exist, so these two calls must come
    // after setModel. The mark column keeps its width and the name column takes up whatever width
    // the others leave.
    m_table->horizontalHeader()->setSectionResizeMode(Mark, QHeaderView::Fixed);
    m_table->horizontalHeader()->setSectionResizeMode(Name, QHeaderView::Stretch);
    layout->addWidget(m_table, 1);
    layout->addWidget(new Divider(this));

    auto *options = new QWidget(this);
    auto *optionsLayout = new QVBoxLayout(options);
    optionsLayout->setContentsMargins(18, 12, 18, 12);
    optionsLayout->setSpacing(10);
    m_clubRow = new QWidget(options);
    auto *clubLayout = new QHBoxLayout(m_clubRow);
    clubLayout->setContentsMargins(0, 0, 0, 0);
    m_clubLabel = new QLabel(m_clubRow);
    m_clubLabel->setFont(PlayerViewStyle::font(13));
    m_club = new QLineEdit(m_clubRow);
    m_club->setFixedWidth(260);
    m_club->setFont(PlayerViewStyle::font(13));
    m_clubLabel->setBuddy(m_club);
    m_clubMenu = new SheetButton(SheetButton::Kind::Symbol, QString(), m_clubRow);
    m_clubMenu->setSymbol(QStringLiteral("list.bullet"), 16);
    clubLayout->addWidget(m_clubLabel);
    clubLayout->addWidget(m_club);
    clubLayout->addWidget(m_clubMenu);
    clubLayout->addStretch(1);
    optionsLayout->addWidget(m_clubRow);
    m_keepNames = new QCheckBox(options);
    m_keepNames->setChecked(true);
    m_keepNames->setFont(PlayerViewStyle::font(13));
    optionsLayout->addWidget(m_keepNames);
    m_skipped = new ToneLabel(ToneLabel::Tone::Orange, 11, options);
    m_skipped->setWordWrap(true);
    m_skipped->setVisible(!m_result.skipped.isEmpty());
    optionsLayout->addWidget(m_skipped);
    layout->addWidget(options);
    layout->addWidget(new Divider(this));

    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(14, 14, 14, 14);
    m_cancel = new SheetButton(SheetButton::Kind::Bordered, QString(), this);
    m_import = new SheetButton(SheetButton::Kind::Prominent, QString(), this);
    m_import->setDefault(true);
    // A file with no usable rows can still be previewed, with its skipped rows listed, but not
    // imported.
    m_import->setEnabled(!m_result.players.isEmpty());
    bar->addWidget(m_cancel);
    bar->addStretch(1);
    bar->addWidget(m_import);
    layout->addLayout(bar);

    // Read once, when the sheet is built: clubs that reach the store later do not appear in this
    // menu. With no clubs the button is hidden.
    const QStringList clubs = m_store.clubs();
    m_clubMenu->setVisible(!clubs.isEmpty());
    auto *clubMenu = new QMenu(m_clubMenu);
    for (const QString &club : clubs) {
        QString text = club;
        // A single ampersand in a menu text marks a shortcut letter and would not be shown, so "A
        // & B" is written "A && B". The lambda captures the unaltered name, which is what goes
        // into the field.
        text.replace(u'&', QStringLiteral("&&"));
        connect(clubMenu->addAction(text), &QAction::triggered, this, [this, club] {
            m_club->setText(club);
            // setText does not emit textEdited, the signal that carries typed text to the model,
            // so a club picked from the menu has to be passed on here.
            m_model->setClubForAll(club);
        });
    }
    connect(m_clubMenu, &QPushButton::clicked, this, [this, clubMenu] {
        clubMenu->popup(m_clubMenu->mapToGlobal(QPoint(0, m_clubMenu->height())));
    });
    connect(m_club, &QLineEdit::textEdited, m_model, &PreviewModel::setClubForAll);
    connect(m_cancel, &QPushButton::clicked, this, &PlayerImportView::reject);
    connect(m_import, &QPushButton::clicked, this, &PlayerImportView::performImport);
    connect(&m_store, &PlayerStore::playersChanged, this, &PlayerImportView::refreshCounts);

    // The counts must exist before retranslate, which shows them without computing them. Both
    // calls use the badges, labels and table, so they come after all of these are built.
    refreshCounts();
    retranslate();
    WindowKeyboard::install(this);
}

PlayerImportView::~PlayerImportView() = default;

QString PlayerImportView::clubForAll() const
{
    return m_club->text();
}

void PlayerImportView::performImport()
{
    // Also stops a second start while a merge is running, which would import the same rows twice.
    if (m_result.players.isEmpty() || m_importing)
        return;
    // A federation's list takes a while to merge and write: done off the GUI thread, which the
    // overlay's server and the phones share, with the sheet's controls off until it is.
    m_importing = true;
    for (QWidget *control :
         std::initializer_list<QWidget *> {m_import, m_cancel, m_club, m_clubMenu, m_keepNames})
        control->setEnabled(false);
    // The counts are of no use any more, and would be worked out again for the whole import
    // when the store changes.
    disconnect(&m_store, &PlayerStore::playersChanged, this, &PlayerImportView::refreshCounts);
    // The check box and the club are read now, on the GUI thread, and passed as values of this
    // moment. The club is the raw text of the field, untrimmed here.
    m_store.mergeInBackground(m_result.players, m_keepNames->isChecked(), clubForAll(), this,
                              [this](const Outcome &outcome) {
                                  // Cleared before the callback runs, so that a reject() made from
                                  // inside it is not refused.
                                  m_importing = false;
                                  if (m_onFinish)
                                      m_onFinish(outcome);
                              });
}

// Disabling the cancel button does not cover the other ways a dialog can be rejected, such as
// Escape, so the running merge is checked here too. The request is dropped, not postponed.
void PlayerImportView::reject()
{
    if (m_importing)
        return;
    PlayerSheet::reject();
}

void PlayerImportView::refreshCounts()
{
    // Matching a federation's list against the database is the sheet's longest work: done once
    // per change of the store, not again for a change of language.
    const QList<bool> marks = PlayerImportRules::newMarks(m_store, m_result.players);
    // The table's marks and the badges' numbers come from the same list, so they cannot disagree:
    // the rows marked new are exactly those counted as new.
    m_model->setMarks(marks);
    m_counts = PlayerImportRules::counts(marks, m_result.skipped.size());
    showCounts();
}

// Rewrites the badges from the stored counts without touching the store, which makes it cheap
// enough for a change of language. The casts are unchecked and rely on the constructor putting
// nothing but CountBadge objects in the list, four of them.
void PlayerImportView::showCounts()
{
    static_cast<CountBadge *>(m_badges.at(0))->set(m_counts.read, tr("leídos"));
    static_cast<CountBadge *>(m_badges.at(1))->set(m_counts.added, tr("nuevos"));
    static_cast<CountBadge *>(m_badges.at(2))
        ->set(m_counts.existing, tr("ya estaban (se actualizan)"));
    static_cast<CountBadge *>(m_badges.at(3))->set(m_counts.skipped, tr("filas saltadas"));
    // The other three badges stay visible even at zero; this one appears only when rows were
    // skipped.
    m_badges.at(3)->setVisible(m_counts.skipped > 0);
}

// The constructor creates the controls without their wording and calls this once to fill it in, so
// a new translatable text belongs here to follow a change of language.
void PlayerImportView::retranslate()
{
    setWindowTitle(tr("Importar jugadores"));
    m_title->setText(tr("Importar jugadores"));
    m_columns->setText(tr("Columnas reconocidas: ")
                       + m_result.recognizedColumns.join(QStringLiteral(", ")));
    m_model->retranslate();
    // Runs after the model has announced its new titles, because the widths are measured from
    // them. A column gets its ideal width unless its title needs more: "Licencia" has 70 and grows
    // if the translated title does not fit. Widths the operator dragged are set again at each
    // change of language.
    static_cast<PlayerHeaderView *>(m_table->horizontalHeader())->fitSections([](int column) {
        return previewColumns[size_t(column)].idealWidth;
    });
    m_clubLabel->setText(tr("Club para los que no lo traen"));
    m_club->setPlaceholderText(tr("Opcional, por ejemplo CTM Villaverde"));
    HelpTip::attach(m_clubRow,
                    tr("Los listados de la federación son de un solo club y no llevan "
                       "columna de club"));
    const QString clubMenuHelp = tr("Elegir un club que ya está en la base de datos");
    m_clubMenu->setAccessibleName(clubMenuHelp);
    HelpTip::attach(m_clubMenu, clubMenuHelp);
    m_keepNames->setText(tr("Mantener el nombre de marcador de los jugadores que ya estaban"));
    HelpTip::attach(m_keepNames,
                    tr("Si lo quitas, se usa el nombre de marcador que sale del "
                       "archivo"));
    // With no skipped rows this yields the heading alone, but the label was hidden by the
    // constructor in that case.
    m_skipped->setText(PlayerImportRules::skippedText(m_result.skipped));
    m_cancel->setText(tr("Cancelar"));
    HelpTip::attach(m_cancel, tr("Cerrar sin importar nada"));
    // Counts all the rows to be merged, new and already present alike: 4 new and 6 existing
    // players read as 10. Skipped rows are not included.
    m_import->setText(tr("Importar %1 jugadores").arg(m_result.players.size()));
    HelpTip::attach(m_import, tr("Añadir los nuevos y actualizar los que ya estaban"));
    m_table->setAccessibleName(tr("Jugadores del archivo"));
    showCounts();
}
