/*
 * Renders symbols into images and judges them by their pixels, since no reference pictures are
 * compared. One test runs once for each name in the table and measures solid, empty and wrongly
 * tinted pixels through coverageOf, which the icon test uses too. Others paint onto a white
 * canvas, where a changed pixel shows what was drawn and where. The last one lays the whole table
 * out on one sheet and saves it for a person to look at.
 */
#include "app/Symbols.h"

#include "IsolatedHome.h"
#include "WidgetTesting.h"

#include <QPainter>
#include <QtTest>

namespace {

struct Coverage
{
    int opaque = 0;
    int transparent = 0;
    // Pixels whose colour (alpha taken out) is not the tint.
    int offColour = 0;
};

// Sorts pixels by alpha: 0 is transparent, 250 and up is opaque, and the soft edges between count
// as neither. Colour is compared only from alpha 128 up, because faint pixels keep too little
// colour to recover: at alpha 10 one premultiplied step is about 25 levels, at 128 about 2, which
// the tolerance of 3 absorbs.
Coverage coverageOf(const QImage &picture, const QColor &tint)
{
    Coverage coverage;
    // ARGB32 holds colour not multiplied by alpha, so a half-covered edge pixel can still be
    // compared with the tint directly.
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int alpha = qAlpha(pixel);
            if (alpha == 0)
                ++coverage.transparent;
            if (alpha >= 250)
                ++coverage.opaque;
            if (alpha >= 128
                && (std::abs(qRed(pixel) - tint.red()) > 3
                    || std::abs(qGreen(pixel) - tint.green()) > 3
                    || std::abs(qBlue(pixel) - tint.blue()) > 3))
                ++coverage.offColour;
        }
    }
    return coverage;
}

} // namespace

class TestSymbols final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everySymbolDrawsAShapeInItsColour_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : Symbols::names())
            QTest::newRow(qPrintable(name)) << name;
    }

    void everySymbolDrawsAShapeInItsColour()
    {
        QFETCH(QString, name);
        QVERIFY(Symbols::has(name));
        const QColor tint(0x0A, 0x84, 0xFF);
        const QImage image = Symbols::image(name, QSize(32, 32), tint);
        QCOMPARE(image.size(), QSize(32, 32));
        const Coverage coverage = coverageOf(image, tint);
        // A real shape: solid strokes, yet not a filled square.
        QVERIFY2(coverage.opaque >= 20, qPrintable(QString::number(coverage.opaque)));
        // An eighth of the picture, 128 of its 1024 pixels, must stay fully empty.
        QVERIFY2(coverage.transparent >= 32 * 32 / 8,
                 qPrintable(QString::number(coverage.transparent)));
        QCOMPARE(coverage.offColour, 0);
    }

    void theTableCoversTheNamesTheViewsUse()
    {
        // A sample across the windows; a typo in the table leaves a view without its icon.
        for (const char *name :
             {"checkmark.circle.fill", "hand.tap.fill", "person.2", "person.3.fill", "gearshape",
              "qrcode", "doc.text", "chevron.left", "arrow.left.arrow.right", "tshirt",
              "stethoscope", "flag.checkered", "antenna.radiowaves.left.and.right"})
            QVERIFY2(Symbols::has(QString::fromLatin1(name)), name);
    }

    void paintingStaysInsideItsBoxAndIsSharpAtTheDeviceRatio()
    {
        // The canvas has 160 × 80 device pixels, but with a ratio of 2 the painter works in 80 ×
        // 40 logical units.
        QImage canvas(QSize(80, 40) * 2, QImage::Format_ARGB32_Premultiplied);
        canvas.setDevicePixelRatio(2);
        canvas.fill(Qt::white);
        {
            // The inner scope ends the painter before the canvas is read.
            QPainter painter(&canvas);
            Symbols::paint(painter, QStringLiteral("trash"), QRectF(50, 10, 20, 20), Qt::red);
        }
        int red = 0;
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                const QRgb pixel = canvas.pixel(x, y);
                if (pixel == qRgb(255, 255, 255))
                    continue;
                // Device pixels: the box is 100..140 × 20..60.
                QVERIFY2(x >= 100 && x < 140 && y >= 20 && y < 60,
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                // Only fully covered pixels are pure red; edge pixels blend with the white and are
                // left out of the count.
                if (pixel == qRgb(255, 0, 0))
                    ++red;
            }
        }
        QVERIFY(red > 40);

        // The size asked for is logical: 20 × 20 at ratio 2 gives 40 × 40 device pixels.
        const QImage sharp = Symbols::image(QStringLiteral("trash"), QSize(20, 20), Qt::red, 2);
        QCOMPARE(sharp.size(), QSize(40, 40));
        QCOMPARE(sharp.devicePixelRatio(), 2.0);
    }

    void unknownNamesDrawNothing()
    {
        const QString unknown = QStringLiteral("no.such.symbol");
        QVERIFY(!Symbols::has(unknown));
        QVERIFY(Symbols::image(unknown, QSize(16, 16), Qt::black).isNull());
        QVERIFY(Symbols::icon(unknown, Qt::black).isNull());
        QImage canvas(32, 32, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::white);
        // The copy keeps the white pixels, because painting detaches the canvas from the data they
        // share.
        const QImage before = canvas;
        {
            QPainter painter(&canvas);
            Symbols::paint(painter, unknown, QRectF(0, 0, 32, 32), Qt::black);
        }
        QCOMPARE(canvas, before);
    }

    void iconsTakeTheColourAndFadeWhenDisabled()
    {
        const QColor tint(0xFF, 0x45, 0x3A);
        const QIcon icon = Symbols::icon(QStringLiteral("plus.circle"), tint);
        QVERIFY(!icon.isNull());
        const QImage normal = icon.pixmap(QSize(24, 24)).toImage();
        const QImage disabled = icon.pixmap(QSize(24, 24), QIcon::Disabled).toImage();
        QCOMPARE(coverageOf(normal, tint).offColour, 0);
        QVERIFY(coverageOf(normal, tint).opaque > 20);
        // Disabled must lower the alpha itself: not one pixel may reach 250.
        QCOMPARE(coverageOf(disabled, tint).opaque, 0);
    }

    void contactSheetForTheEye()
    {
        // Every symbol on light and dark, to look at: the drawn ones must sit with the others.
        const QStringList names = Symbols::names();
        constexpr int cell = 44;
        constexpr int columns = 16;
        // Rounds up, so a partly filled last row gets its space: 16 names need 1 row, 17 need 2.
        const int rows = static_cast<int>((names.size() + columns - 1) / columns);
        QImage sheet(columns * cell, rows * cell * 2, QImage::Format_ARGB32_Premultiplied);
        sheet.fill(QColor(0xF5, 0xF5, 0xF7));
        QPainter painter(&sheet);
        painter.fillRect(0, rows * cell, sheet.width(), rows * cell, QColor(0x1C, 0x1C, 0x1E));
        for (int i = 0; i < names.size(); ++i) {
            // A 24-pixel box with a margin of 10 on each side fills the 44-pixel cell. Integer
            // division picks the row: index 17 lands in column 1, row 1, at (54, 54).
            const QRectF box((i % columns) * cell + 10, (i / columns) * cell + 10, 24, 24);
            Symbols::paint(painter, names.at(i), box, QColor(0x1D, 0x1D, 0x1F));
            Symbols::paint(painter, names.at(i), box.translated(0, rows * cell),
                           QColor(0xF5, 0xF5, 0xF7));
        }
        painter.end();
        QVERIFY(!velmora::test::saveArtifact(sheet, QStringLiteral("symbols")).isEmpty());
    }
};

VELMORA_TEST_MAIN(TestSymbols)
#include "tst_symbols.moc"
