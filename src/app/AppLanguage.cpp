/*
 * Turns the stored language choice, or the system's own list, into the language codes this run
 * uses. applyLanguage writes the choice and a language list; preferredLanguages reads that list
 * back or falls back to the system, and matchLocalizations narrows it to the translated languages.
 * Once setLaunchLocalizations has filled the process-wide list, preferredLocalizations answers
 * from it and no longer looks at the store, so a choice saved during the run leaves the current
 * texts alone.
 */
#include "app/AppLanguage.h"

#include "engine/RawValueTable.h"

#include "app/UserDefaults.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QLocale>

#include <utility>

namespace {

const QString appLanguageKey = QStringLiteral("appLanguage");
const QString appleLanguagesKey = QStringLiteral("AppleLanguages");

constexpr RawValueTable<AppLanguage, 5> languageRawValues {{
    {AppLanguage::System, "system"},
    {AppLanguage::Es, "es"},
    {AppLanguage::En, "en"},
    {AppLanguage::Fr, "fr"},
    {AppLanguage::De, "de"},
}};

const QStringList translatedLanguages {QStringLiteral("es"), QStringLiteral("en"),
                                       QStringLiteral("fr"), QStringLiteral("de")};

// Empty until setLaunchLocalizations is called, which is how preferredLocalizations tells a fixed
// list from none.
std::optional<QStringList> &launchLocalizations()
{
    static std::optional<QStringList> localizations;
    return localizations;
}

// The language part of a locale identifier ("es" of "es-419", "pt" of "pt_BR.UTF-8"), or the
// identifier itself when it has none.
QString languageCode(const QString &identifier)
{
    qsizetype end = 0;
    // The limit of 128 keeps to ASCII, as isLetter() accepts letters of every script.
    while (end < identifier.size() && identifier.at(end).isLetter()
           && identifier.at(end).unicode() < 128) {
        ++end;
    }
    // The letters must run up to a separator or the end: "es-419" stops after two and gives "es",
    // while "en1" comes back whole.
    const bool separated
        = end == identifier.size() || QStringLiteral("-_.@").contains(identifier.at(end));
    // "C" is too short and "POSIX" too long, so both come back unchanged and match no translated
    // language.
    if (end >= 2 && end <= 3 && separated)
        return identifier.left(end).toLower();
    return identifier;
}

} // namespace

QString rawValue(AppLanguage language)
{
    return rawValueIn(languageRawValues, language);
}

std::optional<AppLanguage> appLanguageFromRaw(const QString &text)
{
    return valueFromRaw(languageRawValues, text);
}

QString displayName(AppLanguage language)
{
    switch (language) {
    case AppLanguage::System:
        return QCoreApplication::translate("AppLanguage", "Como este ordenador");
    case AppLanguage::Es:
        return QStringLiteral("Español");
    case AppLanguage::En:
        return QStringLiteral("English");
    case AppLanguage::Fr:
        return QStringLiteral("Français");
    case AppLanguage::De:
        return QStringLiteral("Deutsch");
    }
    // Reached only by a value outside the enum, as the switch covers all five.
    return {};
}

AppLanguage currentAppLanguage(const UserDefaults &defaults)
{
    const auto stored = defaults.stringValue(appLanguageKey);
    if (!stored)
        return AppLanguage::System;
    return appLanguageFromRaw(*stored).value_or(AppLanguage::System);
}

// German stores "de" and the list ["de"]. The system choice stores "system" and removes the list,
// so that preferredLanguages falls through to the system's order.
void applyLanguage(UserDefaults &defaults, AppLanguage language)
{
    defaults.setValue(appLanguageKey, rawValue(language));
    if (language == AppLanguage::System)
        defaults.remove(appleLanguagesKey);
    else
        defaults.setValue(appleLanguagesKey, QJsonArray {rawValue(language)});
}

QStringList preferredLanguages(const UserDefaults &defaults)
{
    const QJsonValue stored = defaults.value(appleLanguagesKey);
    if (stored.isArray()) {
        QStringList languages;
        for (const QJsonValue &entry : stored.toArray()) {
            if (entry.isString())
                languages.append(entry.toString());
        }
        // Entries that are not strings were skipped, so a stored [] or [1] counts as no list.
        if (!languages.isEmpty())
            return languages;
    }
    return QLocale::system().uiLanguages();
}

QStringList matchLocalizations(const QStringList &languages)
{
    // For "pt-BR", "fr-CA", "es", "fr" the result is "fr", "es": the first has no translation and
    // the last is a duplicate.
    QStringList matched;
    for (const QString &identifier : languages) {
        const QString code = languageCode(identifier);
        if (translatedLanguages.contains(code) && !matched.contains(code))
            matched.append(code);
    }
    if (matched.isEmpty())
        matched.append(QStringLiteral("en"));
    return matched;
}

QStringList preferredLocalizations()
{
    // Tests whether a list was set, not whether it has entries. An empty one is returned as it is,
    // and effectiveLanguageCode then gives "en".
    if (const auto &launch = launchLocalizations())
        return *launch;
    return matchLocalizations(preferredLanguages(UserDefaults::standard()));
}

void setLaunchLocalizations(const QStringList &localizations)
{
    launchLocalizations() = localizations;
}

QString effectiveLanguageCode(const QStringList &identifiers)
{
    for (const QString &identifier : identifiers) {
        const QString code = languageCode(identifier);
        if (translatedLanguages.contains(code))
            return code;
    }
    return QStringLiteral("en");
}

QString effectiveLanguageCode()
{
    return effectiveLanguageCode(preferredLocalizations());
}
