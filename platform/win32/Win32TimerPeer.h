#pragma once

#include "platform/win32/WindowsApi.h"

#include <functional>

#include "platform/Backend.h"

class Win32Backend;

// A one-shot timer: SetTimer on the backend's message window, killed when it fires.
class Win32TimerPeer : public TimerPeer {
public:
    Win32TimerPeer(Win32Backend& backend, std::function<void()> fire);
    ~Win32TimerPeer() override;
    Win32TimerPeer(const Win32TimerPeer&) = delete;
    Win32TimerPeer& operator=(const Win32TimerPeer&) = delete;

    void Start(int milliseconds) override;
    void Stop() override;
    // The backend's message window got this timer's WM_TIMER.
    void Fire() { fire_(); }

private:
    Win32Backend& backend_;
    std::function<void()> fire_;
    UINT_PTR id_;
};
