#pragma once

#include "TWinControl.h"

class TButton : public TWinControl {
public:
    TButton(TComponent* owner, TWinControl* parent);
    void SetCaption(const std::string& caption) override;
    // Presses the button as a click would.
    void Click();

    TNotifyEvent OnClick;
};
