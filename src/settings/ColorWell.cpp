/*
 * Keeps one opaque colour and paints it as a swatch on an ordinary button bevel. A click opens a
 * single chooser, whose signals go to choose(); that stores the colour through setColor() and then
 * emits edited(), while a direct setColor() stays silent.
 */
#include "settings/ColorWell.h"

#include <QColorDialog>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStylePainter>

ColorWell::ColorWell(QWidget *parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
    setFixedSize(44, 24);
    connect(this, &QPushButton::clicked, this, &ColorWell::openChooser);
}

void ColorWell::setLabel(const QString &label)
{
    setAccessibleName(label);
}

void ColorWell::setColor(const QColor &color)
{
    // An invalid colour becomes black. Converting to RGB matters for the comparison below, since
    // QColor's equality also compares the colour model.
    QColor opaque = color.isValid() ? color.toRgb() : QColor(Qt::black);
    opaque.setAlpha(255);
    if (opaque == m_color)
        return;
    m_color = opaque;
    setAccessibleDescription(m_color.name(QColor::HexRgb).toUpper());
    update();
}

void ColorWell::choose(const QColor &color)
{
    QColor opaque = color;
    opaque.setAlpha(255);
    // Unlike setColor(), an invalid colour is dropped here, not turned into black. The equality
    // test also stops a second edited() when the dialog confirms a colour already taken live.
    if (!opaque.isValid() || opaque == m_color)
        return;
    // Stored before the signal, so a receiver that calls color() gets the new value.
    setColor(opaque);
    Q_EMIT edited(m_color);
}

void ColorWell::openChooser()
{
    // A QPointer clears itself when the dialog is deleted, so the next click can open a new one.
    if (m_chooser)
        return;
    auto *dialog = new QColorDialog(m_color, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setOption(QColorDialog::ShowAlphaChannel, false);
    dialog->setOption(QColorDialog::DontUseNativeDialog, true);
    dialog->setWindowTitle(accessibleName());
    connect(dialog, &QColorDialog::currentColorChanged, this, &ColorWell::choose);
    connect(dialog, &QColorDialog::colorSelected, this, &ColorWell::choose);
    m_chooser = dialog;
    dialog->open();
}

void ColorWell::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF swatch = QRectF(rect()).adjusted(6, 5, -6, -5);
    QPainterPath shape;
    shape.addRoundedRect(swatch, 3, 3);
    painter.fillPath(shape, m_color);
    QColor edge = palette().color(QPalette::WindowText);
    edge.setAlphaF(0.25f);
    painter.setPen(QPen(edge, 1));
    painter.drawPath(shape);
}
