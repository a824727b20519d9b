/*
 * Composes the mail that goes with a match sheet, without sending it. MatchSheetMail::compose()
 * filters the recipients, builds the subject and the body from the same data, and strips control
 * characters from both as the last step. Both texts name the home team first and leave out details
 * that are empty. The date arrives in compose() as finished text; a separate function here writes
 * one out for a given language.
 */
#include "sheet/MatchSheetMail.h"

#include "sheet/MatchSheetData.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

const char *const mailContext = "MatchSheetMail";

// The context must match the one in the QT_TRANSLATE_NOOP marks, or the Spanish source text is
// used.
QString mailText(const char *key)
{
    return QCoreApplication::translate(mailContext, key);
}

struct HomeAndAway
{
    QString home;
    QString away;
};

// Puts the two names in home and away order, so the texts below need not ask which team is at
// home.
HomeAndAway homeAndAway(const MatchSheetData &data)
{
    if (data.homeIsABC())
        return {data.abcTeamName, data.xyzTeamName};
    return {data.xyzTeamName, data.abcTeamName};
}

} // namespace

QString matchSheetMailSubject(const MatchSheetData &data)
{
    const auto [home, away] = homeAndAway(data);
    // Both names go in through one arg() call, so a "%2" inside a team name is not taken for a
    // place to fill. A full subject reads "Acta A - B · Jornada 5 · Liga".
    QString subject
        = mailText(QT_TRANSLATE_NOOP("MatchSheetMail", "Acta %1 - %2")).arg(home, away);
    if (!data.info.round.isEmpty())
        subject += mailText(QT_TRANSLATE_NOOP("MatchSheetMail", " · Jornada %1"))
                       .arg(data.info.round);
    if (!data.info.competition.isEmpty())
        subject += QStringLiteral(" · ") + data.info.competition;
    return subject;
}

QString matchSheetMailBody(const MatchSheetData &data, const QString &dateText)
{
    const auto [home, away] = homeAndAway(data);
    const MatchSheetInfo &info = data.info;
    QString body
        = mailText(QT_TRANSLATE_NOOP("MatchSheetMail", "Hola:")) + QStringLiteral("\n\n");
    body += mailText(QT_TRANSLATE_NOOP("MatchSheetMail", "Adjunto el acta del encuentro %1 - %2"))
                .arg(home, away);
    // The round is mentioned only along with a competition: "(Liga, jornada 5)" or "(Liga)". In
    // the first form the closing bracket is part of the translated text, so translations must keep
    // it.
    if (!info.competition.isEmpty()) {
        body += QStringLiteral(" (") + info.competition;
        if (!info.round.isEmpty())
            body
                += mailText(QT_TRANSLATE_NOOP("MatchSheetMail", ", jornada %1)")).arg(info.round);
        else
            body += QLatin1Char(')');
    }
    body += mailText(QT_TRANSLATE_NOOP("MatchSheetMail", ", jugado el %1")).arg(dateText);
    // The full stop belongs to the city text, so the other branch has to add its own.
    if (!info.city.isEmpty())
        body += mailText(QT_TRANSLATE_NOOP("MatchSheetMail", " en %1.")).arg(info.city);
    else
        body += QLatin1Char('.');
    body += QLatin1Char('\n');

    const auto [abcWon, xyzWon] = data.matchesWon();
    const std::optional<bool> abcIsWinner = data.winnerIsABC();
    // The default only gives the reference something to bind to when there is no winner; the next
    // test then leaves the result out.
    const QString &winner = abcIsWinner.value_or(true) ? data.abcTeamName : data.xyzTeamName;
    if (abcIsWinner && !winner.isEmpty()) {
        // The score stays in ABC and XYZ order, whichever team is at home: "Resultado: A 4 - 2 B.
        // Gana A."
        body += QLatin1Char('\n')
            + mailText(QT_TRANSLATE_NOOP("MatchSheetMail", "Resultado: %1 %2 - %3 %4. Gana %5."))
                  .arg(data.abcTeamName, QString::number(abcWon), QString::number(xyzWon),
                       data.xyzTeamName, winner)
            + QLatin1Char('\n');
    }
    body += QLatin1Char('\n') + mailText(QT_TRANSLATE_NOOP("MatchSheetMail", "Un saludo."))
        + QLatin1Char('\n');
    return body;
}

QString matchSheetDateText(const QDateTime &date, const QString &languageCode)
{
    // Written out per language: the locale's long format would add the weekday.
    QString pattern = QStringLiteral("MMMM d, yyyy");
    // A language other than the three below gets the English pattern and month names.
    QString language = QStringLiteral("en");
    if (languageCode == QLatin1String("es")) {
        // The quotes keep "de" as plain text; without them the d would be read as the day.
        pattern = QStringLiteral("d 'de' MMMM 'de' yyyy");
        language = languageCode;
    } else if (languageCode == QLatin1String("fr")) {
        pattern = QStringLiteral("d MMMM yyyy");
        language = languageCode;
    } else if (languageCode == QLatin1String("de")) {
        pattern = QStringLiteral("d. MMMM yyyy");
        language = languageCode;
    }
    // The day is taken in local time: 23:30 UTC falls on the next day where the clock is an hour
    // ahead.
    return QLocale(language).toString(date.toLocalTime().date(), pattern);
}

bool isSafeMailRecipient(const QString &address)
{
    static const QString forbidden = QStringLiteral(":?&'\",;<>\\");
    // Requires exactly one @ with text on both sides. A missing one gives -1 and a leading one 0,
    // so one test covers both; "a@" fails as the last position and "a@b@c" on the second search.
    const qsizetype at = address.indexOf(QLatin1Char('@'));
    if (at <= 0 || at == address.size() - 1 || address.indexOf(QLatin1Char('@'), at + 1) >= 0)
        return false;
    // Only the first position counts, so "ana-b@c" passes.
    if (address.startsWith(QLatin1Char('-')))
        return false;
    for (const QChar c : address) {
        if (c.isSpace() || c.category() == QChar::Other_Control || forbidden.contains(c))
            return false;
    }
    return true;
}

// Drops the characters without putting a space in their place, so "A\nB" becomes "AB" unless line
// breaks are kept. Tabs and carriage returns go in both modes.
QString withoutControlCharacters(const QString &text, bool keepLineBreaks)
{
    QString cleaned;
    cleaned.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() != QChar::Other_Control || (keepLineBreaks && c == QLatin1Char('\n')))
            cleaned.append(c);
    }
    return cleaned;
}

MatchSheetMail MatchSheetMail::compose(const MatchSheetData &data, const QString &dateText)
{
    MatchSheetMail mail;
    // Refused addresses are left out without notice, so the list can end up empty. The others keep
    // their order.
    for (const QString &address : data.info.recipientList()) {
        if (isSafeMailRecipient(address))
            mail.recipients.append(address);
    }
    // The subject has to stay on one line, while the body needs its line breaks between
    // paragraphs.
    mail.subject = withoutControlCharacters(matchSheetMailSubject(data), false);
    mail.body = withoutControlCharacters(matchSheetMailBody(data, dateText), true);
    return mail;
}
