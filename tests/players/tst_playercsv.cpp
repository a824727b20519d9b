/*
 * Checks the whole path of a player list through CSV: bytes are decoded, the delimiter is found,
 * rows are split, the title row is recognised and the cells become profiles, and then profiles are
 * written back to bytes. Early tests call one step at a time with tables of input and expected
 * output; later ones run a full import or export. The helpers above the class build encoded input,
 * unwrap the import outcome and reduce profiles to string lists. Ids differ between imports, so
 * comparisons leave them out or copy them over.
 */
#include "players/PlayerCSV.h"

#include "IsolatedHome.h"

#include <QStringEncoder>
#include <QtTest>

using namespace Qt::StringLiterals;

using Rows = QList<QStringList>;

namespace {

// Shared by all rows of importsTheSameFileInEveryEncoding. Each accented letter used here must
// exist in Latin-1 and in the table of toMacRoman, or some encoded variants would no longer hold
// the same text. The second player ends with an empty club on purpose.
const QString spanishFile = u"LIC.;NOMBRE;CATEGORÍA;SEXO;ESTATUS;CLUB\r\n"
                            u"1;MUÑOZ GARCÍA, François;Infantil;M;DHM;Peñíscola\r\n"
                            u"2;Inés Ibáñez Coll;Sénior;F;SDF;\r\n"_s;

// The few letters the fixtures use, as Mac OS Roman writes them. The fixture needs a "ç": its
// byte is one Windows-1252 leaves undefined, so the file cannot pass for Windows-1252.
QByteArray toMacRoman(const QString &text)
{
    // A letter that is not listed turns into '?', so a new accented letter in the fixture needs an
    // entry here as well.
    static const QHash<char16_t, char> letters {{u'á', '\x87'}, {u'é', '\x8E'}, {u'í', '\x92'},
                                                {u'ó', '\x97'}, {u'ú', '\x9C'}, {u'ñ', '\x96'},
                                                {u'ç', '\x8D'}, {u'Á', '\xE7'}, {u'É', '\x83'},
                                                {u'Í', '\xEA'}, {u'Ñ', '\x84'}, {u'Ç', '\x82'}};
    QByteArray bytes;
    for (QChar c : text) {
        // Below 0x80 Mac OS Roman agrees with ASCII, so those characters pass through unchanged.
        if (c.unicode() < 0x80)
            bytes.append(char(c.unicode()));
        else
            bytes.append(letters.value(c.unicode(), '?'));
    }
    return bytes;
}

QByteArray encoded(QStringConverter::Encoding encoding, const QString &text)
{
    // The flag makes the encoder put the byte order mark first. The UTF-16 variants depend on it:
    // UTF-16 without a mark is refused, as the decoding table shows.
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

// Does not end the test on an error: it logs the message and returns an empty result, so it is the
// caller's comparison of columns, players or skipped rows that then fails.
PlayerCSV::ImportResult importOrFail(const QByteArray &bytes)
{
    const auto outcome = PlayerCSV::importBytes(bytes);
    if (const auto *error = std::get_if<PlayerCSV::ImportError>(&outcome)) {
        qWarning() << "import failed:" << PlayerCSV::message(*error);
        return {};
    }
    return std::get<PlayerCSV::ImportResult>(outcome);
}

// A successful import gives nullopt, which lets QTEST compare the outcome directly with an
// optional column.
std::optional<PlayerCSV::ImportError> errorOf(const QByteArray &bytes)
{
    const auto outcome = PlayerCSV::importBytes(bytes);
    if (const auto *error = std::get_if<PlayerCSV::ImportError>(&outcome))
        return *error;
    return std::nullopt;
}

// Everything but the id, which an import always makes afresh.
QStringList describe(const PlayerProfile &p)
{
    // The order here is full name, display name, licence, gender, category, status, club. It
    // differs from the argument order of makePlayer, and the expected lists written out in the
    // tests follow this one.
    return {p.fullName,           p.displayName,      p.license, rawValue(p.gender),
            rawValue(p.category), rawValue(p.status), p.club};
}

// Keeps the order of the players, so comparing two described lists also checks that the import did
// not reorder them.
QList<QStringList> describe(const QList<PlayerProfile> &players)
{
    QList<QStringList> result;
    for (const PlayerProfile &p : players)
        result.append(describe(p));
    return result;
}

// Leaves the id as PlayerProfile sets it; a test that compares whole profiles has to copy the id
// from the imported player first.
PlayerProfile makePlayer(const QString &license, const QString &fullName,
                         const QString &displayName, Gender gender, PlayerCategory category,
                         PlayerStatus status, const QString &club)
{
    PlayerProfile p;
    p.license = license;
    p.fullName = fullName;
    p.displayName = displayName;
    p.gender = gender;
    p.category = category;
    p.status = status;
    p.club = club;
    return p;
}

} // namespace

// Qt Test runs each private slot as a test. A slot with the suffix _data runs before its namesake
// and fills the table, and the namesake is then called once per row and reads its values with
// QFETCH.
class TestPlayerCSV : public QObject
{
    Q_OBJECT

private slots:
    void decodesTheEncodingsSpreadsheetsWrite_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Optional, because refused input (nullopt) must stay distinct from an empty file, which
        // decodes to an empty string.
        QTest::addColumn<std::optional<QString>>("expected");

        const std::optional<QString> nothing;
        // The literal is split before the "a" because a hex escape takes in every hex digit that
        // follows; in one piece, \xB1a would be read as a single, too large value.
        QTest::newRow("UTF-8") << QByteArray("Pe\xC3\xB1"
                                             "a")
                               << std::optional(u"Peña"_s);
        QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBFPe\xC3\xB1"
                                                       "a")
                                         << std::optional(u"Peña"_s);
        // Two marks come in and one is expected out: the second stays in the text as U+FEFF.
        QTest::newRow("only one mark dropped")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx") << std::optional(u"\uFEFFx"_s);
        // The length is given because the literal holds zero bytes, at which QByteArray would
        // otherwise stop. Two bytes of mark and four characters of two bytes each make 10.
        QTest::newRow("UTF-16 little-endian")
            << QByteArray("\xFF\xFEP\0e\0\xF1\0a\0", 10) << std::optional(u"Peña"_s);
        QTest::newRow("UTF-16 big-endian")
            << QByteArray("\xFE\xFF\0P\0e\0\xF1\0a", 10) << std::optional(u"Peña"_s);
        // 0xF1 followed by "a" is not valid UTF-8, so the next encoding gets its turn. The bytes
        // 0x80, 0x93 and 0x94 tell Windows-1252 from Latin-1, where they are control characters.
        QTest::newRow("Windows-1252") << QByteArray("Pe\xF1"
                                                    "a \x80 \x93"
                                                    "ok\x94")
                                      << std::optional(u"Peña € “ok”"_s);
        // 0x8D has no meaning in Windows-1252, which rules that encoding out for the whole text;
        // 0x96 then reads as "ñ" and not as the dash of the next row.
        QTest::newRow("Mac OS Roman") << QByteArray("Fran\x8Dois Pe\x96"
                                                    "a")
                                      << std::optional(u"François Peña"_s);
        // Without one of the five bytes Windows-1252 leaves undefined, Mac OS Roman text reads
        // as Windows-1252: that encoding is tried first.
        QTest::newRow("Mac OS Roman read as Windows-1252") << QByteArray("Pe\x96"
                                                                         "a")
                                                           << std::optional(u"Pe–a"_s);
        QTest::newRow("empty") << QByteArray() << std::optional(QString());
        // Zero bytes make the input unreadable unless a UTF-16 mark accounts for them, so this row
        // and the next one expect nullopt instead of text with NULs in it.
        QTest::newRow("NUL bytes") << QByteArray("PK\x03\x04\0\0\x14\0", 8) << nothing;
        QTest::newRow("UTF-16 without mark") << QByteArray("N\0o\0m\0", 6) << nothing;
    }

    void decodesTheEncodingsSpreadsheetsWrite()
    {
        QFETCH(QByteArray, bytes);
        QTEST(PlayerCSV::decodeText(bytes), "expected");
    }

    void importsTheSameFileInEveryEncoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("UTF-8") << spanishFile.toUtf8();
        QTest::newRow("UTF-8 with mark") << encoded(QStringConverter::Utf8, spanishFile);
        QTest::newRow("UTF-16LE") << encoded(QStringConverter::Utf16LE, spanishFile);
        QTest::newRow("UTF-16BE") << encoded(QStringConverter::Utf16BE, spanishFile);
        // Latin-1 serves as Windows-1252 here, since the two differ only from 0x80 to 0x9F and the
        // fixture's letters all lie above that range.
        QTest::newRow("Windows-1252") << spanishFile.toLatin1();
        QTest::newRow("Mac OS Roman") << toMacRoman(spanishFile);
        // Each accented letter becomes a base letter and a combining mark. The imported players
        // must still equal the expected ones, which are written with composed letters.
        QTest::newRow("decomposed accents")
            << spanishFile.normalized(QString::NormalizationForm_D).toUtf8();
    }

    void importsTheSameFileInEveryEncoding()
    {
        QFETCH(QByteArray, bytes);
        const PlayerCSV::ImportResult result = importOrFail(bytes);
        // The result lists the importer's own column titles, not those of the file: "LIC." is
        // reported as "Licencia" and "CATEGORÍA" as "Categoría".
        QCOMPARE(result.recognizedColumns,
                 QStringList({u"Licencia"_s, u"Nombre"_s, u"Categoría"_s, u"Sexo"_s, u"Estatus"_s,
                              u"Club"_s}));
        QCOMPARE(result.skipped, QList<PlayerCSV::SkippedRow>());
        QCOMPARE(result.players.size(), 2);
        // "MUÑOZ GARCÍA, François" is turned round at the comma and recased to "François Muñoz
        // García". The file has no scoreboard column, so the display name "F. Muñoz" is derived
        // from that full name.
        const QList<PlayerProfile> expected {
            makePlayer(u"1"_s, u"François Muñoz García"_s, u"F. Muñoz"_s, Gender::Male,
                       PlayerCategory::Infantil, PlayerStatus::Dhm, u"Peñíscola"_s),
            makePlayer(u"2"_s, u"Inés Ibáñez Coll"_s, u"I. Ibáñez"_s, Gender::Female,
                       PlayerCategory::Senior, PlayerStatus::Sdf, QString())};
        for (qsizetype i = 0; i < expected.size(); ++i) {
            PlayerProfile withId = expected[i];
            // The id is new on each import, so it is taken over from the result; the comparison
            // then covers the remaining fields, and the check after the loop covers the ids.
            withId.id = result.players[i].id;
            QCOMPARE(result.players[i], withId);
        }
        QVERIFY(result.players[0].id != result.players[1].id);
    }

    void detectsTheDelimiter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("expected");
        // The second line has three commas against two semicolons in the first, so counting beyond
        // the first line would give the wrong answer.
        QTest::newRow("semicolons") << u"Nombre;Club;Sexo\r\na,b,c,d"_s << QChar(u';');
        // Two commas and two semicolons: on equal counts the semicolon is preferred. The tie of
        // comma and tab below goes to the comma.
        QTest::newRow("tie goes to semicolon") << u"a,b,c;d;e"_s << QChar(u';');
        QTest::newRow("more commas") << u"a,b,c,d;e;f"_s << QChar(u',');
        QTest::newRow("one tab") << u"Nombre\tClub"_s << QChar(u'\t');
        QTest::newRow("tie of comma and tab") << u"a,b\tc"_s << QChar(u',');
        QTest::newRow("nothing") << u"Nombre"_s << QChar(u';');
        QTest::newRow("empty") << QString() << QChar(u';');
        // Lines without content are skipped before counting, and U+2028 ends a line here too.
        QTest::newRow("leading blank lines") << u"\r\n\n\u2028a,b"_s << QChar(u',');
        // Two semicolons inside the quotes tie with two commas outside, and the semicolon wins. If
        // quoted text were left out of the count, the comma would win by two to none.
        QTest::newRow("quotes not considered") << u"\"a;b;c\",d,e"_s << QChar(u';');
        // A form feed ends the first line for the detection, so the three commas after it do not
        // count. For splitRows the same character is ordinary text.
        QTest::newRow("first line only") << u"a;b\fc,d,e,f"_s << QChar(u';');
    }

    void detectsTheDelimiter()
    {
        QFETCH(QString, text);
        QTEST(PlayerCSV::detectDelimiter(text), "expected");
    }

    void splitsRows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("delimiter");
        QTest::addColumn<Rows>("expected");
        // CRLF, CR and LF each end a row, even mixed in one text, and the last row needs no line
        // end.
        QTest::newRow("line ends")
            << u"a;b\r\nc;d\re;f\ng"_s << QChar(u';')
            << Rows {{u"a"_s, u"b"_s}, {u"c"_s, u"d"_s}, {u"e"_s, u"f"_s}, {u"g"_s}};
        QTest::newRow("blank lines")
            << u"\r\na\r\n\r\n\nb\n\n"_s << QChar(u';') << Rows {{u"a"_s}, {u"b"_s}};
        // Only a row made of a single empty field counts as blank. ";;" has three empty fields and
        // stays, and the blanks around "a" are not trimmed at this stage.
        QTest::newRow("empty fields kept")
            << u";;\n a ; \n"_s << QChar(u';')
            << Rows {{QString(), QString(), QString()}, {u" a "_s, u" "_s}};
        // A doubled quote gives one quote, and a line break inside quotes stays in the field
        // exactly as written, CR included.
        QTest::newRow("quoted delimiter, quote and line break")
            << u"\"Ruiz, Ana\",\"Club \"\"X\"\"\",\"a\r\nb\"\nc,d"_s << QChar(u',')
            << Rows {{u"Ruiz, Ana"_s, u"Club \"X\""_s, u"a\r\nb"_s}, {u"c"_s, u"d"_s}};
        // A quote may open in the middle of a field: in ab"c;d"e the quoted semicolon is text and
        // the quotes vanish, which gives "abc;de".
        QTest::newRow("quote inside a field")
            << u"ab\"c;d\"e;f"_s << QChar(u';') << Rows {{u"abc;de"_s, u"f"_s}};
        QTest::newRow("quoted empty field is a blank line")
            << u"\"\"\nx"_s << QChar(u';') << Rows {{u"x"_s}};
        // The open quote swallows everything up to the end, and the whole unfinished row is
        // dropped, including its complete first field "c".
        QTest::newRow("unclosed quote loses the last row")
            << u"a;b\nc;\"d\ne"_s << QChar(u';') << Rows {{u"a"_s, u"b"_s}};
        QTest::newRow("tab") << u"a\tb;c\n"_s << QChar(u'\t') << Rows {{u"a"_s, u"b;c"_s}};
        // A combining accent after the semicolon makes the two one visible character, which is not
        // the delimiter. Only the second semicolon splits.
        QTest::newRow("delimiter carrying an accent is text")
            << u"a;\u0301b;c"_s << QChar(u';') << Rows {{u"a;\u0301b"_s, u"c"_s}};
        QTest::newRow("ends with CR") << u"a;b\r"_s << QChar(u';') << Rows {{u"a"_s, u"b"_s}};
        QTest::newRow("other line breaks are text")
            << u"a\u2028b;c\fd"_s << QChar(u';') << Rows {{u"a\u2028b"_s, u"c\fd"_s}};
        QTest::newRow("empty") << QString() << QChar(u';') << Rows {};
    }

    void splitsRows()
    {
        QFETCH(QString, text);
        QFETCH(QChar, delimiter);
        QTEST(PlayerCSV::splitRows(text, delimiter), "expected");
    }

    void recognisesHeaderSpellingsAndLanguages_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QStringList>("columns");
        // The result comes in this fixed order, whatever the order in the file; the row
        // "scoreboard name is not the name" shows it with the two columns swapped.
        const QStringList all {u"Licencia"_s, u"Nombre"_s,  u"Marcador"_s, u"Categoría"_s,
                               u"Sexo"_s,     u"Estatus"_s, u"Club"_s};
        QTest::newRow("Spanish") << u"Nº. Licencia;Apellidos y nombre;Nombre en el marcador;"
                                    u"Cat.;Género;División;Entidad"_s
                                 << all;
        QTest::newRow("English") << u"License No;Full Name;Display name;Age group;Sex;Status;"
                                    u"Team"_s
                                 << all;
        QTest::newRow("French") << u"N° licence;Nom complet;Nom affiché;Catégorie;Sexe;Statut;"
                                   u"Équipe"_s
                                << all;
        // Licencia is missing from the expected list: "Spielerpass-Nr" with a hyphen is not
        // recognised, while "Spielerpass Nr." in the next row is.
        QTest::newRow("German") << u"Spielerpass-Nr;Vollständiger Name;Anzeigename;"
                                   u"Altersklasse;Geschlecht;Status;Verein"_s
                                << QStringList {u"Nombre"_s, u"Marcador"_s, u"Categoría"_s,
                                                u"Sexo"_s,   u"Estatus"_s,  u"Club"_s};
        QTest::newRow("German licence")
            << u"Spielerpass Nr.,Spielerin"_s << QStringList {u"Licencia"_s, u"Nombre"_s};
        QTest::newRow("small letters, tabs")
            << u"lic.\tjugadora\tmarcador"_s
            << QStringList {u"Licencia"_s, u"Nombre"_s, u"Marcador"_s};
        QTest::newRow("scoreboard name is not the name")
            << u"Nombre marcador;Nombre"_s << QStringList {u"Nombre"_s, u"Marcador"_s};
        QTest::newRow("quoted titles with blanks")
            << u"\" NOMBRE \";\"CLUB\""_s << QStringList {u"Nombre"_s, u"Club"_s};
    }

    void recognisesHeaderSpellingsAndLanguages()
    {
        QFETCH(QString, header);
        // A title row with nothing below it is a valid import with no players and no skipped rows,
        // not an error.
        const auto outcome = PlayerCSV::parse(header + u"\n"_s);
        QVERIFY(std::holds_alternative<PlayerCSV::ImportResult>(outcome));
        const auto &result = std::get<PlayerCSV::ImportResult>(outcome);
        QTEST(result.recognizedColumns, "columns");
        QVERIFY(result.players.isEmpty());
        QVERIFY(result.skipped.isEmpty());
    }

    void firstOfTwoNameColumnsWins()
    {
        // "Jugador" and "Nombre" are both titles of the name column. The leftmost is used and the
        // other is ignored, so "Ana Ruiz" appears nowhere.
        const auto result = importOrFail(u"Jugador;Nombre\nPepe Gil;Ana Ruiz\n"_s.toUtf8());
        QCOMPARE(result.recognizedColumns, QStringList {u"Nombre"_s});
        QCOMPARE(result.players.size(), 1);
        QCOMPARE(result.players[0].fullName, u"Pepe Gil"_s);
    }

    void reportsRowsWithoutNameByLine()
    {
        const QString text = u"Federación Gallega de Tenis de Mesa\n"
                             u";;;\n"
                             u"LIC.;NOMBRE;SEXO\n"
                             u"7;;F\n"
                             u"\n"
                             u"8;Eva Gil;F\n"
                             u"9; \t ;M\n"
                             u" ;\t;  \n"
                             u"10;\"\n\";M\n"
                             u"11;Luis Mar\n"_s;
        const PlayerCSV::ImportResult result = importOrFail(text.toUtf8());
        // Rows are numbered from 1 as splitRows keeps them: the empty line is not counted, ";;;"
        // is, and a quoted line break does not add one. So licence 9, on the seventh line of the
        // text, is reported as 6. The row of blanks after it takes number 7 but is not reported,
        // as it has no content at all.
        QCOMPARE(result.skipped,
                 (QList<PlayerCSV::SkippedRow> {
                     {4, u"sin nombre"_s}, {6, u"sin nombre"_s}, {8, u"sin nombre"_s}}));
        QCOMPARE(describe(result.players),
                 (QList<QStringList> {
                     {u"Eva Gil"_s, u"E. Gil"_s, u"8"_s, u"Femenino"_s, u"Sin categoría"_s,
                      u"OTROS"_s, QString()},
                     // The row is shorter than the title row: its missing cells read empty.
                     {u"Luis Mar"_s, u"L. Mar"_s, u"11"_s, u"Masculino"_s, u"Sin categoría"_s,
                      u"OTROS"_s, QString()}}));
    }

    void fillsCellsByTheRules()
    {
        const QString text = u"nombre,marcador,categoria,sexo,estatus,club\n"
                             u"\"  GIL PÉREZ, ANA  \",,V40-F,,,\" CTM Lugo \"\n"
                             u"Eva Ruiz,Evita,,,DHF,\n"
                             u"Luis Mar,,SUB-21,,DHM,\n"
                             u"Carla Sanz,,Juvenil,x,otra,\n"_s;
        const PlayerCSV::ImportResult result = importOrFail(text.toUtf8());
        // Ana's gender comes from the "F" in V40-F, Eva's from DHF and Luis's from DHM, as their
        // gender cells are empty. Carla's "x" and "otra" say nothing, so she gets the defaults
        // Masculino and OTROS. Evita is kept because the file gives it; the other display names
        // are derived.
        QCOMPARE(describe(result.players),
                 (QList<QStringList> {{u"Ana Gil Pérez"_s, u"A. Gil"_s, QString(), u"Femenino"_s,
                                       u"Veterano +40"_s, u"OTROS"_s, u"CTM Lugo"_s},
                                      {u"Eva Ruiz"_s, u"Evita"_s, QString(), u"Femenino"_s,
                                       u"Sin categoría"_s, u"DHF"_s, QString()},
                                      {u"Luis Mar"_s, u"L. Mar"_s, QString(), u"Masculino"_s,
                                       u"Sub-21"_s, u"DHM"_s, QString()},
                                      {u"Carla Sanz"_s, u"C. Sanz"_s, QString(), u"Masculino"_s,
                                       u"Juvenil"_s, u"OTROS"_s, QString()}}));
    }

    void findsTheTitleRowWithinTenRows_data()
    {
        QTest::addColumn<int>("rowsAbove");
        QTest::addColumn<bool>("found");
        QTest::newRow("first row") << 0 << true;
        // Nine rows above put the titles in row ten, the last one searched; one more and the
        // import ends with NoNameColumn.
        QTest::newRow("tenth row") << 9 << true;
        QTest::newRow("eleventh row") << 10 << false;
    }

    void findsTheTitleRowWithinTenRows()
    {
        QFETCH(int, rowsAbove);
        QString text;
        for (int i = 0; i < rowsAbove; ++i)
            text += u"Temporada 2024-2025;Liga\n"_s;
        text += u"Nombre;Club\nAna Gil;CTM\n"_s;
        const auto outcome = PlayerCSV::parse(text);
        QFETCH(bool, found);
        QCOMPARE(std::holds_alternative<PlayerCSV::ImportResult>(outcome), found);
        if (!found)
            QCOMPARE(std::get<PlayerCSV::ImportError>(outcome),
                     PlayerCSV::ImportError::NoNameColumn);
    }

    void failsWithTheTypedErrors_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<std::optional<PlayerCSV::ImportError>>("error");
        // Empty input decodes without trouble, so the error is the missing name column and not
        // Unreadable. The same holds for a file with nothing but a mark.
        QTest::newRow("empty file")
            << QByteArray() << std::optional(PlayerCSV::ImportError::NoNameColumn);
        QTest::newRow("only a mark")
            << QByteArray("\xEF\xBB\xBF") << std::optional(PlayerCSV::ImportError::NoNameColumn);
        QTest::newRow("no name title") << QByteArray("LIC.;CLUB\n1;CTM\n")
                                       << std::optional(PlayerCSV::ImportError::NoNameColumn);
        QByteArray binary;
        // A repeatable byte pattern: 7919 is odd, so each run of 256 steps yields every byte value
        // once, zero included, and 4096 bytes hold 16 such runs.
        for (int i = 0; i < 4096; ++i)
            binary.append(char((i * 7919 + 13) % 256));
        QTest::newRow("binary") << binary << std::optional(PlayerCSV::ImportError::Unreadable);
        QTest::newRow("workbook") << QByteArray("PK\x03\x04\x14\0\x06\0\x08\0\0\0!\0", 14)
                                  << std::optional(PlayerCSV::ImportError::Unreadable);
    }

    void failsWithTheTypedErrors()
    {
        QFETCH(QByteArray, bytes);
        QTEST(errorOf(bytes), "error");
    }

    void errorTextsAreTheSpanishMessages()
    {
        // Compared word for word, so any change to the wording has to be made here too.
        QCOMPARE(PlayerCSV::message(PlayerCSV::ImportError::Unreadable),
                 u"No se ha podido leer el archivo. Guárdalo desde Excel como \"CSV UTF-8\" o "
                 u"\"CSV (delimitado por comas)\"."_s);
        QCOMPARE(PlayerCSV::message(PlayerCSV::ImportError::NoNameColumn),
                 u"No se encuentra la columna del nombre. La primera fila tiene que llevar los "
                 u"títulos (por ejemplo LIC., NOMBRE, CATEGORÍA, ESTATUS)."_s);
    }

    void exportsTheExactBytes()
    {
        const QByteArray header = "\xEF\xBB\xBFLIC.;NOMBRE;MARCADOR;CATEGOR\xC3\x8D"
                                  "A;SEXO;"
                                  "ESTATUS;CLUB\r\n";
        // An empty list still gives the mark and the title row.
        QCOMPARE(PlayerCSV::csvText({}), header);

        const QList<PlayerProfile> players {
            makePlayer(u" 7 "_s, u"Ruiz, Ana"_s, u"A. Ruiz"_s, Gender::Female, PlayerCategory::None,
                       PlayerStatus::Otros, u"CTM \"El Pilar\""_s),
            makePlayer(QString(), u"Íñigo Sáez"_s, u"I;S"_s, Gender::Male,
                       PlayerCategory::Veterano65, PlayerStatus::Sum, u"Club\nNorte"_s)};
        // Fields with a semicolon, comma, quote or line break are quoted, the comma too although
        // it is not the delimiter. Blanks around 7 are kept, no category gives an empty cell,
        // gender is one letter, and each row ends in CRLF while the line feed inside the club
        // stays as it is.
        QCOMPARE(PlayerCSV::csvText(players),
                 header
                     + QByteArray(" 7 ;\"Ruiz, Ana\";A. Ruiz;;F;OTROS;\"CTM \"\"El Pilar\"\"\"\r\n"
                                  ";\xC3\x8D\xC3\xB1igo S\xC3\xA1"
                                  "ez;\"I;S\";Veterano +65;M;SUM;"
                                  "\"Club\nNorte\"\r\n"));
    }

    void exportThenImportGivesTheSamePlayers()
    {
        QList<PlayerProfile> players;
        int n = 0;
        // Runs through each combination of gender, category and status, so a value that is written
        // in a form the import cannot read shows up here.
        for (Gender gender : allGenders) {
            for (PlayerCategory category : allPlayerCategories) {
                for (PlayerStatus status : allPlayerStatuses) {
                    ++n;
                    // The names are already in the form the import gives them, with a lower-case
                    // "de la", or they would come back changed. Every third player has no club.
                    players.append(makePlayer(QString::number(1000 + n),
                                              u"Ñuño Äbäñez de la Peña-Sáez %1"_s.arg(n),
                                              u"Ñ. \"Äbä\"; %1"_s.arg(n), gender, category, status,
                                              n % 3 ? u"Club Ñandú, Cádiz"_s : QString()));
                }
            }
        }
        players.append(makePlayer(u"7"_s, u"Zoë Brontë"_s, u"Z. Brontë"_s, Gender::Female,
                                  PlayerCategory::Alevin, PlayerStatus::Pdf, u"Norte\nSur"_s));
        const PlayerCSV::ImportResult result = importOrFail(PlayerCSV::csvText(players));
        QCOMPARE(result.recognizedColumns.size(), 7);
        QVERIFY(result.skipped.isEmpty());
        QCOMPARE(describe(result.players), describe(players));
    }

    void theTemplateReadsBack()
    {
        const QByteArray bytes = PlayerCSV::templateText();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBFLIC.;NOMBRE;"));
        QVERIFY(bytes.endsWith("\r\n"));
        // One line end for the titles and one for the sample row.
        QCOMPARE(bytes.count("\r\n"), 2);
        const PlayerCSV::ImportResult result = importOrFail(bytes);
        QCOMPARE(describe(result.players),
                 (QList<QStringList> {{u"Lucía Romero Vidal"_s, u"L. Romero"_s, u"12345"_s,
                                       u"Femenino"_s, u"Infantil"_s, u"DHF"_s, u"Mi club"_s}}));
    }
};

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included below for the
// program to link.
VELMORA_TEST_MAIN(TestPlayerCSV)
#include "tst_playercsv.moc"
