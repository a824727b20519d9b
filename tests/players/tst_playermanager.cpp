/*
 * Drives the player window, the sheets it opens, the lineup picker and the filter bar with clicks,
 * keys, drops and screen reader actions, then compares what is on screen with the store and with
 * the file read back from disk. Most tests build a `Window`, which puts a view over a store with
 * its own data folder and answers file choosers from a preset value. Reading a CSV, merging and
 * saving long lists end on a later turn of the event loop, so those results are awaited with the
 * QTRY macros, while `WriterHeld` freezes the moment in between. Answers, expected warnings and a
 * broken data folder have to be set up before the press that uses them. The view is destroyed
 * before the store it refers to, and deferred deletions are flushed after it.
 */
#include "app/DropHighlight.h"
#include "app/HelpTip.h"
#include "app/ToastModifier.h"
#include "players/FilterMenuButton.h"
#include "players/PlayerCSV.h"
#include "players/PlayerDatabaseSelectionView.h"
#include "players/PlayerFileChooser.h"
#include "players/PlayerFilterBar.h"
#include "players/PlayerFormView.h"
#include "players/PlayerImportView.h"
#include "players/PlayerItemDelegate.h"
#include "players/PlayerManagerView.h"
#include "players/SegmentedControl.h"

#include "IsolatedHome.h"
#include "OddFiles.h"
#include "PlayerWindowTesting.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTableView>
#include <QThreadPool>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace playertest;
using velmora::test::findAction;
using velmora::test::findControl;
using velmora::test::Input;
using velmora::test::OddFile;
using velmora::test::operate;
using velmora::test::press;
using velmora::test::StallWatch;

namespace {

// The macro is a string literal joined to the file name at compile time. Importing this file over
// `storedPlayers()` reads 4 players, 2 of them already stored, and skips 1 line; several tests
// below depend on those numbers.
const QString fixtureCsv = QStringLiteral(VELMORA_PLAYER_FIXTURES "/federacion-1252.csv");

// The dialog of that type now on screen over `root`, if any (closed sheets are hidden at once and
// deleted a little later).
template<typename Dialog> Dialog *shownSheet(QWidget *root)
{
    // The search is recursive and also matches subclasses, so asking for `QDialog` finds a message
    // box too. With several visible at once the first one found is returned.
    for (Dialog *dialog : root->findChildren<Dialog *>()) {
        if (dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// An alert raised over a form is looked for under that form, one raised over the window under the
// window.
QMessageBox *shownAlert(QWidget *root)
{
    return shownSheet<QMessageBox>(root);
}

// Without an alert this gives a null string instead of dereferencing null, so a missing alert
// shows as a failed comparison rather than a crash.
QString alertMessage(QWidget *root)
{
    QMessageBox *alert = shownAlert(root);
    return alert ? alert->informativeText() : QString();
}

// Badges are told apart by object name and read by accessible name, which is what a screen reader
// would say. `isVisibleTo(preview)` leaves out badges hidden inside the preview without asking
// whether the preview itself is on screen.
QStringList badgeTexts(QWidget *preview)
{
    QStringList texts;
    for (const QWidget *badge : preview->findChildren<QWidget *>(u"countBadge"_s)) {
        if (badge->isVisibleTo(preview))
            texts.append(badge->accessibleName());
    }
    return texts;
}

// Reads one column from top to bottom in the model's current order. Passing another role compares
// how the cells are drawn, as the import test does with the tone of the club column.
QList<QVariant> column(QAbstractItemModel *model, int column, int role = Qt::DisplayRole)
{
    QList<QVariant> values;
    for (int row = 0; row < model->rowCount(); ++row)
        values.append(model->index(row, column).data(role));
    return values;
}

// An argument left out stays `nullopt`, which means no restriction on that field; an empty string
// for the text means no search.
PlayerFilter filterOf(const QString &text, std::optional<Gender> gender = {},
                      std::optional<PlayerCategory> category = {},
                      std::optional<PlayerStatus> status = {}, std::optional<QString> club = {})
{
    PlayerFilter filter;
    filter.text = text;
    filter.gender = gender;
    filter.category = category;
    filter.status = status;
    filter.club = club;
    return filter;
}

// Keeps the thread the store writes on busy while it lives, so that a merge waits: what the
// GUI shows meanwhile can be looked at.
class WriterHeld
{
public:
    // Waiting for `m_started` guarantees that the task already occupies the writer when the
    // constructor returns. Without it a save queued right afterwards could run first, and the
    // state in between would be gone before a test looked at it.
    WriterHeld()
    {
        // Shared with the task, which may still be leaving acquire() when this is gone.
        PlayerStore::writer().start([started = m_started, release = m_release] {
            started->release();
            release->acquire();
        });
        m_started->acquire();
    }
    // Lets the blocked task finish but doesn't wait for it. Work queued behind it goes on from
    // here, so its effects are still to be awaited after this.
    ~WriterHeld() { m_release->release(); }

private:
    // Both semaphores start at zero, so each acquire blocks until the other side releases.
    std::shared_ptr<QSemaphore> m_started = std::make_shared<QSemaphore>();
    std::shared_ptr<QSemaphore> m_release = std::make_shared<QSemaphore>();
};

// Forty players, 22 men and 18 women, in several categories and clubs.
QList<PlayerProfile> fortyPlayers()
{
    // The index decides everything, so counts can be worked out by hand: 0 to 21 are men and 22 to
    // 39 women. Player 5 has 5 % 3 = 2 and so gets the club "CTM 1" (5 % 4), while player 6 has 6
    // % 3 = 0 and gets no club.
    QList<PlayerProfile> players;
    for (int i = 0; i < 40; ++i) {
        const Gender gender = i < 22 ? Gender::Male : Gender::Female;
        players.append(makePlayer(
            u"Jugador %1"_s.arg(i), u"J%1"_s.arg(i), gender, allPlayerCategories[size_t(i % 13)],
            allPlayerStatuses[size_t(i % 9)], i % 3 ? u"CTM %1"_s.arg(i % 4) : QString()));
    }
    return players;
}

// One player window on screen over its own store, with helpers that aim real mouse and key events
// at its widgets. The view keeps a reference to the store and a callback that captures this
// object, so the store and the counter have to outlive the view.
class Window
{
public:
    explicit Window(const QList<PlayerProfile> &players = {})
        : data(players)
    {
        // The raw pointer is taken before the move, because the view owns the chooser afterwards.
        // It stays usable for presetting answers and reading requests as long as the view lives.
        auto fake = std::make_unique<FakeFileChooser>();
        chooser = fake.get();
        view = std::make_unique<PlayerManagerView>(
            *data.store, [this] { ++closes; }, std::move(fake));
        showSheet(*view);
    }

    ~Window()
    {
        // The view goes first, while the store it refers to still exists. Sheets closed with
        // `deleteLater()` would otherwise wait for an event loop that may not run again in this
        // test, so their deletions are carried out here; a null receiver means those of every
        // object.
        view.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    PlayerManagerView &v() { return *view; }
    PlayerStore &store() { return *data.store; }

    // Selecting the old text first makes the typing replace it. An empty text sends no key at all,
    // so clearing needs the Backspace. Real key events are used so that the field reports its
    // edits as it does to a user.
    void typeSearch(const QString &text)
    {
        QLineEdit *search = view->filterBar()->searchField();
        search->selectAll();
        if (text.isEmpty())
            QTest::keyClick(search, Qt::Key_Backspace);
        else
            typeText(search, text);
    }

    // The section's position in the viewport takes horizontal scrolling into account. The click
    // lands 12 pixels inside its left edge, away from the border where a press would start
    // resizing the column.
    void clickHeader(int column)
    {
        QHeaderView *header = view->table()->horizontalHeader();
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + 12, header->height() / 2));
    }

    // The rectangle is in viewport coordinates, so the row has to be scrolled into view for the
    // click to hit it. Tests with long lists click rows that sort near the top for that reason.
    void clickRow(int row)
    {
        QTableView *table = view->table();
        const QRect cell = table->visualRect(table->model()->index(row, 1));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // The row as the table shows it, after filter and sorting, not the place in the store. It is
    // -1 for a player the filter hides, and the first match when two share a name.
    int rowOf(const QString &fullName)
    {
        const QList<PlayerProfile> visible = view->list().visiblePlayers();
        for (int row = 0; row < visible.size(); ++row) {
            if (visible.at(row).fullName == fullName)
                return row;
        }
        return -1;
    }

    // Sends the enter and the drop that a desktop drag would deliver, with the same mime data
    // alive through both. The highlight is noted between the two, since the drop ends it. The
    // result says whether the window took the drop, not whether an import followed.
    bool drop(const QList<QUrl> &urls)
    {
        QMimeData mime;
        mime.setUrls(urls);
        const QPoint point(view->width() / 2, view->height() / 2);
        QDragEnterEvent enter(point, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &enter);
        highlightedWhileHovering = enter.isAccepted() && view->dropHighlight()->isTargeted();
        QDropEvent dropped(QPointF(point), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &dropped);
        return dropped.isAccepted();
    }

    // `nullopt` while no toast is shown, which lets tests assert that nothing was announced.
    std::optional<QString> notice() { return view->toast()->message(); }

    // Declared before `view`, so that it is also destroyed after it should the view still be alive
    // when the members go.
    StoreFixture data;
    // Not owned: it points into the view and dangles once `view` is reset.
    FakeFileChooser *chooser = nullptr;
    // Counts how often the view asked to be closed. The callback does no closing itself, so the
    // view stays on screen afterwards.
    int closes = 0;
    bool highlightedWhileHovering = false;
    std::unique_ptr<PlayerManagerView> view;
};

} // namespace

// Qt Test runs each private slot as a test, once for every row of the matching `_data` slot where
// there is one. A failed check returns from the slot at once, so cleanup that has to happen anyway
// sits in destructors or scope guards, not at the end of a test.
class TestPlayerManager : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so they start from the light appearance
    // whatever the desktop uses.
    void initTestCase() { useAppearance(AppAppearance::Light); }

    // The desktop's dialogs for the CSV files open in the user's Documents folder, or in their
    // home folder while there is none; never in the folder the program was started from.
    void theDesktopChoosersOpenInDocumentsOrHome_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("withDocuments");
        QTest::newRow("open, with Documents") << false << true;
        QTest::newRow("open, a new home") << false << false;
        QTest::newRow("save, with Documents") << true << true;
        QTest::newRow("save, a new home") << true << false;
    }

    void theDesktopChoosersOpenInDocumentsOrHome()
    {
        QFETCH(bool, save);
        QFETCH(bool, withDocuments);
        // A fresh folder plays the user's home, so the result doesn't depend on the machine. The
        // guard puts the old value back even when a check below returns early; otherwise later
        // tests would run with a home that has been deleted.
        QTemporaryDir home;
        const QByteArray homeBefore = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        const auto restore = qScopeGuard([homeBefore] { qputenv("HOME", homeBefore); });
        // `HOME` has to point at the temporary folder before the chooser is made to open, since
        // the folder to start in is looked up then. The rows with a new home leave "Documents" out
        // to reach the fallback.
        if (withDocuments)
            QVERIFY(QDir(home.path()).mkpath(u"Documents"_s));

        QWidget window;
        window.show();
        QtFileChooser chooser;
        if (save)
            chooser.chooseFileToSave(&window, u"jugadores.csv"_s, u"csv"_s, [](const QString &) {});
        else
            chooser.chooseFileToOpen(&window, u"CSV"_s, u"CSV (*.csv)"_s, [](const QString &) {});
        // The call returns while the dialog is open, so the dialog can be examined from here. It
        // is found as a child of the window it was asked for.
        auto *dialog = window.findChild<QFileDialog *>();
        QVERIFY(dialog);
        // Canonical paths are compared because the temporary folder can be reached through a
        // symbolic link, where the plain strings would differ for the same folder.
        QCOMPARE(dialog->directory().canonicalPath(),
                 QDir(withDocuments ? home.filePath(u"Documents"_s) : home.path()).canonicalPath());
        dialog->reject();
    }

    void importsAFileChosenInTheWindow()
    {
        Window window(storedPlayers());
        // A filter is in force before the import so that the checks at the end can show that a
        // finished import clears it. Were it kept, "carla" would hide the two new players.
        window.typeSearch(u"carla"_s);
        // The fake answers from this value when the button asks it for a file, so it has to be set
        // before the press.
        window.chooser->answer = fixtureCsv;
        QVERIFY(press(&window.v(), u"Importar desde CSV…"_s));
        QCOMPARE(window.chooser->requests.size(), 1);
        QCOMPARE(window.chooser->requests.first().message,
                 u"Elige el CSV guardado desde Excel (Archivo → Guardar como → CSV)"_s);
        QCOMPARE(window.chooser->requests.first().nameFilter, u"CSV (*.csv *.tsv *.txt)"_s);

        // The file is read off the GUI thread; the preview follows.
        QTRY_VERIFY(shownSheet<PlayerImportView>(&window.v()));
        auto *preview = shownSheet<PlayerImportView>(&window.v());
        // The counts belong together: 2 new and 2 updated make the 4 read. The skipped line is
        // counted apart and not among the 4.
        QCOMPARE(badgeTexts(preview),
                 (QStringList {u"4 leídos"_s, u"2 nuevos"_s, u"2 ya estaban (se actualizan)"_s,
                               u"1 filas saltadas"_s}));
        QStringList labels;
        // Labels are gathered without regard to their place in the layout, so these checks pin the
        // wording only.
        for (const QLabel *label : preview->findChildren<QLabel *>())
            labels.append(label->text());
        QVERIFY(labels.contains(u"Filas saltadas: línea 4 (sin nombre)"_s));
        QVERIFY(labels.contains(u"Columnas reconocidas: Licencia, Nombre, Categoría, Sexo, "
                                "Estatus, Club"_s));
        QVERIFY(labels.contains(u"federacion-1252.csv"_s));

        auto *table = preview->findChild<QTableView *>();
        QAbstractItemModel *rows = table->model();
        // Rows 0 and 1 match stored players although their names differ from the stored ones:
        // "María García López" updates "María García", and "José Nuñez Peña" updates "Jose Nunez
        // Pena".
        QCOMPARE(column(rows, 0),
                 (QList<QVariant> {u"Actualiza"_s, u"Actualiza"_s, u"Nuevo"_s, u"Nuevo"_s}));
        QCOMPARE(column(rows, 1),
                 (QList<QVariant> {u"María García López"_s, u"José Nuñez Peña"_s,
                                   u"Lucía Ruiz Sanz"_s, u"Íñigo Pérez Díaz"_s}));

        // A club for all fills, in grey, only the rows that bring none.
        auto *clubForAll = findControl<QLineEdit>(preview, u"Club para los que no lo traen"_s);
        QVERIFY(clubForAll);
        typeText(clubForAll, u"CTM Villaverde"_s);
        // Row 0 brings its own club and keeps it; the three rows without one show the typed club.
        // The tone tells the two apart, so a user sees which values came from the file.
        QCOMPARE(column(rows, 7),
                 (QList<QVariant> {u"CTM Norte"_s, u"CTM Villaverde"_s, u"CTM Villaverde"_s,
                                   u"CTM Villaverde"_s}));
        const int secondary = int(PlayerItemDelegate::Tone::Secondary);
        const int primary = int(PlayerItemDelegate::Tone::Primary);
        QCOMPARE(column(rows, 7, PlayerItemDelegate::ToneRole),
                 (QList<QVariant> {primary, secondary, secondary, secondary}));

        // Merged and written off the GUI thread: meanwhile the store is as it was and the sheet
        // stays, its controls off.
        auto writer = std::make_unique<WriterHeld>();
        // The writer is already held here, so the merge queued by this press can't finish before
        // the checks below have looked at the sheet.
        QVERIFY(press(preview, u"Importar 4 jugadores"_s));
        QCOMPARE(shownSheet<PlayerImportView>(&window.v()), preview);
        QVERIFY(preview->isImporting());
        // Still the 3 stored players: the store changes when the merge lands, not when the button
        // is pressed.
        QCOMPARE(window.store().players().size(), 3);
        for (const QString &name : {u"Importar 4 jugadores"_s, u"Cancelar"_s}) {
            // Disabled controls are not pressable, so not found by name: looked for directly.
            const QList<QWidget *> all = preview->findChildren<QWidget *>();
            // A button may carry its name as its text and have no accessible name set, so both are
            // compared.
            const auto named = std::find_if(all.cbegin(), all.cend(), [&name](QWidget *w) {
                return w->accessibleName() == name
                    || (qobject_cast<QAbstractButton *>(w)
                        && qobject_cast<QAbstractButton *>(w)->text() == name);
            });
            QVERIFY2(named != all.cend() && !(*named)->isEnabled(), qPrintable(name));
        }
        // Esc cannot take the sheet away either: the import's outcome lands on it.
        QTest::keyClick(preview, Qt::Key_Escape);
        QCOMPARE(shownSheet<PlayerImportView>(&window.v()), preview);
        QVERIFY(preview->isVisible());
        // Lets the queued merge run. The sheet closes when its outcome comes back to the GUI
        // thread, hence the wait.
        writer.reset();
        QTRY_VERIFY(!shownSheet<PlayerImportView>(&window.v()));
        QCOMPARE(window.notice(), u"Importados: 2 nuevos y 2 actualizados"_s);
        QCOMPARE(window.v().list().filter(), PlayerFilter {});
        QVERIFY(window.v().filterBar()->searchField()->text().isEmpty());
        // Updated players keep their place in the store and take the name from the file, Carla is
        // untouched, and new players go to the end in file order. That gives 3 + 2 = 5.
        const QStringList expected {u"María García López"_s, u"José Nuñez Peña"_s, u"Carla Vidal"_s,
                                    u"Lucía Ruiz Sanz"_s, u"Íñigo Pérez Díaz"_s};
        QCOMPARE(names(window.store().players()), expected);
        // Read back from disk, so this shows that the merge was written and not just held in
        // memory.
        const QList<PlayerProfile> written = window.data.playersInFile();
        QCOMPARE(names(written), expected);
        QCOMPARE(written.at(0).displayName, u"Mari G."_s); // stored scoreboard names are kept
        QCOMPARE(written.at(0).club, u"CTM Norte"_s);
        // The file brought no club for this player, so the one typed in the preview was stored.
        QCOMPARE(written.at(1).club, u"CTM Villaverde"_s);
        QCOMPARE(written.at(1).license, u"70456"_s);
        QCOMPARE(window.v().list().visibleCount(), 5);
    }

    void dropsImportOnlyTextFiles_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("preview");

        // `accepted` is the window's answer to the drop and `preview` whether the import sheet
        // follows. The extension is compared without regard to case, and one usable file among
        // several is enough.
        QTest::newRow("upper-case .CSV") << QStringList {u"Socios.CSV"_s} << true << true;
        QTest::newRow("a workbook alone") << QStringList {u"Socios.xlsx"_s} << false << false;
        QTest::newRow("a workbook and a csv")
            << QStringList {u"Socios.xlsx"_s, u"socios.csv"_s} << true << true;
    }

    void dropsImportOnlyTextFiles()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, accepted);
        QFETCH(bool, preview);
        Window window(storedPlayers());
        QList<QUrl> urls;
        for (const QString &name : files) {
            const QString path = window.data.m_dir.filePath(name);
            // Every file gets the same valid CSV content, the workbook too. The name alone
            // therefore decides what is refused, before the content could matter.
            QVERIFY(writeBytes(path, readBytes(fixtureCsv)));
            urls.append(QUrl::fromLocalFile(path));
        }
        QCOMPARE(window.drop(urls), accepted);
        // The window lights up even for a lone workbook, because it answers that drop with an
        // explanation. The highlight has to be gone after the drop in each case.
        QVERIFY(window.highlightedWhileHovering);
        QVERIFY(!window.v().dropHighlight()->isTargeted());
        // The preview waits for the file to be read in the background. The refusal is decided
        // during the drop itself, so the absence of a preview and the alert are checked without
        // waiting.
        if (preview)
            QTRY_VERIFY(shownSheet<PlayerImportView>(&window.v()));
        else
            QVERIFY(!shownSheet<PlayerImportView>(&window.v()));
        if (!preview) {
            QCOMPARE(shownAlert(&window.v())->windowTitle(), u"No se ha podido importar"_s);
            QCOMPARE(alertMessage(&window.v()),
                     u"Suelta un archivo CSV (en Excel: Archivo → Guardar como → CSV UTF-8)."_s);
            QVERIFY(press(shownAlert(&window.v()), u"Aceptar"_s));
            QVERIFY(!shownAlert(&window.v()));
        }
        // An open preview has changed neither the store nor the file; that waits for its import
        // button.
        QCOMPARE(window.store().players().size(), 3);
        QCOMPARE(window.data.playersInFile().size(), 3);
    }

    // Cancelling the chooser or the preview leaves the store, the file, the filter and the
    // notice as they were.
    void cancellingAnImportChangesNothing_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("chooser cancelled") << 0;
        QTest::newRow("Cancelar in the preview") << 1;
        QTest::newRow("Escape in the preview") << 2;
    }

    void cancellingAnImportChangesNothing()
    {
        QFETCH(int, how);
        Window window(storedPlayers());
        // The search has to survive a cancelled import, unlike a finished one, which clears it.
        window.typeSearch(u"carla"_s);
        // Raw bytes are kept rather than players, so even a rewrite with the same players but
        // another layout would be noticed.
        const QByteArray fileBefore = readBytes(window.data.filePath());
        // `nullopt` is the fake's way of saying that the user closed the chooser without a choice.
        window.chooser->answer = how == 0 ? std::nullopt : std::optional<QString>(fixtureCsv);
        QVERIFY(press(&window.v(), u"Importar desde CSV…"_s));
        if (how > 0) {
            QTRY_VERIFY(shownSheet<PlayerImportView>(&window.v()));
            auto *preview = shownSheet<PlayerImportView>(&window.v());
            if (how == 1)
                QVERIFY(press(preview, u"Cancelar"_s));
            else
                QTest::keyClick(preview, Qt::Key_Escape);
        }
        // Asking for any `QDialog` covers the preview and an alert at once. No wait is needed,
        // since a closed sheet is hidden at once and its deletion follows later.
        QVERIFY(!shownSheet<QDialog>(&window.v()));
        QCOMPARE(window.store().players().size(), 3);
        QCOMPARE(readBytes(window.data.filePath()), fileBefore);
        QCOMPARE(window.v().list().filter().text, u"carla"_s);
        QCOMPARE(window.notice(), std::nullopt);
    }

    void anUnreadableFileShowsWhy_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("error");
        QTest::newRow("no name column")
            << QByteArray("LIC.;CLUB\r\n7;CTM\r\n") << int(PlayerCSV::ImportError::NoNameColumn);
        // The name column followed by `mostColumns` separators makes `mostColumns` + 1 columns,
        // one more than the limit. The column name itself is valid, so the size is what gets
        // refused.
        QTest::newRow("a line of more columns than the reader takes")
            << QByteArray("NOMBRE" + QByteArray(PlayerCSV::mostColumns, ';') + "\r\n")
            << int(PlayerCSV::ImportError::TooLarge);
    }

    void anUnreadableFileShowsWhy()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, error);
        Window window(storedPlayers());
        const QString path = window.data.m_dir.filePath(u"sin-nombres.csv"_s);
        QVERIFY(writeBytes(path, bytes));
        window.chooser->answer = path;
        QVERIFY(press(&window.v(), u"Importar desde CSV…"_s));
        QTRY_VERIFY(shownAlert(&window.v()));
        QVERIFY(!shownSheet<PlayerImportView>(&window.v()));
        // The expected text comes from the reader's own message for that error, so rewording it
        // doesn't break the test, while reporting another error does.
        QCOMPARE(alertMessage(&window.v()), PlayerCSV::message(PlayerCSV::ImportError(error)));
        QCOMPARE(window.store().players().size(), 3);
    }

    // A CSV picked or dropped under a name that is no regular file (a pipe, which no reader gets
    // past until a writer comes; a folder; a device, which never ends) is refused as unreadable
    // before anything opens it.
    void aFileThatIsNoRegularFileIsRefusedWithoutOpeningIt_data()
    {
        QTest::addColumn<OddFile::Kind>("kind");
        QTest::addColumn<bool>("dropped");
        QTest::newRow("a pipe by the chooser") << OddFile::Kind::Pipe << false;
        QTest::newRow("a pipe dropped") << OddFile::Kind::Pipe << true;
        QTest::newRow("a folder dropped") << OddFile::Kind::Folder << true;
        QTest::newRow("a device by the chooser") << OddFile::Kind::Device << false;
    }

    void aFileThatIsNoRegularFileIsRefusedWithoutOpeningIt()
    {
        QFETCH(OddFile::Kind, kind);
        QFETCH(bool, dropped);
        Window window(storedPlayers());
        const QString path = window.data.m_dir.filePath(u"socios.csv"_s);
        const OddFile odd(kind, path);
        // Without this check an odd file that could not be created would look like one refused for
        // the wrong reason.
        QVERIFY(odd.isMade());
        // Watching starts before the action, so a stall of the GUI thread during the drop or the
        // press is measured too.
        const StallWatch stalls;
        if (dropped) {
            // The drop is accepted, because the name ends in .csv. What the name stands for is
            // found out afterwards and told by an alert.
            QVERIFY(window.drop({QUrl::fromLocalFile(path)}));
        } else {
            window.chooser->answer = path;
            QVERIFY(press(&window.v(), u"Importar desde CSV…"_s));
        }
        // The wait is longer than the 5 seconds Qt Test gives by default. The limit on the GUI
        // thread is separate: however long the answer takes, no single stall may reach 1.5
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(shownAlert(&window.v()), 10000);
        QVERIFY2(stalls.longestMs() < 1500, qPrintable(QString::number(stalls.longestMs())));
        QVERIFY(!odd.wasOpened());
        QVERIFY(!shownSheet<PlayerImportView>(&window.v()));
        QCOMPARE(alertMessage(&window.v()), PlayerCSV::message(PlayerCSV::ImportError::Unreadable));
        QCOMPARE(window.store().players().size(), 3);
    }

    // A merge the database file cannot take is reported as a failure, not as imported players.
    void anImportThatCannotBeSavedSaysSo()
    {
        Window window(storedPlayers());
        window.chooser->answer = fixtureCsv;
        QVERIFY(press(&window.v(), u"Importar desde CSV…"_s));
        QTRY_VERIFY(shownSheet<PlayerImportView>(&window.v()));
        auto *preview = shownSheet<PlayerImportView>(&window.v());
        // Broken only once the preview is up, so the CSV has been read by then and the failure
        // comes from saving the merge.
        window.data.breakTheDataFolder();
        // Has to be announced before the warning is printed. Qt Test also fails the test if the
        // message doesn't come, so this checks that the failure was logged.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^❌ Error guardando jugadores:"_s));
        QVERIFY(press(preview, u"Importar 4 jugadores"_s));
        // The sheet closes on failure as well, and the alert then stands over the window itself.
        QTRY_VERIFY(!shownSheet<PlayerImportView>(&window.v()));
        QCOMPARE(shownAlert(&window.v())->windowTitle(), u"No se ha podido importar"_s);
        QCOMPARE(alertMessage(&window.v()), window.store().lastSaveError());
        QVERIFY(!alertMessage(&window.v()).isEmpty());
        // The old names show that the merge was dropped as a whole: neither the two updates nor
        // the two new players stayed in memory.
        QCOMPARE(names(window.store().players()),
                 (QStringList {u"María García"_s, u"Jose Nunez Pena"_s, u"Carla Vidal"_s}));
        QCOMPARE(window.notice(), std::nullopt);
    }

    void exportsWhatTheTableShows_data()
    {
        QTest::addColumn<QString>("search");
        // `PlayerSortKey` values double as column numbers of the table, which is why the rows cast
        // them. -1 stands for no click and leaves the order the window opens with.
        QTest::addColumn<int>("headerColumn");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("suggested");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("all, by name")
            << QString() << -1 << u"Exportar a CSV…"_s << u"jugadores.csv"_s
            << QStringList {u"Carla Vidal"_s, u"Jose Nunez Pena"_s, u"María García"_s};
        // "ctm" is in none of the three names, so this row also shows that the search looks at
        // clubs. The player without a match is left out of the file.
        QTest::newRow("filtered, by club")
            << u"ctm"_s << int(PlayerSortKey::Club) << u"Exportar a CSV…"_s << u"jugadores.csv"_s
            << QStringList {u"María García"_s, u"Carla Vidal"_s};
        // An empty expected list makes the test compare with the template text instead of a list
        // of players.
        QTest::newRow("template") << QString() << -1 << u"Guardar plantilla para Excel…"_s
                                  << u"plantilla-jugadores.csv"_s << QStringList {};
    }

    void exportsWhatTheTableShows()
    {
        QFETCH(QString, search);
        QFETCH(int, headerColumn);
        QFETCH(QString, item);
        QFETCH(QString, suggested);
        QFETCH(QStringList, expected);
        Window window(storedPlayers());
        if (!search.isEmpty())
            window.typeSearch(search);
        if (headerColumn >= 0)
            window.clickHeader(headerColumn);
        const QString path = window.data.m_dir.filePath(u"elegido.csv"_s);
        window.chooser->answer = path;
        QVERIFY(press(&window.v(), item));
        QCOMPARE(window.chooser->requests.size(), 1);
        QVERIFY(window.chooser->requests.first().save);
        QCOMPARE(window.chooser->requests.first().suggestedName, suggested);
        QCOMPARE(window.chooser->requests.first().suffix, u"csv"_s);

        // Starts with the template and is replaced when players are expected. Those are collected
        // from the store in the order of the expected names, because the order of lines in the
        // file is part of what is checked.
        QByteArray bytes = PlayerCSV::templateText();
        if (!expected.isEmpty()) {
            QList<PlayerProfile> players;
            for (const QString &name : expected) {
                for (const PlayerProfile &p : window.store().players()) {
                    if (p.fullName == name)
                        players.append(p);
                }
            }
            bytes = PlayerCSV::csvText(players);
        }
        // Made and written off the GUI thread; the window says when the file is written.
        QTRY_COMPARE(window.notice(), u"Guardado elegido.csv"_s);
        QCOMPARE(readBytes(path), bytes);
    }

    // A file that could not be read is told as a failed import, one that could not be written
    // as a failed export, each with why.
    void aFailedFileSaysWhatFailed_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");

        QTest::newRow("import of a file without names")
            << u"Importar desde CSV…"_s << u"sin-nombres.csv"_s << u"No se ha podido importar"_s;
        QTest::newRow("export into a missing folder")
            << u"Exportar a CSV…"_s << u"no/such/folder/jugadores.csv"_s
            << u"No se ha podido exportar"_s;
        QTest::newRow("template into a missing folder")
            << u"Guardar plantilla para Excel…"_s << u"no/such/folder/plantilla.csv"_s
            << u"No se ha podido exportar"_s;
    }

    void aFailedFileSaysWhatFailed()
    {
        QFETCH(QString, item);
        QFETCH(QString, file);
        QFETCH(QString, title);
        Window window(storedPlayers());
        const QString path = window.data.m_dir.filePath(file);
        const bool reading = item.startsWith(u"Importar"_s);
        // The import needs a file that can be opened but has no name column. The two exports need
        // no preparation, since their target folder doesn't exist.
        if (reading)
            QVERIFY(writeBytes(path, "LIC.;CLUB\r\n7;CTM\r\n"));
        window.chooser->answer = path;
        QVERIFY(press(&window.v(), item));
        QTRY_VERIFY(shownAlert(&window.v()));
        QCOMPARE(shownAlert(&window.v())->windowTitle(), title);
        // The reader's reason, or the system's for the file it could not write.
        const QString why = reading ? PlayerCSV::message(PlayerCSV::ImportError::NoNameColumn)
                                    : PlayerManagerRules::writeFile(path, "x").value_or(QString());
        QVERIFY(!why.isEmpty());
        QCOMPARE(alertMessage(&window.v()), why);
        QVERIFY(press(shownAlert(&window.v()), u"Aceptar"_s));
        QVERIFY(!shownAlert(&window.v()));
        QCOMPARE(window.notice(), std::nullopt);
        QCOMPARE(window.store().players().size(), 3);
    }

    void countLineAndEmptyStates_data()
    {
        QTest::addColumn<QList<PlayerProfile>>("players");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("women");
        QTest::addColumn<QString>("countLine");
        QTest::addColumn<QString>("emptyState");

        // The count line has two forms: the plain total without a filter, and "18 de 40" with one.
        // The men and women in it are counted among the players shown, so choosing women gives 0
        // men.
        QTest::newRow("empty store")
            << QList<PlayerProfile> {} << QString() << false
            << u"0 jugadores · 0 masculinos · 0 femeninos"_s << u"Todavía no hay jugadores"_s;
        QTest::newRow("forty") << fortyPlayers() << QString() << false
                               << u"40 jugadores · 22 masculinos · 18 femeninos"_s << QString();
        QTest::newRow("women") << fortyPlayers() << QString() << true
                               << u"18 de 40 jugadores · 0 masculinos · 18 femeninos"_s
                               << QString();
        // A search of three blanks still shows all 40 in the plain form of the count line, so
        // blanks don't count as a filter.
        QTest::newRow("blanks only are no filter")
            << fortyPlayers() << u"   "_s << false
            << u"40 jugadores · 22 masculinos · 18 femeninos"_s << QString();
        QTest::newRow("nobody matches") << fortyPlayers() << u"zzz"_s << false
                                        << u"0 de 40 jugadores · 0 masculinos · 0 femeninos"_s
                                        << u"Ningún jugador coincide con los filtros"_s;
        // The wording is not adapted to a single player: it stays "1 jugadores".
        QTest::newRow("one player")
            << QList<PlayerProfile> {makePlayer(u"Ana"_s)} << QString() << false
            << u"1 jugadores · 1 masculinos · 0 femeninos"_s << QString();
    }

    void countLineAndEmptyStates()
    {
        QFETCH(QList<PlayerProfile>, players);
        QFETCH(QString, search);
        QFETCH(bool, women);
        QFETCH(QString, countLine);
        QFETCH(QString, emptyState);
        Window window(players);
        if (!search.isEmpty())
            window.typeSearch(search);
        if (women)
            QVERIFY(press(&window.v(), u"Femenino"_s));
        QCOMPARE(window.v().countLine(), countLine);
        // The table gives way to the empty state, so exactly one of them is visible. Export
        // follows the same rule, since there would be nothing to write.
        QCOMPARE(window.v().table()->isVisible(), emptyState.isEmpty());
        auto *exportItem = findAction(&window.v(), u"Exportar a CSV…"_s);
        QCOMPARE(exportItem->isEnabled(), emptyState.isEmpty());
        // Nothing has been selected yet, so editing is off even with forty players in the table.
        QVERIFY(!findControl(&window.v(), u"Editar"_s)->isEnabled());
        // The two empty states offer different ways out. An empty store leads to the form for the
        // first player; a filter that matches nobody can be removed, which brings back the whole
        // list.
        if (emptyState == u"Todavía no hay jugadores"_s) {
            QVERIFY(press(&window.v(), u"Añadir el primero"_s, emptyState));
            QVERIFY(shownSheet<PlayerFormView>(&window.v()));
        } else if (!emptyState.isEmpty()) {
            QVERIFY(press(&window.v(), u"Quitar filtros"_s, emptyState));
            QCOMPARE(window.v().list().visibleCount(), players.size());
            QVERIFY(window.v().table()->isVisible());
        }
    }

    void headerClicksSortTheTable_data()
    {
        QTest::addColumn<int>("headerColumn");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QStringList>("expected");

        // Numbers inside names are compared by value, so "Ana 2" precedes "Ana 10". "Ana 2" and
        // "ANA 2" tie and keep store order, with the accented "Ána 2" right after them.
        QTest::newRow("opened: full name, ties in store order, accents beside")
            << -1 << 0
            << QStringList {u"ana 1"_s, u"Ana 2"_s, u"ANA 2"_s, u"Ána 2"_s, u"Ana 10"_s, u"Bea"_s};
        // The table opens sorted by this column, so the first click already reverses it. "Ána 2"
        // moves ahead of the other two, but those are a true tie and stay in store order instead
        // of being reversed.
        QTest::newRow("full name again: descending, ties still in store order")
            << int(PlayerSortKey::FullName) << 1
            << QStringList {u"Bea"_s, u"Ana 10"_s, u"Ána 2"_s, u"Ana 2"_s, u"ANA 2"_s, u"ana 1"_s};
        QTest::newRow("category: Benjamín first, none last")
            << int(PlayerSortKey::Category) << 1
            << QStringList {u"Ana 10"_s, u"Bea"_s, u"Ana 2"_s, u"ANA 2"_s, u"ana 1"_s, u"Ána 2"_s};
        QTest::newRow("status: SUM first, OTROS last")
            << int(PlayerSortKey::Status) << 1
            << QStringList {u"Ana 2"_s, u"Bea"_s, u"ana 1"_s, u"ANA 2"_s, u"Ána 2"_s, u"Ana 10"_s};
        QTest::newRow("gender: women first, then by name")
            << int(PlayerSortKey::Gender) << 1
            << QStringList {u"Ána 2"_s, u"Bea"_s, u"ana 1"_s, u"Ana 2"_s, u"ANA 2"_s, u"Ana 10"_s};
        // Compared as numbers: 100, 20, 9, where text would give 9, 20, 100. The three players
        // without a licence come last even in descending order, and among themselves they go by
        // ascending name.
        QTest::newRow("licence twice: descending by value")
            << int(PlayerSortKey::License) << 2
            << QStringList {u"Ana 10"_s, u"Bea"_s, u"Ana 2"_s, u"ana 1"_s, u"ANA 2"_s, u"Ána 2"_s};
    }

    void headerClicksSortTheTable()
    {
        QFETCH(int, headerColumn);
        QFETCH(int, clicks);
        QFETCH(QStringList, expected);
        Window window({
            makePlayer(u"Ana 2"_s, {}, Gender::Male, PlayerCategory::Infantil, PlayerStatus::Sum,
                       {}, u"9"_s),
            makePlayer(u"Ana 10"_s, {}, Gender::Male, PlayerCategory::Benjamin, PlayerStatus::Otros,
                       {}, u"100"_s),
            makePlayer(u"Ána 2"_s, {}, Gender::Female, PlayerCategory::None, PlayerStatus::Sdf),
            makePlayer(u"ana 1"_s, {}, Gender::Male, PlayerCategory::Senior, PlayerStatus::Dhm),
            makePlayer(u"Bea"_s, {}, Gender::Female, PlayerCategory::Alevin, PlayerStatus::Suf, {},
                       u"20"_s),
            makePlayer(u"ANA 2"_s, {}, Gender::Male, PlayerCategory::Juvenil, PlayerStatus::Pdm),
        });
        // Each click goes through the real header, so the second one on a column reverses the
        // first.
        for (int i = 0; i < clicks; ++i)
            window.clickHeader(headerColumn);
        QCOMPARE(names(window.v().list().visiblePlayers()), expected);
        const QHeaderView *header = window.v().table()->horizontalHeader();
        // Without any click the indicator stands on section 0, the full name the table opens with.
        QCOMPARE(header->sortIndicatorSection(), headerColumn < 0 ? 0 : headerColumn);
    }

    // A long list (a federation's, imported) is folded and sorted off the GUI thread, which the
    // overlay's server shares: the table shows it whole once it is ready, under the search, the
    // order and the selection chosen meanwhile. A later change of the store wins over an earlier
    // one still being prepared.
    void aLongListIsTakenInOffTheGuiThread()
    {
        Window window(storedPlayers());
        window.clickRow(window.rowOf(u"Carla Vidal"_s));
        // The id is kept before the list is replaced, since it is what identifies the selection
        // afterwards; the row number will have changed.
        const QUuid carla = window.store().players().at(2).id;
        QList<PlayerProfile> federation = window.store().players();
        // The list reaches `longListPlayers` plus the 3 stored ones, long enough to be prepared in
        // the background. Licences fall as the number rises: player 1 has 4999 and player 1999 has
        // 3001.
        for (int i = 0; i < PlayerManagerView::longListPlayers; ++i) {
            federation.append(makePlayer(
                u"Jugador %1"_s.arg(i), u"J%1"_s.arg(i), i % 2 ? Gender::Male : Gender::Female,
                PlayerCategory::Senior, PlayerStatus::Otros, {}, QString::number(5000 - i)));
        }
        window.store().setPlayers(federation);
        QVERIFY(window.v().isPreparingList());
        // Search and order are changed while the list is being prepared. The result has to respect
        // both, although the work was started without them.
        window.typeSearch(u"jugador 1"_s);
        window.clickHeader(int(PlayerSortKey::License));
        QTRY_VERIFY(!window.v().isPreparingList());
        QCOMPARE(window.v().list().players().size(), federation.size());
        const QList<PlayerProfile> visible = window.v().list().visiblePlayers();
        // "Jugador 1", "Jugador 10" to "Jugador 19", and so on, by licence: the highest number
        // first.
        QCOMPARE(visible.size(), 1 + 10 + 100 + 1000);
        // One click sorts by ascending licence, so 3001 comes first and 4999 last.
        QCOMPARE(visible.first().fullName, u"Jugador 1999"_s);
        QCOMPARE(visible.last().fullName, u"Jugador 1"_s);
        QCOMPARE(window.v().table()->model()->rowCount(), visible.size());
        // Men have the odd numbers: 1 + 5 + 50 + 500 = 556 of the 1111 matches, which leaves 555
        // women. The total of 2003 includes the 3 stored players.
        QCOMPARE(window.v().countLine(),
                 u"1111 de 2003 jugadores · 556 masculinos · 555 femeninos"_s);
        // Carla is hidden by the search and the whole list was replaced, yet the selection still
        // names her.
        QCOMPARE(window.v().selectedPlayerID(), std::optional<QUuid>(carla));

        // Two changes in a row: the list shows the second.
        QList<PlayerProfile> fewer = federation;
        fewer.removeLast();
        // The second change follows without returning to the event loop, so the first can't have
        // been shown in between. The lists have 2002 and then 2001 players, and the shorter one
        // has to win.
        window.store().setPlayers(fewer);
        fewer.removeLast();
        window.store().setPlayers(fewer);
        QTRY_VERIFY(!window.v().isPreparingList());
        QCOMPARE(window.v().list().players(), fewer);
    }

    void openedWhileTheStoredPlayersAreReadItSaysSo_data()
    {
        QTest::addColumn<bool>("picker");
        QTest::addColumn<int>("count");
        // Two views by three sizes give six rows. The size 0 matters on its own: an empty file
        // also has to end the loading state, although it brings no player to show.
        for (const bool picker : {false, true}) {
            for (const int count : {0, 40, 3000})
                QTest::addRow("%s, %d players", picker ? "lineup picker" : "player window", count)
                    << picker << count;
        }
    }

    // Opened soon after the start, while the store still reads its file: the window (or the
    // lineup picker) opens without waiting for the read, which would hold the GUI thread, says
    // it is loading and offers no change meanwhile, and fills in when the read lands, an empty
    // file's included.
    void openedWhileTheStoredPlayersAreReadItSaysSo()
    {
        QFETCH(bool, picker);
        QFETCH(int, count);
        QList<PlayerProfile> stored;
        for (int i = 0; i < count; ++i)
            stored.append(makePlayer(u"Jugador %1"_s.arg(i), u"J%1"_s.arg(i)));
        // The `false` leaves the stored players unread for now; the checks below confirm it with
        // `isLoaded()`. The fixture stays alive until the view has been reset at the end.
        StoreFixture data(stored, false);
        std::unique_ptr<PlayerSheet> view;
        // Both views are held through their common base, and `picker` says which of the two was
        // made. The casts are valid only as long as that flag matches the construction below.
        const auto loading = [&] {
            return picker ? static_cast<PlayerDatabaseSelectionView &>(*view).isLoadingList()
                          : static_cast<PlayerManagerView &>(*view).isLoadingList();
        };
        const auto listed = [&] {
            return picker ? static_cast<PlayerDatabaseSelectionView &>(*view).list().visibleCount()
                          : static_cast<PlayerManagerView &>(*view).list().visibleCount();
        };
        if (picker)
            view = std::make_unique<PlayerDatabaseSelectionView>(
                *data.store, true, [](const QList<PlayerProfile> &) {}, [] {});
        else
            view = std::make_unique<PlayerManagerView>(*data.store, [] {},
                                                       std::make_unique<FakeFileChooser>());
        // Looked at right after construction and before the sheet is shown, so this is the state a
        // user would meet first.
        QVERIFY(!data.store->isLoaded());
        QVERIFY(loading());
        QCOMPARE(listed(), 0);
        QStringList texts;
        for (const QLabel *label : view->findChildren<QLabel *>())
            texts.append(label->text());
        QVERIFY(texts.contains(u"Cargando jugadores…"_s));
        if (!picker) {
            auto &window = static_cast<PlayerManagerView &>(*view);
            QCOMPARE(window.countLine(), u"Cargando jugadores…"_s);
            // Adding and importing are off, since a change made now would start from a list that
            // isn't known yet.
            QVERIFY(!findControl(&window, u"Añadir"_s)->isEnabled());
            QVERIFY(!findControl(&window, u"Excel"_s)->isEnabled());
        }

        showSheet(*view);
        // Waiting runs the event loop, through which the result of the read reaches the view.
        QTRY_VERIFY(!loading());
        QCOMPARE(listed(), count);
        texts.clear();
        for (const QLabel *label : view->findChildren<QLabel *>())
            texts.append(label->text());
        // Hidden labels are found as well, so the text has to be gone from them and not merely
        // covered.
        QVERIFY(!texts.contains(u"Cargando jugadores…"_s));
        if (!picker) {
            auto &window = static_cast<PlayerManagerView &>(*view);
            // One `arg` call fills both places marked %1. The players are made with the default
            // gender, male, so total and men are the same number.
            QCOMPARE(window.countLine(),
                     u"%1 jugadores · %1 masculinos · 0 femeninos"_s.arg(count));
            QVERIFY(findControl(&window, u"Añadir"_s)->isEnabled());
            QVERIFY(findControl(&window, u"Excel"_s)->isEnabled());
        }
        // Reset by hand, because the view has to go, and its deferred deletions be carried out,
        // while the store still exists.
        view.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A federation's list read by the store is folded and sorted on its worker for the player
    // window and the lineup picker: every opening in a run takes it, the third as the first
    // (what an opening looks at in the store must not cost the next one that list).
    void everyOpeningTakesTheListPreparedAhead()
    {
        QList<PlayerProfile> stored;
        for (int i = 0; i < 3000; ++i)
            stored.append(makePlayer(u"Jugador %1"_s.arg(i), u"J%1"_s.arg(i)));
        StoreFixture data(stored);
        // Waits until the writer has nothing left to do, so the prepared list is ready before the
        // first opening. Without it the first round could fail on timing alone.
        QVERIFY(PlayerStore::writer().waitForDone(30000));
        for (int opening = 1; opening <= 3; ++opening) {
            {
                PlayerManagerView window(*data.store, [] {}, std::make_unique<FakeFileChooser>());
                // Checked straight after the constructor: no event has been handled, so the list
                // must have been taken ready made.
                QVERIFY2(!window.isPreparingList(), qPrintable(u"opening %1"_s.arg(opening)));
                QCOMPARE(window.list().visibleCount(), stored.size());
                QVERIFY(showSheet(window));
            }
            {
                PlayerDatabaseSelectionView picker(
                    *data.store, true, [](const QList<PlayerProfile> &) {}, [] {});
                QVERIFY2(!picker.isLoadingList(), qPrintable(u"opening %1"_s.arg(opening)));
                QCOMPARE(picker.list().visibleCount(), stored.size());
                QVERIFY(showSheet(picker));
            }
            // Both views have left their scopes by now. What they left for deferred deletion is
            // removed here, so the next round starts without remains of this one.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // A player hidden by the filter after it was selected stays selected, and the buttons act
    // on it.
    void theSelectionOutlivesTheFilter()
    {
        Window window(storedPlayers());
        window.clickRow(window.rowOf(u"Carla Vidal"_s));
        // Carla is the third stored player, but her row in the table is another one, so the
        // selection is compared by id.
        QCOMPARE(window.v().selectedPlayerID(), window.store().players().at(2).id);
        window.typeSearch(u"zzz"_s);
        // Export works on the rows shown, of which there are none; deleting and editing work on
        // the selected player, who is still there.
        QVERIFY(!findAction(&window.v(), u"Exportar a CSV…"_s)->isEnabled());
        QVERIFY(findControl(&window.v(), u"Borrar"_s)->isEnabled());
        QVERIFY(press(&window.v(), u"Editar"_s));
        auto *form = shownSheet<PlayerFormView>(&window.v());
        QVERIFY(form);
        QCOMPARE(form->player(), window.store().players().at(2));
        QCOMPARE(form->windowTitle(), u"Editar jugador"_s);
        QVERIFY(press(form, u"Cancelar"_s));
        QVERIFY(!shownSheet<PlayerFormView>(&window.v()));
        window.typeSearch(QString());
        // Once the row is visible again it is also marked in the table, so the selection the view
        // remembers and the one drawn agree.
        QCOMPARE(window.v().table()->selectionModel()->selectedRows().size(), 1);
    }

    void theRowMenuDeletesTheRowItWasOpenedOn()
    {
        Window window(storedPlayers());
        // Another player is selected first. Only then does the test show that the menu acts on the
        // row under the pointer and not on the earlier selection.
        window.clickRow(window.rowOf(u"Carla Vidal"_s));
        QTableView *table = window.v().table();
        const int row = window.rowOf(u"María García"_s);
        const QPoint point = table->visualRect(table->model()->index(row, 0)).center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, point,
                                table->viewport()->mapToGlobal(point));
        // The event is sent straight to the viewport, whose coordinates the point is in. The
        // global position goes along because a popup is placed on the screen.
        QApplication::sendEvent(table->viewport(), &click);
        auto *menu = window.v().findChild<QMenu *>(u"rowMenu"_s);
        QVERIFY(menu);
        VELMORA_VERIFY_CONTROLS_NAMED(menu);
        QVERIFY(press(menu, u"Borrar"_s));
        menu->close();
        // Copied before the deletion, after which index 0 holds another player. Opening the menu
        // has already moved the selection to her row.
        const PlayerProfile maria = window.store().players().at(0);
        QCOMPARE(window.v().selectedPlayerID(), maria.id);
        QMessageBox *alert = shownAlert(&window.v());
        QCOMPARE(alert->windowTitle(), u"¿Borrar jugador?"_s);
        // The question uses the scoreboard name, "Mari G.", rather than the full name.
        QCOMPARE(alert->informativeText(), u"Se eliminará Mari G. de la base de datos."_s);
        QVERIFY(press(alert, u"Borrar"_s));
        QCOMPARE(names(window.store().players()),
                 (QStringList {u"Jose Nunez Pena"_s, u"Carla Vidal"_s}));
        QCOMPARE(names(window.data.playersInFile()), names(window.store().players()));
        // The deleted player doesn't stay selected and no neighbour takes her place, so the delete
        // button goes off.
        QCOMPARE(window.v().selectedPlayerID(), std::nullopt);
        QVERIFY(!findControl(&window.v(), u"Borrar"_s)->isEnabled());

        // Off the rows the menu has nothing to offer.
        const QPoint below(10, table->viewport()->height() - 5);
        QContextMenuEvent empty(QContextMenuEvent::Mouse, below,
                                table->viewport()->mapToGlobal(below));
        QApplication::sendEvent(table->viewport(), &empty);
        // Removes the first menu if it is still waiting for deletion, so that a menu found
        // afterwards could only be a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!shownSheet<QMenu>(&window.v()));
    }

    void cancellingTheDeletionKeepsThePlayer()
    {
        Window window(storedPlayers());
        window.clickRow(window.rowOf(u"Carla Vidal"_s));
        QVERIFY(press(&window.v(), u"Borrar"_s));
        QVERIFY(press(shownAlert(&window.v()), u"Cancelar"_s));
        QCOMPARE(window.store().players().size(), 3);
        QVERIFY(window.v().selectedPlayerID().has_value());
    }

    void theFormAddsAPlayerAsTheFilterProposes()
    {
        Window window(storedPlayers());
        QVERIFY(press(&window.v(), u"Femenino"_s));
        // Entries carry their count in their text, so this name also requires that exactly one
        // stored player has this status.
        QVERIFY(press(window.v().filterBar()->statusMenu()->menu(),
                      u"DHF · División de Honor femenina  (1)"_s));
        // Hides everybody, so the player added below doesn't match the filter either. The search
        // text isn't carried over into the form, unlike gender and status.
        window.typeSearch(u"zzz"_s);
        QVERIFY(press(&window.v(), u"Añadir"_s));
        auto *form = shownSheet<PlayerFormView>(&window.v());
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), u"Añadir jugador"_s);
        QCOMPARE(form->player().gender, Gender::Female);
        QCOMPARE(form->player().status, PlayerStatus::Dhf);
        QVERIFY(findControl<QPushButton>(form, u"Femenino"_s)->isChecked());
        // With no name typed yet there is nothing to save, so the button is off.
        QVERIFY(!findControl(form, u"Añadir jugador"_s)->isEnabled());

        // The blanks at both ends are deliberate: the stored name checked below has none.
        typeText(findControl(form, u"Nombre completo"_s), u"  Ana Ruiz Soler "_s);
        // The proposal is made from the initial and the first surname of what was typed, here "Ana
        // Ruiz Soler" to "A. Ruiz". It disappears once the field holds that very text.
        QVERIFY(press(form, u"Usar \"A. Ruiz\""_s));
        QCOMPARE(findControl<QLineEdit>(form, u"Nombre en el marcador"_s)->text(), u"A. Ruiz"_s);
        QVERIFY(!findControl(form, u"Usar \"A. Ruiz\""_s)->isVisible());
        QVERIFY(press(form, u"Elegir un club que ya está en la base de datos"_s));
        auto *clubs = form->findChild<QMenu *>();
        QVERIFY(press(clubs, u"CTM Sur"_s));
        clubs->close();
        QCOMPARE(findControl<QLineEdit>(form, u"Club"_s)->text(), u"CTM Sur"_s);
        // Return in a text field submits the form just as its button would.
        QTest::keyClick(findControl(form, u"Licencia"_s), Qt::Key_Return);

        QVERIFY(!shownSheet<PlayerFormView>(&window.v()));
        const PlayerProfile added = window.store().players().last();
        QCOMPARE(added.fullName, u"Ana Ruiz Soler"_s);
        QCOMPARE(added.displayName, u"A. Ruiz"_s);
        QCOMPARE(added.gender, Gender::Female);
        QCOMPARE(added.club, u"CTM Sur"_s);
        QCOMPARE(window.data.playersInFile().size(), 4);
        QCOMPARE(window.v().selectedPlayerID(), added.id); // hidden by the filter, yet selected
    }

    // The form's gender segments follow a screen reader's Toggle as they follow a click.
    void theFormTakesTheGenderFromAScreenReader()
    {
        Window window(storedPlayers());
        QVERIFY(press(&window.v(), u"Añadir"_s));
        auto *form = shownSheet<PlayerFormView>(&window.v());
        QVERIFY(form);
        // The test takes the other gender from whatever the form starts with, so it doesn't depend
        // on the default.
        const Gender before = form->player().gender;
        const QString other = before == Gender::Female ? u"Masculino"_s : u"Femenino"_s;
        QVERIFY(operate(form, other, Input::ScreenReader));
        QVERIFY(form->player().gender != before);
        QVERIFY(findControl<QPushButton>(form, other)->isChecked());
        // Toggling the chosen segment off leaves it chosen: one gender is always chosen.
        QVERIFY(operate(form, other, Input::ScreenReader));
        QVERIFY(form->player().gender != before);
        QVERIFY(findControl<QPushButton>(form, other)->isChecked());
    }

    void editingKeepsTheIdAndThePlace()
    {
        Window window(storedPlayers());
        const PlayerProfile jose = window.store().players().at(1);
        QTableView *table = window.v().table();
        const QRect cell = table->visualRect(table->model()->index(window.rowOf(jose.fullName), 0));
        // A click and then a double click on the same cell, as a user's hand would do it. The
        // double click opens the form on that row.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        auto *form = shownSheet<PlayerFormView>(&window.v());
        QVERIFY(form);
        auto *name = findControl<QLineEdit>(form, u"Nombre completo"_s);
        name->selectAll();
        typeText(name, u"José Núñez Peña"_s);
        findControl<QComboBox>(form, u"Estatus"_s)->setCurrentIndex(0);
        QVERIFY(press(form, u"Guardar cambios"_s));
        // The id and index 1 are both unchanged: the edit replaces the player where it stands
        // instead of removing it and adding a new one.
        QCOMPARE(window.store().players().at(1).id, jose.id);
        QCOMPARE(window.store().players().at(1).fullName, u"José Núñez Peña"_s);
        QCOMPARE(window.store().players().size(), 3);
    }

    // A change the database file cannot take is shown, and the table keeps what the file holds;
    // the form stays open with what was typed.
    void changesThatCannotBeSavedAreShown()
    {
        Window window(storedPlayers());
        // From here on each save fails, first for the form and then for the deletion.
        window.data.breakTheDataFolder();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^❌ Error guardando jugadores:"_s));
        QVERIFY(press(&window.v(), u"Añadir"_s));
        auto *form = shownSheet<PlayerFormView>(&window.v());
        typeText(findControl(form, u"Nombre completo"_s), u"Eva Sol"_s);
        typeText(findControl(form, u"Nombre en el marcador"_s), u"Eva"_s);
        QVERIFY(press(form, u"Añadir jugador"_s));
        QVERIFY(form->isVisible());
        // Looked for under the form, because the alert has to stand over what the user was typing.
        QMessageBox *alert = shownAlert(form);
        QVERIFY(alert);
        QCOMPARE(alert->windowTitle(), u"No se han podido guardar los cambios"_s);
        QCOMPARE(window.store().players().size(), 3);
        QVERIFY(press(alert, u"Aceptar"_s));
        QVERIFY(press(form, u"Cancelar"_s));

        // One announcement covers one message, so the second failure needs its own.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^❌ Error guardando jugadores:"_s));
        window.clickRow(0);
        QVERIFY(press(&window.v(), u"Borrar"_s));
        // Two alerts follow each other here: this press answers the question, and the one checked
        // next reports the failure. The first is hidden by then, so it isn't mistaken for the
        // second.
        QVERIFY(press(shownAlert(&window.v()), u"Borrar"_s));
        QCOMPARE(shownAlert(&window.v())->windowTitle(), u"No se han podido guardar los cambios"_s);
        QCOMPARE(window.store().players().size(), 3);
        // The table got its row back or never lost it; either way it shows what the file still
        // holds.
        QCOMPARE(window.v().list().visibleCount(), 3);
    }

    void aLongListIsSavedOffTheGuiThread_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("writable");
        // Three changes, each with a file that can be written and one that can't, give six rows.
        for (const char *change : {"edit", "add", "delete"}) {
            QTest::addRow("%s", change) << QString::fromLatin1(change) << true;
            QTest::addRow("%s, file cannot be written", change)
                << QString::fromLatin1(change) << false;
        }
    }

    // With a federation's list the file is written off the GUI thread: the form stays open
    // until the file holds the player, and the table and the store change only then; a file
    // that cannot be written still puts its alert over the form (or the window), and the store
    // keeps what the file holds.
    void aLongListIsSavedOffTheGuiThread()
    {
        QFETCH(QString, change);
        QFETCH(bool, writable);
        QList<PlayerProfile> stored = storedPlayers();
        // The three stored players come first and keep indexes 0 to 2, so Carla is still at 2
        // among the 1503.
        for (int i = 0; i < 1500; ++i)
            stored.append(makePlayer(u"Jugador %1"_s.arg(i), u"J%1"_s.arg(i)));
        Window window(stored);
        QTRY_COMPARE(window.v().list().players().size(), stored.size());
        // A search is in force throughout. It matches "Carla Vidal", "Ana Ruiz Soler" and the
        // "Jugador" names alike, so those players can still be found by row.
        window.typeSearch(u"a"_s);
        if (!writable) {
            // The folder is broken after the list has been loaded and before the change is made,
            // so saving is the step that fails.
            window.data.breakTheDataFolder();
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(u"^❌ Error guardando jugadores:"_s));
        }
        QList<PlayerProfile> expected = stored;
        // Filled just before the press that saves. Held any earlier, it would also stop work that
        // the steps before it may need.
        std::optional<WriterHeld> held;
        PlayerFormView *form = nullptr;
        if (change == u"delete") {
            // Among the matches "Carla" sorts ahead of "Jugador", so her row is in view and can be
            // clicked.
            window.clickRow(window.rowOf(u"Carla Vidal"_s));
            QVERIFY(press(&window.v(), u"Borrar"_s));
            held.emplace();
            QVERIFY(press(shownAlert(&window.v()), u"Borrar"_s));
            expected.removeAt(2);
        } else {
            if (change == u"edit") {
                window.clickRow(window.rowOf(u"Carla Vidal"_s));
                QVERIFY(press(&window.v(), u"Editar"_s));
            } else {
                QVERIFY(press(&window.v(), u"Añadir"_s));
            }
            form = shownSheet<PlayerFormView>(&window.v());
            QVERIFY(form);
            auto *name = findControl<QLineEdit>(form, u"Nombre completo"_s);
            name->selectAll();
            typeText(name, u"Ana Ruiz Soler"_s);
            if (change == u"edit") {
                expected[2].fullName = u"Ana Ruiz Soler"_s;
            } else {
                typeText(findControl(form, u"Nombre en el marcador"_s), u"A. Ruiz"_s);
                // Taken from the form after everything has been typed, so it carries the id the
                // new player will be stored with. The selection is compared with that id at the
                // end.
                expected.append(form->player());
            }
            held.emplace();
            QVERIFY(press(form, change == u"edit" ? u"Guardar cambios"_s : u"Añadir jugador"_s));
            // Not written yet: the form waits, the store is as it was.
            QVERIFY(shownSheet<PlayerFormView>(&window.v()));
            QVERIFY(!shownAlert(form));
        }
        // The whole list is compared, not just its length, so an edit applied too early would be
        // seen as well.
        QCOMPARE(window.store().players(), stored);
        held.reset();

        if (!writable) {
            QMessageBox *alert = nullptr;
            // The alert belongs to the form when there is one and to the window for a deletion.
            // Assigning inside the check keeps the alert that ended the wait.
            QTRY_VERIFY((alert = shownAlert(form ? static_cast<QWidget *>(form) : &window.v())));
            QCOMPARE(alert->windowTitle(), u"No se han podido guardar los cambios"_s);
            QVERIFY(!alert->informativeText().isEmpty() || !alert->text().isEmpty());
            // The same form as before is still open, so what was typed isn't lost and can be saved
            // again.
            if (form)
                QCOMPARE(shownSheet<PlayerFormView>(&window.v()), form);
            QCOMPARE(window.store().players(), stored);
            QCOMPARE(window.v().list().players().size(), stored.size());
            return;
        }
        QTRY_COMPARE(names(window.store().players()), names(expected));
        // Index 2 tells the changes apart by id: after an edit or an addition it is Carla's, and
        // after the deletion it is that of "Jugador 0", who has moved up.
        QCOMPARE(window.store().players().at(2).id, expected.at(2).id);
        QCOMPARE(names(window.data.playersInFile()), names(expected));
        QTRY_VERIFY(!shownSheet<PlayerFormView>(&window.v()));
        QTRY_COMPARE(window.v().list().players().size(), expected.size());
        // A deletion ends with nobody selected. An edit keeps the edited player selected, and an
        // addition selects the new one.
        if (change == u"delete") {
            QCOMPARE(window.v().selectedPlayerID(), std::nullopt);
            QCOMPARE(window.rowOf(u"Carla Vidal"_s), -1);
        } else {
            QVERIFY(window.rowOf(u"Ana Ruiz Soler"_s) >= 0);
            QCOMPARE(
                window.v().selectedPlayerID(),
                std::optional<QUuid>(change == u"edit" ? expected.at(2).id : expected.last().id));
        }
    }

    void theCloseButtonAndEscapeAskToClose()
    {
        Window window(storedPlayers());
        QVERIFY(press(&window.v(), u"Cerrar ventana"_s));
        QCOMPARE(window.closes, 1);
        // The key goes to the search field, so this also shows that the field doesn't keep Escape
        // for itself.
        QTest::keyClick(window.view->filterBar()->searchField(), Qt::Key_Escape);
        QCOMPARE(window.closes, 2);
        QVERIFY(window.v().isVisible()); // the presenter closes it
    }

    void filterBar_data()
    {
        QTest::addColumn<QList<PlayerProfile>>("players");
        QTest::addColumn<QStringList>("clubs");
        QTest::addColumn<PlayerFilter>("filter");
        // Written as "verb:target". "press" and "toggle" act on a control of the bar, by a click
        // or through a screen reader, while "category", "status" and "club" choose an entry of
        // that menu. An empty action leaves the bar as the filter set it.
        QTest::addColumn<QString>("action");
        // Labels "text|active" of the category, status and club menus.
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("entry"); // "text|enabled|checked" of one menu entry
        QTest::addColumn<bool>("clearSearchShown");
        QTest::addColumn<bool>("clearFiltersShown");
        QTest::addColumn<QString>("searchText");

        // Two of the three players share this category and status, which is where the "(2)" in the
        // entries comes from.
        PlayerProfile infantil = makePlayer(u"Ana"_s);
        infantil.category = PlayerCategory::Infantil;
        infantil.status = PlayerStatus::Sum;
        const QList<PlayerProfile> three {infantil, infantil,
                                          makePlayer(u"Bea"_s, {}, Gender::Female)};
        const QStringList clubs {u"CTM Norte"_s, u"CTM Sur"_s};
        // With nothing chosen each button shows the name of its field and isn't active.
        const QStringList unset {u"Categoría|0"_s, u"Estatus|0"_s, u"Club|0"_s};

        QTest::newRow("nothing chosen") << three << clubs << PlayerFilter {} << QString() << unset
                                        << u"Infantil  (2)|1|0"_s << false << false << QString();
        QTest::newRow("an empty category is disabled")
            << three << clubs << PlayerFilter {} << QString() << unset << u"Alevín  (0)|0|0"_s
            << false << false << QString();
        QTest::newRow("the all entry is checked while nothing is chosen")
            << three << clubs << PlayerFilter {} << QString() << unset
            << u"Todas las categorías|1|1"_s << false << false << QString();
        QTest::newRow("choosing a category")
            << three << clubs << PlayerFilter {} << u"category:Infantil  (2)"_s
            << QStringList {u"Infantil|1"_s, u"Estatus|0"_s, u"Club|0"_s} << u"Infantil  (2)|1|1"_s
            << false << true << QString();
        // These entries can't be switched off by choosing them again; going back takes the "Todas"
        // entry, which is unchecked here.
        QTest::newRow("choosing the chosen one keeps it")
            << three << clubs << filterOf({}, {}, PlayerCategory::Infantil)
            << u"category:Infantil  (2)"_s
            << QStringList {u"Infantil|1"_s, u"Estatus|0"_s, u"Club|0"_s}
            << u"Todas las categorías|1|0"_s << false << true << QString();
        // The entry spells out the division and the count, while the button shows just the short
        // form, "SUM".
        QTest::newRow("a status, with its division")
            << three << clubs << PlayerFilter {} << u"status:SUM · Superdivisión masculina  (2)"_s
            << QStringList {u"Categoría|0"_s, u"SUM|1"_s, u"Club|0"_s}
            << u"SUM · Superdivisión masculina  (2)|1|1"_s << false << true << QString();
        QTest::newRow("a club") << three << clubs << PlayerFilter {} << u"club:CTM Sur"_s
                                << QStringList {u"Categoría|0"_s, u"Estatus|0"_s, u"CTM Sur|1"_s}
                                << u"CTM Sur|1|1"_s << false << true << QString();
        // The two Infantil players are men. If the chosen gender took part in the count, the entry
        // would say (0); it still says (2).
        QTest::newRow("a gender changes no count")
            << three << clubs << PlayerFilter {} << u"press:Femenino"_s << unset
            << u"Infantil  (2)|1|0"_s << false << true << QString();
        QTest::newRow("a gender from a screen reader")
            << three << clubs << PlayerFilter {} << u"toggle:Femenino"_s << unset
            << u"Infantil  (2)|1|0"_s << false << true << QString();
        QTest::newRow("all genders again from a screen reader")
            << three << clubs << filterOf({}, Gender::Female) << u"toggle:Todos"_s << unset
            << u"Infantil  (2)|1|0"_s << false << false << QString();
        // The entry is disabled for its count of 0 and checked all the same, and the button still
        // names it. A filter that is in force stays visible, even one that matches nobody.
        QTest::newRow("a chosen category that no player has stays chosen")
            << three << clubs << filterOf({}, {}, PlayerCategory::Alevin) << QString()
            << QStringList {u"Alevín|1"_s, u"Estatus|0"_s, u"Club|0"_s} << u"Alevín  (0)|0|1"_s
            << false << true << QString();
        // The two clear buttons follow different rules: the one in the search field looks at the
        // raw text, "Quitar filtros" at whether anything is being filtered, which blanks don't do.
        QTest::newRow("blanks show the clear button, not Quitar filtros")
            << three << clubs << filterOf(u"   "_s) << QString() << unset << u"Infantil  (2)|1|0"_s
            << true << false << u"   "_s;
        // Only the text goes. The gender is still chosen, so "Quitar filtros" stays in view.
        QTest::newRow("the clear button empties the search")
            << three << clubs << filterOf(u"ana"_s, Gender::Female) << u"press:Borrar la búsqueda"_s
            << unset << u"Infantil  (2)|1|0"_s << false << true << QString();
        QTest::newRow("Quitar filtros empties everything")
            << three << clubs
            << filterOf(u"ana"_s, Gender::Female, PlayerCategory::Infantil, PlayerStatus::Sum,
                        u"CTM Sur"_s)
            << u"press:Quitar filtros"_s << unset << u"Todos los clubes|1|1"_s << false << false
            << QString();
        QTest::newRow("no player at all")
            << QList<PlayerProfile> {} << QStringList {} << PlayerFilter {} << QString() << unset
            << u"Sin categoría  (0)|0|0"_s << false << false << QString();
    }

    void filterBar()
    {
        QFETCH(QList<PlayerProfile>, players);
        QFETCH(QStringList, clubs);
        QFETCH(PlayerFilter, filter);
        QFETCH(QString, action);
        QFETCH(QStringList, labels);
        QFETCH(QString, entry);
        QFETCH(bool, clearSearchShown);
        QFETCH(bool, clearFiltersShown);
        QFETCH(QString, searchText);

        QWidget window;
        auto *bar = new PlayerFilterBar(&window);
        bar->setPlayers(players, clubs);
        bar->setFilter(filter);
        window.resize(900, 100);
        window.show();
        QList<PlayerFilter> announced;
        // Connected after the filter was set, so the list holds what the action announced and not
        // the preparation.
        connect(bar, &PlayerFilterBar::filterChanged, this,
                [&](const PlayerFilter &changed) { announced.append(changed); });

        // Takes everything after the first colon; it is empty for a row without an action.
        const QString target = action.section(u':', 1);
        if (action.startsWith(u"press:"))
            QVERIFY(press(bar, target));
        if (action.startsWith(u"toggle:"))
            QVERIFY(operate(bar, target, Input::ScreenReader));
        // The order matters: the expected labels are listed as category, status and club.
        const QList<std::pair<QString, FilterMenuButton *>> menus {
            {u"category"_s, bar->categoryMenu()},
            {u"status"_s, bar->statusMenu()},
            {u"club"_s, bar->clubMenu()}};
        for (const auto &[name, menu] : menus) {
            if (action.startsWith(name + u':'))
                QVERIFY(press(menu->menu(), target));
        }
        // The last announcement has to equal the bar's own state, so a listener that keeps just
        // the signal's value doesn't fall behind. Rows without an action announce nothing and are
        // left out.
        if (!announced.isEmpty())
            QCOMPARE(announced.last(), bar->filter());

        QStringList shownLabels;
        for (const auto &[name, menu] : menus)
            shownLabels.append(menu->text() + u'|' + QString::number(menu->isActive()));
        QCOMPARE(shownLabels, labels);

        const QString entryText = entry.section(u'|', 0, 0);
        // The entry is looked for in the three menus by its full text, count included, so a wrong
        // count shows up here as an entry that isn't found.
        QAction *item = nullptr;
        for (const auto &[name, menu] : menus) {
            for (QAction *candidate : menu->menu()->actions()) {
                if (candidate->text() == entryText)
                    item = candidate;
            }
        }
        QVERIFY2(item, qPrintable(entryText));
        // Both flags are written as 0 or 1: "Alevín  (0)|0|1" means disabled and checked.
        QCOMPARE(QString::number(item->isEnabled()) + u'|' + QString::number(item->isChecked()),
                 entry.section(u'|', 1));

        QCOMPARE(findControl(bar, u"Borrar la búsqueda"_s)->isVisible(), clearSearchShown);
        QCOMPARE(findControl(bar, u"Quitar filtros"_s)->isVisible(), clearFiltersShown);
        QCOMPARE(bar->searchField()->text(), searchText);
        QCOMPARE(bar->clubMenu()->isEnabled(), !clubs.isEmpty());
        QCOMPARE(bar->clubMenu()->menu()->actions().size(), clubs.isEmpty() ? 1 : clubs.size() + 2);
    }

    void theClubMenuSaysWhyItIsOff()
    {
        QWidget window;
        auto *bar = new PlayerFilterBar(&window);
        bar->setPlayers({makePlayer(u"Ana"_s)}, {});
        // The same tip is read before and after the second call, so the bar has to change its text
        // in place rather than make a new one.
        const HelpTip *tip = bar->clubMenu()->findChild<HelpTip *>();
        QVERIFY(tip);
        QCOMPARE(tip->text(), u"Añade el club a los jugadores para poder filtrar por club"_s);
        bar->setPlayers({makePlayer(u"Ana"_s)}, {u"CTM"_s});
        QCOMPARE(tip->text(), u"Filtrar por club"_s);
    }

    void everyControlIsNamed()
    {
        Window window(storedPlayers());
        VELMORA_VERIFY_CONTROLS_NAMED(&window.v());
        // The menu is checked by itself, in addition to the window it belongs to.
        VELMORA_VERIFY_CONTROLS_NAMED(window.v().excelMenu());
        window.chooser->answer = fixtureCsv;
        QVERIFY(press(&window.v(), u"Importar desde CSV…"_s));
        QTRY_VERIFY(shownSheet<PlayerImportView>(&window.v()));
        auto *preview = shownSheet<PlayerImportView>(&window.v());
        VELMORA_VERIFY_CONTROLS_NAMED(preview);
        QVERIFY(press(preview, u"Cancelar"_s));
        // Editing needs a selection, and this window has none until a row is clicked.
        window.clickRow(0);
        QVERIFY(press(&window.v(), u"Editar"_s));
        VELMORA_VERIFY_CONTROLS_NAMED(shownSheet<PlayerFormView>(&window.v()));
    }

    void screenshots()
    {
        {
            Window empty;
            playertest::screenshots(empty.v(), u"player-window-empty"_s);
        }
        QList<PlayerProfile> players = storedPlayers();
        // The long name and the long club show how the table and the sheets cope with text wider
        // than its column.
        players.append(makePlayer(u"Alejandro Fernández de la Torre Villanueva"_s,
                                  u"A. Fernández"_s, Gender::Male, PlayerCategory::Veterano40,
                                  PlayerStatus::Sum,
                                  u"Club Deportivo Tenis de Mesa Ciudad de "
                                  "Alcalá de Henares"_s,
                                  u"1234567"_s));
        for (const PlayerProfile &p : fortyPlayers())
            players.append(p);
        Window window(players);
        QVERIFY(press(&window.v(), u"Femenino"_s));
        window.clickRow(1);
        const QList<QImage> filtered
            = playertest::screenshots(window.v(), u"player-window-filtered"_s);
        // The selected row is drawn in the accent colour.
        QTableView *table = window.v().table();
        const QRect row = table->visualRect(table->model()->index(1, 0));
        // Two pixels in from the corner of the first cell, where the background is seen and not
        // the text. The point is moved from viewport to window coordinates because the picture
        // shows the whole window.
        const QPoint inside = table->viewport()->mapTo(&window.v(), row.topLeft() + QPoint(2, 2));
        // Colours are compared by name so that a failure prints both as readable values.
        QCOMPARE(filtered.first().pixelColor(inside).name(),
                 window.v().palette().color(QPalette::Highlight).name());

        window.chooser->answer = fixtureCsv;
        QVERIFY(press(&window.v(), u"Importar desde CSV…"_s));
        QTRY_VERIFY(shownSheet<PlayerImportView>(&window.v()));
        auto *preview = shownSheet<PlayerImportView>(&window.v());
        typeText(findControl(preview, u"Club para los que no lo traen"_s), u"CTM Villaverde"_s);
        playertest::screenshots(*preview, u"import-preview"_s);
        QVERIFY(press(preview, u"Cancelar"_s));

        QVERIFY(press(&window.v(), u"Añadir"_s));
        auto *newForm = shownSheet<PlayerFormView>(&window.v());
        typeText(findControl(newForm, u"Nombre completo"_s), u"Lucía Ruiz Sanz"_s);
        playertest::screenshots(*newForm, u"player-form-new"_s);
        QVERIFY(press(newForm, u"Cancelar"_s));

        // The row clicked near the start is still selected: neither the cancelled import nor the
        // cancelled new player has changed that.
        QVERIFY(press(&window.v(), u"Editar"_s));
        playertest::screenshots(*shownSheet<PlayerFormView>(&window.v()), u"player-form-edit"_s);
    }
};

// Supplies the program's entry point. The moc output is included below it because the test class,
// with its `Q_OBJECT`, is declared in this source file and not in a header.
VELMORA_TEST_MAIN(TestPlayerManager)
#include "tst_playermanager.moc"
