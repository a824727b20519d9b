/*
 * Checks the widget-driving helpers against small windows built on the spot, so that a helper
 * which misses a control or presses the wrong one fails here. The two table-driven tests get their
 * rows from the slot with the `_data` suffix, and the slot without it runs once per row. Windows
 * live on the stack of the slot that builds them and own the widgets inside, so no case leaves
 * widgets behind for the next. Where a helper is expected to refuse, the slot announces the
 * warning before the call.
 */
#include "IsolatedHome.h"
#include "WidgetTesting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

using namespace velmora::test;

using MakeControl = std::function<QObject *(QWidget *parent)>;
// QtTest keeps each column value in a QVariant, so the function type has to be a known metatype
// before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(MakeControl)

namespace {

// `parent` must already have a layout, since the panel is added to it without a check. Panels
// differ only by title: the button text is the same in each, which makes the name ambiguous
// without a group.
QGroupBox *playerPanel(QWidget *parent, const QString &title)
{
    auto *panel = new QGroupBox(title, parent);
    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(new QPushButton(QStringLiteral("Amarilla"), panel));
    parent->layout()->addWidget(panel);
    return panel;
}

// Paints a capsule for a cell that holds a tag (the user role), as the player lists do.
class TagDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The base class is not called, so the capsule is all the cell shows and no text is drawn. The
    // name check therefore cannot rely on display text to notice this cell.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        if (index.data(Qt::UserRole).isValid())
            painter->fillRect(option.rect.adjusted(4, 4, -4, -4), Qt::darkBlue);
    }
};

// The table itself is named, so the outcome depends on cell (0, 0) alone. Row 1 has no item and
// shows nothing, and must not be reported. An empty `accessibleText` leaves the role unset.
QTableWidget *tagTable(QWidget *parent, const QString &accessibleText)
{
    auto *table = new QTableWidget(2, 1, parent);
    table->setAccessibleName(QStringLiteral("Jugadores"));
    // A view does not own its delegate, so the table is also made its parent to have it deleted.
    table->setItemDelegate(new TagDelegate(table));
    auto *tag = new QTableWidgetItem;
    tag->setData(Qt::UserRole, 1);
    if (!accessibleText.isEmpty())
        tag->setData(Qt::AccessibleTextRole, accessibleText);
    table->setItem(0, 0, tag);
    return table;
}

} // namespace

class TestWidgetTesting final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theNameCheckListsUnnamedControls_data()
    {
        QTest::addColumn<MakeControl>("make");
        QTest::addColumn<bool>("named");
        // `named` is the expected verdict: true means the check must list nothing for the control
        // that `make` builds. Taking MakeControl as the parameter type lets lambdas returning
        // different widget classes share one column.
        const auto row = [](const char *name, bool named, MakeControl make) {
            QTest::newRow(name) << make << named;
        };
        row("button with text", true, [](QWidget *p) { return new QPushButton("Acta", p); });
        row("icon-only tool button with a tooltip only", false, [](QWidget *p) {
            auto *button = new QToolButton(p);
            button->setToolTip(QStringLiteral("Ajustes"));
            return button;
        });
        row("icon-only tool button with a name", true, [](QWidget *p) {
            auto *button = new QToolButton(p);
            button->setAccessibleName(QStringLiteral("Ajustes"));
            return button;
        });
        row("check box without text", false, [](QWidget *p) { return new QCheckBox(p); });
        row("line edit", false, [](QWidget *p) { return new QLineEdit(p); });
        row("line edit with a label", true, [](QWidget *p) {
            auto *edit = new QLineEdit(p);
            auto *label = new QLabel(QStringLiteral("&Nombre"), p);
            label->setBuddy(edit);
            return edit;
        });
        row("combo box showing an item", false, [](QWidget *p) {
            auto *combo = new QComboBox(p);
            combo->addItems({QStringLiteral("11"), QStringLiteral("21")});
            return combo;
        });
        // A screen reader reads a combo box's text as its name here: only a label names it.
        row("named editable combo box", false, [](QWidget *p) {
            auto *combo = new QComboBox(p);
            combo->setEditable(true);
            combo->setAccessibleName(QStringLiteral("Puntos"));
            return combo;
        });
        row("combo box with a label", true, [](QWidget *p) {
            auto *combo = new QComboBox(p);
            combo->addItems({QStringLiteral("11"), QStringLiteral("21")});
            combo->setAccessibleName(QStringLiteral("Puntos"));
            auto *label = new QLabel(QStringLiteral("Puntos"), p);
            label->setBuddy(combo);
            return combo;
        });
        row("spin box", false, [](QWidget *p) { return new QSpinBox(p); });
        row("slider", false, [](QWidget *p) { return new QSlider(p); });
        row("list", false, [](QWidget *p) { return new QListWidget(p); });
        // The headers and the corner button are child widgets without names of their own, and the
        // six cells have no items, so a check that listed either would fail this row.
        row("named table: its headers and corner button belong to it", true, [](QWidget *p) {
            auto *table = new QTableWidget(3, 2, p);
            table->setAccessibleName(QStringLiteral("Jugadores"));
            return table;
        });
        row("a cell that shows only a painted tag", false,
            [](QWidget *p) { return tagTable(p, {}); });
        row("a painted tag with its accessible text", true,
            [](QWidget *p) { return tagTable(p, QStringLiteral("Sub-21")); });
        row("menu entry without text", false, [](QWidget *p) {
            auto *menu = new QMenu(QStringLiteral("Archivo"), p);
            menu->addAction(QIcon(), QString());
            return menu;
        });
        // A separator is an action with no text as well, yet it is nothing a user can choose, so
        // it must not be listed.
        row("menu entries with texts", true, [](QWidget *p) {
            auto *menu = new QMenu(QStringLiteral("Archivo"), p);
            menu->addAction(QStringLiteral("Abrir"));
            menu->addSeparator();
            return menu;
        });
    }

    void theNameCheckListsUnnamedControls()
    {
        QFETCH(MakeControl, make);
        QFETCH(bool, named);
        QWidget window;
        new QVBoxLayout(&window);
        // The window is never shown, so the check has to count controls that are not visible yet.
        // The parent passed here owns the result.
        make(&window);
        QCOMPARE(unnamedControls(&window).isEmpty(), named);
    }

    void repeatedControlsAreFoundInsideTheirGroup()
    {
        QWidget window;
        new QVBoxLayout(&window);
        QGroupBox *left = playerPanel(&window, QStringLiteral("Local"));
        QGroupBox *right = playerPanel(&window, QStringLiteral("Visitante"));
        window.show();

        // The expectation has to be set before the call that warns, and QtTest fails the test if
        // the message never comes. The regular expression matches part of the warning, leaving the
        // rest of its wording free.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("2 controls named \"Amarilla\""));
        QCOMPARE(findControl(&window, QStringLiteral("Amarilla")), nullptr);
        auto *rightButton = findControl<QPushButton>(&window, QStringLiteral("Amarilla"),
                                                     QStringLiteral("Visitante"));
        QVERIFY(rightButton);
        QCOMPARE(rightButton->parentWidget(), right);

        // Watching the left button proves that the group picked the right panel: a click on the
        // other "Amarilla" would leave this count at 0.
        QSignalSpy leftClicks(left->findChild<QPushButton *>(), &QPushButton::clicked);
        QVERIFY(press(&window, QStringLiteral("Amarilla"), QStringLiteral("Local")));
        QCOMPARE(leftClicks.size(), 1);

        rightButton->setEnabled(false);
        QTest::ignoreMessage(QtWarningMsg, "\"Amarilla\" is disabled");
        QVERIFY(!press(&window, QStringLiteral("Amarilla"), QStringLiteral("Visitante")));
    }

    void menuActionsArePressedByTheirText()
    {
        QWidget window;
        new QVBoxLayout(&window);
        auto *menu = new QMenu(QStringLiteral("Archivo"), &window);
        QAction *open = menu->addAction(QStringLiteral("&Abrir…"));
        QSignalSpy triggered(open, &QAction::triggered);
        // The action is found without its "&", and it triggers although neither the menu nor the
        // window is shown.
        QVERIFY(press(&window, QStringLiteral("Abrir…")));
        QCOMPARE(triggered.size(), 1);
    }

    void eachInputReachesButtonsAndRows_data()
    {
        QTest::addColumn<Input>("input");
        QTest::newRow("mouse") << Input::Mouse;
        QTest::newRow("keyboard") << Input::Keyboard;
        QTest::newRow("screen reader") << Input::ScreenReader;
    }

    void eachInputReachesButtonsAndRows()
    {
        QFETCH(Input, input);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *plain = new QPushButton(QStringLiteral("Acta"), &window);
        auto *checkable = new QPushButton(QStringLiteral("Escudo"), &window);
        checkable->setCheckable(true);
        auto *list = new QListWidget(&window);
        list->addItems({QStringLiteral("Ana"), QStringLiteral("Bea")});
        // With multiple selection a row can be toggled on its own, which gives the click, the
        // space bar and the accessible Toggle the same visible result.
        list->setSelectionMode(QAbstractItemView::MultiSelection);
        for (QWidget *widget : {static_cast<QWidget *>(plain), static_cast<QWidget *>(checkable),
                                static_cast<QWidget *>(list)})
            layout->addWidget(widget);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QSignalSpy clicks(plain, &QPushButton::clicked);
        QVERIFY(operate(&window, QStringLiteral("Acta"), input));
        QCOMPARE(clicks.size(), 1);
        QVERIFY(operate(checkable, input));
        // The button starts unchecked, so an input delivered twice would switch it back and fail
        // here.
        QVERIFY(checkable->isChecked());
        QVERIFY(operateRow(list, 1, input));
        // One selected row, and that row being 1, rules out both a wrong row and an extra one.
        QCOMPARE(list->selectionModel()->selectedRows().size(), 1);
        QVERIFY(list->item(1)->isSelected());

        plain->setEnabled(false);
        QTest::ignoreMessage(QtWarningMsg, "\"Acta\" is disabled");
        QVERIFY(!operate(plain, input));
    }

    void aLabelIsReadForItsControl()
    {
        QWidget window;
        auto *combo = new QComboBox(&window);
        combo->addItem(QStringLiteral("Como este ordenador"));
        auto *label = new QLabel(QStringLiteral("&Idioma"), &window);
        // The combo box already shows an item, so this also proves that its value is not mistaken
        // for a label. Below, "&Idioma" is read as "Idioma", without the mnemonic mark.
        QCOMPARE(accessibleLabels(combo), QStringList());
        label->setBuddy(combo);
        QCOMPARE(accessibleLabels(combo), QStringList {QStringLiteral("Idioma")});
        // Named as its control, the label is not taken for it.
        label->setAccessibleName(QStringLiteral("Idioma"));
        combo->setAccessibleName(QStringLiteral("Idioma"));
        QCOMPARE(findControl(&window, QStringLiteral("Idioma")), combo);
    }

    void artifactsLandUnderTheBuildTree()
    {
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::red);
        const QString path = saveArtifact(image, QStringLiteral("red"));
        // The folder carries the test executable's name, so renaming the executable breaks this
        // check.
        QVERIFY(path.endsWith(QLatin1String("test-artifacts/tst_widgettesting/red.png")));
        // Reading a pixel back proves that a decodable picture was written, not just that a path
        // was returned.
        QCOMPARE(QImage(path).pixelColor(3, 3), QColor(Qt::red));
    }
};

// The moc include after this is needed because the Q_OBJECT class is defined in a .cpp file;
// without it the meta-object code would be missing at link time.
VELMORA_TEST_MAIN(TestWidgetTesting)
#include "tst_widgettesting.moc"
