/*
 * Checks what the projector's media screens and the encounter count draw, by rules on plain values
 * first and then by pixels read back from real widgets. A typical widget test writes its pictures,
 * builds a view, puts it on screen with show, moves the hand-driven clock with Scene::run and
 * reads the result with grabbed, which waits for decodes in real time while the hand-moved clock
 * stands still. The slides folder, the image cache and the appearance are shared by the whole
 * program, so tests use their own file names and put back what they replace.
 */
#include "ProjectorSamples.h"

#include "app/AppAppearance.h"
#include "app/ManualClock.h"
#include "app/ScoreboardModel.h"
#include "app/UserDefaults.h"
#include "engine/DataFolder.h"
#include "projector/ImageCache.h"
#include "projector/LoopingVideoView.h"
#include "projector/MediaContent.h"
#include "projector/MediaFullScreenView.h"
#include "projector/SimpleScoreboardView.h"
#include "projector/SlideshowView.h"
#include "projector/StillImageView.h"

#include "ImageSamples.h"
#include "IsolatedHome.h"
#include "ManualFrames.h"
#include "WidgetTesting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <limits>
#include <memory>

using namespace projectortest;
using namespace std::chrono_literals;
using velmora::test::encoded;
using velmora::test::filled;
using velmora::test::writeBytes;

namespace {

// Both sizes are 16:9, as are the 640x360, 320x180 and 160x90 used elsewhere, so a 16:9 picture
// fills the view and a centre pixel belongs to it.
const QSize fullHd(1920, 1080);
const QSize hd(1280, 720);

// A model on a hand-moved clock, over a scratch settings file.
struct Scene
{
    // The members are built in their declared order, not the order written here: the folder must
    // exist before the settings file is named in it, and the settings and clock before the model
    // that takes them. They are destroyed in reverse, so the model goes first.
    Scene()
        : defaults(dir.filePath(QStringLiteral("settings.json")))
        , model(defaults, &clock)
    { }

    // Time in a Scene passes only through its clock. A test that waits in real time, for a decode
    // say, does not move a slide or a fade.
    void run(std::chrono::milliseconds duration) { velmora::test::runFrames(clock, duration); }

    QTemporaryDir dir;
    ManualClock clock;
    UserDefaults defaults;
    ScoreboardModel model;
};

// A slide of one colour in the slides folder, under `name`.
QString writeSlide(const QString &name, const QColor &color, QSize size = QSize(320, 180))
{
    // Despite its name, slidesFolderURL gives a plain folder path, so a slash and the file name
    // are enough to reach the slide.
    const QString path = ScoreboardModel::slidesFolderURL() + u'/' + name;
    // The helper returns a QString, so it can't use QVERIFY, which leaves a function with a bare
    // return. qFatal ends the whole run instead.
    if (!writeBytes(path, encoded(filled(size.width(), size.height(), color), "png")))
        qFatal("cannot write a slide");
    return path;
}

// The widget as it shows once the pictures its first frame asked for are decoded.
QImage grabbed(QWidget &widget)
{
    // This first picture is thrown away: painting the widget is what makes it ask the cache for
    // its files, so the pending count below means something.
    widget.grab();
    // Events must be processed while waiting, so that finished decodes can reach the GUI thread.
    // After 10 s the wait is given up and the widget is grabbed as it stands, leaving the caller's
    // pixel checks to fail.
    QDeadlineTimer deadline(10'000);
    while (sharedImageCache().pendingCount() > 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // A fixed format without alpha lets pictures from different grabs be compared directly with
    // ==.
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Share of the region's pixels that are not black: some text, a picture.
double lit(const QImage &image, const QRect &region)
{
    // The complement of the black share: 0.998 black gives 0.002 lit. Comparing with 0.0 is
    // strict, since QCOMPARE's tolerance for doubles is relative and vanishes at zero, so one lit
    // pixel is enough to fail.
    return 1.0 - share(image, region, Qt::black, 12);
}

QRect middle(QSize size)
{
    // For 640x360 this is 320x120 pixels starting at (160, 120). The usual threshold of 0.002 then
    // asks for at least 77 lit pixels of 38,400, little enough for a thin line of text.
    return QRect(size.width() / 4, size.height() / 3, size.width() / 2, size.height() / 3);
}

void show(QWidget &widget, QSize size)
{
    // The size is set before showing, so the first frame is already drawn at it. If the window is
    // not exposed in time, QVERIFY returns from this helper only: the test is marked as failed but
    // its remaining lines still run.
    widget.resize(size);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
}

using Kind = MediaContent::Kind;

} // namespace

// Qt Test runs each private slot as a test, except those ending in _data, which fill the table for
// the slot of the same name; that slot then runs once per row and reads it with QFETCH.
class TestScoreboardScreens final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Five cases for both the window and the preview, plus a chosen video, the one case where the
    // two differ: twelve rows.
    void contentChoice_data()
    {
        QTest::addColumn<MediaMode>("mode");
        QTest::addColumn<bool>("pathsSet");
        QTest::addColumn<bool>("preview");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("text");
        for (const bool preview : {false, true}) {
            const char *where = preview ? "preview" : "window";
            QTest::addRow("image, none, %s", where)
                << MediaMode::Imagen << false << preview << Kind::StillImage
                << "Elige una imagen con Editar";
            // A still image keeps its kind and its prompt whether or not a path is set, because
            // StillImageView itself turns an empty path into the prompt. Slides and video with
            // nothing chosen become a Message instead.
            QTest::addRow("image, chosen, %s", where)
                << MediaMode::Imagen << true << preview << Kind::StillImage
                << "Elige una imagen con Editar";
            QTest::addRow("slides, none, %s", where)
                << MediaMode::Pase << false << preview << Kind::Message
                << "Añade imágenes al pase con Editar";
            QTest::addRow("slides, some, %s", where)
                << MediaMode::Pase << true << preview << Kind::Slideshow << "";
            QTest::addRow("video, none, %s", where) << MediaMode::Video << false << preview
                                                    << Kind::Message << "Elige un vídeo con Editar";
        }
        QTest::newRow("video, chosen, window")
            << MediaMode::Video << true << false << Kind::Video << "";
        // The preview names the video rather than playing it: the text is the last part of
        // /videos/apertura.mp4.
        QTest::newRow("video, chosen, preview")
            << MediaMode::Video << true << true << Kind::VideoCard << "apertura.mp4";
    }

    void contentChoice()
    {
        QFETCH(MediaMode, mode);
        QFETCH(bool, pathsSet);
        QFETCH(bool, preview);
        QFETCH(Kind, kind);
        QFETCH(QString, text);
        // These files are not created: the choice is expected to rest on the mode, on whether the
        // values are empty and on the preview flag, not on the disk.
        const QString image = pathsSet ? QStringLiteral("/fotos/cartel.jpg") : QString();
        const QStringList slides = pathsSet
            ? QStringList {QStringLiteral("a.png"), QStringLiteral("b.png")}
            : QStringList();
        const QString video = pathsSet ? QStringLiteral("/videos/apertura.mp4") : QString();
        const MediaContent content = mediaContent(mode, image, slides, video, preview);
        QCOMPARE(content.kind, kind);
        QCOMPARE(content.text, text);
        // Also checked with no image chosen, where the path has to come back empty.
        if (kind == Kind::StillImage)
            QCOMPARE(content.path, image);
        if (kind == Kind::Video || kind == Kind::VideoCard)
            QCOMPARE(content.path, video);
    }

    // The period is held between 2 s and one day (86,400 s, or 86,400,000 ms). Zero and negative
    // values rise to 2000 ms, and 3 gives 3000 ms.
    void slidePeriod_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<qint64>("milliseconds");
        QTest::newRow("2") << qint64(2) << qint64(2000);
        QTest::newRow("0") << qint64(0) << qint64(2000);
        QTest::newRow("-5") << qint64(-5) << qint64(2000);
        QTest::newRow("3") << qint64(3) << qint64(3000);
        QTest::newRow("a day") << qint64(86400) << qint64(86'400'000);
        // The largest qint64 times 1000 does not fit in a qint64, so the limit has to be applied
        // to the seconds, before they become milliseconds. The negative extreme below tests the
        // same at the other end.
        QTest::newRow("huge") << std::numeric_limits<qint64>::max() << qint64(86'400'000);
        QTest::newRow("hugely negative") << std::numeric_limits<qint64>::min() << qint64(2000);
    }

    void slidePeriod()
    {
        QFETCH(qint64, seconds);
        QFETCH(qint64, milliseconds);
        QCOMPARE(SlideshowState::period(seconds).count(), milliseconds);
    }

    // The shown column lists the current name before each tick, so its first entry is what reset
    // chose and its length sets how many ticks are made.
    void slideOrder_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("shuffle");
        QTest::addColumn<bool>("animated");
        QTest::addColumn<QStringList>("shown");
        const QStringList four {"a", "b", "c", "d"};
        QTest::newRow("in order, round and round")
            << four << false << true << QStringList {"a", "b", "c", "d", "a", "b"};
        QTest::newRow("one slide never moves")
            << QStringList {"a"} << false << true << QStringList {"a", "a", "a"};
        QTest::newRow("a preview stays on the first")
            << four << false << false << QStringList {"a", "a", "a"};
        // Dice that always roll 0: Fisher–Yates gives b c d a. Each pass repeats it.
        QTest::newRow("shuffled, repeated each pass")
            << four << true << true << QStringList {"b", "c", "d", "a", "b", "c", "d", "a", "b"};
        QTest::newRow("shuffled preview: its first")
            << four << true << false << QStringList {"b", "b"};
        // An empty list has no position to wrap round to: ticking it must do no harm and the name
        // must stay empty.
        QTest::newRow("no slides") << QStringList() << false << true << QStringList {"", ""};
    }

    void slideOrder()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, shuffle);
        QFETCH(bool, animated);
        QFETCH(QStringList, shown);
        // With a roll of 0 each step swaps with the first slot, counting down from the last: a b c
        // d becomes d b c a, then c b d a, then b c d a.
        SlideshowState state([](quint64) { return quint64(0); });
        state.setFiles(files);
        state.setShuffle(shuffle);
        state.setAnimated(animated);
        // Setting files, shuffle and animation draws no order yet; that is left to reset, so the
        // setters can be called in any order before it.
        QCOMPARE(state.currentName(), QString());
        state.reset();
        QStringList seen;
        for (qsizetype i = 0; i < shown.size(); ++i) {
            seen.append(state.currentName());
            state.tick();
        }
        QCOMPARE(seen, shown);
    }

    // The dice are thrown again at each reset: a shuffled preview shows another first slide.
    void shuffleDrawnAtEachReset()
    {
        quint64 roll = 0;
        // The counter goes on rising across resets, so each shuffle gets other numbers than the
        // one before. The remainder keeps a roll below the bound asked for.
        SlideshowState state([&roll](quint64 bound) { return roll++ % bound; });
        state.setFiles({"a", "b", "c", "d", "e"});
        state.setShuffle(true);
        state.setAnimated(false);
        QStringList firsts;
        for (int i = 0; i < 4; ++i) {
            state.reset();
            QCOMPARE(state.order().size(), 5);
            firsts.append(state.currentName());
        }
        // Two resets may well give the same first slide, so the test asks only that four resets do
        // not all agree.
        firsts.removeDuplicates();
        QVERIFY(firsts.size() > 1);
    }

    // The slideshow moves on its period, cross-fades over 0.8 s, starts again on a new list
    // or shuffle but not on a new period, and stops ticking when it leaves the screen.
    void slideshowTicks()
    {
        Scene scene;
        writeSlide(QStringLiteral("tick-a.png"), Qt::red);
        writeSlide(QStringLiteral("tick-b.png"), Qt::green);
        writeSlide(QStringLiteral("tick-c.png"), Qt::blue);
        // The view gets bare file names and finds them in this folder. Each slide is one plain
        // colour, so a single pixel tells which one is drawn.
        SlideshowView view(scene.clock, ScoreboardModel::slidesFolderURL());
        view.setFiles({"tick-a.png", "tick-b.png", "tick-c.png"});
        view.setSeconds(3);
        // Before it comes on screen there is no order: black.
        QCOMPARE(view.state().currentName(), QString());
        QCOMPARE(lit(grabbed(view), QRect(0, 0, 100, 100)), 0.0);

        show(view, QSize(320, 180));
        QCOMPARE(view.state().currentName(), QStringLiteral("tick-a.png"));
        QVERIFY(near(grabbed(view).pixelColor(160, 90), Qt::red, 2));
        // The two runs stand on either side of the 3 s period: at 2.99 s the first slide must
        // still be there, at 3.02 s the second must have taken over.
        scene.run(2990ms);
        QCOMPARE(view.state().currentName(), QStringLiteral("tick-a.png"));
        scene.run(30ms);
        QCOMPARE(view.state().currentName(), QStringLiteral("tick-b.png"));
        // From the moment of the change the current name is the incoming slide, and fadingName is
        // the outgoing one until the fade ends.
        QCOMPARE(view.fadingName(), QStringLiteral("tick-a.png"));
        scene.run(400ms);
        // Mid-fade both slides show, each dimmed.
        const QColor mixed = grabbed(view).pixelColor(160, 90);
        // About 0.4 s into a fade of 0.8 s, red and green must both be present and neither at full
        // strength. The limits are wide because the exact moment depends on the frame steps.
        QVERIFY(mixed.red() > 20 && mixed.green() > 20 && mixed.red() < 230 && mixed.green() < 230);
        // This brings the clock to 3.92 s, past the end of the fade at about 3.8 s.
        scene.run(500ms);
        QVERIFY(view.fadingName().isNull());
        QVERIFY(near(grabbed(view).pixelColor(160, 90), Qt::green, 2));

        // A new period applies from now and keeps the slide.
        view.setSeconds(10);
        // Five seconds would be enough for a change if the old 3 s period still ran. The next run
        // reaches 10.1 s after the new period was set, just past it.
        scene.run(5s);
        QCOMPARE(view.state().currentName(), QStringLiteral("tick-b.png"));
        scene.run(5100ms);
        QCOMPARE(view.state().currentName(), QStringLiteral("tick-c.png"));
        // Shuffle or a new list: from the first name of a fresh order.
        view.setShuffle(true);
        // Turning shuffle off again restores the list's own order, which makes the first slide
        // certain; with shuffle on it would depend on the dice.
        view.setShuffle(false);
        QCOMPARE(view.state().currentName(), QStringLiteral("tick-a.png"));
        scene.run(10100ms);
        // The show has just moved to its second slide. Had it kept that position, the new list
        // would give tick-a, so seeing tick-c proves that it started again.
        view.setFiles({"tick-c.png", "tick-a.png"});
        QCOMPARE(view.state().currentName(), QStringLiteral("tick-c.png"));

        // Off screen nothing ticks; back on screen it starts from the first.
        scene.run(10100ms);
        // The run above moved the show on to tick-a, so tick-c after the return can only come from
        // a fresh start. A pending count of 0 means that neither the slide timer nor a frame is
        // left on the clock.
        view.hide();
        QCOMPARE(scene.clock.pendingCount(), 0);
        view.show();
        QCOMPARE(view.state().currentName(), QStringLiteral("tick-c.png"));
    }

    // A period of billions of seconds is a day: the timer's deadline stays in range.
    void hugePeriod()
    {
        Scene scene;
        writeSlide(QStringLiteral("huge-a.png"), Qt::red);
        writeSlide(QStringLiteral("huge-b.png"), Qt::green);
        SlideshowView view(scene.clock, ScoreboardModel::slidesFolderURL());
        view.setFiles({"huge-a.png", "huge-b.png"});
        view.setSeconds(std::numeric_limits<int64_t>::max());
        show(view, QSize(160, 90));
        // The clock jumps here instead of going through Scene::run: at 60 frames a second, 23
        // hours would be almost five million steps.
        scene.clock.advanceBy(std::chrono::hours(23));
        QCOMPARE(view.state().currentName(), QStringLiteral("huge-a.png"));
        // The total is now exactly 24 hours, so the timer has to fire at its deadline and not only
        // after it.
        scene.clock.advanceBy(std::chrono::hours(1));
        QCOMPARE(view.state().currentName(), QStringLiteral("huge-b.png"));
    }

    // A slide deleted while the show runs shows the failure text for its turn; the show goes
    // on to the next one.
    void slideDeletedMidShow()
    {
        Scene scene;
        writeSlide(QStringLiteral("gone-a.png"), Qt::red);
        const QString doomed = writeSlide(QStringLiteral("gone-b.png"), Qt::green);
        writeSlide(QStringLiteral("gone-c.png"), Qt::blue);
        SlideshowView view(scene.clock, ScoreboardModel::slidesFolderURL());
        view.setFiles({"gone-a.png", "gone-b.png", "gone-c.png"});
        show(view, QSize(640, 360));
        // The file goes after the show has started but before its turn, so its name is still in
        // the order when its time comes.
        QVERIFY(QFile::remove(doomed));
        // No period is set, and the checks fit a default of 2 s: the second slide comes at 2 s and
        // its fade ends at 2.8 s, so at 3 s no red from the first is left.
        scene.run(3s);
        QCOMPARE(view.state().currentName(), QStringLiteral("gone-b.png"));
        const QImage failed = grabbed(view);
        QCOMPARE(share(failed, failed.rect(), Qt::green, 30), 0.0);
        QVERIFY(lit(failed, middle(failed.size())) > 0.002);
        // A black corner together with a lit middle means a text on black, not a picture filling
        // the view.
        QVERIFY(lit(failed, QRect(0, 0, 60, 60)) == 0.0);
        // At 5.1 s the third slide, due at 4 s, has finished its fade at 4.8 s, so its pure blue
        // can be checked.
        scene.run(2100ms);
        QCOMPARE(view.state().currentName(), QStringLiteral("gone-c.png"));
        QVERIFY(near(grabbed(view).pixelColor(320, 180), Qt::blue, 2));
    }

    // Empty bytes mean that no file is written, and an empty name means an empty path. This
    // separates "nothing chosen", which is Empty, from "chosen but not there", which is Failed.
    void stillImageFailures_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<MediaPainting::StillImage>("shown");
        QTest::newRow("no image chosen") << QByteArray() << "" << MediaPainting::StillImage::Empty;
        QTest::newRow("missing file")
            << QByteArray() << "missing.png" << MediaPainting::StillImage::Failed;
        QTest::newRow("text named .png") << QByteArray("not a picture at all") << "words.png"
                                         << MediaPainting::StillImage::Failed;
        QTest::newRow("past the allocation limit")
            << velmora::test::hugeBmpHeader() << "huge.bmp" << MediaPainting::StillImage::Failed;
        QTest::newRow("a picture") << encoded(filled(64, 48, Qt::red), "png") << "fine.png"
                                   << MediaPainting::StillImage::Shown;
    }

    // What the still image shows for each case, and that a failure is not decoded again on
    // every repaint.
    void stillImageFailures()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(MediaPainting::StillImage, shown);
        QTemporaryDir folder;
        QString path;
        if (!name.isEmpty())
            path = folder.filePath(name);
        if (!bytes.isEmpty())
            QVERIFY(writeBytes(path, bytes));
        // The second argument is the text for an empty path; a file that can't be read is expected
        // to end as Failed instead.
        StillImageView view(path, MediaTexts::chooseImage());
        show(view, QSize(640, 360));
        const QImage first = grabbed(view);
        QCOMPARE(view.shown(), shown);
        // A picture that loads needs only its colour checked; everything after this branch
        // concerns the cases that show a text.
        if (shown == MediaPainting::StillImage::Shown) {
            QVERIFY(near(first.pixelColor(320, 180), Qt::red, 2));
            return;
        }
        // A text, white on black.
        QVERIFY(lit(first, middle(first.size())) > 0.002);
        QCOMPARE(lit(first, QRect(0, 0, 60, 60)), 0.0);
        // The count is read after grabbed has waited for the first decode. Five more paints must
        // leave it unchanged, or a broken file would be read again with every frame.
        const int decodes = sharedImageCache().decodeCount();
        for (int i = 0; i < 5; ++i)
            view.repaint();
        QCOMPARE(sharedImageCache().decodeCount(), decodes);
    }

    // A picture that takes long to decode leaves the screen black meanwhile and the GUI thread
    // (which the overlay's server shares) free; the frame after the decode shows it.
    void stillImageDecodesOffTheGuiThread()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("slow.png"));
        QVERIFY(writeBytes(path, encoded(filled(64, 36, Qt::red), "png")));
        // It starts with nothing to acquire, so the decoder blocks until the test releases it or 3
        // s pass.
        QSemaphore release;
        sharedImageCache().setDecoder([&](const QString &file, QSize bound) {
            // Bounded, so a decode on the GUI thread ends the test instead of hanging it.
            release.tryAcquire(1, 3000);
            return decodeImageFile(file, bound);
        });
        // The cache outlives this test while the decoder refers to the local semaphore, so the
        // plain decoder must be put back even when a check returns early. Declared after the
        // semaphore, the guard runs before the semaphore is destroyed.
        const auto restore = qScopeGuard([] {
            sharedImageCache().setDecoder(
                [](const QString &file, QSize bound) { return decodeImageFile(file, bound); });
        });

        StillImageView view(path, {});
        show(view, QSize(320, 180));
        // Taken with a plain grab, because grabbed would wait for the very decode that is being
        // held back.
        const QImage waiting = view.grab().toImage();
        QCOMPARE(view.shown(), MediaPainting::StillImage::Pending);
        QCOMPARE(lit(waiting.convertToFormat(QImage::Format_RGB32), waiting.rect()), 0.0);
        bool ticked = false;
        // A zero timer fires only when the event loop turns, so seeing it fire shows that the GUI
        // thread is not waiting for the decoder.
        QTimer::singleShot(0, &view, [&] { ticked = true; });
        QTRY_VERIFY(ticked);

        release.release();
        // The result arrives through the event loop, so the check is repeated while events are
        // processed instead of being made once.
        QTRY_COMPARE(view.shown(), MediaPainting::StillImage::Shown);
        QVERIFY(near(view.grab().toImage().pixelColor(160, 90), Qt::red, 2));
    }

    // A file rewritten under the same path shows its new picture at the next repaint.
    void stillImageFollowsTheFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("poster.png"));
        QVERIFY(writeBytes(path, encoded(filled(64, 36, Qt::red), "png")));
        StillImageView view(path, {});
        show(view, QSize(320, 180));
        QVERIFY(near(grabbed(view).pixelColor(160, 90), Qt::red, 2));
        QVERIFY(writeBytes(path, encoded(filled(64, 36, Qt::blue), "png")));
        QFile file(path);
        // ReadWrite keeps the contents, where WriteOnly alone would truncate the file. The file
        // must be open for its time to be set.
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The two writes can fall within the same step of the file system's clock. Moving the time
        // 5 s ahead makes the change visible whatever that resolution is.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5),
                                 QFileDevice::FileModificationTime));
        file.close();
        QVERIFY(near(grabbed(view).pixelColor(160, 90), Qt::blue, 2));
    }

    void portraitImage_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1920x1080") << fullHd;
        QTest::newRow("1280x720") << hd;
    }

    // A portrait picture is shown whole, centred, with black margins at its sides.
    void portraitImage()
    {
        QFETCH(QSize, size);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("portrait.jpg"));
        QImage portrait
            = shield(QColor(0xC6, 0x28, 0x28), QColor(0xFF, 0xD5, 0x4F), QSize(900, 1350));
        // The shield is laid on dark green so that the picture's own edges differ from the black
        // margins; any transparent part would otherwise be lost in them.
        QImage flat(portrait.size(), QImage::Format_RGB32);
        flat.fill(QColor(0x1B, 0x5E, 0x20));
        // The painter is a temporary that ends with this statement, so the drawing is finished
        // before the image is encoded.
        QPainter(&flat).drawImage(0, 0, portrait);
        // PNG bytes under a .jpg name: the picture appears only if its format is taken from the
        // content. PNG also keeps the colours exact for the checks below.
        QVERIFY(writeBytes(path, encoded(flat, "png")));
        StillImageView view(path, {});
        show(view, size);
        const QImage image = grabbed(view);
        velmora::test::saveArtifact(
            image, QStringLiteral("media-portrait-%1x%2").arg(size.width()).arg(size.height()));
        // The picture is 2:3. At 1920x1080 it becomes 720 wide with margins of 600; at 1280x720 it
        // becomes 480 wide with margins of 400.
        const int fittedWidth = size.height() * 900 / 1350;
        const int margin = (size.width() - fittedWidth) / 2;
        // Two pixels on each side of the expected edge are left out, as scaling may blend them.
        // The rest of the margin must be exactly black.
        QCOMPARE(share(image, QRect(0, 0, margin - 2, size.height()), Qt::black, 0), 1.0);
        QCOMPARE(share(image, QRect(size.width() - margin + 2, 0, margin - 2, size.height()),
                       Qt::black, 0),
                 1.0);
        // The picture reaches the top and the bottom.
        QVERIFY(near(image.pixelColor(margin + 4, 2), QColor(0x1B, 0x5E, 0x20), 6));
        QVERIFY(near(image.pixelColor(margin + 4, size.height() - 3), QColor(0x1B, 0x5E, 0x20), 6));
    }

    // Five texts at three sizes, fifteen rows. Only the video card is a preview; the others are
    // drawn as the window shows them.
    void placeholders_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<MediaMode>("mode");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("preview");
        QTest::addColumn<QSize>("size");
        for (const QSize size : {fullHd, hd, QSize(320, 180)}) {
            // The lambda returns a pointer because its deduced return type would drop the
            // reference from addRow and try to copy a row, which Qt does not allow.
            const auto row = [&](const char *name) {
                return &QTest::addRow("%s %dx%d", name, size.width(), size.height());
            };
            *row("choose-image") << "choose-image" << MediaMode::Imagen << "" << false << size;
            *row("image-not-loaded") << "image-not-loaded" << MediaMode::Imagen
                                     << "/no/such/picture.png" << false << size;
            *row("add-slides") << "add-slides" << MediaMode::Pase << "" << false << size;
            *row("choose-video") << "choose-video" << MediaMode::Video << "" << false << size;
            *row("video-card") << "video-card" << MediaMode::Video
                               << "/videos/presentacion del torneo.mp4" << true << size;
        }
    }

    // Each text of the media screen, kept as an artifact: on black, in the middle, inside the
    // screen even in the panel's small preview.
    void placeholders()
    {
        QFETCH(QString, name);
        QFETCH(MediaMode, mode);
        QFETCH(QString, path);
        QFETCH(bool, preview);
        QFETCH(QSize, size);
        Scene scene;
        scene.model.setMediaMode(mode);
        // The path column goes only to the setting that the row's mode reads, and the other is
        // cleared, so each row reaches a single text.
        scene.model.setSelectedImagePath(mode == MediaMode::Imagen ? path : QString());
        scene.model.setVideoPath(mode == MediaMode::Video ? path : QString());
        scene.model.setSlideFiles({});
        MediaFullScreenView view(scene.model, preview);
        show(view, size);
        const QImage image = grabbed(view);
        velmora::test::saveArtifact(
            image, QStringLiteral("media-%1-%2x%3").arg(name).arg(size.width()).arg(size.height()));
        QVERIFY(lit(image, middle(size)) > 0.002);
        // Nothing reaches the edges: a margin of black all round.
        const int edge = std::max(2, size.width() / 40);
        // The strip is a fortieth of the width: 48 pixels at 1920, 32 at 1280 and 8 at 320. The
        // four checks cover the top, left, right and bottom.
        QCOMPARE(lit(image, QRect(0, 0, size.width(), edge)), 0.0);
        QCOMPARE(lit(image, QRect(0, 0, edge, size.height())), 0.0);
        QCOMPARE(lit(image, QRect(size.width() - edge, 0, edge, size.height())), 0.0);
        QCOMPARE(lit(image, QRect(0, size.height() - edge, size.width(), edge)), 0.0);
        // The card must be only a drawing: no player may exist in the preview, not even a hidden
        // one.
        if (name == QLatin1String("video-card"))
            QVERIFY(!view.findChild<LoopingVideoView *>());
    }

    // A slideshow mid-fade at the window's sizes, kept as an artifact.
    void slideshowMidFade_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1920x1080") << fullHd;
        QTest::newRow("1280x720") << hd;
    }

    void slideshowMidFade()
    {
        QFETCH(QSize, size);
        Scene scene;
        const QImage first = hallPicture();
        QVERIFY(writeBytes(ScoreboardModel::slidesFolderURL() + QStringLiteral("/fade-a.png"),
                           encoded(first, "png")));
        QVERIFY(writeBytes(
            ScoreboardModel::slidesFolderURL() + QStringLiteral("/fade-b.png"),
            encoded(shield(QColor(0x1B, 0x5E, 0x20), Qt::white, QSize(800, 600)), "png")));
        scene.model.setMediaMode(MediaMode::Pase);
        scene.model.setSlideSeconds(2);
        scene.model.setSlideFiles({"fade-a.png", "fade-b.png"});
        MediaFullScreenView view(scene.model, false);
        show(view, size);
        // The period of 2 s plus half of the 0.8 s fade, so progress should be near 0.5. The
        // limits of 0.3 and 0.7 leave 160 ms either way for the frame steps.
        scene.run(2000ms + 400ms);
        auto *slideshow = qobject_cast<SlideshowView *>(view.contentWidget());
        QVERIFY(slideshow);
        QVERIFY(slideshow->fadeProgress() > 0.3 && slideshow->fadeProgress() < 0.7);
        // Decoding may take real time, but the hand-moved clock stands still meanwhile, so the
        // fade is drawn at the progress just checked.
        const QImage image = grabbed(view);
        velmora::test::saveArtifact(
            image,
            QStringLiteral("media-slideshow-mid-fade-%1x%2").arg(size.width()).arg(size.height()));
        QVERIFY(lit(image, middle(size)) > 0.5);
    }

    // The screen follows the media settings only: the same kind of content is updated in
    // place (a running show or video goes on), another kind replaces it; the preview's show
    // stands still.
    void contentFollowsTheSettings()
    {
        Scene scene;
        writeSlide(QStringLiteral("follow-a.png"), Qt::red);
        writeSlide(QStringLiteral("follow-b.png"), Qt::green);
        scene.model.setMediaMode(MediaMode::Imagen);
        scene.model.setSelectedImagePath({});
        MediaFullScreenView view(scene.model, false);
        show(view, QSize(320, 180));
        // Even with no path the content is a StillImageView, so choosing a picture later can
        // update that same widget.
        auto *still = qobject_cast<StillImageView *>(view.contentWidget());
        QVERIFY(still);
        scene.model.setSelectedImagePath(ScoreboardModel::slidesFolderURL()
                                         + QStringLiteral("/follow-a.png"));
        QCOMPARE(view.contentWidget(), still);
        QCOMPARE(still->path(), scene.model.selectedImagePath());

        // The slides are set up while the still image is on screen; the slideshow takes its place
        // only when the mode changes. From then on the old still pointer must not be used.
        scene.model.setSlideSeconds(2);
        scene.model.setSlideFiles({"follow-a.png", "follow-b.png"});
        scene.model.setMediaMode(MediaMode::Pase);
        auto *slideshow = qobject_cast<SlideshowView *>(view.contentWidget());
        QVERIFY(slideshow);
        QVERIFY(slideshow->isVisible());
        scene.run(2100ms);
        QCOMPARE(slideshow->state().currentName(), QStringLiteral("follow-b.png"));
        // A new period keeps the show where it is.
        scene.model.setSlideSeconds(4);
        QCOMPARE(view.contentWidget(), slideshow);
        QCOMPARE(slideshow->state().currentName(), QStringLiteral("follow-b.png"));
        QCOMPARE(slideshow->period(), 4000ms);

        // A second view over the same model, so both read the same slides and period and differ
        // only in the preview flag.
        MediaFullScreenView preview(scene.model, true);
        show(preview, QSize(320, 180));
        auto *standing = qobject_cast<SlideshowView *>(preview.contentWidget());
        QVERIFY(standing);
        // Twenty seconds are five periods of 4 s, ample for an animated show to leave its first
        // slide.
        scene.run(20s);
        QCOMPARE(standing->state().currentName(), QStringLiteral("follow-a.png"));

        scene.model.setMediaMode(MediaMode::Video);
        // No video path was set in this scene, so the content is a Message, which has no widget of
        // its own. The slideshow pointer is not used after this.
        QVERIFY(!view.contentWidget());
        QCOMPARE(view.content().kind, Kind::Message);
    }

    // The encounter count on screen: the model's design, redrawn once per change; a shield
    // replaced while the window was away shows when it comes back.
    void simpleScoreboard()
    {
        Scene scene;
        scene.model.setGeneralLayoutMode(GeneralLayoutMode::Stadium);
        SimpleScoreboardView view(scene.model);
        show(view, QSize(640, 360));
        scene.run(1s);
        QCOMPARE(view.paintedData().leftTeam, QStringLiteral("Local"));
        const int painted = view.paintCount();
        scene.model.setTeamNameLeft(QStringLiteral("CTM Ribera"));
        scene.model.setMatchesWonLeft(1);
        // Both changes are made before the event loop turns, so they must be drawn together: one
        // paint, not two.
        QCoreApplication::processEvents();
        QCOMPARE(view.paintCount(), painted + 1);
        QCOMPARE(view.paintedData().leftTeam, QStringLiteral("CTM Ribera"));
        // The count rolls for a moment, then nothing more is drawn.
        scene.run(1500ms);
        const int rested = view.paintCount();
        // Many frames prove that the count was animated; the equal counts after 5 s more and the
        // empty clock prove that it came to rest.
        QVERIFY(rested > painted + 10);
        scene.run(5s);
        QCOMPARE(view.paintCount(), rested);
        QCOMPARE(scene.clock.pendingCount(), 0);

        view.hide();
        const QString logos = DataFolder::appDataFolder() + QStringLiteral("/logos");
        QVERIFY(QDir().mkpath(logos));
        QVERIFY(writeBytes(logos + QStringLiteral("/leftTeamLogo.png"),
                           encoded(shield(Qt::red, Qt::white, QSize(80, 90)), "png")));
        // The new file is on disk but the view is hidden, so the model must not have picked it up
        // yet; showing the view is what starts the reading.
        QVERIFY(scene.model.leftLogo().isNull());
        view.show();
        // Read back off the GUI thread.
        QTRY_VERIFY(!scene.model.leftLogo().isNull());
        // The model gets the logo first and the view draws it at a later paint, hence two separate
        // waits.
        QTRY_VERIFY(!view.paintedData().leftLogo.isNull());
        // The logos folder belongs to the program's data, not to this Scene, so a file left there
        // could show up in another test.
        QFile::remove(logos + QStringLiteral("/leftTeamLogo.png"));
    }

    // The program's light and dark appearances give the very same pixels on these screens.
    void appearanceDoesNotReachTheScreens()
    {
        Scene video;
        video.model.setMediaMode(MediaMode::Video);
        video.model.setVideoPath(QStringLiteral("/videos/apertura.mp4"));
        MediaFullScreenView card(video.model, true);
        show(card, QSize(640, 360));
        // A model holds one media mode at a time, so the video card and the empty slideshow's
        // message need a scene each. The count shares the second one.
        Scene slides;
        slides.model.setMediaMode(MediaMode::Pase);
        slides.model.setSlideFiles({});
        MediaFullScreenView message(slides.model, false);
        show(message, QSize(640, 360));
        SimpleScoreboardView count(slides.model);
        show(count, QSize(640, 360));
        // The count must be at rest before the first picture, or its animation could make the two
        // sets differ.
        slides.run(1s);
        QWidget *const screens[] = {&card, &message, &count};

        applyAppearance(AppAppearance::Light);
        QCoreApplication::processEvents();
        QList<QImage> light;
        for (QWidget *screen : screens)
            light.append(grabbed(*screen));
        applyAppearance(AppAppearance::Dark);
        QCoreApplication::processEvents();
        // The pictures are matched by position, so both loops go through the screens in the same
        // order. A failure prints the index of the screen.
        for (int i = 0; i < 3; ++i)
            QVERIFY2(grabbed(*screens[i]) == light[i], qPrintable(QString::number(i)));
        // The appearance applies to the whole program, so it is put back for the tests that
        // follow.
        applyAppearance(AppAppearance::System);
    }
};

// The class has Q_OBJECT and is defined in a .cpp, so the output of moc is included at the end,
// once the class is complete.
VELMORA_TEST_MAIN(TestScoreboardScreens)
#include "tst_scoreboardscreens.moc"
