/*
 * Turns a title, a message and a list of answers into an alert and reports the pressed answer by
 * its index. The constructor picks the default answer first, since the look of a button depends on
 * it, then creates the buttons in the caller's order and lastly places them, possibly in another
 * order. m_buttons keeps the caller's order, so its positions match the indices given to onButton.
 * The alert does not close itself; closing is left to what the callback sets in motion.
 */
#include "panel/FlowAlert.h"

#include "panel/FocusRing.h"
#include "panel/PanelButton.h"
#include "panel/PanelFont.h"
#include "panel/PanelLabel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// A fixed width gives the word-wrapped labels a definite line length, so long texts make the alert
// taller, not wider.
constexpr int alertWidth = 440;

// Only a plain answer changes with isDefault; a destructive or cancelling one looks the same
// either way, and the cancelling one alone has a border set here.
PanelButton::Look lookOf(DialogButtonRole role, bool isDefault)
{
    PanelButton::Look look;
    look.radius = 8;
    look.font = PanelPalette::buttonFont();
    switch (role) {
    case DialogButtonRole::Destructive:
        look.fill = PanelPalette::destructiveButton;
        look.ink = PanelPalette::destructiveButtonText;
        break;
    case DialogButtonRole::Normal:
        look.fill = isDefault ? PanelPalette::primaryButton : PanelPalette::buttonBackground;
        look.ink = isDefault ? PanelPalette::primaryButtonText : PanelPalette::text;
        break;
    case DialogButtonRole::Cancel:
        look.fill = PanelPalette::buttonBackground;
        look.ink = PanelPalette::text;
        look.border = PanelPalette::border;
        break;
    }
    return look;
}

} // namespace

FlowAlert::FlowAlert(const QString &title, const QString &message,
                     const QList<DialogButton> &buttons, std::function<void(int index)> onButton,
                     QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    setAccessibleName(title);
    setFixedWidth(alertWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 22, 24, 20);
    column->setSpacing(10);

    auto *heading = new PanelLabel(PanelPalette::text, this);
    heading->setFont(panelFont(16, QFont::Bold));
    heading->setWordWrap(true);
    heading->setText(title);
    column->addWidget(heading);
    if (!message.isEmpty()) {
        auto *text = new PanelLabel(PanelPalette::secondaryText, this);
        text->setFont(panelFont(13, QFont::Normal));
        text->setWordWrap(true);
        text->setText(message);
        column->addWidget(text);
    }
    column->addSpacing(8);

    // Return presses the first plain answer; with none, the cancelling one. Never a destructive
    // answer: a stray Return must not reset a score or drop a saved encounter; Tab reaches it.
    qsizetype defaultIndex = -1;
    // The roles are tried in turn, and the test on defaultIndex ends the search at the first hit.
    // Destructive, Cancel gives 1; Cancel, Normal, Normal also gives 1; a list with only
    // destructive answers leaves -1, so no button is the default.
    for (const DialogButtonRole role : {DialogButtonRole::Normal, DialogButtonRole::Cancel}) {
        for (qsizetype i = 0; i < buttons.size() && defaultIndex < 0; ++i) {
            if (buttons.at(i).role == role)
                defaultIndex = i;
        }
    }

    // Three or more answers stand one above the other, two side by side.
    const bool stacked = buttons.size() > 2;
    QBoxLayout *row = stacked ? static_cast<QBoxLayout *>(new QVBoxLayout)
                              : static_cast<QBoxLayout *>(new QHBoxLayout);
    row->setSpacing(8);
    if (!stacked)
        row->addStretch(1);
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const DialogButton &answer = buttons.at(i);
        auto *button = new PanelButton(this);
        button->setLine(answer.title);
        button->setAccessibleName(answer.title);
        button->setLook(lookOf(answer.role, i == defaultIndex));
        button->setFixedHeight(32);
        if (stacked)
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        else
            button->setMinimumWidth(std::max(110, button->sizeHint().width()));
        button->setDefault(i == defaultIndex);
        // Each connection holds its own copy of the callback and the answer's index in the
        // caller's list, so the button's place in the row does not change what it reports.
        connect(button, &PanelButton::clicked, this, [onButton, i] { onButton(int(i)); });
        m_buttons.append(button);
    }
    // Side by side, the cancelling answer comes first, as desktop alerts place it.
    QList<PanelButton *> placed;
    if (!stacked) {
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            if (buttons.at(i).role == DialogButtonRole::Cancel)
                placed.append(m_buttons.at(i));
        }
        // The rest follow in the caller's order: Normal, Cancel is shown as Cancel, Normal, while
        // the plain button still reports 0.
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            if (buttons.at(i).role != DialogButtonRole::Cancel)
                placed.append(m_buttons.at(i));
        }
    } else {
        placed = m_buttons;
    }
    for (PanelButton *button : std::as_const(placed))
        row->addWidget(button);
    column->addLayout(row);
    // Tab follows the answers as they read.
    for (qsizetype i = 1; i < placed.size(); ++i)
        setTabOrder(placed.at(i - 1), placed.at(i));
    if (PanelButton *answer = defaultButton())
        answer->setFocus();
    showFocusRingsFromTheStart(this);
}

// Reads the mark set in the constructor; null when there are no answers or only destructive ones,
// so callers must check it.
PanelButton *FlowAlert::defaultButton() const
{
    for (PanelButton *button : m_buttons) {
        if (button->isDefault())
            return button;
    }
    return nullptr;
}

void FlowAlert::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), PanelPalette::resolveColor(PanelPalette::cardBackground, this));
}
