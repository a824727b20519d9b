/*
 * Drives the start-screen settings form through real widgets and checks what reaches the model,
 * the settings store, the logo files and the overlay's state. A fixture holds the model, store,
 * clock and file chooser; the form is built on that model by open(), so a test prepares the model
 * before opening when it wants to see starting values and changes it afterwards when it wants to
 * see updates. Logo files are read and stored off the GUI thread, hence the polling waits before
 * their results are compared. Preview tests render the picture and sample pixels at places taken
 * from the layout code.
 */
#include "app/AppAppearance.h"
#include "app/ManualClock.h"
#include "app/ScoreboardModel.h"
#include "app/UserDefaults.h"
#include "engine/DataFolder.h"
#include "flow/PanelFlow.h"
#include "projector/ImageCache.h"
#include "settings/ColorWell.h"
#include "settings/LogoDropZone.h"
#include "settings/LogoFiles.h"
#include "settings/SegmentedChoice.h"
#include "settings/StartScreenForm.h"
#include "settings/StartScreenPreview.h"

#include "ImageSamples.h"
#include "OddFiles.h"
#include "SettingsTesting.h"
#include "WidgetTesting.h"

#include <QCheckBox>
#include <QDir>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QtTest>

#include <memory>

using namespace velmora::test;

namespace {

// Draws an orange disc 180 pixels across, centred on a transparent 300 by 200 picture: it spans x
// 60 to 240 and y 10 to 190. The uneven sides let a test tell this logo by its size from the 40 by
// 40 one that replaces it.
QImage sampleLogo()
{
    QImage logo(300, 200, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it must be cleared before the disc is painted, or the
    // area around the disc would hold noise.
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0xE0, 0x7A, 0x10));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(60, 10, 180, 180));
    return logo;
}

} // namespace

// Qt Test calls init() before and cleanup() after each data row, so rows share neither a form nor
// a changed model. A slot ending in _data only supplies the rows for the slot of the same name.
class TestStartScreenForm final : public QObject
{
    Q_OBJECT

private:
    SettingsFixture m_f;
    // Declared after the fixture, so it is destroyed before the model it was built on. It stays
    // empty in a test that makes its own form.
    std::unique_ptr<StartScreenForm> m_form;

    QString file(const QString &name, const QByteArray &bytes) { return m_f.file(name, bytes); }

    // Builds the form on the model as it stands now. The width is fixed and the height comes from
    // the size hint, and the wait for exposure makes sure that typing, dragging and grabbing act
    // on a window that is really on screen.
    void open()
    {
        m_form = std::make_unique<StartScreenForm>(*m_f.model, m_f.chooser);
        m_form->resize(560, m_form->sizeHint().height());
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }

    // The name is the text in the current language, so the same field answers to another name
    // while a translator is installed.
    QLineEdit *field(const QString &name) { return findControl<QLineEdit>(m_form.get(), name); }

private Q_SLOTS:
    void init() { m_f.reset(); }

    void cleanup()
    {
        // The message box is closed while its form still exists; the form goes next, before the
        // following init() resets the fixture underneath it.
        if (m_form && m_form->alert())
            m_form->alert()->close();
        m_form.reset();
    }

    void firstUseShowsTheDefaults()
    {
        open();
        QCOMPARE(field(QStringLiteral("Evento"))->text(), QStringLiteral("INICIO DE PARTIDO"));
        // Two of these names hold accented letters, so they are plain UTF-8 bytes here and are
        // decoded with fromUtf8 before the lookup.
        for (const char *name : {"Fecha y lugar", "Hora", "Competición y ronda"})
            QVERIFY(field(QString::fromUtf8(name))->text().isEmpty());
        // The style is held as a key, not as its label: the Torneo segment stands for "ettu" and
        // Clásica for "clasica".
        QCOMPARE(m_form->styleChoice()->value(), QStringLiteral("ettu"));
        QVERIFY(findControl<QCheckBox>(m_form.get(), QStringLiteral("Enseñarlo en el cartel"))
                    ->isChecked());
        QCOMPARE(m_form->accentWell()->color(), QColor(0x1B, 0xA3, 0xC1));
    }

    void everyKeystrokeReachesTheModelAndTheOverlay()
    {
        // The flow is built on the same model as the form, so a typed letter can be followed from
        // the field through the model into the JSON for the overlay.
        PanelFlow flow(*m_f.model, &m_f.clock);
        flow.setServerPort(0);
        open();
        QLineEdit *title = field(QStringLiteral("Evento"));
        // The field starts with the default title, which would otherwise be mixed with the typed
        // letters.
        title->clear();
        QTest::keyClicks(title, QStringLiteral("Open"));
        QCOMPARE(m_f.model->startScreenTitle(), QStringLiteral("Open"));
        // Deleting one letter turns "Open" into "Ope" with no Return and no loss of focus, so the
        // model must follow the edit itself and not its end.
        QTest::keyClick(title, Qt::Key_Backspace);
        QCOMPARE(m_f.model->startScreenTitle(), QStringLiteral("Ope"));
        const QJsonObject state = QJsonDocument::fromJson(flow.overlayStateJSON()).object();
        QCOMPARE(state.value(QStringLiteral("startScreenTitle")).toString(), QStringLiteral("Ope"));

        QTest::keyClicks(field(QStringLiteral("Hora")), QStringLiteral("13:00"));
        QCOMPARE(m_f.model->startScreenTime(), QStringLiteral("13:00"));
        QVERIFY(press(m_form.get(), QStringLiteral("Clásica")));
        QCOMPARE(m_f.model->startScreenStyle(), QStringLiteral("clasica"));
    }

    // A change of style cross-fades; a change back half-way turns without a jump and ends on the
    // style chosen last.
    void aChangeOfStyleCrossFades_data()
    {
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QString>("style");
        QTest::newRow("to the card") << QStringList({"Clásica"}) << QStringLiteral("clasica");
        QTest::newRow("and back half-way")
            << QStringList({"Clásica", "Torneo"}) << QStringLiteral("ettu");
    }

    void aChangeOfStyleCrossFades()
    {
        QFETCH(QStringList, presses);
        QFETCH(QString, style);
        open();
        StartScreenPreviewView *preview = m_form->preview();
        // Leaves out a 20 pixel rim on each side, so the comparisons look only at the inner part
        // of the preview.
        const QRect inside = preview->rect().adjusted(20, 20, -20, -20);
        for (const QString &name : presses) {
            // Taken just before the press. In the second round of "and back half-way" this is the
            // half-mixed picture, which the reversed fade must start from.
            const QImage before = preview->grab().toImage().copy(inside);
            QVERIFY(press(m_form.get(), name));
            QVERIFY(preview->isFading());
            // The fade starts from the picture on screen, with no jump.
            QCOMPARE(preview->grab().toImage().copy(inside), before);
            // The animations are moved to their midpoint by hand, so the test neither waits for
            // the clock nor depends on the machine's speed.
            for (QVariantAnimation *fade : preview->findChildren<QVariantAnimation *>())
                fade->setCurrentTime(StartScreenPreviewView::fadeMilliseconds / 2);
        }
        // The model already holds the last style here, while the fade is still half-way: only the
        // picture lags behind, not the setting.
        QCOMPARE(m_f.model->startScreenStyle(), style);
        QVERIFY(finishAnimations(preview) > 0);
        QVERIFY(!preview->isFading());
        // Once at rest, the view must match a picture rendered directly at the form's size. Both
        // are converted to RGB32 so that a difference of image format alone cannot fail the
        // comparison.
        const QImage rest = preview->render(StartScreenPreviewView::formSize)
                                .copy(inside)
                                .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(preview->grab().toImage().copy(inside).convertToFormat(QImage::Format_RGB32),
                 rest);
    }

    void codesAreStoredAsTypedAndPlaceholdersComeFromTheNames_data()
    {
        QTest::addColumn<QString>("team");
        QTest::addColumn<QString>("placeholder");
        // A single word is expected to give its first three letters, several words their initials,
        // with the digits left out; a name made of digits alone gives no placeholder.
        QTest::newRow("accented") << QStringLiteral("España") << QStringLiteral("ESP");
        QTest::newRow("initials, tilde, year")
            << QStringLiteral("C.T.T. Ñora 2000") << QStringLiteral("CTT");
        QTest::newRow("digits only") << QStringLiteral("2000") << QString();
    }

    void codesAreStoredAsTypedAndPlaceholdersComeFromTheNames()
    {
        QFETCH(QString, team);
        QFETCH(QString, placeholder);
        // The left name is set before the form exists and the right one after it, so the
        // placeholder is checked both at construction and on a live change.
        m_f.model->setTeamNameLeft(team);
        open();
        QCOMPARE(m_form->leftCodeField()->placeholderText(), placeholder);
        // Lower case and a digit are typed on purpose: "esp1" must stay "esp1" in both field and
        // model, neither capitalised nor cut to look like the placeholder.
        QTest::keyClicks(m_form->leftCodeField(), QStringLiteral("esp1"));
        QCOMPARE(m_f.model->teamCodeLeft(), QStringLiteral("esp1"));
        QCOMPARE(m_form->leftCodeField()->text(), QStringLiteral("esp1"));
        // A later change of name changes the placeholder at once.
        m_f.model->setTeamNameRight(team);
        QCOMPARE(m_form->rightCodeField()->placeholderText(), placeholder);
    }

    // Follows one logo through three places: the file, the drop zone and the preview. Switching
    // the toggle off empties the preview alone, so switching it on again needs no new import.
    void theToggleHidesTheLogoFromThePosterOnly()
    {
        QVERIFY(importEventLogo(file(QStringLiteral("logo.png"), encoded(sampleLogo(), "png")),
                                *m_f.model)
                    .ok());
        open();
        // Read back off the GUI thread.
        QTRY_COMPARE(m_form->logo().size(), QSize(300, 200));
        QCOMPARE(m_form->preview()->eventLogo().size(), QSize(300, 200));
        QVERIFY(press(m_form.get(), QStringLiteral("Enseñarlo en el cartel")));
        QVERIFY(!m_f.model->startScreenShowLogo());
        QVERIFY(m_form->preview()->eventLogo().isNull());
        // The drop zone still shows the logo and the file still exists, so hiding is not the same
        // as removing.
        QCOMPARE(m_form->logoZone()->image().size(), QSize(300, 200));
        QVERIFY(QFile::exists(eventLogoURL()));

        // A new logo while the toggle is off leaves it off.
        m_f.chooser->answer = QStringList {
            file(QStringLiteral("new.jpg"), encoded(filled(40, 40, Qt::red), "jpeg"))};
        QVERIFY(press(m_form.get(), QStringLiteral("Elegir… (Logo del evento)"),
                      QStringLiteral("Logo del evento")));
        // Read and stored off the GUI thread.
        QTRY_VERIFY(!m_form->isImporting());
        QVERIFY(!m_f.model->startScreenShowLogo());
        // A JPEG was chosen, yet the stored file reads as PNG, so the import converts the picture
        // instead of copying the file.
        QCOMPARE(QImageReader(eventLogoURL()).format(), QByteArray("png"));
        QCOMPARE(m_form->logo().size(), QSize(40, 40));
    }

    // The style's segments and the logo's check box follow a screen reader's Toggle as they
    // follow a click.
    void theStyleAndTheLogoFollowAScreenReader()
    {
        open();
        QCOMPARE(m_f.model->startScreenStyle(), QStringLiteral("ettu"));
        QVERIFY(operate(m_form.get(), QStringLiteral("Clásica"), Input::ScreenReader));
        QCOMPARE(m_f.model->startScreenStyle(), QStringLiteral("clasica"));
        // Both segments are looked at, because choosing one must also release the other.
        QVERIFY(findControl<QAbstractButton>(m_form.get(), QStringLiteral("Clásica"))->isChecked());
        QVERIFY(!findControl<QAbstractButton>(m_form.get(), QStringLiteral("Torneo"))->isChecked());
        // The present value is read first and its opposite expected, so the check does not depend
        // on the default.
        const bool shown = m_f.model->startScreenShowLogo();
        QVERIFY(
            operate(m_form.get(), QStringLiteral("Enseñarlo en el cartel"), Input::ScreenReader));
        QCOMPARE(m_f.model->startScreenShowLogo(), !shown);
    }

    void logoFailuresAndRemoval()
    {
        // A team shield is stored first, so that removing the event logo later can be shown to
        // leave the other logo's file alone.
        QVERIFY(importShield(file(QStringLiteral("s.png"), encoded(filled(8, 8, Qt::blue), "png")),
                             true, *m_f.model)
                    .ok());
        open();
        // The zone does take the drop of a text file; the refusal comes afterwards from the import
        // and is reported in the form's message box.
        const DropOutcome outcome
            = dragAndDrop(m_form->logoZone(), m_form->logoZone()->tile()->geometry().center(),
                          localUrls({file(QStringLiteral("n.txt"), "text")}));
        QVERIFY(outcome.dropped);
        QTRY_VERIFY(!m_form->isImporting());
        QVERIFY(m_form->alert());
        QCOMPARE(m_form->alert()->text(), QStringLiteral("No se ha podido cargar el logo"));
        QCOMPARE(m_form->alert()->informativeText(),
                 QStringLiteral("El archivo no es una imagen que se pueda abrir."));
        m_form->alert()->close();

        // This wait relies on the form counting as importing by the time the call returns;
        // otherwise the condition would hold at once and the removal would run too early.
        m_form->importEventLogo(file(QStringLiteral("l.png"), encoded(sampleLogo(), "png")));
        QTRY_VERIFY(!m_form->isImporting());
        QVERIFY(press(m_form.get(), QStringLiteral("Quitar (Logo del evento)"),
                      QStringLiteral("Logo del evento")));
        QVERIFY(!QFile::exists(eventLogoURL()));
        QVERIFY(QFile::exists(logoFileURL(LogoSlot::LeftShield)));
        QVERIFY(m_form->logo().isNull());
        // Removing the logo leaves the toggle on, so the next logo will show without another
        // click.
        QVERIFY(m_f.model->startScreenShowLogo());
    }

    // An event logo under a name that is no regular file is refused as no picture, and nothing
    // opens it: a pipe would hold the form, the overlay and the phones until a writer came.
    void aFileThatIsNoRegularFileIsRefusedWithoutOpeningIt_data()
    {
        QTest::addColumn<OddFile::Kind>("kind");
        QTest::addColumn<bool>("dropped");
        QTest::newRow("a pipe by the chooser") << OddFile::Kind::Pipe << false;
        QTest::newRow("a pipe dropped") << OddFile::Kind::Pipe << true;
        QTest::newRow("a device dropped") << OddFile::Kind::Device << true;
    }

    void aFileThatIsNoRegularFileIsRefusedWithoutOpeningIt()
    {
        QFETCH(OddFile::Kind, kind);
        QFETCH(bool, dropped);
        // Declared before the odd file, so the folder is deleted last, after the object for the
        // file inside it is gone. The path ends in .png, so the name alone gives no reason to
        // refuse it.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("logo.png"));
        const OddFile odd(kind, path);
        QVERIFY(odd.isMade());
        open();

        // Started only after the form is open, so the time taken to build and show it does not
        // count as a stall.
        const StallWatch stalls;
        if (dropped) {
            LogoDropZone *zone = m_form->logoZone();
            QVERIFY(
                dragAndDrop(zone, zone->tile()->geometry().center(), localUrls({path})).dropped);
        } else {
            m_f.chooser->answer = QStringList {path};
            QVERIFY(press(m_form.get(), QStringLiteral("Elegir… (Logo del evento)"),
                          QStringLiteral("Logo del evento")));
        }
        QTRY_VERIFY_WITH_TIMEOUT(m_form->alert(), 10000);
        // The form may take up to ten seconds to answer, but the longest single stall must stay
        // under 1.5 seconds: waiting is allowed, blocking is not.
        QVERIFY2(stalls.longestMs() < 1500, qPrintable(QString::number(stalls.longestMs())));
        QVERIFY(!odd.wasOpened());
        QCOMPARE(m_form->alert()->text(), QStringLiteral("No se ha podido cargar el logo"));
        QCOMPARE(m_form->alert()->informativeText(),
                 QStringLiteral("El archivo no es una imagen que se pueda abrir."));
        QVERIFY(!QFile::exists(eventLogoURL()));
        QVERIFY(m_form->logo().isNull());
    }

    void followsAChangeOfLanguage()
    {
        m_f.model->setTeamNameLeft(QStringLiteral("España"));
        open();
        // Marks texts with «» only in the two named contexts, so a text that changes is known to
        // come from one of them.
        MarkingTranslator marking(
            {QStringLiteral("StartScreenForm"), QStringLiteral("LogoDropZone")});
        QVERIFY(QCoreApplication::installTranslator(&marking));
        // Widgets learn of a new language through events, so these have to be delivered before the
        // new names are looked up.
        QCoreApplication::processEvents();
        QVERIFY(findControl<QLineEdit>(m_form.get(), QStringLiteral("«Evento»")));
        QVERIFY(findControl(m_form.get(), QStringLiteral("«Clásica»")));
        // Each part carries its own marks, so the button's name is put together from two
        // separately translated texts and must be rebuilt when the language changes.
        QVERIFY(findControl(m_form.get(), QStringLiteral("«Elegir…» («Logo del evento»)"),
                            QStringLiteral("«Logo del evento»")));
        // The codes' placeholders come from the names and are never translated.
        QCOMPARE(m_form->leftCodeField()->placeholderText(), QStringLiteral("ESP"));
        QVERIFY(QCoreApplication::removeTranslator(&marking));
        QCoreApplication::processEvents();
        QVERIFY(findControl<QLineEdit>(m_form.get(), QStringLiteral("Evento")));
    }

    void theColourWellOffersNoOpacity()
    {
        open();
        m_form->accentWell()->openChooser();
        QColorDialog *chooser = m_form->accentWell()->chooser();
        QVERIFY(chooser);
        QVERIFY(!chooser->testOption(QColorDialog::ShowAlphaChannel));
        // The colour is given an alpha of 80 although the dialog shows no alpha channel. The model
        // must take the opaque colour, and as text 10, 200 and 30 become 0A, C8 and 1E. No
        // confirmation is needed: changing the current colour is enough.
        chooser->setCurrentColor(QColor(10, 200, 30, 80));
        QCOMPARE(m_f.model->startScreenAccent(), QColor(10, 200, 30));
        QCOMPARE(m_f.store->stringValue(QStringLiteral("startScreenAccent")),
                 std::optional<QString>(QStringLiteral("#0AC81E")));
        chooser->close();
    }

    void thePreviewInBothStyles_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("logos");
        QTest::addColumn<bool>("longTexts");
        // The row names also become part of the names of the saved pictures, so they need to stay
        // distinct.
        QTest::newRow("torneo") << QStringLiteral("ettu") << true << false;
        QTest::newRow("torneo-long-texts") << QStringLiteral("ettu") << false << true;
        QTest::newRow("clasica") << QStringLiteral("clasica") << false << false;
        QTest::newRow("clasica-long-texts") << QStringLiteral("clasica") << false << true;
    }

    void thePreviewInBothStyles()
    {
        QFETCH(QString, style);
        QFETCH(bool, logos);
        QFETCH(bool, longTexts);
        // The whole content is set before the form opens, so the preview is built from it in one
        // go, with no fade in the picture.
        m_f.model->setStartScreenStyle(style);
        m_f.model->setStartScreenTitle(longTexts
                                           ? QStringLiteral("Campeonato de España de Clubes por "
                                                            "Equipos, Fase Final, Grupo de Honor")
                                           : QStringLiteral("Torneo de Primavera"));
        m_f.model->setStartScreenSubtitle(QStringLiteral("19 de octubre, Pabellón Municipal"));
        m_f.model->setStartScreenTime(QStringLiteral("13:00"));
        m_f.model->setStartScreenPhase(QStringLiteral("Superdivisión masculina, jornada 5"));
        m_f.model->setTeamNameLeft(longTexts ? QStringLiteral("Club Deportivo Tenis de Mesa "
                                                              "Ciudad de Santiago de Compostela")
                                             : QStringLiteral("C.T.T. Ñora"));
        m_f.model->setTeamNameRight(QStringLiteral("Arteal Santiago"));
        if (logos) {
            QVERIFY(importShield(file(QStringLiteral("l.png"), encoded(sampleLogo(), "png")), true,
                                 *m_f.model)
                        .ok());
            QVERIFY(importEventLogo(file(QStringLiteral("e.png"), encoded(sampleLogo(), "png")),
                                    *m_f.model)
                        .ok());
        }
        open();
        // Rendered at double scale, while the layout below is computed in the form's own units;
        // positions must therefore be doubled before a pixel is read.
        const QImage shot = m_form->preview()->render(StartScreenPreviewView::formSize, 2);
        QCOMPARE(shot.size(), StartScreenPreviewView::formSize * 2);
        // The layout takes the logo the preview holds at this moment, so both agree on the content
        // whether or not the file has been read back yet.
        const StartScreenLayout layout = layoutStartScreen(
            StartScreenContent::fromModel(*m_f.model, m_form->preview()->eventLogo()),
            QSizeF(StartScreenPreviewView::formSize));
        // Turns a layout position into a pixel of the picture: a point at (3, 2) is read at pixel
        // (6, 4).
        const auto at = [&shot](QPointF point) { return shot.pixelColor((point * 2).toPoint()); };
        if (style == QLatin1String("ettu")) {
            // The poster is white, the caption bar the accent, the centre box white.
            QVERIFY(layout.poster);
            // The sample points lie slightly inside the shapes' edges, where plain background is
            // expected and not a border or text.
            QCOMPARE(at(layout.poster->bottomLeft() + QPointF(30, -2)), QColor(Qt::white));
            QCOMPARE(at(layout.bar.topLeft() + QPointF(3, 2)), QColor(0x1B, 0xA3, 0xC1));
            QCOMPARE(at(layout.centreBox.topLeft() + QPointF(2, 1)), QColor(Qt::white));
        } else {
            // The card is dark and the screen around it darker still.
            QVERIFY(at(layout.card.topLeft() + QPointF(6, 6)).lightness() < 60);
            // Reads a point 5 units below the top edge of the picture, above the middle of the
            // card, where the surroundings show.
            QCOMPARE(at(QPointF(layout.card.center().x(), 5)).lightness() < 40, true);
        }
        QVERIFY(
            !saveArtifact(shot,
                          QStringLiteral("preview-") + QString::fromLatin1(QTest::currentDataTag()))
                 .isEmpty());
    }

    void aStoredPaletteLogoKeepsItsColoursInThePreview_data()
    {
        addOpaquePaletteRows(4200);
    }

    // A run that starts with an event logo larger than the screens keep, stored as a palette
    // picture, previews it in its own colours, as the overlay's presentation screen shows the
    // same file, and leaves the file as it was.
    void aStoredPaletteLogoKeepsItsColoursInThePreview()
    {
        QFETCH(QByteArray, png);
        QFETCH(QRgb, top);
        QFETCH(QRgb, bottom);
        QVERIFY(QDir().mkpath(logosFolderURL()));
        // The file is written straight into place, bypassing the import, which would store its own
        // version; the preview must cope with the bytes exactly as found.
        QVERIFY(writeBytes(eventLogoURL(), png));
        // Without this, a picture kept from an earlier row under the same path could be shown
        // instead of the new file.
        sharedImageCache().clear();
        // A fresh model on the same store stands for a new run of the program. It must replace the
        // old one before open(), because the form is tied to the model it is given.
        m_f.model = std::make_unique<ScoreboardModel>(*m_f.store, &m_f.clock);
        m_f.model->setStartScreenStyle(QStringLiteral("ettu"));
        open();
        // Read back off the GUI thread.
        // Read off the GUI thread, below its priority: a busy machine may keep it waiting.
        QTRY_VERIFY_WITH_TIMEOUT(!m_form->preview()->eventLogo().isNull(), 120000);
        const QImage shot = m_form->preview()->render(StartScreenPreviewView::formSize, 2);
        saveArtifact(shot, QString::fromLatin1(QTest::currentDataTag()));
        const StartScreenLayout layout = layoutStartScreen(
            StartScreenContent::fromModel(*m_f.model, m_form->preview()->eventLogo()),
            QSizeF(StartScreenPreviewView::formSize));
        QVERIFY(layout.eventLogo);
        // The square logo is fitted in the middle of its box.
        const double side = std::min(layout.eventLogo->width(), layout.eventLogo->height()) * 2;
        const QPointF centre = layout.eventLogo->center() * 2;
        // Two pixels are trimmed from each side, so edges blended with the background by scaling
        // do not count as wrong colours.
        const QRect drawn = QRectF(centre - QPointF(side, side) / 2, QSizeF(side, side))
                                .toAlignedRect()
                                .adjusted(2, 2, -2, -2);
        const QString fault = halvesFault(shot, top, bottom, drawn);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // Compares the bytes, not the picture, so even a lossless rewrite of the file would fail.
        QCOMPARE(fileBytes(eventLogoURL()), png);
    }

    void everyControlIsNamedAndTheFormLooksRight_data()
    {
        QTest::addColumn<AppAppearance>("appearance");
        QTest::newRow("light") << AppAppearance::Light;
        QTest::newRow("dark") << AppAppearance::Dark;
    }

    void everyControlIsNamedAndTheFormLooksRight()
    {
        QFETCH(AppAppearance, appearance);
        // Applied before any widget is made, and its events delivered, so the page is built in its
        // final colours.
        applyAppearance(appearance);
        QCoreApplication::processEvents();
        m_f.model->setTeamNameLeft(QStringLiteral("España"));
        m_f.model->setTeamNameRight(QStringLiteral("Portugal"));
        m_f.model->setStartScreenSubtitle(QStringLiteral("19 de octubre, Pabellón Municipal"));
        QVERIFY(
            importEventLogo(file(QStringLiteral("e.png"), encoded(sampleLogo(), "png")), *m_f.model)
                .ok());
        // As the settings page shows it: inside the page's margins.
        QWidget page;
        auto *margins = new QVBoxLayout(&page);
        margins->setContentsMargins(24, 20, 24, 20);
        // The page owns this form and m_form stays empty, so cleanup() has nothing to close. Both
        // go when the test returns, before the model is reset.
        margins->addWidget(new StartScreenForm(*m_f.model, m_f.chooser, &page));
        page.resize(560, page.sizeHint().height());
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCoreApplication::processEvents();
        VELMORA_VERIFY_CONTROLS_NAMED(&page);
        const QImage shot = page.grab().toImage();
        // This pixel lies in the page's margin, 2 from the left where the margin is 24 wide, so it
        // shows bare background. It must be darker than the midpoint 128 in the dark appearance
        // and not in the light one.
        QCOMPARE(shot.pixelColor(2, shot.height() - 3).lightness() < 128,
                 appearance == AppAppearance::Dark);
        QVERIFY(!saveArtifact(
                     shot, QStringLiteral("form-") + QString::fromLatin1(QTest::currentDataTag()))
                     .isEmpty());
    }
};

// Supplies main() with an application object and runs the slots. The class is declared in a .cpp,
// so its generated meta-object code has to be included after it.
QTEST_MAIN(TestStartScreenForm)
#include "tst_startscreenform.moc"
