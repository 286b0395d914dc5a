#pragma once

#include "platform/TButton.h"
#include "platform/TEdit.h"
#include "platform/TForm.h"
#include "platform/TTimer.h"

// A small window whose Fail button throws from its handler, for the end-to-end scenarios of the
// error box: Count counts its clicks and a timer counts its ticks, so they see the program go on.
class FaultForm : public TForm {
public:
    explicit FaultForm(TComponent* owner);

    static constexpr const char* FailMessage = "The handler failed on purpose.";

    TButton* ButtonFail = nullptr;
    TButton* ButtonCount = nullptr;
    TEdit* EditClicks = nullptr;
    TEdit* EditTicks = nullptr;
    TTimer* TimerTick = nullptr;

private:
    PublishedNames Published();
    void FailClick(TObject* sender);
    void CountClick(TObject* sender);
    void TickTimer(TObject* sender);

    int clicks_ = 0;
    int ticks_ = 0;
};
