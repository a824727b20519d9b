#include "players/PlayerCSV.h"

#include <QCoreApplication>

namespace PlayerCSV {

namespace {

constexpr QChar delimiter = u';';
constexpr QStringView lineEnd = u"\r\n";

QString categoryField(PlayerCategory category)
{
    return category == PlayerCategory::None ? QString() : title(category);
}

void appendLine(QString &text, const QStringList &fields)
{
    text.append(fields.join(delimiter));
    text.append(lineEnd);
}

} // namespace

QStringList exportHeaders()
{
    return {
        //: Título de columna del Excel de jugadores: número de licencia
        QCoreApplication::translate("PlayerCSV", "LIC."),
        //: Título de columna del Excel de jugadores
        QCoreApplication::translate("PlayerCSV", "NOMBRE"),
        //: Título de columna del Excel de jugadores: nombre corto en el marcador
        QCoreApplication::translate("PlayerCSV", "MARCADOR"),
        //: Título de columna del Excel de jugadores
        QCoreApplication::translate("PlayerCSV", "CATEGORÍA"),
        //: Título de columna del Excel de jugadores
        QCoreApplication::translate("PlayerCSV", "SEXO"),
        //: Título de columna del Excel de jugadores
        QCoreApplication::translate("PlayerCSV", "ESTATUS"),
        //: Título de columna del Excel de jugadores
        QCoreApplication::translate("PlayerCSV", "CLUB"),
    };
}

QString genderLetter(Gender gender)
{
    return gender == Gender::Female ? QStringLiteral("F") : QStringLiteral("M");
}

QString quoteField(const QString &field)
{
    const bool needsQuotes = field.contains(u';') || field.contains(u'"') || field.contains(u',')
        || field.contains(u'\n') || field.contains(u'\r');
    if (!needsQuotes)
        return field;
    QString quoted = field;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QByteArray csvText(const QList<PlayerProfile> &players)
{
    // The byte-order mark makes spreadsheet programs read the file as UTF-8 rather than as the
    // system's 8-bit encoding, and ";" is the separator they expect where the decimal sign is a
    // comma.
    QString text(QChar(0xFEFF));
    text.reserve(64 * (players.size() + 1));
    appendLine(text, exportHeaders());
    for (const PlayerProfile &player : players) {
        appendLine(text,
                   {quoteField(player.license), quoteField(player.fullName),
                    quoteField(player.displayName), quoteField(categoryField(player.category)),
                    quoteField(genderLetter(player.gender)), quoteField(rawValue(player.status)),
                    quoteField(player.club)});
    }
    return text.toUtf8();
}

QByteArray templateText()
{
    PlayerProfile sample;
    sample.license = QStringLiteral("12345");
    sample.fullName = QStringLiteral("Lucía Romero Vidal");
    sample.displayName = shortDisplayName(sample.fullName);
    sample.gender = Gender::Female;
    sample.category = PlayerCategory::Infantil;
    sample.status = PlayerStatus::Dhf;
    sample.club = QCoreApplication::translate("PlayerCSV", "Mi club");
    return csvText({sample});
}

} // namespace PlayerCSV
