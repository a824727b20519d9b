#pragma once

#include <QString>
#include <QStringList>

// Pictures for the browser tests, drawn at run time so that no binary file is kept: the two team
// shields and the event logo in the data folder's "logos", and slide images to import.
namespace HostMedia {

// Writes "leftTeamLogo.png", "rightTeamLogo.png" and "eventLogo.png" into `logosFolder`.
bool writeLogos(const QString &logosFolder);

// Writes two advertising slides into `folder` and returns their paths.
QStringList writeSlides(const QString &folder);

} // namespace HostMedia
