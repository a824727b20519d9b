#pragma once

#include <QImage>
#include <QString>

#include <optional>

class ScoreboardModel;

// The logo files of the whole program, in the "logos" folder of the data folder: the two team
// shields and the event logo of the presentation screen. Whatever image the user gives is
// decoded by its content (its extension plays no part) and stored as a PNG of its own pixel size,
// with its transparency. A file is replaced as a whole or not at all: a failed import leaves the
// earlier file as it was. After every change the model reloads its logo images.

enum class LogoSlot { LeftShield, RightShield, EventLogo };

// The folder, created first with any missing parents (a failure shows at the write).
QString logosFolderURL();
// "leftTeamLogo.png", "rightTeamLogo.png" or "eventLogo.png" in that folder.
QString logoFileURL(LogoSlot slot);
QString eventLogoURL();

// The image of a logo file; null when the file is missing or does not decode.
QImage loadLogo(LogoSlot slot);

struct LogoImportResult
{
    // The image as decoded from the picked file; null on failure.
    QImage image;
    // What the alert says on failure: the file is no image, is too large to decode, or the
    // system's reason the PNG could not be written.
    std::optional<QString> error;

    bool ok() const { return !error; }
};

LogoImportResult importLogo(const QString &filePath, LogoSlot slot, ScoreboardModel &model);
// Deletes the slot's file (a missing file is no failure) and reloads the model's logos.
void removeLogo(LogoSlot slot, ScoreboardModel &model);

// The shields' and the event logo's import and removal, by their names in the windows.
LogoImportResult importShield(const QString &filePath, bool left, ScoreboardModel &model);
void removeShield(bool left, ScoreboardModel &model);
LogoImportResult importEventLogo(const QString &filePath, ScoreboardModel &model);
void removeEventLogo(ScoreboardModel &model);
