/*
 * Asks which side serves first and passes the answer to the flow. The constructor builds the whole
 * sheet once, with the names the model holds at that moment, and wires its buttons straight to
 * methods of PanelFlow. The sheet keeps no answer and does not close itself on a click, so whoever
 * opened it has to follow the flow's state. The flow is held by reference and must outlive the
 * sheet.
 */
#include "panel/FirstServiceSheet.h"

#include "app/ScoreboardModel.h"
#include "flow/PanelFlow.h"
#include "panel/FocusRing.h"
#include "panel/PanelButton.h"
#include "panel/PanelFont.h"
#include "panel/PanelLabel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Builds one of the two large answers, with the symbol above, then the title, and the side's name
// as the detail line. The accessible name is the title alone.
PanelButton *serveButton(const QString &title, const QString &symbol, const QString &name,
                         QWidget *parent)
{
    auto *button = new PanelButton(parent);
    PanelButton::Look look;
    look.fill = PanelPalette::buttonBackground;
    look.ink = PanelPalette::text;
    look.border = PanelPalette::border;
    look.radius = 10;
    look.font = panelFont(15, QFont::DemiBold);
    button->setLook(look);
    button->setSymbol(symbol);
    button->setSymbolPlacement(PanelButton::SymbolPlacement::Above);
    button->setSymbolSize(34);
    button->setLine(title);
    button->setDetailLine(name);
    button->setAccessibleName(title);
    button->setMinimumSize(110, 118);
    // Both answers expand equally: at the sheet's minimum width of 460, less margins of 48 and the
    // gap of 16, each gets 198 pixels, well over its own minimum of 110.
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

} // namespace

QString FirstServiceSheet::title()
{
    return tr("Comenzar partido");
}

FirstServiceSheet::FirstServiceSheet(PanelFlow &flow, QWidget *parent)
    : QDialog(parent)
    , m_flow(flow)
{
    setWindowTitle(title());
    setAccessibleName(windowTitle());
    setMinimumWidth(460);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(18);

    auto *headings = new QVBoxLayout;
    headings->setSpacing(4);
    auto *heading = new PanelLabel(PanelPalette::text, this);
    heading->setFont(panelFont(22, QFont::Bold));
    heading->setText(title());
    heading->setAlignment(Qt::AlignCenter);
    auto *question = new PanelLabel(PanelPalette::secondaryText, this);
    question->setFont(panelFont(13, QFont::Normal));
    question->setText(tr("¿Quién tiene el primer servicio?"));
    question->setAlignment(Qt::AlignCenter);
    headings->addWidget(heading);
    headings->addWidget(question);
    column->addLayout(headings);

    const ScoreboardModel &model = m_flow.model();
    auto *choices = new QHBoxLayout;
    choices->setSpacing(16);
    auto *left = serveButton(tr("Saca izquierda"), QStringLiteral("arrow.left.circle.fill"),
                             model.nameLeft(), this);
    auto *right = serveButton(tr("Saca derecha"), QStringLiteral("arrow.right.circle.fill"),
                              model.nameRight(), this);
    choices->addWidget(left);
    choices->addWidget(right);
    column->addLayout(choices);
    connect(left, &PanelButton::clicked, &m_flow, &PanelFlow::firstServiceLeftAction);
    connect(right, &PanelButton::clicked, &m_flow, &PanelFlow::firstServiceRightAction);

    auto *cancel = new PanelButton(this);
    PanelButton::Look look;
    look.fill = PanelPalette::buttonBackground;
    look.ink = PanelPalette::text;
    look.border = PanelPalette::border;
    look.font = PanelPalette::buttonFont();
    cancel->setLook(look);
    cancel->setLine(tr("Cancelar"));
    cancel->setAccessibleName(tr("Cancelar"));
    cancel->setFixedSize(120, 30);
    connect(cancel, &PanelButton::clicked, &m_flow, &PanelFlow::cancelFirstService);
    column->addWidget(cancel, 0, Qt::AlignHCenter);

    // Neither side is the default: Return gives the side the focus stands on, shown from the
    // start.
    left->setFocus();
    // setFocus() on a sheet that is not shown yet only chooses the widget that takes the focus
    // once the window is active; the ring also needs the window marked, which this does.
    showFocusRingsFromTheStart(this);
}

void FirstServiceSheet::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The colour is resolved for this widget at each paint rather than stored.
    painter.fillRect(rect(), PanelPalette::resolveColor(PanelPalette::cardBackground, this));
}
