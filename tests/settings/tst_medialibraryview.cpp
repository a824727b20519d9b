/*
 * Puts MediaLibraryView through picks, drops, slide edits and setting changes, and checks that the
 * window, the model and the files on disk agree afterwards. initTestCase() writes the sample files
 * once, and the tests refer to them by name through file(), while the model and the window are new
 * for every test row. Video checks and image imports finish later than the action that starts
 * them, so videoSettled() and imagesSettled() stand between an action and the reading of its
 * result. Two helpers outside the class serve single tests: overlaps() walks the laid-out widgets
 * for places without enough room, and peakResidentBytes() measures memory.
 */
#include "app/AppAppearance.h"
#include "app/ManualClock.h"
#include "app/ScoreboardModel.h"
#include "app/UserDefaults.h"
#include "flow/PanelFlow.h"
#include "projector/ImageCache.h"
#include "projector/LoopingVideoView.h"
#include "projector/MediaFullScreenView.h"
#include "settings/LogoDropZone.h"
#include "settings/MediaLibraryView.h"
#include "settings/OverlayAdsSection.h"
#include "settings/PercentSlider.h"
#include "settings/SegmentedChoice.h"
#include "settings/Stepper.h"
#include "settings/VideoProbe.h"

#include "ImageSamples.h"
#include "OddFiles.h"
#include "SettingsTesting.h"
#include "WidgetTesting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace velmora::test;

namespace {

// The folder comes from the build as a string literal. The real clip is copied from here, while
// the other samples are generated.
const QString fixtures = QStringLiteral(VELMORA_SETTINGS_FIXTURES);

// What a choice changed, read from the model.
using Reading = std::function<QString(const ScoreboardModel &)>;

// The widgets a layout places, its nested layouts' included.
void collectLaidOut(QLayout *layout, QList<QWidget *> &widgets)
{
    for (int i = 0; i < layout->count(); ++i) {
        // An item holds a widget, a nested layout or a spacer. Spacers match neither branch below
        // and drop out, as they cannot overlap anything.
        QLayoutItem *item = layout->itemAt(i);
        if (QWidget *widget = item->widget())
            widgets.append(widget);
        else if (QLayout *nested = item->layout())
            collectLaidOut(nested, widgets);
    }
}

// Where two visible widgets placed by the same layout overlap, one sticks out of its parent or
// is squeezed below what it needs (a layout given less room than its content needs); empty when
// none is.
QStringList overlaps(QWidget *root)
{
    QStringList found;
    // A widget without a layout ends the recursion. Children positioned by hand are therefore not
    // examined.
    if (!root->layout())
        return found;
    QList<QWidget *> placed;
    collectLaidOut(root->layout(), placed);
    // A hidden widget keeps whatever geometry it last had, which would be reported as an overlap
    // that nobody sees.
    placed.removeIf([](QWidget *widget) { return !widget->isVisible(); });
    // Names a widget by its class plus a label's first 30 characters or the accessible name, so a
    // failure message points to the place without a debugger.
    const auto describe = [](QWidget *widget) {
        QString text = QString::fromLatin1(widget->metaObject()->className());
        if (auto *label = qobject_cast<QLabel *>(widget))
            text += QStringLiteral(" \"") + label->text().left(30) + QLatin1Char('"');
        else if (!widget->accessibleName().isEmpty())
            text += QStringLiteral(" \"") + widget->accessibleName() + QLatin1Char('"');
        return text;
    };
    for (qsizetype i = 0; i < placed.size(); ++i) {
        QWidget *widget = placed.at(i);
        // The geometry of a child is in its parent's coordinates and so is rect(), so the two can
        // be compared without mapping.
        if (!root->rect().contains(widget->geometry()))
            found.append(describe(widget) + QStringLiteral(" leaves ") + describe(root));
        // A widget that wraps its text needs a height that depends on its present width. For
        // others the minimum hint counts; where a widget gives none, its height is -1 and the
        // check below cannot fail.
        const int needed = widget->hasHeightForWidth() ? widget->heightForWidth(widget->width())
                                                       : widget->minimumSizeHint().height();
        if (widget->height() < needed)
            found.append(
                describe(widget)
                + QStringLiteral(" squeezed to %1 of %2").arg(widget->height()).arg(needed));
        // Starting at i + 1 reports each pair once and never compares a widget with itself.
        // Neighbours that merely touch do not count: rows 0 to 19 and a widget starting at row 20
        // share no pixel.
        for (qsizetype j = i + 1; j < placed.size(); ++j) {
            if (widget->geometry().intersects(placed.at(j)->geometry()))
                found.append(describe(widget) + QStringLiteral(" overlaps ")
                             + describe(placed.at(j)));
        }
        // Goes on with the widget's own layout, so a squeeze deep inside a section is found too.
        found += overlaps(widget);
    }
    return found;
}

// The most memory the process has held: since the start, or since the last call with `reset`.
qint64 peakResidentBytes(bool reset)
{
    // On Linux, writing 5 to clear_refs sets the peak back to what the process holds at this
    // moment, so a call with reset returns the present use as a starting point.
    if (reset) {
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");
    }
    QFile status(QStringLiteral("/proc/self/status"));
    // Where the file cannot be opened the result is 0, and the difference of two such readings is
    // 0 as well.
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The line gives the peak in kB: from "VmHWM:    20480 kB" the number 20480 is taken and
        // multiplied by 1024, which makes 20971520 bytes.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

} // namespace

// Lets a Reading be a column of test data. The macro has to stand outside any namespace, hence its
// place after the anonymous one.
Q_DECLARE_METATYPE(Reading)

class TestMediaLibraryView final : public QObject
{
    Q_OBJECT

private:
    SettingsFixture m_f;
    // Null until open() runs. It is built on m_f's model and must go before that model does, which
    // cleanup() takes care of.
    std::unique_ptr<MediaLibraryView> m_view;

    // Gives a path without writing anything, and the file need not exist: old.mp4 and gone.mp4 are
    // named in tests but never created.
    QString file(const QString &name) const { return m_f.path(name); }

    // What a test sets in the model before this call is what the window must show from the start;
    // what it sets afterwards tests that the open window follows.
    void open()
    {
        m_view = std::make_unique<MediaLibraryView>(*m_f.model, m_f.chooser);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }

    // Finds the text by its beginning among the labels that are visible now. A label in a pane
    // that is not showing does not count, so an empty result means that the text is not on screen.
    QString labelText(const QString &startsWith) const
    {
        for (const QLabel *label : m_view->findChildren<QLabel *>()) {
            if (label->isVisible() && label->text().startsWith(startsWith))
                return label->text();
        }
        return {};
    }

    QString slideFolder() const { return ScoreboardModel::slidesFolderURL(); }

    // Waits until no video is being checked; the check is a real player's.
    bool videoSettled()
    {
        // Returns at once when no check is running, so it can also be called where none should
        // have started. After 8 seconds it gives up with false, which the callers turn into a
        // failure.
        return QTest::qWaitFor([this] { return !m_view->isCheckingVideo(); }, 8000);
    }

    // Waits until the picked images are checked and imported (off the GUI thread) and every
    // picture the window asked for is decoded.
    bool imagesSettled()
    {
        // Both conditions must hold at the same moment, because images that have just been
        // imported can in turn make the window ask for their pictures.
        return QTest::qWaitFor(
            [this] { return !m_view->isLoadingImages() && sharedImageCache().pendingCount() == 0; },
            8000);
    }

private Q_SLOTS:
    // Runs once, before the first init(), so the samples have to last through all tests. A test
    // that changed one of them would disturb those after it.
    void initTestCase()
    {
        const QImage red = filled(64, 48, Qt::red);
        QVERIFY(writeBytes(file(QStringLiteral("a.png")), encoded(red, "png")));
        QVERIFY(
            writeBytes(file(QStringLiteral("b.jpg")), encoded(filled(80, 40, Qt::blue), "jpeg")));
        QVERIFY(writeBytes(file(QStringLiteral("old.png")), encoded(red, "png")));
        QVERIFY(writeBytes(file(QStringLiteral("notes.txt")), "some words"));
        // Proper PNG content under an extension that does not stand for an image, to show which of
        // the two decides on a drop.
        QVERIFY(writeBytes(file(QStringLiteral("photo.dat")), encoded(red, "png")));
        // 70 bytes keep the 8-byte PNG signature and the 25-byte header chunk but lose picture
        // data. The file still passes for a PNG by name and beginning, and fails when it is
        // decoded.
        QVERIFY(writeBytes(file(QStringLiteral("broken.png")), encoded(red, "png").left(70)));
        QVERIFY(writeBytes(file(QStringLiteral("noise.mp4")), QByteArray(4096, '\x5a')));
        // Pictures under a video's name, as a wrong pick leaves them: the first half of a
        // photo's PNG, and a whole 10000 × 10000 one.
        QImage photo(640, 480, QImage::Format_RGB32);
        // Colours that change from pixel to pixel keep the PNG from compressing to almost nothing,
        // so that cutting it in half ends inside the picture data.
        for (int y = 0; y < photo.height(); ++y) {
            for (int x = 0; x < photo.width(); ++x)
                photo.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
        }
        const QByteArray photoPng = encoded(photo, "png");
        QVERIFY(writeBytes(file(QStringLiteral("half.mp4")), photoPng.left(photoPng.size() / 2)));
        QVERIFY(writeBytes(file(QStringLiteral("poster.mp4")), largeBlackPng(10000, 10000)));
        // Sound alone under a video's name.
        QVERIFY(writeBytes(file(QStringLiteral("sound.mp4")), silentWav()));
        QVERIFY(
            QFile::copy(fixtures + QStringLiteral("/clip.mp4"), file(QStringLiteral("clip.mp4"))));
        // The same clip under a second extension, so a failure with one of the two names points to
        // the handling of the extension and not to the film.
        QVERIFY(
            QFile::copy(fixtures + QStringLiteral("/clip.mp4"), file(QStringLiteral("movie.mov"))));
    }

    void init() { m_f.reset(); }

    void cleanup()
    {
        // Closed first, as the window is what gives access to the alert. Then the window goes, and
        // the model last, because the window was built on it.
        if (m_view && m_view->alert())
            m_view->alert()->close();
        m_view.reset();
        m_f.model.reset();
    }

    // The columns "still" and "video" are the file names that the model must hold afterwards.
    // Every row starts from old.png and old.mp4, so these names in a row mean that the earlier
    // choice was kept.
    void drops_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("onZone");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("still");
        QTest::addColumn<QString>("video");
        QTest::addColumn<int>("slides");
        QTest::addColumn<QString>("modeAfter");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("alert");

        // An empty string stands for no toast or no alert.
        const QString none;
        // Splits at spaces, so a sample's name must not contain one: "a.png b.jpg" gives two
        // files.
        const auto files
            = [](const char *list) { return QString::fromLatin1(list).split(QLatin1Char(' ')); };
        QTest::newRow("imagen: one image becomes the still image")
            << "imagen" << files("a.png") << false << true << "a.png"
            << "old.mp4" << 0 << "imagen"
            << "Imagen cargada" << none;
        // Two images cannot both be the still image, so they are added as slides and the mode
        // changes from "imagen" to "pase". The still image stays as it was.
        QTest::newRow("imagen: two images go to the slideshow")
            << "imagen" << files("a.png b.jpg") << false << true << "old.png"
            << "old.mp4" << 2 << "pase"
            << "2 imágenes añadidas al pase" << none;
        QTest::newRow("pase: one image is added")
            << "pase" << files("a.png") << false << true << "old.png"
            << "old.mp4" << 1 << "pase"
            << "1 imagen añadida al pase" << none;
        QTest::newRow("video: one image is added and the slideshow shows")
            << "video" << files("b.jpg") << false << true << "old.png"
            << "old.mp4" << 1 << "pase"
            << "1 imagen añadida al pase" << none;
        // The same kind of drop as two rows of images over the header, but on the zone: the first
        // file is taken, the other is ignored, and no slide is added.
        QTest::newRow("zone: several images, the first is the still image")
            << "imagen" << files("b.jpg a.png") << true << true << "b.jpg"
            << "old.mp4" << 0 << "imagen"
            << "Imagen cargada" << none;
        // The zone takes no movie, and the refusal comes while dragging. So there is neither an
        // alert nor a change.
        QTest::newRow("zone: a movie is refused")
            << "imagen" << files("clip.mp4") << true << false << "old.png"
            << "old.mp4" << 0 << "imagen" << none << none;
        QTest::newRow("window: a movie becomes the video")
            << "imagen" << files("clip.mp4") << false << true << "old.png"
            << "clip.mp4" << 0 << "video"
            << "Vídeo cargado" << none;
        // The movie wins although the mode is "pase" and images come before and after it in the
        // list. Neither image is added.
        QTest::newRow("a movie with images: the movie only")
            << "pase" << files("a.png movie.mov b.jpg") << false << true << "old.png"
            << "movie.mov" << 0 << "video"
            << "Vídeo cargado" << none;
        QTest::newRow("a text file is refused")
            << "imagen" << files("notes.txt") << false << false << "old.png"
            << "old.mp4" << 0 << "imagen" << none << none;
        // The file is a valid PNG, but its extension decides while dragging, so it is turned away
        // without being dropped.
        QTest::newRow("image content under an unregistered extension is refused")
            << "pase" << files("photo.dat") << false << false << "old.png"
            << "old.mp4" << 0 << "pase" << none << none;
        // The name is good, so the drop is accepted; the fault shows up when the content is read.
        // Hence the alert here, where the refused drops above have none.
        QTest::newRow("a corrupt still image keeps the old one")
            << "imagen" << files("broken.png") << false << true << "old.png"
            << "old.mp4" << 0 << "imagen" << none << "No se ha podido cargar la imagen";
        // One file with a good name is enough for the drop to be accepted. As nothing could be
        // added, the mode must stay "video".
        QTest::newRow("a corrupt slide: nothing added, no switch, no confirmation")
            << "video" << files("broken.png notes.txt") << false << true << "old.png"
            << "old.mp4" << 0 << "video" << none << "No se han podido añadir estas imágenes";
        QTest::newRow("random bytes named .mp4 keep the earlier video")
            << "pase" << files("noise.mp4") << false << true << "old.png"
            << "old.mp4" << 0 << "pase" << none << "No se ha podido cargar el vídeo";
    }

    void drops()
    {
        QFETCH(QString, mode);
        QFETCH(QStringList, files);
        QFETCH(bool, onZone);
        QFETCH(bool, accepted);
        QFETCH(QString, still);
        QFETCH(QString, video);
        QFETCH(int, slides);
        QFETCH(QString, modeAfter);
        QFETCH(QString, toast);
        QFETCH(QString, alert);

        // The conversion gives an optional that is dereferenced unchecked, so a row's mode must be
        // one of the known raw names.
        m_f.model->setMediaMode(*mediaModeFromRaw(mode));
        m_f.model->setSelectedImagePath(file(QStringLiteral("old.png")));
        // No such file exists. The path serves as a marker that shows whether the earlier video
        // choice was replaced.
        m_f.model->setVideoPath(file(QStringLiteral("old.mp4")));
        open();
        QStringList paths;
        for (const QString &name : std::as_const(files))
            paths.append(file(name));

        // A drop on the zone and one on the window go to different widgets with rules of their
        // own, so the target is part of the row.
        DropOutcome outcome;
        if (onZone) {
            LogoDropZone *zone = m_view->imageZone();
            outcome = dragAndDrop(zone, zone->tile()->geometry().center(), localUrls(paths));
        } else {
            // Over the header, outside every pane.
            outcome = dragAndDrop(m_view.get(), QPoint(m_view->width() / 2, 30), localUrls(paths));
        }
        // Acceptance is settled on entry, so a row has one value for both: a drag that was let in
        // must also be allowed to drop.
        QCOMPARE(outcome.entered, accepted);
        QCOMPARE(outcome.dropped, accepted);
        // Waited for in the refused rows too, so that work started by mistake has ended and shows
        // in the checks below.
        QVERIFY(videoSettled());
        QVERIFY(imagesSettled());

        QCOMPARE(QFileInfo(m_f.model->selectedImagePath()).fileName(), still);
        QCOMPARE(QFileInfo(m_f.model->videoPath()).fileName(), video);
        QCOMPARE(m_f.model->slideFiles().size(), slides);
        // The folder is counted as well as the model's list: a picture that was refused must not
        // leave a stray file behind.
        QCOMPARE(QDir(slideFolder()).entryList(QDir::Files).size(), slides);
        QCOMPARE(rawValue(m_f.model->mediaMode()), modeAfter);
        QCOMPARE(m_view->toast().value_or(QString()), toast);
        QCOMPARE(m_view->alert() ? m_view->alert()->text() : QString(), alert);
        // Once the drag has ended, by a drop or a refusal, the window must no longer regard itself
        // as the target.
        QVERIFY(!m_view->isTargeted());
    }

    void aVideoThatDoesNotPlayIsToldInTheVideoPane_data()
    {
        QTest::addColumn<QString>("video");
        QTest::addColumn<bool>("failedOnScreen");
        QTest::addColumn<bool>("switched");
        QTest::addColumn<bool>("told");
        // Every sample runs twice, once with the video pane showing from the start and once
        // reached by a switch, because either way must start the check.
        for (const bool switched : {false, true}) {
            const char *how = switched ? "switched to Vídeo" : "opened on Vídeo";
            // The counterpart to the other rows: a clip that plays must bring no warning, or the
            // warning would mean nothing.
            QTest::addRow("a clip, %s", how) << "clip.mp4" << false << switched << false;
            // The same playable file, told nonetheless, because the model records that the media
            // screen failed on this very path.
            QTest::addRow("a clip the media screen could not play, %s", how)
                << "clip.mp4" << true << switched << true;
            QTest::addRow("noise, %s", how) << "noise.mp4" << false << switched << true;
            // This name is never written to disk, which makes it a video that was chosen once and
            // has since been deleted.
            QTest::addRow("a file gone, %s", how) << "gone.mp4" << false << switched << true;
            QTest::addRow("half a PNG, %s", how) << "half.mp4" << false << switched << true;
            QTest::addRow("a 10000 px PNG, %s", how) << "poster.mp4" << false << switched << true;
            QTest::addRow("sound alone, %s", how) << "sound.mp4" << false << switched << true;
        }
    }

    // The video set earlier (its file changed or gone since) is checked whenever the video pane
    // shows; one that does not play here, or that the media screen failed to play, is told
    // under the tile, as the projector only shows black. The warning goes with the video, or
    // when another pane shows.
    void aVideoThatDoesNotPlayIsToldInTheVideoPane()
    {
        QFETCH(QString, video);
        QFETCH(bool, failedOnScreen);
        QFETCH(bool, switched);
        QFETCH(bool, told);
        const QString warning = QStringLiteral("Este vídeo no se puede reproducir");
        m_f.model->setVideoPath(file(video));
        // The failure is recorded by path, so it must be the same path as the chosen video to
        // count for it.
        if (failedOnScreen)
            m_f.model->setFailedVideoPath(file(video));
        // In the switched rows the window opens on the still image pane, with the video already
        // set in the model.
        m_f.model->setMediaMode(switched ? MediaMode::Imagen : MediaMode::Video);
        open();
        if (switched) {
            // While another pane shows, the warning must stay away even though the video would not
            // play.
            QVERIFY(videoSettled());
            QVERIFY(labelText(warning).isEmpty());
            QVERIFY(press(m_view.get(), QStringLiteral("Vídeo")));
        }
        QVERIFY(videoSettled());
        QCOMPARE(!labelText(warning).isEmpty(), told);
        // The check informs and does not decide: the choice stays in the model. No alert may
        // appear either, as the user has not just picked anything.
        QCOMPARE(m_f.model->videoPath(), file(video));
        QVERIFY(!m_view->alert());
        if (!told)
            return;
        // Leaving the pane takes the warning away at once, and coming back brings it again after a
        // fresh check.
        QVERIFY(press(m_view.get(), QStringLiteral("Imagen fija")));
        QVERIFY(labelText(warning).isEmpty());
        QVERIFY(press(m_view.get(), QStringLiteral("Vídeo")));
        QVERIFY(videoSettled());
        QVERIFY(!labelText(warning).isEmpty());
        // Looked for twice after the removal: straight away, and again once any check has ended,
        // because a late result for the removed video must not bring the warning back.
        QVERIFY(press(m_view.get(), QStringLiteral("Quitar el vídeo")));
        QVERIFY(labelText(warning).isEmpty());
        QVERIFY(videoSettled());
        QVERIFY(labelText(warning).isEmpty());
    }

    // A picture named as the video, shown on the media screen and checked by the sheet, costs
    // the process no more than a picture of the screen's size: none of it is decoded whole. The
    // screen stays black and the sheet says so.
    void aPictureAsTheVideoIsNeverDecodedWhole()
    {
        const QString poster = file(QStringLiteral("poster.mp4"));
        m_f.model->setVideoPath(poster);
        m_f.model->setMediaMode(MediaMode::Video);
        // The reset makes this the memory held now, so that peaks reached in earlier tests do not
        // hide growth in this one.
        const qint64 before = peakResidentBytes(true);
        MediaFullScreenView screen(*m_f.model, false);
        screen.resize(640, 360);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        // In video mode the content of the media screen must be the video view. Any other widget
        // gives a null pointer and fails the next line.
        auto *video = qobject_cast<LoopingVideoView *>(screen.contentWidget());
        QVERIFY(video);
        // The media screen stays open meanwhile, so the peak covers both places that look at the
        // file.
        open();
        QVERIFY(videoSettled());
        // What the backend would still be decoding had it been handed the file.
        QTest::qWait(1500);
        // Decoded whole, the picture alone takes 400 MB (10000 × 10000 × 4 bytes); the windows
        // themselves, with room for a sanitizer's bookkeeping, far less.
        const qint64 grown = peakResidentBytes(false) - before;
        // The limit is 314572800 bytes, below the 400000000 that the whole picture would take, so
        // a single full decode is enough to fail. The shift by 20 turns bytes into units of 1024 ×
        // 1024 for the message.
        QVERIFY2(grown < qint64(300) * 1024 * 1024,
                 qPrintable(QStringLiteral("peak memory grew by %1 MB").arg(grown >> 20)));
        QVERIFY(video->frame().isNull());
        // The media screen reports its failure through the model, and the window's warning is read
        // after that report has arrived.
        QTRY_COMPARE(m_f.model->failedVideoPath(), poster);
        QVERIFY(!labelText(QStringLiteral("Este vídeo no se puede reproducir")).isEmpty());
    }

    void theWindowsRuleNeverAppliesOverTheImageZone()
    {
        open();
        LogoDropZone *zone = m_view->imageZone();
        // The drag is sent to the window this time and not to the zone, so the tile's centre is
        // mapped from the zone into window coordinates.
        const QPoint overZone = zone->mapTo(m_view.get(), zone->tile()->geometry().center());
        // The same clip is accepted over the header. Over the zone the window must refuse it as
        // well, or a movie turned away by the zone would slip in through its parent.
        const DropOutcome outcome
            = dragAndDrop(m_view.get(), overZone, localUrls({file(QStringLiteral("clip.mp4"))}));
        QVERIFY(!outcome.entered && !outcome.dropped);
        // Asked without waiting, since a check started by mistake would be running at this moment.
        QVERIFY(!m_view->isCheckingVideo());
        QVERIFY(m_f.model->videoPath().isEmpty());
    }

    void onlyLocalFilesAreTaken()
    {
        open();
        // Dropped over the header, where local images are accepted, and named like an image. What
        // is left to refuse it for is that the address is not a local file.
        const DropOutcome outcome
            = dragAndDrop(m_view.get(), QPoint(m_view->width() / 2, 30),
                          {QUrl(QStringLiteral("https://example.org/poster.png"))});
        QVERIFY(!outcome.entered && !outcome.dropped);
        QVERIFY(m_f.model->selectedImagePath().isEmpty());
    }

    void addingSlidesCountsOnlyWhatWasAdded()
    {
        m_f.model->setMediaMode(MediaMode::Imagen);
        open();
        // The corrupt picture stands between two good ones, so the import has to carry on after a
        // failure.
        m_f.chooser->answer
            = QStringList {file(QStringLiteral("a.png")), file(QStringLiteral("broken.png")),
                           file(QStringLiteral("b.jpg"))};
        // The mode is changed in the model while the window is open, so the "Añadir…" button
        // appears only if the window follows.
        m_f.model->setMediaMode(MediaMode::Pase);
        QVERIFY(press(m_view.get(), QStringLiteral("Añadir…")));
        QCOMPARE(m_f.chooser->lastKind, FileChooser::Kind::Images);
        QVERIFY(m_f.chooser->lastSeveral);
        QVERIFY(imagesSettled());
        // Three files were picked and two are good: the toast must say 2, and the alert names the
        // one left out.
        QCOMPARE(m_f.model->slideFiles().size(), 2);
        QCOMPARE(m_view->toast(), std::optional<QString>(QStringLiteral("2 imágenes añadidas")));
        QCOMPARE(m_view->alert()->informativeText(), QStringLiteral("broken.png"));
        QCOMPARE(m_view->slideList()->count(), 2);
        // Rows are numbered by their place in the list: b.jpg was the third pick but is the second
        // slide, so it reads "Imagen 2".
        QCOMPARE(m_view->slideList()->item(1)->text(), QStringLiteral("Imagen 2"));
    }

    void slideCountsAndRemoval()
    {
        m_f.model->setMediaMode(MediaMode::Pase);
        open();
        // The prefix includes the space, so that it matches the count alone and not a longer
        // number or another label.
        QCOMPARE(labelText(QStringLiteral("0 ")), QStringLiteral("0 imágenes"));
        // Added through the model and not by a button, so the count has to follow the model. One
        // slide also needs the singular.
        m_f.model->importSlides({file(QStringLiteral("a.png"))});
        QCOMPARE(labelText(QStringLiteral("1 ")), QStringLiteral("1 imagen"));
        m_f.model->importSlides({file(QStringLiteral("b.jpg"))});
        QCOMPARE(labelText(QStringLiteral("2 ")), QStringLiteral("2 imágenes"));

        // With nothing selected there is nothing to remove, so the button must start disabled. The
        // pointer is kept to watch the same button through the rest of the test.
        auto *remove
            = findControl<QPushButton>(m_view.get(), QStringLiteral("Quitar (Imágenes del pase)"));
        QVERIFY(remove && !remove->isEnabled());
        const QString first = m_f.model->slideFiles().first();
        const QString second = m_f.model->slideFiles().last();
        m_view->slideList()->item(0)->setSelected(true);
        // The selection is made of the slides' file names, not of row numbers, so it still means
        // the same slides when rows move.
        QCOMPARE(m_view->selection(), QSet<QString> {first});
        QVERIFY(remove->isEnabled());
        QVERIFY(press(m_view.get(), QStringLiteral("Quitar (Imágenes del pase)")));
        QCOMPARE(m_f.model->slideFiles(), QStringList {second});
        // Removing a slide deletes its stored file too, not just its entry in the list.
        QVERIFY(!QFile::exists(slideFolder() + QLatin1Char('/') + first));
        // The name of a removed slide must leave the selection, or the button would stay enabled
        // for a slide that is gone.
        QVERIFY(m_view->selection().isEmpty());
        QVERIFY(!remove->isEnabled());
    }

    void movingARowRelabelsIt()
    {
        m_f.model->setMediaMode(MediaMode::Pase);
        // The same picture is picked twice on purpose: duplicates count as separate slides, so 3
        // are added.
        QCOMPARE(
            m_f.model->importSlides({file(QStringLiteral("a.png")), file(QStringLiteral("b.jpg")),
                                     file(QStringLiteral("a.png"))}),
            3);
        // The stored name is noted before the move, as it identifies the slide whatever its place.
        const QString third = m_f.model->slideFiles().at(2);
        open();
        m_view->moveSlides({2}, 0);
        QCOMPARE(m_f.model->slideFiles().first(), third);
        // The row carries the slide's file name in its user data, while its text is derived from
        // the position. After the move the third slide leads the list and reads "Imagen 1".
        QCOMPARE(m_view->slideList()->item(0)->data(Qt::UserRole).toString(), third);
        QCOMPARE(m_view->slideList()->item(0)->text(), QStringLiteral("Imagen 1"));
    }

    void aStoredSlideIsListedInItsOwnColoursAfterARestart_data()
    {
        QTest::addColumn<QByteArray>("png");
        QTest::addColumn<QRgb>("top");
        QTest::addColumn<QRgb>("bottom");
        // One row per kind of palette, each with the two colours that its upper and lower halves
        // must show.
        for (const PaletteKind &kind : paletteKinds())
            QTest::newRow(kind.name) << kind.png(400, 400) << kind.top() << kind.bottom();
    }

    // A run that starts with slides stored reads them first at the list's thumbnail size: each
    // is listed in its own colours, whatever its palette, and its file is left as it was.
    void aStoredSlideIsListedInItsOwnColoursAfterARestart()
    {
        QFETCH(QByteArray, png);
        QFETCH(QRgb, top);
        QFETCH(QRgb, bottom);
        const QString name = QStringLiteral("0C5E0D9A-1B2C-4D3E-8F40-5A6B7C8D9E0F.png");
        // The slide is put straight into the folder and the store, without importSlides(), which
        // would have read the picture in this run already.
        QVERIFY(writeBytes(slideFolder() + u'/' + name, png));
        m_f.store->setValue(QStringLiteral("slideFiles"), QJsonArray {name});
        m_f.store->setValue(QStringLiteral("mediaMode"), QStringLiteral("pase"));
        // A model made anew from the store plays the part of the restart. The values must be in
        // the store before it is built.
        m_f.model = std::make_unique<ScoreboardModel>(*m_f.store, &m_f.clock);
        // Emptied so that no picture decoded earlier in the process can answer for the file.
        sharedImageCache().clear();
        open();
        QVERIFY(imagesSettled());
        QCOMPARE(m_view->slideList()->count(), 1);
        // A square slide is fitted in the middle of the 78 × 44 thumbnail, its corners rounded.
        const QImage thumbnail
            = m_view->slideList()->item(0)->icon().pixmap(QSize(78, 44)).toImage();
        // The 400 × 400 slide becomes 44 × 44, starting at (78 - 44) / 2 = 17 from the left.
        // Leaving out 2 pixels all round to avoid the rounded corners gives x 19, y 2 and 40 × 40.
        const QString fault = halvesFault(thumbnail, top, bottom, QRect(19, 2, 40, 40));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(fileBytes(slideFolder() + u'/' + name), png);
    }

    void storedValuesShowAsTheyAreAndAreNotRewritten()
    {
        // 0 lies below the stepper's minimum of 2, and 97 falls between the slider's steps of 5.
        // Both must be shown as they are, not rounded or pulled into range.
        m_f.store->setValue(QStringLiteral("slideSeconds"), 0);
        m_f.store->setValue(QStringLiteral("adCornerPercent"), 97);
        m_f.store->setValue(QStringLiteral("mediaMode"), QStringLiteral("pase"));
        m_f.model = std::make_unique<ScoreboardModel>(*m_f.store, &m_f.clock);
        // Taken after the model is built and before the window opens, so a difference later comes
        // from the window alone.
        const QByteArray before = fileBytes(m_f.store->filePath());
        open();
        QCOMPARE(m_view->slideSecondsStepper()->text(), QStringLiteral("Cada imagen: 0 segundos"));
        QCOMPARE(m_view->adsSection()->sizeSlider()->valueLabel()->text(), QStringLiteral("97 %"));
        QCOMPARE(m_view->adsSection()->backdropSlider()->valueLabel()->text(),
                 QStringLiteral("0 %"));
        QCOMPARE(m_view->adsSection()->cornerMenu()->currentText(),
                 QStringLiteral("Abajo derecha"));
        // Filling the controls with the stored values must not count as a change by the user, or
        // opening the window would rewrite the settings.
        QCOMPARE(fileBytes(m_f.store->filePath()), before);
        // A step from below the range lands on its minimum.
        m_view->slideSecondsStepper()->increaseButton()->click();
        QCOMPARE(m_f.model->slideSeconds(), 2);
    }

    // The limits apply to what the controls can set. A value stored outside them is covered by the
    // test before this one.
    void steppersAndSlidersStopAtTheirEnds_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::newRow("slide seconds") << "seconds" << 2 << 120;
        QTest::newRow("automatic delay") << "delay" << 2 << 60;
        QTest::newRow("corner size") << "size" << 50 << 180;
        QTest::newRow("backdrop") << "backdrop" << 0 << 100;
    }

    void steppersAndSlidersStopAtTheirEnds()
    {
        QFETCH(QString, which);
        QFETCH(int, low);
        QFETCH(int, high);
        // Slides mode and automatic advertising together bring up both steppers, so every row
        // finds its control in use.
        m_f.model->setMediaMode(MediaMode::Pase);
        m_f.model->setAdsMode(QStringLiteral("auto"));
        open();
        // Reads the value from the model for the row's control, so the checks below prove that the
        // limit reached the model and not just the display.
        const auto stored = [&]() -> qint64 {
            if (which == QLatin1String("seconds"))
                return m_f.model->slideSeconds();
            if (which == QLatin1String("delay"))
                return m_f.model->slidesAfterSeconds();
            if (which == QLatin1String("size"))
                return m_f.model->adCornerPercent();
            return m_f.model->adBackgroundPercent();
        };
        if (which == QLatin1String("seconds") || which == QLatin1String("delay")) {
            Stepper *stepper = which == QLatin1String("seconds")
                ? m_view->slideSecondsStepper()
                : m_view->adsSection()->delayStepper();
            // 200 clicks are more than the 119 whole numbers from 2 to 120, so the end is reached
            // from any start in the range. Clicks on a button that is already disabled have no
            // effect.
            for (int i = 0; i < 200; ++i)
                stepper->decreaseButton()->click();
            QCOMPARE(stored(), low);
            QVERIFY(!stepper->decreaseButton()->isEnabled());
            for (int i = 0; i < 200; ++i)
                stepper->increaseButton()->click();
            QCOMPARE(stored(), high);
            QVERIFY(!stepper->increaseButton()->isEnabled());
            QVERIFY(stepper->text().contains(QString::number(high)));
        } else {
            PercentSlider *slider = which == QLatin1String("size")
                ? m_view->adsSection()->sizeSlider()
                : m_view->adsSection()->backdropSlider();
            // The actions go through the slider as the keyboard's would, so its own limits and
            // steps are what is tested.
            slider->slider()->triggerAction(QAbstractSlider::SliderToMinimum);
            QCOMPARE(stored(), low);
            QCOMPARE(slider->valueLabel()->text(), QString::number(low) + QStringLiteral(" %"));
            slider->slider()->triggerAction(QAbstractSlider::SliderToMaximum);
            QCOMPARE(stored(), high);
            QCOMPARE(slider->valueLabel()->text(), QString::number(high) + QStringLiteral(" %"));
            slider->slider()->triggerAction(QAbstractSlider::SliderSingleStepSub);
            // One step is 5, so the size goes from 180 to 175 and the backdrop from 100 to 95.
            QCOMPARE(stored(), high - 5);
        }
    }

    void theDelayShowsOnlyInAutomaticAndAModeSwitchHandsTheBoxBack()
    {
        m_f.model->setMediaMode(MediaMode::Pase);
        m_f.model->setAdsMode(QStringLiteral("manual"));
        open();
        Stepper *delay = m_view->adsSection()->delayStepper();
        QVERIFY(!delay->isVisible());
        // In manual mode this leaves an override in the model. The switch to automatic must clear
        // it, or the box would go on following the old manual choice.
        m_f.model->toggleAdPanel();
        QVERIFY(m_f.model->adManualOverride().has_value());
        QVERIFY(press(m_view.get(), QStringLiteral("Automática")));
        QCOMPARE(m_f.model->adsMode(), QStringLiteral("auto"));
        QVERIFY(!m_f.model->adManualOverride().has_value());
        QVERIFY(delay->isVisible());
        QCOMPARE(delay->text(), QStringLiteral("Aparece a los 12 segundos"));
        QVERIFY(press(m_view.get(), QStringLiteral("Manual")));
        QVERIFY(!delay->isVisible());
        // Hiding the stepper must not touch its value: the delay is still the 12 seconds it
        // showed.
        QCOMPARE(m_f.model->slidesAfterSeconds(), 12);

        // A stored mode the window does not know selects neither segment.
        m_f.model->setAdsMode(QStringLiteral("siempre"));
        // The choice reports an empty value, and the delay stays hidden because the mode is not
        // the automatic one.
        QCOMPARE(m_view->adsSection()->modeChoice()->value(), QString());
        QVERIFY(!delay->isVisible());
    }

    // The window is as high as what it shows after every change of what it shows: a change of
    // mode, and the delay that comes and goes with the advertising mode.
    void theWindowFitsItsContentAfterEachChange()
    {
        m_f.model->setMediaMode(MediaMode::Pase);
        m_f.model->setAdsMode(QStringLiteral("manual"));
        // Imported before the window opens, so the list has its rows from the first measurement
        // on.
        m_f.model->importSlides({file(QStringLiteral("a.png")), file(QStringLiteral("b.jpg"))});
        open();
        const auto fits = [this](const char *step) {
            // A change inside a section reaches the window through one layout request per level.
            QTest::qWait(50);
            QLayout *layout = m_view->layout();
            // The height that the content needs at the present width, since wrapped text takes
            // more lines in a narrower window.
            const int content = layout->totalHeightForWidth(m_view->width());
            // Must be equal, not just large enough: a window that stays too high after its content
            // shrinks fails too. Content lower than smallestHeight leaves the window at that
            // height.
            QVERIFY2(m_view->height() == std::max(MediaLibraryView::smallestHeight, content),
                     qPrintable(QStringLiteral("%1: %2 high for %3 of content")
                                    .arg(QLatin1String(step))
                                    .arg(m_view->height())
                                    .arg(content)));
            // The total can be right while single widgets inside are still cramped, so the places
            // within the window are examined as well.
            const QStringList found = overlaps(m_view.get());
            QVERIFY2(found.isEmpty(),
                     qPrintable(QLatin1String(step) + QStringLiteral(": ")
                                + found.join(QStringLiteral("; "))));
        };
        fits("manual");
        // Kept to show later that the window goes back to exactly this height when the delay is
        // hidden again.
        const int manualHeight = m_view->height();

        QVERIFY(press(m_view.get(), QStringLiteral("Automática")));
        fits("automatic");
        // The delay stepper shows in automatic mode and needs room of its own, so staying at the
        // same height would mean that something is squeezed.
        QVERIFY(m_view->height() > manualHeight);
        QVERIFY(
            !saveArtifact(m_view->grab().toImage(), QStringLiteral("slides-automatic")).isEmpty());

        QVERIFY(press(m_view.get(), QStringLiteral("Manual")));
        fits("manual again");
        QCOMPARE(m_view->height(), manualHeight);

        // Set from elsewhere (a phone, another window) while the window is open.
        m_f.model->setAdsMode(QStringLiteral("auto"));
        fits("automatic from the model");
        // The slides pane comes last, so it is also measured on return from another pane and not
        // just as the one first opened.
        for (const MediaMode mode : {MediaMode::Video, MediaMode::Imagen, MediaMode::Pase}) {
            m_f.model->setMediaMode(mode);
            fits(qPrintable(rawValue(mode)));
        }
    }

    void threeCornersAndTheOverlaySeesTheChoice()
    {
        m_f.model->setMediaMode(MediaMode::Pase);
        // Works on the same model as the window, which is the one link between the menu and the
        // state sent to the overlay.
        PanelFlow flow(*m_f.model, &m_f.clock);
        flow.setServerPort(0);
        open();
        QComboBox *corners = m_view->adsSection()->cornerMenu();
        QCOMPARE(corners->count(), 3);
        QStringList texts;
        for (int i = 0; i < corners->count(); ++i)
            texts.append(corners->itemText(i));
        // The order is compared along with the texts, as the choice below is made by index.
        QCOMPARE(texts,
                 (QStringList {QStringLiteral("Arriba izquierda"), QStringLiteral("Arriba derecha"),
                               QStringLiteral("Abajo derecha")}));
        // Emits the signal that a choice by the user gives; setting the current index from code
        // would not send it.
        corners->activated(0);
        // The model holds its own short name for the corner, not the translated text of the menu,
        // and the overlay's JSON must carry that same name.
        QCOMPARE(m_f.model->adCorner(), QStringLiteral("arribaIzq"));
        const QJsonObject state = QJsonDocument::fromJson(flow.overlayStateJSON()).object();
        QCOMPARE(state.value(QStringLiteral("adCorner")).toString(), QStringLiteral("arribaIzq"));
        // A screen reader reads the corner as the menu's name, and the label beside it first.
        QCOMPARE(accessibleLabels(corners),
                 QStringList {QStringLiteral("Durante el juego, en la esquina")});
    }

    // The column "pane" is the mode before the choice. It differs from the one being chosen, so
    // that the segment is not already checked.
    void eachChoiceFollowsAScreenReader_data()
    {
        QTest::addColumn<QString>("pane");
        QTest::addColumn<QString>("control");
        QTest::addColumn<Reading>("reading");
        QTest::addColumn<QString>("changed");
        const Reading mode = [](const ScoreboardModel &m) { return rawValue(m.mediaMode()); };
        QTest::newRow("slideshow") << "imagen"
                                   << "Pase de diapositivas" << mode << "pase";
        QTest::newRow("video") << "imagen"
                               << "Vídeo" << mode << "video";
        QTest::newRow("still image") << "video"
                                     << "Imagen fija" << mode << "imagen";
        // The lambda is wrapped as a Reading because the value streamed into a row must have
        // exactly the type of its column.
        QTest::newRow("shuffle") << "pase"
                                 << "Orden aleatorio" << Reading([](const ScoreboardModel &m) {
                                        // A bool becomes "true" or "false", so that all readings
                                        // can be compared as text in one column.
                                        return QVariant(m.slideShuffle()).toString();
                                    })
                                 << "true";
        QTest::newRow("automatic advertising")
            << "pase"
            << "Automática" << Reading([](const ScoreboardModel &m) { return m.adsMode(); })
            << "auto";
        QTest::newRow("sound") << "video"
                               << "Con sonido" << Reading([](const ScoreboardModel &m) {
                                      return QVariant(m.videoSound()).toString();
                                  })
                               << "true";
    }

    // Each segment and check box of the window, toggled as a screen reader does, changes what
    // it shows and what the model holds.
    void eachChoiceFollowsAScreenReader()
    {
        QFETCH(QString, pane);
        QFETCH(QString, control);
        QFETCH(Reading, reading);
        QFETCH(QString, changed);
        m_f.model->setMediaMode(*mediaModeFromRaw(pane));
        // Set to manual so that the "Automática" segment starts unchecked in its row.
        m_f.model->setAdsMode(QStringLiteral("manual"));
        open();
        auto *button = findControl<QAbstractButton>(m_view.get(), control);
        QVERIFY(button);
        // A control that was already on would make the checks below pass without the toggle having
        // done anything.
        QVERIFY(!button->isChecked());
        QVERIFY(operate(button, Input::ScreenReader));
        // The model and the button are checked separately: a button that changes its look without
        // telling the model fails here, and one that loses its mark fails below.
        QCOMPARE(reading(*m_f.model), changed);
        QVERIFY(button->isChecked());
    }

    void theVideoPane()
    {
        m_f.model->setMediaMode(MediaMode::Video);
        open();
        {
            // No video, nothing to take away: the button is not shown.
            QWidget *remove = findControl(m_view.get(), QStringLiteral("Quitar el vídeo"));
            // The button may be missing altogether or merely hidden; either counts as not shown.
            QVERIFY(!remove || !remove->isVisible());
        }
        // With no video the tile's name is the prompt to drop one. Once a video is set, its file
        // name takes that place, without the folder.
        QCOMPARE(m_view->videoTile()->accessibleName(), QStringLiteral("Suelta aquí el vídeo"));

        m_f.chooser->answer = QStringList {file(QStringLiteral("movie.mov"))};
        QVERIFY(press(m_view.get(), QStringLiteral("Elegir vídeo…")));
        // A single file is asked for, of the video kind, as there is room for one video and not
        // for a list.
        QCOMPARE(m_f.chooser->lastKind, FileChooser::Kind::Videos);
        QVERIFY(!m_f.chooser->lastSeveral);
        // The old choice stays until the player has opened the new file.
        QVERIFY(m_f.model->videoPath().isEmpty());
        QVERIFY(videoSettled());
        QCOMPARE(m_f.model->videoPath(), file(QStringLiteral("movie.mov")));
        QCOMPARE(m_view->toast(), std::optional<QString>(QStringLiteral("Vídeo cargado")));
        QCOMPARE(m_view->videoTile()->accessibleName(), QStringLiteral("movie.mov"));

        QVERIFY(press(m_view.get(), QStringLiteral("Quitar el vídeo")));
        QVERIFY(m_f.model->videoPath().isEmpty());
        // Removing the video does not change the mode, so the pane stays open and goes back to its
        // empty state.
        QCOMPARE(m_f.model->mediaMode(), MediaMode::Video);
        QCOMPARE(m_view->videoTile()->accessibleName(), QStringLiteral("Suelta aquí el vídeo"));
        {
            // No video, nothing to take away: the button is not shown.
            QWidget *remove = findControl(m_view.get(), QStringLiteral("Quitar el vídeo"));
            QVERIFY(!remove || !remove->isVisible());
        }
    }

    // A picked or dropped name that is no regular file (a pipe, which no reader gets past until
    // a writer comes; a folder; a device, which never ends) is refused with the alert of a file
    // that is no picture or video, and nothing opens it: the window, the overlay and the phones
    // keep answering.
    void aFileThatIsNoRegularFileIsRefusedWithoutOpeningIt_data()
    {
        QTest::addColumn<OddFile::Kind>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mode");
        // "chooser:<button>", "zone" (a drop on the image zone) or "window" (a drop elsewhere).
        QTest::addColumn<QString>("way");
        QTest::addColumn<Input>("input");
        QTest::addColumn<QString>("alert");
        QTest::addColumn<QString>("message");

        // The expected texts are shared by the rows. For slides the alert's details give the name
        // of the refused file, while for a still image or a video they give the reason.
        const QString still = QStringLiteral("No se ha podido cargar la imagen");
        const QString notAnImage
            = QStringLiteral("El archivo no es una imagen que se pueda abrir.");
        const QString video = QStringLiteral("No se ha podido cargar el vídeo");
        const QString notAVideo
            = QStringLiteral("El archivo no es un vídeo que se pueda reproducir.");
        const QString slides = QStringLiteral("No se han podido añadir estas imágenes");
        const auto pipe = OddFile::Kind::Pipe;
        // The button's name includes the title of the zone, which is old.png because the test sets
        // that image before opening the window.
        QTest::newRow("still image: a pipe by the chooser, mouse")
            << pipe << "poster.png"
            << "imagen"
            << "chooser:Elegir… (old.png)" << Input::Mouse << still << notAnImage;
        QTest::newRow("still image: a pipe by the chooser, keyboard")
            << pipe << "poster.png"
            << "imagen"
            << "chooser:Elegir… (old.png)" << Input::Keyboard << still << notAnImage;
        QTest::newRow("still image: a pipe by the chooser, screen reader")
            << pipe << "poster.png"
            << "imagen"
            << "chooser:Elegir… (old.png)" << Input::ScreenReader << still << notAnImage;
        QTest::newRow("still image: a pipe dropped on the zone")
            << pipe << "poster.png"
            << "imagen"
            << "zone" << Input::Mouse << still << notAnImage;
        QTest::newRow("still image: a pipe dropped on the window")
            << pipe << "poster.png"
            << "imagen"
            << "window" << Input::Mouse << still << notAnImage;
        QTest::newRow("still image: a folder")
            << OddFile::Kind::Folder << "poster.png"
            << "imagen"
            << "chooser:Elegir… (old.png)" << Input::Mouse << still << notAnImage;
        QTest::newRow("still image: a device")
            << OddFile::Kind::Device << "poster.png"
            << "imagen"
            << "chooser:Elegir… (old.png)" << Input::Mouse << still << notAnImage;
        QTest::newRow("slides: a pipe by the chooser")
            << pipe << "poster.png"
            << "pase"
            << "chooser:Añadir…" << Input::Mouse << slides << "poster.png";
        // With the slides pane open a single dropped image is meant as a slide, so the alert is
        // the one for slides and not the one for the still image.
        QTest::newRow("slides: a pipe dropped on the window")
            << pipe << "poster.png"
            << "pase"
            << "window" << Input::Mouse << slides << "poster.png";
        QTest::newRow("slides: a device")
            << OddFile::Kind::Device << "poster.png"
            << "pase"
            << "chooser:Añadir…" << Input::Mouse << slides << "poster.png";
        QTest::newRow("video: a pipe by the chooser")
            << pipe << "clip.mp4"
            << "video"
            << "chooser:Elegir vídeo…" << Input::Keyboard << video << notAVideo;
        // The drop comes while the still image pane shows. As the video is refused, the mode must
        // stay "imagen".
        QTest::newRow("video: a pipe dropped on the window")
            << pipe << "clip.mp4"
            << "imagen"
            << "window" << Input::Mouse << video << notAVideo;
        QTest::newRow("video: a folder")
            << OddFile::Kind::Folder << "clip.mp4"
            << "video"
            << "chooser:Elegir vídeo…" << Input::Mouse << video << notAVideo;
        QTest::newRow("video: a device")
            << OddFile::Kind::Device << "clip.mp4"
            << "video"
            << "chooser:Elegir vídeo…" << Input::Mouse << video << notAVideo;
    }

    void aFileThatIsNoRegularFileIsRefusedWithoutOpeningIt()
    {
        QFETCH(OddFile::Kind, kind);
        QFETCH(QString, name);
        QFETCH(QString, mode);
        QFETCH(QString, way);
        QFETCH(Input, input);
        QFETCH(QString, alert);
        QFETCH(QString, message);

        // Declared before the odd file, so that the folder outlives it and is removed after it.
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        const OddFile odd(kind, path);
        QVERIFY(odd.isMade());
        m_f.model->setMediaMode(*mediaModeFromRaw(mode));
        // Earlier choices that a refused file must not replace. Both are compared again at the
        // end.
        m_f.model->setSelectedImagePath(file(QStringLiteral("old.png")));
        m_f.model->setVideoPath(file(QStringLiteral("clip.mp4")));
        open();

        // Started once the window is up, so that the longest stall comes from handling the file
        // and not from opening the window.
        const StallWatch stalls;
        if (way.startsWith(QLatin1String("chooser:"))) {
            m_f.chooser->answer = QStringList {path};
            // "chooser:" has 8 characters, and what follows is the button's name:
            // "chooser:Añadir…" gives "Añadir…".
            QVERIFY(operate(m_view.get(), way.mid(8), input));
        } else if (way == QLatin1String("zone")) {
            LogoDropZone *zone = m_view->imageZone();
            QVERIFY(
                dragAndDrop(zone, zone->tile()->geometry().center(), localUrls({path})).dropped);
        } else {
            QVERIFY(dragAndDrop(m_view.get(), QPoint(m_view->width() / 2, 30), localUrls({path}))
                        .dropped);
        }
        // The limit is generous so that a blocked GUI thread is caught by the stall check below,
        // which tells how long it lasted.
        QTRY_VERIFY_WITH_TIMEOUT(m_view->alert(), 10000);
        QVERIFY2(stalls.longestMs() < 1500, qPrintable(QString::number(stalls.longestMs())));
        QVERIFY(!odd.wasOpened());
        QCOMPARE(m_view->alert()->text(), alert);
        // The details are searched for the message and not compared whole, and they are printed in
        // full when it is not there.
        QVERIFY2(m_view->alert()->informativeText().contains(message),
                 qPrintable(m_view->alert()->informativeText()));
        // Any check or import has to have ended before the model is read, or a late change would
        // go unnoticed.
        QVERIFY(videoSettled());
        QVERIFY(imagesSettled());
        QCOMPARE(m_f.model->selectedImagePath(), file(QStringLiteral("old.png")));
        QCOMPARE(m_f.model->videoPath(), file(QStringLiteral("clip.mp4")));
        QVERIFY(m_f.model->slideFiles().isEmpty());
        // The mode is compared too, because a successful drop can switch it and a refused one must
        // not.
        QCOMPARE(rawValue(m_f.model->mediaMode()), mode);
        QVERIFY(!m_view->toast());
    }

    void theImageZoneSetsAndRemovesTheStillImage()
    {
        open();
        QCOMPARE(m_view->imageZone()->title(), QStringLiteral("Sin imagen"));
        m_f.chooser->answer = QStringList {file(QStringLiteral("a.png"))};
        // The button is named after the zone's title, so its name changes with the image: "Sin
        // imagen" now, and "a.png" once the picture is set.
        QVERIFY(press(m_view.get(), QStringLiteral("Elegir… (Sin imagen)"),
                      QStringLiteral("Sin imagen")));
        QVERIFY(imagesSettled());
        QCOMPARE(m_f.model->selectedImagePath(), file(QStringLiteral("a.png")));
        QCOMPARE(m_view->imageZone()->title(), QStringLiteral("a.png"));
        // 64 × 48 is the size of the sample, so the zone shows that picture and not an earlier
        // one.
        QCOMPARE(m_view->imageZone()->image().size(), QSize(64, 48));
        QVERIFY(press(m_view.get(), QStringLiteral("Quitar (a.png)"), QStringLiteral("a.png")));
        QVERIFY(m_f.model->selectedImagePath().isEmpty());
        // The toast from loading may still be there or may have gone by now. What must not appear
        // is one for the removal.
        QVERIFY(!m_view->toast() || *m_view->toast() == QStringLiteral("Imagen cargada"));
    }

    void followsAChangeOfLanguage()
    {
        m_f.model->setMediaMode(MediaMode::Pase);
        m_f.model->setAdsMode(QStringLiteral("auto"));
        open();
        // Marks the texts of the named contexts with « », so an unmarked text in the window is one
        // that was not translated again.
        MarkingTranslator marking({QStringLiteral("MediaLibraryView"),
                                   QStringLiteral("OverlayAdsSection"), QStringLiteral("MediaMode"),
                                   QStringLiteral("Stepper")});
        // Installed while the window is open: Qt announces the change with events, and the window
        // has to set its texts again when it handles them.
        QVERIFY(QCoreApplication::installTranslator(&marking));
        QCoreApplication::processEvents();
        QVERIFY(findControl(m_view.get(), QStringLiteral("«Listo»")));
        QVERIFY(findControl(m_view.get(), QStringLiteral("«Añadir…»")));
        QVERIFY(findControl(m_view.get(), QStringLiteral("«Automática»")));
        // The number is put into the text after translation, so the whole sentence, with its 8
        // seconds, stands inside the marks.
        QCOMPARE(m_view->slideSecondsStepper()->text(),
                 QStringLiteral("«Cada imagen: 8 segundos»"));
        QCOMPARE(m_view->adsSection()->cornerMenu()->currentText(),
                 QStringLiteral("«Abajo derecha»"));
        QCOMPARE(m_view->windowTitle(), QStringLiteral("«Multimedia»"));
        QVERIFY(QCoreApplication::removeTranslator(&marking));
        QCoreApplication::processEvents();
        // Without the translator the plain text has to come back, which shows that the texts are
        // made anew on every change and not just on the first.
        QVERIFY(findControl(m_view.get(), QStringLiteral("Listo")));
    }

    void everyControlIsNamedAndTheWindowLooksRight_data()
    {
        QTest::addColumn<AppAppearance>("appearance");
        QTest::addColumn<QString>("mode");
        for (const AppAppearance appearance : {AppAppearance::Light, AppAppearance::Dark}) {
            // Four panes in two appearances make 8 rows. "video-unplayable" is not a mode of the
            // model but the video pane with a file that does not play.
            for (const char *mode : {"imagen", "pase", "video", "video-unplayable"}) {
                // For example "dark-pase". The tag is also the name under which the screenshot is
                // saved, so it must be different in every row.
                const QString tag = (appearance == AppAppearance::Light ? QStringLiteral("light-")
                                                                        : QStringLiteral("dark-"))
                    + QLatin1String(mode);
                QTest::newRow(qPrintable(tag)) << appearance << QString::fromLatin1(mode);
            }
        }
    }

    void everyControlIsNamedAndTheWindowLooksRight()
    {
        QFETCH(AppAppearance, appearance);
        QFETCH(QString, mode);
        applyAppearance(appearance);
        QCoreApplication::processEvents();
        const bool unplayable = mode == QStringLiteral("video-unplayable");
        // The raw name is converted only when it is a real mode. "video-unplayable" takes the
        // other branch, so the optional is not dereferenced for it.
        m_f.model->setMediaMode(unplayable ? MediaMode::Video : *mediaModeFromRaw(mode));
        m_f.model->setSelectedImagePath(file(QStringLiteral("b.jpg")));
        m_f.model->setVideoPath(
            file(unplayable ? QStringLiteral("noise.mp4") : QStringLiteral("clip.mp4")));
        m_f.model->setAdsMode(QStringLiteral("auto"));
        m_f.model->importSlides({file(QStringLiteral("a.png")), file(QStringLiteral("b.jpg"))});
        open();
        // Both waits come before the screenshot, so that it shows decoded pictures and, in the
        // unplayable rows, the warning.
        QVERIFY(imagesSettled());
        QVERIFY(videoSettled());
        QCoreApplication::processEvents();
        VELMORA_VERIFY_CONTROLS_NAMED(m_view.get());
        // The width is the same in every pane, while the height follows the content and has just a
        // lower limit.
        QCOMPARE(m_view->width(), MediaLibraryView::windowWidth);
        QVERIFY(m_view->height() >= MediaLibraryView::smallestHeight);
        const QImage shot = m_view->grab().toImage();
        // Near the corner there is nothing but the window's ground, so its lightness tells the
        // appearance. Comparing the two booleans checks the light rows and the dark ones alike.
        QCOMPARE(shot.pixelColor(4, 4).lightness() < 128, appearance == AppAppearance::Dark);
        // Nothing is cut at the bottom: the "Listo" button sits inside the window.
        auto *done = findControl<QPushButton>(m_view.get(), QStringLiteral("Listo"));
        // The button's lower edge is mapped into the window's coordinates, because the button's
        // own position is relative to its parent, which need not be the window.
        QVERIFY(done->mapTo(m_view.get(), QPoint(0, done->height())).y() <= m_view->height());
        QVERIFY(!saveArtifact(shot, QString::fromLatin1(QTest::currentDataTag())).isEmpty());
    }
};

QTEST_MAIN(TestMediaLibraryView)
#include "tst_medialibraryview.moc"
