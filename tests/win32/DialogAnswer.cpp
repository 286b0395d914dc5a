/*
 * Finds a file dialog from a second thread and answers it while the thread that opened it is held
 * inside it. The object must be built on the dialog's thread before the dialog opens, and
 * Answered() called after it closes, because joining earlier would block the thread that has to
 * handle the answer.
 */
#include "tests/win32/DialogAnswer.h"

#include <dlgs.h>

#include <chrono>
#include <utility>

namespace {
BOOL CALLBACK FindDialog(HWND window, LPARAM found) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    // TRUE continues the enumeration; FALSE below ends it at the first match.
    if (std::wstring(name) != L"#32770" || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}
}  // namespace

HWND DialogOfThread(DWORD thread) {
    HWND dialog = nullptr;
    EnumThreadWindows(thread, FindDialog, reinterpret_cast<LPARAM>(&dialog));
    return dialog;
}

// The capture is evaluated on the constructing thread, so owner is that thread's id and not the
// new one's.
DialogAnswer::DialogAnswer(std::wstring name)
    : thread_([this, name = std::move(name), owner = GetCurrentThreadId()] { Answer(owner, name); }) {}

DialogAnswer::~DialogAnswer() {
    if (thread_.joinable()) thread_.join();
}

bool DialogAnswer::Answered() {
    if (thread_.joinable()) thread_.join();
    return answered_;
}

void DialogAnswer::Answer(DWORD owner, const std::wstring& name) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    HWND dialog = nullptr;
    while ((dialog = DialogOfThread(owner)) == nullptr) {
        // Giving up leaves answered_ false.
        if (std::chrono::steady_clock::now() > deadline) return;
        ::Sleep(10);
    }
    if (name.empty()) {
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    } else {
        // The name box: a combo box in the newer dialogs, an edit box in the older ones.
        HWND field = GetDlgItem(dialog, cmb13);
        if (field == nullptr) field = GetDlgItem(dialog, edt1);
        SetWindowTextW(field, name.c_str());
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
    }
    answered_ = true;
}
