#pragma once

#include "platform/win32/WindowsApi.h"

#include <chrono>
#include <functional>
#include <map>
#include <vector>

#include "platform/TaskQueue.h"

class Win32TimerPeer;

// The backend's PeekMessage message pump, with the tasks posted to it and the timers, which fire
// on a message-only window of its own.
class Win32MessagePump {
public:
    // formKey is shown every key message before it is dispatched, and returns true when one of the
    // backend's forms took it (the forms move the focus with Tab and the arrow keys, and take the
    // accelerators of their commands); Run calls idle whenever the queue is empty, before it waits.
    Win32MessagePump(HINSTANCE instance, std::function<bool(MSG&)> formKey, std::function<void()> idle);
    ~Win32MessagePump();
    Win32MessagePump(const Win32MessagePump&) = delete;
    Win32MessagePump& operator=(const Win32MessagePump&) = delete;

    void Run();
    void ProcessMessages();
    void Quit();
    void Post(std::function<void()> task);
    void Wait(unsigned milliseconds);
    // Runs the task once the message being dispatched has been handled, outside the window
    // procedures it went through; at once when no message is being dispatched. A click that starts
    // a run must not nest its message loop inside the button's and the form's window procedures:
    // Wine drops window procedure calls nested deeper than 64, which would stop every click after
    // 32 nested runs, Stop included.
    void AfterDispatch(std::function<void()> task);

    UINT_PTR AddTimer(Win32TimerPeer& timer);
    void RemoveTimer(UINT_PTR id);
    HWND MessageWindow() const { return messageWindow_; }

private:
    static LRESULT CALLBACK MessageWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // Makes the message loop run the waiting tasks when it comes to them.
    void WakeForTasks();
    // Dispatches one message, then runs what it left for after its dispatch.
    void Deliver(MSG& message);
    // Dispatches one message, letting the form that holds its window take it if it is a key.
    void Dispatch(MSG& message);

    std::function<bool(MSG&)> formKey_;
    std::function<void()> idle_;
    HWND messageWindow_ = nullptr;
    TaskQueue tasks_;
    bool wakePosted_ = false;
    // How deep ProcessMessages calls are handling the queue, and Deliver is dispatching messages.
    int handlingMessages_ = 0;
    int dispatching_ = 0;
    std::vector<std::function<void()>> afterDispatch_;
    // When the queue was last looked at and found empty, for the run loop's calls in between.
    std::chrono::steady_clock::time_point queueSeenEmpty_;
    bool queueEmpty_ = false;
    bool quit_ = false;
    std::map<UINT_PTR, Win32TimerPeer*> timers_;
    UINT_PTR nextTimerId_ = 1;
};
