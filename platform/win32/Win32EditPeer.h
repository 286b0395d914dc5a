#pragma once

#include "Win32ControlPeer.h"

class TEdit;

// A standard single-line edit box; what the user types goes to the shared edit, what the program
// writes does not come back.
class Win32EditPeer : public Win32ControlPeer<EditPeer> {
public:
    Win32EditPeer(Win32Backend& backend, TEdit& edit, ControlPeer& parent);
    ~Win32EditPeer() override;
    // The text waits for the form's next display frame, as a run writes it every iteration.
    void SetText(const std::string& text) override;
    // Shows the text written since the last frame.
    void ShowPendingText();

protected:
    void Notified(UINT message, WPARAM wParam) override;
    HBRUSH Colours(UINT message, HDC dc) override;

private:
    TEdit& edit_;
    std::string pendingText_;
    bool textPending_ = false;
    bool settingText_ = false;
};
