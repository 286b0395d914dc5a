#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <QTest>
#include <string>
#include <vector>

#include "Controller.h"
#include "LifeRule.h"
#include "Picture.h"
#include "QtPeer.h"
#include "TApplication.h"
#include "Unit1.h"

// A freshly built and shown main window for each test, with the simulation's state as at program
// start. The start-up timer is switched off unless a test wants it, so that no second reset
// arrives in the middle of a test.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { OpenWindow(false); }
    void TearDown() override {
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
    static void Click(TButton* button) {
        QTest::mouseClick(QtWidgetOf(button->Peer()), Qt::LeftButton, Qt::NoModifier,
                          QtWidgetOf(button->Peer())->rect().center());
    }
    // A click that arrives later, while the program handles its messages (e.g. inside a run).
    static void ClickLater(TButton* button, int afterMs = 0);
    // Chooses an item of the plot radio group with the mouse.
    static void ChoosePlot(int item);

    static void PressOnWorld(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        const QPoint at(WorldRect().Left + x, WorldRect().Top + y);
        QTest::mousePress(QtWidgetOf(Form1->Peer()), button, Qt::NoModifier, at);
        QTest::mouseRelease(QtWidgetOf(Form1->Peer()), button, Qt::NoModifier, at);
    }

    static std::string Text(TEdit* edit) { return edit->Text(); }

    static void SetWorld(const std::vector<std::pair<int, int>>& live) {
        for (auto& column : World) column.fill(0);
        for (auto [x, y] : live) World[x][y] = 1;
    }

    std::vector<std::string> errors;
};
