#pragma once

#include "app/ModelTypes.h"
#include "projector/ProjectorData.h"

#include <QJsonValue>
#include <QString>

#include <array>
#include <optional>

class ScoreboardModel;

// The rules of the settings window ("Ajustes"), without widgets.

// The window's pages, in the order of its sidebar. What "settings.page" stores is the Spanish
// raw value, whatever the interface language.
enum class SettingsPage { General, Obs, Presentation, Projector, GeneralScoreboard };

inline constexpr std::array<SettingsPage, 5> allSettingsPages {
    SettingsPage::General, SettingsPage::Obs, SettingsPage::Presentation, SettingsPage::Projector,
    SettingsPage::GeneralScoreboard};

QString rawValue(SettingsPage page);
std::optional<SettingsPage> settingsPageFromRaw(const QString &text);
// The sidebar label: the raw value in the interface language.
QString title(SettingsPage page);
QString symbolName(SettingsPage page);
// The room between the items of the page's column.
int columnSpacing(SettingsPage page);

// The page the window opens on: the stored raw value's page; General when nothing (or no text)
// is stored; the OBS overlay page for a text that names no page (a translated or lower-case name,
// an empty text), which stays stored until a page is picked.
SettingsPage pageFromStored(const QJsonValue &stored);

// The fixed, untranslated name of a match design: "Classic", "Digital", "Broadcast", "World Cup".
QString designName(TVLayoutMode design);

// Whether "Volver al diseño original" has anything to undo: the design's effective customisation
// differs, as stored text, from its built-in one in the background mode or any colour.
bool canResetDesign(const ScoreboardModel &model, TVLayoutMode design);

// The match the projector page's preview shows: the same sample players and clubs every time,
// with the model's shields and its choices of what to show.
ProjectorData projectorPreviewData(const ScoreboardModel &model);
