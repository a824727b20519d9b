#include "panel/SheetHost.h"

#include "IsolatedHome.h"
#include "WidgetTesting.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The owner of the flags, as the flow and the model hold them.
class Flags final : public QObject
{
    Q_OBJECT

public:
    bool players() const { return m_players; }
    void setPlayers(bool value) { set(m_players, value, &Flags::playersChanged); }
    bool sheet() const { return m_sheet; }
    void setSheet(bool value) { set(m_sheet, value, &Flags::sheetChanged); }
    bool remote() const { return m_remote; }
    void setRemote(bool value) { set(m_remote, value, &Flags::remoteChanged); }
    std::optional<int> editingSet() const { return m_editingSet; }
    void setEditingSet(const std::optional<int> &value)
    {
        if (m_editingSet == value)
            return;
        m_editingSet = value;
        Q_EMIT editingSetChanged();
    }

    // An owner that does not let this flag fall from the sheet.
    bool holdRemote = false;

Q_SIGNALS:
    void playersChanged();
    void sheetChanged();
    void remoteChanged();
    void editingSetChanged();

private:
    void set(bool &flag, bool value, void (Flags::*changed)())
    {
        if (flag == value)
            return;
        flag = value;
        Q_EMIT(this->*changed)();
    }

    bool m_players = false;
    bool m_sheet = false;
    bool m_remote = false;
    std::optional<int> m_editingSet;
};

// How a stand-in sheet takes its size: fixed, its own but resizable, or its own and never
// smaller (a least size of its own, above what its layout needs).
enum class Shape { Fixed, Resizable, LeastSize };

// A stand-in sheet with a button that accepts it.
QDialog *makeSheet(QWidget *window, const QString &title)
{
    auto *dialog = new QDialog(window);
    dialog->setWindowTitle(title);
    auto *layout = new QVBoxLayout(dialog);
    auto *done = new QPushButton(QStringLiteral("Listo"), dialog);
    QObject::connect(done, &QPushButton::clicked, dialog, &QDialog::accept);
    layout->addWidget(done);
    return dialog;
}

struct Fixture
{
    QWidget window;
    Flags flags;
    SheetHost *host;
    QMap<QString, int> built;
    QList<QPointer<QDialog>> sheets;
    // Sizes each sheet as it is built, when set.
    std::function<void(QDialog *)> shape;

    Fixture()
    {
        window.resize(600, 400);
        window.show();
        host = new SheetHost(&window);
        const auto factory = [this](const QString &name) {
            return [this, name](QWidget *parent) {
                ++built[name];
                QDialog *dialog = makeSheet(parent, name);
                if (shape)
                    shape(dialog);
                sheets.append(dialog);
                return dialog;
            };
        };
        host->addSheet(QStringLiteral("players"), &flags, &Flags::players, &Flags::playersChanged,
                       &Flags::setPlayers, factory(QStringLiteral("players")));
        host->addSheet(QStringLiteral("sheet"), &flags, &Flags::sheet, &Flags::sheetChanged,
                       &Flags::setSheet, factory(QStringLiteral("sheet")));
        host->addSheet(
            QStringLiteral("remote"), &flags, &Flags::remote, &Flags::remoteChanged,
            [this] {
                if (!flags.holdRemote)
                    flags.setRemote(false);
            },
            factory(QStringLiteral("remote")));
        host->addSheet(QStringLiteral("editSet"), &flags, &Flags::editingSet,
                       &Flags::editingSetChanged, &Flags::setEditingSet,
                       factory(QStringLiteral("editSet")));
    }

    void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

} // namespace

Q_DECLARE_METATYPE(Shape)

class TestSheetHost final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aRaisedFlagOpensAWindowModalSheet()
    {
        Fixture f;
        f.flags.setPlayers(true);
        QDialog *sheet = f.host->currentSheet();
        QVERIFY(sheet);
        QCOMPARE(f.host->currentName(), QStringLiteral("players"));
        QVERIFY(sheet->isVisible());
        QCOMPARE(sheet->windowModality(), Qt::WindowModal);
        QCOMPARE(sheet->parentWidget(), &f.window);
        VELMORA_VERIFY_CONTROLS_NAMED(sheet);
    }

    void requestsWaitAndOpenInTheOrderTheyCame()
    {
        Fixture f;
        f.flags.setSheet(true);
        f.flags.setRemote(true);
        f.flags.setPlayers(true);
        QCOMPARE(f.host->currentName(), QStringLiteral("sheet"));
        QCOMPARE(f.host->waitingNames(),
                 (QStringList {QStringLiteral("remote"), QStringLiteral("players")}));
        QCOMPARE(f.sheets.size(), 1);

        // One that falls while waiting never shows.
        f.flags.setRemote(false);
        QVERIFY(velmora::test::press(f.host->currentSheet(), QStringLiteral("Listo")));
        QCOMPARE(f.flags.sheet(), false);
        QCOMPARE(f.host->currentName(), QStringLiteral("players"));
        QVERIFY(f.host->waitingNames().isEmpty());
        QCOMPARE(f.built.value(QStringLiteral("remote")), 0);

        f.flags.setPlayers(false);
        QCOMPARE(f.host->currentSheet(), nullptr);
        int visible = 0;
        for (const auto &sheet : std::as_const(f.sheets))
            visible += sheet && sheet->isVisible();
        QCOMPARE(visible, 0);
    }

    // A window the operator asks for while another sheet shows does not wait for it: its flag
    // falls at once, and nothing opens when the sheet in front closes. A question still waits.
    void aRequestThatCannotWaitIsDropped()
    {
        Fixture f;
        f.host->setWhenBusy({QStringLiteral("players"), QStringLiteral("editSet")},
                            SheetHost::WhenBusy::Drop);
        f.flags.setSheet(true);
        f.flags.setPlayers(true);
        f.flags.setEditingSet(1);
        f.flags.setRemote(true);
        QCOMPARE(f.host->currentName(), QStringLiteral("sheet"));
        QVERIFY(!f.flags.players());
        QCOMPARE(f.flags.editingSet(), std::nullopt);
        QCOMPARE(f.host->waitingNames(), QStringList {QStringLiteral("remote")});

        QVERIFY(velmora::test::press(f.host->currentSheet(), QStringLiteral("Listo")));
        QCOMPARE(f.host->currentName(), QStringLiteral("remote"));
        f.flags.setRemote(false);
        QCOMPARE(f.host->currentSheet(), nullptr);
        QCOMPARE(f.built.value(QStringLiteral("players")), 0);
        QCOMPARE(f.built.value(QStringLiteral("editSet")), 0);

        // With the window free, it opens at once.
        f.flags.setPlayers(true);
        QCOMPARE(f.host->currentName(), QStringLiteral("players"));
    }

    // A question waiting behind a window the operator opened is announced on that window, a line
    // per question in the order they will open (by its title, or as a question when it has none),
    // and the window is as before once none waits. Behind another question nothing is said: it
    // opens as that one is answered.
    void waitingQuestionsAreAnnouncedOnTheWindowInFront_data()
    {
        QTest::addColumn<bool>("frontIsAQuestion");
        QTest::addColumn<QStringList>("waiting");
        QTest::newRow("window, a question") << false << QStringList {QStringLiteral("sheet")};
        QTest::newRow("window, two questions")
            << false << QStringList {QStringLiteral("remote"), QStringLiteral("sheet")};
        QTest::newRow("question, a question") << true << QStringList {QStringLiteral("sheet")};
    }

    void waitingQuestionsAreAnnouncedOnTheWindowInFront()
    {
        QFETCH(bool, frontIsAQuestion);
        QFETCH(QStringList, waiting);
        Fixture f;
        f.host->setWhenBusy({QStringLiteral("players")}, SheetHost::WhenBusy::Drop);
        QString title = QStringLiteral("Fin de set");
        f.host->setTitle(QStringLiteral("sheet"), [&title] { return title; });
        if (frontIsAQuestion)
            f.flags.setEditingSet(0);
        else
            f.flags.setPlayers(true);
        QPointer<QDialog> front = f.host->currentSheet();
        QVERIFY(front);
        const QSize before = front->size();
        for (const QString &name : waiting) {
            if (name == QLatin1String("sheet"))
                f.flags.setSheet(true);
            else
                f.flags.setRemote(true);
        }
        QCOMPARE(f.host->waitingNames(), waiting);
        QCOMPARE(f.host->currentSheet(), front.data());
        QPointer<WaitingQuestionNotice> notice = f.host->waitingNotice();
        if (frontIsAQuestion) {
            QVERIFY(!notice);
            QCOMPARE(front->size(), before);
            return;
        }
        QVERIFY(notice && notice->parentWidget() == front && notice->isVisible());
        const auto expectedText = [&waiting, &title] {
            QStringList lines;
            for (const QString &name : waiting) {
                lines.append(WaitingQuestionNotice::lineFor(
                    name == QLatin1String("sheet") ? title : QString()));
            }
            return lines.join(u'\n');
        };
        QCOMPARE(notice->text(), expectedText());
        QCOMPARE(front->size(), before + QSize(0, notice->height()));
        // The title as it reads now, at the next change.
        title = QStringLiteral("Fin de partido");
        f.host->refresh();
        QCOMPARE(notice->text(), expectedText());

        f.flags.setSheet(false);
        f.flags.setRemote(false);
        QCOMPARE(f.host->waitingNotice(), nullptr);
        QVERIFY(!notice || !notice->isVisible());
        QCOMPARE(front->size(), before);
        QCOMPARE(f.host->currentSheet(), front.data());
    }

    // A window the operator opened, wherever it stands on its screen, makes room for the notice of
    // a question waiting behind it without leaving the screen's visible area: it grows, moves up
    // where it would reach past the bottom edge, or gives the room inside where the screen has
    // none. A window taller than the screen opens as tall as it allows, also one whose own least
    // size is taller (its layout needs less). Once the notice goes, the window has the size and
    // the place it had.
    void aNoticeKeepsTheWindowOnItsScreen_data()
    {
        QTest::addColumn<QSize>("ownSize");
        QTest::addColumn<Shape>("shape");
        // From the frame's bottom to the visible area's bottom, as the window is placed.
        QTest::addColumn<int>("gapBelow");
        QTest::newRow("fixed size, room below") << QSize(400, 300) << Shape::Fixed << 300;
        QTest::newRow("fixed size, at the bottom edge") << QSize(400, 300) << Shape::Fixed << 0;
        QTest::newRow("resizable, at the bottom edge") << QSize(400, 300) << Shape::Resizable << 0;
        QTest::newRow("as tall as the screen") << QSize(400, 10000) << Shape::Fixed << 0;
        QTest::newRow("resizable, as tall as the screen")
            << QSize(400, 10000) << Shape::Resizable << 0;
        QTest::newRow("least size taller than the screen")
            << QSize(400, 10000) << Shape::LeastSize << 0;
    }

    void aNoticeKeepsTheWindowOnItsScreen()
    {
        QFETCH(QSize, ownSize);
        QFETCH(Shape, shape);
        QFETCH(int, gapBelow);
        Fixture f;
        f.shape = [&](QDialog *dialog) {
            if (shape == Shape::Fixed)
                dialog->setFixedSize(ownSize);
            else
                dialog->resize(ownSize);
            if (shape == Shape::LeastSize)
                dialog->setMinimumSize(ownSize);
        };
        f.host->setWhenBusy({QStringLiteral("players")}, SheetHost::WhenBusy::Drop);
        f.flags.setPlayers(true);
        QPointer<QDialog> front = f.host->currentSheet();
        QVERIFY(front && QTest::qWaitForWindowExposed(front));
        const QRect area = front->screen()->availableGeometry();
        const QMargins decorations = front->windowHandle()->frameMargins();
        const int room = area.height() - decorations.top() - decorations.bottom();
        QCOMPARE(front->size(), QSize(ownSize.width(), std::min(ownSize.height(), room)));
        front->move(area.left() + 50,
                    area.bottom() + 1 - gapBelow - front->frameGeometry().height());
        const QRect opened = front->frameGeometry();
        QVERIFY(area.contains(opened));

        f.flags.setSheet(true);
        QPointer<WaitingQuestionNotice> notice = f.host->waitingNotice();
        QVERIFY(notice && notice->isVisible());
        const QRect withNotice = front->frameGeometry();
        QVERIFY2(area.contains(withNotice),
                 qPrintable(u"%1,%2 %3x%4"_s.arg(withNotice.x())
                                .arg(withNotice.y())
                                .arg(withNotice.width())
                                .arg(withNotice.height())));
        QCOMPARE(
            front->height(),
            std::min(opened.height() - decorations.top() - decorations.bottom() + notice->height(),
                     room));
        QCOMPARE(withNotice.left(), opened.left());
        // The bottom edge stays, or the window moves up just as far as it has to.
        QCOMPARE(withNotice.bottom(), std::min(opened.bottom() + notice->height(), area.bottom()));
        auto *done = velmora::test::findControl(front, QStringLiteral("Listo"));
        QVERIFY(done);
        const QRect button(done->mapTo(front, QPoint(0, 0)), done->size());
        QVERIFY(front->rect().contains(button));
        QVERIFY(!notice->geometry().intersects(button));

        f.flags.setSheet(false);
        QVERIFY(!f.host->waitingNotice());
        QCOMPARE(front->frameGeometry(), opened);
    }

    // Two hosts on one window (the panel's and the home screen's) show one sheet at a time: a
    // question of one waits while a sheet of the other stands over the window, a window asked
    // for is dropped, and the question opens as the window comes free.
    void twoHostsOnOneWindowShowOneSheetAtATime()
    {
        // The home screen's flag outlives both hosts, which go with the window.
        Flags homeFlags;
        Fixture f;
        auto *home = new QWidget(&f.window);
        home->show();
        auto *homeHost = new SheetHost(home);
        homeHost->addSheet(QStringLiteral("setUp"), &homeFlags, &Flags::sheet, &Flags::sheetChanged,
                           &Flags::setSheet, [](QWidget *parent) {
                               return makeSheet(parent, QStringLiteral("setUp"));
                           });
        homeHost->setWhenBusy({QStringLiteral("setUp")}, SheetHost::WhenBusy::Drop);
        f.host->setWhenBusy({QStringLiteral("players")}, SheetHost::WhenBusy::Drop);

        homeFlags.setSheet(true);
        QCOMPARE(homeHost->currentName(), QStringLiteral("setUp"));
        f.flags.setSheet(true);
        f.flags.setPlayers(true);
        QCOMPARE(f.host->currentSheet(), nullptr);
        QCOMPARE(f.host->waitingNames(), QStringList {QStringLiteral("sheet")});
        QVERIFY(!f.flags.players());

        homeFlags.setSheet(false);
        QCOMPARE(homeHost->currentSheet(), nullptr);
        // Once Qt has told the window it is free (see below).
        QTRY_COMPARE(f.host->currentName(), QStringLiteral("sheet"));
        // And the other way round.
        homeFlags.setSheet(true);
        QCOMPARE(homeHost->currentSheet(), nullptr);
        QVERIFY(!homeFlags.sheet());
    }

    void aWaitingSheetOpensOnceQtHasToldTheWindowItIsFree_data()
    {
        QTest::addColumn<bool>("destroyed");
        QTest::newRow("the modal window hidden") << false;
        QTest::newRow("the modal window destroyed while shown") << true;
    }

    // A modal window over the window that is none of the host's (the import's progress) goes:
    // Qt then walks its list of windows, telling each that it is free. A sheet that waited for
    // it opens once that walk is over, never inside it, where the sheet's new window would
    // change the list under Qt's feet.
    void aWaitingSheetOpensOnceQtHasToldTheWindowItIsFree()
    {
        QFETCH(bool, destroyed);
        Fixture f;
        auto *modal = new QDialog(&f.window);
        modal->setWindowModality(Qt::WindowModal);
        modal->open();
        f.flags.setSheet(true);
        QCOMPARE(f.host->currentSheet(), nullptr);
        QCOMPARE(f.host->waitingNames(), QStringList {QStringLiteral("sheet")});

        if (destroyed)
            delete modal;
        else
            modal->hide();
        QCOMPARE(f.built.value(QStringLiteral("sheet")), 0);
        QTRY_COMPARE(f.host->currentName(), QStringLiteral("sheet"));
        QVERIFY(f.host->currentSheet()->isVisible());
        QCOMPARE(f.built.value(QStringLiteral("sheet")), 1);
    }

    // The window under its sheet never keeps the keyboard: brought to the front (by the
    // desktop, by a click), it hands the keys on to the sheet.
    void theWindowUnderItsSheetHandsOnTheKeyboard()
    {
        Fixture f;
        f.flags.setPlayers(true);
        QDialog *sheet = f.host->currentSheet();
        QTRY_COMPARE(QGuiApplication::focusWindow(), sheet->windowHandle());
        f.window.activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), sheet->windowHandle());

        // A window of the sheet's own over it takes them in turn.
        QDialog inner(sheet);
        inner.setWindowModality(Qt::WindowModal);
        inner.open();
        QTRY_COMPARE(QGuiApplication::focusWindow(), inner.windowHandle());
        f.window.activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), inner.windowHandle());
    }

    void closingFromInsideLowersTheFlag_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("rejected");
        QTest::newRow("accept") << QStringLiteral("accept") << false;
        QTest::newRow("reject") << QStringLiteral("reject") << true;
        QTest::newRow("close()") << QStringLiteral("close") << false;
        QTest::newRow("Escape") << QStringLiteral("escape") << false;
        QTest::newRow("title bar") << QStringLiteral("titlebar") << false;
    }

    void closingFromInsideLowersTheFlag()
    {
        QFETCH(QString, how);
        QFETCH(bool, rejected);
        Fixture f;
        f.flags.setEditingSet(2);
        f.flags.setPlayers(true);
        QPointer<QDialog> sheet = f.host->currentSheet();
        QCOMPARE(f.host->currentName(), QStringLiteral("editSet"));
        QSignalSpy rejections(sheet.data(), &QDialog::rejected);
        QSignalSpy closed(f.host, &SheetHost::sheetClosed);

        if (how == QLatin1String("accept"))
            sheet->accept();
        else if (how == QLatin1String("reject"))
            sheet->reject();
        else if (how == QLatin1String("close"))
            sheet->close();
        else if (how == QLatin1String("escape"))
            QTest::keyClick(sheet, Qt::Key_Escape);
        else
            sheet->windowHandle()->close();

        QCOMPARE(f.flags.editingSet(), std::nullopt);
        QCOMPARE(closed.size(), 1);
        QCOMPARE(closed.first().first().toString(), QStringLiteral("editSet"));
        QCOMPARE(rejections.size(), rejected ? 1 : 0);
        QVERIFY(sheet && !sheet->isVisible());
        f.flushDeletes();
        QVERIFY(!sheet);
        // The next request follows.
        QCOMPARE(f.host->currentName(), QStringLiteral("players"));
    }

    void aSheetClosedFromItsOwnWarningHandsOnToTheWaitingQuestion_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("a click on its button") << false;
        QTest::newRow("Return") << true;
    }

    // A sheet whose warning accepts it in the middle of the warning's click (the Acta's "No se ha
    // guardado el acta"): the question that waited opens as the warning goes, in front, as the
    // operator's answer at the scoreboard, not as one that came while another program was in
    // front.
    void aSheetClosedFromItsOwnWarningHandsOnToTheWaitingQuestion()
    {
        QFETCH(bool, byKey);
        Fixture f;
        f.flags.setSheet(true);
        QPointer<QDialog> sheet = f.host->currentSheet();
        QTRY_COMPARE(QGuiApplication::focusWindow(), sheet->windowHandle());
        f.flags.setRemote(true);
        QCOMPARE(f.host->waitingNames(), QStringList {QStringLiteral("remote")});

        auto *warning = new QMessageBox(sheet);
        warning->setAttribute(Qt::WA_DeleteOnClose);
        warning->setWindowModality(Qt::WindowModal);
        warning->setText(QStringLiteral("No guardada"));
        QPushButton *save = warning->addButton(QStringLiteral("Guardar"), QMessageBox::AcceptRole);
        warning->setDefaultButton(save);
        connect(warning, &QMessageBox::buttonClicked, sheet, &QDialog::accept);
        warning->open();
        QTRY_COMPARE(QGuiApplication::focusWindow(), warning->windowHandle());
        bool openedBehind = true;
        connect(f.host, &SheetHost::sheetOpened, this,
                [&] { openedBehind = f.host->isWaitingBehindAnotherProgram(); });

        if (byKey)
            QTest::keyClick(warning, Qt::Key_Return);
        else
            QTest::mouseClick(save, Qt::LeftButton);

        QVERIFY(!f.flags.sheet());
        QTRY_COMPARE(f.host->currentName(), QStringLiteral("remote"));
        QDialog *question = f.host->currentSheet();
        QVERIFY(!openedBehind);
        QCOMPARE(question->windowModality(), Qt::WindowModal);
        QTRY_COMPARE(QGuiApplication::focusWindow(), question->windowHandle());
    }

    void aFlagFallingFromElsewhereClosesWithoutAnAction()
    {
        Fixture f;
        f.flags.setPlayers(true);
        QPointer<QDialog> sheet = f.host->currentSheet();
        QSignalSpy finished(sheet.data(), &QDialog::finished);
        f.flags.setPlayers(false);
        QCOMPARE(f.host->currentSheet(), nullptr);
        QVERIFY(!sheet->isVisible());
        QCOMPARE(finished.size(), 0);
        f.flushDeletes();
        QVERIFY(!sheet);
    }

    void eachOpeningBuildsAFreshSheet()
    {
        Fixture f;
        f.flags.setPlayers(true);
        QPointer<QDialog> first = f.host->currentSheet();
        first->setProperty("typed", QStringLiteral("algo"));
        first->reject();
        f.flushDeletes();
        f.flags.setPlayers(true);
        QCOMPARE(f.built.value(QStringLiteral("players")), 2);
        QVERIFY(!first);
        QVERIFY(!f.host->currentSheet()->property("typed").isValid());
    }

    void anOwnerKeepingItsFlagKeepsTheSheet()
    {
        Fixture f;
        f.flags.holdRemote = true;
        f.flags.setRemote(true);
        QPointer<QDialog> sheet = f.host->currentSheet();
        // Escape asks; the owner says no: the same sheet stays, with what it holds.
        QTest::keyClick(sheet, Qt::Key_Escape);
        QCOMPARE(f.host->currentSheet(), sheet.data());
        QVERIFY(sheet->isVisible());
        // A sheet that closes itself anyway comes back, so the flag never stands without it.
        sheet->accept();
        QVERIFY(f.flags.remote());
        QVERIFY(f.host->currentSheet());
        QVERIFY(f.host->currentSheet() != sheet.data());
        QCOMPARE(f.built.value(QStringLiteral("remote")), 2);
    }

    void aFlagAlreadyUpWhenRegisteredOpens()
    {
        QWidget window;
        window.show();
        Flags flags;
        flags.setSheet(true);
        SheetHost host(&window);
        host.addSheet(QStringLiteral("sheet"), &flags, &Flags::sheet, &Flags::sheetChanged,
                      &Flags::setSheet,
                      [](QWidget *parent) { return makeSheet(parent, QStringLiteral("sheet")); });
        QCOMPARE(host.currentName(), QStringLiteral("sheet"));
    }
};

VELMORA_TEST_MAIN(TestSheetHost)
#include "tst_sheethost.moc"
