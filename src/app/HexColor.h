#pragma once

#include <QColor>
#include <QString>

#include <optional>

// Colours as the settings and the overlay write them: "#" and six upper-case hex digits.

// Every "#" at either end is dropped; the hexadecimal number read from the start of the rest
// (blanks and a "0x" prefix allowed) gives red, green and blue in its low 24 bits. Text without
// digits gives black. Always opaque.
QColor colorFromHex(const QString &text);

// "#RRGGBB" of the colour's RGB components, each times 255 cut toward zero; nothing for an
// invalid colour. Opacity is not written.
std::optional<QString> hexString(const QColor &color);
