/*
 * Checks the look and behaviour of the panel's buttons, its service dot and the colour table they
 * draw from. The colour tests call PanelPalette directly with table rows, while the widget tests
 * build real widgets, grab them as images or click them, and compare with what the palette
 * resolves. Several of these tests share ButtonRow, which lays out four buttons like the bottom
 * bar. The appearance is application-wide state: tests that switch it do so before grabbing, and
 * cleanup() puts it back so that the next test does not inherit it.
 */
#include "app/AppAppearance.h"
#include "app/HelpTip.h"
#include "panel/DarkSportButton.h"
#include "panel/PanelPalette.h"
#include "panel/ServiceBallDot.h"

#include "IsolatedHome.h"
#include "WidgetTesting.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPalette>
#include <QSignalSpy>
#include <QtTest>

#include <optional>

using velmora::test::saveArtifact;

// QTest::addColumn and QFETCH carry values through Qt's meta-type system. The macro has to stand
// outside any namespace, so these come before the anonymous one.
Q_DECLARE_METATYPE(PanelColor)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<PanelAppearance>)

namespace {

// Sets only the two roles that the appearance test varies, for all colour groups; the other roles
// keep the defaults.
QPalette paletteOf(const QColor &window, const QColor &text)
{
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

// A row of panel buttons as the bottom bar lays them out.
struct ButtonRow
{
    QWidget row;
    // Does not own the buttons: the layout makes them children of `row`, which deletes them. A
    // pointer taken from here is valid only while the ButtonRow lives.
    QList<DarkSportButton *> buttons;

    ButtonRow()
    {
        auto *layout = new QHBoxLayout(&row);
        layout->setContentsMargins(14, 8, 14, 8);
        layout->setSpacing(8);
        // Returns the button so that a setter can be chained on the call.
        const auto add = [&](DarkSportButton *button) {
            layout->addWidget(button);
            buttons.append(button);
            return button;
        };
        // The tests pick buttons by position, so keep this order: 0 and 1 stretch, 2 has a fixed
        // width of 90, 3 stretches.
        add(new DarkSportButton(QStringLiteral("Resetear"), PanelPalette::buttonBackground,
                                PanelPalette::text, 50))
            ->setSubtitle(QStringLiteral("Marcador"));
        add(new DarkSportButton(QStringLiteral("Comenzar partido"), PanelPalette::primaryButton,
                                PanelPalette::primaryButtonText, 50));
        add(new DarkSportButton(QStringLiteral("Amarilla"), PanelPalette::yellowCardFill,
                                PanelPalette::yellowCardText, 50))
            ->setButtonWidth(90);
        add(new DarkSportButton(QStringLiteral("Borrar"), PanelPalette::destructiveButton,
                                PanelPalette::destructiveButtonText, 50))
            ->setSubtitle(QStringLiteral("Tarjetas"));
        row.setAutoFillBackground(true);
        // 66 is the button height of 50 plus the 8 pixel margins above and below.
        row.resize(640, 66);
        row.show();
    }
};

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table for the slot
// with the same name, which then runs once per row.
class TestPanelKit final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every test function and every data row, also when one fails halfway through its
    // loop over the appearances.
    void cleanup() { applyAppearance(AppAppearance::System); }

    void entriesResolvePerAppearance_data()
    {
        QTest::addColumn<PanelColor>("entry");
        QTest::addColumn<std::optional<PanelAppearance>>("appearance");
        QTest::addColumn<QColor>("expected");
        const auto rgba = [](QRgb rgb, double alpha) {
            // fromRgb ignores the top byte and gives an opaque colour, so the rows can write
            // 0x1C1C1E without an alpha part; the alpha is set separately.
            QColor color = QColor::fromRgb(rgb);
            color.setAlphaF(static_cast<float>(alpha));
            return color;
        };
        const std::optional<PanelAppearance> dark = PanelAppearance::Dark;
        const std::optional<PanelAppearance> light = PanelAppearance::Light;
        const std::optional<PanelAppearance> neither;
        QTest::newRow("background dark") << PanelPalette::background << dark << rgba(0x1C1C1E, 1);
        QTest::newRow("background light") << PanelPalette::background << light << rgba(0xF5F5F7, 1);
        // With no appearance known, the background is expected to take the same value as in the
        // light row.
        QTest::newRow("background neither")
            << PanelPalette::background << neither << rgba(0xF5F5F7, 1);
        QTest::newRow("hairline dark") << PanelPalette::hairline << dark << rgba(0xFFFFFF, 0.08);
        // The hairline swaps white for black between appearances but keeps its alpha of 0.08.
        QTest::newRow("hairline light is black")
            << PanelPalette::hairline << light << rgba(0x000000, 0.08);
        QTest::newRow("blueEdge dark") << PanelPalette::blueEdge << dark << rgba(0x0A84FF, 0.45);
        QTest::newRow("yellowCardText light")
            << PanelPalette::yellowCardText << light << rgba(0x8A6D00, 1);
        QTest::newRow("redCardFill neither")
            << PanelPalette::redCardFill << neither << rgba(0xFF3B30, 0.16);
        QTest::newRow("primaryButtonText dark")
            << PanelPalette::primaryButtonText << dark << rgba(0xFFFFFF, 1);
        QTest::newRow("primaryButtonText light")
            << PanelPalette::primaryButtonText << light << rgba(0xFFFFFF, 1);
        QTest::newRow("destructiveButtonText light")
            << PanelPalette::destructiveButtonText << light << rgba(0xFFFFFF, 1);
    }

    void entriesResolvePerAppearance()
    {
        QFETCH(PanelColor, entry);
        QFETCH(std::optional<PanelAppearance>, appearance);
        QFETCH(QColor, expected);
        const QColor resolved = PanelPalette::resolveColor(entry, appearance);
        // rgb() leaves the alpha out, hence the second comparison. Both work on 8-bit values: an
        // alpha of 0.08 is compared as 20 of 255.
        QCOMPARE(resolved.rgb(), expected.rgb());
        QCOMPARE(resolved.alpha(), expected.alpha());
    }

    void theAppearanceIsReadFromThePaletteInUse_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<std::optional<PanelAppearance>>("expected");
        QTest::newRow("dark window, light text")
            << paletteOf(QColor(0x1E1E20), QColor(0xF5F5F7))
            << std::optional<PanelAppearance>(PanelAppearance::Dark);
        QTest::newRow("light window, dark text")
            << paletteOf(QColor(0xF5F5F7), QColor(0x1D1D1F))
            << std::optional<PanelAppearance>(PanelAppearance::Light);
        // Here the text is darker than the window, as in a light appearance, yet both are dark.
        // Comparing one with the other would answer Light; the expected answer is empty.
        QTest::newRow("dark on dark")
            << paletteOf(QColor(0x202020), QColor(0x101010)) << std::optional<PanelAppearance>();
        QTest::newRow("light on light")
            << paletteOf(QColor(0xF0F0F0), QColor(0xFFFFFF)) << std::optional<PanelAppearance>();
    }

    void theAppearanceIsReadFromThePaletteInUse()
    {
        QFETCH(QPalette, palette);
        QFETCH(std::optional<PanelAppearance>, expected);
        QCOMPARE(PanelPalette::appearanceOf(palette), expected);
    }

    void switchingTheAppearanceRecoloursOpenButtons()
    {
        ButtonRow row;
        DarkSportButton *neutral = row.buttons.at(0);
        DarkSportButton *primary = row.buttons.at(1);
        // With a height of 50 this is the point (6, 9), near the left edge and above the middle,
        // where the plain fill is expected rather than text. It serves both buttons because they
        // are equally high.
        const QPoint inside(6, neutral->height() / 2 - 16);
        for (const auto appearance : {AppAppearance::Dark, AppAppearance::Light}) {
            applyAppearance(appearance);
            // Delivers queued events, so that the open buttons have taken in the change before
            // they are grabbed.
            QCoreApplication::processEvents();
            const QImage neutralImage = neutral->grab().toImage();
            const QImage primaryImage = primary->grab().toImage();
            const auto expected = appearance == AppAppearance::Dark ? PanelAppearance::Dark
                                                                    : PanelAppearance::Light;
            // name() gives only red, green and blue, so this comparison says nothing about alpha.
            QCOMPARE(QColor(neutralImage.pixel(inside)).name(),
                     PanelPalette::resolveColor(PanelPalette::buttonBackground, expected).name());
            QCOMPARE(QColor(primaryImage.pixel(inside)).name(),
                     PanelPalette::resolveColor(PanelPalette::primaryButton, expected).name());
            const QString name = appearance == AppAppearance::Dark
                ? QStringLiteral("buttons-dark")
                : QStringLiteral("buttons-light");
            QVERIFY(!saveArtifact(row.row.grab().toImage(), name).isEmpty());
        }
    }

    void theServiceDotStaysWhite()
    {
        for (const auto appearance : {AppAppearance::Dark, AppAppearance::Light}) {
            applyAppearance(appearance);
            // Created after the switch, unlike the buttons above, which stay open through it.
            ServiceBallDot dot;
            dot.show();
            const QImage image = dot.grab().toImage();
            const QPoint centre(image.width() / 2, image.height() / 2);
            QCOMPARE(image.pixelColor(centre), QColor(Qt::white));
        }
    }

    void theHelpTextFollowsTheGivenTexts_data()
    {
        QTest::addColumn<std::optional<QString>>("subtitle");
        QTest::addColumn<std::optional<QString>>("help");
        QTest::addColumn<QString>("expectedHelp");
        QTest::addColumn<QString>("expectedName");
        const std::optional<QString> none;
        QTest::newRow("title only")
            << none << none << QStringLiteral("Resetear") << QStringLiteral("Resetear");
        QTest::newRow("title and subtitle")
            << std::optional<QString>(QStringLiteral("Sets")) << none
            << QStringLiteral("Resetear Sets") << QStringLiteral("Resetear Sets");
        // A given help text replaces the tip only; the accessible name is still title and subtitle
        // joined by a space.
        QTest::newRow("help wins")
            << std::optional<QString>(QStringLiteral("Sets"))
            << std::optional<QString>(QStringLiteral("Borra los sets ganados"))
            << QStringLiteral("Borra los sets ganados") << QStringLiteral("Resetear Sets");
        QTest::newRow("help without subtitle")
            << none << std::optional<QString>(QStringLiteral("Pone los puntos a cero"))
            << QStringLiteral("Pone los puntos a cero") << QStringLiteral("Resetear");
    }

    void theHelpTextFollowsTheGivenTexts()
    {
        QFETCH(std::optional<QString>, subtitle);
        QFETCH(std::optional<QString>, help);
        QFETCH(QString, expectedHelp);
        QFETCH(QString, expectedName);
        DarkSportButton button(QStringLiteral("Resetear"), PanelPalette::buttonBackground,
                               PanelPalette::text, 44);
        // Empty optionals go through the setters too, so the "title only" row also checks that
        // passing nothing leaves the title alone as tip and name.
        button.setSubtitle(subtitle);
        button.setHelp(help);
        auto *tip = button.findChild<HelpTip *>();
        // Ends the test here if the button has no HelpTip child, before the pointer is used.
        QVERIFY(tip);
        QCOMPARE(tip->text(), expectedHelp);
        QCOMPARE(button.accessibleName(), expectedName);
        QCOMPARE(velmora::test::accessibleNameOf(&button), expectedName);
    }

    void widthIsTheContainersUnlessFixed()
    {
        ButtonRow row;
        DarkSportButton *fixed = row.buttons.at(2);
        QCOMPARE(fixed->width(), 90);
        // Shared evenly, 640 less margins, gaps and the fixed 90 leaves 498, or 166 for each of
        // three buttons.
        const int stretched = row.buttons.at(0)->width();
        QVERIFY(stretched > 100);
        QCOMPARE(row.buttons.at(1)->width(), stretched);
        for (DarkSportButton *button : row.buttons)
            QCOMPARE(button->height(), 50);

        row.row.resize(1000, 66);
        // The same sum at 1000 gives 286, above 166 + 100. The QTRY macros keep the event loop
        // running until the condition holds or time runs out, which gives the layout time to
        // settle.
        QTRY_VERIFY(row.buttons.at(0)->width() > stretched + 100);
        QCOMPARE(fixed->width(), 90);

        // An empty width hands the button back to the layout, so it must end up as wide as its
        // neighbours.
        fixed->setButtonWidth(std::nullopt);
        QTRY_COMPARE(fixed->width(), row.buttons.at(0)->width());
    }

    void longTextsWrapToTwoLinesAndCutTheSubtitle()
    {
        DarkSportButton button(QStringLiteral("Insertar jugadores del encuentro completo ahora"),
                               PanelPalette::buttonBackground, PanelPalette::text, 54);
        button.setSubtitle(QStringLiteral("Un subtítulo muy largo que no cabe en una línea"));
        button.setButtonWidth(110);
        button.show();
        const QStringList lines = button.titleLines();
        QCOMPARE(lines.size(), 2);
        // U+2026 is the ellipsis: the title needs more than two lines at this width, so the second
        // one is cut.
        QVERIFY2(lines.at(1).endsWith(QChar(0x2026)), qPrintable(lines.at(1)));
        const QFontMetrics titleMetrics(PanelPalette::labelFont());
        // Of the 110 pixels, 12 are kept free of text, so each line may measure at most 98.
        for (const QString &line : lines)
            QVERIFY(titleMetrics.horizontalAdvance(line) <= 110 - 12);
        QVERIFY(button.subtitleLine().endsWith(QChar(0x2026)));
        QVERIFY(QFontMetrics(PanelPalette::subtitleFont()).horizontalAdvance(button.subtitleLine())
                <= 110 - 12);

        // Changing the title of a shown button must wrap it afresh: a short one gives a single
        // line with no ellipsis and no empty second entry.
        button.setTitle(QStringLiteral("Amarilla"));
        QCOMPARE(button.titleLines(), QStringList {QStringLiteral("Amarilla")});
        QVERIFY(!saveArtifact(button.grab().toImage(), QStringLiteral("button-short")).isEmpty());
    }

    void theWholeRectangleTakesClicks()
    {
        ButtonRow row;
        VELMORA_VERIFY_CONTROLS_NAMED(&row.row);
        DarkSportButton *button = row.buttons.at(0);
        QSignalSpy clicks(button, &QAbstractButton::clicked);
        // Found by its accessible name, which includes the subtitle set in ButtonRow.
        QVERIFY(velmora::test::press(&row.row, QStringLiteral("Resetear Marcador")));
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(1, 1));
        // One pixel in from the far corner, as (1, 1) is from the near one: a button 166 by 50 is
        // clicked at (164, 48).
        QTest::mouseClick(button, Qt::LeftButton, {},
                          QPoint(button->width() - 2, button->height() - 2));
        // One click from the press by name and one from each corner.
        QCOMPARE(clicks.size(), 3);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it;
// without that include the test does not link.
VELMORA_TEST_MAIN(TestPanelKit)
#include "tst_panelkit.moc"
