/*
 * Holds one permission state, which a probe moves straight to allowed, and signals a change only
 * when the new state differs.
 */
#include "server/PermisoRedLocal.h"

PermisoRedLocal &PermisoRedLocal::shared()
{
    static PermisoRedLocal permiso;
    return permiso;
}

void PermisoRedLocal::probeLocalNetwork()
{
    if (m_estado == Estado::Esperando || m_estado == Estado::Permitido)
        return;
    finishProbe(Estado::Permitido);
}

void PermisoRedLocal::finishProbe(Estado estado)
{
    if (m_estado == estado)
        return;
    m_estado = estado;
    Q_EMIT estadoChanged(estado);
}
