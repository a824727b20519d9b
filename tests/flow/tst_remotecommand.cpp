/*
 * Checks how a request target is turned into a command name with parameters, and how that name
 * maps to a command kind. The parsing rows feed one target each through RemoteCommand::parse and
 * compare the name and the flattened parameters. The remaining tests work on the name table: it
 * must match what LocalCommandServer can send, convert to a kind and back without loss, reject
 * near misses, and mark a fixed set of commands as deferred. The tests share no state, so they can
 * run in any order.
 */
#include "flow/RemoteCommand.h"
#include "server/LocalCommandServer.h"

#include "IsolatedHome.h"

#include <QtTest>

#include <algorithm>

namespace {

// The parameters as sorted "key=value" texts, so a table can state them in one column.
QStringList flattened(const QHash<QString, QString> &parameters)
{
    QStringList pairs;
    // QHash iterates in no defined order, so the pairs are collected first and sorted afterwards;
    // without the sort, equal parameter sets could compare as different.
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        pairs.append(it.key() + u'=' + it.value());
    pairs.sort();
    return pairs;
}

} // namespace

// Qt Test runs each private slot as a test and calls a slot with the same name plus "_data" first,
// repeating the test once per row. Q_OBJECT in a .cpp file is why the generated .moc is included
// at the end.
class TestRemoteCommand final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data()
    {
        // Each row must stream its values in this column order and with these types. The expected
        // parameters must be written in sorted order, because flattened() sorts the actual ones.
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("parameters");

        QTest::newRow("command path") << "addPointLeft"
                                      << "addPointLeft" << QStringList {};
        QTest::newRow("empty target") << ""
                                      << "" << QStringList {};
        // Nothing precedes the question mark, so the text after it becomes the name and is not
        // also read as a parameter.
        QTest::newRow("name from the first non-empty piece") << "?addPointLeft"
                                                             << "addPointLeft" << QStringList {};
        QTest::newRow("quick match with code")
            << "/startQuickMatch?left=Ana&right=Bea&code=123456"
            << "startQuickMatch" << QStringList {"code=123456", "left=Ana", "right=Bea"};
        QTest::newRow("every slash removed") << "//start/QuickMatch?left=A"
                                             << "startQuickMatch" << QStringList {"left=A"};
        QTest::newRow("later question marks stay in the query")
            << "/startQuickMatch?left=A?B&right=C"
            << "startQuickMatch" << QStringList {"left=A?B", "right=C"};
        QTest::newRow("percent-encoded UTF-8 and blanks")
            << "/startQuickMatch?left=Jos%C3%A9%20Mar%C3%ADa&right=Zo%C3%AB"
            << "startQuickMatch" << QStringList {"left=José María", "right=Zoë"};
        QTest::newRow("encoded separators are part of the value")
            << "/startQuickMatch?left=A%26B%3Dc&right=x"
            << "startQuickMatch" << QStringList {"left=A&B=c", "right=x"};
        QTest::newRow("plus is not a blank") << "/startQuickMatch?left=Ana+Bea"
                                             << "startQuickMatch" << QStringList {"left=Ana+Bea"};
        // Neither "%" at the end nor "%zz" is a valid escape, so both values are expected exactly
        // as sent.
        QTest::newRow("lone percent keeps the raw value")
            << "/startQuickMatch?left=100%&right=%zz"
            << "startQuickMatch" << QStringList {"left=100%", "right=%zz"};
        // FF and FE never occur in UTF-8, and C3 alone is the first half of a two-byte character;
        // the values stay in their escaped form instead of gaining replacement characters.
        QTest::newRow("bytes that are not UTF-8 keep the raw value")
            << "/startQuickMatch?left=%FF%FE&right=%C3"
            << "startQuickMatch" << QStringList {"left=%FF%FE", "right=%C3"};
        QTest::newRow("first of a repeated key wins")
            << "/startQuickMatch?left=Ana&left=Eva&right=Bea&right=Luz"
            << "startQuickMatch" << QStringList {"left=Ana", "right=Bea"};
        // "left=" is skipped, so the later "left=Eva" still counts as the first; "right" has no
        // equals sign and yields no entry.
        QTest::newRow("a piece without a value does not take the key")
            << "/startQuickMatch?left=&left=Eva&right"
            << "startQuickMatch" << QStringList {"left=Eva"};
        QTest::newRow("pieces without a name, empty pieces")
            << "/startQuickMatch?=x&&=&left=Ana&&"
            << "startQuickMatch" << QStringList {"left=Ana"};
        QTest::newRow("split once at the first equals sign")
            << "/startQuickMatch?left=a=b"
            << "startQuickMatch" << QStringList {"left=a=b"};
        // "%65" is an encoded "e", yet the key stays "l%65ft" and does not become "left". "Left=B"
        // is listed first because uppercase letters sort before lowercase ones.
        QTest::newRow("keys are not decoded and case counts")
            << "/startQuickMatch?l%65ft=A&Left=B"
            << "startQuickMatch" << QStringList {"Left=B", "l%65ft=A"};
        QTest::newRow("markup and quotes pass through as text")
            << "/startQuickMatch?left=%3Cscript%3E%22%5C"
            << "startQuickMatch" << QStringList {"left=<script>\"\\"};
    }

    void parse()
    {
        QFETCH(QString, target);
        QFETCH(QString, name);
        QFETCH(QStringList, parameters);

        const RemoteCommand command = RemoteCommand::parse(target);
        QCOMPARE(command.name, name);
        QCOMPARE(flattened(command.parameters), parameters);
    }

    void namesCoverWhatTheServerSends()
    {
        // The server hands over its command paths without "/", the two remote-mode names and
        // the quick-match start: each is a command, and there are no others.
        QStringList sent;
        for (const QString &path : LocalCommandServer::commandPaths())
            sent.append(path.mid(1));
        sent << "setRemoteModeNormal"
             << "setRemoteModeReferee"
             << "startQuickMatch";
        // With three names added by hand, this total requires 34 command paths from the server. A
        // new command changes the count here and in the check below.
        QCOMPARE(sent.size(), 37);

        QStringList names = RemoteCommand::names();
        QCOMPARE(names.size(), 37);
        // Both lists are sorted because only their contents matter here; a missing, extra or
        // unevenly repeated name still makes them differ.
        names.sort();
        sent.sort();
        QCOMPARE(names, sent);

        for (const QString &name : RemoteCommand::names()) {
            // The round trip from name to kind and back also catches two names sharing one kind,
            // since nameOf could return only one of them. The kind is checked before it is
            // dereferenced.
            const std::optional<RemoteCommand::Kind> kind = RemoteCommand::parse(name).kind();
            QVERIFY2(kind.has_value(), qPrintable(name));
            QCOMPARE(RemoteCommand::nameOf(*kind), name);
        }
    }

    void otherNamesAreNoCommand_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("unknown") << "launchRockets";
        QTest::newRow("case counts") << "addpointleft";
        // The leading blank is not trimmed, so the name differs from "addPointLeft" and has no
        // kind.
        QTest::newRow("blank around") << " addPointLeft";
        QTest::newRow("empty") << "";
    }

    void otherNamesAreNoCommand()
    {
        QFETCH(QString, target);
        QVERIFY(!RemoteCommand::parse(target).kind().has_value());
    }

    void thirteenCommandsAreDeferred()
    {
        // The order matters: the deferred names are gathered in the order of
        // RemoteCommand::names() and compared unsorted, so reordering that list can fail this test
        // even when the same commands are deferred.
        const QStringList expected {
            "toggleSlides",        "beginSet",           "warmUp",
            "startWarmedMatch",    "warmUpOrStart",      "startQuickMatch",
            "resetQuickKeepNames", "resetQuickMatchAll", "dismissMatchFinished",
            "ackMatchFinished",    "confirmOrBeginSet",  "cancelTimeout",
            "cancelQuickMatch"};
        QStringList deferred;
        for (const QString &name : RemoteCommand::names()) {
            // Dereferencing relies on every listed name having a kind, which
            // namesCoverWhatTheServerSends checks.
            if (RemoteCommand::isDeferred(*RemoteCommand::parse(name).kind()))
                deferred.append(name);
        }
        QCOMPARE(deferred, expected);
    }
};

VELMORA_TEST_MAIN(TestRemoteCommand)
#include "tst_remotecommand.moc"
