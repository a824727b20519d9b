#pragma once

#include <QString>

#include <array>
#include <optional>

class UserDefaults;

// Light, dark, or whatever the desktop uses. Kept under "appAppearance" in the settings store
// and applied to the whole program at once.
enum class AppAppearance { System, Light, Dark };

inline constexpr std::array<AppAppearance, 3> allAppAppearances {
    AppAppearance::System, AppAppearance::Light, AppAppearance::Dark};

QString rawValue(AppAppearance appearance);
// Exact raw values only ("Dark" is none).
std::optional<AppAppearance> appAppearanceFromRaw(const QString &text);

QString title(AppAppearance appearance);

// The stored choice; system for a missing key or any other value.
AppAppearance storedAppAppearance(const UserDefaults &defaults);

// Sets the palette of the whole program (open windows take it on the next turn of the event
// loop).
void applyAppearance(AppAppearance appearance);

// Writes the choice (a raw value, stored as given) and applies what the store then holds. The
// settings window changes the appearance through this, so the change shows at once.
void storeAppearance(UserDefaults &defaults, const QString &rawValue);
