#include "engine/UnreadableFileGuard.h"

#include "engine/AtomicFile.h"
#include "engine/FileWriteMonitor.h"
#include "engine/KeptAsideFiles.h"

#include <QFile>
#include <QFileInfo>

UnreadableFileGuard::UnreadableFileGuard(Check check)
    : m_check(std::move(check))
{ }

std::optional<QByteArray> UnreadableFileGuard::read(const QString &path)
{
    m_examined = true;
    // Asked of the name before anything is opened; a link is followed.
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    if (info.isFile()) {
        // An empty file holds nothing worth keeping.
        if (info.size() == 0)
            return std::nullopt;
        if (info.size() <= largestFileBytes) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly)) {
                QByteArray bytes = file.readAll();
                if (file.error() == QFileDevice::NoError && m_check(bytes))
                    return bytes;
            }
        }
    }
    m_unreadableInPlace = !moveAside(path, nullptr);
    return std::nullopt;
}

bool UnreadableFileGuard::mayWrite(const QString &path)
{
    if (!m_examined)
        read(path);
    if (!m_unreadableInPlace)
        return true;
    int error = 0;
    m_unreadableInPlace = QFileInfo::exists(path) && !moveAside(path, &error);
    if (!m_unreadableInPlace)
        return true;
    Q_EMIT FileWriteMonitor::instance().writeFailed(
        FileWriteError {path, qt_error_string(error), error});
    return false;
}

bool UnreadableFileGuard::moveAside(const QString &path, int *error)
{
    const std::optional<QString> keptAs = KeptAsideFiles::keepAside(path, error);
    if (!keptAs)
        return false;
    m_keptAs = *keptAs;
    return true;
}
