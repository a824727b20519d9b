#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

class QObject;
class ScoreboardModel;

// The logo files of the whole program, in the "logos" folder of the data folder: the two team
// shields and the event logo of the presentation screen. Whatever image the user gives is
// decoded by its content (its extension plays no part) and stored as a PNG of its own pixel size,
// with its transparency. A path that names no regular file (a pipe, a device, a folder) is no
// image, and is not opened. A file is replaced as a whole or not at all: a failed import leaves
// the earlier file as it was. After every change the model has the new logo images.

enum class LogoSlot { LeftShield, RightShield, EventLogo };

// The folder, created first with any missing parents (a failure shows at the write).
QString logosFolderURL();
// "leftTeamLogo.png", "rightTeamLogo.png" or "eventLogo.png" in that folder.
QString logoFileURL(LogoSlot slot);
QString eventLogoURL();

struct LogoImportResult
{
    // The image as decoded from the picked file, at most ScoreboardModel::longestLogoSide long
    // (the file keeps its own size); null on failure.
    QImage image;
    // What the alert says on failure: the file is no image, is too large to decode, or the
    // system's reason the PNG could not be written.
    std::optional<QString> error;

    bool ok() const { return !error; }
};

LogoImportResult importLogo(const QString &filePath, LogoSlot slot, ScoreboardModel &model);
// As importLogo(), with the picked file read, decoded, converted and written on a worker thread:
// a file on a stalled share or a large picture costs the GUI thread (and the server that shares
// it) nothing. Imports run one after the other in the order asked for, so the last one picked is
// the one kept. `done` runs on the GUI thread once the model has the new logo, unless `context`
// is gone by then.
void importLogoInBackground(const QString &filePath, LogoSlot slot, ScoreboardModel &model,
                            QObject *context, std::function<void(const LogoImportResult &)> done);
// Deletes the slot's file (a missing file is no failure) and reloads the model's logos.
void removeLogo(LogoSlot slot, ScoreboardModel &model);

// The shields' and the event logo's import and removal, by their names in the windows.
LogoImportResult importShield(const QString &filePath, bool left, ScoreboardModel &model);
void removeShield(bool left, ScoreboardModel &model);
LogoImportResult importEventLogo(const QString &filePath, ScoreboardModel &model);
void removeEventLogo(ScoreboardModel &model);
