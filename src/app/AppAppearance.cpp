/*
 * Turns the saved appearance choice into the application's colours. The choice is kept in the user
 * defaults as a short text, which a table maps to and from the enum; missing or unknown text
 * counts as System. Light and Dark each have a palette built from a list of hex colours on first
 * use, while System installs an empty one. Storing a choice also applies it, by reading it back
 * through the same fallback that any other reader gets.
 */
#include "app/AppAppearance.h"

#include "engine/RawValueTable.h"

#include "app/UserDefaults.h"

#include <QColor>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>

#include <utility>

namespace {

const QString appearanceKey = QStringLiteral("appAppearance");

// These texts are what the settings hold: renaming one would make choices already saved under it
// read as System.
constexpr RawValueTable<AppAppearance, 3> rawValues {{
    {AppAppearance::System, "system"},
    {AppAppearance::Light, "light"},
    {AppAppearance::Dark, "dark"},
}};

// Filled by position in lightPalette() and darkPalette(). Since every field has the same type,
// reordering them here without reordering both lists would swap colours with no compile error.
struct PaletteColours
{
    const char *window;
    const char *windowText;
    const char *base;
    const char *alternateBase;
    const char *button;
    const char *light;
    const char *midlight;
    const char *mid;
    const char *dark;
    const char *highlight;
    const char *link;
    const char *linkVisited;
    const char *placeholder;
    const char *disabledText;
    const char *toolTipBase;
};

QPalette makePalette(const PaletteColours &colours)
{
    QPalette palette;
    const auto colour = [](const char *hex) { return QColor(QLatin1String(hex)); };
    // Without a colour group, setColor() sets the active, inactive and disabled groups together,
    // so the disabled overrides have to come after these calls.
    palette.setColor(QPalette::Window, colour(colours.window));
    palette.setColor(QPalette::WindowText, colour(colours.windowText));
    palette.setColor(QPalette::Base, colour(colours.base));
    palette.setColor(QPalette::AlternateBase, colour(colours.alternateBase));
    palette.setColor(QPalette::ToolTipBase, colour(colours.toolTipBase));
    palette.setColor(QPalette::ToolTipText, colour(colours.windowText));
    palette.setColor(QPalette::PlaceholderText, colour(colours.placeholder));
    palette.setColor(QPalette::Text, colour(colours.windowText));
    palette.setColor(QPalette::Button, colour(colours.button));
    palette.setColor(QPalette::ButtonText, colour(colours.windowText));
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Light, colour(colours.light));
    palette.setColor(QPalette::Midlight, colour(colours.midlight));
    palette.setColor(QPalette::Mid, colour(colours.mid));
    palette.setColor(QPalette::Dark, colour(colours.dark));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Highlight, colour(colours.highlight));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, colour(colours.link));
    palette.setColor(QPalette::LinkVisited, colour(colours.linkVisited));
    // Only these text roles are dimmed when disabled; in the light palette they go from #1D1D1F to
    // #8E8E93.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, colour(colours.disabledText));
    }
    // A selection in a disabled widget loses its accent: in the light palette #B8B8BD replaces
    // #007AFF.
    palette.setColor(QPalette::Disabled, QPalette::Highlight, colour(colours.mid));
    return palette;
}

const QPalette &lightPalette()
{
    // The order is that of PaletteColours, from window to toolTipBase; the tenth and eleventh
    // entries, both #007AFF, are highlight and link.
    static const QPalette palette = makePalette({
        "#F5F5F7",
        "#1D1D1F",
        "#FFFFFF",
        "#F2F2F7",
        "#E8E8ED",
        "#FFFFFF",
        "#F0F0F2",
        "#B8B8BD",
        "#8E8E93",
        "#007AFF",
        "#007AFF",
        "#AF52DE",
        "#6E6E73",
        "#8E8E93",
        "#FFFFFF",
    });
    return palette;
}

const QPalette &darkPalette()
{
    // Same order as the light list. Tooltips share the button colour here, #3A3A3C, instead of the
    // white of the light palette.
    static const QPalette palette = makePalette({
        "#1E1E20",
        "#F5F5F7",
        "#2C2C2E",
        "#323234",
        "#3A3A3C",
        "#4A4A4C",
        "#404042",
        "#2A2A2C",
        "#141416",
        "#0A84FF",
        "#0A84FF",
        "#BF5AF2",
        "#98989D",
        "#7C7C82",
        "#3A3A3C",
    });
    return palette;
}

} // namespace

QString rawValue(AppAppearance appearance)
{
    return rawValueIn(rawValues, appearance);
}

// The result can be empty, so callers choose their own fallback, as storedAppAppearance() does
// with System.
std::optional<AppAppearance> appAppearanceFromRaw(const QString &text)
{
    return valueFromRaw(rawValues, text);
}

QString title(AppAppearance appearance)
{
    // With no default branch, the compiler can warn when a new enum value lacks a title. The empty
    // string after the switch covers values outside the enum.
    switch (appearance) {
    case AppAppearance::System:
        return QCoreApplication::translate("AppAppearance", "Como este ordenador");
    case AppAppearance::Light:
        return QCoreApplication::translate("AppAppearance", "Claro");
    case AppAppearance::Dark:
        return QCoreApplication::translate("AppAppearance", "Oscuro");
    }
    return {};
}

AppAppearance storedAppAppearance(const UserDefaults &defaults)
{
    const auto stored = defaults.stringValue(appearanceKey);
    if (!stored)
        return AppAppearance::System;
    // Text that matches no table entry is treated like a missing setting.
    return appAppearanceFromRaw(*stored).value_or(AppAppearance::System);
}

// Replaces the palette of the whole application, so it needs the QGuiApplication to exist for the
// change to reach its windows.
void applyAppearance(AppAppearance appearance)
{
    switch (appearance) {
    case AppAppearance::Light:
        QGuiApplication::setPalette(lightPalette());
        return;
    case AppAppearance::Dark:
        QGuiApplication::setPalette(darkPalette());
        return;
    case AppAppearance::System:
        // An empty palette hands the colours back to the desktop, which also keeps following
        // its later changes.
        QGuiApplication::setPalette(QPalette());
        return;
    }
}

void storeAppearance(UserDefaults &defaults, const QString &rawValue)
{
    // The text is stored as given, without a check. Applying the value read back means that an
    // unknown text stays in the settings but shows as System, the same as at the next read.
    defaults.setValue(appearanceKey, rawValue);
    applyAppearance(storedAppAppearance(defaults));
}
