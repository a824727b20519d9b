// The load benchmark's server alone, and the crowd of other devices (bench/server_load.sh); the
// options are those of runServerBenchHost().

#include "ServerBenchHost.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return runServerBenchHost(app);
}
