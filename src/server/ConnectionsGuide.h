#pragma once

#include "server/LocalCommandServer.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <array>
#include <optional>

// What the connections window shows, apart from its widgets: its pages, the addresses it offers
// for the overlay, the phones and the button panels, and the texts of its live checks.
namespace ConnectionsGuide {

// The pages, in the order of the sidebar.
enum class Section { Obs, Mobile, StreamDeck, Keyboard, Diagnosis };

inline constexpr std::array<Section, 5> allSections {
    Section::Obs, Section::Mobile, Section::StreamDeck, Section::Keyboard, Section::Diagnosis};

// The settings key holding the page chosen last, as its Spanish title.
inline constexpr char pageSettingKey[] = "connections.page";

// The Spanish title, which is also what the setting stores ("Teclado").
QString rawValue(Section section);
// Exact titles only: "Keyboard", "teclado" or "" give none.
std::optional<Section> sectionFromRawValue(const QString &text);
// The title in the language in use.
QString title(Section section);
QString symbolName(Section section);

// The overlay page for the streaming software, on this computer whatever the network.
QString obsAddress(quint16 port);

// A command address for a button panel. Requests from this computer need no code, so none is in
// the address.
struct StreamDeckRow
{
    QString label;
    QString path;
};
// The eleven rows, labels translated.
QList<StreamDeckRow> streamDeckRows();
QString commandAddress(const QString &path, quint16 port);

// One of the two phone remotes.
struct Remote
{
    QString buttonTitle;
    QString symbol;
    QString page;
    QString sheetTitle;
};
inline constexpr char quickRemotePage[] = "remote_quick.html";
inline constexpr char teamRemotePage[] = "remote_team.html";
// Quick match first, then team encounter; texts translated.
QList<Remote> remotes();
// "Partido rápido" for the quick-match page, "Encuentro por equipos" for any other.
QString remoteSheetTitle(const QString &page);

// The remote whose QR sheet is open; each opening gets a fresh identity.
struct RemoteQRTarget
{
    QUuid id;
    QString title;
    QString page;
};

// A global scoring key: its label, the key's position (named after the US layout) and the letter
// shown when the layout in use can't be read.
struct KeyboardRow
{
    QString label;
    int virtualKeyCode = 0;
    QString fallback;
};
QList<KeyboardRow> keyboardRows();

// One line of the diagnosis: green, orange, or a check still under way.
enum class StatusLevel { Ok, Warning, Checking };

struct StatusLine
{
    StatusLevel level = StatusLevel::Warning;
    QString detail;

    bool operator==(const StatusLine &) const = default;
};

// What the port status says, with the port as the text's argument: listening; held by another
// program; or not listening for any other reason (none recorded included).
QString serverStatusText(const LocalCommandServer::PortStatus &status, quint16 port);

// The server line: green only when the port is listening and the last request for the overlay
// got "200 OK". Listening with no answer reads as not listening; listening before the first
// answer is still being checked.
StatusLine serverLine(const LocalCommandServer::PortStatus &status, std::optional<bool> answered,
                      quint16 port);

// The network line: no address; an address that did not answer the overlay request; or this
// computer's first address.
StatusLine networkLine(const std::optional<QString> &localIP,
                       const std::optional<QString> &unreachableAddress, quint16 port);

} // namespace ConnectionsGuide
