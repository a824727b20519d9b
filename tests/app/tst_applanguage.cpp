/*
 * Checks the language choice as stored data and the relaunch that puts it into effect, with no
 * window involved. The choice lives under two keys: `appLanguage` holds what the user picked,
 * `AppleLanguages` the list that a launch is matched against. Stores are files in a temporary
 * directory, while the launch localizations, the program starter and the relaunch request belong
 * to the process. A relaunch has two steps in a fixed order: relaunchApp() ends the event loop and
 * leaves a request, then startRelaunchedProgram() uses it up.
 */
#include "app/AppLanguage.h"
#include "app/AppRelaunch.h"
#include "app/UserDefaults.h"

#include "IsolatedHome.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

Q_DECLARE_METATYPE(AppLanguage)

class TestAppLanguage final : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // The store is empty only the first time a name is used, as its file stays until the directory
    // goes; callers therefore pass different names.
    UserDefaults freshDefaults(const QString &name)
    {
        return UserDefaults(m_dir.filePath(name + QStringLiteral(".json")));
    }

private Q_SLOTS:
    void applyLanguageStoresTheChoiceAndTheLaunchList()
    {
        UserDefaults defaults = freshDefaults(QStringLiteral("apply"));
        applyLanguage(defaults, AppLanguage::Fr);
        QCOMPARE(defaults.stringValue(QStringLiteral("appLanguage")), QStringLiteral("fr"));
        QCOMPARE(defaults.value(QStringLiteral("AppleLanguages")),
                 QJsonValue(QJsonArray {QStringLiteral("fr")}));
        QCOMPARE(currentAppLanguage(defaults), AppLanguage::Fr);

        applyLanguage(defaults, AppLanguage::System);
        QCOMPARE(defaults.stringValue(QStringLiteral("appLanguage")), QStringLiteral("system"));
        // System removes the list instead of storing an empty one, so that preferredLanguages()
        // goes back to the system's languages.
        QVERIFY(!defaults.contains(QStringLiteral("AppleLanguages")));
        QCOMPARE(currentAppLanguage(defaults), AppLanguage::System);

        // Written at once: a new store on the same file reads it back.
        applyLanguage(defaults, AppLanguage::De);
        // `defaults` is still alive here, so the value cannot have been written by its destructor.
        UserDefaults reread(defaults.filePath());
        QCOMPARE(currentAppLanguage(reread), AppLanguage::De);
        QCOMPARE(preferredLanguages(reread), QStringList {QStringLiteral("de")});
    }

    void currentLanguage_data()
    {
        QTest::addColumn<QJsonValue>("stored");
        QTest::addColumn<AppLanguage>("expected");
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << AppLanguage::System;
        QTest::newRow("es") << QJsonValue(QStringLiteral("es")) << AppLanguage::Es;
        QTest::newRow("en") << QJsonValue(QStringLiteral("en")) << AppLanguage::En;
        QTest::newRow("fr") << QJsonValue(QStringLiteral("fr")) << AppLanguage::Fr;
        QTest::newRow("de") << QJsonValue(QStringLiteral("de")) << AppLanguage::De;
        QTest::newRow("system") << QJsonValue(QStringLiteral("system")) << AppLanguage::System;
        // Codes must match exactly: `DE`, a language that is not offered and a number all read as
        // System.
        QTest::newRow("upper case") << QJsonValue(QStringLiteral("DE")) << AppLanguage::System;
        QTest::newRow("unknown") << QJsonValue(QStringLiteral("it")) << AppLanguage::System;
        QTest::newRow("number") << QJsonValue(3) << AppLanguage::System;
    }

    void currentLanguage()
    {
        QFETCH(QJsonValue, stored);
        QFETCH(AppLanguage, expected);
        UserDefaults defaults = freshDefaults(QString::fromLatin1(QTest::currentDataTag()));
        defaults.setValue(QStringLiteral("appLanguage"), stored);
        QCOMPARE(currentAppLanguage(defaults), expected);
    }

    void displayNamesAreInTheirOwnLanguage()
    {
        QCOMPARE(displayName(AppLanguage::Es), QStringLiteral("Español"));
        QCOMPARE(displayName(AppLanguage::En), QStringLiteral("English"));
        QCOMPARE(displayName(AppLanguage::Fr), QStringLiteral("Français"));
        QCOMPARE(displayName(AppLanguage::De), QStringLiteral("Deutsch"));
        QCOMPARE(displayName(AppLanguage::System), QStringLiteral("Como este ordenador"));
        // An entry whose raw text is not read back as itself, such as a new one the parser does
        // not know, fails here.
        for (const AppLanguage language : allAppLanguages)
            QCOMPARE(appLanguageFromRaw(rawValue(language)), language);
    }

    void effectiveCode_data()
    {
        QTest::addColumn<QStringList>("identifiers");
        QTest::addColumn<QString>("code");
        // `pt` is not offered and is passed over, then `fr-CA` loses its region and gives `fr`.
        // With nothing left to match, as for `pt` alone, the result is `en`.
        QTest::newRow("pt-BR, fr-CA") << QStringList {"pt-BR", "fr-CA"} << "fr";
        QTest::newRow("pt alone") << QStringList {"pt"} << "en";
        QTest::newRow("es-419") << QStringList {"es-419"} << "es";
        QTest::newRow("empty") << QStringList {} << "en";
        QTest::newRow("de_DE.UTF-8") << QStringList {"de_DE.UTF-8"} << "de";
        QTest::newRow("first match wins") << QStringList {"de", "es"} << "de";
        QTest::newRow("no language part") << QStringList {"419", "C"} << "en";
    }

    void effectiveCode()
    {
        QFETCH(QStringList, identifiers);
        QFETCH(QString, code);
        QCOMPARE(effectiveLanguageCode(identifiers), code);
    }

    void localizationsFollowTheStoredListOrTheSystem()
    {
        // `it-IT` is dropped, `de-AT` gives `de`, `es-ES` gives `es`, and the last `de` is a
        // duplicate; the order of preference stays.
        QCOMPARE(matchLocalizations({"it-IT", "de-AT", "es-ES", "de"}), (QStringList {"de", "es"}));
        QCOMPARE(matchLocalizations({"it-IT"}), QStringList {"en"});

        UserDefaults defaults = freshDefaults(QStringLiteral("list"));
        QCOMPARE(preferredLanguages(defaults), QLocale::system().uiLanguages());
        // A plain string is not a list, so it is ignored although `fr` is a valid code.
        defaults.setValue(QStringLiteral("AppleLanguages"), QStringLiteral("fr"));
        QCOMPARE(preferredLanguages(defaults), QLocale::system().uiLanguages());
        defaults.setValue(QStringLiteral("AppleLanguages"), QJsonArray {QStringLiteral("fr")});
        QCOMPARE(preferredLanguages(defaults), QStringList {"fr"});

        // Fixed for the run once the application has started.
        setLaunchLocalizations({"fr"});
        QCOMPARE(effectiveLanguageCode(), QStringLiteral("fr"));
        // Without arguments effectiveLanguageCode() reads the launch list, whose first entry wins:
        // `de` before `en`.
        setLaunchLocalizations({"de", "en"});
        QCOMPARE(effectiveLanguageCode(), QStringLiteral("de"));
    }

    void relaunchStartsTheProgramOnceAfterTheRunEnds()
    {
        QList<QPair<QString, QStringList>> started;
        setProgramStarter([&started](const QString &program, const QStringList &arguments) {
            started.append({program, arguments});
            return true;
        });

        // With no request pending the call starts nothing and returns false.
        QVERIFY(!startRelaunchedProgram(QStringLiteral("/opt/velmora"), {}));
        QVERIFY(started.isEmpty());

        QTimer::singleShot(0, [] { relaunchApp(); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(relaunchRequested());
        // The start waits for the second step, which leaves the ending program time to clean up
        // after its loop.
        QVERIFY(started.isEmpty());

        // A space and shell syntax must arrive as the same two strings; this starter only records
        // them.
        const QStringList arguments {QStringLiteral("--a b"), QStringLiteral("$(rm -rf x)")};
        QVERIFY(startRelaunchedProgram(QStringLiteral("/opt/velmora"), arguments));
        QCOMPARE(started.size(), 1);
        QCOMPARE(started.at(0).first, QStringLiteral("/opt/velmora"));
        QCOMPARE(started.at(0).second, arguments);
        // The request is good for one start: the repeated call returns false and the list stays at
        // one entry.
        QVERIFY(!relaunchRequested());
        QVERIFY(!startRelaunchedProgram(QStringLiteral("/opt/velmora"), arguments));
        QCOMPARE(started.size(), 1);
    }

    void relaunchPassesTheArgumentsWithoutAShell()
    {
        // Replaces the recording starter of the case before with the built-in one, as a real
        // process is needed here.
        setProgramStarter({});
        // A shell would split this name at the spaces and the `;` and run the part in `$( )`. The
        // file appears under this exact name only if touch gets it as one argument.
        const QString target = m_dir.filePath(QStringLiteral("$(echo gone) 'quoted' ; x"));
        QTimer::singleShot(0, [] { relaunchApp(); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(startRelaunchedProgram(QStringLiteral("/usr/bin/touch"), {target}));
        // The started program runs on its own, so its file is waited for.
        QTRY_VERIFY(QFileInfo::exists(target));
    }
};

VELMORA_TEST_MAIN(TestAppLanguage)
#include "tst_applanguage.moc"
