#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "platform/Picture.h"
#include "platform/TApplication.h"
#include "tests/platform/TestBackend.h"
#include "tests/platform/TestForm.h"

// Each test gets a fresh test window; most show it first, since nothing is drawn before that.
class FormFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Application->CreateForm(form_);
        Application->OnException = nullptr;
    }
    void TearDown() override {
        Application->OnException = nullptr;
        Application->DestroyForms();
        TestBackend::Instance().Errors.clear();
        TestBackend::Instance().Frames.clear();
        TestBackend::Instance().ShownTexts.clear();
        TestBackend::Instance().Described.clear();
        TestBackend::Instance().TrackBars.clear();
        form_ = nullptr;
    }

    TTestForm& Form() { return *form_; }
    const Picture& ThePicture() { return form_->ClientPicture(); }
    // A pixel of the window's picture in window coordinates.
    TColor At(int x, int y) { return ThePicture().ColorAt(x, y); }
    TCanvas& Canvas() { return *form_->PaintBoxFront->Canvas(); }
    // Checks every pixel of the window outside the group against the expectation, reporting the
    // first few mismatches. The group shows its own label, which tests of groups check.
    void ExpectPicture(const std::function<TColor(int x, int y)>& expected) {
        const TRect group = form_->GroupBoxSide->BoundsRect();
        int mismatches = 0;
        for (int y = 0; y < ThePicture().Height(); ++y)
            for (int x = 0; x < ThePicture().Width(); ++x)
                if (!group.Contains(x, y) && At(x, y) != expected(x, y) && ++mismatches <= 5)
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << At(x, y) << ", expected "
                                  << expected(x, y);
        EXPECT_EQ(mismatches, 0);
    }
    // Fills the paint boxes' rectangle with one colour through a canvas.
    void FillBox(TColor colour) {
        Canvas().Pen.Color = colour;
        Canvas().Brush.Color = colour;
        Canvas().Rectangle(0, 0, TTestForm::BoxRect.Width(), TTestForm::BoxRect.Height());
    }

private:
    TTestForm* form_ = nullptr;
};
