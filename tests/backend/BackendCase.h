#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/TApplication.h"
#include "tests/backend/BackendDriver.h"
#include "tests/backend/DutyRecord.h"
#include "tests/platform/ShownFormFixture.h"

// A fresh test window, shown, and its backend's driver, for each case of the backend suite.
class BackendCase : public ShownFormFixture {
protected:
    void SetUp() override {
        ShownFormFixture::SetUp();
        Application->ShowPendingChanges(true);
        driver_ = MakeBackendDriver(Form());
    }
    void TearDown() override {
        driver_.reset();
        ShownFormFixture::TearDown();
    }
    BackendDriver& Driver() {
        DutyRecord::BackendUsed();
        return *driver_;
    }
    static Backend& Platform() {
        DutyRecord::BackendUsed();
        return Application->PlatformBackend();
    }
    DutyStatus Status(Duty duty) const { return driver_->Status(duty); }
    // Handles messages until the condition holds; false if the deadline passed first.
    bool HandleMessagesUntil(const std::function<bool()>& condition, int timeoutMs = 5000) {
        DutyRecord::BackendUsed();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Application->ProcessMessages();
            driver_->Pause();
        }
        return true;
    }

private:
    std::unique_ptr<BackendDriver> driver_;
};

// Declares the case's duty (DutyRecord). A case of a duty this driver does not deliver says so, as
// the checklist does, and checks nothing more; one left at the default goes on to check the default.
#define LIFE_UNLESS_DRIVEN(duty)               \
    DutyRecord::CaseOf(duty);                  \
    if (Status(duty) == DutyStatus::NotDriven) \
    GTEST_SKIP() << "not driven on this backend: " << NameOf(duty) << " (see its checklist)"
