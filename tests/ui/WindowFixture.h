#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "control/Controller.h"
#include "core/LifeRule.h"
#include "platform/Backend.h"
#include "platform/Picture.h"
#include "platform/TApplication.h"
#include "tests/ui/UserInput.h"
#include "ui/Unit1.h"

// A freshly built and shown main window for each test, with the simulation's state as at program
// start. The start-up timer is switched off unless a test wants it, so that no second reset
// arrives in the middle of a test.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { OpenWindow(false); }
    void TearDown() override {
        timers_.clear();
        Application->DestroyForms();
        Form1 = nullptr;
    }

    void OpenWindow(bool keepTimer) {
        IterationCount = 0;
        StopRequested = false;
        PlotMode = 0;
        PopulationHistory = {};
        errors.clear();
        Application->OnException = [this](const Exception& e) { errors.push_back(e.Message()); };
        Application->CreateForm(Form1);
        if (!keepTimer) Form1->Timer1->SetEnabled(false);
        Form1->Show();
    }

    // The colour of a pixel of the window's client area, as the window shows it.
    static TColor WindowPixel(int x, int y) { return Form1->ClientPicture().ColorAt(x, y); }
    // Where the world view and the plots lie in the client area, as the window was built.
    static TRect WorldRect() { return Form1->PaintBoxWorld->ClientRectInForm(); }
    static TRect PlotRect() { return Form1->PaintBoxPopTime->ClientRectInForm(); }
    static TColor WorldPixel(int x, int y) { return WindowPixel(WorldRect().Left + x, WorldRect().Top + y); }
    static TColor PlotPixel(int x, int y) { return WindowPixel(PlotRect().Left + x, PlotRect().Top + y); }
    // All 16 pixels of the cell show the colour.
    static ::testing::AssertionResult CellShows(int x, int y, TColor colour);
    // Every cell of the world view shows World in black and white.
    static ::testing::AssertionResult WorldShownPlain();

    // Clicks a button with the mouse, as a user would.
    static void Click(TButton* button) { UserInput::Click(*button); }
    // Runs action once, no sooner than afterMs from now, while the program handles its messages.
    static void Later(int afterMs, std::function<void()> action);
    // A click that arrives later, while the program handles its messages (e.g. inside a run).
    static void ClickLater(TButton* button, int afterMs = 0) {
        Later(afterMs, [button] { Click(button); });
    }
    // Runs action the next time the program handles its messages, e.g. after an iteration of a run.
    static void AfterNextMessages(std::function<void()> action) {
        Application->PlatformBackend().Post(std::move(action));
    }
    // Handles messages until the condition holds; false if the deadline passed first.
    static bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 5000);
    // Chooses an item of the plot radio group with the mouse.
    static void ChoosePlot(int item) { UserInput::ChooseItem(*Form1->RadioGroupShow, item); }

    static void Mouse(UserInput::MouseAction action, TPoint at, TMouseButton button = mbLeft) {
        UserInput::Mouse(*Form1, action, at, button);
    }
    static void ClickAt(TPoint at, TMouseButton button = mbLeft) {
        Mouse(UserInput::MouseAction::Press, at, button);
        Mouse(UserInput::MouseAction::Release, at, button);
    }
    static void PressOnWorld(int x, int y, TMouseButton button = mbLeft) {
        ClickAt({WorldRect().Left + x, WorldRect().Top + y}, button);
    }

    static std::string Text(TEdit* edit) { return edit->Text(); }

    static void SetWorld(const std::vector<std::pair<int, int>>& live) {
        for (auto& column : World) column.fill(0);
        for (auto [x, y] : live) World[x][y] = 1;
    }

    std::vector<std::string> errors;

private:
    // The timers of Later, stopped before the window goes.
    inline static std::vector<std::unique_ptr<TimerPeer>> timers_;
};
