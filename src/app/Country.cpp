/*
 * Loads the country list from an embedded tab-separated table on first use and builds flag emoji
 * from region codes. The two parts are independent: countryFlag() does not look the code up in the
 * list.
 */
#include "app/Country.h"

#include <QFile>

// Hashes the same two fields that operator== compares, so equal countries hash alike.
size_t qHash(const Country &country, size_t seed) noexcept
{
    return qHashMulti(seed, country.code, country.name);
}

const QList<Country> &Country::all()
{
    // The table is generated once from ICU and embedded, already in Spanish order.
    static const QList<Country> countries = [] {
        QList<Country> list;
        QFile file(QStringLiteral(":/velmora/countries/countries_es.tsv"));
        // An empty list returned here is kept as well: the table is not tried again.
        if (!file.open(QIODevice::ReadOnly))
            return list;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QStringView line : QStringView(text).split(u'\n', Qt::SkipEmptyParts)) {
            const qsizetype tab = line.indexOf(u'\t');
            // A line counts only with its tab right after two characters, as in "ES", tab, name.
            if (tab != 2)
                continue;
            const QStringView code = line.first(2);
            const QStringView name = line.sliced(3).trimmed();
            const bool letters = code.at(0).isLetter() && code.at(1).isLetter();
            if (letters && !name.isEmpty())
                list.append({code.toString(), name.toString()});
        }
        return list;
    }();
    return countries;
}

QString countryFlag(const QString &code)
{
    constexpr char32_t regionalIndicatorOffset = 127397;
    QString flag;
    for (const QChar character : code.toUpper()) {
        const char16_t letter = character.unicode();
        if (letter >= u'A' && letter <= u'Z') {
            // "E" is 69, and 69 + 127397 = 127466 (U+1F1EA), too large for one QChar, hence the
            // surrogate pair.
            const char32_t symbol = letter + regionalIndicatorOffset;
            flag.append(QChar::highSurrogate(symbol));
            flag.append(QChar::lowSurrogate(symbol));
        }
    }
    return flag;
}
