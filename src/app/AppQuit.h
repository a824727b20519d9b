#pragma once

// Ends this run of the program. Every way out comes here: "Salir" and Ctrl+Q from any window, the
// main window's close and the relaunch after a change of language.
void quitApp();
