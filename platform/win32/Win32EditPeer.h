#pragma once

#include "platform/win32/Win32ControlPeer.h"

class EditEvents;

// A standard single-line edit box; what the user types goes to the shared edit, what the program
// writes does not come back.
class Win32EditPeer : public Win32ControlPeer<EditPeer> {
public:
    Win32EditPeer(Win32Backend& backend, EditEvents& edit, ControlPeer& parent);
    void SetText(const std::string& text) override;
    // It copies and pastes its own text.
    bool KeepsClipboardKeys() const override { return true; }

protected:
    void Notified(UINT message, WPARAM wParam) override;
    HBRUSH Colours(UINT message, HDC dc) override;

private:
    EditEvents& edit_;
    bool settingText_ = false;
};
