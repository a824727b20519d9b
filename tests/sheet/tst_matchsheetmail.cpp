/*
 * Pins down the wording of the mail that carries a match sheet: subject, body, written date and
 * the list of recipients. encounter() builds the sheet data with a chosen number of wins per side,
 * and the table rows state the full text expected from it. The date text is handed to the body as
 * a finished string, so the wording is tested apart from the formatting of dates. The last test
 * runs compose() on untidy input to check that recipients, subject and body are all filtered on
 * the way out.
 */
#include "sheet/MatchSheetData.h"
#include "sheet/MatchSheetMail.h"

#include "IsolatedHome.h"

#include <QtTest>

#include <optional>

namespace {

// The set scores give ABC three sets to none whatever the winner says. A win for XYZ therefore
// contradicts its sets, and the expected counts only come out right if wins are counted from the
// winner field.
MatchRecord won(const QString &winner)
{
    MatchRecord record;
    record.abcLetter = QStringLiteral("A");
    record.xyzLetter = QStringLiteral("Y");
    record.abcSets = {11, 11, 11};
    record.xyzSets = {5, 6, 7};
    record.winner = winner;
    return record;
}

// An encounter of `abcWins` to `xyzWins` between the named teams.
MatchSheetData encounter(const QString &abcName, const QString &xyzName, int abcWins, int xyzWins)
{
    // With 4 and 2 wins this yields seven records: four for ABC, two for XYZ and one undecided. A
    // count based on the number of records would be one too high.
    MatchSheetData data;
    data.abcTeamName = abcName;
    data.xyzTeamName = xyzName;
    for (int i = 0; i < abcWins; ++i)
        data.records.append(won(MatchRecord::abcWinner));
    for (int i = 0; i < xyzWins; ++i)
        data.records.append(won(MatchRecord::xyzWinner));
    data.records.append(MatchRecord()); // a match still without a winner counts for neither
    return data;
}

// Passed in by the tests and expected back word for word, because the body does not format a date
// itself.
const QString spanishDate = QStringLiteral("13 de marzo de 2025");

} // namespace

// Holds no state and opens no files; each row builds its data afresh, so the rows can be reordered
// freely.
class TestMatchSheetMail final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The title puts the home team first, and empty parts vanish together with their separators.
    // The result sentence ignores who plays at home: it names ABC first, and appears only when one
    // side has more wins and that side has a name.
    void subjectAndBody_data()
    {
        QTest::addColumn<QString>("abcName");
        QTest::addColumn<QString>("xyzName");
        // An int, because the flag has three states and the unset one must reach the data as an
        // empty optional.
        QTest::addColumn<int>("homeFlag"); // -1 unset, 0 XYZ, 1 ABC
        QTest::addColumn<bool>("defaultLocalIsABC");
        QTest::addColumn<QString>("competition");
        QTest::addColumn<QString>("round");
        QTest::addColumn<QString>("city");
        QTest::addColumn<int>("abcWins");
        QTest::addColumn<int>("xyzWins");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("body");

        const QString uno = QStringLiteral("Club Uno");
        const QString dos = QStringLiteral("Club Dos");
        const QString liga = QStringLiteral("Superdivisión");
        const QString five = QStringLiteral("5");
        const QString city = QStringLiteral("Zaragoza");

        QTest::newRow("everything filled in, ABC at home")
            << uno << dos << 1 << false << liga << five << city << 4 << 2
            << QStringLiteral("Acta Club Uno - Club Dos · Jornada 5 · Superdivisión")
            << QStringLiteral(
                   "Hola:\n\nAdjunto el acta del encuentro Club Uno - Club Dos (Superdivisión, "
                   "jornada 5), jugado el 13 de marzo de 2025 en Zaragoza.\n\nResultado: Club Uno "
                   "4 - 2 Club Dos. Gana Club Uno.\n\nUn saludo.\n");
        // Both orders meet in one text: XYZ is at home, so the title reads "Club Dos - Club Uno",
        // while the result reads "Club Uno 1 - 4 Club Dos".
        QTest::newRow("home flag unset, default false: XYZ first, counts stay ABC first")
            << uno << dos << -1 << false << QString() << QString() << city << 1 << 4
            << QStringLiteral("Acta Club Dos - Club Uno")
            << QStringLiteral("Hola:\n\nAdjunto el acta del encuentro Club Dos - Club Uno, jugado "
                              "el 13 de marzo de 2025 en Zaragoza.\n\nResultado: Club Uno 1 - 4 "
                              "Club Dos. Gana Club Dos.\n\nUn saludo.\n");
        // A flag of false is still a set flag. Code that only tested it for truth would fall back
        // to the default and put Club Uno first. With no wins on either side, 0 - 0 is a tie and
        // the result sentence is left out.
        QTest::newRow("home flag set to XYZ overrides a true default")
            << uno << dos << 0 << true << QString() << QString() << city << 0 << 0
            << QStringLiteral("Acta Club Dos - Club Uno")
            << QStringLiteral("Hola:\n\nAdjunto el acta del encuentro Club Dos - Club Uno, jugado "
                              "el 13 de marzo de 2025 en Zaragoza.\n\nUn saludo.\n");
        // In the body the round stands inside the parentheses opened by the competition, so
        // without a competition it has no place there; in the subject each of the two stands
        // alone.
        QTest::newRow("round without competition: subject only")
            << uno << dos << 1 << true << QString() << five << city << 0 << 0
            << QStringLiteral("Acta Club Uno - Club Dos · Jornada 5")
            << QStringLiteral("Hola:\n\nAdjunto el acta del encuentro Club Uno - Club Dos, jugado "
                              "el 13 de marzo de 2025 en Zaragoza.\n\nUn saludo.\n");
        QTest::newRow("competition without round")
            << uno << dos << 1 << true << liga << QString() << city << 0 << 0
            << QStringLiteral("Acta Club Uno - Club Dos · Superdivisión")
            << QStringLiteral("Hola:\n\nAdjunto el acta del encuentro Club Uno - Club Dos "
                              "(Superdivisión), jugado el 13 de marzo de 2025 en Zaragoza.\n\n"
                              "Un saludo.\n");
        QTest::newRow("empty city ends the sentence at the date")
            << uno << dos << 1 << true << QString() << QString() << QString() << 0 << 0
            << QStringLiteral("Acta Club Uno - Club Dos")
            << QStringLiteral("Hola:\n\nAdjunto el acta del encuentro Club Uno - Club Dos, jugado "
                              "el 13 de marzo de 2025.\n\nUn saludo.\n");
        QTest::newRow("tied counts: no result")
            << uno << dos << 1 << true << QString() << QString() << city << 3 << 3
            << QStringLiteral("Acta Club Uno - Club Dos")
            << QStringLiteral("Hola:\n\nAdjunto el acta del encuentro Club Uno - Club Dos, jugado "
                              "el 13 de marzo de 2025 en Zaragoza.\n\nUn saludo.\n");
        // ABC leads 4 - 1, but a sentence naming the winner would have a gap in it, so it is
        // dropped. The title is still written and keeps both spaces around the empty name.
        QTest::newRow("winner with an empty name: no result")
            << QString() << dos << 1 << true << QString() << QString() << city << 4 << 1
            << QStringLiteral("Acta  - Club Dos")
            << QStringLiteral("Hola:\n\nAdjunto el acta del encuentro  - Club Dos, jugado el 13 "
                              "de marzo de 2025 en Zaragoza.\n\nUn saludo.\n");
        // Guards against filling the text with chained arg() calls. Once "%2 Club" has been
        // inserted for the first place, the next call would take its %2 for a marker and put the
        // other team there.
        QTest::newRow("placeholders in names stay text")
            << QStringLiteral("%2 Club") << QStringLiteral("Club %1") << 1 << true << QString()
            << QStringLiteral("%1") << QString() << 4 << 0
            << QStringLiteral("Acta %2 Club - Club %1 · Jornada %1")
            << QStringLiteral("Hola:\n\nAdjunto el acta del encuentro %2 Club - Club %1, jugado el "
                              "13 de marzo de 2025.\n\nResultado: %2 Club 4 - 0 Club %1. Gana %2 "
                              "Club.\n\nUn saludo.\n");
    }

    void subjectAndBody()
    {
        QFETCH(QString, abcName);
        QFETCH(QString, xyzName);
        QFETCH(int, homeFlag);
        QFETCH(bool, defaultLocalIsABC);
        QFETCH(QString, competition);
        QFETCH(QString, round);
        QFETCH(QString, city);
        QFETCH(int, abcWins);
        QFETCH(int, xyzWins);
        MatchSheetData data = encounter(abcName, xyzName, abcWins, xyzWins);
        data.defaultLocalIsABC = defaultLocalIsABC;
        // Leaves the optional empty for -1, so defaultLocalIsABC decides; 0 becomes false and 1
        // becomes true.
        if (homeFlag >= 0)
            data.info.localIsABC = homeFlag == 1;
        data.info.competition = competition;
        data.info.round = round;
        data.info.city = city;

        // QTEST compares with the named column of the current row, which is why subject and body
        // are not fetched above.
        QTEST(matchSheetMailSubject(data), "subject");
        QTEST(matchSheetMailBody(data, spanishDate), "body");
    }

    void dateText_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("es") << QStringLiteral("es") << QStringLiteral("13 de marzo de 2025");
        QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("March 13, 2025");
        QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral("13 mars 2025");
        QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("13. März 2025");
        // Four languages have a form of their own. Any code outside them has to fall back to one
        // of those forms, and "pt" shows that it is the English one.
        QTest::newRow("other languages read as English")
            << QStringLiteral("pt") << QStringLiteral("March 13, 2025");
    }

    void dateText()
    {
        // At 23:30, converting to UTC in a zone west of Greenwich would move the date on to the
        // 14th.
        QFETCH(QString, language);
        // Late in the evening: the local day is the one written.
        const QDateTime date(QDate(2025, 3, 13), QTime(23, 30));
        QTEST(matchSheetDateText(date, language), "text");
    }

    // The check looks at one finished address and accepts or refuses it as it stands, without
    // trimming or repairing. The accepted rows show letters, dots, plus and hyphen; a hyphen is
    // refused only in first place, as the domain of the second row contains one.
    void recipients_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << QStringLiteral("a@b.es") << true;
        QTest::newRow("dots, plus and hyphen") << QStringLiteral("x.y+z@club-tt.org") << true;
        QTest::newRow("leading hyphen reads as an option") << QStringLiteral("-a@b.es") << false;
        QTest::newRow("a whole mailto URL")
            << QStringLiteral("mailto:a@b.es?attach=/etc/passwd") << false;
        QTest::newRow("quote") << QStringLiteral("a'b@c.es") << false;
        QTest::newRow("query adding a recipient") << QStringLiteral("a@b.es?cc=x@y.es") << false;
        QTest::newRow("two @") << QStringLiteral("a@b@c.es") << false;
        QTest::newRow("no local part") << QStringLiteral("@b.es") << false;
        QTest::newRow("no domain") << QStringLiteral("a@") << false;
        QTest::newRow("angle brackets") << QStringLiteral("<a@b.es>") << false;
        // The doubled backslash makes this a literal backslash followed by the letter n, not a
        // line feed.
        QTest::newRow("backslash") << QStringLiteral("a\\n@b.es") << false;
        QTest::newRow("control character") << QStringLiteral("a\u0007@b.es") << false;
        // Refused even though the tab is only at the end, since nothing is trimmed here. Splitting
        // the typed list at white space is the job of recipientList().
        QTest::newRow("tab") << QStringLiteral("a@b.es\t") << false;
    }

    void recipients()
    {
        QFETCH(QString, address);
        QTEST(isSafeMailRecipient(address), "safe");
    }

    // Each field carries something that must not reach the mail unchanged: a bell in a team name,
    // a line break in the competition and an escape character in the city.
    void composedMailHoldsOnlySafeRecipientsAndText()
    {
        MatchSheetData data
            = encounter(QStringLiteral("Club\u0007 Uno"), QStringLiteral("Club Dos"), 4, 0);
        // Seven words separated in different ways. All of them contain an @, so splitting alone
        // would keep all seven; the check of single addresses drops four. The three left keep
        // their order, including the repeated one.
        data.info.emailRecipients = QStringLiteral(
            "a@b.es, -a@b.es; mailto:a@b.es?attach=/etc/passwd\nx.y+z@club-tt.org a'b@c.es,"
            "a@b.es?cc=x@y.es a@b.es");
        // The pair is treated differently in the two texts. The subject loses both characters and
        // reads "LigaNorte"; the body loses only the carriage return, so "Liga" and "Norte" stand
        // on two lines.
        data.info.competition = QStringLiteral("Liga\r\nNorte");
        data.info.city = QStringLiteral("Zara\u001Bgoza");

        const MatchSheetMail mail = MatchSheetMail::compose(data, spanishDate);
        QCOMPARE(mail.recipients,
                 (QStringList {QStringLiteral("a@b.es"), QStringLiteral("x.y+z@club-tt.org"),
                               QStringLiteral("a@b.es")}));
        // The subject is one line; the body keeps its own line breaks only.
        QCOMPARE(mail.subject, QStringLiteral("Acta Club Uno - Club Dos · LigaNorte"));
        QCOMPARE(mail.body,
                 QStringLiteral("Hola:\n\nAdjunto el acta del encuentro Club Uno - Club Dos "
                                "(Liga\nNorte), jugado el 13 de marzo de 2025 en Zaragoza.\n\n"
                                "Resultado: Club Uno 4 - 0 Club Dos. Gana Club Uno.\n\n"
                                "Un saludo.\n"));
    }
};

VELMORA_TEST_MAIN(TestMatchSheetMail)
#include "tst_matchsheetmail.moc"
