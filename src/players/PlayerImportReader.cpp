#include "players/PlayerImportReader.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include <cmath>

PlayerImportReader::PlayerImportReader(QObject *parent)
    : QObject(parent)
{ }

PlayerImportReader::~PlayerImportReader()
{
    cancel();
}

void PlayerImportReader::cancel()
{
    if (m_current)
        m_current->cancelled = true;
    m_current.reset();
}

void PlayerImportReader::read(const QString &path, std::function<void(double)> progress,
                              std::function<void(const Outcome &)> done)
{
    cancel();
    auto job = std::make_shared<Job>();
    m_current = job;
    QPointer<PlayerImportReader> self(this);
    // Only what a caller still waits for is delivered: a cancelled or replaced job says nothing.
    const auto current = [self, job] { return self && self->m_current == job; };
    QThreadPool::globalInstance()->start([self, job, path, current, progress, done] {
        int reported = -1;
        const auto step = [&](double fraction) {
            if (job->cancelled)
                return false;
            // In whole hundredths: the GUI thread gets a hundred updates at most.
            const int hundredths = int(std::floor(fraction * 100));
            if (hundredths != reported && progress) {
                reported = hundredths;
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(), [current, progress, fraction] {
                        if (current())
                            progress(fraction);
                    },
                    Qt::QueuedConnection);
            }
            return true;
        };
        Outcome outcome = PlayerManagerRules::readImportFile(path, step);
        if (job->cancelled)
            return;
        // Delivered through the application, which outlives any reader: `self` is only looked
        // at on the GUI thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [self, job, current, done, outcome = std::move(outcome)] {
                if (!current())
                    return;
                self->m_current.reset();
                if (done)
                    done(outcome);
            },
            Qt::QueuedConnection);
    });
}
