#pragma once

#include <functional>

class QCoreApplication;

// The load benchmark's own programs (bench/server_load.sh), driven by the command line:
//
//   --port N --seconds S [--state-file PATH] [--data-folder PATH]
//       serves LocalCommandServer for S seconds on port N (0 picks one), with a "/state"
//       document of the overlay's real size and shape and a command handler that counts what it
//       runs; slides come from the "slides" folder of the data folder. Prints "pid <id>" and
//       "listening <port>" once it listens, writes the "/state" body to PATH (so another server
//       can serve the very same bytes), and prints "commands <count>" and its peak memory when
//       it stops (after S seconds or on SIGTERM).
//   --crowd --port N --seconds S --idle I --slow-readers R
//       plays the other devices of a crowded network against the server on port N for S seconds
//       (BenchCrowd) and prints how many of their connections were open on average.
//   --free-port
//       prints a loopback port that nothing listens on.
//
// `whileServing` runs once the server listens, before the event loop. Returns the exit status.
int runServerBenchHost(QCoreApplication &app, const std::function<void()> &whileServing = {});
