#include "projector/ImageCache.h"
#include "projector/ImageDecoding.h"

#include "ImageSamples.h"
#include "OddFiles.h"

#include <QDateTime>
#include <QFile>
#include <QImageReader>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace velmora::test;

namespace {

qint64 bytesOf(int width, int height)
{
    return filled(width, height, Qt::black).sizeInBytes();
}

// A picture with a palette of `colours`, each pixel of it the entry `index(x, y)` picks.
template<typename Index>
QImage palettePicture(QSize size, QImage::Format format, const QList<QRgb> &colours, Index index)
{
    QImage image(size, format);
    image.setColorTable(colours);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, index(x, y));
    }
    return image;
}

// The largest difference between `a` and `b` in any channel of any pixel, alpha included; 256
// when their sizes or formats differ.
int largestDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.format() != b.format())
        return 256;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *one = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *other = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            largest = std::max({largest, qAbs(qRed(one[x]) - qRed(other[x])),
                                qAbs(qGreen(one[x]) - qGreen(other[x])),
                                qAbs(qBlue(one[x]) - qBlue(other[x])),
                                qAbs(qAlpha(one[x]) - qAlpha(other[x]))});
        }
    }
    return largest;
}

} // namespace

class TestImageCache final : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;

    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_folder.filePath(name);
        if (!writeBytes(path, bytes))
            qFatal("cannot write a sample file");
        return path;
    }

    QString png(const QString &name, int width, int height, const QColor &color)
    {
        return file(name, encoded(filled(width, height, color), "png"));
    }

    // Moves the file's modification time on, as a later save would.
    static void touchLater(const QString &path, int seconds)
    {
        QFile handle(path);
        QVERIFY(handle.open(QIODevice::ReadWrite));
        QVERIFY(handle.setFileTime(QDateTime::currentDateTimeUtc().addSecs(seconds),
                                   QFileDevice::FileModificationTime));
    }

private Q_SLOTS:
    // Qt hands parts of a large scale or conversion to its shared thread pool, the GUI thread's
    // painting too. A decode runs at a lowered priority; the pool's threads it made would run the
    // GUI thread's painting at that priority, behind every other busy program: the slide list's
    // scroll bar waited up to a second while thumbnails were read. First here, before anything
    // else in this program has used that pool.
    void aDecodeLeavesQtsSharedThreadsAtTheGuiThreadsPriority()
    {
#ifdef Q_OS_LINUX
        const auto priority = [] { return ::getpriority(PRIO_PROCESS, id_t(::gettid())); };
        ImageCache cache;
        cache.setDecoder([](const QString &, QSize) {
            QImage picture(3000, 3000, QImage::Format_RGB32);
            picture.fill(Qt::red);
            DecodedImage decoded;
            decoded.image
                = picture.scaled(1500, 1500, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            decoded.sourceSize = picture.size();
            decoded.error = ImageDecodeError::None;
            return decoded;
        });
        QSignalSpy ready(&cache, &ImageCache::imageReady);
        cache.request(png(QStringLiteral("pool.png"), 8, 8, Qt::red), QSize(1500, 1500));
        QTRY_COMPARE(ready.count(), 1);

        // One task on each of the pool's threads, each held until all have started.
        QThreadPool *shared = QThreadPool::globalInstance();
        QSemaphore started;
        QSemaphore release;
        QSemaphore finished;
        QMutex lock;
        QList<int> priorities;
        int launched = 0;
        while (launched < shared->maxThreadCount() && shared->tryStart([&] {
            {
                const QMutexLocker locked(&lock);
                priorities.append(priority());
            }
            started.release();
            release.acquire();
            finished.release();
        }))
            ++launched;
        QVERIFY(started.tryAcquire(launched, 5000));
        release.release(launched);
        QVERIFY(finished.tryAcquire(launched, 5000));
        QVERIFY(!priorities.isEmpty());
        for (const int each : std::as_const(priorities))
            QCOMPARE(each, priority());
#else
        QSKIP("thread priorities are read on Linux");
#endif
    }

    void decodesAtTheSizeShown_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("bound");
        QTest::addColumn<QSize>("expected");
        QTest::addColumn<QSize>("source");

        const QByteArray jpeg = encoded(filled(1600, 900, Qt::darkGreen), "jpeg");
        QTest::newRow("own size without a bound")
            << jpeg << QSize() << QSize(1600, 900) << QSize(1600, 900);
        QTest::newRow("fitted inside a smaller box")
            << jpeg << QSize(400, 400) << QSize(400, 225) << QSize(1600, 900);
        QTest::newRow("never enlarged")
            << jpeg << QSize(3840, 2160) << QSize(1600, 900) << QSize(1600, 900);
        QTest::newRow("png fitted") << encoded(filled(300, 600, Qt::red), "png") << QSize(100, 100)
                                    << QSize(50, 100) << QSize(300, 600);
        // Stored 40 × 20 and turned upright: the bound applies to the upright picture.
        QTest::newRow("orientation applied before fitting")
            << rotatedJpeg(400, 200) << QSize(100, 100) << QSize(50, 100) << QSize(200, 400);
    }

    void decodesAtTheSizeShown()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, bound);
        QFETCH(QSize, expected);
        QFETCH(QSize, source);
        const DecodedImage decoded = decodeImageData(bytes, bound);
        QCOMPARE(decoded.error, ImageDecodeError::None);
        QCOMPARE(decoded.image.size(), expected);
        QCOMPARE(decoded.sourceSize, source);
    }

    void aPaletteOrOneBitPictureKeepsItsColoursAtAnySize_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("bound");
        QTest::addColumn<QSize>("expected");
        QTest::addColumn<QRgb>("top");
        QTest::addColumn<QRgb>("bottom");

        // The sizes the program reads pictures at: a slide's thumbnail (twice the list's 44
        // points high), a shield or the event logo past 1024 px, a design's background past
        // 3840 px, and a picture read as it is.
        struct Reading
        {
            const char *name;
            QSize source;
            QSize bound;
            QSize expected;
        };
        const Reading readings[] = {
            {"a thumbnail", {400, 400}, {1 << 20, 88}, {88, 88}},
            {"a logo over its limit", {4200, 600}, {1024, 1024}, {1024, 146}},
            {"a background over its limit", {4200, 600}, {3840, 3840}, {3840, 548}},
            {"whole", {400, 400}, {}, {400, 400}},
        };
        for (const PaletteKind &kind : paletteKinds()) {
            for (const Reading &reading : readings) {
                QTest::addRow("%s, %s", kind.name, reading.name)
                    << kind.png(reading.source.width(), reading.source.height()) << reading.bound
                    << reading.expected << kind.top() << kind.bottom();
            }
        }
    }

    // However small a picture with a palette is read, every pixel of it is drawn in its own
    // colour: never dithered to black and white, nor to a palette of the reader's own.
    void aPaletteOrOneBitPictureKeepsItsColoursAtAnySize()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, bound);
        QFETCH(QSize, expected);
        QFETCH(QRgb, top);
        QFETCH(QRgb, bottom);
        const DecodedImage decoded = decodeImageData(bytes, bound);
        QCOMPARE(decoded.error, ImageDecodeError::None);
        QCOMPARE(decoded.image.size(), expected);
        const QImage drawn = drawableImage(decoded.image);
        const QString fault = halvesFault(drawn, top, bottom);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // A picture with a palette is made smaller a few megabytes of its rows at a time, yet comes
    // as one smooth scale of the whole picture made 32-bit gives it: no row of fine detail moves
    // where one band of rows meets the next (a picture 2000 px wide is read in bands of 524).
    void aPalettePictureScaledInBandsMatchesOneScaleOfTheWhole_data()
    {
        QTest::addColumn<QByteArray>("png");
        QTest::addColumn<QSize>("bound");
        const QSize size(2000, 2100);
        const QRgb green = qRgb(0x00, 0xC0, 0x00);
        const QRgb purple = qRgb(0xC0, 0x00, 0xC0);
        const QRgb blue = qRgb(0x20, 0x40, 0xFF);
        const QRgb orange = qRgb(0xE0, 0x70, 0x00);
        QRandomGenerator noise(71);
        struct Picture
        {
            const char *name;
            QImage image;
        };
        const Picture pictures[] = {
            {"1-bit, 1 px stripes",
             palettePicture(size, QImage::Format_Mono, {green, purple},
                            [](int, int y) { return y % 2; })},
            {"palette, 3 px stripes",
             palettePicture(size, QImage::Format_Indexed8, {green, purple, blue},
                            [](int, int y) { return y / 3 % 3; })},
            {"palette, dithered",
             palettePicture(size, QImage::Format_Indexed8, {green, purple, blue, orange},
                            [&noise](int, int) { return int(noise.bounded(4)); })},
        };
        // Made a half and a tenth smaller: a band's last rows share a row of the result with
        // the next band's first.
        const QSize bounds[] = {{1024, 1024}, {1800, 1800}};
        for (const Picture &picture : pictures) {
            const QByteArray png = encoded(picture.image, "png");
            for (const QSize bound : bounds) {
                QTest::addRow("%s, to %d px", picture.name, bound.height()) << png << bound;
            }
        }
    }

    void aPalettePictureScaledInBandsMatchesOneScaleOfTheWhole()
    {
        QFETCH(QByteArray, png);
        QFETCH(QSize, bound);
        const DecodedImage scaled = decodeImageData(png, bound);
        QCOMPARE(scaled.error, ImageDecodeError::None);
        const QImage whole = drawableImage(decodeImageData(png).image);
        const QImage once = whole.scaled(fittedImageSize(whole.size(), bound),
                                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const int difference = largestDifference(scaled.image, once);
        QVERIFY2(difference <= 3, qPrintable(QStringLiteral("%1 levels apart").arg(difference)));
    }

    // The reader counts a picture against its allocation limit at the depth it decodes at: one
    // it refuses at 16 bits a channel is too large, not unreadable, though it would fit at 8.
    void aPictureTheReaderRefusesAtItsOwnDepthIsTooLarge_data()
    {
        QTest::addColumn<QByteArray>("png");
        QImage deep(400, 400, QImage::Format_RGBX64);
        deep.fill(Qt::darkCyan);
        // 1.28 MB at 16 bits a channel as the reader counts it, 0.64 MB at 8.
        QTest::newRow("16-bit RGB") << encoded(deep, "png");
        // 1.44 MB as the reader counts it, four bytes a pixel; 45 kB at 1 bit a pixel.
        QTest::newRow("1-bit") << largeBlackPng(600, 600);
    }

    void aPictureTheReaderRefusesAtItsOwnDepthIsTooLarge()
    {
        QFETCH(QByteArray, png);
        const AllocationLimit limit(1);
        QCOMPARE(decodeImageData(png).error, ImageDecodeError::TooLarge);
    }

    void aPictureBeyondTheAllocationLimitDecodesAtDisplaySize()
    {
        const AllocationLimit limit(1);
        const QByteArray jpeg = encoded(filled(1200, 900, Qt::blue), "jpeg");
        QCOMPARE(decodeImageData(jpeg).error, ImageDecodeError::TooLarge);
        const DecodedImage shown = decodeImageData(jpeg, QSize(480, 270));
        QCOMPARE(shown.error, ImageDecodeError::None);
        QCOMPARE(shown.image.size(), QSize(360, 270));
    }

    void failuresSayWhy_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<ImageDecodeError>("error");
        QTest::newRow("text") << QByteArray("just words") << ImageDecodeError::Unreadable;
        QTest::newRow("truncated png")
            << encoded(filled(64, 64, Qt::red), "png").left(60) << ImageDecodeError::Unreadable;
        QTest::newRow("header of a 72 MP bitmap") << hugeBmpHeader() << ImageDecodeError::TooLarge;
    }

    void failuresSayWhy()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(ImageDecodeError, error);
        const DecodedImage decoded = decodeImageData(bytes, QSize(1920, 1080));
        QVERIFY(decoded.isNull());
        QCOMPARE(decoded.error, error);
    }

    // Pictures beyond the pixel limit are refused from their header, whatever the allocation
    // limit would let through: the reader never starts on the pixels.
    void aPictureBeyondThePixelLimitIsRefusedUnread_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<ImageDecodeError>("error");
        QTest::newRow("20000 x 20000 png") << pngHeader(20000, 20000) << ImageDecodeError::TooLarge;
        QTest::newRow("just over") << pngHeader(7746, 7746) << ImageDecodeError::TooLarge;
        // At the limit the reader does start, and finds no pixels.
        QTest::newRow("at the limit") << pngHeader(7500, 8000) << ImageDecodeError::Unreadable;
    }

    void aPictureBeyondThePixelLimitIsRefusedUnread()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(ImageDecodeError, error);
        const AllocationLimit unlimited(0);
        QCOMPARE(decodeImageData(bytes, QSize(1920, 1080)).error, error);
        QCOMPARE(decodeImageFile(file(QStringLiteral("huge.png"), bytes)).error, error);
    }

    // Screens ask without waiting: the decode runs on a worker thread while the caller's event
    // loop goes on, one decode serves every request made meanwhile, and imageReady() tells when
    // the picture is there.
    void aRequestDecodesOffTheCallingThread()
    {
        ImageCache cache;
        QSemaphore release;
        QThread *decodingThread = nullptr;
        cache.setDecoder([&](const QString &path, QSize bound) {
            decodingThread = QThread::currentThread();
            // Bounded, so a decode on the caller's own thread ends the test instead of hanging it.
            release.tryAcquire(1, 3000);
            return decodeImageFile(path, bound);
        });
        const QString path = png(QStringLiteral("slow.png"), 40, 30, Qt::red);
        QSignalSpy ready(&cache, &ImageCache::imageReady);

        QCOMPARE(cache.request(path, QSize(1920, 1080)).state, ImageCache::State::Pending);
        QCOMPARE(cache.request(path, QSize(800, 600)).state, ImageCache::State::Pending);
        QCOMPARE(cache.pendingCount(), 1);
        // The caller's loop answers while the picture is still being decoded.
        bool ticked = false;
        QTimer::singleShot(0, &cache, [&] { ticked = true; });
        QTRY_VERIFY(ticked);
        QCOMPARE(ready.count(), 0);

        release.release();
        QTRY_COMPARE(ready.count(), 1);
        QCOMPARE(ready.first().first().toString(), path);
        QVERIFY(decodingThread && decodingThread != QThread::currentThread());
        const ImageCache::Lookup found = cache.request(path, QSize(1920, 1080));
        QCOMPARE(found.state, ImageCache::State::Ready);
        QCOMPARE(found.image.size(), QSize(40, 30));
        QCOMPARE(cache.decodeCount(), 1);
        QCOMPARE(cache.pendingCount(), 0);
    }

    void aRequestRemembersWhyAPictureFailed()
    {
        ImageCache cache;
        const QString huge = file(QStringLiteral("huge.png"), pngHeader(20000, 20000));
        QCOMPARE(cache.request(huge).state, ImageCache::State::Pending);
        QTRY_COMPARE(cache.pendingCount(), 0);
        const ImageCache::Lookup found = cache.request(huge);
        QCOMPARE(found.state, ImageCache::State::Failed);
        QCOMPARE(found.error, ImageDecodeError::TooLarge);
        QCOMPARE(cache.decodeCount(), 1);
        // A missing file fails at once, with nothing to decode.
        QCOMPARE(cache.request(m_folder.filePath(QStringLiteral("none.png"))).state,
                 ImageCache::State::Failed);
        QCOMPARE(cache.decodeCount(), 1);
    }

    // A path that names no regular file (a pipe, which no reader gets past until a writer comes;
    // a folder; a device, which never ends) is no picture, told without opening it: a screen
    // whose image path became a pipe must not hold a decoding thread, nor the program's quit
    // that waits for it.
    void aFileThatIsNoRegularFileFailsWithoutBeingOpened_data()
    {
        QTest::addColumn<OddFile::Kind>("kind");
        QTest::newRow("a pipe") << OddFile::Kind::Pipe;
        QTest::newRow("a folder") << OddFile::Kind::Folder;
        QTest::newRow("a device") << OddFile::Kind::Device;
    }

    void aFileThatIsNoRegularFileFailsWithoutBeingOpened()
    {
        QFETCH(OddFile::Kind, kind);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("poster.png"));
        const OddFile odd(kind, path);
        QVERIFY(odd.isMade());
        {
            ImageCache cache;
            const ImageCache::Lookup found = cache.request(path, QSize(1920, 1080));
            QCOMPARE(found.state, ImageCache::State::Failed);
            QCOMPARE(found.error, ImageDecodeError::Unreadable);
            QVERIFY(cache.image(path).isNull());
            QCOMPARE(cache.decodeCount(), 0);
        }
        QCOMPARE(readImageHeader(path).error, ImageDecodeError::Unreadable);
        QCOMPARE(decodeImageFile(path, QSize(1920, 1080)).error, ImageDecodeError::Unreadable);
        QVERIFY(!odd.wasOpened());
    }

    void aSecondLookUpIsAHit()
    {
        ImageCache cache;
        const QString path = png(QStringLiteral("hit.png"), 64, 32, Qt::red);
        const QImage first = cache.image(path, QSize(1920, 1080));
        QCOMPARE(first.size(), QSize(64, 32));
        QCOMPARE(cache.image(path, QSize(1920, 1080)).cacheKey(), first.cacheKey());
        // A smaller display needs no new decode either.
        QCOMPARE(cache.image(path, QSize(32, 32)).cacheKey(), first.cacheKey());
        QCOMPARE(cache.decodeCount(), 1);
        QCOMPARE(cache.cost(), first.sizeInBytes());
    }

    void aLargerDisplayDecodesTheFileAgainLarger()
    {
        ImageCache cache;
        const QString path
            = file(QStringLiteral("photo.jpg"), encoded(filled(1600, 1200, Qt::gray), "jpeg"));
        QCOMPARE(cache.image(path, QSize(160, 120)).size(), QSize(160, 120));
        QCOMPARE(cache.image(path, QSize(800, 600)).size(), QSize(800, 600));
        QCOMPARE(cache.decodeCount(), 2);
        QCOMPARE(cache.count(), 1);
        QCOMPARE(cache.cost(), bytesOf(800, 600));
    }

    void theLeastRecentlyUsedGoPastTheCapacity()
    {
        ImageCache cache(3 * bytesOf(100, 100));
        const QString a = png(QStringLiteral("a.png"), 100, 100, Qt::red);
        const QString b = png(QStringLiteral("b.png"), 100, 100, Qt::green);
        const QString c = png(QStringLiteral("c.png"), 100, 100, Qt::blue);
        const QString d = png(QStringLiteral("d.png"), 100, 100, Qt::yellow);
        cache.image(a);
        cache.image(b);
        cache.image(c);
        cache.image(a); // a is used again: b is now the oldest
        cache.image(d);
        QCOMPARE(cache.count(), 3);
        QVERIFY(cache.contains(a));
        QVERIFY(!cache.contains(b));
        QVERIFY(cache.contains(c));
        QVERIFY(cache.contains(d));
        QVERIFY(cache.cost() <= cache.capacity());

        // One picture larger than the whole cache is shown, not kept, and pushes nothing out.
        const QString poster = png(QStringLiteral("poster.png"), 400, 400, Qt::white);
        QCOMPARE(cache.image(poster).size(), QSize(400, 400));
        QVERIFY(!cache.contains(poster));
        QCOMPARE(cache.count(), 3);
    }

    void aFileChangedUnderTheSamePathShowsTheNewPicture()
    {
        ImageCache cache;
        const QString path = png(QStringLiteral("still.png"), 20, 20, Qt::red);
        QCOMPARE(cache.image(path).pixelColor(5, 5), QColor(Qt::red));
        // Same size, same name, new content.
        QVERIFY(writeBytes(path, encoded(filled(20, 20, Qt::blue), "png")));
        touchLater(path, 5);
        QCOMPARE(cache.image(path).pixelColor(5, 5), QColor(Qt::blue));
        QCOMPARE(cache.count(), 1);
        QCOMPARE(cache.cost(), bytesOf(20, 20));
    }

    void aFailureIsRememberedUntilTheFileChanges()
    {
        ImageCache cache;
        const QString path = file(QStringLiteral("broken.png"), "not a picture");
        QVERIFY(cache.image(path).isNull());
        QVERIFY(cache.image(path).isNull());
        QCOMPARE(cache.decodeCount(), 1);

        QVERIFY(writeBytes(path, encoded(filled(8, 8, Qt::green), "png")));
        touchLater(path, 5);
        QCOMPARE(cache.image(path).size(), QSize(8, 8));
        QCOMPARE(cache.decodeCount(), 2);

        // A missing file costs no decode at all; once it appears it is read.
        const QString later = m_folder.filePath(QStringLiteral("later.png"));
        QVERIFY(cache.image(later).isNull());
        QCOMPARE(cache.decodeCount(), 2);
        png(QStringLiteral("later.png"), 4, 4, Qt::red);
        QCOMPARE(cache.image(later).size(), QSize(4, 4));
    }

    void theSharedCacheIsOne()
    {
        QCOMPARE(&sharedImageCache(), &sharedImageCache());
        QCOMPARE(sharedImageCache().capacity(), ImageCache::defaultCapacity);
    }
};

QTEST_GUILESS_MAIN(TestImageCache)
#include "tst_imagecache.moc"
