/*
 * Checks the texts that name the program's commands and the paths on which they travel. Each
 * CommandNotification is converted to its text and back, CommandCenter is seen to call its
 * observers before post() returns, and GlobalShortcutManager is asked for the text of a key code
 * and then made to post such texts itself. The tests share the center from defaultCenter(), so
 * each observer here belongs to an object local to its test and is disconnected when that object
 * goes.
 */
#include "app/CommandCenter.h"
#include "app/GlobalShortcutManager.h"

#include "IsolatedHome.h"

#include <QSignalSpy>
#include <QtTest>

Q_DECLARE_METATYPE(CommandNotification)

class TestCommandCenter final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesAreExact_data()
    {
        QTest::addColumn<CommandNotification>("notification");
        QTest::addColumn<QString>("name");
        // The name doubles as the row's tag, so a failure is reported under the very text that
        // broke.
        const auto row = [](CommandNotification notification, const char *name) {
            QTest::newRow(name) << notification << QString::fromLatin1(name);
        };
        row(CommandNotification::OpenSettings, "VLM.command.openSettings");
        row(CommandNotification::GoHome, "VLM.command.goHome");
        row(CommandNotification::OpenPlayers, "VLM.command.openPlayers");
        row(CommandNotification::OpenActa, "VLM.command.openActa");
        row(CommandNotification::OpenConnections, "VLM.command.openConnections");
        row(CommandNotification::ToggleScreen, "VLM.command.toggleScreen");
        row(CommandNotification::AddPointLeft, "AddPointLeftShortcut");
        row(CommandNotification::SubtractPointLeft, "SubtractPointLeftShortcut");
        row(CommandNotification::AddPointRight, "AddPointRightShortcut");
        // The small s is part of the name. Lookup is case-sensitive, and
        // everyNotificationHasItsOwnName() checks that the form with a capital S is turned down.
        row(CommandNotification::SubtractPointRight, "subtractPointRightShortcut");
        row(CommandNotification::ChangeService, "ChangeServiceShortcut");
        row(CommandNotification::ChangeViews, "ChangeViewsShortcut");
        row(CommandNotification::TimeoutPlayer1, "TimeoutPlayer1Shortcut");
        row(CommandNotification::TimeoutPlayer2, "TimeoutPlayer2Shortcut");
        // These four texts have a small m where the enumerators have a capital one, so they can't
        // be derived from the enumerators' spelling.
        row(CommandNotification::AddMatchesWonLeft, "AddmatchesWonLeftShortcut");
        row(CommandNotification::SusMatchesWonLeft, "SusmatchesWonLeftShortcut");
        row(CommandNotification::AddMatchesWonRight, "AddmatchesWonRightShortcut");
        row(CommandNotification::SusMatchesWonRight, "SusmatchesWonRightShortcut");
    }

    void namesAreExact()
    {
        QFETCH(CommandNotification, notification);
        QFETCH(QString, name);
        QCOMPARE(rawValue(notification), name);
        // Reading back must give the same enumerator, so a text shared by two commands would fail
        // on one of them.
        QCOMPARE(commandNotificationFromRaw(name), notification);
    }

    void everyNotificationHasItsOwnName()
    {
        // A set keeps equal texts once: with 18 commands, two that shared a name would leave 17
        // here.
        QSet<QString> names;
        for (const CommandNotification notification : allCommandNotifications)
            names.insert(rawValue(notification));
        QCOMPARE(names.size(), qsizetype(18));
        QVERIFY(!commandNotificationFromRaw(QStringLiteral("addPointLeftShortcut")));
        QVERIFY(!commandNotificationFromRaw(QStringLiteral("SubtractPointRightShortcut")));
    }

    void observersRunInsideThePost()
    {
        CommandCenter &center = CommandCenter::defaultCenter();
        QList<CommandNotification> seen;
        QObject receiver;
        // The receiver is the connection's context and is declared after seen, so it goes first
        // and the lambda can't run on a list that is gone. The call is direct: no event loop runs
        // between a post and the check after it.
        connect(&center, &CommandCenter::posted, &receiver,
                [&seen](CommandNotification notification) { seen.append(notification); });

        QVERIFY(center.post(QStringLiteral("ChangeViewsShortcut")));
        QCOMPARE(seen, QList<CommandNotification> {CommandNotification::ChangeViews});
        center.post(CommandNotification::GoHome);
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen.last(), CommandNotification::GoHome);

        // A text that names no command makes post() return false, and the observers hear nothing.
        QVERIFY(!center.post(QStringLiteral("VLM.command.unknown")));
        QCOMPARE(seen.size(), 2);
    }

    void keyTable_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("12 Q") << 12 << "AddPointLeftShortcut";
        QTest::newRow("13 W") << 13 << "SubtractPointLeftShortcut";
        QTest::newRow("14 E") << 14 << "AddmatchesWonLeftShortcut";
        QTest::newRow("15 R") << 15 << "SusmatchesWonLeftShortcut";
        QTest::newRow("17 T") << 17 << "TimeoutPlayer1Shortcut";
        // Code 0 is a real key, so a missing shortcut is told by the empty text and not by a zero
        // code.
        QTest::newRow("0 A") << 0 << "AddPointRightShortcut";
        QTest::newRow("1 S") << 1 << "subtractPointRightShortcut";
        QTest::newRow("2 D") << 2 << "AddmatchesWonRightShortcut";
        QTest::newRow("3 F") << 3 << "SusmatchesWonRightShortcut";
        QTest::newRow("5 G") << 5 << "TimeoutPlayer2Shortcut";
        QTest::newRow("6 Z") << 6 << "ChangeServiceShortcut";
        QTest::newRow("7 X") << 7 << "ChangeViewsShortcut";
        QTest::newRow("4 H has none") << 4 << "";
        QTest::newRow("8 C has none") << 8 << "";
        QTest::newRow("9 V has none") << 9 << "";
        QTest::newRow("11 B has none") << 11 << "";
        QTest::newRow("16 Y has none") << 16 << "";
        QTest::newRow("18 has none") << 18 << "";
        QTest::newRow("-1 has none") << -1 << "";
    }

    void keyTable()
    {
        QFETCH(int, code);
        QFETCH(QString, name);
        QCOMPARE(GlobalShortcutManager::shortcutName(code), name);
    }

    void postShortcutPostsOnlyTheKeysNames()
    {
        // Counts from here on; the first post below must still be the only one after the three
        // refused texts.
        QSignalSpy posted(&CommandCenter::defaultCenter(), &CommandCenter::posted);
        GlobalShortcutManager::postShortcut(QStringLiteral("TimeoutPlayer2Shortcut"));
        QCOMPARE(posted.size(), 1);
        QCOMPARE(posted.at(0).at(0).value<CommandNotification>(),
                 CommandNotification::TimeoutPlayer2);

        // Menu commands and unknown texts are not keys.
        GlobalShortcutManager::postShortcut(QStringLiteral("VLM.command.goHome"));
        GlobalShortcutManager::postShortcut(QStringLiteral("ChangeServiceShortcut "));
        GlobalShortcutManager::postShortcut(QString());
        QCOMPARE(posted.size(), 1);
    }

    void withoutX11TheKeysAreUnavailable()
    {
        // The tests run on the offscreen platform: nothing may grab the developer's keyboard.
        GlobalShortcutManager manager;
        QSignalSpy changed(&manager, &GlobalShortcutManager::statusChanged);
        QCOMPARE(manager.status(), GlobalShortcutManager::Status::NotStarted);
        manager.startEventTap();
        QCOMPARE(manager.status(), GlobalShortcutManager::Status::Unavailable);
        QCOMPARE(changed.size(), 1);
        // Trying again ends in the same status, so no second statusChanged is sent.
        manager.startEventTap();
        QCOMPARE(changed.size(), 1);
    }

    void labelsFallBackToTheUsLetterWithoutALayout()
    {
        QCOMPARE(keyDisplayCharacter(12, QStringLiteral("Q")), QStringLiteral("Q"));
        QCOMPARE(keyDisplayCharacter(0, QStringLiteral("A")), QStringLiteral("A"));
        // 99 is in no row of the key table, yet the fallback still comes back unchanged.
        QCOMPARE(keyDisplayCharacter(99, QStringLiteral("?")), QStringLiteral("?"));
    }
};

VELMORA_TEST_MAIN(TestCommandCenter)
#include "tst_commandcenter.moc"
