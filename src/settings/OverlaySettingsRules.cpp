/*
 * Holds the fixed facts about the settings pages and match designs, and the few decisions that
 * need no widget. A page travels as an enum value inside the program and as its raw text in the
 * settings store; pageFromStored() turns what was stored back into a page and settles the cases
 * where that fails. The functions keep no state: those that depend on settings read them from the
 * model passed in.
 */
#include "settings/OverlaySettingsRules.h"

#include "app/ScoreboardModel.h"
#include "engine/RawValueTable.h"

#include <QCoreApplication>

namespace {

// These texts are what the store holds, so rewording one makes texts saved earlier unknown, and
// pageFromStored() then answers with the Obs page.
constexpr RawValueTable<SettingsPage, 5> pageRawValues {{
    {SettingsPage::General, "General"},
    {SettingsPage::Obs, "Overlay de OBS"},
    {SettingsPage::Presentation, "Presentación"},
    {SettingsPage::Projector, "Proyector o tele"},
    {SettingsPage::GeneralScoreboard, "Marcador General"},
}};

} // namespace

QString rawValue(SettingsPage page)
{
    return rawValueIn(pageRawValues, page);
}

std::optional<SettingsPage> settingsPageFromRaw(const QString &text)
{
    return valueFromRaw(pageRawValues, text);
}

QString title(SettingsPage page)
{
    // The raw values are the texts to translate; listed here so the catalogues hold them.
    switch (page) {
    case SettingsPage::General:
        return QCoreApplication::translate("OverlaySettingsView", "General");
    case SettingsPage::Obs:
        return QCoreApplication::translate("OverlaySettingsView", "Overlay de OBS");
    case SettingsPage::Presentation:
        return QCoreApplication::translate("OverlaySettingsView", "Presentación");
    case SettingsPage::Projector:
        return QCoreApplication::translate("OverlaySettingsView", "Proyector o tele");
    case SettingsPage::GeneralScoreboard:
        return QCoreApplication::translate("OverlaySettingsView", "Marcador General");
    }
    // Reached only with a value outside the enum. The switch has no default case, so the compiler
    // can warn when a new page is left out.
    return {};
}

QString symbolName(SettingsPage page)
{
    switch (page) {
    case SettingsPage::General:
        return QStringLiteral("gearshape");
    case SettingsPage::Obs:
        return QStringLiteral("video");
    case SettingsPage::Presentation:
        return QStringLiteral("flag.checkered");
    case SettingsPage::Projector:
        return QStringLiteral("tv");
    case SettingsPage::GeneralScoreboard:
        return QStringLiteral("rectangle.split.2x1");
    }
    return {};
}

int columnSpacing(SettingsPage page)
{
    return page == SettingsPage::Obs || page == SettingsPage::Presentation ? 16 : 18;
}

SettingsPage pageFromStored(const QJsonValue &stored)
{
    // A key that was never stored arrives as an undefined value, which is not a string either, so
    // it ends here too.
    if (!stored.isString())
        return SettingsPage::General;
    // The fallback differs from the one above: a stored text such as "Settings" gives Obs, the
    // same answer as "Overlay de OBS", so the caller cannot tell the two apart.
    return settingsPageFromRaw(stored.toString()).value_or(SettingsPage::Obs);
}

QString designName(TVLayoutMode design)
{
    switch (design) {
    case TVLayoutMode::Preset1:
        return QStringLiteral("Classic");
    case TVLayoutMode::Preset2:
        return QStringLiteral("Digital");
    case TVLayoutMode::Preset3:
        return QStringLiteral("Broadcast");
    case TVLayoutMode::Preset4:
        return QStringLiteral("World Cup");
    }
    return {};
}

bool canResetDesign(const ScoreboardModel &model, TVLayoutMode design)
{
    return model.themeCustomization(design) != ScoreboardModel::builtInCustomization(design);
}

ProjectorData projectorPreviewData(const ScoreboardModel &model)
{
    ProjectorData data;
    // The two sides describe one match and must agree: the first set ended 11-8, so the left has
    // "11" against "8", the right has the mirror image, and only the left is given a set won.
    data.left.name = QStringLiteral("Lucía Martínez");
    data.left.points = 7;
    data.left.setsWon = 1;
    data.left.partials = {QStringLiteral("11")};
    data.left.rivalPartials = {QStringLiteral("8")};
    data.left.timeoutUsed = true;
    data.left.logo = model.leftLogo();
    data.left.teamName = QStringLiteral("CTM Alcora");
    data.left.matchesWon = 2;

    data.right.name = QStringLiteral("Carmen Ruiz");
    data.right.points = 9;
    data.right.partials = {QStringLiteral("8")};
    data.right.rivalPartials = {QStringLiteral("11")};
    data.right.isServing = true;
    data.right.yellowCards = 1;
    data.right.logo = model.rightLogo();
    data.right.teamName = QStringLiteral("CD Ribera");
    data.right.matchesWon = 1;

    data.showLogos = model.tvShowLogos();
    data.showMatchScore = model.tvShowMatchScore();
    data.showPartials = model.showPartialSets();
    // No time-out is running in the sample, even though the left side has already used its own.
    data.timeoutOnLeft = std::nullopt;
    data.timeoutSeconds = 60;
    return data;
}
