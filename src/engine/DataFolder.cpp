/*
 * Works out where the program keeps its data and fills that folder from an earlier release when it
 * is empty. appDataFolder() creates the folder and, if it can be listed and holds nothing, walks
 * the older folders in order until one is empty or copied in full. sessionFileURL() goes through
 * appDataFolder() first, so a session file brought in by that copy wins over one lying in the
 * generic location. Old folders are copied and left in place, while the lone session file is
 * moved.
 */
#include "engine/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcDataFolder, "velmora.datafolder", QtInfoMsg)

namespace {

// Hidden and system entries count too. The emptiness test and the copy share this filter, so a
// folder holding just a dotfile is not empty for either.
const QDir::Filters listFilter
    = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

// The earlier release ran as a sandboxed Flatpak; its application support folder is the
// sandbox's data folder.
QString earlierContainerSupportFolder()
{
    return QDir::homePath() + QStringLiteral("/.var/app/")
        + QLatin1String(DataFolder::bundleIdentifier) + QStringLiteral("/data");
}

// Copies a file, or a folder with its whole tree, stopping at the first failure; what was copied
// until then stays.
bool copyItem(const QString &source, const QString &target)
{
    const QFileInfo info(source);
    // A link to a folder is not descended into, so links that form a loop cannot make the
    // recursion endless.
    if (!info.isDir() || info.isSymLink())
        return QFile::copy(source, target);
    if (!QDir().mkpath(target))
        return false;
    const QDir sourceDir(source);
    const QStringList names = sourceDir.entryList(listFilter, QDir::Name);
    for (const QString &name : names) {
        if (!copyItem(sourceDir.filePath(name), QDir(target).filePath(name)))
            return false;
    }
    return true;
}

// QDir::entryList cannot tell an empty folder from one it cannot read.
bool canList(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

// Copies the items of `older` that `target` lacks. False when a copy failed; the remaining items
// of that folder are then abandoned.
bool copyMissingItems(const QString &older, const QStringList &names, const QDir &target)
{
    for (const QString &name : names) {
        // Existing items are skipped by top-level name: a folder already in the target is left as
        // it is, not merged.
        if (QFileInfo::exists(target.filePath(name)))
            continue;
        if (!copyItem(QDir(older).filePath(name), target.filePath(name))) {
            qCDebug(lcDataFolder) << "❌ Error migrando desde " << older << ": " << name;
            return false;
        }
    }
    return true;
}

void migrateFromOlderFolders(const QString &dataFolder)
{
    const QDir target(dataFolder);
    for (const QString &older : DataFolder::olderDataFolders()) {
        if (!QFileInfo::exists(older))
            continue;
        if (!canList(older)) {
            qCDebug(lcDataFolder) << "❌ Error migrando desde " << older << ": no se puede leer";
            continue;
        }
        // An unreadable folder or a failed copy moves the search on to the next candidate, which
        // then adds just the names still absent.
        const QStringList names = QDir(older).entryList(listFilter, QDir::Name);
        // An empty older folder ends the search as much as a finished copy does.
        if (names.isEmpty() || copyMissingItems(older, names, target))
            return;
    }
}

} // namespace

namespace DataFolder {

QString applicationSupportFolder()
{
    const QString location = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!location.isEmpty())
        return location;
    return QDir::homePath() + QStringLiteral("/.local/share");
}

QStringList olderDataFolders()
{
    // The most specific folder comes first; the bare support folder, parent of the other two, is
    // the last resort.
    const QString support = earlierContainerSupportFolder();
    return {support + QLatin1Char('/') + QLatin1String(productName),
            support + QLatin1Char('/') + QLatin1String(bundleIdentifier), support};
}

QString appDataFolder()
{
    const QString folder = applicationSupportFolder() + QLatin1Char('/')
        + QLatin1String(bundleIdentifier) + QStringLiteral("/data");
    if (!QDir().mkpath(folder))
        qCDebug(lcDataFolder) << "❌ Error creando carpeta nueva: " << folder;
    // Without this check an unreadable folder could pass for an empty one and start a migration.
    if (!canList(folder))
        return folder;
    if (QDir(folder).isEmpty(listFilter))
        migrateFromOlderFolders(folder);
    return folder;
}

QString sessionFileURL()
{
    // Despite the name, this is a plain path. It is returned even when no such file exists yet or
    // the move below fails.
    const QString file = appDataFolder() + QStringLiteral("/score_session.json");
    if (QFileInfo::exists(file))
        return file;
    const QString older = applicationSupportFolder() + QStringLiteral("/score_session.json");
    if (QFileInfo::exists(older))
        QFile::rename(older, file);
    return file;
}

} // namespace DataFolder
