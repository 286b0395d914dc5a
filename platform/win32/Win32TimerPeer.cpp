#include "platform/win32/Win32TimerPeer.h"

#include "platform/win32/Win32Backend.h"

Win32TimerPeer::Win32TimerPeer(Win32Backend& backend, std::function<void()> fire)
    : backend_(backend), fire_(std::move(fire)), id_(backend.AddTimer(*this)) {}

Win32TimerPeer::~Win32TimerPeer() {
    Stop();
    backend_.RemoveTimer(id_);
}

void Win32TimerPeer::Start(int milliseconds) {
    // Windows raises shorter intervals to its minimum itself; the shared timer waits out any rest.
    SetTimer(backend_.MessageWindow(), id_, static_cast<UINT>(milliseconds > 0 ? milliseconds : 0), nullptr);
}

void Win32TimerPeer::Stop() { KillTimer(backend_.MessageWindow(), id_); }
