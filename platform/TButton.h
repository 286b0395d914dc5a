#pragma once

#include "platform/TWinControl.h"

class TButton : public TWinControl {
public:
    TButton(TComponent* owner, TWinControl* parent);
    // Presses the button as a click would; the peer calls it for the user's clicks.
    void Click();

    TNotifyEvent OnClick;
};
