#include "app/KeyCap.h"
#include "app/KeyboardShortcutsView.h"

#include "IsolatedHome.h"
#include "WidgetTesting.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QScrollBar>
#include <QTranslator>
#include <QtTest>

namespace {

// Makes every text of the view very long, as a wordy translation would.
class LongTranslator final : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "KeyboardShortcutsView") != 0)
            return {};
        return QString::fromUtf8(sourceText).repeated(4);
    }
    bool isEmpty() const override { return false; }
};

QList<QWidget *> childrenNamed(QWidget *parent, const char *name)
{
    QList<QWidget *> found;
    for (QWidget *child : parent->findChildren<QWidget *>(QString::fromLatin1(name)))
        found.append(child);
    return found;
}

} // namespace

class TestShortcutsWindow final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void groupsListEveryKey()
    {
        const auto groups = KeyboardShortcutsView::shortcutGroups();
        QCOMPARE(groups.size(), 3);
        QCOMPARE(groups.at(0).title,
                 QStringLiteral("Marcador · funcionan aunque la app esté detrás"));
        QCOMPARE(groups.at(0).shortcuts.size(), 12);
        QCOMPARE(groups.at(1).shortcuts.size(), 4);
        QCOMPARE(groups.at(2).shortcuts.size(), 6);

        // Without a layout to read, the global keys show the US letters, one cap each.
        QStringList letters;
        for (const auto &shortcut : groups.at(0).shortcuts) {
            QCOMPARE(shortcut.keys.size(), 1);
            letters.append(shortcut.keys.first());
        }
        QCOMPARE(letters.join(QString()), QStringLiteral("QWASERDFZXTG"));
        QCOMPARE(groups.at(0).shortcuts.at(4).action, QStringLiteral("Partido ganado izquierda"));

        QCOMPARE(groups.at(1).shortcuts.at(0).keys,
                 (QStringList {QStringLiteral("Ctrl"), QStringLiteral("⇧"), QStringLiteral("M")}));
        QCOMPARE(groups.at(2).shortcuts.at(5).keys,
                 (QStringList {QStringLiteral("Ctrl"), QStringLiteral("/")}));
        QCOMPARE(groups.at(2).shortcuts.at(5).action, QStringLiteral("Esta ventana"));
    }

    void eachGroupDrawsHeaderRowsAndDividers()
    {
        KeyboardShortcutsView view;
        view.show();
        const auto sections = childrenNamed(view.widget(), "shortcutGroup");
        QCOMPARE(sections.size(), 3);
        const QList<int> rowCounts {12, 4, 6};
        for (int g = 0; g < 3; ++g) {
            auto *header = sections.at(g)->findChild<QLabel *>(QStringLiteral("groupHeader"));
            QVERIFY(header);
            QCOMPARE(header->text(), header->text().toUpper());

            QWidget *box = sections.at(g)->findChild<QWidget *>(QStringLiteral("groupBox"));
            QVERIFY(box);
            QLayout *rows = box->layout();
            // Row, divider, row, ..., row: a divider under every row but the last.
            QCOMPARE(rows->count(), rowCounts.at(g) * 2 - 1);
            for (int i = 0; i < rows->count(); ++i) {
                const QString expected
                    = i % 2 == 0 ? QStringLiteral("shortcutRow") : QStringLiteral("rowDivider");
                QCOMPARE(rows->itemAt(i)->widget()->objectName(), expected);
            }
            for (QWidget *row : childrenNamed(box, "shortcutRow"))
                QCOMPARE(row->height(), 34);
        }
        const auto caps = view.widget()->findChildren<KeyCap *>();
        QCOMPARE(caps.size(), 12 + 4 * 3 + 6 * 2);
        QCOMPARE(caps.first()->key(), QStringLiteral("Q"));
    }

    // The window closes from the keyboard as other windows of the desktop do; other keys leave
    // it open.
    void closesFromTheKeyboard_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Esc") << QKeySequence(Qt::Key_Escape) << true;
        QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W) << true;
        QTest::newRow("W") << QKeySequence(Qt::Key_W) << false;
        QTest::newRow("Shift+Esc") << QKeySequence(Qt::SHIFT | Qt::Key_Escape) << false;
        QTest::newRow("Page Down") << QKeySequence(Qt::Key_PageDown) << false;
    }

    void closesFromTheKeyboard()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(bool, closes);
        KeyboardShortcutsView view;
        view.show();
        view.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        QTest::keyClick(&view, keys[0].key(), keys[0].keyboardModifiers());
        QCOMPARE(view.isVisible(), !closes);
    }

    // As every window, it opens with a control holding the keyboard, and shows it: the list,
    // named for a screen reader, with its ring before any key; the keys then act on the list
    // (they scroll it, or close the window).
    void theListHasTheKeyboardFromTheStart_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("effect");
        QTest::newRow("Down") << QKeySequence(Qt::Key_Down) << QStringLiteral("scrolls");
        QTest::newRow("Page Down") << QKeySequence(Qt::Key_PageDown) << QStringLiteral("scrolls");
        QTest::newRow("Esc") << QKeySequence(Qt::Key_Escape) << QStringLiteral("closes");
        QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W) << QStringLiteral("closes");
    }

    void theListHasTheKeyboardFromTheStart()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, effect);
        KeyboardShortcutsView view;
        view.show();
        view.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        QWidget *focus = QApplication::focusWidget();
        QVERIFY2(focus == &view, focus ? focus->metaObject()->className() : "nothing focused");
        QVERIFY(velmora::test::drawsItsFocus(&view));
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&view);
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Atajos de teclado"));
        QVERIFY(face->state().focused);
        QVERIFY(view.verticalScrollBar()->maximum() > 0);
        QCOMPARE(view.verticalScrollBar()->value(), 0);

        velmora::test::typeKey(&view, keys[0].key(), keys[0].keyboardModifiers());
        if (effect == QLatin1String("closes")) {
            QVERIFY(!view.isVisible());
        } else {
            QVERIFY(view.isVisible());
            QVERIFY(view.verticalScrollBar()->value() > 0);
        }
    }

    void keepsItsSizeAndScrollsLongTexts()
    {
        KeyboardShortcutsView view;
        view.show();
        QCOMPARE(view.size(), QSize(460, 640));

        LongTranslator translator;
        QCoreApplication::installTranslator(&translator);
        QTRY_VERIFY(view.widget()
                    && view.widget()
                           ->findChild<QLabel *>(QStringLiteral("groupHeader"))
                           ->text()
                           .startsWith(QStringLiteral("MARCADOR · FUNCIONAN AUNQUE LA APP ESTÉ "
                                                      "DETRÁSMARCADOR")));
        QCOMPARE(view.size(), QSize(460, 640));
        QTRY_VERIFY(view.verticalScrollBar()->maximum() > 0);
        QCoreApplication::removeTranslator(&translator);
    }
};

VELMORA_TEST_MAIN(TestShortcutsWindow)
#include "tst_shortcutswindow.moc"
