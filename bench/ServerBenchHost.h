#pragma once

#include <functional>

class QCoreApplication;

// The server side of the load benchmark (bench/server_load.sh): LocalCommandServer with a
// "/state" document of the overlay's real size and shape and a command handler that counts what
// it runs, driven by the command line:
//
//   --port N --seconds S [--state-file PATH]
//       serves for S seconds on port N (0 picks one), prints "listening <port>" once it listens,
//       writes the "/state" body to PATH (so another server can serve the very same bytes), and
//       prints "commands <count>" when it stops.
//   --free-port
//       prints a loopback port that nothing listens on.
//
// `whileServing` runs once the server listens, before the event loop (the scoreboard host shows
// its window there). Returns the exit status.
int runServerBenchHost(QCoreApplication &app, const std::function<void()> &whileServing = {});
