/*
 * Checks the rules behind the settings window against a real model and real files: logo and
 * picture import, slide order, team codes, start screen layout, text fitting and the stored page.
 * init() runs before every row, clears the logo folder and builds a new store and model; launch()
 * can then build a second model on the same store to stand for a restarted program. The _data
 * slots run before init() does for their rows, so they must not count on the model it builds.
 * Pictures made in memory go through pick() to a file and from there to an import function, whose
 * result is compared with what the model then holds.
 */
#include "app/ManualClock.h"
#include "app/ScoreboardModel.h"
#include "app/UserDefaults.h"
#include "engine/DataFolder.h"
#include "projector/ImageDecoding.h"
#include "settings/LogoFiles.h"
#include "settings/MediaLibraryRules.h"
#include "settings/OverlaySettingsRules.h"
#include "settings/StartScreenPreview.h"
#include "settings/TeamCodeText.h"
#include "settings/VideoProbe.h"

#include "ImageSamples.h"

#include <QBuffer>
#include <QDir>
#include <QFontMetricsF>
#include <QImageReader>
#include <QJsonValue>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>
#include <optional>

using namespace velmora::test;

namespace {

// Gives the last part of the path where the slot's picture is stored.
QString bytesName(LogoSlot slot)
{
    return QFileInfo(logoFileURL(slot)).fileName();
}

// A PNG of 16 bits a channel, RGB, of `side` × `side` pixels: its top half `top`, the rest
// `bottom`.
QByteArray deepPng(int side, QRgb top, QRgb bottom)
{
    // The format holds eight bytes a pixel, so a side of 4097 needs 4097 × 4097 × 8 = 134,283,272
    // bytes before it is encoded.
    QImage image(side, side, QImage::Format_RGBX64);
    image.fill(QColor(top));
    // One row of the lower colour in the same width and format, so its bytes can be copied over
    // whole rows of the image.
    const QImage lower = filled(side, 1, QColor(bottom), QImage::Format_RGBX64);
    // With an odd side the lower half is the larger: for 4097, side / 2 is 2048, which leaves 2048
    // rows above and 2049 below.
    for (int y = side / 2; y < side; ++y)
        std::memcpy(image.scanLine(y), lower.constScanLine(0), size_t(lower.bytesPerLine()));
    return encoded(image, "png");
}

} // namespace

class TestSettingsRules final : public QObject
{
    Q_OBJECT

private:
    // Made together with the test object, so the _data slots can already write files here. It
    // lasts for the whole run, and a name used twice means the same path.
    QTemporaryDir m_picked;
    QTemporaryDir m_settings;
    std::unique_ptr<UserDefaults> m_store;
    ManualClock m_clock;
    // Declared after the store and the clock because it is built on both: members are destroyed in
    // reverse order, so the model goes first.
    std::unique_ptr<ScoreboardModel> m_model;

    // Writes the bytes under the given name and returns the path, as if the user had picked that
    // file. QVERIFY cannot be used in a function that returns a value, so a failed write ends the
    // program.
    QString pick(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_picked.filePath(name);
        if (!writeBytes(path, bytes))
            qFatal("cannot write a picked file");
        return path;
    }

    // The model gets the current store, so one made in the middle of a test reads what m_model has
    // put there.
    std::unique_ptr<ScoreboardModel> launch()
    {
        return std::make_unique<ScoreboardModel>(*m_store, &m_clock);
    }

private Q_SLOTS:
    void init()
    {
        const QString folder = DataFolder::appDataFolder() + QStringLiteral("/logos");
        // The path may be a plain file, left by the test that blocks the folder if it stopped
        // early, or a folder. Both removals are tried, and the one that does not apply changes
        // nothing.
        QFile::remove(folder);
        QDir(folder).removeRecursively();
        m_store = std::make_unique<UserDefaults>(m_settings.filePath(QStringLiteral("s.json")));
        m_model = launch();
    }

    // Two of the rows must end in "not playable" by different ways: a file that exists but holds
    // 4096 copies of one byte, and a path with nothing behind it.
    void theVideoProbeAnswersWithoutBlocking_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("playable");
        QTest::newRow("a small clip")
            << QStringLiteral(VELMORA_SETTINGS_FIXTURES "/clip.mp4") << true;
        QTest::newRow("random bytes named .mp4")
            << pick(QStringLiteral("noise.mp4"), QByteArray(4096, '\x5a')) << false;
        QTest::newRow("a missing file") << m_picked.filePath(QStringLiteral("gone.mov")) << false;
    }

    void theVideoProbeAnswersWithoutBlocking()
    {
        QFETCH(QString, path);
        QFETCH(bool, playable);
        MediaPlayerProbe probe;
        QSignalSpy answers(&probe, &VideoProbe::finished);
        probe.probe(path);
        // Nothing is answered from inside the call.
        QCOMPARE(answers.count(), 0);
        QVERIFY(probe.isProbing());
        // Runs the event loop until the signal comes, for eight seconds at most. A file that
        // cannot be played must also be answered and not leave the caller waiting.
        QVERIFY(answers.wait(8000));
        QCOMPARE(answers.count(), 1);
        // The answer carries the path it belongs to, so a caller can match it to its question.
        QCOMPARE(answers.first().at(0).toString(), path);
        QCOMPARE(answers.first().at(1).toBool(), playable);
        QVERIFY(!probe.isProbing());
    }

    // The letters a to e stand for rows 0 to 4. The destination is a gap counted in the list
    // before anything is taken out: 0 is above the first row and 5 below the last.
    void moveOffsetsKeepsTheMovedInOrder_data()
    {
        QTest::addColumn<QList<int>>("offsets");
        QTest::addColumn<int>("destination");
        QTest::addColumn<QString>("expected");
        QTest::newRow("third row to the top") << QList<int> {2} << 0 << QStringLiteral("cabde");
        // Taking out a leaves b c d e. Gap 2 lay after a and b, so with a gone it is gap 1, and
        // the result is b a c d e.
        QTest::newRow("one row down") << QList<int> {0} << 2 << QStringLiteral("bacde");
        // The moved rows keep their order in the list, not the order of picking: a and d go in
        // after b as a d, giving b a d c e.
        QTest::newRow("several, picked out of order")
            << QList<int> {3, 0} << 2 << QStringLiteral("badce");
        QTest::newRow("several to the end") << QList<int> {1, 2} << 5 << QStringLiteral("adebc");
        QTest::newRow("onto itself") << QList<int> {1} << 1 << QStringLiteral("abcde");
        // Offsets 7 and -1 name no row and are skipped without spoiling the move, so e alone goes
        // to the top.
        QTest::newRow("offsets outside the list ignored")
            << QList<int> {7, -1, 4} << 0 << QStringLiteral("eabcd");
    }

    void moveOffsetsKeepsTheMovedInOrder()
    {
        QFETCH(QList<int>, offsets);
        QFETCH(int, destination);
        QFETCH(QString, expected);
        const QStringList letters = QStringLiteral("a b c d e").split(QLatin1Char(' '));
        m_model->setSlideFiles(moveOffsets(letters, offsets, destination));
        // The order is stored: a restarted program reads it back.
        QCOMPARE(launch()->slideFiles().join(QString()), expected);
    }

    // Spanish uses the plural for 0 as well, so only 1 takes the singular. In the added texts the
    // participle follows the number, and the flag decides whether "al pase" is appended.
    void slideCountsAndLabels()
    {
        QCOMPARE(slideCountText(0), QStringLiteral("0 imágenes"));
        QCOMPARE(slideCountText(1), QStringLiteral("1 imagen"));
        QCOMPARE(slideCountText(2), QStringLiteral("2 imágenes"));
        QCOMPARE(slideRowText(3), QStringLiteral("Imagen 3"));
        QCOMPARE(slidesAddedText(1, true), QStringLiteral("1 imagen añadida al pase"));
        QCOMPARE(slidesAddedText(2, true), QStringLiteral("2 imágenes añadidas al pase"));
        QCOMPARE(slidesAddedText(1, false), QStringLiteral("1 imagen añadida"));
        QCOMPARE(slidesAddedText(3, false), QStringLiteral("3 imágenes añadidas"));
    }

    // The code is the first three letters in capitals, taken after dots, blanks, hyphens and
    // digits are gone: "C.T.T. Ñora 2000" becomes CTTÑora and then CTT. With fewer than three
    // letters it is as long as they allow, and with none it is empty.
    void teamCodesFromNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("code");
        QTest::newRow("accented") << QStringLiteral("España") << QStringLiteral("España")
                                  << QStringLiteral("ESP");
        QTest::newRow("initials, tilde and year")
            << QStringLiteral("C.T.T. Ñora 2000") << QStringLiteral("CTTÑora")
            << QStringLiteral("CTT");
        QTest::newRow("digits only") << QStringLiteral("2000") << QString() << QString();
        QTest::newRow("another script")
            << QStringLiteral("Ελλάδα 1") << QStringLiteral("Ελλάδα") << QStringLiteral("ΕΛΛ");
        QTest::newRow("short") << QStringLiteral("A-1") << QStringLiteral("A")
                               << QStringLiteral("A");
    }

    void teamCodesFromNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, letters);
        QFETCH(QString, code);
        QCOMPARE(lettersOnly(name), letters);
        QCOMPARE(derivedTeamCode(name), code);
        // The model's code for an empty typed code is the same.
        m_model->setTeamNameRight(name);
        // Two blanks count as an empty code, so the model falls back to the name. The argument
        // false below asks for the right side, the one set here.
        m_model->setTeamCodeRight(QStringLiteral("  "));
        QCOMPARE(m_model->teamCode(false), code);
    }

    void importedLogosArePngsOfTheirOwnSize_data()
    {
        // The slot travels as an int, which needs no meta-type declaration, and is turned back
        // into a LogoSlot in the test.
        QTest::addColumn<int>("slot");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("alpha");
        QTest::newRow("jpeg shield on the right")
            << int(LogoSlot::RightShield) << encoded(filled(300, 120, Qt::darkRed), "jpeg")
            << QSize(300, 120) << false;
        // A clear picture with one opaque blue line, x from 16 to 47 at y = 24. The test reads (0,
        // 0) and (20, 24), one point off the line and one on it.
        QImage clear = filled(64, 48, Qt::transparent, QImage::Format_ARGB32);
        for (int x = 16; x < 48; ++x)
            clear.setPixel(x, 24, qRgba(0, 0, 255, 255));
        QTest::newRow("transparent png event logo")
            << int(LogoSlot::EventLogo) << encoded(clear, "png") << QSize(64, 48) << true;
        QTest::newRow("bmp named .txt on the left")
            << int(LogoSlot::LeftShield) << encoded(filled(20, 30, Qt::green), "bmp")
            << QSize(20, 30) << false;
    }

    void importedLogosArePngsOfTheirOwnSize()
    {
        QFETCH(int, slot);
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QFETCH(bool, alpha);
        const auto which = LogoSlot(slot);
        const LogoImportResult result
            = importLogo(pick(QStringLiteral("picked.txt"), bytes), which, *m_model);
        QVERIFY(result.ok());
        QCOMPARE(result.image.size(), size);
        QImageReader stored(logoFileURL(which));
        QCOMPARE(stored.format(), QByteArray("png"));
        const QImage png = stored.read();
        QCOMPARE(png.size(), size);
        // Checked both ways: transparency must survive, and a jpeg or bmp must not gain an alpha
        // channel on its way to PNG.
        QCOMPARE(png.hasAlphaChannel(), alpha);
        if (alpha) {
            QCOMPARE(qAlpha(png.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(png.pixel(20, 24)), 255);
        }
        // The model publishes what is on disk.
        const QImage published = which == LogoSlot::LeftShield ? m_model->leftLogo()
            : which == LogoSlot::RightShield                   ? m_model->rightLogo()
                                                               : m_model->eventLogo();
        QCOMPARE(published.size(), size);
    }

    // Covers three ways to fail: bytes that are no picture, a picture that breaks off, and one
    // that needs more memory than is allowed. A limit of 0 means that the row sets none.
    void aFailedImportKeepsTheEarlierFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("allocationLimit");
        QTest::addColumn<QString>("error");
        const QString notImage = QStringLiteral("El archivo no es una imagen que se pueda abrir.");
        QTest::newRow("text file") << QByteArray("hola") << 0 << notImage;
        // A PNG's signature and header chunk fill the first 33 bytes, so after the cut at 80 the
        // file still looks like a PNG and gives its size, and the fault shows only on reading
        // further.
        QTest::newRow("truncated png")
            << encoded(filled(40, 40, Qt::red), "png").left(80) << 0 << notImage;
        // At four bytes a pixel, 1200 × 900 takes 4,320,000 bytes.
        QTest::newRow("beyond what Qt decodes in memory")
            << encoded(filled(1200, 900, Qt::gray), "jpeg") << 1
            << QStringLiteral("La imagen es demasiado grande para abrirla.");
    }

    void aFailedImportKeepsTheEarlierFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, allocationLimit);
        QFETCH(QString, error);
        // A good picture goes in first, so there is something to lose. The argument true means the
        // left side.
        QVERIFY(
            importShield(pick(QStringLiteral("old.png"), encoded(filled(10, 10, Qt::blue), "png")),
                         true, *m_model)
                .ok());
        const QByteArray before = fileBytes(logoFileURL(LogoSlot::LeftShield));
        // Set after the first import, which must not be held to it, and kept until the function
        // ends so that it covers the second.
        std::unique_ptr<AllocationLimit> limit;
        if (allocationLimit > 0)
            limit = std::make_unique<AllocationLimit>(allocationLimit);

        const LogoImportResult result
            = importShield(pick(QStringLiteral("new.png"), bytes), true, *m_model);
        QCOMPARE(result.error, std::optional<QString>(error));
        QVERIFY(result.image.isNull());
        // The stored file must be the same byte for byte, so an import may not touch it before the
        // new picture has been read whole.
        QCOMPARE(fileBytes(logoFileURL(LogoSlot::LeftShield)), before);
        QCOMPARE(m_model->leftLogo().size(), QSize(10, 10));
    }

    // The program's own pixel limit alone decides which pictures it reads, in every slot and
    // whatever their depth: one within it is taken and drawn in its own colours, one beyond it is
    // told as too large, and a valid picture is never told as no picture. The reader's count of
    // the memory a picture takes (eight bytes a pixel at 16 bits a channel, four at 1 bit) used
    // to refuse a 16-bit picture of 4097 px as no picture and a 1-bit one of 5793 px as too large.
    void aPictureIsReadUpToThePixelLimitWhateverItsDepth_data()
    {
        // Each of the seven pictures is tried in four slots, which makes 28 rows. The picture is
        // written once and its path shared by its four rows.
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QRgb>("top");
        QTest::addColumn<QRgb>("bottom");
        const QRgb green = qRgb(0x00, 0xC0, 0x00);
        const QRgb purple = qRgb(0xC0, 0x00, 0xC0);
        const QRgb black = qRgb(0, 0, 0);
        // The sizes sit just past a round figure: 4097 × 4097 × 8 is 134,283,272 bytes and 5793 ×
        // 5793 × 4 is 134,235,396, both a little over 128 MiB (134,217,728). In pixels, 6000 ×
        // 6000 = 36 million is taken and 8000 × 8000 = 64 million refused, so the program's own
        // limit lies between the two.
        struct Picture
        {
            const char *name;
            QByteArray png;
            bool taken;
            QRgb top;
            QRgb bottom;
        };
        // Those beyond the limit are black: they are refused from their header.
        const Picture pictures[] = {
            {"16-bit RGB, 4096 px", deepPng(4096, green, purple), true, green, purple},
            {"16-bit RGB, 4097 px", deepPng(4097, green, purple), true, green, purple},
            {"16-bit RGB, 8000 px", blackPng(8000, 8000, 16, 2), false, black, black},
            {"1-bit, 5793 px", palettePng(5793, 5793, 1, {green, purple}), true, green, purple},
            {"1-bit, 9000 px", blackPng(9000, 9000, 1, 0), false, black, black},
            {"palette, 6000 px", palettePng(6000, 6000, 8, {green, qRgb(0x20, 0x40, 0xFF), purple}),
             true, green, purple},
            {"8-bit RGB, 10000 px", blackPng(10000, 10000, 8, 2), false, black, black},
        };
        const char *slotNames[] = {"shield", "slide", "background", "event logo"};
        int count = 0;
        for (const Picture &picture : pictures) {
            const QString path = pick(QStringLiteral("picture-%1.png").arg(++count), picture.png);
            for (const char *slot : slotNames) {
                QTest::addRow("%s, %s", picture.name, slot)
                    << QString::fromLatin1(slot) << path << picture.taken << picture.top
                    << picture.bottom;
            }
        }
        // Makes sure the sample is what its row claims. If the encoder had written 8 bits a
        // channel, the 4097 px row would pass without trying the deep case. imageFormat() reads
        // this without decoding the pixels.
        QBuffer deep;
        deep.setData(pictures[1].png);
        QCOMPARE(QImageReader(&deep).imageFormat(), QImage::Format_RGBX64);
    }

    // Sends the picture in by the way its slot uses: logos are imported within the call, while
    // slides and backgrounds are read in the background and answer through a callback.
    void aPictureIsReadUpToThePixelLimitWhateverItsDepth()
    {
        QFETCH(QString, slot);
        QFETCH(QString, path);
        QFETCH(bool, taken);
        QFETCH(QRgb, top);
        QFETCH(QRgb, bottom);
        const QString tooLarge = QStringLiteral("La imagen es demasiado grande para abrirla.");
        QImage drawn;
        if (slot == QLatin1String("shield") || slot == QLatin1String("event logo")) {
            const bool shield = slot == QLatin1String("shield");
            const LogoImportResult result
                = shield ? importShield(path, true, *m_model) : importEventLogo(path, *m_model);
            QCOMPARE(result.error, taken ? std::nullopt : std::optional<QString>(tooLarge));
            drawn = shield ? m_model->leftLogo() : m_model->eventLogo();
        } else if (slot == QLatin1String("slide")) {
            // Empty until the callback has run, which tells "no answer yet" from an answer that
            // reports nothing added.
            std::optional<ScoreboardModel::SlideImport> imported;
            m_model->importSlidesInBackground(
                {path}, this,
                [&imported](const ScoreboardModel::SlideImport &result) { imported = result; });
            // The check keeps the event loop running while it waits. The long limit leaves time
            // for the largest pictures on a slow machine.
            QTRY_VERIFY_WITH_TIMEOUT(imported.has_value(), 60000);
            QCOMPARE(imported->added, taken ? 1 : 0);
            // A refused slide is listed by its path, so the user can be told which file was too
            // large.
            QCOMPARE(imported->tooLarge, taken ? QStringList() : QStringList {path});
            // A new slide goes to the end of the list, so the last name is the one just imported.
            if (taken)
                drawn = ScoreboardModel::loadSlideImage(m_model->slideFiles().constLast(), 44);
        } else {
            std::optional<ImageDecodeError> error;
            m_model->importBackgroundImageInBackground(
                path, TVLayoutMode::Preset3, this,
                [&error](ImageDecodeError result) { error = result; });
            QTRY_VERIFY_WITH_TIMEOUT(error.has_value(), 60000);
            QCOMPARE(*error, taken ? ImageDecodeError::None : ImageDecodeError::TooLarge);
            drawn = m_model->backgroundImage(TVLayoutMode::Preset3);
        }
        // A refused picture has no colours to compare; the error checked above is the whole
        // result.
        if (!taken)
            return;
        // An empty text means that both halves have their colours; otherwise it says what differs
        // and becomes the failure message.
        const QString fault = halvesFault(drawn, top, bottom);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void aFolderThatCannotBeWrittenReportsTheSystemsReason()
    {
        // A plain file where the folder should be: no write can succeed there, even as root.
        const QString folder = DataFolder::appDataFolder() + QStringLiteral("/logos");
        // The folder has to be gone before a plain file can take its name.
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(writeBytes(folder, "in the way"));
        const LogoImportResult result = importEventLogo(
            pick(QStringLiteral("logo.png"), encoded(filled(8, 8, Qt::red), "png")), *m_model);
        // This check comes first because the two below read the text inside the optional, and a
        // failed QVERIFY returns before they do.
        QVERIFY(result.error);
        QVERIFY(!result.error->isEmpty());
        // The picture itself is good, so the message must not blame it.
        QVERIFY(*result.error != QStringLiteral("El archivo no es una imagen que se pueda abrir."));
        QVERIFY(m_model->eventLogo().isNull());
        // Clears the way again for later imports. init() does the same if a check above has
        // already returned.
        QVERIFY(QFile::remove(folder));
    }

    // Fills all three slots from one file, so a removal that reached too far would show as a
    // missing neighbour, either on disk or in the model.
    void removingALogoDeletesOnlyItsFile()
    {
        const QString png = pick(QStringLiteral("l.png"), encoded(filled(8, 8, Qt::red), "png"));
        for (const LogoSlot slot :
             {LogoSlot::LeftShield, LogoSlot::RightShield, LogoSlot::EventLogo})
            QVERIFY(importLogo(png, slot, *m_model).ok());

        removeShield(true, *m_model);
        QVERIFY(!QFile::exists(logoFileURL(LogoSlot::LeftShield)));
        QVERIFY(QFile::exists(logoFileURL(LogoSlot::RightShield)));
        QVERIFY(QFile::exists(eventLogoURL()));
        QVERIFY(m_model->leftLogo().isNull());
        QVERIFY(!m_model->rightLogo().isNull());

        removeEventLogo(*m_model);
        removeEventLogo(*m_model); // a missing file is no failure
        QVERIFY(!QFile::exists(eventLogoURL()));
        QVERIFY(QFile::exists(logoFileURL(LogoSlot::RightShield)));
        QVERIFY(m_model->eventLogo().isNull());
        QCOMPARE(bytesName(LogoSlot::RightShield), QStringLiteral("rightTeamLogo.png"));
    }

    // Lengths are given for a width of 1920 and multiplied by s = width / 1920. At 480, s is 0.25:
    // the poster is 894 s = 223.5 wide, the bar 64 s = 16 high and the card 1344 s = 336 wide. A
    // phase moves the caption's bottom from 888 s to 943 s, which is 222 to 235.75.
    void layoutFollowsTheWidth_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<bool>("phase");
        QTest::addColumn<double>("posterWidth");
        QTest::addColumn<double>("barHeight");
        QTest::addColumn<double>("captionBottom");
        QTest::addColumn<double>("cardWidth");
        QTest::newRow("480 × 270 with a phase")
            << QSizeF(480, 270) << true << 223.5 << 16.0 << 235.75 << 336.0;
        QTest::newRow("480 × 270 without a phase")
            << QSizeF(480, 270) << false << 223.5 << 16.0 << 222.0 << 336.0;
        QTest::newRow("1920 × 1080 with a phase")
            << QSizeF(1920, 1080) << true << 894.0 << 64.0 << 943.0 << 1344.0;
        QTest::newRow("1920 × 1080 without a phase")
            << QSizeF(1920, 1080) << false << 894.0 << 64.0 << 888.0 << 1344.0;
        // Not 16:9: every length follows the width, the caption still assumes 1080 s.
        QTest::newRow("960 × 720") << QSizeF(960, 720) << true << 447.0 << 32.0 << 471.5 << 672.0;
    }

    void layoutFollowsTheWidth()
    {
        QFETCH(QSizeF, size);
        QFETCH(bool, phase);
        QFETCH(double, posterWidth);
        QFETCH(double, barHeight);
        QFETCH(double, captionBottom);
        QFETCH(double, cardWidth);
        StartScreenContent content;
        content.title = QStringLiteral("Open de Primavera");
        // Without a phase the text is empty, and the layout must then hold no band for it and not
        // a band of no height.
        content.phase = phase ? QStringLiteral("Jornada 5") : QString();
        content.subtitle = QStringLiteral("19 de octubre");
        const StartScreenLayout layout = layoutStartScreen(content, size);
        // The poster is optional and is read right below, so its presence is checked first.
        QVERIFY(layout.poster);
        QCOMPARE(layout.poster->width(), posterWidth);
        QCOMPARE(layout.poster->center().x(), size.width() / 2);
        QCOMPARE(layout.bar.height(), barHeight);
        QCOMPARE(layout.caption.bottom(), captionBottom);
        QCOMPARE(layout.phaseBand.has_value(), phase);
        // The height plays no part here: at 960 × 720 s is 0.5, and the card is 672 wide just as
        // it would be at 960 × 540.
        QCOMPARE(layout.card.width(), cardWidth);
        // The centre box sits in the middle of the bar, at least 200 s wide.
        QCOMPARE(layout.centreBox.center().x(), layout.bar.center().x());
        QVERIFY(layout.centreBox.width() >= 200 * layout.scale);
        // The side blocks must be equally wide, or the centre box would not stay in the middle.
        QCOMPARE(layout.leftBlock.width(), layout.rightBlock.width());
        // Font sizes scale, the card's padding and spacings and the radii do not.
        QCOMPARE(layout.titleFont, 40 * layout.scale);
        QCOMPARE(layout.namesFont, 90 * layout.scale);
        QCOMPARE(layout.heading.left() - layout.card.left(), 24.0);
        QCOMPARE(layout.names.top() - layout.heading.bottom(), 14.0);
        QCOMPARE(StartScreenLayout::cardRadius, 12.0);
        QCOMPARE(StartScreenLayout::namesSpacing, 18.0);
        QCOMPARE(StartScreenLayout::outerRadius, 10.0);
        QCOMPARE(StartScreenLayout::gradientRadius, 300.0);
    }

    // Adds content piece by piece and lays it out anew each time, as a layout is a result and does
    // not follow later changes to the content. At 480 wide s is 0.25, so 128 s is 32 and 334 s is
    // 83.5.
    void thePosterShowsOnlyWhatItHas()
    {
        StartScreenContent content;
        QVERIFY(!layoutStartScreen(content, QSizeF(480, 270)).poster);
        content.subtitle = QStringLiteral("Pabellón");
        StartScreenLayout layout = layoutStartScreen(content, QSizeF(480, 270));
        QVERIFY(layout.poster && layout.subtitle && !layout.titleBand && !layout.eventLogo);
        QCOMPARE(layout.poster->top(), 32.0); // 128 s
        content.eventLogo = filled(10, 10, Qt::red);
        layout = layoutStartScreen(content, QSizeF(480, 270));
        QVERIFY(layout.eventLogo);
        QCOMPARE(layout.eventLogo->height(), 83.5); // 334 s
        // The card's info line comes only with a subtitle or a time.
        content.subtitle.clear();
        QVERIFY(!layoutStartScreen(content, QSizeF(480, 270)).info);
        content.time = QStringLiteral("13:00");
        QVERIFY(layoutStartScreen(content, QSizeF(480, 270)).info);
    }

    // The players are shown only if both team names are placeholders; one real name is enough to
    // show both teams, even where the other still reads "Visitante". Labels come out in capitals.
    void sideLabelsChooseTeamsOrPlayers_data()
    {
        QTest::addColumn<QString>("teamLeft");
        QTest::addColumn<QString>("teamRight");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::newRow("default team names: the players")
            << QStringLiteral("Local") << QStringLiteral("Visitante")
            << QStringLiteral("ANA GARCÍA") << QStringLiteral("LUIS PÉREZ");
        QTest::newRow("one real team: both team names")
            << QStringLiteral("C.T.T. Ñora") << QStringLiteral("Visitante")
            << QStringLiteral("C.T.T. ÑORA") << QStringLiteral("VISITANTE");
        // Names are compared without trimming, so " Local" counts as a real name and keeps its
        // blank in the label.
        QTest::newRow("a leading blank is no placeholder")
            << QStringLiteral(" Local") << QStringLiteral("Visitante") << QStringLiteral(" LOCAL")
            << QStringLiteral("VISITANTE");
        QTest::newRow("extérieur with its accent is one")
            << QStringLiteral("domicile") << QStringLiteral("extérieur")
            << QStringLiteral("ANA GARCÍA") << QStringLiteral("LUIS PÉREZ");
        QTest::newRow("exterieur without it is not")
            << QStringLiteral("domicile") << QStringLiteral("exterieur")
            << QStringLiteral("DOMICILE") << QStringLiteral("EXTERIEUR");
        QTest::newRow("empty and HEIM are placeholders")
            << QStringLiteral("") << QStringLiteral("Heim") << QStringLiteral("ANA GARCÍA")
            << QStringLiteral("LUIS PÉREZ");
    }

    void sideLabelsChooseTeamsOrPlayers()
    {
        QFETCH(QString, teamLeft);
        QFETCH(QString, teamRight);
        QFETCH(QString, left);
        QFETCH(QString, right);
        const auto labels = sideLabels(teamLeft, teamRight, QStringLiteral("Ana García"),
                                       QStringLiteral("Luis Pérez"));
        QCOMPARE(labels.first, left);
        QCOMPARE(labels.second, right);
    }

    // The dash stands in after the choice between teams and players is made. In the first case
    // both teams are empty, so the players are used and the left one is missing; in the second
    // "Club" selects the teams and the right one is missing.
    void anEmptySideShowsADash()
    {
        const QString dash = QStringLiteral("\u2014");
        QCOMPARE(sideLabels(QString(), QString(), QString(), QStringLiteral("Luis")),
                 std::pair(dash, QStringLiteral("LUIS")));
        QCOMPARE(sideLabels(QStringLiteral("Club"), QString(), QString(), QString()),
                 std::pair(QStringLiteral("CLUB"), dash));
    }

    // In decimal, (27, 163, 193) has to become about (20, 110, 141). One unit either way is
    // allowed on each channel for rounding.
    void deepAccentBlendsTowardNavy()
    {
        const QColor deep = deepAccent(QColor(0x1B, 0xA3, 0xC1));
        QVERIFY(std::abs(deep.red() - 0x14) <= 1);
        QVERIFY(std::abs(deep.green() - 0x6E) <= 1);
        QVERIFY(std::abs(deep.blue() - 0x8D) <= 1);
    }

    void longTextShrinksToHalfThenIsCut()
    {
        QFont font;
        // A size in pixels keeps the widths independent of the screen's resolution.
        font.setPixelSize(40);
        const QString text = QStringLiteral("CAMPEONATO AUTONÓMICO");
        const double full = QFontMetricsF(font).horizontalAdvance(text);

        const FittedLine fits = fitLine(text, font, full + 1);
        QCOMPARE(fits.font.pixelSize(), 40);
        QCOMPARE(fits.text, text);

        // Seven tenths of the width calls for about 28 px, which lies between the half (20) and
        // the full size (40), so the text stays whole.
        const FittedLine shrunk = fitLine(text, font, full * 0.7);
        QVERIFY(shrunk.font.pixelSize() < 40 && shrunk.font.pixelSize() >= 20);
        QCOMPARE(shrunk.text, text);

        // Three tenths would call for about 12 px. The size stops at 20, where the text still
        // takes about half its full width, so the end is cut and an ellipsis added; the ellipsis
        // has to fit in the width too.
        const FittedLine cut = fitLine(text, font, full * 0.3);
        QCOMPARE(cut.font.pixelSize(), 20);
        QVERIFY(cut.text.endsWith(QChar(0x2026)));
        QVERIFY(QFontMetricsF(cut.font).horizontalAdvance(cut.text) <= full * 0.3);
    }

    void theWindowOpensOnTheStoredPage_data()
    {
        QTest::addColumn<QJsonValue>("stored");
        QTest::addColumn<SettingsPage>("page");
        QTest::newRow("nothing stored")
            << QJsonValue(QJsonValue::Undefined) << SettingsPage::General;
        // Takes its rows from the list of pages itself, so a page added there is tried as well.
        // The stored text has to lead back to the page it came from.
        for (const SettingsPage page : allSettingsPages)
            QTest::newRow(qPrintable(rawValue(page))) << QJsonValue(rawValue(page)) << page;
        // A text that names no page opens the overlay's page.
        QTest::newRow("empty text") << QJsonValue(QString()) << SettingsPage::Obs;
        // Matching is exact: neither another case nor a translated title counts as a page's stored
        // text.
        QTest::newRow("lower case") << QJsonValue(QStringLiteral("general")) << SettingsPage::Obs;
        QTest::newRow("translated name")
            << QJsonValue(QStringLiteral("Projector or TV")) << SettingsPage::Obs;
        // A stored value that is no text at all reads as nothing stored.
        QTest::newRow("a number") << QJsonValue(3) << SettingsPage::General;
    }

    void theWindowOpensOnTheStoredPage()
    {
        QFETCH(QJsonValue, stored);
        QFETCH(SettingsPage, page);
        QCOMPARE(pageFromStored(stored), page);
    }

    // Resetting is offered when the design's entry differs from the built-in one, not whenever an
    // entry exists: a colour put back by hand leaves an equal entry and nothing to undo.
    void theResetHasSomethingToUndo_data()
    {
        QTest::addColumn<QString>("nameHex");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("enabled");
        // Empty texts: no entry for the design.
        QTest::newRow("no entry") << QString() << QString() << false;
        QTest::newRow("a changed colour")
            << QStringLiteral("#123456") << QStringLiteral("original") << true;
        QTest::newRow("a colour set back by hand")
            << QStringLiteral("#FFFFFF") << QStringLiteral("original") << false;
        // Colours are compared as text, so #ffffff differs from #FFFFFF although both mean the
        // same colour.
        QTest::newRow("the same colour written otherwise")
            << QStringLiteral("#ffffff") << QStringLiteral("original") << true;
        QTest::newRow("image chosen without a file")
            << QStringLiteral("#FFFFFF") << QStringLiteral("image") << true;
    }

    void theResetHasSomethingToUndo()
    {
        QFETCH(QString, nameHex);
        QFETCH(QString, mode);
        QFETCH(bool, enabled);
        if (!mode.isEmpty()) {
            // Starts from the built-in design and changes two fields, so these alone can make the
            // entry differ.
            TVThemeCustomization entry
                = ScoreboardModel::builtInCustomization(TVLayoutMode::Preset2);
            entry.nameHex = nameHex;
            // The parser returns an optional that is read at once, so the mode column may hold
            // only texts it knows.
            entry.backgroundMode = *projectorBackgroundModeFromRaw(mode);
            // The entries are keyed by the design's stored text, so "preset2" has to match the
            // Preset2 asked about below.
            m_model->setTvCustomizations({{QStringLiteral("preset2"), entry}});
        }
        QCOMPARE(canResetDesign(*m_model, TVLayoutMode::Preset2), enabled);
        // Another design's entry is not this one's.
        QVERIFY(!canResetDesign(*m_model, TVLayoutMode::Preset1));
    }
};

// The main() made here has an application object, which the font metrics and the event loop in
// these tests need, and it runs every private slot of the class.
QTEST_MAIN(TestSettingsRules)
#include "tst_settingsrules.moc"
