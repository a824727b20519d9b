/*
 * Builds a fixed-width placeholder dialog that shows the given window name over a short note, with
 * one button that rejects it, and paints its own background.
 */
#include "panel/StandInSheet.h"

#include "panel/PanelButton.h"
#include "panel/PanelFont.h"
#include "panel/PanelLabel.h"

#include <QPainter>
#include <QVBoxLayout>

StandInSheet::StandInSheet(const QString &windowName, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(windowName);
    setAccessibleName(windowName);
    // Only the width is fixed: less the side margins, 420 - 24 - 24 leaves 372 for the note to
    // wrap in, and the height stays free for longer translations.
    setFixedWidth(420);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 22, 24, 20);
    column->setSpacing(10);
    auto *heading = new PanelLabel(PanelPalette::text, this);
    heading->setFont(panelFont(16, QFont::Bold));
    heading->setText(windowName);
    auto *note = new PanelLabel(PanelPalette::secondaryText, this);
    note->setFont(panelFont(13, QFont::Normal));
    note->setWordWrap(true);
    note->setText(tr("Esta ventana llegará en una próxima versión."));
    auto *close = new PanelButton(this);
    PanelButton::Look look;
    look.fill = PanelPalette::primaryButton;
    look.ink = PanelPalette::primaryButtonText;
    look.font = PanelPalette::buttonFont();
    close->setLook(look);
    close->setLine(tr("Cerrar"));
    close->setAccessibleName(tr("Cerrar"));
    close->setDefault(true);
    close->setFixedSize(110, 32);
    // Closing through reject() runs no accept path; SheetHost lowers the sheet's flag after it has
    // closed.
    connect(close, &PanelButton::clicked, this, &QDialog::reject);
    column->addWidget(heading);
    column->addWidget(note);
    column->addSpacing(8);
    column->addWidget(close, 0, Qt::AlignRight);
}

void StandInSheet::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Resolved at each paint, not stored, so a repaint takes the colour current for this widget.
    painter.fillRect(rect(), PanelPalette::resolveColor(PanelPalette::cardBackground, this));
}
