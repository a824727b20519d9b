#include "app/AppQuit.h"

#include <QCoreApplication>

void quitApp()
{
    // Straight to the end of the event loop. QCoreApplication::quit() would first ask every
    // window to close, and some rightly refuse: the scoreboard window only hides, and closing a
    // sheet answers its question (a cancelled set end takes the point back). Nothing needs
    // asking: what matters is stored as it changes, and the windows go with the application's
    // objects once the loop has returned.
    QCoreApplication::exit(0);
}
