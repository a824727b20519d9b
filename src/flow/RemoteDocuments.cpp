#include "flow/PanelFlow.h"

// The JSON documents the server hands to the overlay and the remote pages. Until the bridge is in
// place each is an empty object.

QByteArray PanelFlow::overlayStateJSON() const
{
    return QByteArrayLiteral("{}");
}

QByteArray PanelFlow::slidesJSON() const
{
    return QByteArrayLiteral("{}");
}

QByteArray PanelFlow::remoteStateJSON() const
{
    return QByteArrayLiteral("{}");
}
