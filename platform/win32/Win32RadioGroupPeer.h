#pragma once

#include <vector>

#include "platform/win32/Win32ControlPeer.h"

class RadioGroupEvents;

// A group frame holding one standard radio button per item, stacked evenly below its caption. Like
// a group box it shows the picture through; the user's choice goes to the shared radio group.
class Win32RadioGroupPeer : public Win32ControlPeer<RadioGroupPeer> {
public:
    Win32RadioGroupPeer(Win32Backend& backend, RadioGroupEvents& group, ControlPeer& parent);
    void SetCaption(const std::string& caption) override { SetText(caption); }
    void SetBounds(const TRect& bounds) override;
    void SetFont(const TFont& font) override;
    void SetItems(const std::vector<std::string>& items) override;
    void SetItemIndex(int index) override;
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

protected:
    HBRUSH Colours(UINT message, HDC dc) override;

private:
    int IndexOf(HWND button) const;
    void Arrange();

    RadioGroupEvents& group_;
    TRect bounds_;
    std::vector<HWND> buttons_;  // children of the frame, which destroys them
};
