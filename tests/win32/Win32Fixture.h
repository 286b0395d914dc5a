#pragma once

#include "platform/win32/WindowsApi.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/TApplication.h"
#include "platform/win32/Win32Control.h"
#include "tests/platform/ShownFormFixture.h"
#include "tests/win32/WindowReading.h"

// A fresh test window, shown, for each test of the Windows backend.
class Win32Fixture : public ShownFormFixture {
protected:
    void SetUp() override {
        ShownFormFixture::SetUp();
        Application->ShowPendingChanges(true);
    }

    static HWND WindowOf(const TWinControl& control) { return dynamic_cast<Win32Control&>(*control.Peer()).Handle(); }
    HWND Window() { return WindowOf(Form()); }
    // Handles messages until the condition holds; false if the deadline passed first.
    static bool HandleMessagesUntil(const std::function<bool()>& condition, int timeoutMs = 5000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Application->ProcessMessages();
            ::Sleep(1);
        }
        return true;
    }

    // Paints whatever waits to be painted, as the program's message loop does before it waits.
    static void PaintWaiting(HWND window) { RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); }
};
