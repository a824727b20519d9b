#include "app/CommandCenter.h"
#include "app/GlobalShortcutManager.h"
#include "app/XkbKeyboard.h"

#include "IsolatedHome.h"

#include <QGuiApplication>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

#include <xcb/xcb.h>
// The XKB protocol header names a member `explicit`, a C++ keyword.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <cstdlib>
#include <memory>

Q_DECLARE_METATYPE(CommandNotification)

namespace {

struct FreeDeleter
{
    void operator()(void *pointer) const { std::free(pointer); }
};

template<typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

// Another program on the same display: it owns the window that has the keyboard focus and can
// hold key combinations of its own.
class OtherClient final
{
public:
    OtherClient()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        const xcb_setup_t *setup = xcb_get_setup(m_connection);
        m_root = xcb_setup_roots_iterator(setup).data->root;
        m_window = xcb_generate_id(m_connection);
        const uint32_t events = XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, m_root, 0, 0, 300, 200, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &events);
        xcb_map_window(m_connection, m_window);
        xcb_flush(m_connection);
        while (Reply<xcb_generic_event_t> event {xcb_wait_for_event(m_connection)}) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
                break;
        }
        takeFocus();
    }

    ~OtherClient() { xcb_disconnect(m_connection); }

    bool isConnected() const { return !xcb_connection_has_error(m_connection); }

    void takeFocus()
    {
        xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, m_window, XCB_CURRENT_TIME);
        roundTrip();
    }

    // Holds Shift+Control+Alt with the key at this keycode; false when the server refuses.
    bool grab(uint8_t keycode)
    {
        const uint16_t modifiers = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1;
        const xcb_void_cookie_t cookie = xcb_grab_key_checked(
            m_connection, 0, m_root, modifiers, keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        Reply<xcb_generic_error_t> error {xcb_request_check(m_connection, cookie)};
        return !error;
    }

    // Switches the keyboard to another of its layouts, as the desktop's layout switcher does.
    void lockLayout(uint8_t group)
    {
        Reply<xcb_xkb_use_extension_reply_t> use {xcb_xkb_use_extension_reply(
            m_connection, xcb_xkb_use_extension(m_connection, 1, 0), nullptr)};
        xcb_xkb_latch_lock_state(m_connection, XCB_XKB_ID_USE_CORE_KBD, 0, 0, 1, group, 0, 0, 0);
        roundTrip();
    }

    void ungrabAll()
    {
        xcb_ungrab_key(m_connection, XCB_GRAB_ANY, m_root, XCB_MOD_MASK_ANY);
        roundTrip();
    }

    // The keycodes of the keys other than modifiers that reached the window since the last call.
    QList<uint8_t> takeKeyPresses()
    {
        roundTrip();
        QSet<uint8_t> modifierKeys;
        Reply<xcb_get_modifier_mapping_reply_t> mapping {xcb_get_modifier_mapping_reply(
            m_connection, xcb_get_modifier_mapping(m_connection), nullptr)};
        const xcb_keycode_t *codes = xcb_get_modifier_mapping_keycodes(mapping.get());
        for (int i = 0; i < xcb_get_modifier_mapping_keycodes_length(mapping.get()); ++i)
            modifierKeys.insert(codes[i]);
        QList<uint8_t> presses;
        while (Reply<xcb_generic_event_t> event {xcb_poll_for_event(m_connection)}) {
            if ((event->response_type & 0x7f) != XCB_KEY_PRESS)
                continue;
            const auto *press = reinterpret_cast<const xcb_key_press_event_t *>(event.get());
            if (!modifierKeys.contains(press->detail))
                presses.append(press->detail);
        }
        return presses;
    }

private:
    void roundTrip()
    {
        Reply<xcb_get_input_focus_reply_t> reply {
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr)};
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_window_t m_window = 0;
};

bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

// Sends keys through the X server's test extension, as if typed on the keyboard.
bool type(const QString &keys)
{
    return run(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
}

bool setLayout(const QStringList &arguments)
{
    return run(QStringLiteral("setxkbmap"), arguments);
}

// Lets the program read what the server has sent it so far.
void settle()
{
    XkbKeyboard::instance()->sync();
}

} // namespace

class TestGlobalShortcuts final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(XkbKeyboard::instance());
        QVERIFY(setLayout({QStringLiteral("us")}));
    }

    void cleanup()
    {
        setLayout({QStringLiteral("-layout"), QStringLiteral("us"), QStringLiteral("-option"),
                   QString()});
    }

    void combinationsFromAnotherProgramsWindow_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("posted");
        const auto scores = [](const char *keys, const char *name) {
            QTest::newRow(keys) << QString::fromLatin1(keys) << QString::fromLatin1(name);
        };
        scores("shift+ctrl+alt+q", "AddPointLeftShortcut");
        scores("shift+ctrl+alt+w", "SubtractPointLeftShortcut");
        scores("shift+ctrl+alt+e", "AddmatchesWonLeftShortcut");
        scores("shift+ctrl+alt+r", "SusmatchesWonLeftShortcut");
        scores("shift+ctrl+alt+t", "TimeoutPlayer1Shortcut");
        scores("shift+ctrl+alt+a", "AddPointRightShortcut");
        scores("shift+ctrl+alt+s", "subtractPointRightShortcut");
        scores("shift+ctrl+alt+d", "AddmatchesWonRightShortcut");
        scores("shift+ctrl+alt+f", "SusmatchesWonRightShortcut");
        scores("shift+ctrl+alt+g", "TimeoutPlayer2Shortcut");
        scores("shift+ctrl+alt+z", "ChangeServiceShortcut");
        scores("shift+ctrl+alt+x", "ChangeViewsShortcut");
        scores("shift+ctrl+alt+super+q", "AddPointLeftShortcut");
        scores("ctrl+shift+alt+Q", "AddPointLeftShortcut");
        scores("shift+ctrl+q", "");
        scores("ctrl+alt+q", "");
        scores("shift+alt+q", "");
        scores("q", "");
        scores("shift+ctrl+alt+h", "");
        scores("shift+ctrl+alt+y", "");
        scores("shift+ctrl+alt+c", "");
    }

    void combinationsFromAnotherProgramsWindow()
    {
        QFETCH(QString, keys);
        QFETCH(QString, posted);
        OtherClient other;
        QVERIFY(other.isConnected());
        GlobalShortcutManager manager;
        manager.startEventTap();
        QCOMPARE(manager.status(), GlobalShortcutManager::Status::Active);
        QVERIFY(manager.refusedKeyCodes().isEmpty());
        QSignalSpy spy(&CommandCenter::defaultCenter(), &CommandCenter::posted);

        QVERIFY(type(keys));
        settle();
        const QList<uint8_t> reached = other.takeKeyPresses();
        if (posted.isEmpty()) {
            QCOMPARE(spy.size(), 0);
            // Not ours: the program in front gets the key as usual.
            QCOMPARE(reached.size(), 1);
        } else {
            QCOMPARE(spy.size(), 1);
            QCOMPARE(rawValue(spy.at(0).at(0).value<CommandNotification>()), posted);
            // Ours: the program in front never sees it.
            QVERIFY(reached.isEmpty());
        }
    }

    void lockKeysDoNotSwitchTheShortcutsOff()
    {
        OtherClient other;
        GlobalShortcutManager manager;
        manager.startEventTap();
        QSignalSpy spy(&CommandCenter::defaultCenter(), &CommandCenter::posted);
        for (const char *lock : {"Caps_Lock", "Num_Lock"}) {
            QVERIFY(type(QString::fromLatin1(lock)));
            QVERIFY(type(QStringLiteral("shift+ctrl+alt+z")));
            QVERIFY(type(QString::fromLatin1(lock)));
        }
        settle();
        QCOMPARE(spy.size(), 2);
        QVERIFY(other.takeKeyPresses().isEmpty());
    }

    void eachPressPostsAgain()
    {
        OtherClient other;
        GlobalShortcutManager manager;
        manager.startEventTap();
        QSignalSpy spy(&CommandCenter::defaultCenter(), &CommandCenter::posted);
        QVERIFY(run(QStringLiteral("xdotool"),
                    {QStringLiteral("key"), QStringLiteral("shift+ctrl+alt+a"),
                     QStringLiteral("shift+ctrl+alt+a"), QStringLiteral("shift+ctrl+alt+a")}));
        settle();
        QCOMPARE(spy.size(), 3);
    }

    void keysFollowThePositionAndLabelsTheLayout()
    {
        OtherClient other;
        GlobalShortcutManager manager;
        manager.startEventTap();
        QCOMPARE(keyDisplayCharacter(12, QStringLiteral("Q")), QStringLiteral("Q"));

        // On a French keyboard the key where a US one has Q types an a.
        QVERIFY(setLayout({QStringLiteral("fr")}));
        settle();
        QCOMPARE(keyDisplayCharacter(12, QStringLiteral("Q")), QStringLiteral("A"));
        QCOMPARE(keyDisplayCharacter(0, QStringLiteral("A")), QStringLiteral("Q"));
        QCOMPARE(keyDisplayCharacter(6, QStringLiteral("Z")), QStringLiteral("W"));
        QCOMPARE(keyDisplayCharacter(13, QStringLiteral("W")), QStringLiteral("Z"));
        QCOMPARE(keyDisplayCharacter(7, QStringLiteral("X")), QStringLiteral("X"));

        QSignalSpy spy(&CommandCenter::defaultCenter(), &CommandCenter::posted);
        QVERIFY(type(QStringLiteral("shift+ctrl+alt+a")));
        settle();
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).value<CommandNotification>(), CommandNotification::AddPointLeft);
        QCOMPARE(manager.status(), GlobalShortcutManager::Status::Active);

        QVERIFY(setLayout({QStringLiteral("ru")}));
        settle();
        QCOMPARE(keyDisplayCharacter(12, QStringLiteral("Q")), QStringLiteral("Й"));

        QVERIFY(setLayout({QStringLiteral("us")}));
        settle();
        QCOMPARE(keyDisplayCharacter(12, QStringLiteral("Q")), QStringLiteral("Q"));
    }

    void labelsFollowTheActiveLayoutOfSeveral()
    {
        OtherClient other;
        QVERIFY(setLayout({QStringLiteral("-layout"), QStringLiteral("us,de")}));
        settle();
        QCOMPARE(keyDisplayCharacter(6, QStringLiteral("Z")), QStringLiteral("Z"));
        other.lockLayout(1);
        settle();
        QCOMPARE(keyDisplayCharacter(6, QStringLiteral("Z")), QStringLiteral("Y"));
        other.lockLayout(0);
        settle();
        QCOMPARE(keyDisplayCharacter(6, QStringLiteral("Z")), QStringLiteral("Z"));
    }

    void aCombinationHeldElsewhereIsLeftToItsHolder()
    {
        OtherClient other;
        OtherClient holder;
        // Keycode 24 is the key where a US layout has Q.
        QVERIFY(holder.grab(24));
        other.takeFocus();

        GlobalShortcutManager manager;
        QSignalSpy statusChanges(&manager, &GlobalShortcutManager::statusChanged);
        manager.startEventTap();
        QCOMPARE(manager.status(), GlobalShortcutManager::Status::PartlyHeldElsewhere);
        QCOMPARE(manager.refusedKeyCodes(), QList<int> {12});
        QCOMPARE(statusChanges.size(), 1);

        QSignalSpy spy(&CommandCenter::defaultCenter(), &CommandCenter::posted);
        QVERIFY(type(QStringLiteral("shift+ctrl+alt+q")));
        QVERIFY(type(QStringLiteral("shift+ctrl+alt+w")));
        settle();
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).value<CommandNotification>(),
                 CommandNotification::SubtractPointLeft);

        // Once the holder lets go, trying again takes the key.
        holder.ungrabAll();
        manager.startEventTap();
        QCOMPARE(manager.status(), GlobalShortcutManager::Status::Active);
        QVERIFY(type(QStringLiteral("shift+ctrl+alt+q")));
        settle();
        QCOMPARE(spy.size(), 2);
    }

    void everyCombinationHeldElsewhere()
    {
        OtherClient holder;
        for (const uint8_t keycode : {24, 25, 26, 27, 28, 38, 39, 40, 41, 42, 52, 53})
            QVERIFY(holder.grab(keycode));
        GlobalShortcutManager manager;
        manager.startEventTap();
        QCOMPARE(manager.status(), GlobalShortcutManager::Status::HeldElsewhere);
        QCOMPARE(manager.refusedKeyCodes().size(), 12);
        // The labels don't depend on holding the keys.
        QCOMPARE(keyDisplayCharacter(1, QStringLiteral("S")), QStringLiteral("S"));
    }

    void theKeysAreLetGoWithTheManager()
    {
        {
            GlobalShortcutManager manager;
            manager.startEventTap();
            QCOMPARE(manager.status(), GlobalShortcutManager::Status::Active);
        }
        settle();
        OtherClient other;
        QVERIFY(other.grab(24));
        QSignalSpy spy(&CommandCenter::defaultCenter(), &CommandCenter::posted);
        QVERIFY(type(QStringLiteral("shift+ctrl+alt+x")));
        settle();
        QCOMPARE(spy.size(), 0);
    }
};

VELMORA_TEST_MAIN(TestGlobalShortcuts)
#include "tst_globalshortcuts.moc"
