#pragma once

#include <memory>

#include "Classes.h"

class QTimer;

// Fires OnTimer every Interval milliseconds while enabled, when the application handles its messages.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);
    void SetOnTimer(const TNotifyEvent& handler);
    const TNotifyEvent& OnTimer() const { return onTimer_; }

private:
    void Update();
    std::unique_ptr<QTimer> timer_;
    bool enabled_ = true;
    int interval_ = 1000;
    TNotifyEvent onTimer_;
};
