#pragma once

#include "app/ModelClock.h"

#include <QObject>

// The program's clock: steady time and precise single-shot Qt timers on the calling thread's
// event loop.
class SystemClock final : public QObject, public ModelClock
{
    Q_OBJECT

public:
    explicit SystemClock(QObject *parent = nullptr);

    Time now() const override;
    [[nodiscard]] std::unique_ptr<Call> callAt(Time deadline,
                                               std::function<void()> action) override;
};
