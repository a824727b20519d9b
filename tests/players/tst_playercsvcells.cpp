/*
 * Checks how the text of one CSV cell is understood, without any file around it: title keys, full
 * and short names, gender, category and status. Most tests are tables that feed one cell to one
 * function and compare the value. Categories are also read through translators, for which a small
 * in-memory catalogue is defined first. Unknown cells are expected to give a default or nothing at
 * all, never an error.
 */
#include "players/PlayerCSV.h"

#include "IsolatedHome.h"

#include <QTranslator>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Stands in for a compiled catalogue: category titles of one language.
class FakeCatalogue final : public QTranslator
{
public:
    explicit FakeCatalogue(QHash<QString, QString> titles)
        : m_titles(std::move(titles))
    { }

    // A QTranslator that has loaded no file reports itself as empty; this one has titles without a
    // file and must say so.
    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char * = nullptr,
                      int = -1) const override
    {
        // A null string means "no translation", so texts of other contexts are left alone. A
        // category title missing from the hash gives the same answer.
        if (qstrcmp(context, "PlayerCategory") != 0)
            return {};
        return m_titles.value(QString::fromUtf8(sourceText));
    }

private:
    // Maps the Spanish source title to its translation.
    QHash<QString, QString> m_titles;
};

} // namespace

class TestPlayerCSVCells : public QObject
{
    Q_OBJECT

private slots:
    void normalizedKey_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("abbreviation") << u"Lic."_s << u"LIC"_s;
        QTest::newRow("accent") << u"Categoría"_s << u"CATEGORIA"_s;
        // The ordinal sign and the full stop are both dropped, so "Nº." shrinks to "N"; the degree
        // sign below is treated the same way.
        QTest::newRow("ordinal sign") << u"Nº. Licencia"_s << u"N LICENCIA"_s;
        QTest::newRow("degree sign") << u"N° licence"_s << u"N LICENCE"_s;
        QTest::newRow("umlaut") << u"Vollständiger Name"_s << u"VOLLSTANDIGER NAME"_s;
        QTest::newRow("tilde") << u"año"_s << u"ANO"_s;
        QTest::newRow("decomposed") << u"Ge\u0301ne\u0301ro"_s << u"GENERO"_s;
        // Tab and no-break space are trimmed at the ends, but the two spaces between the words
        // stay two.
        QTest::newRow("blank ends, inner spaces kept")
            << u" \t nombre  completo\u00A0 "_s << u"NOMBRE  COMPLETO"_s;
        // Unlike those blanks, a line break at the end is not trimmed.
        QTest::newRow("line break kept") << u"nombre\n"_s << u"NOMBRE\n"_s;
    }

    void normalizedKey()
    {
        QFETCH(QString, text);
        QTEST(PlayerCSV::normalizedKey(text), "expected");
    }

    void normalizeFullName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("surnames, given name") << u"GARCÍA LÓPEZ, ANA"_s << u"Ana García López"_s;
        // The text after the comma moves to the front, and "de la" stays in small letters because
        // it no longer opens the name.
        QTest::newRow("particles") << u"DE LA TORRE, JUAN"_s << u"Juan de la Torre"_s;
        // Without a comma the order is kept, and a particle that is the first word gets its
        // capital.
        QTest::newRow("first word particle") << u"de la fuente pablo"_s << u"De la Fuente Pablo"_s;
        // With nothing after the comma there is no given name to move, so the name keeps its order
        // and its comma.
        QTest::newRow("trailing comma") << u"GARCÍA,"_s << u"García,"_s;
        QTest::newRow("blank after comma") << u"GARCÍA,  "_s << u"García,"_s;
        QTest::newRow("leading comma") << u",GARCÍA, ANA"_s << u"Ana García"_s;
        // Only the first comma divides the name: "Ruiz" goes to the end and "Ana, María" keeps its
        // own comma.
        QTest::newRow("second comma kept") << u"Ruiz, Ana, María"_s << u"Ana, María Ruiz"_s;
        QTest::newRow("hyphenated given name") << u"JOSE-MARÍA PÉREZ"_s << u"Jose-María Pérez"_s;
        // Parts joined by a hyphen are capitalised one by one, and the particle rule does not
        // reach them: "del-río" gives "Del-Río".
        QTest::newRow("hyphenated particle") << u"ana del-río"_s << u"Ana Del-Río"_s;
        QTest::newRow("empty hyphen part") << u"ana -ruiz"_s << u"Ana -Ruiz"_s;
        QTest::newRow("spaces collapse") << u"ana   \t maría\n ruiz"_s << u"Ana María Ruiz"_s;
        QTest::newRow("decomposed initial") << u"e\u0301mile zola"_s << u"E\u0301mile Zola"_s;
        QTest::newRow("particle words y and i")
            << u"PI I SUNYER, CARLES"_s << u"Carles Pi i Sunyer"_s;
    }

    void normalizeFullName()
    {
        QFETCH(QString, name);
        QTEST(PlayerCSV::normalizeFullName(name), "expected");
    }

    void shortDisplayName_data()
    {
        QTest::addColumn<QString>("fullName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("given name, two surnames") << u"Ana García López"_s << u"A. García"_s;
        // The word after the first is taken as the surname, even when it is a second given name.
        QTest::newRow("two given names") << u"José María Pérez"_s << u"J. María"_s;
        // Particles are carried along up to the first word that is not one, so the result is "J.
        // de la Torre" and not "J. de".
        QTest::newRow("particles carried") << u"Juan de la Torre"_s << u"J. de la Torre"_s;
        QTest::newRow("one word") << u"Pelé"_s << u"Pelé"_s;
        QTest::newRow("only particles after") << u"Ana de la"_s << u"A. de la"_s;
        QTest::newRow("accented initial") << u"Álvaro Gil"_s << u"Á. Gil"_s;
        // The initial is a whole visible character: the combining accent stays with its "A" and
        // the stop comes after both.
        QTest::newRow("decomposed initial") << u"A\u0301lvaro Gil"_s << u"A\u0301. Gil"_s;
        QTest::newRow("extra spaces") << u"  Ana   Gil "_s << u"A. Gil"_s;
    }

    void shortDisplayName()
    {
        QFETCH(QString, fullName);
        QTEST(PlayerCSV::shortDisplayName(fullName), "expected");
    }

    void gender_data()
    {
        QTest::addColumn<QString>("cell");
        // Each cell goes through both functions: parseGender takes it as a word or letter for the
        // gender, genderFromCode looks for the gender inside a category or division code. No row
        // expects an answer from both.
        QTest::addColumn<std::optional<Gender>>("fromWord");
        QTest::addColumn<std::optional<Gender>>("fromCode");
        const std::optional<Gender> none;
        const std::optional<Gender> male = Gender::Male;
        const std::optional<Gender> female = Gender::Female;
        QTest::newRow("Mujer") << u"Mujer"_s << female << none;
        QTest::newRow("F.") << u"F."_s << female << none;
        QTest::newRow("männlich") << u"männlich"_s << male << none;
        QTest::newRow("femme") << u"Femme"_s << female << none;
        QTest::newRow("H") << u"h"_s << male << none;
        QTest::newRow("W") << u"w"_s << female << none;
        QTest::newRow("X") << u"X"_s << none << none;
        QTest::newRow("empty") << QString() << none << none;
        QTest::newRow("veteran female code") << u"V40-F"_s << none << female;
        QTest::newRow("hyphen then blank letter") << u"ALE - m"_s << none << male;
        // What follows the hyphen is a number and not a gender letter, so the code tells nothing.
        QTest::newRow("hyphen then number") << u"SUB-21"_s << none << none;
        // Once there is a hyphen, only the part after it counts: "X" gives nothing, and the "F" of
        // DHF is not tried instead.
        QTest::newRow("hyphen beats division") << u"DHF-X"_s << none << none;
        QTest::newRow("division") << u"DHF"_s << none << female;
        // Stops, and the space in the next row, are ignored before the division is compared, so
        // the final "m" still tells the gender.
        QTest::newRow("division with stops") << u"s.u.m."_s << none << male;
        QTest::newRow("division with space") << u"PD M"_s << none << male;
        QTest::newRow("OTROS") << u"OTROS"_s << none << none;
    }

    void gender()
    {
        QFETCH(QString, cell);
        QTEST(PlayerCSV::parseGender(cell), "fromWord");
        QTEST(PlayerCSV::genderFromCode(cell), "fromCode");
    }

    void parseCategory_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<PlayerCategory>("expected");
        QTest::newRow("title with accent") << u"Sénior"_s << PlayerCategory::Senior;
        QTest::newRow("capitals") << u"SENIOR"_s << PlayerCategory::Senior;
        // The short code S23 is accepted as Sub-21, but the spelled-out "Sub-23" in the next row
        // is not.
        QTest::newRow("S23") << u"S23"_s << PlayerCategory::Sub21;
        QTest::newRow("Sub-23") << u"Sub-23"_s << PlayerCategory::None;
        QTest::newRow("Sub-21 title") << u"sub-21"_s << PlayerCategory::Sub21;
        QTest::newRow("veteran title") << u"Veterano +65"_s << PlayerCategory::Veterano65;
        // A veteran code needs its number directly after the letters: "V" alone and "V 40" both
        // give no category.
        QTest::newRow("V alone") << u"V"_s << PlayerCategory::None;
        QTest::newRow("V space 40") << u"V 40"_s << PlayerCategory::None;
        QTest::newRow("VET40") << u"VET40"_s << PlayerCategory::Veterano40;
        // Ages fall into the band that starts at or below them, so 59 gives 50 and 74 gives 70. 35
        // lies below the lowest band and still gives 40, and from 75 upwards there is one band.
        QTest::newRow("V35") << u"V35"_s << PlayerCategory::Veterano40;
        QTest::newRow("V40-F") << u"V40-F"_s << PlayerCategory::Veterano40;
        QTest::newRow("V59") << u"v59"_s << PlayerCategory::Veterano50;
        QTest::newRow("V60") << u"V60"_s << PlayerCategory::Veterano60;
        QTest::newRow("V65") << u"V65"_s << PlayerCategory::Veterano65;
        QTest::newRow("V74") << u"V74"_s << PlayerCategory::Veterano70;
        QTest::newRow("V75") << u"V75"_s << PlayerCategory::Veterano75;
        QTest::newRow("V90") << u"V90"_s << PlayerCategory::Veterano75;
        // The number does not fit in a 64-bit integer, yet it must land in the top band and not be
        // taken for an unknown cell.
        QTest::newRow("huge age") << u"V99999999999999999999"_s << PlayerCategory::Veterano75;
        QTest::newRow("prebenjamin accented") << u"PREBENJAMÍN"_s << PlayerCategory::Benjamin;
        QTest::newRow("code with gender") << u"INF-M"_s << PlayerCategory::Infantil;
        // The code "juv" is enough; the words after it are ignored.
        QTest::newRow("code then words") << u"juv 2ª año"_s << PlayerCategory::Juvenil;
        QTest::newRow("absoluto") << u"Absoluto"_s << PlayerCategory::Senior;
        QTest::newRow("none title") << u"Sin categoría"_s << PlayerCategory::None;
        QTest::newRow("empty") << QString() << PlayerCategory::None;
        QTest::newRow("unknown") << u"Cadete"_s << PlayerCategory::None;
    }

    void parseCategory()
    {
        QFETCH(QString, cell);
        QTEST(PlayerCSV::parseCategory(cell), "expected");
    }

    void categoryTitlesOfOtherLanguages()
    {
        const FakeCatalogue english(
            {{u"Infantil"_s, u"Under-15"_s}, {u"Veterano +40"_s, u"Veteran 40+"_s}});
        const FakeCatalogue german({{u"Infantil"_s, u"Schüler"_s}});
        // The list holds plain pointers to the two local catalogues, which outlive the calls
        // below.
        const QList<const QTranslator *> catalogues {&english, &german};
        QCOMPARE(PlayerCSV::parseCategory(u"UNDER-15"_s, catalogues), PlayerCategory::Infantil);
        // Translated titles are matched without regard to accents and case, so "Schuler" finds
        // "Schüler".
        QCOMPARE(PlayerCSV::parseCategory(u"Schuler"_s, catalogues), PlayerCategory::Infantil);
        QCOMPARE(PlayerCSV::parseCategory(u"veteran 40+"_s, catalogues),
                 PlayerCategory::Veterano40);
        // Without those catalogues the same cells are unknown (or read as a veteran code).
        QCOMPARE(PlayerCSV::parseCategory(u"UNDER-15"_s, {}), PlayerCategory::None);
        // The Spanish titles are known even with no catalogue given.
        QCOMPARE(PlayerCSV::parseCategory(u"Infantil"_s, {}), PlayerCategory::Infantil);
    }

    void parseStatus_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<PlayerStatus>("expected");
        QTest::newRow("small letters") << u"sum"_s << PlayerStatus::Sum;
        QTest::newRow("stops") << u"D.H.M."_s << PlayerStatus::Dhm;
        QTest::newRow("space inside") << u"DH M"_s << PlayerStatus::Dhm;
        // Digits are dropped like stops and spaces, so "SDF2" reads as SDF.
        QTest::newRow("digits dropped") << u"SDF2"_s << PlayerStatus::Sdf;
        QTest::newRow("Otros") << u"Otros"_s << PlayerStatus::Otros;
        QTest::newRow("empty") << QString() << PlayerStatus::Otros;
        // Only the codes are understood; a division written out in words falls back to Otros, as
        // an empty cell does.
        QTest::newRow("written out") << u"División de Honor masculina"_s << PlayerStatus::Otros;
    }

    void parseStatus()
    {
        QFETCH(QString, cell);
        QTEST(PlayerCSV::parseStatus(cell), "expected");
    }
};

VELMORA_TEST_MAIN(TestPlayerCSVCells)
#include "tst_playercsvcells.moc"
