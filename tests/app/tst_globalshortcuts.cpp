/*
 * Runs the global shortcuts against a real X server. Keys are typed through the server while an
 * X11TestClient plays another program's window; GlobalShortcutManager takes the combinations it
 * holds and posts them to CommandCenter, where a QSignalSpy counts them, and the rest reach the
 * client. The tests that type keys or switch layouts call settle() before they read a result,
 * since both come by way of the server. The layout belongs to the server and not to a test, so
 * cleanup() puts it back after each one.
 */
#include "app/CommandCenter.h"
#include "app/GlobalShortcutManager.h"
#include "app/XkbKeyboard.h"

#include "IsolatedHome.h"
#include "X11TestClient.h"

#include <QGuiApplication>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

Q_DECLARE_METATYPE(CommandNotification)

using namespace velmora::test;

namespace {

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
        // An empty -option clears the options set on the server, which would otherwise add up from
        // call to call.
        setLayout({QStringLiteral("-layout"), QStringLiteral("us"), QStringLiteral("-option"),
                   QString()});
    }

    void combinationsFromAnotherProgramsWindow_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("posted");
        // An empty name marks a combination that must post nothing and reach the other program.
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
        // Super held as well doesn't matter, since the three modifiers asked for are there. With
        // one of them missing, as in shift+ctrl+q, the key is not taken.
        scores("shift+ctrl+alt+super+q", "AddPointLeftShortcut");
        scores("ctrl+shift+alt+Q", "AddPointLeftShortcut");
        scores("shift+ctrl+q", "");
        scores("ctrl+alt+q", "");
        scores("shift+alt+q", "");
        scores("q", "");
        // All three modifiers are down here, but H, Y and C have no shortcut.
        scores("shift+ctrl+alt+h", "");
        scores("shift+ctrl+alt+y", "");
        scores("shift+ctrl+alt+c", "");
    }

    void combinationsFromAnotherProgramsWindow()
    {
        QFETCH(QString, keys);
        QFETCH(QString, posted);
        X11TestClient other;
        QVERIFY(other.isConnected());
        GlobalShortcutManager manager;
        manager.startEventTap();
        QCOMPARE(manager.status(), GlobalShortcutManager::Status::Active);
        QVERIFY(manager.refusedKeyCodes().isEmpty());
        QSignalSpy spy(&CommandCenter::defaultCenter(), &CommandCenter::posted);

        QVERIFY(type(keys));
        settle();
        // The list leaves modifier keys out: shift+ctrl+q counts as 1 press below, just as q alone
        // does.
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
        X11TestClient other;
        GlobalShortcutManager manager;
        manager.startEventTap();
        QSignalSpy spy(&CommandCenter::defaultCenter(), &CommandCenter::posted);
        for (const char *lock : {"Caps_Lock", "Num_Lock"}) {
            QVERIFY(type(QString::fromLatin1(lock)));
            QVERIFY(type(QStringLiteral("shift+ctrl+alt+z")));
            // The second press turns the lock off again, so each round runs with one lock on and
            // the next test starts with none. Two rounds give the 2 posts expected below.
            QVERIFY(type(QString::fromLatin1(lock)));
        }
        settle();
        QCOMPARE(spy.size(), 2);
        QVERIFY(other.takeKeyPresses().isEmpty());
    }

    void eachPressPostsAgain()
    {
        X11TestClient other;
        GlobalShortcutManager manager;
        manager.startEventTap();
        QSignalSpy spy(&CommandCenter::defaultCenter(), &CommandCenter::posted);
        // One call types the combination three times in a row; 3 posts show that the presses are
        // not merged into one.
        QVERIFY(run(QStringLiteral("xdotool"),
                    {QStringLiteral("key"), QStringLiteral("shift+ctrl+alt+a"),
                     QStringLiteral("shift+ctrl+alt+a"), QStringLiteral("shift+ctrl+alt+a")}));
        settle();
        QCOMPARE(spy.size(), 3);
    }

    void keysFollowThePositionAndLabelsTheLayout()
    {
        X11TestClient other;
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
        // The a on a French layout sits at code 12, so the post is AddPointLeft; going by the
        // letter, code 0, would have given AddPointRight.
        QVERIFY(type(QStringLiteral("shift+ctrl+alt+a")));
        settle();
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).value<CommandNotification>(), CommandNotification::AddPointLeft);
        QCOMPARE(manager.status(), GlobalShortcutManager::Status::Active);

        QVERIFY(setLayout({QStringLiteral("ru")}));
        settle();
        // The label is what the key types, even when that is no Latin letter.
        QCOMPARE(keyDisplayCharacter(12, QStringLiteral("Q")), QStringLiteral("Й"));

        QVERIFY(setLayout({QStringLiteral("us")}));
        settle();
        QCOMPARE(keyDisplayCharacter(12, QStringLiteral("Q")), QStringLiteral("Q"));
    }

    void labelsFollowTheActiveLayoutOfSeveral()
    {
        X11TestClient other;
        QVERIFY(setLayout({QStringLiteral("-layout"), QStringLiteral("us,de")}));
        settle();
        QCOMPARE(keyDisplayCharacter(6, QStringLiteral("Z")), QStringLiteral("Z"));
        // Index 1 is the second layout of us,de. German swaps Y and Z, so the key of code 6 is now
        // labelled Y though the list of layouts has not changed.
        other.lockLayout(1);
        settle();
        QCOMPARE(keyDisplayCharacter(6, QStringLiteral("Z")), QStringLiteral("Y"));
        other.lockLayout(0);
        settle();
        QCOMPARE(keyDisplayCharacter(6, QStringLiteral("Z")), QStringLiteral("Z"));
    }

    void aCombinationHeldElsewhereIsLeftToItsHolder()
    {
        X11TestClient other;
        X11TestClient holder;
        // Keycode 24 is the key where a US layout has Q.
        QVERIFY(holder.grab(24));
        // holder was opened last; this puts the other client in front before keys are typed.
        other.takeFocus();

        GlobalShortcutManager manager;
        QSignalSpy statusChanges(&manager, &GlobalShortcutManager::statusChanged);
        manager.startEventTap();
        QCOMPARE(manager.status(), GlobalShortcutManager::Status::PartlyHeldElsewhere);
        // Refused keys are given in the program's own codes: X keycode 24 is reported as 12.
        QCOMPARE(manager.refusedKeyCodes(), QList<int> {12});
        QCOMPARE(statusChanges.size(), 1);

        QSignalSpy spy(&CommandCenter::defaultCenter(), &CommandCenter::posted);
        QVERIFY(type(QStringLiteral("shift+ctrl+alt+q")));
        QVERIFY(type(QStringLiteral("shift+ctrl+alt+w")));
        settle();
        // The q combination goes to its holder and posts nothing; only w counts.
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).value<CommandNotification>(),
                 CommandNotification::SubtractPointLeft);

        // Once the holder lets go, trying again takes the key.
        holder.ungrabAll();
        // A second start tries the refused keys again; it doesn't need a new manager.
        manager.startEventTap();
        QCOMPARE(manager.status(), GlobalShortcutManager::Status::Active);
        QVERIFY(type(QStringLiteral("shift+ctrl+alt+q")));
        settle();
        QCOMPARE(spy.size(), 2);
    }

    void everyCombinationHeldElsewhere()
    {
        X11TestClient holder;
        // The keycodes of the twelve shortcut keys by position: 24 to 28 are Q W E R T, 38 to 42 A
        // S D F G, 52 and 53 Z X. With none left to take, the status is HeldElsewhere and not
        // PartlyHeldElsewhere.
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
            // Leaving this scope destroys the manager, which must give its grabs back to the
            // server.
            GlobalShortcutManager manager;
            manager.startEventTap();
            QCOMPARE(manager.status(), GlobalShortcutManager::Status::Active);
        }
        settle();
        X11TestClient other;
        // X refuses a grab that another client already holds, so success shows that the key was
        // released.
        QVERIFY(other.grab(24));
        QSignalSpy spy(&CommandCenter::defaultCenter(), &CommandCenter::posted);
        QVERIFY(type(QStringLiteral("shift+ctrl+alt+x")));
        settle();
        QCOMPARE(spy.size(), 0);
    }
};

VELMORA_TEST_MAIN(TestGlobalShortcuts)
#include "tst_globalshortcuts.moc"
