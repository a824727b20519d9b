/*
 * Drives the match sheet window the way a user would, pressing controls by their visible Spanish
 * names, and checks the results in the saved PDF, the stored header data, the mail command line
 * and the close warning. The Window fixture builds a view with fixed teams, records and date, and
 * hands it a RecordingDesktop that takes the place of the outside programs. Tests share the user
 * defaults, the Actas folder and a scripted xdg-email found through PATH, so init() resets these
 * before a test or data row runs. Header data that a test needs must be saved before the Window is
 * built, because the view picks it up on opening. WriteBlocker makes saves fail for as long as it
 * lives.
 */
#include "sheet/MatchSheetView.h"

#include "app/AppAppearance.h"
#include "app/UserDefaults.h"
#include "panel/SheetHost.h"
#include "players/PlayerStore.h"
#include "sheet/MatchSheetInfoForm.h"
#include "sheet/MatchSheetMail.h"
#include "sheet/MatchSheetPreview.h"
#include "sheet/SystemSheetDesktop.h"

#include "IsolatedHome.h"
#include "WidgetTesting.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWindow>
#include <QtTest>

#include <unistd.h>

#include <cmath>
#include <memory>

using velmora::test::findControl;
using velmora::test::press;
using velmora::test::saveArtifact;

namespace {

const QString abcName = QStringLiteral("Club Uno");
const QString xyzName = QStringLiteral("Club Dos");
const QDateTime generatedDate(QDate(2025, 3, 13), QTime(18, 30));
// What the view should build from the date and the two names above: ISO date first, spaces turned
// into underscores, "_vs_" between the teams. It has to change together with those constants.
const QString savedName = QStringLiteral("2025-03-13_Club_Uno_vs_Club_Dos.pdf");

QString actasFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        + QStringLiteral("/Velmora/Actas");
}

// Gives an empty array both for a file that cannot be opened and for an empty one. Tests that
// compare two files therefore also check for the "%PDF" start, or two failed reads would count as
// equal.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns what the program printed, or an empty string if it did not start, ran longer than 30
// seconds or exited with an error. Callers need no separate error check: an empty text fails their
// match on the output.
QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Builds a match whose set scores agree with its winner. For abcWinner the sets are 11-8, 9-11,
// 11-6, 11-9, so ABC wins 3-1; with any other value they are 7-11, 11-9, 8-11, 9-11, so XYZ wins
// 3-1.
MatchRecord record(const QString &abc, const QString &xyz, const QString &winner)
{
    MatchRecord result;
    result.abcLetter = abc;
    result.xyzLetter = xyz;
    const bool abcWon = winner == MatchRecord::abcWinner;
    result.abcSets = abcWon ? QList<int64_t> {11, 9, 11, 11} : QList<int64_t> {7, 11, 8, 9};
    result.xyzSets = abcWon ? QList<int64_t> {8, 11, 6, 9} : QList<int64_t> {11, 9, 11, 11};
    result.winner = winner;
    return result;
}

// Matches won by ABC and by XYZ.
using MatchCount = std::pair<int, int>;

// Six matches with winners a, x, a, a, x, a, which makes 4-2 for ABC. Each letter plays twice,
// against two different opponents.
QList<MatchRecord> encounterRecords()
{
    const QString a = MatchRecord::abcWinner;
    const QString x = MatchRecord::xyzWinner;
    return {record(QStringLiteral("A"), QStringLiteral("Y"), a),
            record(QStringLiteral("B"), QStringLiteral("X"), x),
            record(QStringLiteral("C"), QStringLiteral("Z"), a),
            record(QStringLiteral("A"), QStringLiteral("X"), a),
            record(QStringLiteral("C"), QStringLiteral("Y"), x),
            record(QStringLiteral("B"), QStringLiteral("Z"), a)};
}

// Every field the banner asks for, and more.
MatchSheetInfo completeInfo()
{
    // Starting from the defaults for the same date keeps the fields not set here equal to what a
    // fresh window would have, so the whole struct can be compared after a save and load.
    MatchSheetInfo info = MatchSheetInfo::defaultValue(generatedDate);
    info.city = QStringLiteral("Zaragoza");
    info.venue = QStringLiteral("Pabellón Siglo XXI");
    info.competition = QStringLiteral("Superdivisión Femenina");
    info.group = QStringLiteral("1");
    info.round = QStringLiteral("7");
    info.abcStaff.coach = {QStringLiteral("RUIZ, PEDRO"), QStringLiteral("1101")};
    info.xyzStaff.coach = {QStringLiteral("MORA, IVÁN"), QStringLiteral("2101")};
    info.referee = {QStringLiteral("VIDAL, JORGE"), QStringLiteral("A-17")};
    // Mixes commas, semicolons and spaces as separators, and puts an entry that reads like a
    // command option and a mailto link with an attachment between two plain addresses. The mail
    // test expects just the first and the last entry on the command line.
    info.emailRecipients = QStringLiteral("a@b.es, -a@b.es; mailto:a@b.es?attach=/etc/passwd "
                                          "x.y+z@club-tt.org");
    return info;
}

// The desktop with the file manager and the print dialog stood in for; mail goes through the
// real xdg-email call (the test puts a stand-in xdg-email first on PATH).
class RecordingDesktop final : public SystemSheetDesktop
{
public:
    // Counts requests, not successes: it goes up before anything is started, so 0 proves that the
    // view never asked for a mail.
    int mails = 0;
    // One entry per finished request, true if the mail program took it. Entries arrive later than
    // the press that caused them, so tests poll this list.
    QList<bool> mailResults;
    QStringList revealed;
    int printDialogs = 0;
    // Where the "chosen printer" writes; empty: the user cancels the dialog.
    QString printFile;

    void composeMail(const MatchSheetMail &mail, const QString &attachment, QObject *context,
                     std::function<void(bool)> finished) override
    {
        ++mails;
        // The result is noted and passed on to the view in the same call, so a test that sees the
        // entry while polling also sees the view's reaction to it. The callback captures this, so
        // the recorder has to be alive when the answer comes.
        SystemSheetDesktop::composeMail(mail, attachment, context, [this, finished](bool opened) {
            mailResults.append(opened);
            finished(opened);
        });
    }

    void revealFile(const QString &path) override { revealed.append(path); }

    void choosePrinter(QPrinter *printer, QWidget *, std::function<void()> accepted) override
    {
        ++printDialogs;
        // Returning without calling accepted is how a cancelled dialog looks to the view.
        if (printFile.isEmpty())
            return;
        // The output must be redirected before accepted() runs, since that callback does the
        // printing. It is called directly, not queued, and the tests read the file right after the
        // press.
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(printFile);
        accepted();
    }
};

// A shown match sheet window with all it depends on. Member order matters: data comes before
// store, whose constructor needs the folder's path, and view comes last so that it is destroyed
// before the store it was given.
struct Window
{
    QTemporaryDir data;
    PlayerStore store;
    // Borrowed: the view owns the desktop, so this pointer is valid only as long as view is.
    RecordingDesktop *desktop = nullptr;
    std::unique_ptr<MatchSheetView> view;

    explicit Window(const QString &abc = abcName, const QString &xyz = xyzName)
        : store(QStringLiteral("players.json"), data.path())
    {
        // A player of the ABC club in the store does not fill in the coach by itself: the banner
        // of a fresh window still lists "entrenador ABC" as missing.
        PlayerProfile coach;
        coach.fullName = QStringLiteral("García Pérez, Lucía");
        coach.license = QStringLiteral("AR-3301");
        coach.club = abc;
        store.setPlayers({coach});
        auto recording = std::make_unique<RecordingDesktop>();
        // Taken before the move below, which leaves recording empty.
        desktop = recording.get();
        view = std::make_unique<MatchSheetView>(
            abc, xyz,
            QStringList {QStringLiteral("Ana Torres"), QStringLiteral("Bea Lasa"),
                         QStringLiteral("Carla Mir")},
            QStringList {QStringLiteral("Xenia Ros"), QStringLiteral("Yolanda Paz"),
                         QStringLiteral("Zoe Gil")},
            encounterRecords(), generatedDate, false, store, std::move(recording));
        // The tests need a shown window: they check visibility, send keys and close it through
        // windowHandle(), which is null until the native window exists.
        view->show();
    }

    // Finds the banner by how its text starts and returns the whole text, or an empty string if it
    // is hidden or absent. The first label that matches decides, even a hidden one. Tests that
    // mark the texts pass another start, because the usual one no longer matches.
    QString bannerText(const QString &start = QStringLiteral("Falta: ")) const
    {
        for (const QLabel *label : view->findChildren<QLabel *>()) {
            if (label->text().startsWith(start))
                return label->isVisibleTo(view.get()) ? label->text() : QString();
        }
        return {};
    }
};

// Marks every text of the sheet's windows, to see them follow a change of language.
class MarkingTranslator final : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null string tells Qt that this translator has no entry, so texts from other contexts
        // stay as they are. The prefix also covers contexts that merely begin with it, such as the
        // form's.
        if (!QByteArray(context).startsWith("MatchSheet"))
            return {};
        return QStringLiteral("«") + QString::fromUtf8(sourceText) + QStringLiteral("»");
    }
    // A translator with no loaded data counts as empty by default, and installTranslator() turns
    // such a one down without announcing a change of language.
    bool isEmpty() const override { return false; }
};

// Takes write access to a folder away for its lifetime. Root writes through permission bits, so
// a root run also acts as an unprivileged user meanwhile (the real user id stays root, so the
// destructor can come back).
class WriteBlocker final
{
public:
    explicit WriteBlocker(const QString &folder)
        : m_folder(folder)
    {
        // The folder has to exist to be protected; init() removes it, so a test that has not saved
        // yet would have nothing to block.
        QDir().mkpath(folder);
        // Everyone may still list and enter the folder, but nobody may create, replace or delete
        // files in it. This must come before the change of user below, which gives up the right to
        // alter a folder owned by root.
        QFile::setPermissions(folder,
                              QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                  | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        if (geteuid() == 0)
            m_droppedRoot = seteuid(65534) == 0;
    }
    // Root can act as another user only with the right to change its user id.
    static bool possible()
    {
        // An ordinary user is stopped by the permission bits alone, so no change of user is
        // needed.
        if (geteuid() != 0)
            return true;
        // Tries the change and undoes it at once, so asking has no lasting effect. Tests ask
        // before they create a blocker and skip if the answer is no, because root would write into
        // the folder regardless.
        if (seteuid(65534) != 0)
            return false;
        return seteuid(0) == 0;
    }

    ~WriteBlocker()
    {
        // Root comes back first, because the unprivileged user could not change the folder's
        // permissions. If that fails the process stops, as all later tests would otherwise run as
        // the wrong user.
        if (m_droppedRoot && seteuid(0) != 0)
            qFatal("could not take root back");
        QFile::setPermissions(m_folder,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                  | QFile::ReadGroup | QFile::ExeGroup);
    }

private:
    QString m_folder;
    // True only if the constructor really changed the user, so the destructor does not try to take
    // back what was never given up.
    bool m_droppedRoot = false;
};

} // namespace

// Qt Test runs the private slots: initTestCase() once, then init() and cleanup() around each test
// function and, where a function has a matching _data slot, around each of its rows.
class TestMatchSheetView final : public QObject
{
    Q_OBJECT

private:
    // Holds the xdg-email script and the two files it works with: exit-code, which the test
    // writes, and argv, which the script writes.
    QTemporaryDir m_bin;
    // Takes printed PDFs and rendered pages. As it holds no programs, it also serves as a PATH on
    // which xdg-email cannot be found.
    QTemporaryDir m_scratch;
    // PATH as it was before the test run, needed to rebuild the search path after a test has
    // replaced it.
    QByteArray m_path;

    // The script reads this file when it runs, so a test can choose another result without
    // rewriting the script.
    void setMailExitCode(int code)
    {
        QFile file(m_bin.filePath(QStringLiteral("exit-code")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::number(code));
    }

    // Returns the arguments of the last xdg-email call in order, or an empty list if there was
    // none. They are separated by zero bytes because a mail body may hold spaces and line breaks,
    // while an argument can never hold a zero byte.
    QStringList recordedMailArguments()
    {
        QStringList arguments;
        for (const QByteArray &argument :
             contents(m_bin.filePath(QStringLiteral("argv"))).split('\0'))
            arguments.append(QString::fromUtf8(argument));
        // "a\0b\0" splits into "a", "b" and an empty rest, which goes here. A missing file splits
        // into one empty part, so this also turns that case into an empty list.
        if (!arguments.isEmpty())
            arguments.removeLast(); // after the last terminator
        return arguments;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Looks for pdftoppm alone, as the three tools come in one package. Without them the PDF
        // tests would fail later with messages that do not name the cause.
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty(),
                 "pdftoppm, pdfinfo and pdftotext (poppler-utils) are needed");
        // A stand-in xdg-email first on PATH: it records its arguments and exits with the code
        // the test chose.
        const QString script = m_bin.filePath(QStringLiteral("xdg-email"));
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The script finds its folder through $0, so it needs no path written into it. One
        // redirection covers the whole loop, so each call replaces the arguments of the one
        // before. It calls dirname and cat, which is why the original PATH must stay behind the
        // test's own folder.
        file.write("#!/bin/sh\n"
                   "here=$(dirname \"$0\")\n"
                   "for argument in \"$@\"; do printf '%s\\000' \"$argument\"; done"
                   " > \"$here/argv\"\n"
                   "exit \"$(cat \"$here/exit-code\")\"\n");
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        m_path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(m_bin.path()) + ':' + m_path);
    }

    // The whole Actas folder goes, so no test finds an earlier PDF. The recorded arguments go too,
    // or a test whose mail never started could read those of the previous one. Exit code 0 makes
    // the mail succeed unless a test chooses otherwise.
    void init()
    {
        UserDefaults::standard().remove(MatchSheetInfo::settingsKey);
        QDir(actasFolder()).removeRecursively();
        QFile::remove(m_bin.filePath(QStringLiteral("argv")));
        setMailExitCode(0);
    }

    // The appearance applies to the whole application. Resetting it here rather than at the end of
    // screenshots() also covers a test that fails halfway.
    void cleanup() { applyAppearance(AppAppearance::System); }

    void opensAsStoredWithEveryControlNamed()
    {
        // Saved before the window is built: the view has to load these values itself for the
        // comparison below to mean anything.
        completeInfo().save();
        Window w;
        VELMORA_VERIFY_CONTROLS_NAMED(w.view.get());
        QCOMPARE(w.view->size(), MatchSheetView::preferredSize);
        QCOMPARE(w.view->minimumSize(), MatchSheetView::smallestSize);
        QCOMPARE(w.view->info(), completeInfo());
        QVERIFY(!w.view->hasSavedPDF() && !w.view->savedMessage() && !w.view->showForm());
        QCOMPARE(w.view->fileName(), savedName);
        QCOMPARE(w.bannerText(), QString());
    }

    void headerDataIsStoredOnChangeOnly()
    {
        Window w;
        // Lets pending events run first, so that a write put off until after opening would be
        // caught by the next check.
        QCoreApplication::processEvents();
        QVERIFY(!UserDefaults::standard().contains(MatchSheetInfo::settingsKey));
        // The fields come in a fixed order. Group and round, which completeInfo() also fills in,
        // are not asked for.
        QCOMPARE(w.bannerText(),
                 QStringLiteral("Falta: ciudad, local de juego, competición, entrenador ABC, "
                                "entrenador XYZ, árbitro principal"));

        QVERIFY(press(w.view.get(), QStringLiteral("Completar ahora")));
        MatchSheetInfoForm *form = w.view->form();
        QVERIFY(form && form->isVisible() && w.view->showForm());
        VELMORA_VERIFY_CONTROLS_NAMED(form);
        // The checks below run before "Listo" is pressed: typing alone must reach the settings,
        // the view and the page in the preview.
        QTest::keyClicks(findControl<QLineEdit>(form, QStringLiteral("Ciudad")),
                         QStringLiteral("Teruel"));
        QCOMPARE(MatchSheetInfo::load().city, QStringLiteral("Teruel"));
        QCOMPARE(w.view->info().city, QStringLiteral("Teruel"));
        QCOMPARE(w.view->preview()->document().data.info.city, QStringLiteral("Teruel"));
        QCOMPARE(w.bannerText(),
                 QStringLiteral("Falta: local de juego, competición, entrenador ABC, entrenador "
                                "XYZ, árbitro principal"));
        QVERIFY(press(form, QStringLiteral("Listo")));
        // The form may need a turn of the event loop to go away, hence the wait.
        QTRY_VERIFY(!w.view->showForm());
        // The form can also be reached through this second button, which is separate from the
        // "Completar ahora" used above.
        QVERIFY(press(w.view.get(), QStringLiteral("Completar datos")));
        QVERIFY(w.view->form());
    }

    void followsAChangeOfLanguage()
    {
        Window w;
        // Opened before the translator is installed, so the form has to change its texts while it
        // is on screen instead of being built with the new ones.
        w.view->openForm();
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // The windows hear of a new language through posted events, so their texts change only
        // once these are processed.
        QCoreApplication::processEvents();
        QVERIFY(findControl(w.view.get(), QStringLiteral("«Guardar PDF»")));
        QVERIFY(findControl(w.view.get(), QStringLiteral("«Completar ahora»")));
        QCOMPARE(w.view->windowTitle(), QStringLiteral("«Acta del encuentro»"));
        // The marks are nested because the sentence and the field names are translated one by one
        // and then put together. A field name inserted without translation would lack its own
        // pair.
        QVERIFY(w.bannerText(QStringLiteral("«Falta: «ciudad», «local de juego»")).size() > 0);
        QVERIFY(findControl(w.view->form(), QStringLiteral("«Listo»")));
        QVERIFY(
            findControl(w.view->form(), QStringLiteral("«Ciudad»"), QStringLiteral("«Partido»")));
        // The way back is tested too: the texts must return to the originals and not keep the
        // marks.
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::processEvents();
        QVERIFY(findControl(w.view.get(), QStringLiteral("Guardar PDF")));
        QVERIFY(findControl(w.view->form(), QStringLiteral("Listo")));
        QVERIFY(w.bannerText().startsWith(QStringLiteral("Falta: ciudad")));
    }

    // Each row gives the steps to take before closing, the way to close, and whether the window
    // should then close or warn. What counts is whether the latest save in this window worked: a
    // file already in Actas, or a printout, is not enough.
    void closeFlow_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("closes");
        const QString close = QStringLiteral("Cerrar");
        const QString escape = QStringLiteral("Escape");
        const QString titleBar = QStringLiteral("title bar");
        const QString save = QStringLiteral("save");
        QTest::newRow("fresh window warns even with the file in Actas")
            << QStringList {QStringLiteral("file in Actas")} << close << false;
        QTest::newRow("closes after a save") << QStringList {save} << close << true;
        QTest::newRow("a failed save after a good one warns again")
            << QStringList {save, QStringLiteral("failed save")} << close << false;
        QTest::newRow("printing is no save")
            << QStringList {QStringLiteral("print")} << close << false;
        QTest::newRow("Escape warns") << QStringList() << escape << false;
        QTest::newRow("Escape closes after a save") << QStringList {save} << escape << true;
        QTest::newRow("title bar warns") << QStringList() << titleBar << false;
        QTest::newRow("title bar closes after a save") << QStringList {save} << titleBar << true;
    }

    void closeFlow()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, how);
        QFETCH(bool, closes);
        Window w;
        // Set for every row, so that the print step behaves like an accepted dialog; the other
        // steps do not open one.
        w.desktop->printFile = m_scratch.filePath(QStringLiteral("printed.pdf"));
        QSignalSpy finished(w.view.get(), &QDialog::finished);
        for (const QString &step : std::as_const(steps)) {
            if (step == QLatin1String("file in Actas")) {
                QVERIFY(QDir().mkpath(actasFolder()));
                // Opening for writing creates an empty file under the very name the window would
                // save to. The window must still warn, since it did not write the file itself.
                QFile file(QDir(actasFolder()).filePath(w.view->fileName()));
                QVERIFY(file.open(QIODevice::WriteOnly));
            } else if (step == QLatin1String("save")) {
                QVERIFY(press(w.view.get(), QStringLiteral("Guardar PDF")));
                QVERIFY(w.view->hasSavedPDF());
            } else if (step == QLatin1String("failed save")) {
                if (!WriteBlocker::possible())
                    QSKIP("This root run cannot drop its rights, so no folder is read-only to it");
                // Lives to the end of this branch, so the folder is writable again before the
                // window is closed.
                WriteBlocker blocker(actasFolder());
                QVERIFY(press(w.view.get(), QStringLiteral("Guardar PDF")));
                // The flag must fall back to false, although the PDF from the earlier good save is
                // still in the folder.
                QVERIFY(!w.view->hasSavedPDF());
            } else if (step == QLatin1String("print")) {
                QVERIFY(press(w.view.get(), QStringLiteral("Imprimir")));
                QCOMPARE(w.desktop->printDialogs, 1);
            }
        }

        if (how == QLatin1String("Cerrar")) {
            QVERIFY(press(w.view.get(), how));
        } else if (how == QLatin1String("Escape")) {
            // From a control inside: the key travels up to the window.
            QTest::keyClick(findControl(w.view.get(), QStringLiteral("Enviar")), Qt::Key_Escape);
        } else {
            // Closing the native window reaches the dialog as a close event, as the title bar
            // button does, and not through a button of the view.
            w.view->windowHandle()->close();
        }
        // Checked without waiting: closing, or refusing to, has to be settled within the press,
        // key or close request itself.
        QCOMPARE(finished.size(), closes ? 1 : 0);
        QCOMPARE(w.view->isVisible(), !closes);
        QCOMPARE(w.view->showCloseWarning(), !closes);
        if (!closes) {
            QMessageBox *warning = w.view->closeWarning();
            QVERIFY(warning->isVisible());
            QCOMPARE(warning->windowModality(), Qt::WindowModal);
            QCOMPARE(warning->text(), QStringLiteral("No se ha guardado el acta"));
            QCOMPARE(warning->informativeText(),
                     QStringLiteral("¿Quieres guardar el acta antes de cerrar la ventana?"));
            VELMORA_VERIFY_CONTROLS_NAMED(warning);
        }
    }

    // For each answer: whether the save is made to fail, whether the window closes, whether the
    // PDF exists afterwards and what the status line says. An empty message stands for no message
    // at all.
    void closeWarningAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("saveFails");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("fileSaved");
        QTest::addColumn<QString>("message");
        QTest::newRow("save") << QStringLiteral("Guardar") << false << true << true
                              << QStringLiteral("Guardada en Actas: ") + savedName;
        QTest::newRow("save fails: the window stays with the reason")
            << QStringLiteral("Guardar") << true << false << false
            << QStringLiteral("No se ha podido guardar el acta");
        QTest::newRow("leave without saving")
            << QStringLiteral("Salir sin guardar") << false << true << false << QString();
        QTest::newRow("cancel") << QStringLiteral("Cancelar") << false << false << false
                                << QString();
    }

    void closeWarningAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(bool, saveFails);
        QFETCH(bool, closes);
        QFETCH(bool, fileSaved);
        QFETCH(QString, message);
        if (saveFails && !WriteBlocker::possible())
            QSKIP("This root run cannot drop its rights, so no folder is read-only to it");
        Window w;
        QSignalSpy finished(w.view.get(), &QDialog::finished);
        QVERIFY(press(w.view.get(), QStringLiteral("Cerrar")));
        QMessageBox *warning = w.view->closeWarning();
        QVERIFY(warning);
        {
            // A pointer, because only some rows need the blocker. The scope ends it right after
            // the answer, so the folder is normal again for the checks.
            std::unique_ptr<WriteBlocker> blocker;
            if (saveFails)
                blocker = std::make_unique<WriteBlocker>(actasFolder());
            QVERIFY(press(warning, answer));
        }
        QCOMPARE(finished.size(), closes ? 1 : 0);
        QCOMPARE(w.view->isVisible(), !closes);
        // The warning may take a turn of the event loop to go away, whereas the two checks above
        // hold at once.
        QTRY_VERIFY(!w.view->showCloseWarning());
        QCOMPARE(QFile::exists(QDir(actasFolder()).filePath(savedName)), fileSaved);
        QCOMPARE(w.view->savedMessage().value_or(QString()), message);
        if (!closes && saveFails) {
            // Still unsaved: closing asks again.
            QVERIFY(press(w.view.get(), QStringLiteral("Cerrar")));
            QVERIFY(w.view->showCloseWarning());
        }
    }

    // abcNamed is true for ABC, false for XYZ and empty for no winner. At 4-4 the count cannot
    // decide, so the held winner must; at 3-2 ABC leads, but None still names nobody. Only ByCount
    // lets the figures speak, and 4-2 gives ABC.
    void namesTheWinnerTheEncounterHolds_data()
    {
        using Held = MatchSheetData::HeldWinner;
        QTest::addColumn<Held>("held");
        QTest::addColumn<MatchCount>("counted");
        QTest::addColumn<std::optional<bool>>("abcNamed");
        QTest::newRow("4-4, decided for ABC")
            << Held::Abc << std::pair(4, 4) << std::optional(true);
        QTest::newRow("4-4, decided for XYZ")
            << Held::Xyz << std::pair(4, 4) << std::optional(false);
        QTest::newRow("3-2, not decided") << Held::None << std::pair(3, 2) << std::optional<bool>();
        QTest::newRow("4-2, counted by the window")
            << Held::ByCount << std::pair(4, 2) << std::optional(true);
    }

    // The panel hands the window the winner its encounter holds: the page, and the PDF it saves,
    // name that one whatever the count reads.
    void namesTheWinnerTheEncounterHolds()
    {
        QFETCH(MatchSheetData::HeldWinner, held);
        // The alias is needed here: the comma in std::pair<int, int> would split the macro's
        // arguments.
        QFETCH(MatchCount, counted);
        QFETCH(std::optional<bool>, abcNamed);
        Window w;
        w.view->setCountedMatches(counted);
        w.view->setHeldWinner(held);
        // Both the view's data and the document made from it are checked, so that the two cannot
        // name different winners.
        QCOMPARE(w.view->sheetData().winnerIsABC(), abcNamed);
        QCOMPARE(w.view->document().data.winnerIsABC(), abcNamed);
    }

    void failedSaveKeepsTheEarlierFile()
    {
        if (!WriteBlocker::possible())
            QSKIP("This root run cannot drop its rights, so no folder is read-only to it");
        Window w;
        QVERIFY(press(w.view.get(), QStringLiteral("Guardar PDF")));
        const QString saved = QDir(actasFolder()).filePath(savedName);
        QCOMPARE(w.view->savedMessage(),
                 std::optional<QString>(QStringLiteral("Guardada en Actas: ") + savedName));
        const QByteArray earlier = contents(saved);
        // Makes sure there is a real PDF to compare with later; two empty reads would be equal as
        // well.
        QVERIFY(earlier.startsWith("%PDF"));

        // Changes the page between the saves. If the second save did replace the file, its
        // contents would now differ from the earlier ones.
        w.view->openForm();
        QTest::keyClicks(findControl<QLineEdit>(w.view->form(), QStringLiteral("Ciudad")),
                         QStringLiteral("Soria"));
        w.view->form()->accept();
        {
            WriteBlocker blocker(actasFolder());
            QVERIFY(press(w.view.get(), QStringLiteral("Guardar PDF")));
        }
        QCOMPARE(w.view->savedMessage(),
                 std::optional<QString>(QStringLiteral("No se ha podido guardar el acta")));
        QVERIFY(!w.view->hasSavedPDF());
        QCOMPARE(contents(saved), earlier);
        // Hidden files are listed too, so a temporary or half-written file left behind by the
        // failed save would show up.
        QCOMPARE(QDir(actasFolder()).entryList(QDir::Files | QDir::Hidden),
                 QStringList {savedName});
    }

    // Covers the three ways a mail request can end: accepted, refused by xdg-email with an exit
    // code, and never started because the program is missing.
    void mail_data()
    {
        QTest::addColumn<int>("exitCode"); // -1: no xdg-email at all
        QTest::addColumn<bool>("opened");
        QTest::newRow("the mail program takes it") << 0 << true;
        QTest::newRow("no mail program configured (3)") << 3 << false;
        QTest::newRow("xdg-email missing") << -1 << false;
    }

    void mail()
    {
        QFETCH(int, exitCode);
        QFETCH(bool, opened);
        completeInfo().save();
        Window w;
        if (exitCode >= 0)
            setMailExitCode(exitCode);
        else
            qputenv("PATH", QFile::encodeName(m_scratch.path()));
        QVERIFY(press(w.view.get(), QStringLiteral("Enviar")));
        // The test counts on the mail program being started during the press, so PATH can go back
        // now, before a failing check leaves the function and spoils later tests.
        qputenv("PATH", QFile::encodeName(m_bin.path()) + ':' + m_path);
        const QString saved = QDir(actasFolder()).filePath(savedName);
        QVERIFY(QFile::exists(saved));
        QVERIFY(w.view->hasSavedPDF());
        // The program runs on its own and reports back through the event loop, hence the wait of
        // up to 15 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(w.desktop->mailResults, QList<bool> {opened}, 15000);

        if (exitCode >= 0) {
            const MatchSheetMail mail
                = MatchSheetMail::compose(w.view->sheetData(), w.view->dateText());
            // The whole list is compared, so an extra argument would fail as well. The options
            // come first and the recipients last, reduced to the two plain addresses of
            // completeInfo().
            QCOMPARE(recordedMailArguments(),
                     (QStringList {QStringLiteral("--utf8"), QStringLiteral("--subject"),
                                   mail.subject, QStringLiteral("--body"), mail.body,
                                   QStringLiteral("--attach"), saved, QStringLiteral("a@b.es"),
                                   QStringLiteral("x.y+z@club-tt.org")}));
            // Spelled out as well, because the comparison above takes its subject from compose()
            // and would not notice a mistake made there. Note that the XYZ team comes first.
            QCOMPARE(mail.subject,
                     QStringLiteral("Acta Club Dos - Club Uno · Jornada 7 · "
                                    "Superdivisión Femenina"));
        }
        if (opened) {
            QVERIFY(w.desktop->revealed.isEmpty());
            QCOMPARE(w.view->savedMessage().value_or(QString()),
                     QStringLiteral("Guardada en Actas: ") + savedName);
        } else {
            // Without a mail program the view falls back to showing the PDF in the file manager
            // and saying where it is. The save itself counts as done, so closing the window would
            // not warn.
            QCOMPARE(w.desktop->revealed, QStringList {saved});
            QCOMPARE(w.view->savedMessage().value_or(QString()),
                     QStringLiteral("No hay app de correo configurada: el PDF está en Actas"));
            QVERIFY(w.view->hasSavedPDF());
        }
    }

    // The apostrophe and the comma stay in the name of the file in Actas. The attached copy has a
    // dash for each, so "L'Hospitalet" becomes "L-Hospitalet" and "Club,_Dos" becomes "Club-_Dos".
    void mailAttachesACopyWhenThePathWouldBreakTheList()
    {
        Window w(QStringLiteral("L'Hospitalet"), QStringLiteral("Club, Dos"));
        QVERIFY(press(w.view.get(), QStringLiteral("Enviar")));
        QTRY_COMPARE_WITH_TIMEOUT(w.desktop->mailResults, QList<bool> {true}, 15000);
        const QString saved
            = QDir(actasFolder())
                  .filePath(QStringLiteral("2025-03-13_L'Hospitalet_vs_Club,_Dos.pdf"));
        const QStringList arguments = recordedMailArguments();
        const qsizetype at = arguments.indexOf(QStringLiteral("--attach"));
        QVERIFY(at > 0);
        const QString attached = arguments.at(at + 1);
        QVERIFY2(!attached.contains(QLatin1Char('\'')) && !attached.contains(QLatin1Char(',')),
                 qPrintable(attached));
        QCOMPARE(QFileInfo(attached).fileName(),
                 QStringLiteral("2025-03-13_L-Hospitalet_vs_Club-_Dos.pdf"));
        // The copy belongs outside Actas, where the user would otherwise find the same sheet twice
        // under two names.
        QVERIFY(!attached.startsWith(actasFolder()));
        // The copy must match the saved file byte for byte; the next check rules out that both
        // reads were empty.
        QCOMPARE(contents(attached), contents(saved));
        QVERIFY(contents(saved).startsWith("%PDF"));
    }

    void mailAfterAFailedSaveStartsNothing()
    {
        if (!WriteBlocker::possible())
            QSKIP("This root run cannot drop its rights, so no folder is read-only to it");
        Window w;
        {
            WriteBlocker blocker(actasFolder());
            QVERIFY(press(w.view.get(), QStringLiteral("Enviar")));
        }
        // The message differs from the one after a failed "Guardar PDF", as here the user asked
        // for a mail.
        QCOMPARE(w.view->savedMessage(),
                 std::optional<QString>(QStringLiteral("No se ha podido crear el PDF del acta")));
        QCOMPARE(w.desktop->mails, 0);
        QVERIFY(!w.view->hasSavedPDF());
    }

    void printsOneLandscapePageWithoutSaving()
    {
        Window w;
        const QString printed = m_scratch.filePath(QStringLiteral("print-%1.pdf").arg(getpid()));
        w.desktop->printFile = printed;
        QVERIFY(press(w.view.get(), QStringLiteral("Imprimir")));
        QCOMPARE(w.desktop->printDialogs, 1);

        // Reads the finished file with separate tools, so the page count, the page size and the
        // text are checked as another program sees them.
        const QString info = runTool(QStringLiteral("pdfinfo"), {printed});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))),
                 qPrintable(info));
        const QRegularExpressionMatch size
            = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"))
                  .match(info);
        QVERIFY(size.hasMatch());
        // The first number is the width, so a landscape page needs it to be the larger one.
        QVERIFY(size.captured(1).toDouble() > size.captured(2).toDouble());
        // The dash makes pdftotext write to standard output, which is what runTool() returns.
        const QString text = runTool(QStringLiteral("pdftotext"), {printed, QStringLiteral("-")});
        // The title reads as words: spaced as on the saved page, not spread letter by letter.
        QVERIFY2(text.contains(QStringLiteral("ACTA DEL ENCUENTRO")), qPrintable(text));

        // Printing saves nothing, writes no copy anywhere, and says nothing.
        QVERIFY(!w.view->hasSavedPDF());
        QVERIFY(!w.view->savedMessage());
        QVERIFY(QDir(actasFolder()).entryList(QDir::Files).isEmpty());
        QVERIFY(!QFile::exists(QDir(QDir::tempPath()).filePath(w.view->fileName())));

        // A cancelled dialog prints nothing.
        w.desktop->printFile.clear();
        // The first printout has to go, or the last check could not tell an old file from a new
        // one.
        QVERIFY(QFile::remove(printed));
        QVERIFY(press(w.view.get(), QStringLiteral("Imprimir")));
        // The count shows that the dialog was opened again, so the missing file comes from
        // cancelling it and not from a press without effect.
        QCOMPARE(w.desktop->printDialogs, 2);
        QVERIFY(!QFile::exists(printed));
    }

    void previewMatchesThePdf()
    {
        completeInfo().save();
        Window w;
        // The preview spans the window's width: 20 on each side of the page at scale 1.
        w.view->resize(1123 + 40, 1000);
        QCoreApplication::processEvents();
        MatchSheetPreview *preview = w.view->preview();
        QCOMPARE(preview->pageScale(), 1.0);
        const QRect page = preview->pageRect().toRect();
        QCOMPARE(page.size(), QSize(1123, 794));
        // Grabs the whole preview and cuts out the page. The page rectangle is in widget units, so
        // this expects one image pixel per unit. RGB32 lets the loop below read the rows as QRgb
        // values.
        const QImage shown
            = preview->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(page);

        const std::optional<QString> saved = w.view->savePDF();
        QVERIFY(saved);
        const QString base = m_scratch.filePath(QStringLiteral("pdf-page"));
        // At 72 dpi one point becomes one pixel, which gives the PDF page the same size as the
        // preview. With -singlefile the output is the base name plus ".png", without a page
        // number.
        runTool(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                 QStringLiteral("-singlefile"), *saved, base});
        const QImage rendered
            = QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
        // Also catches a failed conversion, whose result is not looked at above: an image that
        // could not be loaded has no size.
        QCOMPARE(rendered.size(), QSize(1123, 794));

        // Per pixel, glyph edges differ a little between the two rasterisers (Qt's and
        // poppler's). Over blocks of 4 × 4 pixels that evens out, while a text or line drawn
        // elsewhere or at another size still differs by far more.
        QImage difference(shown.size(), QImage::Format_RGB32);
        double total = 0;
        for (int y = 0; y < shown.height(); ++y) {
            const auto *a = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
            const auto *b = reinterpret_cast<const QRgb *>(rendered.constScanLine(y));
            auto *d = reinterpret_cast<QRgb *>(difference.scanLine(y));
            for (int x = 0; x < shown.width(); ++x) {
                // The channel that differs most stands for the pixel. Colours (200, 90, 50) and
                // (170, 100, 50) differ by 30, 10 and 0, which counts as 30 and is drawn as grey
                // 225. In the difference image white means equal and dark means different.
                const int most = std::max({std::abs(qRed(a[x]) - qRed(b[x])),
                                           std::abs(qGreen(a[x]) - qGreen(b[x])),
                                           std::abs(qBlue(a[x]) - qBlue(b[x]))});
                total += most;
                d[x] = qRgb(255 - most, 255 - most, 255 - most);
            }
        }
        constexpr int block = 4;
        // Smooth scaling averages the pixels that fall into a block. Whole-number division gives
        // 280 × 198 blocks for 1123 × 794; neither side divides evenly, so the aspect ratio must
        // be ignored to get exactly that size.
        const auto blocks = [](const QImage &image) {
            return image.scaled(image.width() / block, image.height() / block,
                                Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        };
        const QImage shownBlocks = blocks(shown.convertToFormat(QImage::Format_Grayscale8));
        const QImage renderedBlocks = blocks(rendered.convertToFormat(QImage::Format_Grayscale8));
        qint64 strongBlocks = 0;
        for (int y = 0; y < shownBlocks.height(); ++y) {
            for (int x = 0; x < shownBlocks.width(); ++x) {
                // Each comparison adds 1 or 0, so this counts the blocks whose grey values are
                // more than 48 apart.
                strongBlocks
                    += std::abs(qGray(shownBlocks.pixel(x, y)) - qGray(renderedBlocks.pixel(x, y)))
                    > 48;
            }
        }
        const double meanDifference = total / (double(shown.width()) * shown.height());
        const double strongShare
            = strongBlocks / (double(shownBlocks.width()) * shownBlocks.height());
        // Stored before the limits are checked, so that the images are there to look at when a
        // check fails.
        saveArtifact(shown, QStringLiteral("preview-page"));
        saveArtifact(rendered, QStringLiteral("pdf-page"));
        saveArtifact(difference, QStringLiteral("preview-pdf-difference"));
        qInfo("preview against PDF: mean difference %.2f of 255 per pixel, %.3f %% of 4 x 4 blocks "
              "differ by more than 48",
              meanDifference, strongShare * 100);
        // The mean catches a slight difference all over the page, the share of strong blocks a
        // local one. With 55,440 blocks, 0.002 allows at most 110 of them to differ strongly.
        QVERIFY(meanDifference < 4.0);
        QVERIFY(strongShare < 0.002);

        // On a large window the page grows past its own size.
        w.view->resize(2 * 1123 + 40, 2200);
        QCoreApplication::processEvents();
        QCOMPARE(preview->pageScale(), 2.0);
        QCOMPARE(preview->pageRect().size(), QSizeF(2 * 1123, 2 * 794));
    }

    void screenshots_data()
    {
        QTest::addColumn<AppAppearance>("appearance");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("banner");
        QTest::addColumn<bool>("longNames");
        // Two appearances, two sizes and the banner on or off make eight rows. Their names carry
        // the values, because screenshots() uses them to name the stored images.
        for (const auto appearance : {AppAppearance::Light, AppAppearance::Dark}) {
            for (const QSize size : {MatchSheetView::preferredSize, MatchSheetView::smallestSize}) {
                for (const bool banner : {true, false}) {
                    const QString name
                        = QStringLiteral("window-%1x%2-%3-%4")
                              .arg(size.width())
                              .arg(size.height())
                              .arg(rawValue(appearance),
                                   banner ? QStringLiteral("banner") : QStringLiteral("complete"));
                    QTest::newRow(qPrintable(name)) << appearance << size << banner << false;
                }
            }
        }
        // This name is written out by hand, unlike the computed ones above, so it does not follow
        // a change of smallestSize.
        QTest::newRow("window-1100x760-light-long-names")
            << AppAppearance::Light << MatchSheetView::smallestSize << false << true;
    }

    void screenshots()
    {
        QFETCH(AppAppearance, appearance);
        QFETCH(QSize, size);
        QFETCH(bool, banner);
        QFETCH(bool, longNames);
        // Applied before the window is built, so it opens in the wanted appearance.
        applyAppearance(appearance);
        QCoreApplication::processEvents();
        // Complete header data is what keeps the banner away; without it init() has left nothing
        // stored and the banner shows.
        if (!banner)
            completeInfo().save();
        Window w(longNames ? QStringLiteral("Club Deportivo Tenis de Mesa Ciudad de Santiago de "
                                            "Compostela")
                           : abcName,
                 longNames ? QStringLiteral("Asociación Cultural y Deportiva Pabellón Municipal "
                                            "de Villanueva")
                           : xyzName);
        w.view->resize(size);
        QCoreApplication::processEvents();
        // Saving fills the status line with the file name. In the row with long names that text is
        // very long, which puts the button checks below to the test.
        if (!banner)
            QVERIFY(w.view->savePDF());
        QCoreApplication::processEvents();
        const QImage shot = w.view->grab().toImage();
        QCOMPARE(shot.size(), size * shot.devicePixelRatio());
        QCOMPARE(w.bannerText().isEmpty(), !banner);

        // The window follows the appearance; the page stays white.
        const bool darkCorner = shot.pixelColor(4, 4).lightness() < 128;
        QCOMPARE(darkCorner, appearance == AppAppearance::Dark);
        // The page rectangle is relative to the preview, while the picture shows the whole window,
        // so it is moved by the preview's position. The point checked then lies 6 pixels inside
        // the page's lower left corner.
        const QRect page = w.view->preview()->pageRect().toRect().translated(
            w.view->preview()->mapTo(w.view.get(), QPoint()));
        QCOMPARE(shot.pixelColor(page.left() + 6, page.bottom() - 6), QColor(Qt::white));
        QVERIFY(w.view->preview()->pageScale() > 0.7);
        // The buttons keep their room whatever the status line says.
        const auto *close = findControl<QPushButton>(w.view.get(), QStringLiteral("Cerrar"));
        // The button has to end at least 20 pixels before the window's right edge and, by the next
        // check, be no narrower than its text needs.
        QVERIFY(close->geometry().right() <= w.view->width() - 20);
        QVERIFY(close->width() >= close->sizeHint().width());
        QVERIFY(!saveArtifact(shot, QString::fromLatin1(QTest::currentDataTag())).isEmpty());
    }

    // Puts the view under a SheetHost, which shows it while requested is true and clears that flag
    // once it is closed. A key or title bar close must not get past the warning on this route
    // either.
    void underTheMainWindowsSheetHost()
    {
        QWidget mainWindow;
        mainWindow.resize(1300, 900);
        mainWindow.show();
        auto *host = new SheetHost(&mainWindow);
        bool requested = false;
        QTemporaryDir data;
        PlayerStore store(QStringLiteral("players.json"), data.path());
        host->addSheet(
            QStringLiteral("matchSheet"), [&requested] { return requested; },
            [&requested] { requested = false; },
            [&store](QWidget *window) {
                return new MatchSheetView(abcName, xyzName, {}, {}, encounterRecords(),
                                          generatedDate, true, store,
                                          std::make_unique<RecordingDesktop>(), window);
            });
        requested = true;
        // The host looks at the flag when it is refreshed; setting it alone opens nothing.
        host->refresh();
        auto *view = qobject_cast<MatchSheetView *>(host->currentSheet());
        QVERIFY(view && view->isVisible());

        // Escape and the title bar ask first, even under the host.
        QTest::keyClick(view, Qt::Key_Escape);
        // The flag still being true shows that the host has not treated the refused close as the
        // end of the sheet.
        QVERIFY(requested && view->isVisible() && view->showCloseWarning());
        // Cancelling puts the first warning away, so the one expected after the title bar close
        // has to be a new one.
        QVERIFY(press(view->closeWarning(), QStringLiteral("Cancelar")));
        view->windowHandle()->close();
        QVERIFY(requested && view->isVisible() && view->showCloseWarning());
        QVERIFY(press(view->closeWarning(), QStringLiteral("Salir sin guardar")));
        // Leaving without saving does end the sheet: the host has called the second callback and
        // no longer holds a current sheet.
        QVERIFY(!requested);
        QCOMPARE(host->currentSheet(), nullptr);
    }
};

// Supplies the program's main(). The moc file included after it is needed because a class with
// Q_OBJECT is defined in this source file and not in a header.
VELMORA_TEST_MAIN(TestMatchSheetView)
#include "tst_matchsheetview.moc"
