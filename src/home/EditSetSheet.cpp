/*
 * Shows two score fields and keeps the red message and the save button in step with what is typed.
 * Each edit in either field reaches entriesChanged(), which asks m_check for the message and for
 * whether saving is allowed. The constructor builds the widgets and then calls retranslate(),
 * which fills in the texts and runs the first check, so the sheet opens with its message and
 * button already settled. Saving and cancelling end in the owner's callbacks, and the dialog stays
 * up until the owner takes it down.
 */
#include "home/EditSetSheet.h"

#include "app/HelpTip.h"
#include "home/HomePalette.h"
#include "home/HomeStyle.h"
#include "home/ProminentButton.h"
#include "panel/WindowKeyboard.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The name below a field gets more room than the field itself; a name wider than nameWidth is cut
// with an ellipsis in retranslate().
constexpr int fieldWidth = 84;
constexpr int nameWidth = 150;
// Kept free even while the message is empty, because the sheet's size is fixed once in the
// constructor and a message that appears later needs the room.
constexpr int messageMinimumHeight = 32;

} // namespace

// The initial scores go both into the fields as text and into m_check as numbers. Every widget has
// the sheet as parent, so Qt deletes them with it.
EditSetSheet::EditSetSheet(int64_t setNumber, const QString &leftName, const QString &rightName,
                           int64_t initialLeft, int64_t initialRight, int64_t pointsToWin,
                           Validate validate, Save onSave, std::function<void()> onCancel,
                           QWidget *parent)
    : QDialog(parent)
    , m_setNumber(setNumber)
    , m_leftName(leftName)
    , m_rightName(rightName)
    , m_check(initialLeft, initialRight, pointsToWin, std::move(validate))
    , m_onSave(std::move(onSave))
    , m_onCancel(std::move(onCancel))
    , m_title(new QLabel(this))
    , m_hint(new QLabel(this))
    , m_leftField(new QLineEdit(QString::number(initialLeft), this))
    , m_rightField(new QLineEdit(QString::number(initialRight), this))
    , m_leftNameLabel(new QLabel(this))
    , m_rightNameLabel(new QLabel(this))
    , m_message(new QLabel(this))
    , m_cancelButton(new QPushButton(this))
    , m_saveButton(new ProminentButton(QString(), HomePalette::blueFill, this))
{
    setObjectName(QStringLiteral("editSetSheet"));

    m_title->setFont(sizedFont(font(), 22, QFont::Bold));
    m_hint->setForegroundRole(QPalette::PlaceholderText);
    m_hint->setWordWrap(true);

    const QFont scoreFont = sizedFont(font(), 28, QFont::DemiBold);
    const QFont captionFont = sizedFont(font(), 11, QFont::Normal);
    // Both sides are built by this one helper, so they stay alike. It captures the local fonts by
    // reference, which holds because it is called only inside the constructor.
    const auto makeEntry = [&](QLineEdit *field, QLabel *name) {
        field->setFont(scoreFont);
        field->setAlignment(Qt::AlignCenter);
        field->setFixedWidth(fieldWidth);
        // The height follows the metrics of the large score font, so the digits fit whatever font
        // family is in use.
        field->setMinimumHeight(QFontMetrics(scoreFont).height() + 12);
        name->setFont(captionFont);
        name->setForegroundRole(QPalette::PlaceholderText);
        name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        name->setFixedWidth(nameWidth);
        auto *column = new QVBoxLayout;
        column->setSpacing(6);
        column->addWidget(field, 0, Qt::AlignHCenter);
        column->addWidget(name, 0, Qt::AlignHCenter);
        return column;
    };
    auto *dash = new QLabel(QStringLiteral("–"), this);
    dash->setFont(sizedFont(font(), 28, QFont::DemiBold));
    dash->setContentsMargins(0, 4, 0, 0);
    auto *scores = new QHBoxLayout;
    scores->setSpacing(14);
    scores->addStretch(1);
    scores->addLayout(makeEntry(m_leftField, m_leftNameLabel));
    scores->addWidget(dash, 0, Qt::AlignTop);
    scores->addLayout(makeEntry(m_rightField, m_rightNameLabel));
    scores->addStretch(1);

    m_message->setFont(captionFont);
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_message->setMinimumHeight(messageMinimumHeight);
    colourMessage();

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_cancelButton);
    buttons->addStretch(1);
    buttons->addWidget(m_saveButton);
    // A push button in a QDialog is auto-default and would become the default button on taking the
    // focus. With this off for both, the save button remains the default wherever the focus is.
    m_cancelButton->setAutoDefault(false);
    m_saveButton->setAutoDefault(false);
    m_saveButton->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 28, 28, 28);
    layout->setSpacing(18);
    layout->addWidget(m_title);
    layout->addWidget(m_hint);
    layout->addLayout(scores);
    layout->addWidget(m_message);
    layout->addLayout(buttons);

    // Connected after the fields got their initial text, so that text causes no signal; the first
    // check comes from retranslate() below.
    connect(m_leftField, &QLineEdit::textChanged, this, &EditSetSheet::entriesChanged);
    connect(m_rightField, &QLineEdit::textChanged, this, &EditSetSheet::entriesChanged);
    // The button takes the same road as Escape, through the overridden reject().
    connect(m_cancelButton, &QPushButton::clicked, this, &EditSetSheet::reject);
    connect(m_saveButton, &QPushButton::clicked, this, &EditSetSheet::save);

    // The texts must be in place before the height is measured, as the number of lines the hint
    // wraps to depends on them.
    retranslate();
    // The hint wraps: the height follows the fixed width.
    setFixedSize(sheetWidth,
                 layout->hasHeightForWidth() ? layout->heightForWidth(sheetWidth)
                                             : layout->sizeHint().height());
    // The left score starts selected, so the first digit typed replaces it.
    m_leftField->setFocus();
    m_leftField->selectAll();
    // Return on "Cancelar" cancels; "Guardar" takes it only from a field.
    WindowKeyboard::install(this);
}

QString EditSetSheet::message() const
{
    return m_message->text();
}

// Reads the fields afresh at each call, so a caller gets the same answer as the save button.
bool EditSetSheet::canSave() const
{
    return m_check.canSave(m_leftField->text(), m_rightField->text());
}

// QDialog::reject() is not called, so the dialog is not hidden here; without a callback,
// cancelling has no effect.
void EditSetSheet::reject()
{
    if (m_onCancel)
        m_onCancel();
}

void EditSetSheet::entriesChanged()
{
    // Message and button are worked out from the same two texts in one go, so they cannot describe
    // different entries.
    m_message->setText(m_check.message(m_leftField->text(), m_rightField->text()));
    m_saveButton->setEnabled(canSave());
}

// The score rules are kept by the disabled button, which sends no click. This slot only needs both
// texts to read as numbers, and returns without a word if one does not.
void EditSetSheet::save()
{
    const std::optional<int64_t> left = readSetEntry(m_leftField->text());
    const std::optional<int64_t> right = readSetEntry(m_rightField->text());
    if (left && right && m_onSave)
        m_onSave(*left, *right);
}

// Runs at construction and again at each language change. It leaves the field contents alone, so
// scores already typed survive the change.
void EditSetSheet::retranslate()
{
    setWindowTitle(tr("Corregir set %1").arg(m_setNumber));
    m_title->setText(tr("Corregir set %1").arg(m_setNumber));
    m_hint->setText(tr("Pon el tanteo final de este set. El marcador, OBS, la pantalla y el acta "
                       "se actualizan solos."));
    const auto showName = [](QLabel *label, const QString &name) {
        const QString shown = name.isEmpty() ? QStringLiteral("—") : name;
        // The width is measured in the label's own font, so the caption font has to be set before
        // this runs, as the constructor does.
        label->setText(label->fontMetrics().elidedText(shown, Qt::ElideRight, nameWidth));
    };
    showName(m_leftNameLabel, m_leftName);
    showName(m_rightNameLabel, m_rightName);
    // Each field says whose points it holds: after a change of ends the players no longer sit
    // where they played this set. The side is told as well.
    const auto nameField = [this](QLineEdit *field, const QString &name, const QString &side) {
        // A name made only of spaces counts as missing here, and the field is then announced by
        // its side alone.
        const QString player = name.trimmed();
        field->setAccessibleName(player.isEmpty() ? side : tr("Puntos de %1").arg(player));
        field->setAccessibleDescription(side);
    };
    nameField(m_leftField, m_leftName, tr("Puntos de la izquierda"));
    nameField(m_rightField, m_rightName, tr("Puntos de la derecha"));
    m_cancelButton->setText(tr("Cancelar"));
    HelpTip::attach(m_cancelButton, tr("Cerrar sin cambiar nada"));
    m_saveButton->setText(tr("Guardar"));
    HelpTip::attach(m_saveButton, tr("Guardar el nuevo tanteo de este set"));
    // The message is text too, so it is asked for again along with the rest.
    entriesChanged();
}

void EditSetSheet::colourMessage()
{
    QPalette messagePalette = m_message->palette();
    // The red is resolved against the sheet's palette and stored in the label's. The sheet
    // therefore gets no palette change of its own from this, and changeEvent() does not call
    // itself in a loop.
    messagePalette.setColor(QPalette::WindowText,
                            PanelPalette::resolveColor(HomePalette::redText, palette()));
    m_message->setPalette(messagePalette);
}

void EditSetSheet::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::PaletteChange)
        colourMessage();
    QDialog::changeEvent(event);
}
