#include "flow/PanelFlow.h"

// The remote command dispatcher. Until the bridge is in place a command does nothing.
void PanelFlow::dispatchRemoteCommand(const QString &target)
{
    Q_UNUSED(target);
}
