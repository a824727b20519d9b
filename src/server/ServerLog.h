#pragma once

#include <QLoggingCategory>

// The server's diagnostics (listener failures, the access-code lockout). Debug lines are off
// unless QT_LOGGING_RULES turns "velmora.server.debug" on.
Q_DECLARE_LOGGING_CATEGORY(lcServer)
