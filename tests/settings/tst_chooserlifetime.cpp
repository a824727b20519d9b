// The desktop's file choosers of every window, closed while their own "not found" box is open.
// QFileDialog asks that question from inside accept(), with a box on its stack and a nested event
// loop; a chooser deleted inside that loop frees the box there. Runs in the sanitizer build, where
// that shows as a bad free at once.

#include "app/ChooserDialog.h"
#include "app/ScoreboardModel.h"
#include "players/PlayerFileChooser.h"
#include "players/PlayerManagerView.h"
#include "players/PlayerStore.h"
#include "settings/LogoManagerView.h"
#include "settings/MediaLibraryView.h"
#include "settings/ProjectorSettingsPage.h"
#include "settings/VideoProbe.h"

#include "IsolatedHome.h"
#include "SettingsTesting.h"
#include "TestFiles.h"
#include "WidgetTesting.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

using namespace velmora::test;

namespace {

enum class Chooser { CsvImport, Picture, Slides, Video, Background, Shield };
enum class Closing {
    // The chooser's "Cancelar" pressed by a screen reader: the box holds the mouse, not it.
    CancelPressed,
    // The window the chooser was opened from goes.
    WindowGoes,
};

// The window that opens the chooser, with what it needs, and how the operator opens it.
struct Opener
{
    std::unique_ptr<PlayerStore> players;
    std::unique_ptr<QWidget> window;
    std::function<bool()> open;
    // The file name a dangling link gets: one the chooser's filter shows.
    QString linkName;
};

Opener makeOpener(Chooser chooser, ScoreboardModel &model, const QString &folder)
{
    Opener opener;
    const auto pressIn = [&opener](const QString &name) {
        return [window = opener.window.get(), name] { return press(window, name); };
    };
    switch (chooser) {
    case Chooser::CsvImport: {
        opener.players = std::make_unique<PlayerStore>(QStringLiteral("players.json"), folder);
        auto *view = new PlayerManagerView(*opener.players, [] {});
        opener.window.reset(view);
        opener.open = [view] {
            for (QAction *action : view->excelMenu()->actions()) {
                if (action->text() == QStringLiteral("Importar desde CSV…")) {
                    action->trigger();
                    return true;
                }
            }
            return false;
        };
        opener.linkName = QStringLiteral("jugadores.csv");
        return opener;
    }
    case Chooser::Picture:
    case Chooser::Slides:
    case Chooser::Video:
        model.setMediaMode(chooser == Chooser::Picture      ? MediaMode::Imagen
                               : chooser == Chooser::Slides ? MediaMode::Pase
                                                            : MediaMode::Video);
        opener.window = std::make_unique<MediaLibraryView>(model);
        opener.open = pressIn(chooser == Chooser::Picture ? QStringLiteral("Elegir… (Sin imagen)")
                                  : chooser == Chooser::Slides ? QStringLiteral("Añadir…")
                                                               : QStringLiteral("Elegir vídeo…"));
        opener.linkName = chooser == Chooser::Video ? QStringLiteral("final.mp4")
                                                    : QStringLiteral("cartel.png");
        return opener;
    case Chooser::Background: {
        model.setThemeBackgroundMode(model.tvLayoutMode(), ProjectorBackgroundMode::Image);
        opener.window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(opener.window.get());
        layout->addWidget(new ProjectorSettingsPage(model, {}, 12));
        opener.open = pressIn(QStringLiteral("Elegir imagen…"));
        opener.linkName = QStringLiteral("fondo.png");
        return opener;
    }
    case Chooser::Shield: {
        auto *view = new LogoManagerView(model);
        opener.window.reset(view);
        // The left zone's button: both zones have one.
        opener.open = [view] {
            QList<QPushButton *> buttons;
            for (QPushButton *button : view->findChildren<QPushButton *>()) {
                if (button->text() == QStringLiteral("Elegir…"))
                    buttons.append(button);
            }
            if (buttons.isEmpty())
                return false;
            buttons.first()->click();
            return true;
        };
        opener.linkName = QStringLiteral("escudo.png");
        return opener;
    }
    }
    return opener;
}

QFileDialog *openChooser(QWidget *window)
{
    for (QFileDialog *dialog : window->findChildren<QFileDialog *>()) {
        if (dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Presses `button` as a screen reader does, through its accessible Press action.
bool pressAccessibly(QAbstractButton *button)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
    QAccessibleActionInterface *actions = accessible ? accessible->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

} // namespace

Q_DECLARE_METATYPE(Chooser)
Q_DECLARE_METATYPE(Closing)

class TestChooserLifetime final : public QObject
{
    Q_OBJECT

private:
    SettingsFixture m_f;

private Q_SLOTS:
    void init() { m_f.reset(); }

    void aChooserClosedWhileItsNotFoundBoxIsOpen_data()
    {
        QTest::addColumn<Chooser>("chooser");
        QTest::addColumn<Closing>("closing");
        const std::pair<const char *, Chooser> choosers[] = {
            {"CSV import", Chooser::CsvImport},  {"picture", Chooser::Picture},
            {"slides", Chooser::Slides},         {"video", Chooser::Video},
            {"background", Chooser::Background}, {"shield", Chooser::Shield},
        };
        for (const auto &[name, chooser] : choosers) {
            QTest::addRow("%s, Cancelar pressed", name) << chooser << Closing::CancelPressed;
            QTest::addRow("%s, its window goes", name) << chooser << Closing::WindowGoes;
        }
    }

    // A path typed into the chooser that names a dangling link makes it say the file is not
    // found, in a box of its own. Closing the chooser then, or the window it belongs to, closes
    // the box with it and picks nothing; the program goes on, and the window (when it stays)
    // opens its chooser again.
    void aChooserClosedWhileItsNotFoundBoxIsOpen()
    {
        QFETCH(Chooser, chooser);
        QFETCH(Closing, closing);
        QTemporaryDir folder;
        Opener opener = makeOpener(chooser, *m_f.model, folder.path());
        const QString link = folder.filePath(opener.linkName);
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("gone")), link));
        opener.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(opener.window.get()));
        QVERIFY(opener.open());
        QPointer<QFileDialog> dialog = openChooser(opener.window.get());
        QVERIFY(dialog);
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel);
        QVERIFY(cancel);
        QSignalSpy picked(dialog.data(), &QFileDialog::filesSelected);

        // Inside the box's own event loop: what the operator does while it is open.
        QPointer<QMessageBox> box;
        QString said;
        bool closed = false;
        bool rescued = false;
        QTimer watch;
        QElapsedTimer since;
        since.start();
        connect(&watch, &QTimer::timeout, this, [&] {
            if (!box && dialog) {
                for (QMessageBox *found : dialog->findChildren<QMessageBox *>()) {
                    if (found->isVisible())
                        box = found;
                }
            }
            if (box && !closed) {
                closed = true;
                said = box->text();
                if (closing == Closing::CancelPressed)
                    pressAccessibly(cancel);
                else
                    opener.window.reset();
            }
            // A box left open would hold the test for ever: it is closed, and the case fails.
            if (since.elapsed() > 5000) {
                watch.stop();
                rescued = true;
                if (box)
                    box->reject();
            }
        });
        watch.start(10);
        name->setText(link);
        QTest::keyClick(name, Qt::Key_Return);
        QTRY_VERIFY(closed || rescued);
        QTRY_VERIFY(dialog.isNull());
        watch.stop();
        QVERIFY2(!rescued, "the box stayed open when its chooser closed");
        QVERIFY2(said.contains(opener.linkName), qPrintable(said));
        QVERIFY(box.isNull() || !box->isVisible());
        QCOMPARE(picked.count(), 0);

        if (closing == Closing::WindowGoes) {
            QVERIFY(!opener.window);
            return;
        }
        QVERIFY(opener.window->isVisible());
        QVERIFY(opener.open());
        QPointer<QFileDialog> again = openChooser(opener.window.get());
        QVERIFY(again);
        again->reject();
        QTRY_VERIFY(again.isNull());
    }

    void theSaveChooserAsksBeforeReplacing_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("Reemplazar") << QStringLiteral("Reemplazar") << true;
        QTest::newRow("Cancelar keeps the file") << QStringLiteral("Cancelar") << false;
        QTest::newRow("Return keeps the file") << QStringLiteral("Return") << false;
        QTest::newRow("the chooser closed meanwhile") << QString() << false;
    }

    // Saving over a file asks first, in a box of the chooser's own; only "Reemplazar" picks it.
    void theSaveChooserAsksBeforeReplacing()
    {
        QFETCH(QString, answer);
        QFETCH(bool, chosen);
        QTemporaryDir folder;
        const QString existing = folder.filePath(QStringLiteral("jugadores.csv"));
        QVERIFY(writeBytes(existing, "LIC.;NOMBRE\r\n"));
        QWidget window;
        window.show();
        QtFileChooser chooser;
        QStringList picked;
        chooser.chooseFileToSave(&window, existing, QStringLiteral("csv"),
                                 [&picked](const QString &path) { picked.append(path); });
        QPointer<QFileDialog> dialog = openChooser(&window);
        QVERIFY(dialog);
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(existing);
        QTest::keyClick(name, Qt::Key_Return);
        auto *asking = qobject_cast<ChooserDialog *>(dialog.data());
        QVERIFY(asking);
        QPointer<QMessageBox> box = asking->question();
        QVERIFY(box);
        QTRY_VERIFY(box->isVisible());
        QVERIFY2(box->text().contains(QStringLiteral("jugadores.csv")), qPrintable(box->text()));
        QVERIFY(picked.isEmpty());

        if (answer == QStringLiteral("Return"))
            QTest::keyClick(box, Qt::Key_Return);
        else if (!answer.isEmpty())
            QVERIFY(press(box, answer));
        else
            QVERIFY(pressAccessibly(
                dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)));
        QTRY_VERIFY(box.isNull() || !box->isVisible());
        if (answer.isEmpty())
            QTRY_VERIFY(dialog.isNull());
        QCOMPARE(picked, chosen ? QStringList {existing} : QStringList());
        if (chosen)
            QTRY_VERIFY(dialog.isNull());
        else if (dialog)
            dialog->reject();
        QCOMPARE(readFile(existing), QByteArray("LIC.;NOMBRE\r\n"));
    }
};

VELMORA_TEST_MAIN(TestChooserLifetime)
#include "tst_chooserlifetime.moc"
