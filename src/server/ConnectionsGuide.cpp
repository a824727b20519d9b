/*
 * Builds the texts, addresses and table rows of a help window from constant tables, and turns
 * server and network check results into a level plus a sentence. The Spanish strings serve as both
 * source text and translation key, and the calls that return display text look them up anew, so a
 * later call follows a language change. No state is kept here: the port, port status and check
 * results come in as arguments. The two line functions test their conditions in order of
 * precedence, and the first match decides.
 */
#include "server/ConnectionsGuide.h"

#include "engine/RawValueTable.h"

#include <QCoreApplication>

namespace ConnectionsGuide {

namespace {

// Must equal the literal repeated in each QT_TRANSLATE_NOOP, because the extraction tool reads
// only literals. With a different context the lookup finds nothing and the Spanish text is shown.
constexpr char context[] = "HelpOBSView";

QString translated(const char *text)
{
    return QCoreApplication::translate(context, text);
}

// The macro only marks the titles for extraction and leaves them in Spanish, so they can double as
// stored values. Rewording one orphans both its translations and a setting saved under the old
// title.
constexpr RawValueTable<Section, 5> sectionTitles {{
    {Section::Obs, QT_TRANSLATE_NOOP("HelpOBSView", "OBS")},
    {Section::Mobile, QT_TRANSLATE_NOOP("HelpOBSView", "Móvil y tablet")},
    {Section::StreamDeck, QT_TRANSLATE_NOOP("HelpOBSView", "Stream Deck")},
    {Section::Keyboard, QT_TRANSLATE_NOOP("HelpOBSView", "Teclado")},
    {Section::Diagnosis, QT_TRANSLATE_NOOP("HelpOBSView", "Diagnóstico")},
}};

QString loopbackAddress(quint16 port)
{
    return QStringLiteral("http://127.0.0.1:") + QString::number(port);
}

} // namespace

QString rawValue(Section section)
{
    return rawValueIn(sectionTitles, section);
}

std::optional<Section> sectionFromRawValue(const QString &text)
{
    return valueFromRaw(sectionTitles, text);
}

QString title(Section section)
{
    // The translator reads its source as UTF-8, which keeps the accent of "Móvil y tablet" intact.
    // The temporary byte array lives until the full expression ends, so the pointer stays valid
    // during the call.
    return translated(rawValue(section).toUtf8().constData());
}

QString symbolName(Section section)
{
    switch (section) {
    case Section::Obs:
        return QStringLiteral("video");
    case Section::Mobile:
        return QStringLiteral("iphone");
    case Section::StreamDeck:
        return QStringLiteral("square.grid.3x2");
    case Section::Keyboard:
        return QStringLiteral("keyboard");
    case Section::Diagnosis:
        return QStringLiteral("stethoscope");
    }
    // Reached only by a value outside the enumerators, which gets a null string.
    return {};
}

QString obsAddress(quint16 port)
{
    return loopbackAddress(port) + QStringLiteral("/obs");
}

QList<StreamDeckRow> streamDeckRows()
{
    const auto row = [](const char *label, const char *path) {
        return StreamDeckRow {translated(label), QString::fromLatin1(path)};
    };
    return {
        row(QT_TRANSLATE_NOOP("HelpOBSView", "Punto izquierda"), "/addPointLeft"),
        row(QT_TRANSLATE_NOOP("HelpOBSView", "Punto derecha"), "/addPointRight"),
        row(QT_TRANSLATE_NOOP("HelpOBSView", "Quitar punto izquierda"), "/subtractPointLeft"),
        row(QT_TRANSLATE_NOOP("HelpOBSView", "Quitar punto derecha"), "/subtractPointRight"),
        row(QT_TRANSLATE_NOOP("HelpOBSView", "Tiempo muerto izquierda"), "/timeoutLeft"),
        row(QT_TRANSLATE_NOOP("HelpOBSView", "Tiempo muerto derecha"), "/timeoutRight"),
        row(QT_TRANSLATE_NOOP("HelpOBSView", "Cambiar saque"), "/changeService"),
        row(QT_TRANSLATE_NOOP("HelpOBSView", "Cambiar lados"), "/changeViews"),
        row(QT_TRANSLATE_NOOP("HelpOBSView", "Calentamiento / Comenzar partido (una tecla)"),
            "/warmUpOrStart"),
        row(QT_TRANSLATE_NOOP("HelpOBSView", "Confirmar set / Empezar set (una tecla)"),
            "/confirmOrBeginSet"),
        row(QT_TRANSLATE_NOOP("HelpOBSView", "Diapositivas en OBS"), "/toggleSlides"),
    };
}

QString commandAddress(const QString &path, quint16 port)
{
    return loopbackAddress(port) + path;
}

QList<Remote> remotes()
{
    return {
        {translated(QT_TRANSLATE_NOOP("HelpOBSView", "Mando de partido rápido")),
         QStringLiteral("bolt.fill"), QString::fromLatin1(quickRemotePage),
         remoteSheetTitle(QString::fromLatin1(quickRemotePage))},
        {translated(QT_TRANSLATE_NOOP("HelpOBSView", "Mando de encuentro")),
         QStringLiteral("person.3.fill"), QString::fromLatin1(teamRemotePage),
         remoteSheetTitle(QString::fromLatin1(teamRemotePage))},
    };
}

QString remoteSheetTitle(const QString &page)
{
    if (page == QLatin1String(quickRemotePage))
        return translated(QT_TRANSLATE_NOOP("HelpOBSView", "Partido rápido"));
    return translated(QT_TRANSLATE_NOOP("HelpOBSView", "Encuentro por equipos"));
}

QList<KeyboardRow> keyboardRows()
{
    // Code 0 is a real key here, the one with fallback "A", so zero can't be used to mean that no
    // key is set.
    const auto row = [](const char *label, int virtualKeyCode, const char *fallback) {
        return KeyboardRow {translated(label), virtualKeyCode, QString::fromLatin1(fallback)};
    };
    return {
        row(QT_TRANSLATE_NOOP("HelpOBSView", "Punto para la izquierda"), 12, "Q"),
        row(QT_TRANSLATE_NOOP("HelpOBSView", "Quitar punto a la izquierda"), 13, "W"),
        row(QT_TRANSLATE_NOOP("HelpOBSView", "Punto para la derecha"), 0, "A"),
        row(QT_TRANSLATE_NOOP("HelpOBSView", "Quitar punto a la derecha"), 1, "S"),
        row(QT_TRANSLATE_NOOP("HelpOBSView", "Cambiar saque"), 6, "Z"),
        row(QT_TRANSLATE_NOOP("HelpOBSView", "Intercambiar lados"), 7, "X"),
        row(QT_TRANSLATE_NOOP("HelpOBSView", "Tiempo muerto izquierda"), 17, "T"),
        row(QT_TRANSLATE_NOOP("HelpOBSView", "Tiempo muerto derecha"), 5, "G"),
    };
}

QString serverStatusText(const LocalCommandServer::PortStatus &status, quint16 port)
{
    const QString number = QString::number(port);
    if (status.isListening)
        return translated(QT_TRANSLATE_NOOP("HelpOBSView", "Escuchando en el puerto %1"))
            .arg(number);
    // An error other than an address in use falls through to the general text below, as does a
    // missing error.
    if (status.error && status.error->isAddressInUse()) {
        return translated(
                   QT_TRANSLATE_NOOP(
                       "HelpOBSView",
                       "El puerto %1 lo tiene otro programa. ¿Hay otra copia de la app abierta?"))
            .arg(number);
    }
    return translated(
               QT_TRANSLATE_NOOP("HelpOBSView",
                                 "No escucha en el puerto %1. Cierra la app y ábrela otra vez."))
        .arg(number);
}

// The port status outranks the request result, so an answer left from before the port closed can't
// turn the line green.
StatusLine serverLine(const LocalCommandServer::PortStatus &status, std::optional<bool> answered,
                      quint16 port)
{
    if (!status.isListening)
        return {StatusLevel::Warning, serverStatusText(status, port)};
    // Tests whether a result exists, not its value; a false result goes on to the next check.
    if (!answered) {
        return {StatusLevel::Checking,
                translated(QT_TRANSLATE_NOOP("HelpOBSView", "Comprobando el puerto %1…"))
                    .arg(QString::number(port))};
    }
    // A default status, not listening and without error, selects the "No escucha" text. Passing
    // the real status would pair the warning with "Escuchando en el puerto".
    if (!*answered)
        return {StatusLevel::Warning, serverStatusText(LocalCommandServer::PortStatus {}, port)};
    return {StatusLevel::Ok, serverStatusText(status, port)};
}

StatusLine networkLine(const std::optional<QString> &localIP,
                       const std::optional<QString> &unreachableAddress, quint16 port)
{
    if (!localIP)
        return {StatusLevel::Warning,
                translated(QT_TRANSLATE_NOOP("HelpOBSView", "No se detecta la red"))};
    if (unreachableAddress) {
        // Both arguments are replaced in one pass, so a percent sign inside the address, as in an
        // IPv6 zone, isn't taken for a place marker.
        return {StatusLevel::Warning,
                translated(QT_TRANSLATE_NOOP("HelpOBSView",
                                             "La dirección %1 no responde en el puerto %2."))
                    .arg(*unreachableAddress, QString::number(port))};
    }
    // Also reached while address checks are still pending, since only a failed one supplies an
    // unreachable address.
    return {StatusLevel::Ok,
            translated(QT_TRANSLATE_NOOP("HelpOBSView", "Ordenador en %1")).arg(*localIP)};
}

} // namespace ConnectionsGuide
