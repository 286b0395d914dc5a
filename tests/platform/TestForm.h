#pragma once

#include <functional>
#include <vector>

#include "platform/FormDesign.h"
#include "platform/TButton.h"
#include "platform/TEdit.h"
#include "platform/TForm.h"
#include "platform/TGroupBox.h"
#include "platform/TLabel.h"
#include "platform/TPaintBox.h"
#include "platform/TRadioGroup.h"
#include "platform/TTimer.h"
#include "platform/TTrackBar.h"

struct MousePress {
    TObject* Sender;
    TMouseButton Button;
    int X;
    int Y;
};

// A small window built from a design like the program's: two paint boxes on one rectangle with a
// hidden label over them, a button, a group with a label and windowed controls, and a timer.
class TTestForm : public TForm {
public:
    explicit TTestForm(TComponent* owner);

    static FormDesign Design();
    static constexpr TRect BoxRect{20, 30, 120, 110};
    static constexpr TRect LabelRect{90, 40, 115, 53};

    TPaintBox* PaintBoxBack = nullptr;
    TPaintBox* PaintBoxFront = nullptr;
    TLabel* LabelOver = nullptr;
    TButton* ButtonAct = nullptr;
    TGroupBox* GroupBoxSide = nullptr;
    TLabel* LabelInGroup = nullptr;
    TEdit* EditInGroup = nullptr;
    TRadioGroup* RadioGroupPick = nullptr;
    TTrackBar* TrackBarSpeed = nullptr;
    TTimer* TimerTick = nullptr;

    std::vector<MousePress> Presses;
    int Clicks = 0;
    int Ticks = 0;
    // Runs inside the button's click handler after it is counted.
    std::function<void()> ClickAction;

private:
    PublishedNames Published();
};
