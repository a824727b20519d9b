#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class UserDefaults;

// The interface language chosen in the settings window. It takes effect at the next launch.
enum class AppLanguage { System, Es, En, Fr, De };

inline constexpr std::array<AppLanguage, 5> allAppLanguages {
    AppLanguage::System, AppLanguage::Es, AppLanguage::En, AppLanguage::Fr, AppLanguage::De};

QString rawValue(AppLanguage language);
std::optional<AppLanguage> appLanguageFromRaw(const QString &text);

// The name of each language in its own language; only the system choice is translated.
QString displayName(AppLanguage language);

// The stored choice ("appLanguage"); system when missing or not a known value.
AppLanguage currentAppLanguage(const UserDefaults &defaults);

// Stores the choice and the language list read at the next launch ("AppleLanguages": one code,
// or removed for the system's own order). Nothing on screen changes until then.
void applyLanguage(UserDefaults &defaults, AppLanguage language);

// The languages to look for at launch: the stored list when there is one, else the system's.
QStringList preferredLanguages(const UserDefaults &defaults);

// Of the languages the program is translated into (es, en, fr, de), those of `languages`, in
// their order; English when none of them is.
QStringList matchLocalizations(const QStringList &languages);

// The localisations this run uses, fixed when the application starts (setLaunchLocalizations);
// until then worked out from the standard settings store.
QStringList preferredLocalizations();
void setLaunchLocalizations(const QStringList &localizations);

// The two-letter language ("es", "en", "fr" or "de") of the texts the program builds itself:
// the first identifier whose language is one of those four; "en" when none is.
QString effectiveLanguageCode(const QStringList &identifiers);
// The same for this run's localisations.
QString effectiveLanguageCode();
