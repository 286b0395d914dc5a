#include "platform/win32/Win32MessagePump.h"

#include <utility>

#include "platform/win32/Win32TimerPeer.h"

namespace {

constexpr const wchar_t* MessageWindowClass = L"GameOfLifeMessages";
// Posted to the message window when the first task is waiting.
constexpr UINT TasksWaiting = WM_APP;
// How long an empty queue is taken to stay empty for calls that come in quick succession.
constexpr auto QueueLookInterval = std::chrono::milliseconds(1);

}  // namespace

Win32MessagePump::Win32MessagePump(HINSTANCE instance, std::function<bool(MSG&)> formKey, std::function<void()> idle)
    : formKey_(std::move(formKey)), idle_(std::move(idle)) {
    WNDCLASSEXW messages{};
    messages.cbSize = sizeof(messages);
    messages.lpfnWndProc = MessageWindowProc;
    messages.hInstance = instance;
    messages.lpszClassName = MessageWindowClass;
    // A second backend in the same process (tests) finds the class already there.
    RegisterClassExW(&messages);
    messageWindow_ =
        CreateWindowExW(0, MessageWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
    SetWindowLongPtrW(messageWindow_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Win32MessagePump::~Win32MessagePump() {
    SetWindowLongPtrW(messageWindow_, GWLP_USERDATA, 0);
    DestroyWindow(messageWindow_);
}

void Win32MessagePump::Deliver(MSG& message) {
    ++dispatching_;
    Dispatch(message);
    --dispatching_;
    for (auto& task : std::exchange(afterDispatch_, {})) task();
}

void Win32MessagePump::Dispatch(MSG& message) {
    if (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST && message.hwnd != nullptr && formKey_(message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void Win32MessagePump::AfterDispatch(std::function<void()> task) {
    if (dispatching_ == 0) {
        task();
        return;
    }
    afterDispatch_.push_back(std::move(task));
}

void Win32MessagePump::Run() {
    quit_ = false;
    MSG message;
    while (!quit_) {
        // Whatever was drawn shows on the screen before the loop waits for more.
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE)) idle_();
        if (GetMessageW(&message, nullptr, 0, 0) <= 0) break;
        Deliver(message);
    }
}

void Win32MessagePump::ProcessMessages() {
    // Tasks posted inside a deeply nested loop run at once, before the rest.
    tasks_.RunWaiting();
    // Under Wine every look at the queue is a round trip to the Wine server, which can take longer
    // than a whole iteration of a run. A run calls this every few microseconds, so a queue found
    // empty counts as empty for a millisecond: input waits at most that long, far below a frame.
    const auto now = std::chrono::steady_clock::now();
    if (queueEmpty_ && now - queueSeenEmpty_ < QueueLookInterval) return;
    // Everything waiting but painting: the screen is brought up to date once a display frame is
    // due (FormPeer::ShowFrame), not after every iteration of a run.
    constexpr UINT waiting = PM_REMOVE | PM_QS_INPUT | PM_QS_POSTMESSAGE | PM_QS_SENDMESSAGE;
    MSG message;
    bool any = false;
    // Tasks posted meanwhile wait for the next call, as posted events do elsewhere; otherwise a task
    // that posts itself again would keep this loop from ever finding the queue empty.
    ++handlingMessages_;
    while (PeekMessageW(&message, nullptr, 0, 0, waiting)) {
        any = true;
        Deliver(message);
    }
    --handlingMessages_;
    queueEmpty_ = !any;
    queueSeenEmpty_ = now;
    if (handlingMessages_ == 0 && !tasks_.Empty()) WakeForTasks();
}

void Win32MessagePump::Quit() {
    quit_ = true;
    // Wakes the message loop if it is waiting.
    PostMessageW(messageWindow_, WM_NULL, 0, 0);
    queueEmpty_ = false;
}

void Win32MessagePump::Post(std::function<void()> task) {
    tasks_.Push(std::move(task));
    WakeForTasks();
}

void Win32MessagePump::WakeForTasks() {
    if (wakePosted_) return;
    wakePosted_ = true;
    PostMessageW(messageWindow_, TasksWaiting, 0, 0);
    queueEmpty_ = false;
}

namespace {

// COM's window for this thread's apartment, to which calls on our objects from other processes are
// posted; null before anything asked for one.
HWND ComWindow() {
    for (HWND window = FindWindowExW(HWND_MESSAGE, nullptr, L"OleMainThreadWndClass", nullptr); window != nullptr;
         window = FindWindowExW(HWND_MESSAGE, window, L"OleMainThreadWndClass", nullptr))
        if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()) return window;
    return nullptr;
}

// What a screen reader asks of the program: Active Accessibility's requests come as sent messages,
// which PeekMessage hands to their windows itself, and the calls on the objects they return as
// messages posted to COM's window. Nothing of the user's is taken from the queue.
void AnswerOtherPrograms() {
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    if (HWND com = ComWindow())
        while (PeekMessageW(&message, com, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

}  // namespace

void Win32MessagePump::Wait(unsigned milliseconds) {
    // The program handles nothing while it waits, but other programs' calls are answered as they
    // come: a screen reader would otherwise wait out every iteration's delay for each call.
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::milliseconds(milliseconds);
    for (auto now = Clock::now(); now < end; now = Clock::now()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - now).count();
        if (MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(left), QS_SENDMESSAGE | QS_POSTMESSAGE, 0) ==
            WAIT_OBJECT_0)
            AnswerOtherPrograms();
    }
}

UINT_PTR Win32MessagePump::AddTimer(Win32TimerPeer& timer) {
    const UINT_PTR id = nextTimerId_++;
    timers_[id] = &timer;
    return id;
}

void Win32MessagePump::RemoveTimer(UINT_PTR id) { timers_.erase(id); }

LRESULT CALLBACK Win32MessagePump::MessageWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* pump = reinterpret_cast<Win32MessagePump*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (pump == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
        case TasksWaiting:
            pump->wakePosted_ = false;
            if (pump->handlingMessages_ == 0) pump->tasks_.RunWaiting();
            return 0;
        case WM_TIMER: {
            // Every timer fires once per start.
            KillTimer(window, wParam);
            const auto found = pump->timers_.find(wParam);
            if (found != pump->timers_.end()) found->second->Fire();
            return 0;
        }
        default: return DefWindowProcW(window, message, wParam, lParam);
    }
}
