/*
 * Checks the list of countries and the flag made from a country code. The list tests read the one
 * list that Country::all() hands out, looking for complete and distinct entries and for the order
 * a Spanish collator gives their names. The flag test feeds countryFlag() codes, some malformed,
 * and compares the Unicode scalars it builds.
 */
#include "app/Country.h"

#include "IsolatedHome.h"

#include <QCollator>
#include <QSet>
#include <QtTest>

class TestCountry final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listHasEveryTwoLetterRegionOnceWithASpanishName()
    {
        const QList<Country> &countries = Country::all();
        QVERIFY(countries.size() > 240);
        // The same object must come back on each call, so a reference to the list can be kept.
        QCOMPARE(&Country::all(), &countries);
        QSet<QString> codes;
        for (const Country &country : countries) {
            QCOMPARE(country.code.size(), 2);
            QVERIFY2(country.code.at(0).isUpper() && country.code.at(1).isUpper()
                         && country.code.at(0).isLetter() && country.code.at(1).isLetter(),
                     qPrintable(country.code));
            QVERIFY(!country.name.isEmpty());
            QVERIFY(!codes.contains(country.code));
            codes.insert(country.code);
        }
        const auto nameOf = [&countries](const QString &code) {
            for (const Country &country : countries) {
                if (country.code == code)
                    return country.name;
            }
            return QString();
        };
        QCOMPARE(nameOf(QStringLiteral("ES")), QStringLiteral("España"));
        QCOMPARE(nameOf(QStringLiteral("DE")), QStringLiteral("Alemania"));
        QCOMPARE(nameOf(QStringLiteral("PT")), QStringLiteral("Portugal"));
    }

    void listIsInSpanishNameOrder()
    {
        const QList<Country> &countries = Country::all();
        const auto indexOf = [&countries](const QString &code) {
            for (qsizetype i = 0; i < countries.size(); ++i) {
                if (countries.at(i).code == code)
                    return i;
            }
            return qsizetype(-1);
        };
        // Alemania comes before Austria although AT sorts before DE, so the order is by name and
        // not by code.
        QVERIFY(indexOf(QStringLiteral("DE")) < indexOf(QStringLiteral("AT")));
        QCOMPARE(countries.first().code, QStringLiteral("AF"));
        QCollator spanish(QLocale(QLocale::Spanish, QLocale::Spain));
        for (qsizetype i = 1; i < countries.size(); ++i) {
            QVERIFY2(spanish.compare(countries.at(i - 1).name, countries.at(i).name) <= 0,
                     qPrintable(countries.at(i).name));
        }
    }

    void countryFlag_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QList<uint>>("scalars");

        QTest::newRow("upper case") << "ES" << QList<uint> {0x1F1EA, 0x1F1F8};
        QTest::newRow("lower case") << "es" << QList<uint> {0x1F1EA, 0x1F1F8};
        QTest::newRow("empty") << "" << QList<uint> {};
        // Only A to Z count, in either case: each becomes 0x1F1E6 plus its place in the alphabet
        // from 0. E is 4 and gives 0x1F1EA, S is 18 and gives 0x1F1F8; the 1 between them leaves
        // no trace.
        QTest::newRow("digit dropped") << "E1S" << QList<uint> {0x1F1EA, 0x1F1F8};
        QTest::newRow("accented letter dropped") << "ÉS" << QList<uint> {0x1F1F8};
        QTest::newRow("three letters") << "AZX" << QList<uint> {0x1F1E6, 0x1F1FF, 0x1F1FD};
    }

    void countryFlag()
    {
        QFETCH(QString, code);
        QFETCH(QList<uint>, scalars);
        // The leading :: is needed because this slot has the same name as the function. UTF-16
        // spends two units on each of these symbols, so the comparison is made on whole scalars.
        QCOMPARE(::countryFlag(code).toUcs4(), scalars);
    }
};

VELMORA_TEST_MAIN(TestCountry)
#include "tst_country.moc"
