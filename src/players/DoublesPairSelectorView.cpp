/*
 * Builds a sheet with one column of checkable rows per side and keeps the rows in step with a
 * DoublesPairSelection, which has the last word. A toggled row is offered to the selection, then
 * refresh() writes the selection's state back to the rows and to the continue button. The
 * constructor first builds the controls, then lets retranslate() fill in the titles and button
 * texts.
 */
#include "players/DoublesPairSelectorView.h"

#include "app/HelpTip.h"
#include "app/Symbols.h"
#include "panel/FocusRing.h"
#include "panel/WindowKeyboard.h"
#include "players/PlayerViewStyle.h"
#include "players/SheetButton.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int pairSheetWidth = 760;
constexpr int pairSheetHeight = 520;
// Two columns and the gap between them take 300 + 24 + 300 = 624 of the 696 left inside the
// sheet's margins (760 - 2 × 32).
constexpr int rowWidth = 300;
constexpr int checkSide = 18;

// One name of a lineup: tinted blue with a check mark while chosen.
class PairRow final : public QPushButton
{
public:
    PairRow(const QString &name, QWidget *parent)
        : QPushButton(name, parent)
    {
        setCheckable(true);
        // A push button in a dialog is auto-default unless told otherwise, and a focused row would
        // then become the dialog's default button.
        setAutoDefault(false);
        setCursor(Qt::PointingHandCursor);
        setFont(PlayerViewStyle::font(15, QFont::DemiBold));
        // One line of text plus the 12 above and below that paintEvent() takes off again. The font
        // has to be set before this, since its height is measured here.
        setFixedSize(rowWidth, QFontMetrics(font()).height() + 24);
        paintsOwnFocusRing(this);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        using namespace PlayerViewStyle;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPalette &colors = palette();
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 10, 10);
        const QColor blue = tint(Tint::Blue, colors);
        QColor fill = isChecked() ? withAlpha(blue, 0.18)
                                  : withAlpha(QColor(0x8E, 0x8E, 0x93), isDark(colors) ? 0.2 : 0.1);
        // Tested after the checked state, so a row held down gets the stronger blue whether it is
        // chosen or not.
        if (isDown())
            fill = withAlpha(blue, 0.28);
        painter.fillPath(shape, fill);
        // The panel's ring when the keyboard reached the row, clearly on a chosen row's tint too.
        paintFocusRingIfShown(painter, this, QRectF(rect()), 10);
        const QRectF content = QRectF(rect()).adjusted(12, 12, -12, -12);
        // The check mark takes its room from the name: 300 - 24 = 276 wide while unchosen, 276 -
        // 18 - 8 = 250 while chosen. A long name can therefore be cut shorter once its row is
        // chosen.
        const double textWidth = content.width() - (isChecked() ? checkSide + 8 : 0);
        painter.setPen(primary(colors));
        painter.setFont(font());
        painter.drawText(QRectF(content.left(), content.top(), textWidth, content.height()),
                         Qt::AlignVCenter | Qt::AlignLeft,
                         QFontMetrics(font()).elidedText(text(), Qt::ElideRight, int(textWidth)));
        if (isChecked())
            Symbols::paint(painter, QStringLiteral("checkmark.circle.fill"),
                           QRectF(content.right() - checkSide,
                                  content.center().y() - checkSide / 2.0, checkSide, checkSide),
                           blue);
    }
};

} // namespace

DoublesPairSelectorView::DoublesPairSelectorView(
    const QStringList &homePlayers, const QStringList &visitorPlayers,
    std::function<void()> onCancel,
    std::function<void(const QStringList &, const QStringList &)> onConfirm, QWidget *parent)
    : PlayerSheet(std::move(onCancel), parent)
    , m_selection(homePlayers, visitorPlayers)
    , m_onConfirm(std::move(onConfirm))
{
    setFixedSize(pairSheetWidth, pairSheetHeight);
    setObjectName(QStringLiteral("doublesPairSelector"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 32, 32, 32);
    layout->setSpacing(22);

    m_title = new QLabel(this);
    m_title->setFont(PlayerViewStyle::font(28, QFont::Bold));
    layout->addWidget(m_title);
    m_subtitle = new ToneLabel(ToneLabel::Tone::Secondary, 13, this);
    m_subtitle->setWordWrap(true);
    layout->addWidget(m_subtitle);

    auto *columns = new QHBoxLayout;
    columns->setSpacing(24);
    for (const auto side :
         {DoublesPairSelection::Side::Home, DoublesPairSelection::Side::Visitor}) {
        m_columns.append(makeColumn(side));
        // Aligned to the top, so lineups of different lengths start at the same height and the
        // shorter column is not stretched to match.
        columns->addWidget(m_columns.last().box, 0, Qt::AlignTop);
    }
    columns->addStretch(1);
    layout->addLayout(columns);
    layout->addStretch(1);

    auto *bar = new QHBoxLayout;
    m_cancel = new SheetButton(SheetButton::Kind::Bordered, QString(), this);
    m_continue = new SheetButton(SheetButton::Kind::Prominent, QString(), this);
    bar->addWidget(m_cancel);
    bar->addStretch(1);
    bar->addWidget(m_continue);
    layout->addLayout(bar);

    connect(m_cancel, &QPushButton::clicked, this, &DoublesPairSelectorView::reject);
    connect(m_continue, &QPushButton::clicked, this, [this] {
        // Calling an empty std::function would throw, so a sheet built without the callback does
        // nothing here.
        if (!m_selection.canContinue() || !m_onConfirm)
            return;
        const auto [home, visitor] = m_selection.confirm();
        m_onConfirm(home, visitor);
    });

    // Needs the labels, both columns and both buttons to exist, as it writes to all of them. It
    // ends in refresh(), which leaves the continue button disabled while nothing is chosen.
    retranslate();
    // Return presses the focused row or button: "Cancelar" cancels, "Continuar" goes on.
    WindowKeyboard::install(this);
}

// The returned Column holds plain pointers: the sheet owns the box, and the box owns the title and
// the rows. A row's index in `rows` is its position in the lineup, which refresh() and
// retranslate() rely on.
DoublesPairSelectorView::Column DoublesPairSelectorView::makeColumn(DoublesPairSelection::Side side)
{
    Column column {side, nullptr, nullptr, {}};
    column.box = new QWidget(this);
    auto *layout = new QVBoxLayout(column.box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    column.title = new QLabel(column.box);
    column.title->setFont(PlayerViewStyle::font(15, QFont::DemiBold));
    layout->addWidget(column.title);
    const QStringList &players = m_selection.players(side);
    for (qsizetype position = 0; position < players.size(); ++position) {
        auto *row = new PairRow(DoublesPairSelection::shownName(players.at(position), position),
                                column.box);
        // A click, the space bar or a screen reader's Toggle: the choice follows the row, and a
        // row the selection refuses (a third on its side) goes back.
        connect(row, &QPushButton::toggled, this, [this, side, position](bool chosen) {
            // Ends the loop with refresh(), whose setChecked() emits toggled again. With rows 0
            // and 1 chosen, checking row 2 is refused by toggle(); refresh() unchecks it, this
            // runs again with false, finds the selection agrees and returns. Without the test,
            // that second call would reach toggle() as if the user had acted.
            if (chosen == m_selection.isChosen(side, position))
                return;
            m_selection.toggle(side, position);
            refresh();
        });
        layout->addWidget(row);
        column.rows.append(row);
    }
    return column;
}

// Goes from the selection to the controls, never back. Rows already in the right state emit
// nothing, so running over both columns after each change is harmless.
void DoublesPairSelectorView::refresh()
{
    for (const Column &column : std::as_const(m_columns)) {
        for (qsizetype position = 0; position < column.rows.size(); ++position)
            column.rows.at(position)->setChecked(m_selection.isChosen(column.side, position));
    }
    m_continue->setEnabled(m_selection.canContinue());
}

void DoublesPairSelectorView::retranslate()
{
    const QString title = tr("Dobles de desempate");
    setWindowTitle(title);
    m_title->setText(title);
    m_subtitle->setText(
        tr("Selecciona dos jugadores de cada equipo para jugar el partido decisivo."));
    for (const Column &column : std::as_const(m_columns)) {
        const QString sideTitle = column.side == DoublesPairSelection::Side::Home
            ? tr("Equipo local")
            : tr("Equipo visitante");
        column.title->setText(sideTitle);
        column.box->setAccessibleName(sideTitle);
        const QStringList &players = m_selection.players(column.side);
        // The rows are renewed too, because the text standing in for a blank name is translated.
        // Their checked state stays as it is.
        for (qsizetype position = 0; position < column.rows.size(); ++position)
            column.rows.at(position)->setText(
                DoublesPairSelection::shownName(players.at(position), position));
    }
    m_cancel->setText(tr("Cancelar"));
    HelpTip::attach(m_cancel, tr("Volver sin elegir las parejas"));
    m_continue->setText(tr("Continuar"));
    HelpTip::attach(m_continue, tr("Empezar el partido de dobles con las parejas elegidas"));
    refresh();
}
