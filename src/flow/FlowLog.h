#pragma once

#include <QLoggingCategory>

// The flow's diagnostics (a snapshot or an automatic match sheet that could not be written).
// Debug lines are off unless QT_LOGGING_RULES turns "velmora.flow.debug" on; the operator learns
// of a failed write through PanelFlow::saveError(), and the next change writes again.
Q_DECLARE_LOGGING_CATEGORY(lcFlow)
