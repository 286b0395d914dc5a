#pragma once

#include <QTimer>
#include <functional>

#include "platform/Backend.h"

// A one-shot Qt timer. Precise, since Qt's default coarse timers may fire up to 5% early.
class QtTimerPeer : public TimerPeer {
public:
    explicit QtTimerPeer(std::function<void()> fire);
    void Start(int milliseconds) override;
    void Stop() override;

private:
    QTimer timer_;
};
