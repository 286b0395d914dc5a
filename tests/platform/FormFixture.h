#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <functional>

#include "FormSurface.h"
#include "TApplication.h"
#include "TestForm.h"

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
        form_ = nullptr;
    }

    TTestForm& Form() { return *form_; }
    const QImage& Picture() { return form_->Surface().Image(); }
    // A pixel of the window's picture in window coordinates.
    TColor At(int x, int y) { return FormSurface::ToColor(Picture().pixel(x, y)); }
    TCanvas& Canvas() { return *form_->PaintBoxFront->Canvas(); }
    // Checks every pixel of the window against the expectation, reporting the first few mismatches.
    void ExpectPicture(const std::function<TColor(int x, int y)>& expected) {
        int mismatches = 0;
        for (int y = 0; y < Picture().height(); ++y)
            for (int x = 0; x < Picture().width(); ++x)
                if (At(x, y) != expected(x, y) && ++mismatches <= 5)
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

// The window's picture as the form has just shown it, for comparing what a drawing changed.
inline QImage Snapshot(const QImage& picture) { return picture.copy(); }
