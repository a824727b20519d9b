/*
 * Checks the files that ScoreboardModel keeps beside its settings: slides, design backgrounds and
 * team shields. A test writes sample pictures with pick(), passes them to an import function or
 * places them in the data folder, and then compares stored bytes, decoded sizes, signals and saved
 * settings. init() empties the shared data folder and opens a new model. Tests of persistence open
 * another model with launch() on the same store. Work done on worker threads is awaited through
 * the event loop before its result is compared.
 */
#include "app/ManualClock.h"
#include "app/ScoreboardModel.h"
#include "app/UserDefaults.h"
#include "projector/PictureFill.h"

#include "ImageSamples.h"
#include "IsolatedHome.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <memory>

namespace {

using velmora::test::encoded;
using velmora::test::fileBytes;
using velmora::test::filled;
using velmora::test::hugeBmpHeader;
using velmora::test::rotatedJpeg;

// Reads the size without loading the picture. Another format gives an invalid size, so one
// comparison checks both the format and the dimensions.
QSize pngSize(const QString &path)
{
    QImageReader reader(path);
    return reader.format() == "png" ? reader.size() : QSize();
}

} // namespace

// The data folder comes from static functions of the model and is the same for all tests, whereas
// the settings file is new for each one. That is why init() has to clear the folders by hand.
class TestScoreboardStores final : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so picked files stay behind for later tests. A name that
    // stands for an absent file, such as "missing.png", must not be used with pick() elsewhere.
    QTemporaryDir m_picked;
    std::unique_ptr<QTemporaryDir> m_settings;
    std::unique_ptr<UserDefaults> m_store;
    ManualClock m_clock;
    // The model most tests work on. It is declared after the store and the clock it uses, so it is
    // destroyed before them when the test object goes.
    std::unique_ptr<ScoreboardModel> m_model;

    // Writes a sample file and returns its path; a file of the same name is overwritten. It ends
    // the run with qFatal() on failure, since QVERIFY can return only from a function without a
    // result.
    QString pick(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_picked.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write a picked file");
        return path;
    }

    // The parent of the slides folder; the backgrounds and logos lie next to it.
    static QString dataFolder() { return QFileInfo(ScoreboardModel::slidesFolderURL()).path(); }
    static QString slidePath(const QString &name)
    {
        return ScoreboardModel::slidesFolderURL() + QLatin1Char('/') + name;
    }
    // The name depends on the design alone and ends in .png whatever the content, for example
    // tv-preset3.png for an imported JPEG. A new import for the same design therefore replaces the
    // old file.
    static QString backgroundPath(const QString &key)
    {
        return dataFolder() + QStringLiteral("/backgrounds/tv-") + key + QStringLiteral(".png");
    }

    // Opens a further model on the store that is already open, with empty picture caches of its
    // own. Unlike a restart from disk, it may live beside m_model.
    std::unique_ptr<ScoreboardModel> launch()
    {
        return std::make_unique<ScoreboardModel>(*m_store, &m_clock);
    }

private Q_SLOTS:
    void init()
    {
        // This happens before the model is created, so that it cannot find pictures left by an
        // earlier test.
        for (const char *folder : {"slides", "backgrounds", "logos"})
            QDir(dataFolder() + QLatin1Char('/') + QLatin1String(folder)).removeRecursively();
        m_settings = std::make_unique<QTemporaryDir>();
        m_store
            = std::make_unique<UserDefaults>(m_settings->filePath(QStringLiteral("settings.json")));
        m_model = launch();
    }

    // Eleven files are picked and six become slides. Whether a file is copied or converted depends
    // on its extension; whether it is taken at all depends on its content being decodable.
    void importSlidesStoresOrReencodesEachPickedImage()
    {
        // Wider than the 2560 pixels allowed for converted pictures. It still has to be stored
        // unchanged, since a PNG is copied and not converted.
        const QByteArray bigPng = encoded(filled(3000, 1000, Qt::green), "png");
        const QByteArray jpeg = rotatedJpeg();
        const QByteArray huge = hugeBmpHeader();
        // The order matters below: slides keep the order of the picks, and failures are reported
        // by their position in this list. Positions 0, 1, 3, 4, 6 and 10 succeed and become files
        // 1 to 6, after the old entry.
        const QStringList picked {
            pick(QStringLiteral("BIG.PNG"), bigPng),
            pick(QStringLiteral("photo.tiff"), encoded(filled(4000, 3000, Qt::gray), "tiff")),
            pick(QStringLiteral("notes.txt"), "not an image"),
            pick(QStringLiteral("small.bmp"), encoded(filled(800, 600, Qt::yellow), "bmp")),
            pick(QStringLiteral("photo.jpg"), jpeg),
            m_picked.filePath(QStringLiteral("missing.png")),
            pick(QStringLiteral("photo.jpe"), jpeg),
            pick(QStringLiteral("huge.bmp"), huge),
            pick(QStringLiteral("broken.png"), bigPng.left(100)),
            pick(QStringLiteral("IMG_0001.heic"), "....ftypheic not decodable here"),
            pick(QStringLiteral("tall.gif"), encoded(filled(30, 60, Qt::red), "png")),
        };
        // An entry already in the list must stay in front. It needs no file, because an import
        // does not check the slides that are there.
        m_model->setSlideFiles({QStringLiteral("OLD.png")});
        // Created after the line above, so that the setter's own signal is not counted.
        QSignalSpy spy(m_model.get(), &ScoreboardModel::slideFilesChanged);

        QStringList notAdded;
        QCOMPARE(m_model->importSlides(picked, &notAdded), 6);

        // Only what decodes here becomes a slide: a broken file, a format without a decoder or
        // a picture too large to decode would show nowhere.
        QCOMPARE(
            notAdded,
            (QStringList {picked.at(2), picked.at(5), picked.at(7), picked.at(8), picked.at(9)}));
        // One signal for the whole batch, not one for each of the six slides.
        QCOMPARE(spy.count(), 1);
        const QStringList files = m_model->slideFiles();
        QCOMPARE(files.size(), 7);
        QCOMPARE(files.first(), QStringLiteral("OLD.png"));
        // Stored names are new upper-case UUIDs with a lower-case extension, so two picks with the
        // same name cannot collide. BIG.PNG ends up with .png.
        const QRegularExpression uuidName(QStringLiteral(
            "^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.[a-z]+$"));
        for (const QString &name : files.mid(1))
            QVERIFY2(uuidName.match(name).hasMatch(), qPrintable(name));
        // photo.jpe has the same bytes as photo.jpg but becomes a PNG, because .jpe is not among
        // the kept extensions. tall.gif holds PNG data and still keeps .gif.
        const QStringList extensions {QStringLiteral("png"), QStringLiteral("png"),
                                      QStringLiteral("png"), QStringLiteral("jpg"),
                                      QStringLiteral("png"), QStringLiteral("gif")};
        for (int i = 0; i < extensions.size(); ++i)
            QCOMPARE(QFileInfo(files.at(i + 1)).suffix(), extensions.at(i));

        // Kept formats are stored byte for byte, even when their content is of another format.
        QCOMPARE(fileBytes(slidePath(files.at(1))), bigPng);
        QCOMPARE(fileBytes(slidePath(files.at(4))), jpeg);
        // The content is PNG under a .gif name, and it is copied without being corrected.
        QCOMPARE(fileBytes(slidePath(files.at(6))), fileBytes(picked.at(10)));
        // Others become a PNG, at most 2560 pixels long and never enlarged.
        QCOMPARE(pngSize(slidePath(files.at(2))), QSize(2560, 1920));
        // 800 x 600 is below the limit and keeps its size. The TIFF above was reduced by 2560 /
        // 4000 = 0.64, which takes its height from 3000 to 1920.
        QCOMPARE(pngSize(slidePath(files.at(3))), QSize(800, 600));
        // The orientation is applied: the left (red) half is now on top.
        const QImage turned(slidePath(files.at(5)));
        // A quarter turn swaps the sides, so a height of 40 shows that the orientation was applied
        // to the pixels themselves.
        QCOMPARE(turned.size(), QSize(20, 40));
        // JPEG is lossy, so the colours are tested against limits and not for equality. Rows 5 and
        // 35 lie well away from the border between the halves at row 20.
        QVERIFY(qRed(turned.pixel(10, 5)) > 200 && qBlue(turned.pixel(10, 5)) < 60);
        QVERIFY(qBlue(turned.pixel(10, 35)) > 200 && qRed(turned.pixel(10, 35)) < 60);

        // The import saved the list itself; no further call is needed before a new model sees it.
        QCOMPARE(launch()->slideFiles(), files);
    }

    // A missing file and a text file both fail. The list is not even saved as empty: the key stays
    // absent and no signal is sent.
    void importingNothingUsableChangesNothing()
    {
        QSignalSpy spy(m_model.get(), &ScoreboardModel::slideFilesChanged);
        QCOMPARE(m_model->importSlides({m_picked.filePath(QStringLiteral("gone.png")),
                                        pick(QStringLiteral("readme.txt"), "text")}),
                 0);
        QCOMPARE(spy.count(), 0);
        QVERIFY(!m_store->contains(QStringLiteral("slideFiles")));
    }

    void removeSlidesDeletesFilesAndEveryOccurrence()
    {
        const QString png = pick(QStringLiteral("a.png"), encoded(filled(10, 10, Qt::red), "png"));
        // The same file picked twice gives two slides with names and files of their own, so
        // removing one must leave the other.
        QCOMPARE(m_model->importSlides({png, png}), 2);
        const QString first = m_model->slideFiles().at(0);
        const QString second = m_model->slideFiles().at(1);
        // The first slide is now listed twice but has one file. Removing it once must clear both
        // entries.
        m_model->setSlideFiles({first, second, first});
        // This file lies in the slides folder without being in the list. Removal deletes it as
        // well, since it goes by the folder and the name given.
        QFile stray(slidePath(QStringLiteral("stray.png")));
        QVERIFY(stray.open(QIODevice::WriteOnly));
        stray.close();
        // One level above the slides folder, exactly where "../keep.txt" would lead if the name
        // were simply appended to the folder.
        const QString outside = dataFolder() + QStringLiteral("/keep.txt");
        QFile keep(outside);
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.close();

        // The four names cover a listed slide, an unlisted file, a name that leaves the folder and
        // a file that does not exist. The last two must not stop the others from being removed.
        m_model->removeSlides({first, QStringLiteral("stray.png"), QStringLiteral("../keep.txt"),
                               QStringLiteral("never-there.png")});

        QCOMPARE(m_model->slideFiles(), QStringList {second});
        QVERIFY(!QFile::exists(slidePath(first)));
        QVERIFY(QFile::exists(slidePath(second)));
        QVERIFY(!QFile::exists(slidePath(QStringLiteral("stray.png"))));
        QVERIFY(QFile::exists(outside));
        QCOMPARE(launch()->slideFiles(), QStringList {second});
    }

    void loadSlideImageSetsItsDisplayHeight()
    {
        const QString png
            = pick(QStringLiteral("w.png"), encoded(filled(400, 200, Qt::red), "png"));
        QCOMPARE(m_model->importSlides({png}), 1);
        // Decoded at twice the height shown, not at its own size.
        const QImage image = ScoreboardModel::loadSlideImage(m_model->slideFiles().first(), 50);
        // For a height of 50 the picture is decoded 100 pixels high, and 400 x 200 becomes 200 x
        // 100. With a pixel ratio of 2 it is still laid out as 100 x 50.
        QCOMPARE(image.size(), QSize(200, 100));
        QCOMPARE(image.deviceIndependentSize(), QSizeF(100, 50));
        // A small slide is never enlarged.
        const QImage tall = ScoreboardModel::loadSlideImage(m_model->slideFiles().first(), 400);
        // Twice 400 would be 800 pixels, more than the 200 there are, so the picture keeps its own
        // size. A pixel ratio of 0.5 gives it the requested layout height: 200 / 0.5 = 400.
        QCOMPARE(tall.size(), QSize(400, 200));
        QCOMPARE(tall.deviceIndependentSize(), QSizeF(800, 400));
        // An unknown slide gives a null image, and so does a name that leads out of the slides
        // folder.
        QVERIFY(ScoreboardModel::loadSlideImage(QStringLiteral("none.png"), 50).isNull());
        QVERIFY(ScoreboardModel::loadSlideImage(QStringLiteral("../w.png"), 50).isNull());
    }

    // The extension decides, without regard to case. The last row is a file called just "png",
    // which has no extension at all.
    void isImageFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("image");
        QTest::newRow("png") << "a.png" << true;
        QTest::newRow("upper-case heic") << "IMG_1.HEIC" << true;
        QTest::newRow("webp") << "a.webp" << true;
        QTest::newRow("svg") << "logo.svg" << true;
        QTest::newRow("text") << "a.txt" << false;
        QTest::newRow("video") << "clip.mp4" << false;
        QTest::newRow("no extension") << "png" << false;
    }

    // The test writes none of these files, so the answer comes from the name. It is a first
    // filter: a .heic name passes here, while the import above still refuses one that cannot be
    // decoded.
    void isImageFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, image);
        QCOMPARE(ScoreboardModel::isImageFile(m_picked.filePath(name)), image);
    }

    // With nothing stored, each design answers with its own built-in colours, so a caller need not
    // tell an untouched design from an edited one.
    void builtInCustomizationsUntilCustomised()
    {
        const TVThemeCustomization preset2 = m_model->themeCustomization(TVLayoutMode::Preset2);
        QCOMPARE(preset2.backgroundMode, ProjectorBackgroundMode::Original);
        QCOMPARE(preset2.pointsHex, QStringLiteral("#F2F4F8"));
        QCOMPARE(preset2.setsHex, QStringLiteral("#FFFFFF"));
        QCOMPARE(m_model->themeCustomization(TVLayoutMode::Preset4).accent2Hex,
                 QStringLiteral("#041257"));
    }

    void aMissingBackgroundIsRememberedUntilAnImportSucceeds()
    {
        // Asking for the image is what marks the design as missing; the mark then spares the disk
        // on later requests.
        QVERIFY(m_model->backgroundImage(TVLayoutMode::Preset1).isNull());
        QVERIFY(m_model->missingBackgrounds().contains(QStringLiteral("preset1")));
        // A file put there by other means is not looked at again.
        QDir().mkpath(QFileInfo(backgroundPath(QStringLiteral("preset1"))).path());
        // The file is valid, yet the running model must go on answering with a null image because
        // of the mark.
        QVERIFY(filled(8, 8, Qt::red).save(backgroundPath(QStringLiteral("preset1"))));
        QVERIFY(m_model->backgroundImage(TVLayoutMode::Preset1).isNull());
        // The next launch finds it, decodes it off the GUI thread and caches it.
        const auto restarted = launch();
        // The spy has to exist before the first request, which is the call that starts the
        // decoding.
        QSignalSpy spy(restarted.get(), &ScoreboardModel::tvBackgroundImagesChanged);
        // The first request returns a null image because decoding has only begun. The design is
        // not marked as missing, so null alone does not mean that there is no file.
        QVERIFY(restarted->backgroundImage(TVLayoutMode::Preset1).isNull());
        QVERIFY(!restarted->missingBackgrounds().contains(QStringLiteral("preset1")));
        QVERIFY(restarted->tvBackgroundImages().isEmpty());
        // Runs the event loop until the worker's result is delivered. Without it the signal would
        // never arrive.
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(restarted->tvBackgroundImages().value(QStringLiteral("preset1")).size(),
                 QSize(8, 8));
        QCOMPARE(restarted->backgroundImage(TVLayoutMode::Preset1).size(), QSize(8, 8));
    }

    // A model closed while its worker threads still read or write files is never called back.
    void aModelClosedDuringBackgroundWorkIsLeftAlone()
    {
        const QByteArray png = encoded(filled(16, 9, Qt::green), "png");
        // Puts a background on disk, so that the model opened below has a real file to read when
        // it is asked.
        QVERIFY(m_model->importBackgroundImage(pick(QStringLiteral("ok.png"), png),
                                               TVLayoutMode::Preset2));
        bool called = false;
        // Three jobs are started on this model: reading a background, importing a slide and
        // importing a background.
        auto closing = launch();
        QVERIFY(closing->backgroundImage(TVLayoutMode::Preset2).isNull());
        // The context object is the test itself, which stays alive. Only the end of the model can
        // therefore keep the callback from running.
        closing->importSlidesInBackground({pick(QStringLiteral("slide.png"), png)}, this,
                                          [&called](const auto &) { called = true; });
        closing->importBackgroundImageInBackground(pick(QStringLiteral("hall.png"), png),
                                                   TVLayoutMode::Preset3, this,
                                                   [&called](auto) { called = true; });
        closing.reset();
        // The workers must be finished before the check; otherwise a late callback would go
        // unnoticed.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
        // Delivers what the workers have queued for this thread. Without this step the flag would
        // stay false even if a callback were waiting.
        QCoreApplication::processEvents();
        QVERIFY(!called);
    }

    void importBackgroundKeepsTheBytesAndSwitchesTheDesignToItsImage()
    {
        // Marks the design as missing first, so that the test also shows the import lifting the
        // mark.
        QVERIFY(m_model->backgroundImage(TVLayoutMode::Preset3).isNull());
        const QByteArray jpeg = encoded(filled(64, 36, Qt::blue), "jpeg");
        QVERIFY(m_model->importBackgroundImage(pick(QStringLiteral("hall.jpg"), jpeg),
                                               TVLayoutMode::Preset3));

        // The JPEG is stored as it is under a name ending in .png, so later reading has to go by
        // the content.
        QCOMPARE(fileBytes(backgroundPath(QStringLiteral("preset3"))), jpeg);
        QVERIFY(!m_model->missingBackgrounds().contains(QStringLiteral("preset3")));
        // Available straight away, without waiting: a successful import puts the decoded picture
        // in the cache.
        QCOMPARE(m_model->backgroundImage(TVLayoutMode::Preset3).size(), QSize(64, 36));
        // Nothing but the background mode may differ from the built-in design; its colours stay as
        // they were.
        TVThemeCustomization expected
            = ScoreboardModel::builtInCustomization(TVLayoutMode::Preset3);
        expected.backgroundMode = ProjectorBackgroundMode::Image;
        QCOMPARE(m_model->themeCustomization(TVLayoutMode::Preset3), expected);
        // A new model has the change too, so the import saves the override without a call to
        // saveCustomizations().
        QCOMPARE(launch()->themeCustomization(TVLayoutMode::Preset3), expected);
    }

    void aWebPBackgroundDecodes()
    {
        const QByteArray webp = encoded(filled(20, 10, Qt::cyan), "webp");
        // Qt writes nothing for a format it has no plugin for. The message then names the cause
        // instead of leaving a failed import to explain.
        QVERIFY2(!webp.isEmpty(), "the WebP image plugin is missing");
        m_model->importBackgroundImage(pick(QStringLiteral("hall.webp"), webp),
                                       TVLayoutMode::Preset4);
        QCOMPARE(fileBytes(backgroundPath(QStringLiteral("preset4"))), webp);
        QCOMPARE(m_model->backgroundImage(TVLayoutMode::Preset4).size(), QSize(20, 10));
    }

    // A picture is checked before the old one is replaced. After a broken file and an absent one,
    // the stored bytes, the cached image and the overrides are the same as before.
    void aBackgroundThatDoesNotDecodeLeavesTheOldOne()
    {
        const QByteArray png = encoded(filled(16, 9, Qt::green), "png");
        QVERIFY(m_model->importBackgroundImage(pick(QStringLiteral("ok.png"), png),
                                               TVLayoutMode::Preset2));
        // Both spies start after the successful import, whose signals would otherwise be counted.
        QSignalSpy imagesSpy(m_model.get(), &ScoreboardModel::tvBackgroundImagesChanged);
        QSignalSpy customSpy(m_model.get(), &ScoreboardModel::tvCustomizationsChanged);

        QVERIFY(!m_model->importBackgroundImage(pick(QStringLiteral("broken.png"), "PNG? no"),
                                                TVLayoutMode::Preset2));
        QVERIFY(!m_model->importBackgroundImage(m_picked.filePath(QStringLiteral("absent.png")),
                                                TVLayoutMode::Preset2));

        QCOMPARE(fileBytes(backgroundPath(QStringLiteral("preset2"))), png);
        QCOMPARE(m_model->backgroundImage(TVLayoutMode::Preset2).size(), QSize(16, 9));
        QCOMPARE(imagesSpy.count(), 0);
        QCOMPARE(customSpy.count(), 0);
    }

    void aLargePhotoIsTakenAndDecodedAtScreenSize()
    {
        // A 5000-pixel-wide photo stands in for a 45-megapixel one: with the limit lowered, its
        // full decode is refused just as Qt refuses the real one.
        const velmora::test::AllocationLimit limit(20);
        // At four bytes a pixel, the full picture takes 5000 x 1250 x 4 = 25,000,000 bytes. The
        // limit stays in force until the end of the test, so it also covers the second model.
        const QByteArray jpeg = encoded(filled(5000, 1250, Qt::darkGreen), "jpeg");
        QVERIFY(m_model->importBackgroundImage(pick(QStringLiteral("big.jpg"), jpeg),
                                               TVLayoutMode::Preset1));
        // The longest side goes from 5000 to 3840, a factor of 0.768, which turns 1250 into 960.
        // The proportions are kept.
        const QSize screen(ScoreboardModel::longestBackgroundSide, 960);
        QCOMPARE(m_model->backgroundImage(TVLayoutMode::Preset1).size(), screen);
        // Only the picture in memory is reduced; the file keeps the full photo.
        QCOMPARE(fileBytes(backgroundPath(QStringLiteral("preset1"))), jpeg);
        // The next launch reads the stored file at the same size.
        const auto restarted = launch();
        QSignalSpy spy(restarted.get(), &ScoreboardModel::tvBackgroundImagesChanged);
        QVERIFY(restarted->backgroundImage(TVLayoutMode::Preset1).isNull());
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(restarted->backgroundImage(TVLayoutMode::Preset1).size(), screen);
    }

    // A background read off the GUI thread, picked or found at launch, comes scaled for every
    // area backgrounds were last shown filling: the screens take it as it is, and scaling a
    // 3840-pixel picture never holds the GUI thread (and the server on it).
    void aBackgroundReadOffTheGuiThreadComesScaledForWhereBackgroundsShow()
    {
        // The noted areas and scaled pictures are shared by the whole process. They are cleared at
        // the start and again at the end, so that other tests neither affect this one nor are
        // affected by it.
        PictureFill::clear();
        const QList<PictureFill::Area> areas {{QSizeF(1920, 1080), 1}, {QSizeF(572, 321), 2}};
        for (const PictureFill::Area &area : areas)
            PictureFill::noteShownArea(area);
        // Filling means that the larger factor wins. For the first area 1920 / 300 = 6.4 beats
        // 1080 / 300 = 3.6, so the square becomes 1920 x 1920. The second area has 572 x 2 = 1144
        // real pixels across, which gives 1144 x 1144.
        const QList<QSize> sizes {QSize(1920, 1920), QSize(1144, 1144)};
        // Compares the picture already kept for each area with one scaled on the spot. A failed
        // check leaves just this lambda, but the test is still marked as failed.
        const auto scaledAsPainted = [&](const QImage &image) {
            QVERIFY(!image.isNull());
            for (qsizetype i = 0; i < areas.size(); ++i) {
                const QImage kept = PictureFill::kept(image, areas.at(i));
                QCOMPARE(kept.size(), sizes.at(i));
                QCOMPARE(kept.devicePixelRatio(), areas.at(i).scale);
                QCOMPARE(kept, PictureFill::scaledToFill(image, areas.at(i)));
            }
        };

        const QByteArray png = encoded(filled(300, 300, Qt::darkMagenta), "png");
        bool done = false;
        m_model->importBackgroundImageInBackground(pick(QStringLiteral("hall.png"), png),
                                                   TVLayoutMode::Preset1, this,
                                                   [&done](ImageDecodeError) { done = true; });
        // The callback arrives through the event loop, and the image is in the cache by the time
        // it runs.
        QTRY_VERIFY(done);
        scaledAsPainted(m_model->backgroundImage(TVLayoutMode::Preset1));

        // The second model takes the other path: the file is found at launch and not picked, and
        // it must come just as ready for the same areas.
        const auto restarted = launch();
        QSignalSpy spy(restarted.get(), &ScoreboardModel::tvBackgroundImagesChanged);
        QVERIFY(restarted->backgroundImage(TVLayoutMode::Preset1).isNull());
        QTRY_COMPARE(spy.count(), 1);
        scaledAsPainted(restarted->backgroundImage(TVLayoutMode::Preset1));
        PictureFill::clear();
    }

    void designEditsChangeOneFieldAndAreSavedEachTime()
    {
        // Opens a new model on each call, so the result is what was saved and not what m_model
        // holds in memory.
        const auto stored = [this] { return launch()->tvCustomizations(); };
        TVThemeCustomization expected
            = ScoreboardModel::builtInCustomization(TVLayoutMode::Preset2);

        // A colour with no hex form changes nothing and writes nothing.
        m_model->setThemeColor(TVLayoutMode::Preset2, &TVThemeCustomization::nameHex, QColor());
        // Not even an entry with the built-in colours is created, so the design still counts as
        // untouched.
        QVERIFY(m_model->tvCustomizations().isEmpty());
        QVERIFY(!m_store->contains(QStringLiteral("tvCustomizations")));

        // The member pointer selects the colour to change. The first edit starts from the built-in
        // design, so the other fields of the new entry are filled as well.
        m_model->setThemeColor(TVLayoutMode::Preset2, &TVThemeCustomization::nameHex,
                               QColor(0x12, 0xAB, 0xEF));
        expected.nameHex = QStringLiteral("#12ABEF");
        QCOMPARE(m_model->themeCustomization(TVLayoutMode::Preset2), expected);
        QCOMPARE(stored().value(QStringLiteral("preset2")), expected);

        m_model->setThemeBackgroundMode(TVLayoutMode::Preset2, ProjectorBackgroundMode::Color);
        expected.backgroundMode = ProjectorBackgroundMode::Color;
        QCOMPARE(stored().value(QStringLiteral("preset2")), expected);
        // The second edit updates the existing entry and does not add another.
        QCOMPARE(stored().size(), 1);

        // Removes the entry instead of filling it with built-in values. The key remains in the
        // store with an empty object, so the reset itself is saved.
        m_model->resetThemeCustomization(TVLayoutMode::Preset2);
        QVERIFY(m_model->tvCustomizations().isEmpty());
        QVERIFY(stored().isEmpty());
        QVERIFY(m_store->contains(QStringLiteral("tvCustomizations")));
    }

    void reloadLogosReadsTheShieldFiles()
    {
        const QString logos = dataFolder() + QStringLiteral("/logos/");
        QDir().mkpath(logos);
        QVERIFY(filled(4, 4, Qt::red).save(logos + QStringLiteral("leftTeamLogo.png")));
        QVERIFY(filled(6, 6, Qt::blue).save(logos + QStringLiteral("rightTeamLogo.png")));
        QVERIFY(filled(8, 8, Qt::green).save(logos + QStringLiteral("eventLogo.png")));
        // Counts over the whole test: one signal for loading the right shield and one for its
        // removal.
        QSignalSpy rightSpy(m_model.get(), &ScoreboardModel::rightLogoChanged);

        m_model->reloadLogos();
        // The files are read on a worker, so the images are compared after the loading flag has
        // dropped.
        QTRY_VERIFY(!m_model->isLoadingLogos());
        QCOMPARE(m_model->leftLogo().size(), QSize(4, 4));
        QCOMPARE(m_model->rightLogo().size(), QSize(6, 6));
        QCOMPARE(m_model->eventLogo().size(), QSize(8, 8));

        // Files unchanged are not read again, and change nothing.
        m_model->reloadLogos();
        // The flag is false right after the call, so no worker was started for unchanged files.
        QVERIFY(!m_model->isLoadingLogos());
        QCOMPARE(rightSpy.count(), 1);

        QVERIFY(QFile::remove(logos + QStringLiteral("rightTeamLogo.png")));
        m_model->reloadLogos();
        // A deleted file is noticed within the call itself and the image goes at once; there is
        // nothing to decode and nothing to wait for.
        QVERIFY(m_model->rightLogo().isNull());
        QTRY_VERIFY(!m_model->isLoadingLogos());
        QCOMPARE(m_model->leftLogo().size(), QSize(4, 4));
        QCOMPARE(rightSpy.count(), 2);
    }

    // The longest side is held to 1024 pixels. 3000 x 1500 becomes 1024 x 512, and 900 x 2700
    // becomes 341 wide, from 900 x 1024 / 2700 = 341.3. The small one is not enlarged.
    void aLargeShieldIsReadBackOffTheGuiThreadAtTheSizeDrawn_data()
    {
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QSize>("kept");
        QTest::newRow("wide") << QSize(3000, 1500) << QSize(1024, 512);
        QTest::newRow("tall") << QSize(900, 2700) << QSize(341, 1024);
        QTest::newRow("small, as it is") << QSize(300, 200) << QSize(300, 200);
    }

    // A club's shield may be a picture of thousands of pixels: it is decoded on a worker thread,
    // no longer than the screens draw it, so the GUI thread (and the server on it) never waits.
    void aLargeShieldIsReadBackOffTheGuiThreadAtTheSizeDrawn()
    {
        QFETCH(QSize, stored);
        QFETCH(QSize, kept);
        const QString logos = dataFolder() + QStringLiteral("/logos/");
        QDir().mkpath(logos);
        const QString path = logos + QStringLiteral("leftTeamLogo.png");
        QVERIFY(filled(stored.width(), stored.height(), Qt::darkRed).save(path));

        m_model->reloadLogos();
        // Still loading and still null right after the call: this is the proof that decoding did
        // not happen on the calling thread.
        QVERIFY(m_model->isLoadingLogos());
        QVERIFY(m_model->leftLogo().isNull());
        QTRY_VERIFY(!m_model->leftLogo().isNull());
        QCOMPARE(m_model->leftLogo().size(), kept);
        // The pixel in the middle shows that the scaled image has the picture's content and not
        // merely its size.
        QCOMPARE(m_model->leftLogo().pixelColor(kept.width() / 2, kept.height() / 2),
                 QColor(Qt::darkRed));
        QVERIFY(QFile::remove(path));
        m_model->reloadLogos();
        QVERIFY(m_model->leftLogo().isNull());
    }
};

VELMORA_TEST_MAIN(TestScoreboardStores)
#include "tst_scoreboardstores.moc"
