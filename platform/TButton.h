#pragma once

#include "platform/Backend.h"
#include "platform/TWinControl.h"

class TButton : public TWinControl, public ButtonEvents {
public:
    TButton(TComponent* owner, TWinControl* parent);
    // Presses the button as a click would; the peer calls it for the user's clicks.
    void Click() override;

    TNotifyEvent OnClick;
};
