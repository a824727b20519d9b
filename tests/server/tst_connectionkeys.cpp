/*
 * Switches the X server's layout with setxkbmap, then opens a new keyboard page and compares the
 * letters on its key caps with those expected for that layout. The order matters: set the layout,
 * sync XkbKeyboard, build the window, read the caps. The layout belongs to the whole X server, so
 * the suite puts "us" back at the end.
 */
#include "IsolatedHome.h"
#include "app/KeyCap.h"
#include "app/UserDefaults.h"
#include "app/XkbKeyboard.h"
#include "server/ui/HelpOBSView.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// True only when setxkbmap ends normally with code 0 within 20 seconds; a program that cannot
// start gives false too.
bool setLayout(const QString &layout)
{
    QProcess process;
    process.start(QStringLiteral("setxkbmap"), {layout});
    return process.waitForFinished(20'000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

// The key caps of the keyboard page as a new window shows them now.
QString keyCaps()
{
    QTemporaryDir dir;
    UserDefaults defaults(dir.path() + QStringLiteral("/settings.json"));
    HelpOBSView::Options options;
    options.defaults = &defaults;
    options.addresses = [] { return QList<RedLocal::Direccion> {}; };
    HelpOBSView view(std::move(options));
    view.setSection(ConnectionsGuide::Section::Keyboard);
    view.show();
    QString keys;
    for (const QWidget *row : view.findChildren<QWidget *>(QStringLiteral("shortcutRow")))
        keys += row->findChild<KeyCap *>()->key();
    return keys;
}

} // namespace

// The keyboard page on an X server: the caps name what the layout in use types on each key.
class TestConnectionKeys final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(XkbKeyboard::instance());
    }

    void cleanupTestCase() { setLayout(QStringLiteral("us")); }

    void theCapsFollowTheLayout_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("caps");
        QTest::newRow("us") << QStringLiteral("us") << QStringLiteral("QWASZXTG");
        // The keys typing Q, W, A and Z in "us" type A, Z, Q and W here, so QWASZX becomes AZQSWX.
        QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral("AZQSWXTG");
        QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("QWASYXTG");
    }

    void theCapsFollowTheLayout()
    {
        QFETCH(QString, layout);
        QFETCH(QString, caps);
        QVERIFY(setLayout(layout));
        // Another process changed the layout, so the shared instance is synced before a window
        // reads it.
        XkbKeyboard::instance()->sync();
        QCOMPARE(keyCaps(), caps);
    }
};

VELMORA_TEST_MAIN(TestConnectionKeys)
#include "tst_connectionkeys.moc"
