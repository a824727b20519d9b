#pragma once

#include "players/PlayerCSV.h"
#include "players/PlayerFilter.h"
#include "players/PlayerProfile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <optional>
#include <variant>

class PlayerStore;

// The rules of the player database window and its file flows, without widgets.
namespace PlayerManagerRules {

// One parsed file waiting in the import preview.
struct PendingImport
{
    QUuid id = QUuid::createUuid();
    QString fileName;
    PlayerCSV::ImportResult result;
};

// "12 de 40 jugadores · 7 masculinos · 5 femeninos" while the filter narrows the list,
// "40 jugadores · 22 masculinos · 18 femeninos" otherwise.
QString countLine(qsizetype total, qsizetype visible, qsizetype visibleMen, bool filterActive);

// What the player window and the lineup picker say while the stored players are still read, or
// folded and sorted for them: "Cargando jugadores…".
QString loadingLine();

// A new record that follows the filter: its gender, category, status and club (male, none,
// otros and no club where the filter has none). The search text is not used.
PlayerProfile newPlayer(const PlayerFilter &filter);

// The first stored player with the id.
std::optional<PlayerProfile> playerWithId(const QList<PlayerProfile> &players, const QUuid &id);

// The question of the delete confirmation.
QString deleteMessage(const std::optional<PlayerProfile> &player);

// Runs a change of the store (which saves it). When the file cannot be written, the list goes
// back to what it was, which is what the file still holds, and the reason is returned: what the
// window shows is then what a restart would show.
std::optional<QString> changeKeptOnlyIfSaved(PlayerStore &store,
                                             const std::function<void()> &change);

// The form's record stored (replacing the player with its id, or appended).
std::optional<QString> savePlayer(PlayerStore &store, const PlayerProfile &player);

// Every record with the id removed, the others in their order. Nothing to remove changes nothing.
std::optional<QString> deletePlayer(PlayerStore &store, const QUuid &id);

// The file a drop imports: the first local file whose extension is csv, txt or tsv in any case.
std::optional<QString> pickDroppedFile(const QList<QUrl> &urls);

// What a drop with nothing importable says.
QString dropRefusedMessage();

// Reads and parses a file for the preview, or says why not (the text for the alert).
// Reads and parses the file, refusing one beyond the reader's limits (PlayerCSV::largestFileBytes
// and the others) with a text that states them. `progress` hears how far it is, reading then
// parsing, and may stop it: the result is then an empty text. Safe on a worker thread.
std::variant<PendingImport, QString> readImportFile(const QString &path,
                                                    const PlayerCSV::Progress &progress = {});

// "Importados: 2 nuevos y 2 actualizados".
QString importedNotice(qsizetype added, qsizetype updated);

// Suggested names of the save dialog.
QString exportFileName();
QString templateFileName();

// Writes a chosen file. An existing file keeps its content when the write fails; where no
// temporary file can be made next to it (a folder lent by a portal), the bytes are written in
// place. The reason of a failure, or nothing.
std::optional<QString> writeFile(const QString &path, const QByteArray &bytes);

// "Guardado jugadores.csv".
QString savedNotice(const QString &path);

} // namespace PlayerManagerRules
