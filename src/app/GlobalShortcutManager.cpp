/*
 * Grabs the Shift+Control+Alt keys through XkbKeyboard and turns their presses into commands. A
 * press arrives as an XKB position name, becomes a virtual key code, then a command name, and
 * leaves through CommandCenter. startEventTap() connects the signals once and takes the keys;
 * grabKeys() runs again whenever the keymap changes. The outcome of a grab is kept as a status and
 * a list of refused keys, which setStatus() announces only when either differs.
 */
#include "app/GlobalShortcutManager.h"

#include "app/XkbKeyboard.h"

#include <array>
#include <utility>

namespace {

// Virtual key codes are positions named after the US ANSI layout; XKB names the same positions
// by row and column ("AD01" is the first letter key of the top letter row).
constexpr std::array<std::pair<int, const char *>, 18> positions {{
    {0, "AC01"},
    {1, "AC02"},
    {2, "AC03"},
    {3, "AC04"},
    {4, "AC06"},
    {5, "AC05"},
    {6, "AB01"},
    {7, "AB02"},
    {8, "AB03"},
    {9, "AB04"},
    {10, "LSGT"},
    {11, "AB05"},
    {12, "AD01"},
    {13, "AD02"},
    {14, "AD03"},
    {15, "AD04"},
    {16, "AD06"},
    {17, "AD05"},
}};

// The codes can't be turned into columns by counting: 5 is "AC05" but 4 is "AC06", and 17 is
// "AD05" but 16 is "AD06". An unlisted code gives an empty name.
QByteArray xkbKeyName(int virtualKeyCode)
{
    for (const auto &[code, name] : positions) {
        if (code == virtualKeyCode)
            return QByteArray(name);
    }
    return {};
}

std::optional<int> virtualKeyCode(const QByteArray &xkbName)
{
    for (const auto &[code, name] : positions) {
        if (xkbName == name)
            return code;
    }
    return std::nullopt;
}

} // namespace

// A key added here needs an entry in `positions` too, or it has no XKB name to grab and its
// presses can't be mapped back. The order here is also the order of the refused codes.
const QList<GlobalShortcutKey> &globalShortcutKeys()
{
    static const QList<GlobalShortcutKey> keys {
        {12, QStringLiteral("Q"), CommandNotification::AddPointLeft},
        {13, QStringLiteral("W"), CommandNotification::SubtractPointLeft},
        {14, QStringLiteral("E"), CommandNotification::AddMatchesWonLeft},
        {15, QStringLiteral("R"), CommandNotification::SusMatchesWonLeft},
        {17, QStringLiteral("T"), CommandNotification::TimeoutPlayer1},
        {0, QStringLiteral("A"), CommandNotification::AddPointRight},
        {1, QStringLiteral("S"), CommandNotification::SubtractPointRight},
        {2, QStringLiteral("D"), CommandNotification::AddMatchesWonRight},
        {3, QStringLiteral("F"), CommandNotification::SusMatchesWonRight},
        {5, QStringLiteral("G"), CommandNotification::TimeoutPlayer2},
        {6, QStringLiteral("Z"), CommandNotification::ChangeService},
        {7, QStringLiteral("X"), CommandNotification::ChangeViews},
    };
    return keys;
}

// On a French layout code 12 ("AD01") is labelled "A", not "Q", though it still adds a point on
// the left: the position decides the command, the layout only the label.
QString keyDisplayCharacter(int virtualKeyCode, const QString &fallback)
{
    const QByteArray name = xkbKeyName(virtualKeyCode);
    XkbKeyboard *keyboard = XkbKeyboard::instance();
    if (name.isEmpty() || !keyboard)
        return fallback;
    const QString label = keyboard->keyText(name).toUpper();
    if (label.trimmed().isEmpty())
        return fallback;
    return label;
}

GlobalShortcutManager::GlobalShortcutManager(QObject *parent)
    : QObject(parent)
{ }

GlobalShortcutManager::~GlobalShortcutManager()
{
    // The grabs are held through the shared keyboard object, which this manager does not own, so
    // they must be released explicitly.
    if (XkbKeyboard *keyboard = XkbKeyboard::instance())
        keyboard->ungrabAll();
}

QString GlobalShortcutManager::shortcutName(int virtualKeyCode)
{
    for (const GlobalShortcutKey &key : globalShortcutKeys()) {
        if (key.virtualKeyCode == virtualKeyCode)
            return rawValue(key.notification);
    }
    return {};
}

void GlobalShortcutManager::postShortcut(const QString &name)
{
    // Narrower than CommandCenter::post(name): "VLM.command.goHome" is a known command but no key
    // posts it, so it is ignored here.
    for (const GlobalShortcutKey &key : globalShortcutKeys()) {
        if (rawValue(key.notification) == name) {
            CommandCenter::defaultCenter().post(key.notification);
            return;
        }
    }
}

void GlobalShortcutManager::startEventTap()
{
    XkbKeyboard *keyboard = XkbKeyboard::instance();
    if (!keyboard) {
        setStatus(Status::Unavailable, {});
        return;
    }
    // Without this guard a second startEventTap() would connect the lambda again and one press
    // would score twice.
    if (!m_connected) {
        m_connected = true;
        connect(keyboard, &XkbKeyboard::grabbedKeyPressed, this, [](const QByteArray &keyName) {
            // "AD01" gives 12, then "AddPointLeftShortcut". A position without a shortcut, such as
            // "AB04" (9), gives an empty name, which postShortcut() drops.
            if (const auto code = virtualKeyCode(keyName))
                postShortcut(shortcutName(*code));
        });
        // A new keyboard or layout can move keys to other keycodes: take them again.
        connect(keyboard, &XkbKeyboard::keymapChanged, this, &GlobalShortcutManager::grabKeys);
    }
    grabKeys();
}

void GlobalShortcutManager::grabKeys()
{
    XkbKeyboard *keyboard = XkbKeyboard::instance();
    if (!keyboard)
        return;
    // Everything is released first, so a key that moved in the new keymap leaves no grab on its
    // old keycode.
    keyboard->ungrabAll();
    QList<int> refused;
    for (const GlobalShortcutKey &key : globalShortcutKeys()) {
        const auto result = keyboard->grabShiftControlAlt(xkbKeyName(key.virtualKeyCode));
        if (result != XkbKeyboard::GrabResult::Grabbed)
            refused.append(key.virtualKeyCode);
    }
    // Of twelve keys, none refused is Active, one to eleven PartlyHeldElsewhere, twelve
    // HeldElsewhere.
    Status status = Status::Active;
    if (refused.size() == globalShortcutKeys().size())
        status = Status::HeldElsewhere;
    else if (!refused.isEmpty())
        status = Status::PartlyHeldElsewhere;
    setStatus(status, refused);
}

void GlobalShortcutManager::setStatus(Status status, QList<int> refused)
{
    // The lists are compared as well: the status can stay PartlyHeldElsewhere while a different
    // key is refused.
    if (m_status == status && m_refused == refused)
        return;
    m_status = status;
    m_refused = std::move(refused);
    Q_EMIT statusChanged();
}
