/*
 * Drives the overlay card and the screen output card through the controls an operator uses, found
 * by their accessible names, and checks the result in the model, the stored settings and the cards
 * themselves. CardRow gives a test a fresh model on a temporary settings file, with both cards
 * laid out in one shown row. Tests then work in both directions: a press must reach the model or a
 * callback, and a change made on the model or through a card's setter must show on the card. The
 * help tips and the appearance are shared by the whole process, so init() and cleanup() reset them
 * around each run.
 */
#include "app/AppAppearance.h"
#include "app/HelpTip.h"
#include "app/ManualClock.h"
#include "app/ScoreboardModel.h"
#include "app/UserDefaults.h"
#include "home/HomePalette.h"
#include "home/OutputStatusLine.h"
#include "home/OverlayModeControlView.h"
#include "home/ProminentButton.h"
#include "home/ScreenOutputControlView.h"
#include "panel/SheetHost.h"

#include "IsolatedHome.h"
#include "ShownHelp.h"
#include "WidgetTesting.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using hometest::shownHelp;
using velmora::test::findControl;
using velmora::test::Input;
using velmora::test::operate;
using velmora::test::press;
using velmora::test::saveArtifact;

namespace {

// The two cards in their row, as the panel lays them out above its previews, on a model of
// their own.
struct CardRow
{
    // The order of these members matters. The settings path comes from the temporary folder, and
    // the model is built on the defaults and the clock, so each must be declared before what uses
    // it. Destruction runs backwards, which lets the model go before its clock and store.
    QTemporaryDir settings;
    UserDefaults defaults {settings.filePath(QStringLiteral("settings.json"))};
    ManualClock clock;
    std::unique_ptr<ScoreboardModel> model = std::make_unique<ScoreboardModel>(defaults, &clock);
    // Count the calls of the two callbacks given to the screen card. The callbacks do nothing
    // else, so no press changes a flag on its own here.
    int screenToggles = 0;
    int previewToggles = 0;
    QWidget row;
    OverlayModeControlView *overlay;
    ScreenOutputControlView *screen;

    CardRow()
    {
        overlay = new OverlayModeControlView(*model, &row);
        screen = new ScreenOutputControlView(
            *model, [this] { ++screenToggles; }, [this] { ++previewToggles; }, &row);
        auto *layout = new QHBoxLayout(&row);
        layout->setContentsMargins(14, 10, 14, 10);
        layout->setSpacing(12);
        // Equal stretch shares the row evenly: of 920 pixels, 28 go to the side margins and 12 to
        // the gap, which leaves 880, or 440 for each card, as long as neither needs more.
        // cardsInTheirRow() checks this.
        layout->addWidget(overlay, 1);
        layout->addWidget(screen, 1);
        row.setAutoFillBackground(true);
        row.resize(920, 200);
        row.show();
    }

    // The body of the destructor runs while the model and the counters still exist, so the cards
    // go before what they were built on. A deleted child leaves its parent, so the row does not
    // delete it a second time.
    ~CardRow()
    {
        delete overlay;
        delete screen;
    }

    // Searches the whole tree under the card and gives null when there is no status line. The
    // tests use the result unchecked, so they rely on both cards having one.
    OutputStatusLine *status(QWidget *card) const { return card->findChild<OutputStatusLine *>(); }
};

} // namespace

// Qt Test runs the private slots as test cases, and a slot ending in _data supplies the rows for
// the slot of the same name. As the class stands in a .cpp file, its moc output has to be included
// at the end.
class TestOutputCards final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test and each data row. One test switches the tips off, and a failed check
    // would leave it before it switches them on again.
    void init() { HelpTip::setShown(true); }
    // Runs even when a check has failed and returned early, so a forced light or dark appearance
    // does not reach the next row.
    void cleanup() { applyAppearance(AppAppearance::System); }

    void presentationFromTheCard()
    {
        CardRow cards;
        // Starts from the opposite of what the press must give, with publi showing and the output
        // off. The checks after the press therefore cannot pass on a state that was already there.
        cards.model->setSlideFiles({QStringLiteral("a.png")});
        cards.model->toggleAds();
        cards.model->setOverlayEnabled(false);
        QVERIFY(cards.model->adPanelVisible());
        QCOMPARE(cards.status(cards.overlay)->text(), QStringLiteral("Salida OBS desactivada"));

        // This single press has four effects: the output goes on, the start screen shows, publi
        // goes away and the mode becomes InicioPartido.
        QVERIFY(press(cards.overlay, QStringLiteral("Pantalla de presentación")));
        QVERIFY(cards.model->overlayEnabled());
        QVERIFY(cards.model->showStartScreen());
        QVERIFY(!cards.model->adPanelVisible());
        QCOMPARE(cards.model->intermedioMode(), IntermedioMode::InicioPartido);
        // A button's label names what its next press will do, so finding it under the opposite
        // label shows that the card has followed the model.
        QVERIFY(findControl(cards.overlay, QStringLiteral("Cerrar presentación")));
        QVERIFY(findControl(cards.overlay, QStringLiteral("Desactivar salida OBS")));
        QCOMPARE(cards.status(cards.overlay)->text(), QStringLiteral("Salida OBS activa"));
        QVERIFY(cards.status(cards.overlay)->isActive());

        // The pointer is kept across the mode change below, so the card has to update this same
        // button and not replace it.
        auto *ads = findControl<QAbstractButton>(cards.overlay, QStringLiteral("Publi"));
        QVERIFY(!ads->isEnabled());
        QCOMPARE(shownHelp(ads),
                 QStringLiteral("Con la pantalla de presentación puesta no se "
                                "pone la publi, para que no se monten"));

        // Another screen replaces the presentation: publi works again, the switch still closes.
        cards.model->setIntermedioMode(IntermedioMode::Match);
        QVERIFY(ads->isEnabled());
        QVERIFY(press(cards.overlay, QStringLiteral("Cerrar presentación")));
        QCOMPARE(cards.model->intermedioMode(), IntermedioMode::Hidden);
        QVERIFY(!cards.model->showStartScreen());
        QVERIFY(press(cards.overlay, QStringLiteral("Publi")));
        QVERIFY(cards.model->adPanelVisible());
        QVERIFY(findControl(cards.overlay, QStringLiteral("Quitar publi")));
        // The status line follows the output alone.
        QVERIFY(press(cards.overlay, QStringLiteral("Desactivar salida OBS")));
        QVERIFY(cards.model->adPanelVisible());
        QCOMPARE(cards.status(cards.overlay)->text(), QStringLiteral("Salida OBS desactivada"));
        QVERIFY(!cards.status(cards.overlay)->isActive());
    }

    void noSlidesNoPubli()
    {
        // A new model holds no slides, so nothing needs setting up. The help text differs from the
        // one given during the presentation, which lets a disabled button tell which of the two
        // reasons applies.
        CardRow cards;
        auto *ads = findControl<QAbstractButton>(cards.overlay, QStringLiteral("Publi"));
        QVERIFY(!ads->isEnabled());
        QCOMPARE(shownHelp(ads),
                 QStringLiteral("Añade imágenes al pase con Editar, en la miniatura Multimedia"));
    }

    void theEventNameIsEditedInPlace()
    {
        CardRow cards;
        auto *field = findControl<QLineEdit>(cards.overlay, QStringLiteral("Nombre del evento"));
        QVERIFY(field);
        QCOMPARE(field->placeholderText(), QStringLiteral("Nombre del evento"));
        // Selecting first makes the typed text replace whatever the field held. The model is
        // checked straight after the last key, so the title must be taken while typing, without
        // Return or a change of focus.
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("Liga Norte"));
        QCOMPARE(cards.model->startScreenTitle(), QStringLiteral("Liga Norte"));
        // Reads through a second UserDefaults on the same path, so a value held only in the first
        // object would not pass.
        QCOMPARE(UserDefaults(cards.defaults.filePath()).value(QStringLiteral("startScreenTitle")),
                 QJsonValue(QStringLiteral("Liga Norte")));
        field->selectAll();
        // One Backspace removes the whole selection. An empty title is a valid value and reaches
        // the model as an empty string.
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(cards.model->startScreenTitle(), QString());
        // A title changed elsewhere (the presentation editor, a phone) shows here.
        cards.model->setStartScreenTitle(QStringLiteral("Copa"));
        QCOMPARE(field->text(), QStringLiteral("Copa"));
    }

    void theEditorOpensOnlyWithAForm()
    {
        CardRow cards;
        // Declared after the cards and so destroyed before them, while the row it was given still
        // exists.
        SheetHost sheets(&cards.row);
        cards.overlay->presentEditorOn(sheets);
        auto *edit = findControl<QAbstractButton>(cards.overlay, QStringLiteral("Editar…"));
        // A place to show the sheet is not enough: the button stays disabled until a factory for
        // the form has been set.
        QVERIFY(!edit->isEnabled());

        cards.overlay->setStartScreenEditorFactory(
            [](QWidget *parent) { return new QLabel(QStringLiteral("Formulario"), parent); });
        QVERIFY(press(cards.overlay, QStringLiteral("Editar…")));
        QVERIFY(cards.overlay->showStartScreenEditor());
        // A sheet of the window, as the window's other sheets.
        QPointer<QDialog> editor = cards.overlay->startScreenEditor();
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(sheets.currentSheet(), editor.data());
        QCOMPARE(editor->accessibleName(), QStringLiteral("Pantalla de presentación"));
        QVERIFY(editor->findChild<QLabel *>());
        // The form here is one short label, so this size must come from the sheet and not from its
        // content.
        QCOMPARE(editor->findChild<QScrollArea *>()->size(), QSize(540, 640));
        QVERIFY(press(editor, QStringLiteral("Listo")));
        QTRY_VERIFY(!editor || !editor->isVisible());
        QVERIFY(!cards.overlay->showStartScreenEditor());
    }

    void screenCardReadsItsFlags_data()
    {
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("previews");
        QTest::addColumn<QString>("screenLabel");
        QTest::addColumn<QString>("previewsLabel");
        QTest::addColumn<QString>("status");
        // The two flags are opposite in both rows, so a card that mixed them up would fail. Here a
        // hidden window gives a blue "Mostrar en pantalla", while visible previews give a green
        // "Ocultar miniaturas".
        QTest::newRow("window hidden") << false << true << QStringLiteral("Mostrar en pantalla")
                                       << QStringLiteral("Ocultar miniaturas")
                                       << QStringLiteral("Salida en pantalla desactivada");
        QTest::newRow("window shown")
            << true << false << QStringLiteral("Cerrar pantalla")
            << QStringLiteral("Mostrar miniaturas") << QStringLiteral("Salida en pantalla activa");
    }

    void screenCardReadsItsFlags()
    {
        QFETCH(bool, visible);
        QFETCH(bool, previews);
        QFETCH(QString, screenLabel);
        QFETCH(QString, previewsLabel);
        QFETCH(QString, status);
        CardRow cards;
        cards.screen->setScreenVisible(visible);
        cards.screen->setShowPreviews(previews);
        auto *screenButton = findControl<ProminentButton>(cards.screen, screenLabel);
        auto *previewsButton = findControl<ProminentButton>(cards.screen, previewsLabel);
        QVERIFY(screenButton && previewsButton);
        QCOMPARE(screenButton->tint(), visible ? HomePalette::greenFill : HomePalette::blueFill);
        QCOMPARE(previewsButton->tint(), previews ? HomePalette::greenFill : HomePalette::blueFill);
        QCOMPARE(cards.status(cards.screen)->text(), status);
        QCOMPARE(cards.status(cards.screen)->isActive(), visible);

        // Each press calls its toggle once; the card waits for the panel to give the new flag.
        QVERIFY(press(cards.screen, screenLabel));
        QVERIFY(press(cards.screen, previewsLabel));
        QCOMPARE(cards.screenToggles, 1);
        QCOMPARE(cards.previewToggles, 1);
        // The callbacks only count, so no new flag has come back and the old label must still be
        // there. A card that flipped itself on the press would fail here.
        QVERIFY(findControl(cards.screen, screenLabel));
    }

    void theHelpSwitchTurnsOffEveryHelpTipButNotThePlainHelp()
    {
        CardRow cards;
        auto *help = findControl<QAbstractButton>(cards.screen,
                                                  QStringLiteral("Mostrar ayuda de los botones"));
        auto *alerts = findControl<QAbstractButton>(
            cards.screen, QStringLiteral("Mostrar avisos de punto de set y de partido"));
        // These two are looked up by the labels of a fresh row, with the window hidden and the
        // output off.
        QWidget *screenButton = findControl(cards.screen, QStringLiteral("Mostrar en pantalla"));
        QWidget *outputButton = findControl(cards.overlay, QStringLiteral("Activar salida OBS"));
        QVERIFY(help->isChecked());
        QCOMPARE(
            shownHelp(screenButton),
            QStringLiteral("Abre o cierra la ventana del marcador en la pantalla o proyector"));

        QVERIFY(press(cards.screen, QStringLiteral("Mostrar ayuda de los botones")));
        QVERIFY(!help->isChecked());
        QVERIFY(!HelpTip::isShown());
        // This flag is stored in the standard settings file, not in the temporary one the row's
        // model uses.
        QCOMPARE(UserDefaults(UserDefaults::standardFilePath())
                     .boolValue(QStringLiteral("showHelpTooltips")),
                 false);
        // Only buttons that take their text from HelpTip fall silent. The two switches keep
        // theirs, so the operator can still read what turns the help on again.
        QCOMPARE(shownHelp(screenButton), QString());
        QCOMPARE(shownHelp(outputButton), QString());
        QCOMPARE(shownHelp(help),
                 QStringLiteral("Enseña u oculta el texto que sale al dejar el "
                                "ratón sobre un botón"));
        QCOMPARE(shownHelp(alerts),
                 QStringLiteral("Enseña u oculta en la pantalla el aviso de "
                                "punto de set, de partido o de encuentro"));

        QVERIFY(press(cards.screen, QStringLiteral("Mostrar ayuda de los botones")));
        QVERIFY(HelpTip::isShown());
        QCOMPARE(shownHelp(outputButton),
                 QStringLiteral("Activa o corta lo que se envía al overlay de OBS"));
    }

    void eachSwitchFollowsEveryInput_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Input>("input");
        // Two switches by three inputs give six rows, with tags such as "Mostrar ayuda de los
        // botones, mouse".
        for (const char *name :
             {"Mostrar ayuda de los botones", "Mostrar avisos de punto de set y de partido"}) {
            for (const auto &[tag, input] :
                 {std::pair {"mouse", Input::Mouse}, std::pair {"keyboard", Input::Keyboard},
                  std::pair {"screen reader", Input::ScreenReader}}) {
                QTest::addRow("%s, %s", name, tag) << QString::fromUtf8(name) << input;
            }
        }
    }

    // A click, the space bar or a screen reader's Toggle turns a switch and what it stands for,
    // off and on again.
    void eachSwitchFollowsEveryInput()
    {
        QFETCH(QString, name);
        QFETCH(Input, input);
        CardRow cards;
        // Reads the state behind the switch afresh at each call. Any name that does not begin with
        // "Mostrar ayuda" is taken for the point alerts, so a further switch in the data needs its
        // own branch here.
        const auto setting = [&] {
            return name.startsWith(QLatin1String("Mostrar ayuda"))
                ? HelpTip::isShown()
                : cards.model->tvShowPointAlerts();
        };
        auto *toggle = findControl<QAbstractButton>(cards.screen, name);
        QVERIFY(toggle);
        // Taken from the running state, so the test holds whichever way the switch starts. Two
        // operations must bring it back to this value.
        const bool before = setting();
        QCOMPARE(toggle->isChecked(), before);
        QVERIFY(operate(toggle, input));
        QCOMPARE(toggle->isChecked(), !before);
        QCOMPARE(setting(), !before);
        QVERIFY(operate(toggle, input));
        QCOMPARE(toggle->isChecked(), before);
        QCOMPARE(setting(), before);
    }

    void pointAlertsSurviveARestart()
    {
        CardRow cards;
        auto *alerts = findControl<QAbstractButton>(
            cards.screen, QStringLiteral("Mostrar avisos de punto de set y de partido"));
        const bool before = cards.model->tvShowPointAlerts();
        QCOMPARE(alerts->isChecked(), before);
        QVERIFY(press(cards.screen, QStringLiteral("Mostrar avisos de punto de set y de partido")));
        QCOMPARE(cards.model->tvShowPointAlerts(), !before);
        QCOMPARE(alerts->isChecked(), !before);

        // Stands in for a restart: a second store and a second model are built from the same file
        // while the first ones are still alive.
        UserDefaults reread(cards.defaults.filePath());
        ScoreboardModel restarted(reread, &cards.clock);
        QCOMPARE(restarted.tvShowPointAlerts(), !before);
        // A change from elsewhere shows on the switch.
        cards.model->setTvShowPointAlerts(before);
        QCOMPARE(alerts->isChecked(), before);
    }

    void cardsInTheirRow_data()
    {
        QTest::addColumn<AppAppearance>("appearance");
        QTest::addColumn<bool>("on");
        QTest::newRow("light, off") << AppAppearance::Light << false;
        QTest::newRow("light, on") << AppAppearance::Light << true;
        QTest::newRow("dark, off") << AppAppearance::Dark << false;
        QTest::newRow("dark, on") << AppAppearance::Dark << true;
    }

    void cardsInTheirRow()
    {
        QFETCH(AppAppearance, appearance);
        QFETCH(bool, on);
        // Applied before the row is built, so the cards are created under the appearance being
        // tested.
        applyAppearance(appearance);
        CardRow cards;
        cards.model->setSlideFiles({QStringLiteral("a.png")});
        cards.model->setOverlayEnabled(on);
        cards.model->setStartScreenTitle(on ? QStringLiteral("Liga Norte · Jornada 12")
                                            : QString());
        if (on)
            cards.model->toggleAds();
        cards.screen->setScreenVisible(on);
        cards.screen->setShowPreviews(on);
        // Replaces the fixture's height of 200 with the one the layout asks for, so the labels are
        // checked without spare height. The events are then processed so that the new geometry is
        // in place before it is measured.
        cards.row.resize(920, cards.row.sizeHint().height());
        QCoreApplication::processEvents();
        VELMORA_VERIFY_CONTROLS_NAMED(&cards.row);

        // Equal halves, the same height, every button label whole.
        QVERIFY(qAbs(cards.overlay->width() - cards.screen->width()) <= 1);
        QCOMPARE(cards.overlay->height(), cards.screen->height());
        for (const ProminentButton *button : cards.row.findChildren<ProminentButton *>()) {
            const QRect room = button->labelRect();
            // Measures the text wrapped and centred in the room it has. Text that is too tall
            // spills over both edges: 42 pixels in a room of 30 would stick out by 6 above and 6
            // below, and contains() would fail.
            const QRect needed
                = QFontMetrics(button->labelFont())
                      .boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, button->text());
            QVERIFY2(room.contains(needed), qPrintable(button->text()));
        }

        const QImage image = cards.row.grab().toImage();
        const QString name
            = QStringLiteral("cards-%1-%2")
                  .arg(appearance == AppAppearance::Dark ? "dark" : "light", on ? "on" : "off");
        QVERIFY(!saveArtifact(image, name).isEmpty());
        // The status dots: green when on, red when off.
        for (const QWidget *card :
             {static_cast<QWidget *>(cards.overlay), static_cast<QWidget *>(cards.screen)}) {
            const OutputStatusLine *status = cards.status(const_cast<QWidget *>(card));
            // Samples a point 4 pixels from the left edge of the status line, at half its height.
            // The image covers the whole row, so the point is first mapped to the row's
            // coordinates; they match image pixels at a device pixel ratio of 1.
            const QColor dot
                = image.pixelColor(status->mapTo(&cards.row, QPoint(4, status->height() / 2)));
            // Compares the two channels instead of an exact colour, so the shade may differ
            // between light and dark. Both comparisons are strict, so a neutral grey, as when the
            // sample misses the dot, fails whether on or off.
            QVERIFY2(on ? (dot.green() > dot.red()) : (dot.red() > dot.green()),
                     qPrintable(dot.name()));
        }
    }
};

VELMORA_TEST_MAIN(TestOutputCards)

#include "tst_outputcards.moc"
