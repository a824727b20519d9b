#include "app/AppRelaunch.h"
#include "app/VelmoraApp.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setOrganizationDomain(QStringLiteral("velmora.org"));

    int status = 0;
    {
        VelmoraApp velmora;
        velmora.showMainWindow();
        status = QApplication::exec();
    }
    // This run has closed its windows and let go of its keys: a change of language can start
    // the next one now.
    startRelaunchedProgram(QCoreApplication::applicationFilePath(),
                           QCoreApplication::arguments().mid(1));
    return status;
}
