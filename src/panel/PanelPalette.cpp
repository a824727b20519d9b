/*
 * Builds the panel's fonts from the application font and turns palette entries into concrete
 * colours. The resolveColor overloads narrow a widget to its palette, and the palette to an
 * appearance read from how light its window and text are.
 */
#include "panel/PanelPalette.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

namespace {

QFont systemFont(int pixelSize, QFont::Weight weight)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

} // namespace

QFont PanelPalette::buttonFont()
{
    return systemFont(13, QFont::DemiBold);
}

QFont PanelPalette::labelFont()
{
    return systemFont(12, QFont::DemiBold);
}

QFont PanelPalette::subtitleFont()
{
    return systemFont(10, QFont::Medium);
}

std::optional<PanelAppearance> PanelPalette::appearanceOf(const QPalette &palette)
{
    // Lightness runs from 0 to 255. A window at 30 with text at 245 is dark and the reverse is
    // light, but window and text both at 100 give no appearance.
    const int window = palette.color(QPalette::Window).lightness();
    const int text = palette.color(QPalette::WindowText).lightness();
    if (window < 128 && text > window)
        return PanelAppearance::Dark;
    if (window >= 128 && text < window)
        return PanelAppearance::Light;
    return std::nullopt;
}

QColor PanelPalette::resolveColor(const PanelColor &entry,
                                  std::optional<PanelAppearance> appearance)
{
    // fromRgb yields an opaque colour whatever the top byte holds, so the entry's opacity has to
    // be set after it.
    QColor color = QColor::fromRgb(appearance == PanelAppearance::Dark ? entry.dark : entry.light);
    color.setAlphaF(entry.alpha);
    return color;
}

QColor PanelPalette::resolveColor(const PanelColor &entry, const QPalette &palette)
{
    return resolveColor(entry, appearanceOf(palette));
}

QColor PanelPalette::resolveColor(const PanelColor &entry, const QWidget *widget)
{
    return resolveColor(entry, widget->palette());
}
