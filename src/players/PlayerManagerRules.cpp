/*
 * Free functions that hold no state of their own: they word the window's texts, look up and build
 * player records, change the store with a rollback, and move CSV bytes between disk and memory.
 * Store changes go through changeKeptOnlyIfSaved, which compares the store before and after
 * through its save error. An import runs from pickDroppedFile to readImportFile, whose result is
 * either a parsed file for the preview or a text; an empty text means the reading was stopped. For
 * the store and write functions an empty optional means there is nothing to report.
 */
#include "players/PlayerManagerRules.h"

#include "players/PlayerStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace PlayerManagerRules {

QString countLine(qsizetype total, qsizetype visible, qsizetype visibleMen, bool filterActive)
{
    // Women are derived, so visibleMen must be counted over the same list as visible: 12 visible
    // with 7 men gives 5. Without a filter the line pairs total with these two counts and so
    // relies on visible being equal to total.
    const qsizetype women = visible - visibleMen;
    if (filterActive) {
        // arg() fills the lowest marker left, so the order of the calls must follow the numbers:
        // %1 is the visible count and %2 the total.
        return QCoreApplication::translate("PlayerManagerView",
                                           "%1 de %2 jugadores · %3 masculinos · %4 femeninos")
            .arg(visible)
            .arg(total)
            .arg(visibleMen)
            .arg(women);
    }
    return QCoreApplication::translate("PlayerManagerView",
                                       "%1 jugadores · %2 masculinos · %3 femeninos")
        .arg(total)
        .arg(visibleMen)
        .arg(women);
}

PlayerProfile newPlayer(const PlayerFilter &filter)
{
    PlayerProfile player;
    player.gender = filter.gender.value_or(Gender::Male);
    player.category = filter.category.value_or(PlayerCategory::None);
    player.status = filter.status.value_or(PlayerStatus::Otros);
    player.club = filter.club.value_or(QString());
    return player;
}

std::optional<PlayerProfile> playerWithId(const QList<PlayerProfile> &players, const QUuid &id)
{
    // A linear scan that returns a copy, so the result stays valid when the list changes
    // afterwards.
    const auto found = std::find_if(players.cbegin(), players.cend(),
                                    [&](const PlayerProfile &p) { return p.id == id; });
    if (found == players.cend())
        return std::nullopt;
    return *found;
}

QString deleteMessage(const std::optional<PlayerProfile> &player)
{
    if (!player)
        return QCoreApplication::translate("PlayerManagerView",
                                           "No hay ningún jugador seleccionado.");
    return QCoreApplication::translate("PlayerManagerView", "Se eliminará %1 de la base de datos.")
        .arg(player->displayName);
}

std::optional<QString> changeKeptOnlyIfSaved(PlayerStore &store,
                                             const std::function<void()> &change)
{
    // The copy shares its data until the store's list is modified, so taking it costs little. The
    // change has to finish its save before it returns, because the error is read straight after it
    // and would otherwise belong to an earlier save.
    const QList<PlayerProfile> before = store.players();
    change();
    const QString error = store.lastSaveError();
    if (error.isEmpty())
        return std::nullopt;
    store.setPlayers(before);
    return error;
}

std::optional<QString> savePlayer(PlayerStore &store, const PlayerProfile &player)
{
    // There is no save() here, unlike in deletePlayer: the error check relies on upsert writing
    // the file itself.
    return changeKeptOnlyIfSaved(store, [&] { store.upsert(player); });
}

std::optional<QString> deletePlayer(PlayerStore &store, const QUuid &id)
{
    QList<PlayerProfile> remaining = store.players();
    // An unknown id ends here before the store is touched or written. The empty result is the same
    // one a successful delete gives.
    if (remaining.removeIf([&](const PlayerProfile &p) { return p.id == id; }) == 0)
        return std::nullopt;
    return changeKeptOnlyIfSaved(store, [&] {
        store.setPlayers(remaining);
        store.save();
    });
}

std::optional<QString> pickDroppedFile(const QList<QUrl> &urls)
{
    for (const QUrl &url : urls) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        // suffix() is what follows the last dot, so "lista.final.CSV" gives "csv". The content is
        // not looked at here; readImportFile judges it.
        const QString extension = QFileInfo(path).suffix().toLower();
        if (extension == u"csv" || extension == u"txt" || extension == u"tsv")
            return path;
    }
    return std::nullopt;
}

QString dropRefusedMessage()
{
    return QCoreApplication::translate(
        "PlayerManagerView",
        "Suelta un archivo CSV (en Excel: Archivo → Guardar como → CSV UTF-8).");
}

std::variant<PendingImport, QString> readImportFile(const QString &path,
                                                    const PlayerCSV::Progress &progress)
{
    // Reading is the first fifth of the work, splitting and parsing the rest.
    constexpr double readShare = 0.2;
    // Also the step at which the size limit and `progress` are checked: a 1 MiB file is read in
    // four parts, reported as 0.05, 0.1, 0.15 and 0.2.
    constexpr qint64 chunk = 256 * 1024;
    // A pipe would hold the reading thread until a writer came, a device may never end, a folder
    // holds no text: only a regular file (or a link to one) is opened. A missing one is left to
    // the system to explain.
    if (const QFileInfo info(path); info.exists() && !info.isFile())
        return PlayerCSV::message(PlayerCSV::ImportError::Unreadable);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    const qint64 size = file.size();
    // Refused before a byte is read: the size alone says it.
    if (size > PlayerCSV::largestFileBytes)
        return PlayerCSV::message(PlayerCSV::ImportError::TooLarge);
    QByteArray bytes;
    // Done after the size check, so the memory asked for stays within the limit.
    bytes.reserve(size);
    while (!file.atEnd()) {
        const QByteArray part = file.read(chunk);
        // read() returns an empty array both on failure and at the end, so the error has to be
        // checked before the empty part is taken as the end.
        if (file.error() != QFileDevice::NoError)
            return file.errorString();
        if (part.isEmpty())
            break;
        bytes.append(part);
        // A file that grows while it is read is held to the same limit.
        if (bytes.size() > PlayerCSV::largestFileBytes)
            return PlayerCSV::message(PlayerCSV::ImportError::TooLarge);
        // The max() keeps a file that reports size 0 but still yields bytes from dividing by zero.
        if (progress
            && !progress(readShare * double(bytes.size()) / double(std::max(size, qint64(1)))))
            return QString();
    }
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    const std::optional<QString> text = PlayerCSV::decodeText(bytes);
    if (!text)
        return PlayerCSV::message(PlayerCSV::ImportError::Unreadable);
    // Tells a stop asked for by the caller apart from an error of the parser, whose result is then
    // not looked at.
    bool stopped = false;
    PlayerCSV::Progress parsing;
    if (progress) {
        parsing = [&](double fraction) {
            // Maps the parser's 0 to 1 onto the remaining four fifths: 0.5 becomes 0.2 + 0.8 * 0.5
            // = 0.6.
            stopped = !progress(readShare + (1 - readShare) * fraction);
            return !stopped;
        };
    }
    auto parsed = PlayerCSV::parse(*text, parsing);
    if (stopped)
        return QString();
    if (const auto *error = std::get_if<PlayerCSV::ImportError>(&parsed))
        return PlayerCSV::message(*error);
    PendingImport pending;
    pending.fileName = QFileInfo(path).fileName();
    pending.result = std::get<PlayerCSV::ImportResult>(std::move(parsed));
    // A file with titles but no rows is reported as an error instead of opening an empty preview.
    if (pending.result.players.isEmpty())
        return QCoreApplication::translate(
            "PlayerManagerView", "El archivo no tiene jugadores debajo de la fila de títulos.");
    return pending;
}

QString importedNotice(qsizetype added, qsizetype updated)
{
    return QCoreApplication::translate("PlayerManagerView",
                                       "Importados: %1 nuevos y %2 actualizados")
        .arg(added)
        .arg(updated);
}

QString exportFileName()
{
    // The extension stays outside the translated text, so a translation cannot alter it.
    return QCoreApplication::translate("PlayerManagerView", "jugadores") + QStringLiteral(".csv");
}

QString templateFileName()
{
    return QCoreApplication::translate("PlayerManagerView", "plantilla-jugadores")
        + QStringLiteral(".csv");
}

std::optional<QString> writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    // The order matters: commit() is reached only after all the bytes were accepted, and it is
    // what puts the new content in place of the old. Leaving earlier drops the temporary file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return std::nullopt;
}

QString loadingLine()
{
    return QCoreApplication::translate("PlayerManagerView", "Cargando jugadores…");
}

QString savedNotice(const QString &path)
{
    return QCoreApplication::translate("PlayerManagerView", "Guardado %1")
        .arg(QFileInfo(path).fileName());
}

} // namespace PlayerManagerRules
