/*
 * Tries the requested location, then Documents, and returns the first that is an existing
 * directory; the home folder comes back unchecked.
 */
#include "app/ChooserFolder.h"

#include <QDir>
#include <QFileInfo>

QString chooserFolder(QStandardPaths::StandardLocation location)
{
    for (const auto candidate : {location, QStandardPaths::DocumentsLocation}) {
        const QString folder = QStandardPaths::writableLocation(candidate);
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}
