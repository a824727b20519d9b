/*
 * Renames an unreadable file to a free name beside it, then queues the pair of paths and signals
 * it. The queue is shared between threads under a mutex, and take() empties it. A failed rename
 * queues nothing and leaves the file where it was.
 */
#include "engine/KeptAsideFiles.h"

#include "engine/AtomicFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

Q_LOGGING_CATEGORY(lcKeptAside, "velmora.keptaside", QtInfoMsg)

KeptAsideFiles &KeptAsideFiles::instance()
{
    static KeptAsideFiles files;
    return files;
}

std::optional<QString> KeptAsideFiles::keepAside(const QString &path, int *error)
{
    const QFileInfo info(path);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // For "a.tar.gz" the suffix is ".gz" and the base "a.tar", so the stamp lands before the last
    // extension.
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    QString target;
    // The empty target forces a first pass. exists() follows links, so isSymLink() is needed to
    // notice a dangling link, which the rename would replace.
    for (int attempt = 0;
         target.isEmpty() || QFileInfo(target).exists() || QFileInfo(target).isSymLink();
         ++attempt) {
        const QString counter = attempt == 0 ? QString() : u'-' + QString::number(attempt);
        target = info.dir().filePath(info.completeBaseName() + QStringLiteral("-unreadable-")
                                     + stamp + counter + suffix);
    }
    // A plain rename in the same folder: the content is never copied, so nothing of it can be
    // lost on the way, and the original name is free at once.
    if (AtomicFile::systemCalls().rename(QFile::encodeName(path).constData(),
                                         QFile::encodeName(target).constData())
        != 0) {
        // Saved at once, since later calls may change errno.
        const int failure = errno;
        if (error)
            *error = failure;
        qCWarning(lcKeptAside).noquote()
            << "❌ No se ha podido apartar el archivo ilegible" << path << qt_error_string(failure);
        return std::nullopt;
    }
    qCWarning(lcKeptAside).noquote() << "Archivo ilegible apartado:" << path << "→" << target;
    instance().add(KeptAsideFile {path, target});
    return target;
}

void KeptAsideFiles::add(const KeptAsideFile &file)
{
    {
        const QMutexLocker lock(&m_mutex);
        m_waiting.append(file);
    }
    // Emitted after the lock is released: a directly connected receiver may call take(), which
    // locks the same non-recursive mutex.
    Q_EMIT announced();
}

QList<KeptAsideFile> KeptAsideFiles::take()
{
    const QMutexLocker lock(&m_mutex);
    return std::exchange(m_waiting, {});
}
