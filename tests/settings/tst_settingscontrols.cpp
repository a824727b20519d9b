/*
 * Checks the settings controls from outside: a stored value is set, the user's part is played by a
 * click, key, slider action or drop, and then what is shown is compared with the signals sent.
 * QtTest runs the private slots one after another; a slot ending in _data fills the table for the
 * slot named without that ending, which runs once per row and reads the columns by name with
 * QFETCH. The widgets are built inside the test functions, so no row sees what another left. A
 * rule that recurs is that setting a value from code must not emit the signal meant for the user's
 * edits.
 */
#include "settings/ColorWell.h"
#include "settings/FileChooser.h"
#include "settings/LogoDropZone.h"
#include "settings/PercentSlider.h"
#include "settings/SegmentedChoice.h"
#include "settings/Stepper.h"

#include "SettingsTesting.h"
#include "WidgetTesting.h"

#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVariantAnimation>
#include <QtTest>

using namespace velmora::test;

// QtTest keeps table cells by meta-type, so the enum has to be declared before it can be a
// column's type.
Q_DECLARE_METATYPE(FileChooser::Kind)

class TestSettingsControls final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The desktop's chooser opens in a folder of the user's that exists: the one for the kind
    // of file, else Documents, else the home folder; never the folder the program was started
    // from.
    void theChooserOpensInTheUsersFolders_data()
    {
        QTest::addColumn<FileChooser::Kind>("kind");
        QTest::addColumn<QStringList>("folders");
        // Relative to the temporary home; an empty text stands for the home folder itself.
        QTest::addColumn<QString>("opensIn");
        using Kind = FileChooser::Kind;
        const QString pictures = QStringLiteral("Pictures");
        const QString videos = QStringLiteral("Videos");
        const QString documents = QStringLiteral("Documents");
        QTest::newRow("images, a new home") << Kind::Images << QStringList() << QString();
        QTest::newRow("images, with Pictures")
            << Kind::Images << QStringList {pictures, documents} << pictures;
        QTest::newRow("images, with Documents only")
            << Kind::Images << QStringList {documents} << documents;
        QTest::newRow("videos, a new home") << Kind::Videos << QStringList() << QString();
        QTest::newRow("videos, with Videos")
            << Kind::Videos << QStringList {videos, documents} << videos;
        QTest::newRow("videos, with Documents only")
            << Kind::Videos << QStringList {documents} << documents;
    }

    // Points HOME at a temporary folder holding just the row's subfolders, so the result does not
    // depend on the folders of whoever runs the test.
    void theChooserOpensInTheUsersFolders()
    {
        QFETCH(FileChooser::Kind, kind);
        QFETCH(QStringList, folders);
        QFETCH(QString, opensIn);
        QTemporaryDir home;
        const QByteArray homeBefore = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        // A failed QVERIFY or QCOMPARE returns from the function at once, so the old HOME is put
        // back by a guard and not by a last statement. The guard is declared after the temporary
        // folder and so runs before that folder is deleted.
        const auto restore = qScopeGuard([homeBefore] { qputenv("HOME", homeBefore); });
        for (const QString &folder : folders)
            QVERIFY(QDir(home.path()).mkpath(folder));

        QWidget window;
        window.show();
        DialogFileChooser chooser;
        chooser.choose(&window, kind, false, [](const QStringList &) {});
        // The dialog is found as a child of the window given to choose(), which must have returned
        // with the dialog already built.
        auto *dialog = window.findChild<QFileDialog *>();
        QVERIFY(dialog);
        // Canonical paths are compared because the temporary folder may be reached through a
        // symbolic link, which would make two names of one folder differ.
        QCOMPARE(dialog->directory().canonicalPath(), QDir(home.filePath(opensIn)).canonicalPath());
        dialog->reject();
    }

    void stepperShowsWhatIsStoredAndStepsIntoItsRange_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("canGoUp");
        QTest::addColumn<bool>("canGoDown");
        QTest::newRow("inside, up") << 8 << true << 9 << true << true;
        QTest::newRow("inside, down") << 8 << false << 7 << true << true;
        // A stored value outside 2 to 120 is shown as it is, and the first step lands on the
        // nearer end: 0 goes up to 2 and not to 1, and 500 goes down to 120 and not to 499.
        QTest::newRow("below the range, up lands on the minimum")
            << 0 << true << 2 << true << false;
        QTest::newRow("above the range, down lands on the maximum")
            << 500 << false << 120 << false << true;
        QTest::newRow("at the top, up does nothing") << 120 << true << 120 << false << true;
        QTest::newRow("at the bottom, down does nothing") << 2 << false << 2 << true << false;
    }

    void stepperShowsWhatIsStoredAndStepsIntoItsRange()
    {
        QFETCH(int, stored);
        QFETCH(bool, up);
        QFETCH(int, after);
        QFETCH(bool, canGoUp);
        QFETCH(bool, canGoDown);
        Stepper stepper;
        stepper.setRange(2, 120);
        stepper.setLabelFormat(QStringLiteral("Cada imagen: %1 segundos"));
        // The spy is attached before setValue(), so that a signal sent by mistake while loading
        // the stored value would be counted.
        QSignalSpy edited(&stepper, &Stepper::edited);
        stepper.setValue(stored);
        QCOMPARE(stepper.text(), QStringLiteral("Cada imagen: %1 segundos").arg(stored));
        QCOMPARE(stepper.accessibleName(), stepper.text());
        QCOMPARE(edited.count(), 0);
        (up ? stepper.increaseButton() : stepper.decreaseButton())->click();
        QCOMPARE(stepper.value(), after);
        // A click that changes nothing must stay silent: at 120 the up button leaves the value at
        // 120 and the count at 0, while 8 to 9 gives exactly one signal.
        QCOMPARE(edited.count(), after == stored ? 0 : 1);
        // The buttons are checked after the click, so the two columns describe the new value: 0
        // stepped up to 2 can go on up but no further down.
        QCOMPARE(stepper.increaseButton()->isEnabled(), canGoUp);
        QCOMPARE(stepper.decreaseButton()->isEnabled(), canGoDown);
        // Each arrow says which setting it changes.
        QCOMPARE(stepper.increaseButton()->accessibleName(),
                 QStringLiteral("Más (%1)").arg(stepper.text()));
        QCOMPARE(stepper.decreaseButton()->accessibleName(),
                 QStringLiteral("Menos (%1)").arg(stepper.text()));
    }

    // The keys go to the stepper itself and not to its buttons. Up takes 12 to 13, then two
    // presses of Down take it through 12 to 11.
    void stepperFollowsTheArrowKeys()
    {
        Stepper stepper;
        stepper.setRange(2, 60);
        stepper.setValue(12);
        QTest::keyClick(&stepper, Qt::Key_Up);
        QCOMPARE(stepper.value(), 13);
        QTest::keyClick(&stepper, Qt::Key_Down);
        QTest::keyClick(&stepper, Qt::Key_Down);
        QCOMPARE(stepper.value(), 11);
    }

    void percentSliderStoresItsEndsAndShowsAnyValue_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("position");
        // Positions count steps of five from the minimum: (100 - 50) / 5 = 10. A value of 97 gives
        // 9.4 and sits at 9, and 400 is held at the last step, (180 - 50) / 5 = 26.
        QTest::newRow("size at 100") << 50 << 180 << 100 << 10;
        QTest::newRow("size at 97, between two steps") << 50 << 180 << 97 << 9;
        QTest::newRow("size stored above its range") << 50 << 180 << 400 << 26;
        QTest::newRow("backdrop at 0") << 0 << 100 << 0 << 0;
    }

    void percentSliderStoresItsEndsAndShowsAnyValue()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, stored);
        QFETCH(int, position);
        PercentSlider slider(minimum, maximum);
        QSignalSpy edited(&slider, &PercentSlider::edited);
        slider.setValue(stored);
        // The label keeps the exact stored number even where the handle cannot: 97 reads "97 %"
        // with the handle at 9, which stands for 95.
        QCOMPARE(slider.valueLabel()->text(), QString::number(stored) + QStringLiteral(" %"));
        QCOMPARE(slider.slider()->value(), position);
        QCOMPARE(edited.count(), 0);
        // No row starts at position 3, so this is a real move and must emit. It stands for minimum
        // + 3 × 5, which is 65 in the size rows and 15 in the backdrop row.
        slider.slider()->setValue(3);
        // takeLast() also removes the signal from the spy, so the next check cannot pass on an old
        // one.
        QCOMPARE(edited.takeLast().at(0).toInt(), minimum + 15);
        slider.slider()->triggerAction(QAbstractSlider::SliderToMinimum);
        QCOMPARE(edited.takeLast().at(0).toInt(), minimum);
        // Both ends have to be reachable exactly, so the last position gives 180 or 100 and not a
        // value one step short.
        slider.slider()->triggerAction(QAbstractSlider::SliderToMaximum);
        QCOMPARE(edited.takeLast().at(0).toInt(), maximum);
        QCOMPARE(slider.valueLabel()->text(), QString::number(maximum) + QStringLiteral(" %"));
        // Steps of five from the minimum.
        slider.slider()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(slider.value(), maximum - 5);
        QCOMPARE(slider.slider()->width(), PercentSlider::sliderWidth);
    }

    // Follows a choice from a known value to an unknown one and then to a click, as a stored text
    // may name no segment.
    void segmentedChoiceAllowsNone()
    {
        SegmentedChoice choice;
        choice.setLabel(QStringLiteral("Publicidad en OBS"));
        choice.addSegment(QStringLiteral("manual"), QStringLiteral("Manual"));
        choice.addSegment(QStringLiteral("auto"), QStringLiteral("Automática"));
        choice.show();
        QSignalSpy activated(&choice, &SegmentedChoice::activated);
        choice.setValue(QStringLiteral("auto"));
        QVERIFY(choice.segment(QStringLiteral("auto"))->isChecked());
        // No segment has this key. The value then reads as empty and the earlier choice is
        // cleared, so the control never shows a choice that is not stored.
        choice.setValue(QStringLiteral("sometimes"));
        QCOMPARE(choice.value(), QString());
        QVERIFY(!choice.segment(QStringLiteral("auto"))->isChecked());
        QVERIFY(!choice.segment(QStringLiteral("manual"))->isChecked());
        // Neither of the two setValue() calls counts as the user's act; the first signal comes
        // with the press below.
        QCOMPARE(activated.count(), 0);
        QVERIFY(press(&choice, QStringLiteral("Manual")));
        QCOMPARE(activated.count(), 1);
        QCOMPARE(choice.value(), QStringLiteral("manual"));
        // The chosen segment clicked again stays chosen.
        QVERIFY(press(&choice, QStringLiteral("Manual")));
        QVERIFY(choice.segment(QStringLiteral("manual"))->isChecked());
        QCOMPARE(choice.accessibleName(), QStringLiteral("Publicidad en OBS"));
        VELMORA_VERIFY_CONTROLS_NAMED(&choice);
    }

    // Transparency is dropped on both ways in: from code through setColor() and from the colour
    // dialog.
    void colorWellKeepsColoursOpaque()
    {
        QWidget window;
        auto *well = new ColorWell(&window);
        well->setLabel(QStringLiteral("Color del cartel y del rótulo"));
        QSignalSpy edited(well, &ColorWell::edited);
        well->setColor(QColor(255, 0, 0, 40));
        // QColor's comparison includes alpha, so this holds only if the 40 given above has become
        // 255.
        QCOMPARE(well->color(), QColor(255, 0, 0));
        QCOMPARE(edited.count(), 0);
        window.show();
        QVERIFY(press(&window, QStringLiteral("Color del cartel y del rótulo")));
        // The dialog is read after the press, which is what opens it.
        QVERIFY(well->chooser());
        QVERIFY(!well->chooser()->testOption(QColorDialog::ShowAlphaChannel));
        // Stands for the user picking a colour. One change gives one signal at once, without
        // waiting for the dialog to be accepted, and the alpha of 10 does not come through.
        well->chooser()->setCurrentColor(QColor(0, 0, 255, 10));
        QCOMPARE(edited.count(), 1);
        QCOMPARE(edited.first().at(0).value<QColor>(), QColor(0, 0, 255));
        well->chooser()->close();
    }

    // The columns are the dropped addresses, whether a filter is set on the zone, whether the drop
    // is taken, and the path then reported. Rows that are not taken leave the path empty, and it
    // is not compared for them.
    void dropZoneTakesTheFirstLocalFileItAccepts_data()
    {
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<bool>("imagesOnly");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("file");
        const auto local = [](const char *name) {
            return QUrl::fromLocalFile(QStringLiteral("/data/") + QLatin1String(name));
        };
        QTest::newRow("one file") << QList<QUrl> {local("a.png")} << false << true << "/data/a.png";
        QTest::newRow("three files: the first")
            << QList<QUrl> {local("b.jpg"), local("a.png"), local("c.txt")} << false << true
            << "/data/b.jpg";
        QTest::newRow("any file unless the owner says otherwise")
            << QList<QUrl> {local("notes.txt")} << false << true << "/data/notes.txt";
        QTest::newRow("a movie where only images go")
            << QList<QUrl> {local("clip.mp4")} << true << false << "";
        QTest::newRow("no local file")
            << QList<QUrl> {QUrl(QStringLiteral("https://example.org/a.png"))} << false << false
            << "";
        QTest::newRow("no file at all") << QList<QUrl> {} << false << false << "";
    }

    void dropZoneTakesTheFirstLocalFileItAccepts()
    {
        QFETCH(QList<QUrl>, urls);
        QFETCH(bool, imagesOnly);
        QFETCH(bool, taken);
        QFETCH(QString, file);
        LogoDropZone zone;
        zone.setTitle(QStringLiteral("Equipo local"));
        // Without this call the zone keeps its default, under which even notes.txt is taken. The
        // filter here refuses nothing but names ending in .mp4.
        if (imagesOnly)
            zone.setAcceptsFile(
                [](const QString &path) { return !path.endsWith(QLatin1String(".mp4")); });
        zone.resize(260, 240);
        zone.show();
        QSignalSpy chosen(&zone, &LogoDropZone::fileChosen);
        // geometry() gives the tile's place in its parent's coordinates, as the drop is sent to
        // the zone and not to the tile.
        const DropOutcome outcome = dragAndDrop(&zone, zone.tile()->geometry().center(), urls);
        QCOMPARE(outcome.dropped, taken);
        QCOMPARE(chosen.count(), taken ? 1 : 0);
        if (taken)
            QCOMPARE(chosen.first().at(0).toString(), file);
        // The mark shown while something hovers must be gone after a refused drop as well as after
        // a taken one.
        QVERIFY(!zone.isTargeted());
    }

    // An image coming or going fades; whatever happens on the way, the zone ends showing what
    // it was given last.
    void dropZoneFadesItsImageInAndOut_data()
    {
        QTest::addColumn<QList<QColor>>("images");
        // When true, the next image arrives while the fade of the one before is still running.
        QTest::addColumn<bool>("halfWay");
        QTest::addColumn<QColor>("shown");
        const QColor none;
        QTest::newRow("shown") << QList<QColor>({Qt::red}) << false << QColor(Qt::red);
        QTest::newRow("removed") << QList<QColor>({Qt::red, none}) << false << none;
        QTest::newRow("removed on its way in") << QList<QColor>({Qt::red, none}) << true << none;
        QTest::newRow("back on its way out")
            << QList<QColor>({Qt::red, none, Qt::blue}) << true << QColor(Qt::blue);
    }

    // Gives the zone a series of images, an invalid colour standing for none, and looks at the
    // tile's centre pixel once all fades have ended.
    void dropZoneFadesItsImageInAndOut()
    {
        QFETCH(QList<QColor>, images);
        QFETCH(bool, halfWay);
        QFETCH(QColor, shown);
        LogoDropZone zone;
        zone.resize(240, 240);
        zone.show();
        QVERIFY(QTest::qWaitForWindowExposed(&zone));
        const QPoint centre = zone.tile()->rect().center();
        // The bare tile is sampled first, so "no image" is compared with what this style really
        // draws and not with a fixed colour.
        const QColor empty = zone.tile()->grab().toImage().pixelColor(centre);
        for (const QColor &colour : images) {
            QImage image;
            if (colour.isValid()) {
                image = QImage(10, 10, QImage::Format_RGB32);
                image.fill(colour);
            }
            // For an invalid colour the image is still null here, and that is how an image is
            // taken away.
            zone.setImage(image);
            if (!halfWay) {
                // The returned 1 is part of the check: each change, in or out, must run one fade
                // and neither jump nor start several.
                QCOMPARE(finishAnimations(&zone), 1);
                continue;
            }
            for (QVariantAnimation *fade : zone.tile()->findChildren<QVariantAnimation *>()) {
                // Fades that are not running are left alone; moving a stopped one could bring back
                // an earlier picture.
                if (fade->state() == QAbstractAnimation::Running)
                    fade->setCurrentTime(fade->duration() / 2);
            }
        }
        // In the half-way rows the last fade is still at its middle. With red, none and blue, the
        // end must be pure blue, with no red left and no late clearing by the interrupted fade.
        finishAnimations(&zone);
        QCOMPARE(zone.tile()->grab().toImage().pixelColor(centre), shown.isValid() ? shown : empty);
        QCOMPARE(zone.removeButton()->isVisible(), shown.isValid());
    }

    // Compares the zone before and after it gets an image, and checks that its buttons carry the
    // zone's title in their names, since several zones may stand in one window.
    void dropZoneOffersQuitarOnlyWithAnImage()
    {
        LogoDropZone zone;
        zone.setTitle(QStringLiteral("Logo del evento"));
        zone.show();
        QCOMPARE(zone.accessibleName(), QStringLiteral("Logo del evento"));
        QVERIFY(!zone.removeButton()->isVisible());
        QVERIFY(findControl(&zone, QStringLiteral("Elegir… (Logo del evento)"),
                            QStringLiteral("Logo del evento")));
        QImage image(10, 10, QImage::Format_RGB32);
        image.fill(Qt::red);
        zone.setImage(image);
        // Asked right after setImage(), so the button must not wait for the fade. isVisible() is
        // true only if the parents are shown too, hence the show() at the start.
        QVERIFY(zone.removeButton()->isVisible());
        QSignalSpy removed(&zone, &LogoDropZone::removeRequested);
        QVERIFY(press(&zone, QStringLiteral("Quitar (Logo del evento)"),
                      QStringLiteral("Logo del evento")));
        // The zone only asks for the removal; what becomes of the image is up to whoever listens.
        QCOMPARE(removed.count(), 1);
        VELMORA_VERIFY_CONTROLS_NAMED(&zone);
    }
};

// Supplies main() with the application object that widgets need. The included .moc holds the
// meta-object code for a Q_OBJECT class defined in a .cpp file.
QTEST_MAIN(TestSettingsControls)
#include "tst_settingscontrols.moc"
