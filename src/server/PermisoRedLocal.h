#pragma once

#include <QObject>

// Whether this program may reach phones on the local network. Linux asks no such permission of a
// program: a probe sends nothing and reports access allowed at once. The state and its signal stay
// so the phone window reads it the same way wherever it runs.
class PermisoRedLocal final : public QObject
{
    Q_OBJECT

public:
    enum class Estado {
        // Not probed yet.
        SinPedir,
        // A probe is running.
        Esperando,
        // Access allowed.
        Permitido,
        // Access refused, or no answer in time.
        SinPermiso,
    };
    Q_ENUM(Estado)

    // The instance of the program, made on first use; main thread only.
    static PermisoRedLocal &shared();

    PermisoRedLocal() = default;

    Estado estado() const { return m_estado; }

    // Returns at once. Nothing leaves this computer: there is no permission to find out.
    void probeLocalNetwork();
    // Ends a probe with its final state.
    void finishProbe(Estado estado);

Q_SIGNALS:
    void estadoChanged(PermisoRedLocal::Estado estado);

private:
    Estado m_estado = Estado::SinPedir;
};
