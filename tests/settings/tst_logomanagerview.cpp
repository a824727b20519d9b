/*
 * Drives LogoManagerView with drops, button presses and direct calls, and compares what ends up in
 * the logo files, the model, the toast and the alert. A test writes its sample pictures and sets
 * up the model first and then calls open(), because part of what it checks is what the window
 * finds when it is built. Imports end off the GUI thread, so results are read after isImporting()
 * has turned false or the alert has come up. The window is built on the fixture's model, so
 * cleanup() destroys it before the next init() resets that fixture.
 */
#include "app/AppAppearance.h"
#include "app/ManualClock.h"
#include "app/ScoreboardModel.h"
#include "app/UserDefaults.h"
#include "engine/DataFolder.h"
#include "settings/LogoDropZone.h"
#include "settings/LogoFiles.h"
#include "settings/LogoManagerView.h"

#include "ImageSamples.h"
#include "OddFiles.h"
#include "SettingsTesting.h"
#include "WidgetTesting.h"

#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace velmora::test;

class TestLogoManagerView final : public QObject
{
    Q_OBJECT

private:
    SettingsFixture m_f;
    // Null until open() runs. Declared after m_f, so that it is destroyed first should a test
    // object end with the window still there.
    std::unique_ptr<LogoManagerView> m_view;

    // Hands back the path of the file, so a call can stand directly as an argument. m_f.path()
    // with the same name finds the file again later.
    QString file(const QString &name, const QByteArray &bytes) { return m_f.file(name, bytes); }

    // Names and files that the window should start with have to be in place before this call.
    // Waiting for the exposure matters to the drops and key presses that follow, which need a
    // window on screen.
    void open()
    {
        m_view = std::make_unique<LogoManagerView>(*m_f.model, m_f.chooser);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }

private Q_SLOTS:
    // Qt Test runs this before every data row too, not just before every test function, so one
    // row's shields do not carry over into the next.
    void init() { m_f.reset(); }

    void cleanup()
    {
        // The alert is reached through the window, so it is closed while m_view still exists.
        // Tests that expect an alert can therefore leave it open.
        if (m_view && m_view->alert())
            m_view->alert()->close();
        m_view.reset();
    }

    // The column "stored" is the size expected in the slot's file afterwards. A row expects either
    // a toast or an alert, and an empty string means that none may show.
    void dropsOnTheZones_data()
    {
        QTest::addColumn<bool>("left");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("alert");
        QTest::newRow("a jpeg on the right becomes a png of its size")
            << false << QStringList {QStringLiteral("crest.jpg")} << QSize(120, 90)
            << QStringLiteral("Escudo visitante cargado") << QString();
        // The two pictures differ in size, 50 × 60 for the PNG and 120 × 90 for the JPEG, so the
        // stored size tells which of them was taken.
        QTest::newRow("of three files the first counts")
            << true
            << QStringList {QStringLiteral("crest.png"), QStringLiteral("notes.txt"),
                            QStringLiteral("crest.jpg")}
            << QSize(50, 60) << QStringLiteral("Escudo local cargado") << QString();
        // 10 × 10 is the size of the shield imported before the drop, so this row expects the
        // earlier picture to be still there.
        QTest::newRow("a text file alerts and the old file stays")
            << true << QStringList {QStringLiteral("notes.txt")} << QSize(10, 10) << QString()
            << QStringLiteral("El archivo no es una imagen que se pueda abrir.");
    }

    void dropsOnTheZones()
    {
        QFETCH(bool, left);
        QFETCH(QStringList, names);
        QFETCH(QSize, stored);
        QFETCH(QString, toast);
        QFETCH(QString, alert);
        // One opaque pixel on a transparent ground: the corner stays transparent, which the last
        // check of the test reads back from the stored file.
        QImage crest = filled(50, 60, Qt::transparent, QImage::Format_ARGB32);
        crest.setPixel(25, 30, qRgba(200, 0, 0, 255));
        // Building this list is what puts the three samples on disk. Each row then drops the ones
        // it names.
        const QStringList available {
            file(QStringLiteral("crest.jpg"), encoded(filled(120, 90, Qt::darkGreen), "jpeg")),
            file(QStringLiteral("crest.png"), encoded(crest, "png")),
            file(QStringLiteral("notes.txt"), "no image")};
        // Fills the same slot that the drop goes to, so that a refused file has something it could
        // wrongly replace.
        QVERIFY(
            importShield(file(QStringLiteral("old.png"), encoded(filled(10, 10, Qt::blue), "png")),
                         left, *m_f.model)
                .ok());
        const QString target = logoFileURL(left ? LogoSlot::LeftShield : LogoSlot::RightShield);
        // Kept as bytes, because a file written anew with the same picture would still match by
        // size.
        const QByteArray before = fileBytes(target);
        open();
        QStringList paths;
        for (const QString &name : std::as_const(names))
            paths.append(m_f.path(name));
        LogoDropZone *zone = left ? m_view->leftZone() : m_view->rightZone();
        const DropOutcome outcome
            = dragAndDrop(zone, zone->tile()->geometry().center(), localUrls(paths));
        // The text file has to be accepted here as well: its refusal comes after the drop, as an
        // alert, and not while dragging.
        QVERIFY(outcome.entered && outcome.dropped);
        // Read and stored off the GUI thread.
        QTRY_VERIFY(!m_view->isImporting());

        // Format and size are asked of the stored file itself, so the JPEG row fails if the
        // picture was copied as it came instead of being encoded as a PNG.
        QImageReader reader(target);
        QCOMPARE(reader.format(), QByteArray("png"));
        QCOMPARE(reader.size(), stored);
        // A missing toast becomes an empty string, which lets one comparison cover both the rows
        // with a toast and the row without.
        QCOMPARE(m_view->toast().value_or(QString()), toast);
        QCOMPARE(m_view->alert() ? m_view->alert()->informativeText() : QString(), alert);
        if (!alert.isEmpty()) {
            QCOMPARE(m_view->alert()->text(), QStringLiteral("No se ha podido cargar el escudo"));
            QCOMPARE(fileBytes(target), before);
        } else {
            // The window and the model hold their own view of the shield, so both must have moved
            // on to the new picture.
            QCOMPARE((left ? m_view->leftLogo() : m_view->rightLogo()).size(), stored);
            QCOMPARE((left ? m_f.model->leftLogo() : m_f.model->rightLogo()).size(), stored);
        }
        // The sample's one painted pixel is (25, 30), so alpha 0 at (0, 0) shows that transparency
        // survived the import.
        if (names.first() == QLatin1String("crest.png"))
            QCOMPARE(qAlpha(QImage(target).pixel(0, 0)), 0);
    }

    // All three slots are filled, then one is emptied through its button. The two other files must
    // outlive it, the event logo included, although this window has no zone for it in the test.
    void quitarDeletesOnlyItsFile()
    {
        const QString png = file(QStringLiteral("s.png"), encoded(filled(8, 8, Qt::red), "png"));
        for (const LogoSlot slot :
             {LogoSlot::LeftShield, LogoSlot::RightShield, LogoSlot::EventLogo})
            QVERIFY(importLogo(png, slot, *m_f.model).ok());
        // An empty team name gives the zone its general title, while a name with spaces around it
        // is shown exactly as stored, not trimmed.
        m_f.model->setTeamNameLeft(QString());
        m_f.model->setTeamNameRight(QStringLiteral("  C.T.T. Ñora "));
        open();
        QCOMPARE(m_view->leftZone()->title(), QStringLiteral("Equipo local"));
        QCOMPARE(m_view->rightZone()->title(), QStringLiteral("  C.T.T. Ñora "));
        // The button's name carries the title of its zone, which is what tells the left "Quitar"
        // from the right one.
        QVERIFY(press(m_view.get(), QStringLiteral("Quitar (Equipo local)"),
                      QStringLiteral("Equipo local")));
        QCOMPARE(m_view->toast(), std::optional<QString>(QStringLiteral("Escudo quitado")));
        QVERIFY(!QFile::exists(logoFileURL(LogoSlot::LeftShield)));
        QVERIFY(QFile::exists(logoFileURL(LogoSlot::RightShield)));
        QVERIFY(QFile::exists(eventLogoURL()));
        QVERIFY(m_f.model->leftLogo().isNull());
        // Without an image the zone offers no "Quitar".
        QVERIFY(!m_view->leftZone()->removeButton()->isVisible());
        QVERIFY(m_view->rightZone()->removeButton()->isVisible());
    }

    void theChooserFeedsTheZoneAndAFileDeletedByHandShowsEmpty()
    {
        // With no team name the zone is called "Equipo visitante", and the button looked up below
        // has that title in its name.
        m_f.model->setTeamNameRight(QString());
        open();
        // The answer is what the chooser gives back when the window asks, so it has to be set
        // before the button is pressed.
        m_f.chooser->answer = QStringList {
            file(QStringLiteral("c.bmp"), encoded(filled(30, 20, Qt::yellow), "bmp"))};
        QVERIFY(press(m_view.get(), QStringLiteral("Elegir… (Equipo visitante)"),
                      QStringLiteral("Equipo visitante")));
        QCOMPARE(m_f.chooser->lastKind, FileChooser::Kind::Images);
        QTRY_VERIFY(!m_view->isImporting());
        QCOMPARE(m_view->rightLogo().size(), QSize(30, 20));
        // The same window object is closed and shown again with the file deleted in between. It
        // must look at the disk on showing, as the picture it held before is no longer true.
        m_view->close();
        QVERIFY(QFile::remove(logoFileURL(LogoSlot::RightShield)));
        m_view->show();
        QVERIFY(m_view->rightLogo().isNull());
    }

    void aFolderThatCannotBeWrittenAlertsWithTheWriteError()
    {
        // A regular file takes the place of the folder, so nothing can be written below that path.
        // Unlike withdrawn permissions, this also holds for a root user.
        QVERIFY(writeBytes(SettingsFixture::logosFolder(), "a file where the folder should be"));
        open();
        m_view->importShield(file(QStringLiteral("ok.png"), encoded(filled(8, 8, Qt::red), "png")),
                             true);
        QTRY_VERIFY(!m_view->isImporting());
        QVERIFY(m_view->alert());
        QCOMPARE(m_view->alert()->text(), QStringLiteral("No se ha podido cargar el escudo"));
        QVERIFY(!m_view->alert()->informativeText().isEmpty());
        // The picture itself is good, so the alert must give another reason than a bad image. Its
        // exact words are left open.
        QVERIFY(m_view->alert()->informativeText()
                != QStringLiteral("El archivo no es una imagen que se pueda abrir."));
        QVERIFY(m_view->leftLogo().isNull());
        QVERIFY(!m_view->toast());
        m_view->alert()->close();
        // Removes the blocking file again, so that a folder can be made at this path afterwards.
        QVERIFY(QFile::remove(SettingsFixture::logosFolder()));
    }

    // A shield picked or dropped under a name that is no regular file (a pipe, which no reader
    // gets past until a writer comes; a folder; a device, which never ends) is refused as no
    // picture, nothing opens it, and the window and the server keep answering.
    void aFileThatIsNoRegularFileIsRefusedWithoutOpeningIt_data()
    {
        QTest::addColumn<OddFile::Kind>("kind");
        // "chooser" or "drop".
        QTest::addColumn<QString>("way");
        QTest::addColumn<Input>("input");
        const auto pipe = OddFile::Kind::Pipe;
        QTest::newRow("a pipe by the chooser, mouse") << pipe << "chooser" << Input::Mouse;
        QTest::newRow("a pipe by the chooser, keyboard") << pipe << "chooser" << Input::Keyboard;
        QTest::newRow("a pipe by the chooser, screen reader")
            << pipe << "chooser" << Input::ScreenReader;
        // A drop does not read the input column; the value is there because every column of a row
        // must be filled.
        QTest::newRow("a pipe dropped") << pipe << "drop" << Input::Mouse;
        QTest::newRow("a folder dropped") << OddFile::Kind::Folder << "drop" << Input::Mouse;
        QTest::newRow("a device by the chooser")
            << OddFile::Kind::Device << "chooser" << Input::Mouse;
    }

    void aFileThatIsNoRegularFileIsRefusedWithoutOpeningIt()
    {
        QFETCH(OddFile::Kind, kind);
        QFETCH(QString, way);
        QFETCH(Input, input);
        // An earlier shield in the right slot, 10 × 10, gives the refusal something to leave
        // untouched.
        QVERIFY(
            importShield(file(QStringLiteral("old.png"), encoded(filled(10, 10, Qt::blue), "png")),
                         false, *m_f.model)
                .ok());
        const QByteArray before = fileBytes(logoFileURL(LogoSlot::RightShield));
        m_f.model->setTeamNameRight(QString());
        // Declared before the odd file, so that it is destroyed after it and the folder still
        // exists while the odd file is taken down.
        QTemporaryDir folder;
        // The name ends in .png like that of a proper picture, so the refusal has to come from
        // what kind of file it is.
        const QString path = folder.filePath(QStringLiteral("crest.png"));
        const OddFile odd(kind, path);
        QVERIFY(odd.isMade());
        open();

        // Starts after open(), so the time taken to build and show the window is not counted as a
        // stall.
        const StallWatch stalls;
        if (way == QLatin1String("chooser")) {
            m_f.chooser->answer = QStringList {path};
            QVERIFY(operate(m_view.get(), QStringLiteral("Elegir… (Equipo visitante)"), input,
                            QStringLiteral("Equipo visitante")));
        } else {
            LogoDropZone *zone = m_view->rightZone();
            QVERIFY(
                dragAndDrop(zone, zone->tile()->geometry().center(), localUrls({path})).dropped);
        }
        // The wait is far longer than the 1500 ms allowed below, so a GUI thread held up for a few
        // seconds is reported with its measured time and not as a missing alert.
        QTRY_VERIFY_WITH_TIMEOUT(m_view->alert(), 10000);
        QVERIFY2(stalls.longestMs() < 1500, qPrintable(QString::number(stalls.longestMs())));
        QVERIFY(!odd.wasOpened());
        QCOMPARE(m_view->alert()->text(), QStringLiteral("No se ha podido cargar el escudo"));
        QCOMPARE(m_view->alert()->informativeText(),
                 QStringLiteral("El archivo no es una imagen que se pueda abrir."));
        // The refusal must leave both sides alone: the bytes on disk and the 10 × 10 shield that
        // the model holds.
        QCOMPARE(fileBytes(logoFileURL(LogoSlot::RightShield)), before);
        QCOMPARE(m_f.model->rightLogo().size(), QSize(10, 10));
        QVERIFY(!m_view->toast());
    }

    void returnCloses()
    {
        open();
        QSignalSpy accepted(m_view.get(), &QDialog::accepted);
        // The key goes to the window itself, with no button focused first. A count of exactly 1
        // also rules out closing twice from one key press.
        QTest::keyClick(m_view.get(), Qt::Key_Return);
        QCOMPARE(accepted.count(), 1);
    }

    void everyControlIsNamedAndTheWindowLooksRight_data()
    {
        QTest::addColumn<AppAppearance>("appearance");
        QTest::newRow("light") << AppAppearance::Light;
        QTest::newRow("dark") << AppAppearance::Dark;
    }

    void everyControlIsNamedAndTheWindowLooksRight()
    {
        QFETCH(AppAppearance, appearance);
        // Applied, and its events handled, before the window is built, so that the window starts
        // out in the right colours.
        applyAppearance(appearance);
        QCoreApplication::processEvents();
        QImage crest(200, 240, QImage::Format_ARGB32);
        crest.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is encoded, since an image should
            // not be read while a painter is still active on it.
            QPainter painter(&crest);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setBrush(QColor(0xD7, 0x26, 0x3D));
            painter.setPen(Qt::NoPen);
            painter.drawRoundedRect(QRectF(10, 10, 180, 220), 40, 40);
        }
        QVERIFY(
            importShield(file(QStringLiteral("crest.png"), encoded(crest, "png")), true, *m_f.model)
                .ok());
        m_f.model->setTeamNameLeft(QStringLiteral("C.T.T. Ñora"));
        // A name much longer than the other one, to show that text does not push the window beyond
        // its fixed width, which is compared below.
        m_f.model->setTeamNameRight(QStringLiteral("Club Deportivo Tenis de Mesa de Villanueva"));
        open();
        // The shield is read back off the GUI thread, and fades in.
        QTRY_VERIFY(!m_view->leftLogo().isNull());
        // Without this the screenshot could catch the shield halfway through its fade.
        finishAnimations(m_view.get());
        QCoreApplication::processEvents();
        VELMORA_VERIFY_CONTROLS_NAMED(m_view.get());
        QCOMPARE(m_view->width(), LogoManagerView::windowWidth);
        const QImage shot = m_view->grab().toImage();
        // The point (4, 4) lies in the window's background near its corner. Both sides are
        // booleans, so one line demands a dark ground in the dark row and a light one in the light
        // row.
        QCOMPARE(shot.pixelColor(4, 4).lightness() < 128, appearance == AppAppearance::Dark);
        // The row's tag serves as the name, so the light and dark pictures do not overwrite each
        // other.
        QVERIFY(!saveArtifact(shot, QString::fromLatin1(QTest::currentDataTag())).isEmpty());
    }
};

QTEST_MAIN(TestLogoManagerView)
#include "tst_logomanagerview.moc"
