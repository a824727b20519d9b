/*
 * Checks how the stored appearance is read, named and applied to a window that is already open.
 * Reading is table-driven: a row stores one JSON value under `appAppearance` and compares the
 * choice that comes back. Applying changes the application-wide palette, so that palette is
 * recorded before the first case, and the last case returns to it after going dark and light.
 */
#include "app/AppAppearance.h"
#include "app/UserDefaults.h"

#include "IsolatedHome.h"

#include <QApplication>
#include <QJsonValue>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

// Needed to keep the enum in a data column and take it out again with QFETCH.
Q_DECLARE_METATYPE(AppAppearance)

class TestAppearance final : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QPalette m_startPalette;

private Q_SLOTS:
    // Runs before the first case, while no appearance has been applied by one; later the palette
    // could already be a changed one.
    void initTestCase() { m_startPalette = QApplication::palette(); }

    void storedChoice_data()
    {
        QTest::addColumn<QJsonValue>("stored");
        QTest::addColumn<AppAppearance>("expected");
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << AppAppearance::System;
        QTest::newRow("system") << QJsonValue(QStringLiteral("system")) << AppAppearance::System;
        QTest::newRow("light") << QJsonValue(QStringLiteral("light")) << AppAppearance::Light;
        QTest::newRow("dark") << QJsonValue(QStringLiteral("dark")) << AppAppearance::Dark;
        // Only the exact lower-case words count: other text and other JSON types read as System,
        // not as an error.
        QTest::newRow("Dark") << QJsonValue(QStringLiteral("Dark")) << AppAppearance::System;
        QTest::newRow("empty") << QJsonValue(QString()) << AppAppearance::System;
        QTest::newRow("Boolean") << QJsonValue(true) << AppAppearance::System;
    }

    void storedChoice()
    {
        QFETCH(QJsonValue, stored);
        QFETCH(AppAppearance, expected);
        // One file per row, named after its tag, so no row sees what another stored.
        UserDefaults defaults(m_dir.filePath(QString::fromLatin1(QTest::currentDataTag())));
        defaults.setValue(QStringLiteral("appAppearance"), stored);
        QCOMPARE(storedAppAppearance(defaults), expected);
    }

    void titlesAndRawValues()
    {
        QCOMPARE(title(AppAppearance::System), QStringLiteral("Como este ordenador"));
        QCOMPARE(title(AppAppearance::Light), QStringLiteral("Claro"));
        QCOMPARE(title(AppAppearance::Dark), QStringLiteral("Oscuro"));
        for (const AppAppearance appearance : allAppAppearances)
            QCOMPARE(appAppearanceFromRaw(rawValue(appearance)), appearance);
    }

    void aStoredChangeIsAppliedAtOnce()
    {
        UserDefaults defaults(m_dir.filePath(QStringLiteral("apply.json")));
        QWidget window;
        window.show();

        storeAppearance(defaults, QStringLiteral("dark"));
        QCOMPARE(defaults.stringValue(QStringLiteral("appAppearance")), QStringLiteral("dark"));
        // Waited for, as the new palette may reach the open window only once events run; the text
        // colour then comes from the same palette and needs no wait.
        QTRY_VERIFY(window.palette().color(QPalette::Window).lightnessF() < 0.25);
        QVERIFY(window.palette().color(QPalette::WindowText).lightnessF() > 0.75);

        storeAppearance(defaults, QStringLiteral("light"));
        QTRY_VERIFY(window.palette().color(QPalette::Window).lightnessF() > 0.75);
        QVERIFY(window.palette().color(QPalette::WindowText).lightnessF() < 0.25);

        // Any other text is stored as given and applied as the system's own look.
        storeAppearance(defaults, QStringLiteral("Dark"));
        QCOMPARE(defaults.stringValue(QStringLiteral("appAppearance")), QStringLiteral("Dark"));
        QTRY_COMPARE(window.palette().color(QPalette::Window),
                     m_startPalette.color(QPalette::Window));
        QCOMPARE(QApplication::palette().color(QPalette::Text),
                 m_startPalette.color(QPalette::Text));
    }
};

VELMORA_TEST_MAIN(TestAppearance)
#include "tst_appearance.moc"
