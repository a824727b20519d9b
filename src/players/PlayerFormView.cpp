/*
 * Builds the form for one player and keeps the edited record in m_player, not in the widgets. Each
 * input handler writes one field of m_player and calls refresh(), which shows the whole record
 * again and works out the suggestion and the state of the save button. save() passes a trimmed
 * copy to the callback, while the cancel button goes through reject(). retranslate() fills in the
 * texts and lists and ends with refresh(), so it can run only once all the widgets exist.
 */
#include "players/PlayerFormView.h"

#include "app/HelpTip.h"
#include "app/NamedComboBox.h"
#include "app/SectionHeader.h"
#include "panel/WindowKeyboard.h"
#include "players/PlayerFormRules.h"
#include "players/PlayerViewStyle.h"
#include "players/SegmentedControl.h"
#include "players/SheetButton.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

constexpr int formSheetWidth = 540;
constexpr int formSheetHeight = 560;
constexpr int formRowHeight = 40;

// The rounded box that groups the rows of one section, each row under a hairline but the first.
class FormGroup final : public QWidget
{
public:
    explicit FormGroup(QWidget *parent)
        : QWidget(parent)
        , m_grid(new QGridLayout(this))
    {
        m_grid->setContentsMargins(14, 0, 14, 0);
        m_grid->setHorizontalSpacing(16);
        m_grid->setVerticalSpacing(0);
        // The field column takes all the width that is left beside the labels.
        m_grid->setColumnStretch(1, 1);
        // Both groups share one label column, so their fields line up.
        m_grid->setColumnMinimumWidth(0, 160);
    }

    // Adds a label and its field as the next row. The accessory, if there is one, goes to the
    // right of the field and does not stretch.
    void addRow(QLabel *label, QWidget *field, QWidget *accessory = nullptr)
    {
        // A new QGridLayout already reports one row, so the count alone cannot tell an empty grid
        // from one with a single row; cell (0, 0) settles it. The first call gets row 0. The
        // second also sees a count of 1, but with the cell taken, and gets row 1.
        const int row
            = m_grid->rowCount() == 1 && !m_grid->itemAtPosition(0, 0) ? 0 : m_grid->rowCount();
        label->setFont(PlayerViewStyle::font(13));
        // With no vertical spacing in the grid, the label's minimum height is what keeps the rows
        // at least 40 high.
        label->setMinimumHeight(formRowHeight);
        // The buddy also gives assistive tools a name for the line edits, which set no accessible
        // name here.
        label->setBuddy(field);
        m_grid->addWidget(label, row, 0, Qt::AlignVCenter);
        auto *line = new QHBoxLayout;
        line->setSpacing(8);
        line->addWidget(field, 1);
        if (accessory)
            line->addWidget(accessory);
        m_grid->addLayout(line, row, 1, Qt::AlignVCenter);
        // Remembered for paintEvent(), which draws a hairline at the top of each row after the
        // first.
        m_rows.append(row);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        using namespace PlayerViewStyle;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        // A pen one unit wide is centred on the outline, so the half-unit inset keeps the whole
        // stroke inside the widget: in a box 500 wide the left edge covers 0 to 1 and the right
        // edge 499 to 500.
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
        painter.fillPath(shape, palette().color(QPalette::Base));
        painter.setPen(QPen(withAlpha(primary(palette()), 0.1), 1));
        painter.drawPath(shape);
        for (qsizetype i = 1; i < m_rows.size(); ++i) {
            const QRect cell = m_grid->cellRect(m_rows.at(i), 0);
            // The hairline starts at the left margin, level with the labels, and runs to the right
            // edge: from 14 to 500 in a box 500 wide.
            painter.fillRect(QRectF(14, cell.top(), width() - 14, 1),
                             withAlpha(primary(palette()), 0.09));
        }
    }

private:
    QGridLayout *m_grid;
    QList<int> m_rows;
};

QLineEdit *makeField(QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setFont(PlayerViewStyle::font(13));
    field->setMinimumHeight(26);
    return field;
}

} // namespace

// The form edits its own copy of the player, so the caller's record does not change while the
// operator types. The cancel callback goes to the base class, and the save callback is kept for
// save().
PlayerFormView::PlayerFormView(bool isNew, const QStringList &clubs, const PlayerProfile &player,
                               std::function<void(const PlayerProfile &)> onSave,
                               std::function<void()> onCancel, QWidget *parent)
    : PlayerSheet(std::move(onCancel), parent)
    , m_isNew(isNew)
    , m_clubs(clubs)
    , m_onSave(std::move(onSave))
    , m_player(player)
{
    setFixedSize(formSheetWidth, formSheetHeight);
    setObjectName(QStringLiteral("playerForm"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_title = new QLabel(this);
    m_title->setFont(PlayerViewStyle::titleFont());
    m_title->setContentsMargins(20, 20, 20, 6);
    layout->addWidget(m_title);

    auto *form = new QWidget(this);
    auto *sections = new QVBoxLayout(form);
    sections->setContentsMargins(20, 12, 20, 12);
    sections->setSpacing(6);

    m_dataHeader = new SectionHeader(QString(), form);
    sections->addWidget(m_dataHeader);
    auto *details = new FormGroup(form);
    m_fullNameLabel = new QLabel(details);
    m_fullName = makeField(details);
    details->addRow(m_fullNameLabel, m_fullName);
    m_displayNameLabel = new QLabel(details);
    m_displayName = makeField(details);
    m_suggestion = new SheetButton(SheetButton::Kind::Link, QString(), details);
    details->addRow(m_displayNameLabel, m_displayName, m_suggestion);
    m_licenseLabel = new QLabel(details);
    m_license = makeField(details);
    details->addRow(m_licenseLabel, m_license);
    sections->addWidget(details);
    sections->addSpacing(14);

    m_categoryHeader = new SectionHeader(QString(), form);
    sections->addWidget(m_categoryHeader);
    auto *classification = new FormGroup(form);
    m_genderLabel = new QLabel(classification);
    m_gender = new SegmentedControl(classification);
    m_gender->setFixedWidth(220);
    // The selector has a fixed width, so it sits in a plain widget with a stretch after it: the
    // row fills the column and the selector stays at its start.
    auto *genderLine = new QWidget(classification);
    auto *genderLayout = new QHBoxLayout(genderLine);
    genderLayout->setContentsMargins(0, 0, 0, 0);
    genderLayout->addWidget(m_gender);
    genderLayout->addStretch(1);
    classification->addRow(m_genderLabel, genderLine);
    m_categoryLabel = new QLabel(classification);
    m_category = new NamedComboBox(classification);
    m_category->setFont(PlayerViewStyle::font(13));
    classification->addRow(m_categoryLabel, m_category);
    m_statusLabel = new QLabel(classification);
    m_status = new NamedComboBox(classification);
    m_status->setFont(PlayerViewStyle::font(13));
    classification->addRow(m_statusLabel, m_status);
    m_clubLabel = new QLabel(classification);
    m_club = makeField(classification);
    m_clubMenu = new SheetButton(SheetButton::Kind::Symbol, QString(), classification);
    m_clubMenu->setSymbol(QStringLiteral("list.bullet"), 16);
    // Decided once, from the clubs given to the constructor; refresh() leaves this button alone.
    m_clubMenu->setVisible(!m_clubs.isEmpty());
    classification->addRow(m_clubLabel, m_club, m_clubMenu);
    sections->addWidget(classification);
    sections->addStretch(1);
    layout->addWidget(form, 1);

    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(20, 0, 20, 18);
    m_cancel = new SheetButton(SheetButton::Kind::Bordered, QString(), this);
    m_saveButton = new SheetButton(SheetButton::Kind::Prominent, QString(), this);
    m_saveButton->setDefault(true);
    bar->addWidget(m_cancel);
    bar->addStretch(1);
    bar->addWidget(m_saveButton);
    layout->addLayout(bar);

    auto *clubMenu = new QMenu(m_clubMenu);
    for (const QString &club : std::as_const(m_clubs)) {
        QString text = club;
        // Doubled so that "&" shows as itself and does not mark a shortcut letter. The lambda
        // below takes the name as stored.
        text.replace(u'&', QStringLiteral("&&"));
        connect(clubMenu->addAction(text), &QAction::triggered, this, [this, club] {
            m_player.club = club;
            refresh();
        });
    }
    connect(m_clubMenu, &QPushButton::clicked, this, [this, clubMenu] {
        // popup() returns at once. The point (0, height) puts the menu's corner just under the
        // button's lower left corner.
        clubMenu->popup(m_clubMenu->mapToGlobal(QPoint(0, m_clubMenu->height())));
    });

    // As textEdited is not raised by setText(), refresh() can write to the fields without starting
    // these handlers again.
    connect(m_fullName, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_player.fullName = text;
        refresh();
    });
    connect(m_displayName, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_player.displayName = text;
        refresh();
    });
    connect(m_license, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_player.license = text;
        refresh();
    });
    connect(m_club, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_player.club = text;
        refresh();
    });
    connect(m_suggestion, &QPushButton::clicked, this, [this] {
        // Worked out again from the full name, because the button's title has the translated
        // wording around the suggestion. The scoreboard name is then no longer blank, so refresh()
        // hides the button.
        m_player.displayName = PlayerFormRules::suggestedDisplayName(m_player.fullName);
        refresh();
    });
    connect(m_gender, &SegmentedControl::activated, this, [this](int index) {
        // This selector has no entry for all, so the index is the position in allGenders with no
        // shift.
        m_player.gender = allGenders[size_t(index)];
        refresh();
    });
    // activated is raised only by the operator's choice. retranslate() clears and refills the
    // lists, which moves the current index; a handler on currentIndexChanged would write those
    // passing values into m_player.
    connect(m_category, &QComboBox::activated, this, [this](int index) {
        m_player.category = allPlayerCategories[size_t(index)];
        refresh();
    });
    connect(m_status, &QComboBox::activated, this, [this](int index) {
        m_player.status = allPlayerStatuses[size_t(index)];
        refresh();
    });
    connect(m_cancel, &QPushButton::clicked, this, &PlayerFormView::reject);
    connect(m_saveButton, &QPushButton::clicked, this, &PlayerFormView::save);

    retranslate();
    WindowKeyboard::install(this);
}

void PlayerFormView::save()
{
    // The save button is disabled in this same case; checking here too keeps a record without
    // names from going out however save() is reached.
    if (!PlayerFormRules::canSave(m_player))
        return;
    // Calling an empty std::function throws, hence the test. Only the copy handed over is trimmed:
    // m_player and the fields keep what was typed, and closing the form is not done here.
    if (m_onSave)
        m_onSave(PlayerFormRules::trimmedForSave(m_player));
}

void PlayerFormView::refresh()
{
    // setText() puts the cursor at the end. The field being typed in already holds the new text,
    // so it is skipped and its cursor stays where it was.
    const auto show = [](QLineEdit *field, const QString &text) {
        if (field->text() != text)
            field->setText(text);
    };
    show(m_fullName, m_player.fullName);
    show(m_displayName, m_player.displayName);
    show(m_license, m_player.license);
    show(m_club, m_player.club);
    // Enum values serve as indexes here, while the handlers read the all... arrays by index. Both
    // must keep the same order, or a choice would show as a different one.
    m_gender->setCurrentIndex(int(m_player.gender));
    m_category->setCurrentIndex(int(m_player.category));
    m_status->setCurrentIndex(int(m_player.status));

    // For "Ana García López" and a blank scoreboard name the button offers "A. García"; typing one
    // letter as the scoreboard name withdraws it. On the first call the button has no text yet, so
    // it gets a title even when there is nothing to offer.
    const std::optional<QString> suggestion = PlayerFormRules::offeredSuggestion(m_player);
    // A hidden button keeps its last title, so it keeps a name a screen reader can use.
    if (suggestion || m_suggestion->text().isEmpty())
        m_suggestion->setText(tr("Usar \"%1\"").arg(suggestion.value_or(QString())));
    m_suggestion->setVisible(suggestion.has_value());
    m_saveButton->setEnabled(PlayerFormRules::canSave(m_player));
}

void PlayerFormView::retranslate()
{
    const QString heading = m_isNew ? tr("Añadir jugador") : tr("Editar jugador");
    setWindowTitle(heading);
    m_title->setText(heading);
    m_dataHeader->setTitle(tr("Datos"));
    m_categoryHeader->setTitle(tr("Categoría"));
    m_fullNameLabel->setText(tr("Nombre completo"));
    m_fullName->setPlaceholderText(tr("Ana García López"));
    m_displayNameLabel->setText(tr("Nombre en el marcador"));
    m_displayName->setPlaceholderText(tr("A. García"));
    m_licenseLabel->setText(tr("Licencia"));
    m_license->setPlaceholderText(tr("Opcional"));
    m_genderLabel->setText(tr("Sexo"));
    QStringList genders;
    for (const Gender gender : allGenders)
        genders.append(::title(gender));
    m_gender->setItems(genders);
    m_gender->setAccessibleName(tr("Sexo"));
    m_categoryLabel->setText(tr("Categoría"));
    m_statusLabel->setText(tr("Estatus"));
    // Named by what they choose: a screen reader here reads a pop-up's value as its name.
    m_category->setAccessibleName(m_categoryLabel->text());
    m_status->setAccessibleName(m_statusLabel->text());
    // Emptied first, so that running this again does not list the choices twice. This loses the
    // selected entry, in the status list below as well.
    m_category->clear();
    for (const PlayerCategory category : allPlayerCategories)
        m_category->addItem(::title(category));
    m_status->clear();
    for (const PlayerStatus status : allPlayerStatuses)
        m_status->addItem(PlayerFormRules::statusChoiceText(status));
    HelpTip::attach(m_status,
                    tr("División en la que juega: SU Superdivisión, DH División de "
                       "Honor, PD Primera, SD Segunda (M masculina, F femenina)"));
    m_clubLabel->setText(tr("Club"));
    m_club->setPlaceholderText(tr("Opcional"));
    const QString clubMenuHelp = tr("Elegir un club que ya está en la base de datos");
    m_clubMenu->setAccessibleName(clubMenuHelp);
    HelpTip::attach(m_clubMenu, clubMenuHelp);
    HelpTip::attach(m_suggestion, tr("Rellenar con la inicial y el primer apellido"));
    m_cancel->setText(tr("Cancelar"));
    HelpTip::attach(m_cancel, tr("Cerrar sin guardar los cambios"));
    m_saveButton->setText(m_isNew ? tr("Añadir jugador") : tr("Guardar cambios"));
    HelpTip::attach(m_saveButton, tr("Guardar el jugador en la base de datos"));
    // Has to come after the lists are filled: it selects the entries again from m_player and,
    // while a suggestion is on offer, renews its title in the current language.
    refresh();
}
