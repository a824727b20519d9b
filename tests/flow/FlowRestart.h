#pragma once

#include "FlowFixture.h"

#include "engine/DataFolder.h"
#include "engine/ScoreSessionState.h"

#include <QCoreApplication>
#include <QFile>

#include <memory>
#include <optional>

// A flow stopped the two ways a program stops and started again on the files it left, and the
// command paths sent to it as the server hands them over.

namespace flowtest {

// How the program stops: "Salir" (the panel goes away as the window closes), or killed (the next
// start finds the files as they were at that moment: nothing is written after it).
enum class StoppedBy { Quit, Kill };

// One command path as the server hands it over, and the work it queued for the next turn.
inline void send(Fixture &fx, const QString &command)
{
    fx.f().dispatchRemoteCommand(command);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

inline std::optional<ScoreSessionState> storedSession()
{
    QFile file(DataFolder::sessionFileURL());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return ScoreSessionState::fromJsonBytes(file.readAll());
}

// The files a start reads, as they are now; put back, they are what a program killed at this
// moment leaves to the next start.
class FilesOnDisk final
{
public:
    explicit FilesOnDisk(const QStringList &paths)
    {
        for (const QString &path : paths) {
            QFile file(path);
            m_files.append({path,
                            file.open(QIODevice::ReadOnly)
                                ? std::optional<QByteArray>(file.readAll())
                                : std::nullopt});
        }
    }

    void putBack() const
    {
        for (const auto &[path, bytes] : m_files) {
            QFile::remove(path);
            if (!bytes)
                continue;
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(*bytes), bytes->size());
        }
    }

private:
    QList<std::pair<QString, std::optional<QByteArray>>> m_files;
};

inline void stop(std::unique_ptr<Fixture> &fx, StoppedBy how, const QString &settingsFolder)
{
    if (how == StoppedBy::Quit) {
        fx->f().handleDisappear();
        fx.reset();
        return;
    }
    const FilesOnDisk disk({DataFolder::sessionFileURL(), PanelFlow::savedEncounterFileURL(),
                            settingsFolder + QStringLiteral("/settings.json")});
    fx.reset();
    disk.putBack();
}

// Stops the program and starts it again half a minute later: the panel appears and the operator
// presses "Seguir donde lo dejé".
inline void restart(std::unique_ptr<Fixture> &fx, StoppedBy how, const QString &settingsFolder)
{
    const std::chrono::milliseconds stoppedTime = fx->clock.now();
    stop(fx, how, settingsFolder);
    fx = std::make_unique<Fixture>(settingsFolder, stoppedTime + 30s);
    fx->f().handleMainAppear();
    fx->f().resumeSavedSession();
}

} // namespace flowtest

Q_DECLARE_METATYPE(flowtest::StoppedBy)
