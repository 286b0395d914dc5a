#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Exception.h"
#include "platform/TApplication.h"
#include "tests/platform/TestForm.h"

// A fresh test window, shown, for each test on a real backend; the errors its handlers raised.
class ShownFormFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Application->CreateForm(form_);
        Application->OnException = [this](const Exception& error) { errors_.push_back(error.Message()); };
        form_->TimerTick->SetEnabled(false);
        form_->Show();
    }
    void TearDown() override {
        Application->OnException = nullptr;
        Application->DestroyForms();
        form_ = nullptr;
    }

    TTestForm& Form() { return *form_; }

    std::vector<std::string> errors_;

private:
    TTestForm* form_ = nullptr;
};
