/*
 * Turns the text of single cells into names, genders, categories and statuses. Codes, words and
 * titles are compared after normalizedKey, so the tables here have to be written in its form:
 * upper case, without accents or full stops. A category is looked for first as a whole title, then
 * as a code, then as a veteran's age. A cell that is not recognised gives None, Otros or no
 * gender, not an error. The catalogues and their titles are loaded on first use and kept from then
 * on.
 */
#include "players/PlayerCSV.h"

#include "players/PlayerText.h"

#include <QCoreApplication>
#include <QTranslator>

#include <limits>
#include <memory>
#include <vector>

namespace PlayerCSV {

namespace {

using CategoryTitles = QList<std::pair<QString, PlayerCategory>>;

// The codes are compared with the first token of a key, so one that holds a space or a hyphen
// would never match.
struct CategoryCodes
{
    PlayerCategory category;
    QStringList codes;
};

const QList<CategoryCodes> &categoryCodes()
{
    static const QList<CategoryCodes> codes {
        {PlayerCategory::Benjamin, {"PBE", "PREB", "PREBENJAMIN", "BEN", "BENJAMIN"}},
        {PlayerCategory::Alevin, {"ALE", "ALEVIN"}},
        {PlayerCategory::Infantil, {"INF", "INFANTIL"}},
        {PlayerCategory::Juvenil, {"JUV", "JUVENIL", "S19", "SUB19"}},
        {PlayerCategory::Sub21, {"S21", "S23", "SUB21", "SUB23"}},
        {PlayerCategory::Senior, {"SEN", "SENIOR", "ABS", "ABSOLUTO"}},
    };
    return codes;
}

// Compared with the whole key, not with a part of it: "Männlich" matches as "MANNLICH".
const QStringList &maleWords()
{
    static const QStringList words {"M",   "MASCULINO", "HOMBRE", "H",        "MALE",
                                    "MAN", "MASCULIN",  "HOMME",  "MANNLICH", "MANN"};
    return words;
}

const QStringList &femaleWords()
{
    static const QStringList words {"F",       "FEMENINO", "MUJER", "FEMALE",   "WOMAN",
                                    "FEMININ", "FEMME",    "W",     "WEIBLICH", "FRAU"};
    return words;
}

// The catalogues whose category titles the reader knows, in this order; the Spanish titles are
// the source texts, so a missing Spanish catalogue changes nothing.
constexpr std::array<const char *, 4> localisationNames {"es", "en", "fr", "de"};

// Lists the source title of each category, then its title in each catalogue. Where a catalogue has
// no translation the source title is repeated, which does no harm because it names the same
// category again.
CategoryTitles titlesFor(const QList<const QTranslator *> &localisations)
{
    CategoryTitles titles;
    for (PlayerCategory category : allPlayerCategories) {
        const QString raw = rawValue(category);
        // Kept in a variable because translate takes a plain pointer, which has to stay valid
        // through the inner loop.
        const QByteArray source = raw.toUtf8();
        titles.append({normalizedKey(raw), category});
        for (const QTranslator *localisation : localisations) {
            const QString translated
                = localisation->translate("PlayerCategory", source.constData());
            titles.append({normalizedKey(translated.isEmpty() ? raw : translated), category});
        }
    }
    return titles;
}

// Built once, on the first call, so an import does not translate the titles again for each row.
const CategoryTitles &bundledTitles()
{
    static const CategoryTitles titles = titlesFor(bundledLocalisations());
    return titles;
}

// The first piece of a key split at hyphens and spaces; the whole key when it has none.
QString firstToken(const QString &key)
{
    // Leading separators are skipped: "V40-F" gives "V40", "-ALE" gives "ALE", and "--" comes back
    // whole.
    const auto isSeparator = [](QChar c) { return c == u'-' || c == u' '; };
    qsizetype begin = 0;
    while (begin < key.size() && isSeparator(key[begin]))
        ++begin;
    if (begin == key.size())
        return key;
    qsizetype end = begin;
    while (end < key.size() && !isSeparator(key[end]))
        ++end;
    return key.sliced(begin, end - begin);
}

PlayerCategory parseCategoryWith(const QString &cell, const CategoryTitles &titles)
{
    const QString key = normalizedKey(cell);
    if (key.isEmpty())
        return PlayerCategory::None;
    // Whole titles come before the token, because a title of several words would lose all but its
    // first one there.
    for (const auto &[title, category] : titles) {
        if (title == key)
            return category;
    }

    // "ALE-M" is looked up as "ALE" and gives Alevin; the letter after the hyphen is left to
    // genderFromCode.
    const QString token = firstToken(key);
    for (const CategoryCodes &entry : categoryCodes()) {
        if (entry.codes.contains(token))
            return entry.category;
    }

    if (!token.startsWith(u'V'))
        return PlayerCategory::None;
    // Veteran codes carry the age: "V40", "VET50", "V65F". A token without digits ("V" of
    // "V 40") names no band.
    bool hasDigits = false;
    qint64 age = 0;
    for (QChar c : token) {
        if (!c.isDigit())
            continue;
        hasDigits = true;
        // Stops adding digits once the value reaches the largest int, so a long run of digits
        // cannot overflow the 64-bit age. Such a number still ends in the last band.
        if (age < std::numeric_limits<int>::max())
            age = age * 10 + c.digitValue();
    }
    if (!hasDigits)
        return PlayerCategory::None;
    // Each bound is the first age of the next band: "V49" gives Veterano40, "V65F" gives
    // Veterano65, and 75 or more gives Veterano75. An age below 40 falls in the first band too.
    if (age < 50)
        return PlayerCategory::Veterano40;
    if (age < 60)
        return PlayerCategory::Veterano50;
    if (age < 65)
        return PlayerCategory::Veterano60;
    if (age < 70)
        return PlayerCategory::Veterano65;
    if (age < 75)
        return PlayerCategory::Veterano70;
    return PlayerCategory::Veterano75;
}

// Walks by code point, so a letter stored as a surrogate pair is tested and kept as a whole. "DHM
// 2" gives "DHM".
QString lettersOf(const QString &text)
{
    QString letters;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair
            = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        if (QChar::isLetter(c))
            letters.append(text.sliced(i, pair ? 2 : 1));
        // Steps over the second half of a pair; the loop itself steps over the first.
        i += pair ? 1 : 0;
    }
    return letters;
}

bool isParticle(const QString &word)
{
    return particles().contains(word.toLower());
}

// Takes a whole character, not one UTF-16 unit, so an initial keeps a combining accent that
// follows it.
QString firstCharacter(const QString &word)
{
    return word.left(PlayerText::characterLength(word, 0));
}

} // namespace

// The static vector owns the translators for the rest of the program; the list handed out holds
// plain pointers that callers must not delete. A catalogue that fails to load is left out, and its
// place is not kept.
QList<const QTranslator *> bundledLocalisations()
{
    static const std::vector<std::unique_ptr<QTranslator>> loaded = [] {
        std::vector<std::unique_ptr<QTranslator>> translators;
        for (const char *name : localisationNames) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(QStringLiteral(":/i18n/velmora_") + QLatin1String(name)))
                translators.push_back(std::move(translator));
        }
        return translators;
    }();
    QList<const QTranslator *> result;
    for (const auto &translator : loaded)
        result.append(translator.get());
    return result;
}

const QStringList &particles()
{
    static const QStringList words {"de", "del", "la", "las", "los", "y",
                                    "i",  "da",  "do", "dos", "van", "von"};
    return words;
}

QString normalizedKey(const QString &text)
{
    QString key = PlayerText::folded(text).toUpper();
    key.remove(u'.');
    key.remove(QChar(0x00BA)); // masculine ordinal sign, as in "Nº"
    key.remove(QChar(0x00B0)); // degree sign, often typed for it
    // Trimmed last, since removing a sign can leave a blank at an end: ". NOMBRE" gives "NOMBRE".
    return PlayerText::trimmedBlanks(key);
}

QString normalizeFullName(const QString &name)
{
    // "Surnames, given names": split at the first comma, not counting empty pieces.
    QList<QStringView> pieces;
    const QStringView view(name);
    qsizetype start = 0;
    // Ends at the first comma with text before it, so there are at most two pieces and later
    // commas stay in the second. The pieces are views into `name`, not copies.
    for (qsizetype i = 0; i < view.size() && pieces.isEmpty(); ++i) {
        if (view[i] != u',' || PlayerText::characterLength(view, i) != 1)
            continue;
        if (i > start)
            pieces.append(view.sliced(start, i - start));
        start = i + 1;
    }
    if (start < view.size())
        pieces.append(view.sliced(start));

    QString working = name;
    if (pieces.size() == 2) {
        const QString surnames = PlayerText::trimmedBlanks(pieces[0]);
        const QString givenNames = PlayerText::trimmedBlanks(pieces[1]);
        // Swapped only when something stands after the comma: "GARCÍA, ANA" becomes "ANA GARCÍA",
        // while with blanks there the name stays as typed.
        if (!givenNames.isEmpty())
            working = givenNames + u' ' + surnames;
    }

    QStringList words;
    qsizetype wordStart = -1;
    // Runs one step past the end so that the last word is closed too; the size is tested first,
    // before working[i] is read. Runs of blanks give no empty words.
    for (qsizetype i = 0; i <= working.size(); ++i) {
        const bool separator = i == working.size() || PlayerText::isWhitespaceOrNewline(working[i]);
        if (!separator && wordStart < 0)
            wordStart = i;
        if (separator && wordStart >= 0) {
            // The count of words so far is the position, which is 0 for the first word.
            words.append(capitalizeWord(words.size(), working.sliced(wordStart, i - wordStart)));
            wordStart = -1;
        }
    }
    return words.join(u' ');
}

QString capitalizeWord(qsizetype position, const QString &word)
{
    const QString lower = word.toLower();
    // A particle that opens the name is capitalised like other words: "DE LA TORRE" gives "De la
    // Torre".
    if (position != 0 && particles().contains(lower))
        return lower;
    // Empty parts are kept so that joining restores each hyphen: "PÉREZ-GIL" gives "Pérez-Gil".
    QStringList parts = lower.split(u'-', Qt::KeepEmptyParts);
    for (QString &part : parts) {
        if (part.isEmpty())
            continue;
        const qsizetype first = PlayerText::characterLength(part, 0);
        part = part.left(first).toUpper() + part.mid(first);
    }
    return parts.join(u'-');
}

QString shortDisplayName(const QString &fullName)
{
    const QStringList words = fullName.split(u' ', Qt::SkipEmptyParts);
    if (words.size() < 2)
        return fullName;
    QStringList taken;
    // Particles are taken along up to the first word that is not one: "Ana de la Torre Gil" gives
    // "A. de la Torre". A name of one word was returned unchanged above.
    for (qsizetype i = 1; i < words.size(); ++i) {
        taken.append(words[i]);
        if (!isParticle(words[i]))
            break;
    }
    return firstCharacter(words.first()) + QStringLiteral(". ") + taken.join(u' ');
}

std::optional<Gender> parseGender(const QString &cell)
{
    const QString key = normalizedKey(cell);
    if (maleWords().contains(key))
        return Gender::Male;
    if (femaleWords().contains(key))
        return Gender::Female;
    return std::nullopt;
}

std::optional<Gender> genderFromCode(const QString &cell)
{
    const QString key = normalizedKey(cell);
    const qsizetype hyphen = key.lastIndexOf(u'-');
    if (hyphen >= 0) {
        // "V40-F", "ALE-M": the letter after the last hyphen, and nothing else, decides.
        const QString suffix = PlayerText::trimmedBlanks(QStringView(key).sliced(hyphen + 1));
        if (suffix == u"M")
            return Gender::Male;
        if (suffix == u"F")
            return Gender::Female;
        return std::nullopt;
    }
    // Without a hyphen the letters are read as a division, so "DHM 2" counts as "DHM" and gives
    // Male.
    const std::optional<PlayerStatus> division = playerStatusFromRaw(lettersOf(key));
    if (!division)
        return std::nullopt;
    switch (*division) {
    case PlayerStatus::Sum:
    case PlayerStatus::Dhm:
    case PlayerStatus::Pdm:
    case PlayerStatus::Sdm:
        return Gender::Male;
    case PlayerStatus::Suf:
    case PlayerStatus::Dhf:
    case PlayerStatus::Pdf:
    case PlayerStatus::Sdf:
        return Gender::Female;
    case PlayerStatus::Otros:
        break;
    }
    return std::nullopt;
}

PlayerCategory parseCategory(const QString &cell)
{
    return parseCategoryWith(cell, bundledTitles());
}

// Builds its titles anew on each call, unlike the overload above, which reuses one list.
PlayerCategory parseCategory(const QString &cell, const QList<const QTranslator *> &localisations)
{
    return parseCategoryWith(cell, titlesFor(localisations));
}

PlayerStatus parseStatus(const QString &cell)
{
    // Digits, blanks and hyphens do not count: "D.H.M. 1" is looked up as "DHM".
    return playerStatusFromRaw(lettersOf(normalizedKey(cell))).value_or(PlayerStatus::Otros);
}

} // namespace PlayerCSV
