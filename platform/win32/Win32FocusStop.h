#pragma once

#include "platform/win32/WindowsApi.h"

#include <memory>
#include <string>

#include "platform/Graphics.h"
#include "platform/win32/Win32Control.h"

class ControlPeer;
class TForm;
class Win32GridAccessible;

struct GridAccessibleRelease {
    void operator()(Win32GridAccessible* accessible) const;
};

// The focus stop as screen readers are to find it: a table of cells, one of them the focused item.
struct FocusGrid {
    std::string Name;
    int Columns = 0;
    int Rows = 0;
    int Column = 0;
    int Row = 0;
    std::string Text;
    // The item's child id in the table's object.
    long ItemChild() const { return static_cast<long>(Row) * Columns + Column + 1; }
};

// The form's focus stop as a child window over the graphic control it stands for, last in the
// z-order and so in the dialog keys' tab order. Its window region is empty, so the form shows the
// picture under it, and it lets mouse presses through to the form. Screen readers find it as a
// table (Win32GridAccessible) whose focused cell is the item: every new item while the stop has
// the focus is EVENT_OBJECT_FOCUS with the cell's child id, the convention screen readers follow
// for grids, and a new text for the same cell (a toggle) is EVENT_OBJECT_NAMECHANGE for it.
class Win32FocusStop : public Win32Control {
public:
    Win32FocusStop(Win32Backend& backend, ControlPeer& form, Win32ControlHost& host, TForm& control,
                   const TRect& bounds, const std::string& name);
    ~Win32FocusStop() override;

    Win32ControlHost& Form() override { return host_; }
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    // A key message for this window before it is dispatched; true when the stop took it.
    bool TakeKey(const MSG& message);
    void SetItem(const TRect& bounds, const std::string& text);
    const FocusGrid& Grid() const { return grid_; }

private:
    void TellFocusedCell() const;

    Win32ControlHost& host_;
    TForm& form_;
    TRect bounds_;
    FocusGrid grid_;
    // While the focus arrives the program sets the item it lands on, which is told once it is set.
    bool entering_ = false;
    std::unique_ptr<Win32GridAccessible, GridAccessibleRelease> accessible_;
};
