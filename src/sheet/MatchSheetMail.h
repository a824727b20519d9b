#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

struct MatchSheetData;

// The message that carries a saved match sheet: recipients, subject and body, built from the
// sheet's data in the interface language. Everything in it ends up on a mail program's command
// line, so only plain addresses are kept and control characters never reach it.
struct MatchSheetMail
{
    QStringList recipients;
    QString subject;
    QString body;

    bool operator==(const MatchSheetMail &) const = default;

    // The home team is named first. `dateText` is the long date of the encounter
    // (matchSheetDateText).
    static MatchSheetMail compose(const MatchSheetData &data, const QString &dateText);
};

// "Acta Home - Away", then " · Jornada <round>" and " · <competition>" when they are filled in.
QString matchSheetMailSubject(const MatchSheetData &data);

// A greeting, one sentence naming the encounter, its competition, date and city, the result when
// one team won more matches (and has a name), and a closing line.
QString matchSheetMailBody(const MatchSheetData &data, const QString &dateText);

// The date without weekday in the interface language ("es", "en", "fr", "de"; others read as
// English), in local time: "13 de marzo de 2025", "March 13, 2025", "13 mars 2025",
// "13. März 2025".
QString matchSheetDateText(const QDateTime &date, const QString &languageCode);

// Whether an address may be handed to the mail program: one "@" between a local part and a
// domain, no blanks or control characters, no leading "-" (read as an option) and none of
// : ? & ' " , ; < > \ (read as a URL, a query or a quote around it).
bool isSafeMailRecipient(const QString &address);

// The text without control characters; line feeds stay when `keepLineBreaks` is set.
QString withoutControlCharacters(const QString &text, bool keepLineBreaks);
