#pragma once

#include <QColor>
#include <QFont>
#include <QRgb>

#include <optional>

class QPalette;
class QWidget;

// A colour of the control panel that follows the appearance: one value for dark windows, one for
// light ones, and an opacity for both. Values are 0xRRGGBB.
struct PanelColor
{
    QRgb dark;
    QRgb light;
    float alpha = 1.0f;

    // The same colour in both appearances.
    static constexpr PanelColor fixed(QRgb rgb, float alpha = 1.0f) { return {rgb, rgb, alpha}; }

    friend constexpr bool operator==(const PanelColor &, const PanelColor &) = default;
};

// The two appearances a window can be drawn in.
enum class PanelAppearance { Dark, Light };

// The control panel's named colours, fonts and corner radius. Views resolve a colour against the
// palette they are drawn with at paint time, so a change of appearance (the program's choice or
// the desktop's) recolours every panel surface at the next repaint.
class PanelPalette final
{
public:
    PanelPalette() = delete;

    static constexpr PanelColor background {0x1C1C1E, 0xF5F5F7};
    static constexpr PanelColor cardBackground {0x2C2C2E, 0xFFFFFF};
    static constexpr PanelColor buttonBackground {0x3A3A3C, 0xE8E8ED};
    static constexpr PanelColor fieldBackground {0x1C1C1E, 0xFFFFFF};
    static constexpr PanelColor hairline {0xFFFFFF, 0x000000, 0.08f};
    static constexpr PanelColor border {0xFFFFFF, 0x000000, 0.15f};
    static constexpr PanelColor text {0xF5F5F7, 0x1D1D1F};
    static constexpr PanelColor secondaryText {0x98989D, 0x6E6E73};
    static constexpr PanelColor tertiaryText {0x7C7C82, 0x8E8E93};
    static constexpr PanelColor blue {0x0A84FF, 0x007AFF};
    static constexpr PanelColor blueSoft {0x0A84FF, 0x007AFF, 0.1f};
    static constexpr PanelColor blueEdge {0x0A84FF, 0x007AFF, 0.45f};
    static constexpr PanelColor red {0xFF453A, 0xFF3B30};
    static constexpr PanelColor redSoft {0xFF453A, 0xFF3B30, 0.1f};
    static constexpr PanelColor redEdge {0xFF453A, 0xFF3B30, 0.45f};
    static constexpr PanelColor orange {0xFF9F0A, 0xFF9500};
    static constexpr PanelColor orangeSoft {0xFF9F0A, 0xFF9500, 0.12f};
    // Dark text on an orange fill reads in both appearances; white on orange does not.
    static constexpr PanelColor warningButtonText = PanelColor::fixed(0x1D1D1F);
    static constexpr PanelColor primaryButton {0x0A84FF, 0x007AFF};
    static constexpr PanelColor primaryButtonText = PanelColor::fixed(0xFFFFFF);
    static constexpr PanelColor destructiveButton {0xFF453A, 0xFF3B30};
    static constexpr PanelColor destructiveButtonText = PanelColor::fixed(0xFFFFFF);
    static constexpr PanelColor timeoutFill {0x0A84FF, 0x007AFF, 0.16f};
    static constexpr PanelColor timeoutText {0x64B5FF, 0x0060CC};
    static constexpr PanelColor yellowCardFill {0xFFD60A, 0xFFCC00, 0.28f};
    static constexpr PanelColor yellowCardText {0xFFD60A, 0x8A6D00};
    static constexpr PanelColor redCardFill {0xFF453A, 0xFF3B30, 0.16f};
    static constexpr PanelColor redCardText {0xFF6961, 0xD12A20};
    static constexpr PanelColor mutedButton {0x48484A, 0xD1D1D6};
    static constexpr PanelColor mutedButtonText {0xF5F5F7, 0x1D1D1F};

    static constexpr double buttonCornerRadius = 8;

    // System font, 13 pt semibold.
    static QFont buttonFont();
    // System font, 12 pt semibold.
    static QFont labelFont();
    // System font, 10 pt medium.
    static QFont subtitleFont();

    // Which appearance a palette draws in: dark for light text on a dark window, light for dark
    // text on a light window, none when it is neither (then colours take their light value).
    static std::optional<PanelAppearance> appearanceOf(const QPalette &palette);

    // The entry's value for the appearance (light when there is none), with its opacity.
    static QColor resolveColor(const PanelColor &entry, std::optional<PanelAppearance> appearance);
    static QColor resolveColor(const PanelColor &entry, const QPalette &palette);
    // As the widget is drawn now.
    static QColor resolveColor(const PanelColor &entry, const QWidget *widget);
};
