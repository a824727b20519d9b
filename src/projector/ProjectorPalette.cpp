/*
 * Makes each fixed overlay colour on the first call to its function, keeps it in a static, and
 * returns a copy, so callers may alter what they get.
 */
#include "projector/ProjectorPalette.h"

#include "app/HexColor.h"

namespace ProjectorPalette {

QColor withOpacity(QColor color, double opacity)
{
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

QColor timeoutAmber()
{
    static const QColor color = colorFromHex(QStringLiteral("#FBBF24"));
    return color;
}

QColor timeoutChipLetter()
{
    static const QColor color = colorFromHex(QStringLiteral("#1A1203"));
    return color;
}

QColor panelNavy()
{
    static const QColor color = QColor::fromRgbF(0.035f, 0.047f, 0.075f, 0.94f);
    return color;
}

QColor badgeCyan()
{
    static const QColor color = colorFromHex(QStringLiteral("#5EF2E4"));
    return color;
}

QColor badgePale()
{
    static const QColor color = colorFromHex(QStringLiteral("#D3FBF7"));
    return color;
}

QColor badgeTop()
{
    static const QColor color = withOpacity(colorFromHex(QStringLiteral("#13204A")), 0.94);
    return color;
}

QColor badgeBottom()
{
    static const QColor color = withOpacity(colorFromHex(QStringLiteral("#070C22")), 0.90);
    return color;
}

QColor yellowCard()
{
    static const QColor color = colorFromHex(QStringLiteral("#FACC15"));
    return color;
}

QColor redCard()
{
    static const QColor color = colorFromHex(QStringLiteral("#EF4444"));
    return color;
}

} // namespace ProjectorPalette
