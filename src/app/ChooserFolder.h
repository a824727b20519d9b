#pragma once

#include <QStandardPaths>
#include <QString>

// The folder a file chooser opens in: the user's folder for that kind of file (`location`) when
// it exists, else their Documents folder, else their home folder. A chooser told to open in a
// folder that does not exist (a new account has no Pictures folder yet) opens in the program's
// working folder instead, which is never where the user keeps their files.
QString chooserFolder(QStandardPaths::StandardLocation location);
