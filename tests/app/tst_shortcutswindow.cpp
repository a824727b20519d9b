#include "app/AppAppearance.h"
#include "app/CardFrame.h"
#include "app/KeyCap.h"
#include "app/KeyboardShortcutsView.h"

#include "IsolatedHome.h"
#include "WidgetTesting.h"

#include <QAccessible>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QProcess>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTranslator>
#include <QtTest>

#include <memory>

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

// The program's catalogue of `language`, installed while it lives; none for Spanish, the language
// of the source texts.
class Language final
{
public:
    explicit Language(const QString &language)
    {
        if (language == QLatin1String("es"))
            return;
        m_translator = std::make_unique<QTranslator>();
        if (m_translator->load(QStringLiteral(":/i18n/velmora_") + language))
            QCoreApplication::installTranslator(m_translator.get());
        else
            qWarning("no catalogue for %s", qPrintable(language));
    }
    ~Language()
    {
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
    }
    Language(const Language &) = delete;
    Language &operator=(const Language &) = delete;

private:
    std::unique_ptr<QTranslator> m_translator;
};

// The words a reader says for a role over the accessibility bus.
QString busRoleName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::List:
        return QStringLiteral("list");
    case QAccessible::ListItem:
        return QStringLiteral("list item");
    case QAccessible::Heading:
        return QStringLiteral("heading");
    default:
        return QStringLiteral("role %1").arg(int(role));
    }
}

// Where a widget lies on the scroll area's viewport (the part not under its scroll bar).
QRect onViewport(const QWidget *widget, const QWidget *viewport)
{
    return QRect(widget->mapTo(viewport, QPoint(0, 0)), widget->size());
}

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
    // As the program shows it.
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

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
        QTest::newRow("End") << QKeySequence(Qt::Key_End) << QStringLiteral("to the end");
        QTest::newRow("End, Home") << QKeySequence(Qt::Key_End, Qt::Key_Home)
                                   << QStringLiteral("to the top");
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

        for (int i = 0; i < keys.count(); ++i)
            velmora::test::typeKey(&view, keys[i].key(), keys[i].keyboardModifiers());
        QScrollBar *bar = view.verticalScrollBar();
        if (effect == QLatin1String("closes")) {
            QVERIFY(!view.isVisible());
        } else if (effect == QLatin1String("to the end")) {
            QCOMPARE(bar->value(), bar->maximum());
        } else if (effect == QLatin1String("to the top")) {
            QCOMPARE(bar->value(), 0);
            QVERIFY(view.isVisible());
        } else {
            QVERIFY(view.isVisible());
            QVERIFY(view.verticalScrollBar()->value() > 0);
        }
    }

    // A screen reader meets the list as a list: named, focused, and offering each group's title
    // and each row (what the keys do, and the keys in words) as its items, in reading order, in
    // every language, also after a change of language. (The focus event a reader hears is read
    // over the bus below: without a bridge, as here, the program sends none.)
    void theListReadsAsAList_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("changedWhileOpen");
        for (const char *language : {"es", "en", "fr", "de"})
            QTest::addRow("%s", language) << QString::fromLatin1(language) << false;
        QTest::newRow("de, chosen while open") << QStringLiteral("de") << true;
    }

    void theListReadsAsAList()
    {
        QFETCH(QString, language);
        QFETCH(bool, changedWhileOpen);
        std::unique_ptr<Language> catalogue;
        if (!changedWhileOpen)
            catalogue = std::make_unique<Language>(language);
        KeyboardShortcutsView view;
        view.show();
        view.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        if (changedWhileOpen)
            catalogue = std::make_unique<Language>(language);
        const QString title
            = QCoreApplication::translate("KeyboardShortcutsView", "Atajos de teclado");
        QVERIFY(language == QLatin1String("es") || title != QLatin1String("Atajos de teclado"));
        QTRY_COMPARE(view.windowTitle(), title);

        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(&view);
        QVERIFY(list);
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->text(QAccessible::Name), title);
        QVERIFY(list->state().focused);

        // Its items: each group's title, then its rows.
        const auto groups = KeyboardShortcutsView::shortcutGroups();
        const QString shift = QCoreApplication::translate("QShortcut", "Shift");
        int index = 0;
        QStringList problems;
        for (const auto &group : groups) {
            QAccessibleInterface *heading = list->child(index);
            if (!heading || heading->role() != QAccessible::Heading
                || heading->text(QAccessible::Name) != group.title) {
                problems.append(QStringLiteral("item %1 is not the heading \"%2\"")
                                    .arg(index)
                                    .arg(group.title));
            }
            ++index;
            for (const auto &shortcut : group.shortcuts) {
                QAccessibleInterface *row = list->child(index);
                const QString name = row ? row->text(QAccessible::Name) : QString();
                bool readable = row && row->role() == QAccessible::ListItem
                    && name.startsWith(shortcut.action);
                // The keys in words: the shift arrow is no word a voice says.
                for (const QString &key : shortcut.keys)
                    readable = readable && name.contains(key == QStringLiteral("⇧") ? shift : key);
                readable = readable && !name.contains(QStringLiteral("⇧"));
                if (!readable)
                    problems.append(QStringLiteral("item %1 reads \"%2\" for \"%3\"")
                                        .arg(index)
                                        .arg(name, shortcut.action));
                ++index;
            }
        }
        QCOMPARE(list->childCount(), index);
        for (int i = 0; i < list->childCount(); ++i) {
            QAccessibleInterface *item = list->child(i);
            if (!item)
                continue;
            if (item->parent() != list || list->indexOfChild(item) != i)
                problems.append(QStringLiteral("item %1 is not the list's own").arg(i));
            // Where it shows, a pointer on it finds it.
            if (!item->state().offscreen
                && list->childAt(item->rect().center().x(), item->rect().center().y()) != item)
                problems.append(QStringLiteral("item %1 is not found where it shows").arg(i));
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        QVERIFY(!list->child(0)->state().offscreen);
        QVERIFY(list->child(index - 1)->state().offscreen); // below the fold until scrolled
    }

    // The same over the accessibility bus, from another process, as a screen reader on this
    // desktop reads it (AT-SPI): the focus event of the opening names the list, and the items
    // read as they read in the program. Runs where the bus and the bridge are up (a private X
    // server and session bus); skipped elsewhere.
    void theListReadsAsAListOverTheAccessibilityBus()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb")
            || qEnvironmentVariableIsEmpty("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
            QSKIP("needs an X server with the accessibility bus");
        QProcess reader;
        reader.setProgram(QStringLiteral("/usr/bin/python3"));
        reader.setArguments({QStringLiteral(VELMORA_ATSPI_FOCUS_READER),
                             QString::number(QCoreApplication::applicationPid()),
                             QStringLiteral("60")});
        reader.start();
        const auto stop = qScopeGuard([&reader] {
            if (reader.state() != QProcess::NotRunning) {
                reader.kill();
                reader.waitForFinished();
            }
        });
        QVERIFY2(QTest::qWaitFor([&reader] { return reader.canReadLine(); }, 30000),
                 reader.readAllStandardError().constData());
        QCOMPARE(reader.readLine().trimmed(), QByteArray("ready"));
        // The program hears of the new listener on the bus before it moves the keyboard.
        QTest::qWait(1500);

        KeyboardShortcutsView view;
        view.show();
        view.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        QVERIFY2(
            QTest::qWaitFor([&reader] { return reader.state() == QProcess::NotRunning; }, 90000),
            "the reader did not finish");
        QVERIFY2(reader.exitCode() == 0, reader.readAllStandardError().constData());
        const QJsonObject read = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
        const QString title = view.accessibleName();
        const QJsonObject event = read.value(QStringLiteral("event")).toObject();
        const QJsonObject focused = read.value(QStringLiteral("focused")).toObject();
        QVERIFY2(!event.isEmpty(),
                 qPrintable(QStringLiteral("no focus event; the tree's focus is on %1 \"%2\"")
                                .arg(focused.value(QStringLiteral("role")).toString(),
                                     focused.value(QStringLiteral("name")).toString())));
        QCOMPARE(event.value(QStringLiteral("name")).toString(), title);
        QCOMPARE(event.value(QStringLiteral("role")).toString(), QStringLiteral("list"));

        QStringList overTheBus;
        for (const QJsonValue &item : focused.value(QStringLiteral("children")).toArray()) {
            overTheBus.append(item[QStringLiteral("role")].toString() + QStringLiteral(": ")
                              + item[QStringLiteral("name")].toString());
        }
        QStringList inProgram;
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(&view);
        for (int i = 0; i < list->childCount(); ++i) {
            QAccessibleInterface *item = list->child(i);
            inProgram.append(busRoleName(item->role()) + QStringLiteral(": ")
                             + item->text(QAccessible::Name));
        }
        QCOMPARE(overTheBus, inProgram);
        QVERIFY(overTheBus.size() > 2);
        QVERIFY2(overTheBus.at(1).startsWith(QStringLiteral("list item: Punto para la izquierda")),
                 qPrintable(overTheBus.at(1)));
    }

    // Every text shows whole, on the part of the window the scroll bar leaves free, in every
    // language: long titles wrap rather than run under the bar. The window has one size (its
    // minimum is its default). Runs offscreen and again on an X server, whose scroll bar differs.
    // Pictures of each, at the top and at the end of the list, in both appearances, go to the
    // test's artifacts.
    void nothingIsCutInAnyLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"es", "en", "fr", "de"})
            QTest::addRow("%s", language) << QString::fromLatin1(language);
    }

    void nothingIsCutInAnyLanguage()
    {
        QFETCH(QString, language);
        const Language catalogue(language);
        KeyboardShortcutsView view;
        QCOMPARE(view.minimumSize(), view.maximumSize());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(view.verticalScrollBar()->isVisible());
        QWidget *viewport = view.viewport();
        QVERIFY(viewport->width() <= view.width() - view.verticalScrollBar()->width());

        QStringList cut;
        for (QWidget *widget : view.widget()->findChildren<QWidget *>()) {
            // What shows: the texts, the key caps and the cards that hold the rows.
            if (!widget->isVisible()
                || !(qobject_cast<QLabel *>(widget) || qobject_cast<KeyCap *>(widget)
                     || qobject_cast<CardFrame *>(widget)))
                continue;
            const QRect place = onViewport(widget, viewport);
            if (place.left() < 0 || place.right() > viewport->rect().right()) {
                const auto *label = qobject_cast<QLabel *>(widget);
                cut.append(QStringLiteral("%1 \"%2\" spans x %3..%4, the viewport 0..%5")
                               .arg(QString::fromLatin1(widget->metaObject()->className()),
                                    label ? label->text() : velmora::test::accessibleNameOf(widget))
                               .arg(place.left())
                               .arg(place.right())
                               .arg(viewport->rect().right()));
            }
            if (auto *label = qobject_cast<QLabel *>(widget)) {
                const QRect room = label->contentsRect();
                const QRect needed = label->fontMetrics().boundingRect(
                    room, int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0),
                    label->text());
                if (needed.width() > room.width() || needed.height() > room.height())
                    cut.append(QStringLiteral("\"%1\" needs %2×%3 in %4×%5")
                                   .arg(label->text())
                                   .arg(needed.width())
                                   .arg(needed.height())
                                   .arg(room.width())
                                   .arg(room.height()));
            } else if (auto *cap = qobject_cast<KeyCap *>(widget)) {
                if (cap->sizeHint().width() > cap->width())
                    cut.append(QStringLiteral("key %1 needs %2 px in %3")
                                   .arg(cap->key())
                                   .arg(cap->sizeHint().width())
                                   .arg(cap->width()));
            }
        }

        const auto light = qScopeGuard([] { applyAppearance(AppAppearance::Light); });
        for (AppAppearance appearance : {AppAppearance::Light, AppAppearance::Dark}) {
            applyAppearance(appearance);
            QCoreApplication::processEvents();
            for (const bool atTheEnd : {false, true}) {
                view.verticalScrollBar()->setValue(atTheEnd ? view.verticalScrollBar()->maximum()
                                                            : 0);
                QVERIFY(
                    !velmora::test::saveArtifact(
                         view.grab().toImage(),
                         QStringLiteral("shortcuts-%1-%2-%3-%4")
                             .arg(QGuiApplication::platformName(), language, rawValue(appearance),
                                  atTheEnd ? QStringLiteral("end") : QStringLiteral("top")))
                         .isEmpty());
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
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
