#pragma once

#include "platform/win32/WindowsApi.h"

#include <atomic>
#include <string>
#include <thread>

// Answers the next file dialog of this thread from another thread, as a user would: types the
// name into it and presses OK, or presses Cancel when name is empty.
class DialogAnswer {
public:
    explicit DialogAnswer(std::wstring name);
    ~DialogAnswer();
    DialogAnswer(const DialogAnswer&) = delete;
    DialogAnswer& operator=(const DialogAnswer&) = delete;
    // Waits for the answer; false when no dialog showed in time.
    bool Answered();

private:
    void Answer(DWORD owner, const std::wstring& name);

    std::atomic<bool> answered_ = false;
    std::thread thread_;
};

// The visible dialog box (#32770) of the thread, or null.
HWND DialogOfThread(DWORD thread);
