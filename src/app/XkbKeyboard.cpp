/*
 * Watches the X keyboard over a private xcb connection, tells which text a key gives, and holds
 * key combinations grabbed on the root window. A single object is made on demand; its set-up
 * subscribes to XKB notices before loading the first keymap. Events reach one read loop from the
 * socket notifier, the event dispatcher or a direct call, and go on to a handler that reloads the
 * keymap, updates the layout state or signals a grabbed key. Keymap, state and modifier masks are
 * replaced together, and both grabbing and matching presses rely on those masks. Grabs keep their
 * old keycodes after a reload until they are released and made again.
 */
#include "app/XkbKeyboard.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QSocketNotifier>

#include <xcb/xcb.h>
// The XKB protocol header names a member `explicit`, a C++ keyword.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdlib>
#include <memory>

namespace {

// XCB hands out replies, errors and events allocated with malloc, and the caller must give them
// back with free, not delete.
struct FreeDeleter
{
    void operator()(void *pointer) const { std::free(pointer); }
};

template<typename T> using XcbReply = std::unique_ptr<T, FreeDeleter>;

// Every XKB event starts like this; the second byte says which one it is.
struct XkbEventHeader
{
    uint8_t responseType;
    uint8_t xkbType;
    uint16_t sequence;
    xcb_timestamp_t time;
    uint8_t deviceId;
};

// The application must be a QGuiApplication, since a plain QCoreApplication has no platform name
// to ask for; with no application object the cast gives null and the answer is false.
bool platformHasX11Display()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb"))
        return true;
    // On a Wayland desktop the keyboard layout and the grabs go through XWayland, when there is
    // one; its grabs see the keys only while one of its own windows has the focus.
    return platform == QLatin1String("wayland") && qEnvironmentVariableIsSet("DISPLAY");
}

} // namespace

// Connects on the first call and returns the kept object afterwards. The application is the
// object's parent and deletes it; the QPointer then turns null by itself, so no dangling pointer
// is returned.
XkbKeyboard *XkbKeyboard::instance()
{
    static QPointer<XkbKeyboard> keyboard;
    static QCoreApplication *triedFor = nullptr;
    QCoreApplication *app = QCoreApplication::instance();
    if (keyboard || !app || triedFor == app)
        return keyboard;
    // Set before the attempt, so that a failure below counts too: later calls with this
    // application object return null without connecting again.
    triedFor = app;
    if (!platformHasX11Display())
        return nullptr;

    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    // A failed xcb_connect still hands back a connection object in an error state, and that has to
    // be released as well.
    if (!connection || xcb_connection_has_error(connection)) {
        if (connection)
            xcb_disconnect(connection);
        return nullptr;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // The iterator starts at screen 0, so it takes screenNumber steps to reach the display's
    // default screen; with screenNumber 1 it steps once. Running out of screens leaves rem at 0.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem == 0) {
        xcb_disconnect(connection);
        return nullptr;
    }
    // From here on the new object owns the connection. Its destructor disconnects, so the failure
    // branch deletes the object and must not disconnect a second time.
    auto *created = new XkbKeyboard(connection, screens.data->root, app);
    if (!created->setUp()) {
        delete created;
        return nullptr;
    }
    keyboard = created;
    return keyboard;
}

XkbKeyboard::XkbKeyboard(xcb_connection_t *connection, uint32_t root, QObject *parent)
    : QObject(parent)
    , m_connection(connection)
    , m_root(root)
{ }

XkbKeyboard::~XkbKeyboard()
{
    // The notifier watches the connection's descriptor, so it has to go before disconnecting
    // closes that descriptor. The xkb objects may still be null after a failed set-up; their unref
    // functions accept that.
    delete m_notifier;
    xkb_state_unref(m_state);
    xkb_keymap_unref(m_keymap);
    xkb_context_unref(m_context);
    // Closing the connection also releases every grab it holds.
    xcb_disconnect(m_connection);
}

// On false the object is only partly filled and must be deleted, which instance() does. A keymap
// that can't be loaded is no failure here: keys then have no text and grabs report NoSuchKey.
bool XkbKeyboard::setUp()
{
    uint16_t major = 0;
    uint16_t minor = 0;
    uint8_t errorBase = 0;
    if (!xkb_x11_setup_xkb_extension(
            m_connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
            XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, &major, &minor, &m_xkbEventBase, &errorBase)) {
        return false;
    }
    m_deviceId = xkb_x11_get_core_keyboard_device_id(m_connection);
    m_context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (m_deviceId < 0 || !m_context)
        return false;

    // Only the notices that change what a key types or where it sits.
    const uint16_t events = XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY
        | XCB_XKB_EVENT_TYPE_STATE_NOTIFY;
    const uint16_t mapParts = XCB_XKB_MAP_PART_KEY_TYPES | XCB_XKB_MAP_PART_KEY_SYMS
        | XCB_XKB_MAP_PART_MODIFIER_MAP | XCB_XKB_MAP_PART_EXPLICIT_COMPONENTS
        | XCB_XKB_MAP_PART_KEY_ACTIONS | XCB_XKB_MAP_PART_VIRTUAL_MODS
        | XCB_XKB_MAP_PART_VIRTUAL_MOD_MAP;
    // Map notices are chosen by the two mapParts arguments, the other two kinds by these details.
    // State notices are limited to the layout group, so pressing a modifier alone brings no event.
    xcb_xkb_select_events_details_t details {};
    details.affectNewKeyboard = XCB_XKB_NKN_DETAIL_KEYCODES;
    details.newKeyboardDetails = XCB_XKB_NKN_DETAIL_KEYCODES;
    details.affectState = XCB_XKB_STATE_PART_GROUP_BASE | XCB_XKB_STATE_PART_GROUP_LATCH
        | XCB_XKB_STATE_PART_GROUP_LOCK;
    details.stateDetails = details.affectState;
    const xcb_void_cookie_t select = xcb_xkb_select_events_aux_checked(
        m_connection, static_cast<xcb_xkb_device_spec_t>(m_deviceId), events, 0, 0, mapParts,
        mapParts, &details);
    if (XcbReply<xcb_generic_error_t> error {xcb_request_check(m_connection, select)})
        return false;

    // Loaded after the events are selected: a layout change that falls in between arrives as a
    // notice instead of being missed.
    reloadKeymap();

    m_notifier
        = new QSocketNotifier(xcb_get_file_descriptor(m_connection), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { readEvents(true); });
    // Replies to our own requests can bring events along; they wait in the library's queue, where
    // the socket notifier doesn't see them.
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(thread()))
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                [this] { readEvents(false); });
    return true;
}

// Both new objects are made before the old ones are released. If the keymap fails, both members
// become null; if only the state fails, keyText() falls back to layout 0.
void XkbKeyboard::reloadKeymap()
{
    xkb_keymap *keymap = xkb_x11_keymap_new_from_device(m_context, m_connection, m_deviceId,
                                                        XKB_KEYMAP_COMPILE_NO_FLAGS);
    xkb_state *state
        = keymap ? xkb_x11_state_new_from_device(keymap, m_connection, m_deviceId) : nullptr;
    xkb_state_unref(m_state);
    xkb_keymap_unref(m_keymap);
    m_keymap = keymap;
    m_state = state;
    findModifierMasks();
}

// Looks up which of the eight modifier bits carry Alt, Num Lock and Super, by checking the symbols
// on every level of each mapped key's first layout.
void XkbKeyboard::findModifierMasks()
{
    m_altMask = 0;
    m_numLockMask = 0;
    m_superMask = 0;
    XcbReply<xcb_get_modifier_mapping_reply_t> mapping {xcb_get_modifier_mapping_reply(
        m_connection, xcb_get_modifier_mapping(m_connection), nullptr)};
    if (mapping && m_keymap) {
        const xcb_keycode_t *keycodes = xcb_get_modifier_mapping_keycodes(mapping.get());
        const int perModifier = mapping->keycodes_per_modifier;
        for (int modifier = 0; modifier < 8; ++modifier) {
            for (int i = 0; i < perModifier; ++i) {
                // The reply is a flat table with one row per modifier: with 4 keycodes each,
                // modifier 3 (Mod1) and i = 1 give index 13. Zero marks an unused slot.
                const xcb_keycode_t keycode = keycodes[modifier * perModifier + i];
                if (keycode == 0)
                    continue;
                const xkb_level_index_t levels
                    = xkb_keymap_num_levels_for_key(m_keymap, keycode, 0);
                for (xkb_level_index_t level = 0; level < levels; ++level) {
                    const xkb_keysym_t *syms = nullptr;
                    const int count
                        = xkb_keymap_key_get_syms_by_level(m_keymap, keycode, 0, level, &syms);
                    for (int s = 0; s < count; ++s) {
                        // Row 3 gives 1 << 3 = 8, which is XCB_MOD_MASK_1.
                        const auto bit = static_cast<uint16_t>(1u << modifier);
                        switch (syms[s]) {
                        case XKB_KEY_Alt_L:
                        case XKB_KEY_Alt_R:
                            m_altMask |= bit;
                            break;
                        case XKB_KEY_Num_Lock:
                            m_numLockMask |= bit;
                            break;
                        case XKB_KEY_Super_L:
                        case XKB_KEY_Super_R:
                            m_superMask |= bit;
                            break;
                        default:
                            break;
                        }
                    }
                }
            }
        }
    }
    // The usual assignments, for a keyboard map that doesn't say.
    if (m_altMask == 0)
        m_altMask = XCB_MOD_MASK_1;
    if (m_numLockMask == 0)
        m_numLockMask = XCB_MOD_MASK_2;
    if (m_superMask == 0)
        m_superMask = XCB_MOD_MASK_4;
    // The masks must not overlap, or a lock key would count as part of the shortcut. Shift,
    // Control and Alt win over Num Lock, and Num Lock over Super; a mask that loses its only bit
    // becomes 0 and adds nothing to a grab.
    const uint16_t base = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | m_altMask;
    m_numLockMask &= static_cast<uint16_t>(~base);
    m_superMask &= static_cast<uint16_t>(~(base | m_numLockMask));
}

QString XkbKeyboard::keyText(const QByteArray &keyName)
{
    // Pending events come first, as they may replace the keymap and state used below.
    readEvents(true);
    if (!m_keymap)
        return {};
    const xkb_keycode_t keycode = xkb_keymap_key_by_name(m_keymap, keyName.constData());
    if (keycode == XKB_KEYCODE_INVALID)
        return {};
    const xkb_layout_index_t layout = m_state ? xkb_state_key_get_layout(m_state, keycode) : 0;
    if (layout == XKB_LAYOUT_INVALID)
        return {};
    return keyText(m_keymap, keyName, layout);
}

QString XkbKeyboard::keyText(xkb_keymap *keymap, const QByteArray &keyName, uint32_t layout)
{
    if (!keymap)
        return {};
    const xkb_keycode_t keycode = xkb_keymap_key_by_name(keymap, keyName.constData());
    if (keycode == XKB_KEYCODE_INVALID)
        return {};
    const xkb_keysym_t *syms = nullptr;
    // Level 0 is what the key gives with no modifier held.
    const int count = xkb_keymap_key_get_syms_by_level(keymap, keycode, layout, 0, &syms);
    QString text;
    for (int i = 0; i < count; ++i) {
        char utf8[16] = {};
        // The result counts the terminating zero, so "q" gives 2; a symbol without text, such as a
        // dead key, gives 0 and is skipped.
        if (xkb_keysym_to_utf8(syms[i], utf8, sizeof utf8) > 0)
            text += QString::fromUtf8(utf8);
    }
    return text;
}

XkbKeyboard::GrabResult XkbKeyboard::grabShiftControlAlt(const QByteArray &keyName)
{
    if (!m_keymap)
        return GrabResult::NoSuchKey;
    const xkb_keycode_t keycode = xkb_keymap_key_by_name(m_keymap, keyName.constData());
    // Core grab requests carry the keycode in one byte, while a keymap may hold larger ones.
    if (keycode == XKB_KEYCODE_INVALID || keycode > 255)
        return GrabResult::NoSuchKey;

    const uint16_t base = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | m_altMask;
    const uint16_t optional[] = {XCB_MOD_MASK_LOCK, m_numLockMask, m_superMask};
    QList<uint16_t> variants;
    // An X grab matches its modifiers exactly, so each mix of the optional ones needs its own.
    // With Alt on 8 the base is 1 + 4 + 8 = 13; subset 5 adds Lock (2) and, with Super on 64,
    // gives 79. An optional mask of 0 produces repeats, which are dropped.
    for (int subset = 0; subset < 8; ++subset) {
        uint16_t modifiers = base;
        for (int i = 0; i < 3; ++i) {
            if (subset & (1 << i))
                modifiers |= optional[i];
        }
        if (!variants.contains(modifiers))
            variants.append(modifiers);
    }

    QList<Grab> made;
    // All requests go out before the first check, so the answers need not be awaited one
    // combination at a time.
    QList<xcb_void_cookie_t> cookies;
    for (const uint16_t modifiers : std::as_const(variants)) {
        cookies.append(xcb_grab_key_checked(m_connection, 0, m_root, modifiers,
                                            static_cast<xcb_keycode_t>(keycode),
                                            XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        made.append({keyName, static_cast<uint8_t>(keycode), modifiers});
    }
    bool refused = false;
    QList<Grab> held;
    for (qsizetype i = 0; i < cookies.size(); ++i) {
        XcbReply<xcb_generic_error_t> error {xcb_request_check(m_connection, cookies[i])};
        if (error)
            refused = true;
        else
            held.append(made[i]);
    }
    if (refused) {
        // Half a shortcut (working only with Caps Lock on, say) would only confuse.
        for (const Grab &grab : std::as_const(held))
            xcb_ungrab_key(m_connection, grab.keycode, m_root, grab.modifiers);
        xcb_flush(m_connection);
        return GrabResult::Refused;
    }
    m_grabs.append(held);
    return GrabResult::Grabbed;
}

void XkbKeyboard::ungrabAll()
{
    // Uses the recorded keycodes and modifiers, so the release still fits after a keymap reload
    // has changed them.
    for (const Grab &grab : std::as_const(m_grabs))
        xcb_ungrab_key(m_connection, grab.keycode, m_root, grab.modifiers);
    m_grabs.clear();
    // No reply is awaited here, so without the flush the requests could stay in the output buffer.
    xcb_flush(m_connection);
}

void XkbKeyboard::processEvents()
{
    readEvents(true);
}

void XkbKeyboard::sync()
{
    // The server handles a connection's requests in order, so the reply to this harmless question
    // proves the earlier ones are done. Its content is not used.
    XcbReply<xcb_get_input_focus_reply_t> reply {
        xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr)};
    readEvents(true);
}

// With fromSocket the socket is read too, without blocking; otherwise only events already in the
// library's queue are taken.
void XkbKeyboard::readEvents(bool fromSocket)
{
    // A slot run by a signal from the loop may call keyText() or sync() and come back here; the
    // nested call returns and the outer loop takes the remaining events.
    if (m_reading || xcb_connection_has_error(m_connection))
        return;
    m_reading = true;
    while (true) {
        XcbReply<xcb_generic_event_t> event {fromSocket ? xcb_poll_for_event(m_connection)
                                                        : xcb_poll_for_queued_event(m_connection)};
        if (!event)
            break;
        handleEvent(event.get());
    }
    m_reading = false;
    if (xcb_connection_has_error(m_connection) && m_notifier) {
        // The server went away: nothing more will come.
        m_notifier->setEnabled(false);
        m_grabs.clear();
    }
}

void XkbKeyboard::handleEvent(const xcb_generic_event_t *event)
{
    // The top bit only marks events sent by another client and is not part of the type.
    const uint8_t type = event->response_type & 0x7f;
    if (type == XCB_KEY_PRESS) {
        const auto *press = reinterpret_cast<const xcb_key_press_event_t *>(event);
        handleKeyPress(press->detail, press->state);
        return;
    }
    if (type != m_xkbEventBase)
        return;
    const auto *header = reinterpret_cast<const XkbEventHeader *>(event);
    if (header->deviceId != m_deviceId)
        return;
    switch (header->xkbType) {
    case XCB_XKB_NEW_KEYBOARD_NOTIFY: {
        const auto *notify = reinterpret_cast<const xcb_xkb_new_keyboard_notify_event_t *>(event);
        if (notify->changed & XCB_XKB_NKN_DETAIL_KEYCODES) {
            reloadKeymap();
            Q_EMIT keymapChanged();
        }
        break;
    }
    case XCB_XKB_MAP_NOTIFY:
        reloadKeymap();
        Q_EMIT keymapChanged();
        break;
    case XCB_XKB_STATE_NOTIFY: {
        const auto *notify = reinterpret_cast<const xcb_xkb_state_notify_event_t *>(event);
        // A group change moves no keycodes, so no signal is sent; the next keyText() call simply
        // answers for the new layout.
        if (m_state) {
            xkb_state_update_mask(
                m_state, notify->baseMods, notify->latchedMods, notify->lockedMods,
                static_cast<xkb_layout_index_t>(notify->baseGroup),
                static_cast<xkb_layout_index_t>(notify->latchedGroup), notify->lockedGroup);
        }
        break;
    }
    default:
        break;
    }
}

// Only the required bits are compared: with Alt on 8, state 15 (Caps Lock on) passes and state 5
// (no Alt) does not.
void XkbKeyboard::handleKeyPress(uint8_t keycode, uint16_t state)
{
    const uint16_t required = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | m_altMask;
    if ((state & required) != required)
        return;
    for (const Grab &grab : std::as_const(m_grabs)) {
        if (grab.keycode == keycode) {
            Q_EMIT grabbedKeyPressed(grab.keyName);
            // A key has one entry per modifier variant, all with the same keycode; stopping at the
            // first gives one signal per press.
            return;
        }
    }
}
