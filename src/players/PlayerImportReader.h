#pragma once

#include "players/PlayerManagerRules.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <variant>

// Reads and parses a player CSV file on a worker thread, so that a long file never stops the GUI
// thread (which the overlay's server and the phones share). Progress and the outcome arrive on
// the GUI thread, through the callbacks given to read(). One read at a time: a new read or
// cancel() abandons the one under way, whose callbacks are then not called.
class PlayerImportReader final : public QObject
{
    Q_OBJECT

public:
    using Outcome = std::variant<PlayerManagerRules::PendingImport, QString>;

    explicit PlayerImportReader(QObject *parent = nullptr);
    // Abandons a read under way; its worker ends at its next progress step.
    ~PlayerImportReader() override;

    // `progress` gets fractions from 0 to 1 as the file is read and parsed (a few hundred at
    // most); `done` gets the parsed file or the text of why it was refused.
    void read(const QString &path, std::function<void(double)> progress,
              std::function<void(const Outcome &)> done);
    void cancel();
    bool isReading() const { return m_current != nullptr; }

private:
    struct Job
    {
        std::atomic<bool> cancelled {false};
    };

    std::shared_ptr<Job> m_current;
};
