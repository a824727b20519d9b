/*
 * Writes match sheets as real PDF files and reads them back with the poppler command line tools,
 * so the tests see what a reader of the page would see. encounter() builds a document, writePdf()
 * writes it, pdfWords() returns each word with its box, and textIn() joins the words lying in a
 * region computed from the document's layout. Page coordinates and layout coordinates are compared
 * directly, which works as long as the layout is not scaled down. Other tests paint into an image
 * to check ink and colours, or examine the folder, the file names and the errors of
 * PDFExportManager. The file tests create and delete things under Velmora in the Documents folder,
 * so they must not run against a real one.
 */
#include "sheet/MatchSheetDocument.h"
#include "sheet/PDFExportManager.h"

#include "IsolatedHome.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Sets = QList<int64_t>;

// One word of a PDF page with its box in points, as pdftotext finds it.
struct PdfWord
{
    // Measured from the top left corner of the page with y growing downwards, the same way the
    // layout counts, so no axis has to be flipped.
    QRectF box;
    QString text;
};

// Runs a program and returns its standard output. A program that cannot start, crashes, exits with
// an error or takes over 30 seconds gives an empty string, so callers have to check that something
// came back.
QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Turns the entities of pdftotext's markup back into characters.
QString unescaped(QString text)
{
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    // The ampersand has to come last. Replaced first, the escaped text "&amp;lt;" would become
    // "&lt;" and then "<", although the page shows "&lt;".
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

// Page breaks are ignored: words of a second page would be mixed in with coordinates of their own.
// The single-page check in encounterOnOnePage covers that for the sheets used here.
QList<PdfWord> pdfWords(const QString &pdfPath)
{
    // Built once, as each PDF goes through it. The text part is matched as short as possible, so
    // it ends at its own closing tag even with several words on one line.
    static const QRegularExpression wordPattern(
        QStringLiteral(R"re(<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" )re"
                       R"re(yMax="([-\d.]+)">(.*?)</word>)re"));
    QList<PdfWord> words;
    // The "-" as output name sends the result to standard output, where runTool() collects it. If
    // the tool fails, the text is empty and so is the returned list.
    const QString html = runTool(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    for (const QRegularExpressionMatch &match : wordPattern.globalMatch(html)) {
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        words.append({QRectF(topLeft, bottomRight), unescaped(match.captured(5))});
    }
    return words;
}

// The words whose centre lies in the region, in reading order, without the spaces between them
// (how pdftotext splits "2 - 1" into words is its own affair).
QString textIn(const QList<PdfWord> &words, const QRectF &region)
{
    QList<PdfWord> inside;
    for (const PdfWord &word : words) {
        // Testing the centre instead of the whole box assigns a word to its cell even when its box
        // sticks out over the cell's edge a little.
        if (region.contains(word.box.center()))
            inside.append(word);
    }
    std::sort(inside.begin(), inside.end(), [](const PdfWord &a, const PdfWord &b) {
        // Boxes on one line can start at slightly different heights, so tops up to 2 points apart
        // count as the same line and are ordered from the left. Tops at 100 and 101.5 go left to
        // right; tops at 100 and 112 go top to bottom.
        if (qAbs(a.box.top() - b.box.top()) > 2)
            return a.box.top() < b.box.top();
        return a.box.left() < b.box.left();
    });
    QString text;
    for (const PdfWord &word : inside)
        text += word.text;
    return text;
}

// Brings an expected text into the form textIn() returns. Comparing without it fails as soon as
// the expected text contains a space.
QString squeezed(QString text)
{
    return text.remove(QLatin1Char(' '));
}

// A null winner leaves the field unset, which marks the match as undecided.
MatchRecord singles(const char *abcLetter, const char *xyzLetter, const Sets &abcSets,
                    const Sets &xyzSets, const char *winner)
{
    MatchRecord record;
    record.abcLetter = QLatin1String(abcLetter);
    record.xyzLetter = QLatin1String(xyzLetter);
    record.abcSets = abcSets;
    record.xyzSets = xyzSets;
    if (winner)
        record.winner = QLatin1String(winner);
    return record;
}

// Six singles that end 3 - 3, with an optional doubles match that XYZ wins for 3 - 4. In sets the
// singles give 3+1+3+0+3+0 = 10 to ABC and 1+4+0+3+0+4 = 12 to XYZ; the doubles add 1 and 3,
// making 11 and 15. The footer checks rest on these sums, so changing a score here means changing
// them there.
MatchSheetDocument encounter(bool withDoubles)
{
    MatchSheetDocument document;
    MatchSheetData &data = document.data;
    data.abcTeamName = QStringLiteral("Club Pinar Ñandú");
    data.xyzTeamName = QStringLiteral("CTM Ribera Baja");
    data.abcPlayers = {QStringLiteral("Ana López"), QStringLiteral("Begoña Ruiz"),
                       QStringLiteral("Carla Gómez")};
    data.xyzPlayers = {QStringLiteral("Xana Pérez"), QStringLiteral("Yolanda Díaz"),
                       QStringLiteral("Zoe Martín")};
    data.date = QDateTime(QDate(2025, 3, 13), QTime(18, 30));
    data.info.city = QStringLiteral("Zaragoza");
    data.info.competition = QStringLiteral("Superdivisión Femenina");
    data.info.season = QStringLiteral("2024/2025");
    data.info.protestedBy = QStringLiteral("Nadie");
    // Only one player has a profile, found through the display name used in the line-up. Her rows
    // must show the full name with the licence, while the other players keep the name of the
    // line-up.
    PlayerProfile ana;
    ana.fullName = QStringLiteral("Ana María López García");
    ana.displayName = QStringLiteral("Ana López");
    ana.license = QStringLiteral("AR-1234");
    data.directory = {ana};
    data.records = {
        singles("A", "Y", {11, 9, 11, 11}, {8, 11, 5, 7}, "abc"),
        singles("B", "X", {5, 11, 9, 11, 8}, {11, 7, 11, 13, 11}, "xyz"),
        singles("C", "Z", {11, 11, 11}, {2, 4, 6}, "abc"),
        singles("A", "X", {9, 8, 10}, {11, 11, 12}, "xyz"),
        singles("C", "Y", {14, 11, 11}, {12, 9, 3}, "abc"),
        singles("B", "Z", {11, 11, 3, 8}, {13, 13, 11, 11}, "xyz"),
    };
    if (withDoubles) {
        MatchRecord doubles = singles("Dobles", "Dobles", {7, 11, 9, 11}, {11, 9, 11, 13}, "xyz");
        // A doubles record brings its own names, as its letters point to no single player. They
        // are printed as given, without the directory: Ana appears here without full name or
        // licence.
        doubles.abcPlayerName = QStringLiteral("Ana López / Begoña Ruiz");
        doubles.xyzPlayerName = QStringLiteral("Xana Pérez / Zoe Martín");
        data.records.append(doubles);
    }
    document.languageCode = QStringLiteral("es");
    return document;
}

// Column edges of the result table, from the sheet's column widths.
QList<qreal> columnEdges(const MatchSheetDocument &document)
{
    // Letter and name for each side, five sets, then the two sums: eleven widths. Starting from
    // the table's left edge this gives twelve edges, so edge column + 1 exists for the last column
    // too.
    const QList<qreal> widths {document.colLetter, document.colName, document.colLetter,
                               document.colName,   document.colSet,  document.colSet,
                               document.colSet,    document.colSet,  document.colSet,
                               document.colSum,    document.colSum};
    QList<qreal> edges {document.layout().resultTable.left()};
    for (const qreal width : widths)
        edges.append(edges.last() + width);
    return edges;
}

// The rectangle of one cell; a negative row means the header row. Row 2, for example, starts at
// the table's top plus the header height plus two row heights. The layout's contentScale is not
// applied, so the result matches the page only while that is 1.
QRectF tableCell(const MatchSheetDocument &document, int row, int column)
{
    const MatchSheetDocument::Layout layout = document.layout();
    const QList<qreal> edges = columnEdges(document);
    const qreal top = row < 0 ? layout.resultTable.top()
                              : layout.resultTable.top() + MatchSheetDocument::headerRowHeight
            + row * layout.matchRowHeight;
    const qreal height = row < 0 ? MatchSheetDocument::headerRowHeight : layout.matchRowHeight;
    return QRectF(edges.at(column), top, edges.at(column + 1) - edges.at(column), height);
}

} // namespace

// Every test that reads a page back needs the tools looked up in initTestCase(). Shared between
// the slots are the temporary directory with its file counter and the Documents folder that the
// saving tests work in.
class TestMatchSheetPdf final : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Gives each PDF a new name, so a failed write cannot go unnoticed by leaving an older sheet
    // to be read in its place.
    int m_fileCount = 0;

    // Returns the path even when writing failed, because QVERIFY can only be used in functions
    // returning void. The warning names the cause; the caller then reads no words from the missing
    // file and fails in its own comparison.
    QString writePdf(const MatchSheetDocument &document)
    {
        const QString path = m_dir.filePath(QStringLiteral("sheet-%1.pdf").arg(++m_fileCount));
        QString error;
        if (!PDFExportManager::writeMatchSheetPdf(document, path, &error))
            qWarning() << "writing the PDF failed:" << error;
        return path;
    }

private Q_SLOTS:
    // QtTest runs this first and skips all other tests if it fails. Without it a missing tool
    // would show up as empty page text, in comparisons that say nothing of the cause.
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext and pdfinfo (poppler-utils) are needed");
        QVERIFY(m_dir.isValid());
    }

    void encounterOnOnePage_data()
    {
        QTest::addColumn<bool>("withDoubles");
        QTest::newRow("six matches") << false;
        QTest::newRow("seven matches with the doubles decider") << true;
    }
    void encounterOnOnePage()
    {
        QFETCH(bool, withDoubles);
        const MatchSheetDocument document = encounter(withDoubles);
        const QString path = writePdf(document);

        const QString info = runTool(QStringLiteral("pdfinfo"), {path});
        // The line end in the pattern matters: without it, "Pages: 12" would match as well.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral(R"(Pages:\s+1\n)"))),
                 qPrintable(info));
        QVERIFY2(
            info.contains(QRegularExpression(QStringLiteral(R"(Page size:\s+1123 x 794 pts)"))),
            qPrintable(info));

        const QList<PdfWord> words = pdfWords(path);
        QVERIFY2(!words.isEmpty(), "the page holds no text");
        // Each word box has to lie completely within the page, so text cut off at an edge is
        // caught even though it can still be extracted.
        const QRectF page(QPointF(0, 0), matchSheetPageSize);
        for (const PdfWord &word : words)
            QVERIFY2(page.contains(word.box), qPrintable(word.text));

        // Header row of the table: both team names in capitals over their player columns.
        QCOMPARE(textIn(words, tableCell(document, -1, 1)),
                 squeezed(QStringLiteral("CLUB PINAR ÑANDÚ")));
        QCOMPARE(textIn(words, tableCell(document, -1, 3)),
                 squeezed(QStringLiteral("CTM RIBERA BAJA")));

        // Every row as the sheet must print it, cell by cell from the left.
        const QString ana = QStringLiteral("ANA MARÍA LÓPEZ GARCÍA (AR-1234)");
        // The second to last column counts the sets of the match, the last one the matches won so
        // far. The second match reads 1 - 4 in sets and brings the running score to 1 - 1; the
        // sixth leaves it at 3 - 3. A set that was not played gives an empty cell.
        QList<QStringList> expectedRows {
            {"A", ana, "Y", "YOLANDA DÍAZ", "11 - 8", "9 - 11", "11 - 5", "11 - 7", "", "3 - 1",
             "1 - 0"},
            {"B", "BEGOÑA RUIZ", "X", "XANA PÉREZ", "5 - 11", "11 - 7", "9 - 11", "11 - 13",
             "8 - 11", "1 - 4", "1 - 1"},
            {"C", "CARLA GÓMEZ", "Z", "ZOE MARTÍN", "11 - 2", "11 - 4", "11 - 6", "", "", "3 - 0",
             "2 - 1"},
            {"A", ana, "X", "XANA PÉREZ", "9 - 11", "8 - 11", "10 - 12", "", "", "0 - 3", "2 - 2"},
            {"C", "CARLA GÓMEZ", "Y", "YOLANDA DÍAZ", "14 - 12", "11 - 9", "11 - 3", "", "",
             "3 - 0", "3 - 2"},
            {"B", "BEGOÑA RUIZ", "Z", "ZOE MARTÍN", "11 - 13", "11 - 13", "3 - 11", "8 - 11", "",
             "0 - 4", "3 - 3"},
        };
        if (withDoubles) {
            // The letter "Dobles" of the record is printed as "D" on both sides.
            expectedRows.append({"D", "ANA LÓPEZ / BEGOÑA RUIZ", "D", "XANA PÉREZ / ZOE MARTÍN",
                                 "7 - 11", "11 - 9", "9 - 11", "11 - 13", "", "1 - 3", "3 - 4"});
        }
        // The loop below walks the expected rows only, so an extra or missing record would go
        // unnoticed without this.
        QCOMPARE(document.data.records.size(), expectedRows.size());
        for (int row = 0; row < expectedRows.size(); ++row) {
            for (int column = 0; column < 11; ++column) {
                const QString found = textIn(words, tableCell(document, row, column));
                QVERIFY2(
                    found == squeezed(expectedRows.at(row).at(column)),
                    qPrintable(
                        QStringLiteral("row %1, column %2: %3").arg(row).arg(column).arg(found)));
            }
        }

        // The footer, with its signature boxes, stays on the page inside the margin.
        const MatchSheetDocument::Layout layout = document.layout();
        // The regions used in this test are unscaled layout coordinates, and they match the page
        // only at a scale of exactly 1.
        QCOMPARE(layout.contentScale, 1.0);
        QVERIFY(layout.footer.bottom() <= matchSheetPageSize.height() - MatchSheetDocument::margin);
        // Drawn at one pixel per point, nothing reaches into the bottom margin.
        QImage image(matchSheetPageSize.toSize(), QImage::Format_RGB32);
        // Starting from black makes unpainted areas count as ink. If the sheet did not paint its
        // white background down to the edge, the last pixel row would be found and the upper limit
        // would fail.
        image.fill(Qt::black);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter painter(&image);
            document.paint(painter);
        }
        // Ends up as the number of the last row holding a pixel that is not white. One such pixel
        // settles a row, so the inner loop stops there.
        int lowestInk = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                    lowestInk = y;
                    break;
                }
            }
        }
        // The lower limit proves that the footer was drawn near the bottom; a blank sheet would
        // leave the value at 0.
        QVERIFY2(lowestInk > 700 && lowestInk < 766, qPrintable(QString::number(lowestInk)));

        // The top row of the footer is 100 high and holds three boxes of 490, 200 and 170, which
        // is why the next ones start at 490 and 690. The rest of that row belongs to the referee's
        // signature. The row below is 92 high, and 100 + 92 gives the footer height of 192 checked
        // in the layout test.
        const QRectF footer = layout.footer;
        const QRectF winnerBox(footer.left(), footer.top(), 490, 100);
        const QRectF resultBox(footer.left() + 490, footer.top(), 200, 100);
        const QRectF setsBox(footer.left() + 690, footer.top(), 170, 100);
        const QRectF signatureRow(footer.left(), footer.top() + 100, footer.width(), 92);
        QCOMPARE(textIn(words, resultBox),
                 squeezed(QStringLiteral("RESULTADO GENERAL (ABC/XYZ):")
                          + (withDoubles ? QStringLiteral("3 / 4") : QStringLiteral("3 / 3"))));
        QCOMPARE(textIn(words, setsBox),
                 squeezed(QStringLiteral("JUEGOS (ABC/XYZ):")
                          + (withDoubles ? QStringLiteral("11 / 15") : QStringLiteral("10 / 12"))));
        // At 3 - 3 nobody has won and the label stands alone. With the doubles, XYZ leads 4 - 3
        // and its name follows in capitals.
        QCOMPARE(textIn(words, winnerBox),
                 withDoubles ? squeezed(QStringLiteral("GANADOR: CTM RIBERA BAJA"))
                             : QStringLiteral("GANADOR:"));
        const QString signatures = textIn(words, signatureRow);
        QVERIFY2(signatures.contains(squeezed(QStringLiteral("FIRMA EQUIPO GANADOR:"))),
                 qPrintable(signatures));
        QVERIFY(signatures.contains(squeezed(QStringLiteral("FIRMA EQUIPO PERDEDOR:"))));
        QVERIFY(signatures.contains(squeezed(QStringLiteral("ACTA PROTESTADA POR:NADIE"))));
    }

    // The home side comes from the header data when it is set there, and otherwise from the
    // default. In the last two rows both disagree, so they show which one wins, and the value
    // false shows that a set flag is not mistaken for an unset one.
    void headerAndSides_data()
    {
        QTest::addColumn<std::optional<bool>>("localIsABC");
        QTest::addColumn<bool>("defaultLocalIsABC");
        QTest::addColumn<bool>("homeIsABC");
        QTest::newRow("default: ABC at home") << std::optional<bool>() << true << true;
        QTest::newRow("default: XYZ at home") << std::optional<bool>() << false << false;
        QTest::newRow("header data wins: XYZ") << std::optional<bool>(false) << true << false;
        QTest::newRow("header data wins: ABC") << std::optional<bool>(true) << false << true;
    }
    void headerAndSides()
    {
        QFETCH(std::optional<bool>, localIsABC);
        QFETCH(bool, defaultLocalIsABC);
        QFETCH(bool, homeIsABC);

        MatchSheetDocument document = encounter(false);
        document.data.defaultLocalIsABC = defaultLocalIsABC;
        document.data.info.localIsABC = localIsABC;
        // The two coaches are the only staff given, each with a licence of its own, so name and
        // licence can be traced to one half of the grid.
        document.data.info.abcStaff.coach = {QStringLiteral("Alba Coach"), QStringLiteral("C-10")};
        document.data.info.xyzStaff.coach = {QStringLiteral("Xoán Coach"), QStringLiteral("C-20")};
        const QList<PdfWord> words = pdfWords(writePdf(document));
        const MatchSheetDocument::Layout layout = document.layout();

        const QRectF box = layout.infoBox;
        // The third row of the info box: rows are 28 high, and two of them lie above. The home
        // team is named first here, while the staff grid below places the visitors on the left.
        const QRectF teamsRow(box.left(), box.top() + 56, box.width(), 28);
        const QString home
            = homeIsABC ? QStringLiteral("Club Pinar Ñandú") : QStringLiteral("CTM Ribera Baja");
        const QString visiting
            = homeIsABC ? QStringLiteral("CTM Ribera Baja") : QStringLiteral("Club Pinar Ñandú");
        QCOMPARE(textIn(words, teamsRow),
                 squeezed(QStringLiteral("Equipo Local:") + home
                          + QStringLiteral("Equipo Visitante:") + visiting));

        // The visiting staff on the left, the home staff on the right.
        const QRectF grid = layout.staffGrid;
        const qreal half = grid.width() / 2;
        // Rows of the staff grid are 27 high, and the coaches stand in the second. Each half
        // covers label, name and licence together.
        const QRectF leftCoach(grid.left(), grid.top() + 27, half, 27);
        const QRectF rightCoach(grid.left() + half, grid.top() + 27, half, 27);
        const QString abcCoach = squeezed(QStringLiteral("ALBA COACHLic:C-10"));
        const QString xyzCoach = squeezed(QStringLiteral("XOÁN COACHLic:C-20"));
        QCOMPARE(textIn(words, leftCoach),
                 squeezed(QStringLiteral("Entrenador Visitante:"))
                     + (homeIsABC ? xyzCoach : abcCoach));
        QCOMPARE(textIn(words, rightCoach),
                 squeezed(QStringLiteral("Entrenador Local:")) + (homeIsABC ? abcCoach : xyzCoach));

        // Title, competition and season in the page header.
        QCOMPARE(textIn(words, layout.header),
                 squeezed(QStringLiteral("ACTA DEL ENCUENTRO Superdivisión Femenina "
                                         "TEMPORADA 2024/2025")));
    }

    // Only the name of the month follows the language; the sentence around it stays Spanish, hence
    // "13 de March de 2025". The month gets a capital in Spanish too, where it is normally written
    // small.
    void dateFollowsLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("useHeaderDate");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("Spanish month capitalised")
            << QStringLiteral("es") << false
            << QStringLiteral("Acta del partido celebrado en Zaragoza el día 13 de Marzo de 2025 "
                              "a las 18:30 horas.");
        QTest::newRow("English month")
            << QStringLiteral("en") << false
            << QStringLiteral("Acta del partido celebrado en Zaragoza el día 13 de March de 2025 "
                              "a las 18:30 horas.");
        // A date in the header data replaces that of the encounter, both day and time. The row
        // also fixes the padding: the day is written "5", but the time "09:05".
        QTest::newRow("header date wins")
            << QStringLiteral("es") << true
            << QStringLiteral("Acta del partido celebrado en Zaragoza el día 5 de Octubre de 2024 "
                              "a las 09:05 horas.");
    }
    void dateFollowsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(bool, useHeaderDate);
        QFETCH(QString, sentence);

        MatchSheetDocument document = encounter(false);
        document.languageCode = language;
        if (useHeaderDate)
            document.data.info.date = QDateTime(QDate(2024, 10, 5), QTime(9, 5));
        const QList<PdfWord> words = pdfWords(writePdf(document));
        // The sentence fills the first row of the info box, 28 high.
        const QRectF box = document.layout().infoBox;
        QCOMPARE(textIn(words, QRectF(box.left(), box.top(), box.width(), 28)), squeezed(sentence));
    }

    // Models a sheet printed before play: letters and line-up are there, but no sets and no
    // winner.
    void newEncounterShowsLettersOnly()
    {
        MatchSheetDocument document = encounter(false);
        for (MatchRecord &record : document.data.records) {
            record.abcSets.clear();
            record.xyzSets.clear();
            record.winner.reset();
        }
        document.data.info.protestedBy.clear();
        const QList<PdfWord> words = pdfWords(writePdf(document));
        const MatchSheetDocument::Layout layout = document.layout();
        for (int row = 0; row < 6; ++row) {
            // Joining the first and last cell gives the whole row, so the comparison also proves
            // that nothing else is printed in it. The names are absent although the line-ups are
            // still filled.
            const QRectF rowRect = tableCell(document, row, 0).united(tableCell(document, row, 10));
            const MatchRecord &record = document.data.records.at(row);
            QCOMPARE(textIn(words, rowRect), record.abcLetter + record.xyzLetter);
        }
        const QRectF resultRow(layout.footer.left(), layout.footer.top(), layout.footer.width(),
                               100);
        // The labels remain, but no "0 / 0" follows them: counts appear only once there is
        // something to count.
        QCOMPARE(textIn(words, resultRow),
                 squeezed(QStringLiteral("GANADOR: RESULTADO GENERAL (ABC/XYZ): JUEGOS (ABC/XYZ): "
                                         "FIRMA DEL ÁRBITRO/S:")));
    }

    // Six and seven are the usual sizes, none is the empty sheet, and twelve is more than the page
    // takes at full size, so rows or the whole content may have to give way.
    void layoutKeepsEverythingOnThePage_data()
    {
        QTest::addColumn<int>("records");
        QTest::newRow("none") << 0;
        QTest::newRow("six") << 6;
        QTest::newRow("seven") << 7;
        QTest::newRow("a dozen") << 12;
    }
    void layoutKeepsEverythingOnThePage()
    {
        QFETCH(int, records);
        MatchSheetDocument document;
        // The records themselves stay blank, as only their number matters for the layout.
        document.data.records.resize(records);
        const MatchSheetDocument::Layout layout = document.layout();
        // Scaling keeps the top margin in place, so only the distance below it shrinks. With a
        // margin of 20, a footer ending at 820 and a scale of 0.9, the footer would end at 20 +
        // 800 * 0.9 = 740 on the page.
        const qreal bottom = MatchSheetDocument::margin
            + (layout.footer.bottom() - MatchSheetDocument::margin) * layout.contentScale;
        // The small allowance absorbs rounding in the floating point sums; without it a footer
        // lying exactly on the margin could fail.
        QVERIFY(bottom <= matchSheetPageSize.height() - MatchSheetDocument::margin + 1e-6);
        QCOMPARE(layout.footer.height(), 192.0);
        QCOMPARE(layout.resultTable.width(), 1066.0);
        // At least 10 units stay free between table and footer, whatever the number of rows.
        QVERIFY(layout.resultTable.bottom() + 10 <= layout.footer.top() + 1e-6);
        if (records <= 7)
            QCOMPARE(layout.contentScale, 1.0);
        // Rows may be made lower to gain space but are never stretched, so a short table leaves
        // its spare space empty.
        QVERIFY(layout.matchRowHeight <= MatchSheetDocument::usualMatchRowHeight);
    }

    // The sheet is meant for paper, so the colours of the application must not get into it. It is
    // painted under the normal palette and under a dark one, and both images have to agree in
    // every pixel.
    void drawsTheSameWhateverTheAppearance()
    {
        const MatchSheetDocument document = encounter(true);
        const auto render = [&document] {
            QImage image(matchSheetPageSize.toSize(), QImage::Format_ARGB32);
            // Black underneath exposes any area the sheet leaves unpainted, which the corner
            // checks at the end look for.
            image.fill(Qt::black);
            QPainter painter(&image);
            document.paint(painter);
            return image;
        };
        const QImage light = render();
        const QPalette original = QGuiApplication::palette();
        QPalette dark(QColor(30, 30, 30), QColor(20, 20, 20));
        dark.setColor(QPalette::WindowText, Qt::white);
        dark.setColor(QPalette::Text, Qt::white);
        QGuiApplication::setPalette(dark);
        const QImage inDarkMode = render();
        // Restored before the comparisons, because a failing QCOMPARE leaves the function at once
        // and would hand the dark palette on to the tests that follow.
        QGuiApplication::setPalette(original);

        QCOMPARE(inDarkMode, light);
        // Two points close to opposite corners, outside the content: the white background has to
        // cover the margins too. Equal images alone would not show this, as both could be black
        // there.
        QCOMPARE(light.pixelColor(3, 3), QColor(Qt::white));
        QCOMPARE(light.pixelColor(1120, 790), QColor(Qt::white));
    }

    void saveWritesIntoActas()
    {
        MatchSheetDocument document = encounter(false);
        QString error;
        // On success the path of the written file comes back, on failure an empty string with the
        // reason in error.
        const QString saved = PDFExportManager::saveMatchSheet(document, &error);
        QVERIFY2(!saved.isEmpty(), qPrintable(error));
        const QString documents
            = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // Spaces in the team names become underscores, while letters such as Ñ stay as they are.
        QCOMPARE(saved,
                 documents
                     + QStringLiteral("/Velmora/Actas/2025-03-13_Club_Pinar_Ñandú_vs_"
                                      "CTM_Ribera_Baja.pdf"));
        QVERIFY(saved.startsWith(QDir::homePath()));

        // Saving again replaces the sheet in one step and leaves nothing else behind.
        document.data.records.append(singles("Dobles", "Dobles", {11, 11, 11}, {1, 2, 3}, "abc"));
        document.data.records.last().abcPlayerName = QStringLiteral("Pareja Uno");
        document.data.records.last().xyzPlayerName = QStringLiteral("Pareja Dos");
        // Date and team names are unchanged, so the second save leads to the same file name and
        // must overwrite instead of numbering.
        QCOMPARE(PDFExportManager::saveMatchSheet(document, &error), saved);
        const QStringList files = QDir(QFileInfo(saved).absolutePath()).entryList(QDir::Files);
        // The sheet has to be the only file in the folder, so a temporary file left over from
        // writing would fail here. A file put there by an earlier test would do the same.
        QCOMPARE(files, QStringList {QFileInfo(saved).fileName()});
        // Shows that the second version is the one on disk: this pair plays only in the doubles
        // added after the first save.
        QVERIFY(textIn(pdfWords(saved), QRectF(QPointF(0, 0), matchSheetPageSize))
                    .contains(QStringLiteral("PAREJAUNO")));
    }

    void failedWriteIsReported()
    {
        const MatchSheetDocument document = encounter(false);
        QString error;
        // Writing to a given path does not create missing folders; the two levels named here do
        // not exist, and the call has to return false with a message.
        QVERIFY(!PDFExportManager::writeMatchSheetPdf(
            document, m_dir.filePath(QStringLiteral("missing/folder/sheet.pdf")), &error));
        QVERIFY(!error.isEmpty());

        // Team names too long for a file name of the file system.
        MatchSheetDocument longNames = document;
        // Date, separators and extension bring the name to 419 characters, while common file
        // systems allow 255 bytes.
        longNames.data.abcTeamName = QString(200, QLatin1Char('A'));
        longNames.data.xyzTeamName = QString(200, QLatin1Char('X'));
        // Emptied so that the last check cannot be satisfied by the message of the first failure.
        error.clear();
        QCOMPARE(PDFExportManager::saveMatchSheet(longNames, &error), QString());
        QVERIFY(!error.isEmpty());
    }

    // Covers the case where the name of the folder is already taken by a plain file, so that the
    // folder cannot be created.
    void fileStandingAtTheFolder()
    {
        const QString documents
            = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString velmora = documents + QStringLiteral("/Velmora");
        // A folder left by an earlier save would prevent the file from being created, so it goes
        // first. Its parent is then made sure of, because opening a file does not create folders.
        QDir(velmora + QStringLiteral("/Actas")).removeRecursively();
        QVERIFY(QDir().mkpath(velmora));
        QFile blocker(velmora + QStringLiteral("/Actas"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        // The path is returned even though no folder can be created there, and the file in the way
        // is neither deleted nor replaced. The failure comes to light only when a sheet is saved.
        QCOMPARE(PDFExportManager::matchSheetFolder(), velmora + QStringLiteral("/Actas"));
        QVERIFY(QFileInfo(blocker.fileName()).isFile());
        QString error;
        QCOMPARE(PDFExportManager::saveMatchSheet(encounter(false), &error), QString());
        QVERIFY(!error.isEmpty());
        // Clears the way for later saves, which would otherwise keep running into the file.
        QVERIFY(blocker.remove());
    }

    void folderIsCreatedOnce()
    {
        const QString documents
            = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // Removes the parent as well, so the first call has to create both levels.
        QDir(documents + QStringLiteral("/Velmora")).removeRecursively();
        const QString folder = PDFExportManager::matchSheetFolder();
        QCOMPARE(folder, documents + QStringLiteral("/Velmora/Actas"));
        QVERIFY(QFileInfo(folder).isDir());
        // A file of its own in the folder shows whether the second call leaves the contents alone
        // or creates the folder anew; the path returned would look the same in both cases.
        QFile marker(folder + QStringLiteral("/keep.txt"));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        QCOMPARE(PDFExportManager::matchSheetFolder(), folder);
        QVERIFY(marker.exists());
        QVERIFY(marker.remove());
    }

    // Slash, colon and backslash turn into hyphens and spaces into underscores, one for one and
    // without trimming. The name " x " thus becomes "_x_", and after "_vs_" two underscores meet.
    // Empty names are replaced by a fixed one for each side.
    void fileName_data()
    {
        QTest::addColumn<QString>("abc");
        QTest::addColumn<QString>("xyz");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("plain") << QStringLiteral("Club A") << QStringLiteral("Club B")
                               << QStringLiteral("2025-03-13_Club_A_vs_Club_B.pdf");
        QTest::newRow("empty names")
            << QString() << QString() << QStringLiteral("2025-03-13_Equipo_ABC_vs_Equipo_XYZ.pdf");
        QTest::newRow("separators") << QStringLiteral("A/B:C\\D") << QStringLiteral(" x ")
                                    << QStringLiteral("2025-03-13_A-B-C-D_vs__x_.pdf");
        // Dots are kept, but without a slash they are ordinary characters of a name and no longer
        // lead to a parent folder. The three dots at the end are the two of the team name and the
        // one of the extension.
        QTest::newRow("no way out of the folder")
            << QStringLiteral("../../etc") << QStringLiteral("..")
            << QStringLiteral("2025-03-13_..-..-etc_vs_...pdf");
    }
    void fileName()
    {
        QFETCH(QString, abc);
        QFETCH(QString, xyz);
        QFETCH(QString, fileName);
        // One minute before midnight, the name still has to carry the local day.
        QCOMPARE(matchSheetFileName(QDateTime(QDate(2025, 3, 13), QTime(23, 59)), abc, xyz),
                 fileName);
    }
};

VELMORA_TEST_MAIN(TestMatchSheetPdf)
#include "tst_matchsheetpdf.moc"
