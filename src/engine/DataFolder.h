#pragma once

#include <QLoggingCategory>
#include <QString>

// The program's data folder: the generic data location, the bundle identifier, then "data". It
// is created on every call; the first time it is found empty, the contents of an earlier
// release's data folder are copied in. Neither function reports a failure: both always return a
// location, and the diagnostics go to a logging category that is off by default.

Q_DECLARE_LOGGING_CATEGORY(lcDataFolder)

namespace DataFolder {

inline constexpr char bundleIdentifier[] = "org.velmora.Velmora";
inline constexpr char productName[] = "Velmora";

// Where the generic data location lives (falls back to ~/.local/share when Qt has none).
QString applicationSupportFolder();

// The earlier release's data folders, in the order they are searched.
QStringList olderDataFolders();

QString appDataFolder();

// "score_session.json" in the data folder; an older session file lying directly in the generic
// data location is moved in when the data folder has none.
QString sessionFileURL();

} // namespace DataFolder
