// velmora_web_host: the program's flow, engine, model and local server without windows, on a
// temporary home folder, for the browser tests of the web pages. Once the server listens it
// prints one JSON line with "baseUrl" (http://127.0.0.1:P), "accessCode" and "stateHookUrl"
// (http://127.0.0.1:H/state), and it runs until its standard input ends.
//
// "--home DIR" runs it on that folder instead, kept at exit, and "--port P" on that port: a host
// started again with both is the program relaunched on the same computer, finding what the last
// run left.
#include "HostMedia.h"
#include "StateHookServer.h"
#include "WebHost.h"

#include "IsolatedHome.h"
#include "app/AppLanguage.h"
#include "engine/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <unistd.h>

namespace {

struct Options
{
    QString home;
    quint16 port = 0;
};

Options readOptions(int argc, char *argv[])
{
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const QByteArray name(argv[i]);
        if (name == "--home")
            options.home = QDir(QString::fromLocal8Bit(argv[i + 1])).absolutePath();
        else if (name == "--port")
            options.port = quint16(QByteArray(argv[i + 1]).toUShort());
    }
    return options;
}

} // namespace

int main(int argc, char *argv[])
{
    const Options options = readOptions(argc, argv);
    // Nothing of the user's: data, settings and documents live in a folder removed at exit, or
    // in the folder named, kept for the next run.
    std::optional<velmora::test::IsolatedHome> temporary;
    if (options.home.isEmpty())
        temporary.emplace();
    else
        velmora::test::useHomeFolder(options.home);
    const QString homePath = temporary ? temporary->path() : options.home;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The scenarios read the pages' Spanish texts: the program runs in Spanish.
    setLaunchLocalizations({QStringLiteral("es")});

    const QString data = DataFolder::appDataFolder();
    if (!HostMedia::writeLogos(QDir(data).filePath(QStringLiteral("logos")))) {
        std::fputs("velmora_web_host: the logos could not be written\n", stderr);
        return 1;
    }
    const QStringList slides = HostMedia::writeSlides(homePath + QStringLiteral("/picked"));
    if (slides.isEmpty()) {
        std::fputs("velmora_web_host: the slides could not be written\n", stderr);
        return 1;
    }

    WebHost host(homePath + QStringLiteral("/web-host-settings.json"), slides, options.port);
    if (!host.start()) {
        std::fputs("velmora_web_host: the server did not listen\n", stderr);
        return 1;
    }
    StateHookServer hook([&host](const QByteArray &body) { return host.handleHook(body); });
    if (!hook.listen()) {
        std::fputs("velmora_web_host: the state hook did not listen\n", stderr);
        return 1;
    }

    const QJsonObject line {
        {QStringLiteral("baseUrl"), host.baseUrl()},
        {QStringLiteral("accessCode"), host.accessCode()},
        {QStringLiteral("stateHookUrl"),
         QStringLiteral("http://127.0.0.1:%1/state").arg(hook.port())},
    };
    std::fputs(QJsonDocument(line).toJson(QJsonDocument::Compact).append('\n').constData(), stdout);
    std::fflush(stdout);

    // The test runner ends the host by closing its standard input.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&input] {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
        }
    });
    return app.exec();
}
