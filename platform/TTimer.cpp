#include "TTimer.h"

#include <QTimer>

#include "TApplication.h"

TTimer::TTimer(TComponent* owner) : TComponent(owner), timer_(std::make_unique<QTimer>()) {
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] {
        Application->Dispatch([this] {
            if (onTimer_) onTimer_(this);
        });
    });
}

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
    if (enabled_ && interval_ > 0 && onTimer_)
        timer_->start(interval_);
    else
        timer_->stop();
}
