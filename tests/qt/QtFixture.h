/*
 * Gives each Qt test a fresh, visible form and takes it down afterwards. Derived set-ups call
 * SetUp first, since Form, Window and Canvas all rest on the form it creates.
 */
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "platform/Picture.h"
#include "platform/TApplication.h"
#include "platform/qt/QtPeer.h"
#include "tests/platform/TestForm.h"

// A fresh test window, shown, for each test of the Qt backend.
class QtFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Application->CreateForm(form_);
        Application->OnException = [this](const Exception& error) { errors_.push_back(error.Message()); };
        // Stopped before the window shows, so that no tick changes the form during a test.
        form_->TimerTick->SetEnabled(false);
        form_->Show();
    }
    void TearDown() override {
        // The handler captures this fixture, which Application outlives, so it is removed before
        // the forms go.
        Application->OnException = nullptr;
        Application->DestroyForms();
        form_ = nullptr;
    }

    TTestForm& Form() { return *form_; }
    static QWidget* WidgetOf(const TWinControl& control) { return QtWidgetOf(control.Peer()); }
    QWidget* Window() { return WidgetOf(*form_); }
    TCanvas& Canvas() { return *form_->PaintBoxFront->Canvas(); }
    // The picture as a Qt image, copied.
    QImage PictureImage() {
        const Picture& picture = form_->ClientPicture();
        QImage image(picture.Width(), picture.Height(), QImage::Format_RGB32);
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x) image.setPixel(x, y, picture.Row(y)[x]);
        return image;
    }

    std::vector<std::string> errors_;

private:
    TTestForm* form_ = nullptr;
};
