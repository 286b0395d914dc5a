#pragma once

#include <memory>

#include "platform/Backend.h"
#include "platform/Classes.h"

class TForm;

// Fires OnTimer every Interval milliseconds while enabled, when the application handles its
// messages, and never before its interval has passed. Its form gives it the backend and runs
// the handler.
class TTimer : public TComponent {
public:
    explicit TTimer(TForm& owner);
    ~TTimer() override;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);
    void SetOnTimer(const TNotifyEvent& handler);
    const TNotifyEvent& OnTimer() const { return onTimer_; }

private:
    void Update();
    // The peer fired: a system timer may fire a little early, and then it waits out the rest.
    void Fire();

    TForm& form_;
    Backend& backend_;
    std::unique_ptr<TimerPeer> peer_;
    bool enabled_ = true;
    int interval_ = 1000;
    TNotifyEvent onTimer_;
    Backend::Clock::time_point started_;
};
