/*
 * Turns a backend timer into repeated handler calls. The setters go through Update, which restarts
 * or stops the peer and notes the start time. When the peer fires, Fire compares the clock with
 * that time, then either waits out the rest or starts the next interval and hands the handler to
 * the form.
 */
#include "platform/TTimer.h"

#include "platform/TForm.h"

TTimer::TTimer(TForm& owner)
    : TComponent(&owner),
      form_(owner),
      backend_(owner.PlatformBackend()),
      peer_(backend_.CreateTimerPeer([this] { Fire(); })) {}

TTimer::~TTimer() = default;

void TTimer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Update();
}

void TTimer::SetInterval(int milliseconds) {
    interval_ = milliseconds;
    Update();
}

void TTimer::SetOnTimer(const TNotifyEvent& handler) {
    onTimer_ = handler;
    Update();
}

void TTimer::Update() {
    if (enabled_ && interval_ > 0 && onTimer_) {
        started_ = backend_.Now();
        peer_->Start(interval_);
    } else {
        peer_->Stop();
    }
}

void TTimer::Fire() {
    const auto due = started_ + std::chrono::milliseconds(interval_);
    const auto now = backend_.Now();
    if (now < due) {
        // Rounded up so the wait is never too short: 0.4 ms left becomes 1 ms, not 0.
        const auto rest = std::chrono::ceil<std::chrono::milliseconds>(due - now);
        peer_->Start(static_cast<int>(rest.count()));
        return;
    }
    // The next interval starts now; the handler may still stop the timer.
    started_ = now;
    peer_->Start(interval_);
    form_.Dispatch([this] {
        // Tested when the form runs this, in case the handler has been cleared.
        if (onTimer_) onTimer_(this);
    });
}
