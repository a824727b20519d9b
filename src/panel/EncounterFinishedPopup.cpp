/*
 * Builds the whole dialog once from the winner's emblem and name as the flow gives them at that
 * moment; later changes in the flow do not reach it. The contents go into one column between two
 * equal stretches, which centre them. The height is set last because it depends on how the texts
 * wrap. Pressing the accept button only calls the flow, and nothing here closes the dialog in
 * answer.
 */
#include "panel/EncounterFinishedPopup.h"

#include "app/Symbols.h"
#include "flow/PanelFlow.h"
#include "panel/FocusRing.h"
#include "panel/PanelButton.h"
#include "panel/PanelFont.h"
#include "panel/PanelLabel.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// No alpha is needed: a QColor made from a QRgb ignores it and is opaque.
constexpr QRgb trophyYellow = 0xFFCC00;
constexpr int popupWidth = 560;
constexpr int popupHeight = 460;
constexpr int shieldSide = 120;

} // namespace

QString EncounterFinishedPopup::title()
{
    return tr("Fin del encuentro");
}

EncounterFinishedPopup::EncounterFinishedPopup(PanelFlow &flow, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(title());
    setAccessibleName(windowTitle());
    // The height at the end is calculated for this same width, so both must use one constant.
    setFixedWidth(popupWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(40, 40, 40, 40);
    column->setSpacing(26);
    column->addStretch(1);

    auto *emblem = new QLabel(this);
    emblem->setAlignment(Qt::AlignCenter);
    const QImage shield = flow.encounterWinnerEmblem();
    const qreal ratio = devicePixelRatioF();
    if (!shield.isNull()) {
        // Scaled in device pixels to stay sharp. At a ratio of 2 the box is 240 by 240, and a
        // shield of 300 by 600 becomes 120 by 240.
        QPixmap pixmap = QPixmap::fromImage(shield.scaled(
            QSize(shieldSide, shieldSide) * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        // Without the ratio the label would take those pixels as points and show the shield twice
        // as large.
        pixmap.setDevicePixelRatio(ratio);
        emblem->setPixmap(pixmap);
        // A wide shield comes out lower than the box, so the fixed height gives the texts below
        // the same start for any shield.
        emblem->setFixedHeight(shieldSide);
    } else {
        QPixmap trophy = QPixmap::fromImage(Symbols::image(
            QStringLiteral("trophy.fill"), QSize(72, 72), QColor(trophyYellow), ratio));
        emblem->setPixmap(trophy);
    }
    column->addWidget(emblem);

    // Adds a centred, wrapping label to the column and returns it, so that a caller can still
    // change its ink, as the second line does.
    const auto line = [this, column](const QString &text, double size, QFont::Weight weight) {
        auto *label = new PanelLabel(PanelPalette::text, this);
        label->setFont(panelFont(size, weight));
        label->setText(text);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        column->addWidget(label);
        return label;
    };
    line(title(), 34, QFont::Bold);
    line(tr("Ha ganado"), 22, QFont::Medium)->setInk(PanelPalette::secondaryText);
    line(flow.encounterWinnerName(), 30, QFont::Black);

    auto *accept = new PanelButton(this);
    PanelButton::Look look;
    look.fill = PanelPalette::primaryButton;
    look.ink = PanelPalette::primaryButtonText;
    look.radius = 10;
    look.font = panelFont(15, QFont::DemiBold);
    accept->setLook(look);
    accept->setLine(tr("Aceptar"));
    accept->setAccessibleName(tr("Aceptar"));
    // As the default button it is also pressed by Return when the focus is not on it.
    accept->setDefault(true);
    accept->setFocus();
    showFocusRingsFromTheStart(this);
    accept->setFixedSize(160, 40);
    connect(accept, &PanelButton::clicked, &flow, &PanelFlow::acceptEncounterFinished);
    column->addWidget(accept, 0, Qt::AlignHCenter);
    column->addStretch(1);

    // A club name that wraps onto more lines needs more than the usual height: the popup grows
    // rather than squeeze the shield and the texts.
    setFixedHeight(std::max(popupHeight, column->totalHeightForWidth(popupWidth)));
}

// The colour is resolved at each paint instead of being stored, and the fill covers the whole
// dialog beneath its labels.
void EncounterFinishedPopup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), PanelPalette::resolveColor(PanelPalette::cardBackground, this));
}
